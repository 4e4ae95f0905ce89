/*
 * Keeps one content widget at its full height while animating its own fixed height, so that the
 * widget's bounds cut off whatever lies lower.
 */
#include "kit/clip_box.h"

#include <QVariantAnimation>

namespace kit {

ClipBox::ClipBox(QWidget* content, int height, QWidget* parent)
    : QWidget(parent), content_(content), move_(new QVariantAnimation(this)), target_(height)
{
    content_->setParent(this);
    setFixedHeight(height);
    connect(move_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setFixedHeight(value.toInt()); });
}

void ClipBox::moveTo(int height, int ms)
{
    target_ = height;
    move_->stop();
    move_->setDuration(ms);
    move_->setStartValue(this->height());
    move_->setEndValue(height);
    move_->start();
}

void ClipBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

void ClipBox::placeContent()
{
    const int w = width();
    // Content whose height depends on its width, such as wrapped text, is measured anew at the
    // box's width on each resize.
    const int h = content_->hasHeightForWidth() ? content_->heightForWidth(w) : content_->sizeHint().height();
    content_->setGeometry(0, 0, w, h);
}

}  // namespace kit
