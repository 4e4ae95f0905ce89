/*
 * Shows a title, a message and one button in a column of fixed width, on a rounded background it
 * paints itself. The texts are set at construction and do not follow a later change of language.
 * show opens the dialog as a route, and the button closes that same route.
 */
#include "dialog/err_msg_dialog.h"

#include "component/origin_style.h"
#include "engine/localization.h"
#include "dialog/origin_layout_kit.h"
#include "engine/navigator.h"
#include "kit/button.h"
#include "kit/paint.h"
#include "util/route_util.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

ErrMsgDialog::ErrMsgDialog(const QString& message, QWidget* parent) : QWidget(parent)
{
    const auto& em = originStyles().errMsg;
    setAttribute(Qt::WA_TranslucentBackground);
    // With the width fixed, a long message wraps and makes the dialog higher, not wider.
    setFixedWidth(em.width);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(em.padding, em.padding, em.padding, em.padding);
    column->setSpacing(0);

    auto* title = new QLabel(i18n("errorTitle"), this);
    title->setAlignment(Qt::AlignCenter);
    kit::applyText(title, {.fontSize = em.titleSize, .weight = QFont::Bold, .color = em.text});
    column->addWidget(title);
    column->addSpacing(em.titleGap);

    message_ = new QLabel(message, this);
    message_->setObjectName(QStringLiteral("errMessage"));
    message_->setTextFormat(Qt::PlainText);  // a server's words, never markup
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    kit::applyText(message_, {.fontSize = em.messageSize, .color = em.text});
    column->addWidget(message_);
    column->addSpacing(em.buttonGap);

    // Starts from the shared button style and changes only the size, so other changes to that
    // style reach this button too.
    const kit::ButtonStyle look = kit::variant(origin_style::styleSet().button,
                                               [](kit::ButtonStyle& s) { s.size = originStyles().errMsg.buttonSize; });
    // "OK" is the dialog's own fixed text, the same in every language.
    ok_ = new kit::Button(QStringLiteral("OK"), look, [this] {
        // The route is looked up at the tap, because the dialog is constructed before it is
        // opened. Without a route the tap does nothing.
        if (engine::Route* route = route_util::routeOf(this))
            route->close();
    }, this);
    column->addWidget(ok_, 0, Qt::AlignHCenter);
}

QString ErrMsgDialog::message() const
{
    return message_->text();
}

engine::Route* ErrMsgDialog::show(QWidget* context, const QString& message)
{
    return origin_layout::openDialog(new ErrMsgDialog(message), context, false);
}

void ErrMsgDialog::paintEvent(QPaintEvent*)
{
    const auto& em = originStyles().errMsg;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The corners outside the rounding stay unpainted, and the translucent background set in the
    // constructor lets what lies behind show through there.
    kit::fillRounded(p, QRectF(rect()), em.radius, em.background);
}
