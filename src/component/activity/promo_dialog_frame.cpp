/*
 * Keeps a rounded box of scrolling content, with an optional bar over its lower edge, sized to the
 * window it is shown in. fitTo() does all the sizing and remembers the window; show() calls it
 * when the dialog opens and on each resize of the route's layer, and the event filter calls it
 * again when the content's layout changes. The scroller and the bar are placed by hand in
 * resizeEvent.
 */
#include "component/activity/promo_dialog_frame.h"

#include "component/origin_style.h"
#include "dialog/origin_layout_kit.h"
#include "engine/navigator.h"
#include "kit/paint.h"
#include "kit/scroll_bars.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

namespace {
// The share of the window's height the box may take.
constexpr qreal maxHeightShare = 0.85;
}  // namespace

PromoDialogFrame::PromoDialogFrame(QWidget* content, QWidget* bar, int barHeight, int minHeight, qreal minWindowShare,
                                   QWidget* parent)
    : QWidget(parent),
      fill_(originStyles().promoDialog.fill),
      content_(content),
      bar_(bar),
      barHeight_(barHeight),
      minHeight_(minHeight),
      minWindowShare_(minWindowShare)
{
    const auto& st = originStyles().promoDialog;
    setAttribute(Qt::WA_TranslucentBackground);
    // The box's own fill shows through.
    scroll_ = kit::verticalScroller(content_, origin_style::styleSet().scrollBar, this);
    // The content grows as its answers come (tiles, records): the box follows.
    content_->installEventFilter(this);
    if (bar_) {
        bar_->setParent(this);
        bar_->raise();
    }
    // A provisional size from a made-up window. fitTo() records that window, so it is cleared
    // right after; an invalid window_ keeps the event filter from fitting the box to it.
    fitTo(QSize(st.maxWidth, minHeight_ * 2));
    window_ = QSize();  // not shown yet
}

bool PromoDialogFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and passed on, since the content's own layout still has to handle
    // it.
    if (watched == content_ && event->type() == QEvent::LayoutRequest && window_.isValid())
        fitTo(window_);
    return QWidget::eventFilter(watched, event);
}

engine::Route* PromoDialogFrame::show(QWidget* context, QWidget* dialog, PromoDialogFrame* frame)
{
    engine::Route* route = origin_layout::openDialog(dialog, context, true);
    if (!route)
        return nullptr;
    frame->window_ = route->layer()->size();
    frame->fitTo(frame->window_);
    // With the frame as the connection's context, the lambda is dropped when the frame is
    // destroyed.
    QObject::connect(route, &engine::Route::layerResized, frame, [frame](const QSize& window) { frame->fitTo(window); });
    return route;
}

void PromoDialogFrame::fitTo(const QSize& window)
{
    const auto& st = originStyles().promoDialog;
    window_ = window;
    const int width = std::min(st.maxWidth, int(std::floor(window.width() * st.widthShare)));
    // Wrapped text gets higher as it gets narrower, so the height is asked for at the final width.
    const int wanted = content_->hasHeightForWidth() ? content_->heightForWidth(width)
                                                     : content_->sizeHint().height();
    const int most = int(std::floor(window.height() * maxHeightShare));
    // With a share of 2/3 and a window 800 high, least is 533 and most is 680: content of 300
    // gives a box of 533, content of 900 one of 680 that scrolls.
    const int least = std::max(minHeight_, int(std::floor(window.height() * minWindowShare_)));
    // A very low window wins over the least height: the box stays whole on screen.
    setFixedSize(width, std::max(0, std::min(std::max(wanted, least), most)));
}

void PromoDialogFrame::setFill(const QBrush& fill)
{
    fill_ = fill;
    update();
}

void PromoDialogFrame::resizeEvent(QResizeEvent*)
{
    // The scroller takes the whole box, the strip under the bar included, so the content runs
    // beneath the bar.
    scroll_->setGeometry(rect());
    if (bar_)
        bar_->setGeometry(0, height() - barHeight_, width(), barHeight_);
}

void PromoDialogFrame::paintEvent(QPaintEvent*)
{
    const auto& st = originStyles().promoDialog;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    kit::fillRounded(p, QRectF(rect()), st.radius, fill_);
}
