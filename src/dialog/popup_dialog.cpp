/*
 * Shows announcements as a carousel in a modal dialog and draws their words with an outline. The
 * constructor builds one scrollable page per announcement and leaves the choice of page to a
 * kit::PageCycle: its timer and the swipes both change the cycle, and the stack follows through
 * currentChanged. One event filter, on the pages' viewports and on linked pictures, tells a swipe
 * from a tap. OutlinedText measures and paints with the same wrapping function, so the height it
 * asks for fits the lines it draws.
 */
#include "dialog/popup_dialog.h"

#include "component/origin_style.h"
#include "dialog/origin_layout_kit.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "engine/network_image.h"
#include "kit/button.h"
#include "kit/layout_kit.h"
#include "kit/page_cycle.h"
#include "kit/panel.h"
#include "kit/scroll_bars.h"
#include "kit/lines_label.h"
#include "util/layout_util.h"
#include "util/url_policy.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {

// In pixels, sideways, from press to release: 40 is a swipe, 39 still counts as a tap.
constexpr int kSwipeDistance = 40;
// Room for the outline around the text.
qreal outlinePad() { return originStyles().popup.outlineWidth / 2; }

// The height of `text` wrapped at `width`, outline included; its lines and their widths.
int wrappedHeight(const QString& text, const QFont& font, qreal width, QList<QPair<QString, qreal>>* lines = nullptr)
{
    // Nothing to wrap gives a height of 0, without the room for the outline, and leaves `lines`
    // untouched.
    if (text.isEmpty() || width <= 0)
        return 0;
    qreal height = 0;
    for (const kit::TextLine& line : kit::textLines(text, font, width, QTextOption::WrapAtWordBoundaryOrAnywhere)) {
        if (lines)
            lines->append({text.mid(line.start, line.length), line.width});
        // The line spacing is added for each line, the same step that paintEvent moves down by; a
        // different step here would cut off the last lines or leave a gap.
        height += QFontMetricsF(font).lineSpacing();
    }
    // Rounded up so that no part of a pixel is lost: three lines of 19.2 with a pad of 1.5 give
    // 57.6 + 3 = 60.6, so 61.
    return qCeil(height + 2 * outlinePad());
}

// The site writes some announcements as markup ("<p>...</p>"): the player reads its words.
QString shownText(const std::optional<QString>& text)
{
    const QString raw = text.value_or(QString());
    // Text that does not look like markup is returned as it is, with its line breaks and spaces;
    // only converted markup is trimmed. A missing text becomes an empty one.
    if (!Qt::mightBeRichText(raw))
        return raw;
    return QTextDocumentFragment::fromHtml(raw).toPlainText().trimmed();
}

}  // namespace

// ---- OutlinedText -----------------------------------------------------------------------------

