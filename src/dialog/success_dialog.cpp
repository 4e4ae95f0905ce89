/*
 * Builds a sheet of fixed height as one column from top to bottom, with its metrics and colours
 * read from originStyles().successSheet. The handle and the OK button both lead to dismiss(),
 * which looks up the route that carries the widget and closes it. show() creates the widget
 * without a parent and hands it to origin_layout::openSheet. The ground is not a style of the
 * widget but is drawn by paintEvent() beneath the children.
 */
#include "dialog/success_dialog.h"

#include "component/icon_button.h"
#include "component/origin_style.h"
#include "dialog/origin_layout_kit.h"
#include "engine/assets.h"
#include "engine/navigator.h"
#include "kit/button.h"
#include "kit/shapes.h"
#include "util/route_util.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

SuccessDialog::SuccessDialog(const QString& message, QWidget* parent) : QWidget(parent)
{
    const auto& ss = originStyles().successSheet;
    // Leaves the area outside the rounded path of paintEvent() see-through; without it the upper
    // corners would show as filled squares.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(ss.height);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, ss.buttonBottom);
    column->setSpacing(0);

    handle_ = IconButton::grabHandle([this] { dismiss(); }, this);
    column->addWidget(handle_, 0, Qt::AlignHCenter);
    column->addSpacing(ss.pictureGap - ss.handleTop);

    picture_ = new QLabel(this);
    picture_->setFixedSize(ss.pictureSize, ss.pictureSize);
    picture_->setPixmap(engine::assets::pixmap(QStringLiteral("assets/images/success.png"), picture_->size(),
                                               devicePixelRatioF()));
    picture_->setAlignment(Qt::AlignCenter);
    column->addWidget(picture_, 0, Qt::AlignHCenter);

    message_ = new QLabel(message, this);
    // QLabel would otherwise guess the format, and a message that looks like markup would be
    // rendered as rich text.
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    message_->setFixedHeight(ss.messageHeight);
    kit::applyText(message_, {.fontSize = ss.messageSize, .weight = QFont::Bold,
                              .color = ss.message});
    column->addWidget(message_);
    // Takes up whatever height is left over, which keeps OK exactly buttonBottom above the lower
    // edge.
    column->addStretch(1);

    const kit::ButtonStyle look = kit::variant(origin_style::styleSet().button,
                                               [](kit::ButtonStyle& s) { s.size = originStyles().successSheet.buttonSize; });
    // "OK" is the sheet's own fixed text, the same in every language.
    ok_ = new kit::Button(QStringLiteral("OK"), look, [this] { dismiss(); }, this);
    column->addWidget(ok_, 0, Qt::AlignHCenter);
}

QString SuccessDialog::message() const
{
    return message_->text();
}

void SuccessDialog::dismiss()
{
    // A widget that sits on no route gives null here, and the tap then does nothing.
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
}

engine::Route* SuccessDialog::show(QWidget* context, const QString& message)
{
    // The height must match the one the constructor fixes, so both read the same style value; the
    // size passed in is ignored.
    return origin_layout::openSheet(new SuccessDialog(message), context, [](QSize) { return originStyles().successSheet.height; });
}

void SuccessDialog::paintEvent(QPaintEvent*)
{
    const auto& ss = originStyles().successSheet;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Rounded upper corners; the lower edge meets the window's.
    p.fillPath(kit::roundedRect(rect(), ss.radius, kit::topCorners), ss.background);
}
