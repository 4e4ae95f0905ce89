/*
 * Shows one text under a title bar in a dialog of fixed width whose height depends on the text and
 * the window. The constructor builds the bar and the scrolling text and gives the box a first
 * height. Once a route is open, show() calls fitTo() with the real height of the layer, and again
 * on each resize. The cross closes the route; the dialog itself paints only the rounded fill
 * behind its children.
 */
#include "dialog/mail_content_dialog.h"

#include "component/icon_button.h"
#include "component/origin_style.h"
#include "dialog/origin_layout_kit.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/paint.h"
#include "kit/scroll_bars.h"
#include "kit/shapes.h"
#include "util/route_util.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace {

QColor c(QRgb value) { return QColor::fromRgba(value); }

// A white cross.
void paintCross(QPainter& p, const QRectF& box, bool)
{
    const auto& mc = originStyles().mailContent;
    // Half the side of the cross: a close size of 25 gives 8, so the strokes span 16 pixels around
    // the centre.
    const qreal half = mc.closeSize * 0.32;
    const QPointF centre = box.center();
    p.setPen(QPen(mc.titleText, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
    p.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
}

// The grey bar with the title, its upper corners following the dialog's.
class TitleBar : public QWidget {
public:
    explicit TitleBar(QWidget* parent) : QWidget(parent) {
        const auto& mc = originStyles().mailContent; setFixedSize(mc.titleBar); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& mc = originStyles().mailContent;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(kit::roundedRect(rect(), mc.radius, kit::topCorners), mc.titleFill);
    }
};

}  // namespace

MailContentDialog::MailContentDialog(const std::optional<QString>& content, const QString& title, QWidget* parent)
    : QWidget(parent), title_(title)
{
    const auto& mc = originStyles().mailContent;
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(mc.titleBar.width());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new TitleBar(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(mc.titleInset, 0, 0, 0);
    row->setSpacing(0);
    auto* heading = new QLabel(bar);
    heading->setTextFormat(Qt::PlainText);
    kit::applyText(heading, {.fontSize = mc.titleSize, .color = mc.titleText});
    // The cross sits in a square as wide as the bar is high, so that much is taken off as well as
    // the inset: a bar of 300 by 40 with an inset of 10 leaves 250 for the title.
    const int room = mc.titleBar.width() - mc.titleInset - mc.titleBar.height();
    heading->setText(heading->fontMetrics().elidedText(title, Qt::ElideRight, room));
    row->addWidget(heading, 1);
    close_ = new IconButton(QSize(mc.titleBar.height(), mc.titleBar.height()), paintCross, [this] { dismiss(); }, bar);
    row->addWidget(close_);
    column->addWidget(bar);

    // Only a missing text gets the replacement; an empty one is a value and stays empty.
    text_ = new QLabel(content.value_or(i18n("mailContentNull")));
    text_->setTextFormat(Qt::PlainText);  // the site's words, never markup
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setContentsMargins(mc.padding, mc.padding, mc.padding, mc.padding);
    kit::applyText(text_, {.fontSize = mc.textSize, .color = mc.text});

    box_ = kit::verticalScroller(text_, origin_style::styleSet().scrollBar, this);
    column->addWidget(box_);
    // No window is known yet, so the least height stands in for one. With 200 and a share of two
    // thirds the box starts at 133, until show() fits it to the real layer.
    fitTo(mc.minHeight);
}

void MailContentDialog::fitTo(int screenHeight)
{
    const auto& mc = originStyles().mailContent;
    // With a share of two thirds, a window 700 high allows 466: a text that needs 900 is cut to
    // 466 and scrolls, and one that needs 120 gets the least height of 200. A window 250 high
    // allows only 166, which then beats the 200.
    const int most = int(std::floor(screenHeight * mc.maxScreenShare));
    const int wanted = text_->heightForWidth(mc.titleBar.width());
    // The window's share wins over the least height on a very low window: the dialog stays whole.
    box_->setFixedHeight(std::min(std::max(wanted, mc.minHeight), std::max(most, 0)));
    // The box has a new fixed height, and the dialog has to take its own height from it.
    adjustSize();
}

void MailContentDialog::dismiss()
{
    if (engine::Route* route = route_util::routeOf(this))
        route->close();
}

engine::Route* MailContentDialog::show(QWidget* context, const std::optional<QString>& content,
                                       const QString& title)
{
    auto* dialog = new MailContentDialog(content, title);
    engine::Route* route = origin_layout::openDialog(dialog, context, true);
    if (!route)
        return nullptr;
    dialog->fitTo(route->layer()->height());
    // The lambda holds a plain pointer. That is sound because the dialog is also the context
    // object, so the connection ends when it is deleted.
    QObject::connect(route, &engine::Route::layerResized, dialog,
                     [dialog](const QSize& window) { dialog->fitTo(window.height()); });
    return route;
}

void MailContentDialog::paintEvent(QPaintEvent*)
{
    const auto& mc = originStyles().mailContent;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    kit::fillRounded(p, QRectF(rect()), mc.radius, mc.fill);
}