OutlinedText::OutlinedText(const QString& text, qreal size, QColor fill, QWidget* parent)
    : QWidget(parent), text_(text), fill_(std::move(fill))
{
    font_ = font();
    font_.setPixelSize(qRound(size));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// The outline needs its pad on the left and the right, so the text wraps at the width less two
// pads, just as in paintEvent.
int OutlinedText::heightForWidth(int width) const { return wrappedHeight(text_, font_, width - 2 * outlinePad()); }

QSize OutlinedText::sizeHint() const
{
    // Asks for the whole text on one line, but at least 100 pixels; a layout that gives less width
    // gets the wrapped height from heightForWidth.
    const int width = qMax(100, QFontMetrics(font_).horizontalAdvance(text_) + qCeil(2 * outlinePad()));
    return {width, heightForWidth(width)};
}

void OutlinedText::paintEvent(QPaintEvent*)
{
    const auto& pp = originStyles().popup;
    QList<QPair<QString, qreal>> lines;
    wrappedHeight(text_, font_, width() - 2 * outlinePad(), &lines);
    const QFontMetricsF fm(font_);
    // All lines go into one path, so the outline of the whole text is painted before any fill and
    // cannot cover a neighbouring line's fill.
    QPainterPath path;
    // addText() places text by its baseline, so the first line starts one ascent below the pad.
    qreal y = outlinePad() + fm.ascent();
    for (const auto& [line, lineWidth] : lines) {
        // Each line is centred by its own measured width: a line of 120 in a widget 300 wide
        // starts at x 90.
        path.addText(QPointF((width() - lineWidth) / 2, y), font_, line);
        y += fm.lineSpacing();
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline beneath, the fill over its inner half.
    p.strokePath(path, QPen(pp.outline, pp.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, fill_);
}

// ---- PopupDialog ------------------------------------------------------------------------------

PopupDialog::PopupDialog(QList<PopupAnnouncement> announcements, QSize screen, engine::Clock& clock, QWidget* parent)
    : QWidget(parent), announcements_(std::move(announcements))
{
    const auto& pp = originStyles().popup;
    setAttribute(Qt::WA_TranslucentBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Pages and button lie on the layout's panel: over the lobby's tiles and texts the outlined
    // words could not be read.
    panel_ = new kit::Panel(kit::layoutKit().styles().panel, this);
    panel_->setObjectName(QStringLiteral("popupPanel"));
    outer->addWidget(panel_, 0, Qt::AlignCenter);
    auto* column = new QVBoxLayout(panel_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(pp.padding);

    // Made even for an empty list, since currentPage() and swipe() use the cycle without a test.
    // `stack_` stays null in that case, which page() does test.
    cycle_ = new kit::PageCycle(int(announcements_.size()), kit::PageCycle::kDefaultIntervalMs, clock, this);
    if (!announcements_.isEmpty()) {
        // The carousel takes a share of the window's size, its width capped above and its height
        // held between two bounds. The size is fixed here, so a later change of the window does
        // not alter it.
        const QSize carousel(qMin(pp.maxWidth, qRound(screen.width() * pp.share)),
                             qBound(pp.minHeight, qRound(screen.height() * pp.share), pp.maxHeight));
        stack_ = new QStackedWidget(panel_);
        stack_->setFixedSize(carousel);
        // Pages are added in the order of the list, so the cycle's index is also the stack's index
        // and the announcement's.
        for (const PopupAnnouncement& announcement : announcements_)
            stack_->addWidget(buildAnnounce(announcement, carousel, screen));
        column->addWidget(stack_, 0, Qt::AlignHCenter);
        // A new page rebuilds nothing else.
        connect(cycle_, &kit::PageCycle::currentChanged, stack_, &QStackedWidget::setCurrentIndex);
        // Started after the connection is made, so that no page change passes the stack by.
        cycle_->start();
    }

    const kit::ButtonStyle look = {.size = QSize(pp.buttonWidth, pp.buttonHeight),
                                   .radius = 4,
                                   .fill = pp.buttonFill,
                                   .text = {.fontSize = 16, .color = pp.buttonText}};
    ok_ = new kit::Button(i18n("okTitle"), look, [this] {
        // The navigator is looked up at the press, as the dialog is not on one yet while it is
        // being built. The route is closed only if it shows this dialog; with another route on
        // top, OK does nothing.
        if (engine::Route* route = engine::Navigator::of(this) ? engine::Navigator::of(this)->current() : nullptr)
            if (route->content() == this)
                route->close();
    }, panel_);
    column->addWidget(ok_, 0, Qt::AlignHCenter);
}

PopupDialog::~PopupDialog() = default;

engine::Route* PopupDialog::show(QWidget* context, QList<PopupAnnouncement> announcements, engine::Clock& clock)
{
    engine::Navigator* navigator = engine::Navigator::of(context);
    // Tested before the dialog is built, because the carousel's size comes from the navigator's.
    if (!navigator)
        return nullptr;
    return origin_layout::openDialog(new PopupDialog(std::move(announcements), navigator->size(), clock), context, true);
}

int PopupDialog::pageCount() const { return int(announcements_.size()); }

int PopupDialog::currentPage() const { return cycle_->current(); }

QWidget* PopupDialog::page(int index) const { return stack_ ? stack_->widget(index) : nullptr; }

void PopupDialog::swipe(bool forward)
{
    // The cycle is moved and not the stack, which would otherwise disagree with currentPage(). The
    // index may lie one beyond either end, -1 before the first page for instance; wrapping it is
    // left to the cycle.
    cycle_->show(cycle_->current() + (forward ? 1 : -1));
}

bool PopupDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Kept in global coordinates, so the distance holds whichever watched widget gets the
        // release. The press itself is passed on.
        pressAt_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Only the sideways distance counts: a press at x 300 released at 250 gives -50, a swipe
        // to the left and so to the next page.
        const int dx = static_cast<QMouseEvent*>(event)->globalPosition().toPoint().x() - pressAt_.x();
        if (qAbs(dx) >= kSwipeDistance) {
            swipe(dx < 0);
            // Consuming the release here keeps a swipe that began on a linked picture from opening
            // its address as well.
            return true;
        }
        // A tap on a picture opens its announcement's address (a web address only).
        const QString address = watched->property("popupLink").toString();
        // Viewports do not carry the property and read as an empty address, so a tap on one goes
        // on to the base class.
        if (!address.isEmpty()) {
            url_policy::open(address, platform::LaunchMode::PlatformDefault, url_policy::Schemes::WebOnly);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Builds one page: a scroll area around a holder with the optional picture above the texts. It is
// returned without a parent, and the caller's stack takes it over.
QWidget* PopupDialog::buildAnnounce(const PopupAnnouncement& announcement, QSize carousel, QSize screen)
{
    const auto& pp = originStyles().popup;
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The holder grows to fill the viewport, which lets its two stretches centre a short page; a
    // page higher than the carousel scrolls instead.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAttribute(Qt::WA_TranslucentBackground);
    scroll->viewport()->setAutoFillBackground(false);
    kit::styleScrollBars(scroll, origin_style::styleSet().scrollBar);

    auto* holder = new QWidget;
    holder->setAttribute(Qt::WA_TranslucentBackground);
    auto* centre = new QVBoxLayout(holder);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->setSpacing(0);
    centre->addStretch(1);
    // Never wider than the carousel: the horizontal scroll bar is off, so anything beyond its edge
    // could not be reached.
    const int contentWidth = qMin(carousel.width(), layout_util::isLayWidBig(screen.width())
                                                        ? qRound(pp.wideContent)
                                                        : qRound(screen.width() * pp.share));

    const QString picture = announcement.imagePath.value_or(QString());
    const bool withPicture = !picture.isEmpty();
    if (withPicture) {
        auto* image = new engine::NetworkImage(QUrl(picture), BoxFit::contain, holder);
        image->setFixedSize(contentWidth, qMax(pp.minHeight, int(carousel.height() * pp.pictureShare)));
        const QString address = announcement.url.value_or(QString());
        if (!address.isEmpty()) {
            image->setCursor(Qt::PointingHandCursor);
            // The address travels on the picture itself, so the one event filter can serve every
            // page without knowing which is in view.
            image->setProperty("popupLink", address);
            image->installEventFilter(this);
        }
        image->setObjectName(QStringLiteral("popupPicture"));
        centre->addWidget(image, 0, Qt::AlignHCenter);
    }

    // The panel under the whole dialog is the ground of a page without a picture too.
    auto* texts = new QWidget(holder);
    texts->setObjectName(QStringLiteral("popupTexts"));
    texts->setFixedWidth(contentWidth);
    // With a picture the texts need only a small box; without one they take at least half the
    // window's height, 400 of 800, to fill the page.
    texts->setMinimumHeight(withPicture ? pp.textBoxWithPicture : screen.height() / 2);
    auto* lines = new QVBoxLayout(texts);
    lines->setContentsMargins(pp.padding, pp.padding, pp.padding, pp.padding);
    lines->addStretch(1);
    lines->addWidget(new OutlinedText(shownText(announcement.title), pp.titleSize,
                                      pp.title, texts));
    lines->addWidget(new OutlinedText(shownText(announcement.content), pp.textSize,
                                      pp.text, texts));
    lines->addStretch(1);
    centre->addWidget(texts, 0, Qt::AlignHCenter);
    centre->addStretch(1);
    // setWidget() turns on the holder's autoFillBackground, so switching it off below has to come
    // after this call.
    scroll->setWidget(holder);
    // The page has no background of its own: the dialog's panel shows around its content.
    holder->setAutoFillBackground(false);
    // The mouse events of a scroll area arrive at its viewport, so a filter on the area itself
    // would miss the swipes.
    scroll->viewport()->installEventFilter(this);
    return scroll;
}
