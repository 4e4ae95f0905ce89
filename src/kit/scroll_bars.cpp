/*
 * Gives Qt scroll bars their own geometry and painting through a proxy style, and builds
 * ready-made scroll areas around it. A bar asks its style for its thickness, the rectangles of its
 * parts, what lies under a point and its painting. Hit test and painting both take the handle from
 * subControlRect, so a press meets what is drawn. Style objects are shared by all bars of the same
 * look, so they must hold nothing that belongs to a single bar.
 */
#include "kit/scroll_bars.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <vector>

namespace kit {

namespace {

// Draws the bars it is set on as a thin handle and nothing else.
class ThinBarStyle : public QProxyStyle {
public:
    explicit ThinBarStyle(const ScrollBarStyle& style) : look_(style) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_ScrollBarExtent:
            // The bar is thicker than its handle by a margin on either side: width 4 and margin 2
            // take 8 pixels.
            return look_.width + 2 * look_.margin;
        case PM_ScrollBarSliderMin:
            return look_.minHandle;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        switch (hint) {
        case SH_ScrollBar_ContextMenu:
            return false;
        case SH_ScrollBar_LeftClickAbsolutePosition:
            return true;  // a tap on the track moves the handle there, as a finger expects
        case SH_ScrollView_FrameOnlyAroundContents:
            return true;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        // The cast gives null when the option is not a slider's, and then the base style answers.
        if (control != CC_ScrollBar || !bar)
            return QProxyStyle::subControlRect(control, option, sub, widget);
        const QRect groove = bar->rect;
        const bool vertical = bar->orientation == Qt::Vertical;
        const int length = vertical ? groove.height() : groove.width();
        // The handle's share of the groove is the page's share of the whole content, which is the
        // range plus one page. A groove of 200 with range 0 to 300 and page step 100 gives 200 *
        // 100 / 400 = 50. With range 0 to 3900 it would be 5, so minHandle takes over, itself cut
        // to the groove's length on a very short bar. The product is taken in 64 bits since a long
        // content could overflow an int. Without a range the handle fills the groove.
        const int span = bar->maximum - bar->minimum;
        int handle = length;
        if (span > 0)
            handle = qMax(qMin(look_.minHandle, length), int(qint64(length) * bar->pageStep / (span + bar->pageStep)));
        // The handle's start travels over what the handle leaves free: in the example above,
        // position 150 of 300 gives 75 of the free 150. upsideDown counts from the other end.
        const int start =
            sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, length - handle, bar->upsideDown);
        const auto along = [&](int from, int size) {
            return vertical ? QRect(groove.left(), groove.top() + from, groove.width(), size)
                            : QRect(groove.left() + from, groove.top(), size, groove.height());
        };
        // The three parts join without gap or overlap. In the same example the page before is 0 to
        // 75, the handle 75 to 125 and the page after 125 to 200.
        switch (sub) {
        case SC_ScrollBarGroove:
            return groove;
        case SC_ScrollBarSlider:
            return along(start, handle);
        case SC_ScrollBarSubPage:
            return along(0, start);
        case SC_ScrollBarAddPage:
            return along(start + handle, length - start - handle);
        default:
            return {};  // no arrow buttons, no first/last buttons
        }
    }

    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                     const QWidget* widget) const override
    {
        if (control != CC_ScrollBar)
            return QProxyStyle::hitTestComplexControl(control, option, point, widget);
        // The groove is not in the list because these three parts cover it completely; a point
        // outside them hits nothing.
        for (SubControl sub : {SC_ScrollBarSlider, SC_ScrollBarSubPage, SC_ScrollBarAddPage}) {
            if (subControlRect(control, option, sub, widget).contains(point))
                return sub;
        }
        return SC_None;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The painter belongs to the caller, so pen, brush and render hint are put back by
        // restore() at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF inner = QRectF(bar->rect).adjusted(look_.margin, look_.margin, -look_.margin, -look_.margin);
        const qreal radius = look_.width / 2.0;
        if (look_.groove.alpha() > 0) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(look_.groove);
            painter->drawRoundedRect(inner, radius, radius);
        }
        // With nothing to scroll no handle is drawn, although subControlRect would give one as
        // long as the groove.
        if (bar->maximum > bar->minimum) {
            QRectF handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
            // Only the thickness is narrowed by the margin; along the bar the handle keeps the
            // rectangle used for hit tests.
            handle = bar->orientation == Qt::Vertical
                         ? QRectF(inner.left(), handle.top(), inner.width(), handle.height())
                         : QRectF(handle.left(), inner.top(), handle.width(), inner.height());
            // The pressed colour needs both the handle as the active part and the bar held down; a
            // look without a valid handleActive keeps its normal colour.
            const bool active = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
            painter->setPen(Qt::NoPen);
            painter->setBrush(active && look_.handleActive.isValid() ? look_.handleActive : look_.handle);
            painter->drawRoundedRect(handle, radius, radius);
        }
        painter->restore();
    }

private:
    ScrollBarStyle look_;
};

bool sameLook(const ScrollBarStyle& a, const ScrollBarStyle& b)
{
    // A field added to ScrollBarStyle must be compared here too, otherwise looks that differ only
    // in it would share the style made first.
    return a.width == b.width && a.margin == b.margin && a.minHandle == b.minHandle && a.handle == b.handle &&
           a.handleActive == b.handleActive && a.groove == b.groove;
}

// One style per look for the life of the process, like the application's own style: a proxy
// style made per bar would make a base style per bar too.
ThinBarStyle* styleFor(const ScrollBarStyle& look)
{
    // The styles are held by pointer, so those already set on bars stay valid when the vector
    // grows. setStyle takes no ownership, so a bar that goes away leaves its style for the others.
    static std::vector<std::pair<ScrollBarStyle, ThinBarStyle*>> made;
    for (const auto& [known, style] : made) {
        if (sameLook(known, look))
            return style;
    }
    made.emplace_back(look, new ThinBarStyle(look));
    return made.back().second;
}

}  // namespace

void styleScrollBar(QScrollBar* bar, const ScrollBarStyle& style)
{
    if (!bar)
        return;
    bar->setStyle(styleFor(style));
    bar->setAutoFillBackground(false);
}

void styleScrollBars(QAbstractScrollArea* area, const ScrollBarStyle& style)
{
    if (!area)
        return;
    // Returns before a style is made, so a look without width adds nothing to the shared list.
    if (style.width <= 0) {
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return;
    }
    styleScrollBar(area->verticalScrollBar(), style);
    styleScrollBar(area->horizontalScrollBar(), style);
}

}  // namespace kit

namespace kit {

QScrollArea* verticalScroller(QWidget* content, const ScrollBarStyle& style, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    // The area takes ownership of the content and, being resizable, fits it to the viewport's
    // width. The content must not be null, as it is used again below.
    area->setWidget(content);
    // setWidget turns the content's background on.
    content->setAutoFillBackground(false);
    // For a positive width this changes styles but no policies, so the horizontal bar stays off as
    // set above.
    styleScrollBars(area, style);
    return area;
}

// The caller sets the content afterwards. setWidget turns on the content's background fill, so the
// caller has to turn it off again where what lies behind should show through.
QScrollArea* barlessScroller(QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

}  // namespace kit
