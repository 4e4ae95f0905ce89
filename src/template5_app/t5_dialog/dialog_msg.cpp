#include "template5_app/t5_dialog/dialog_msg.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/style.h"
#include "kit/text_label.h"
#include "template5_app/components/t5_button.h"
#include "template5_app/t5_dialog/t5_box.h"
#include "template5_app/t5_style.h"
#include "util/route_util.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* textLine(const QString& text, qreal size, QWidget* parent)
{
    QLabel* label = kit::wrappedLabel(text, {.fontSize = size, .color = Qt::white}, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

}  // namespace

DialogMsg::DialogMsg(const QString& title, const QString& message, std::function<void()> onOk, QWidget* parent)
    : QWidget(parent), onOk_(std::move(onOk))
{
    const auto& ds = t5Styles().dialogs;
    setAttribute(Qt::WA_TranslucentBackground);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(sideMargin, 0, sideMargin, 0);
    auto* box = new T5Box(this);
    fill->addWidget(box);
    holder_ = new QWidget;
    auto* column = new QVBoxLayout(holder_);
    column->setContentsMargins(ds.textInset, 0, ds.textInset, ds.bottomGap);
    column->setSpacing(0);

    block_ = new QWidget(holder_);
    block_->setMinimumHeight(blockMinHeight);
    block_->setMaximumWidth(blockMaxWidth);
    auto* lines = new QVBoxLayout(block_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addStretch(1);
    title_ = textLine(title, ds.titleSize, block_);
    lines->addWidget(title_);
    lines->addSpacing(ds.titleGap);
    message_ = textLine(message, ds.messageSize, block_);
    lines->addWidget(message_);
    lines->addStretch(1);
    column->addWidget(block_);
    column->addSpacing(ds.okGap);
    ok_ = new T5Button({.title = i18n("okTitle"), .onTap = [this] { ok(); }, .height = qreal(ds.okSize.height()),
                        .width = qreal(ds.okSize.width())},
                       holder_);
    column->addWidget(ok_, 0, Qt::AlignHCenter);
    scroll_ = box->scrolling(holder_);
    holder_->installEventFilter(this);
}

QString DialogMsg::title() const { return title_->text(); }

QString DialogMsg::message() const { return message_->text(); }

void DialogMsg::ok()
{
    // Close first, so that the action runs on the screen below; the action is kept because the
    // dialog goes with its route.
    std::function<void()> onOk = onOk_;
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
    if (onOk)
        onOk();
}

QSize DialogMsg::sizeHint() const
{
    // As wide as the longer text wants, within the block's limits.
    const int natural = qMax(title_->sizeHint().width(), message_->sizeHint().width());
    const auto& ds = t5Styles().dialogs;
    const int block = qBound(ds.blockMinWidth, natural, blockMaxWidth);
    const int width = block + 2 * (ds.textInset + T5Box::border + sideMargin);
    return {width, heightForWidth(width)};
}

int DialogMsg::heightForWidth(int width) const
{
    const int inner = width - 2 * (sideMargin + T5Box::border);
    return holder_->layout()->totalHeightForWidth(inner) + 2 * T5Box::border;
}

void DialogMsg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A box that holds its whole text has no bar: one shown while the box was still being placed
    // narrowed the text under it, which then needed it, and the box scrolled a text it had room
    // for. Only a text longer than the window scrolls.
    scroll_->setVerticalScrollBarPolicy(heightForWidth(width()) <= height() ? Qt::ScrollBarAlwaysOff
                                                                             : Qt::ScrollBarAsNeeded);
}

bool DialogMsg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == holder_ && event->type() == QEvent::LayoutRequest)
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    return QWidget::eventFilter(watched, event);
}
