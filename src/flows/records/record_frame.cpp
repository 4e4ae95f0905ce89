#include "flows/records/record_frame.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/button.h"
#include "kit/fit_text.h"
#include "flows/failure_handler.h"
#include "kit/layout_kit.h"
#include "kit/list_view.h"
#include "kit/paint.h"
#include "kit/scroll_bars.h"
#include "kit/snack_bar.h"
#include "kit/wrap_row.h"

#include <QAbstractItemDelegate>
#include <QEasingCurve>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

namespace kit {

// ---- chips ---------------------------------------------------------------------------------

FilterChipButton::FilterChipButton(const QString& text, bool selected, const ChipLook& look,
                                   std::function<void()> onTap, QWidget* parent)
    : Tappable<QWidget>(std::move(onTap), parent)
    , text_(text)
    , selected_(selected)
    , look_(look)
{
    setFont(titleFont());
    setFixedSize(sizeHint());
}

QFont FilterChipButton::titleFont() const
{
    QFont font = look_.text.font();
    if (look_.width <= 0 || look_.leastTextSize <= 0)
        return font;
    // A provider's name ("Pragmatic Play", "B2B Sportsbook") in a quarter of a phone's width: a
    // smaller title reads, one cut to "Pragmatic…" does not tell the providers apart.
    const int size = fittedPixelSize(qRound(look_.text.effectiveSize()), look_.width - 2 * (look_.padding + look_.sideMargin),
                                     [font, this](int pixelSize) {
                                         QFont sized = font;
                                         sized.setPixelSize(pixelSize);
                                         return QFontMetricsF(sized).horizontalAdvance(text_);
                                     },
                                     look_.leastTextSize);
    font.setPixelSize(size);
    return font;
}

QSize FilterChipButton::sizeHint() const
{
    if (look_.width > 0)
        return {look_.width, look_.height};
    // Up to the next whole pixel, in the font the title is drawn in: a width rounded to the
    // nearest pixel falls short of a title by a fraction as often as not, and the painter's
    // ellipsis then takes its last letters ("Yesterday" as "Yesterd…").
    const int textWidth = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text_)));
    const int width = std::max(look_.minWidth, textWidth + 2 * look_.padding) + 2 * look_.sideMargin;
    return {look_.maxWidth > 0 ? std::min(width, look_.maxWidth) : width, look_.height};
}

void FilterChipButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal inset = look_.borderWidth / 2;
    const QRect drawn = rect().adjusted(look_.sideMargin, 0, -look_.sideMargin, 0);
    const QRectF box = QRectF(drawn).adjusted(inset, inset, -inset, -inset);
    const qreal radius = std::min(look_.radius, box.height() / 2);
    if (selected_) {
        p.setPen(Qt::NoPen);
        p.setBrush(look_.accent);
    } else {
        p.setPen(look_.borderWidth > 0 ? QPen(look_.idleBorder, look_.borderWidth) : QPen(Qt::NoPen));
        p.setBrush(look_.idleFill);
    }
    p.drawRoundedRect(box, radius, radius);
    p.setFont(font());
    p.setPen(selected_ ? look_.selectedText : look_.idleText);
    const QString shown = p.fontMetrics().elidedText(text_, Qt::ElideRight, drawn.width() - 2 * look_.padding);
    p.drawText(drawn, Qt::AlignCenter, shown);
}

std::function<QWidget*(const QString&, bool, std::function<void()>)> chipMaker(ChipLook look)
{
    return [look](const QString& text, bool selected, std::function<void()> onTap) -> QWidget* {
        return new FilterChipButton(text, selected, look, std::move(onTap));
    };
}

// ---- notes ---------------------------------------------------------------------------------

void showWarning(QWidget* context, const QString& key, const SnackBarStyle& style)
{
    // Over the whole window, above its dialogs, as a phone's notes are.
    SnackBar::show(engine::Navigator::of(context), i18n(key), style, QStringLiteral("warningNote"));
}

void showWarning(QWidget* context, const QString& key)
{
    showWarning(context, key, layoutKit().styles().record.warning);
}

namespace {

// The cards of a page with a separator between neighbours: each card after the first is drawn
// under a strip that holds the separator line.
class SeparatedCards : public QAbstractItemDelegate {
public:
    SeparatedCards(QAbstractItemDelegate* card, QColor line, qreal lineHeight, QObject* parent)
        : QAbstractItemDelegate(parent)
        , card_(card)
        , line_(line)
        , lineHeight_(lineHeight)
        , strip_(lineHeight > 0 ? int(std::ceil(lineHeight)) : 0)
    {
        card_->setParent(this);
    }

    QAbstractItemDelegate* card() const { return card_; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize inner = card_->sizeHint(option, index);
        return {inner.width(), inner.height() + stripOf(index)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int strip = stripOf(index);
        if (strip > 0) {
            const QRectF lineBox(option.rect.left(), option.rect.top() + (strip - lineHeight_) / 2,
                                 option.rect.width(), lineHeight_);
            painter->fillRect(lineBox, line_);
        }
        card_->paint(painter, cardOption(option, strip), index);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        return card_->editorEvent(event, model, cardOption(option, stripOf(index)), index);
    }

private:
    int stripOf(const QModelIndex& index) const { return index.row() > 0 ? strip_ : 0; }
    static QStyleOptionViewItem cardOption(const QStyleOptionViewItem& option, int strip)
    {
        QStyleOptionViewItem inner = option;
        inner.rect.setTop(option.rect.top() + strip);
        return inner;
    }

    QAbstractItemDelegate* card_;
    QColor line_;
    qreal lineHeight_;
    int strip_;
};

QEasingCurve fastOutSlowIn()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

}  // namespace

// The filter panel: the chips, then the row with Apply at its right. It shows as much of its
// height as the fold lets it, and takes the taps on its own ground (they fold nothing).
class RecordFrame::Panel : public QWidget {
public:
    using QWidget::QWidget;
    QBrush fill = Qt::NoBrush;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (fill.style() == Qt::NoBrush)
            return;
        QPainter p(this);
        p.fillRect(rect(), fill);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

namespace {

// Under the panel laid over the list: a tap folds the panel; the list under it sees no press.
class Backdrop : public Tappable<QWidget> {
public:
    Backdrop(QColor color, std::function<void()> onTap, QWidget* parent)
        : Tappable<QWidget>(std::move(onTap), parent)
        , color_(color)
    {
        setTakesPresses(true);
        unsetCursor();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), color_);
    }

private:
    QColor color_;
};

}  // namespace

RecordFrame::RecordFrame(RecordFetch& fetch, QAbstractItemModel* rows, QAbstractItemDelegate* card, Tab tab,
                         const RecordStyle& style, QWidget* parent)
    : Tappable<QWidget>([this] { tapBeside(); }, parent)
    , fetch_(fetch)
    , style_(style)
    , tab_(std::move(tab))
    , pick_(DateRangePicker::defaultPick())
{
    setObjectName(QStringLiteral("recordFrame"));
    // A tap beside the controls folds the panel; the page behind sees no press.
    setTakesPresses(true);
    unsetCursor();
    if (style.height > 0)
        setFixedHeight(style.height);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(style.padding);
    column->setSpacing(0);

    // The header.
    header_ = new QWidget;
    auto* headerBox = new QVBoxLayout(header_);
    headerBox->setContentsMargins(style.headerPadding);
    headerWrap_ = new WrapRow(style.selectorSpacing, style.selectorRunSpacing);
    headerBox->addWidget(headerWrap_);
    column->addWidget(header_);

    // The panel: chips (scrolling or cut off at their limit), then Apply at the right.
    panel_ = new Panel;
    panel_->setObjectName(QStringLiteral("filterPanel"));
    panel_->fill = style.panelFill;
    auto* panelBox = new QVBoxLayout(panel_);
    panelBox->setContentsMargins(0, 0, 0, 0);
    panelBox->setSpacing(0);
    chipsWrap_ = new WrapRow(style.chipSpacing, style.chipRunSpacing);
    chipsWrap_->setContentsMargins(0, 0, 0, 0);
    // Its lines follow the width it is given; left to its narrowest width (a chip a line) the
    // scroll area would always scroll.
    chipsWrap_->setMinimumSize(1, 1);
    chipsScroll_ = new QScrollArea;
    chipsScroll_->setFrameShape(QFrame::NoFrame);
    chipsScroll_->setWidgetResizable(true);
    chipsScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipsScroll_->setVerticalScrollBarPolicy(tab_.chipsScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    chipsScroll_->viewport()->setAutoFillBackground(false);
    styleScrollBars(chipsScroll_, style.scrollBar);
    auto* chipsHolder = new QWidget;
    auto* holderBox = new QVBoxLayout(chipsHolder);
    holderBox->setContentsMargins(style.chipsPadding);
    holderBox->addWidget(chipsWrap_);
    holderBox->addStretch(1);
    chipsScroll_->setWidget(chipsHolder);
    chipsHolder->setAutoFillBackground(false);  // the panel's ground shows (setWidget turned it on)
    panelBox->addWidget(chipsScroll_);
    auto* applyRow = new QHBoxLayout;
    applyRow->setContentsMargins(0, 0, style.applyInset, 0);
    applyRow->addStretch(1);
    apply_ = new Button(i18n("applyTitle"), style.apply, [this] {
        tapApply();
    });
    apply_->setObjectName(QStringLiteral("applyButton"));
    applyRow->addWidget(apply_, 0, Qt::AlignVCenter);
    auto* applyHolder = new QWidget;
    applyHolder->setFixedHeight(style.applyRowHeight);
    applyHolder->setLayout(applyRow);
    panelBox->addWidget(applyHolder);
    panel_->setFixedHeight(0);

    // The body: the list, or the layout's empty view; the panel over it when the layout lays it
    // there.
    body_ = new QWidget;
    auto* bodyBox = new QVBoxLayout(body_);
    bodyBox->setContentsMargins(0, 0, 0, 0);
    bodyBox->setSpacing(0);
    list_ = new ListView;
    list_->setObjectName(QStringLiteral("recordList"));
    ListViewStyle listLook;
    listLook.padding = style.listPadding;
    listLook.scrollBar = style.scrollBar;
    list_->setListStyle(listLook);
    list_->setGridGeometry(GridGeometry{});
    list_->setItemDelegate(new SeparatedCards(card, style.separator, style.separatorHeight, list_));
    rows->setParent(this);
    list_->setModel(rows);
    bodyBox->addWidget(list_, 1);
    if (style.emptyView) {
        emptyView_ = style.emptyView(tab_.emptyKey);
        bodyBox->addWidget(emptyView_, 1);
    }

    if (style.panelOverList) {
        column->addWidget(body_, 1);
        backdrop_ = new Backdrop(style.backdrop, [this] {
            tapBeside();
        }, body_);
        panel_->setParent(body_);
        backdrop_->hide();
    } else {
        // The open panel takes its height first and the list what is left, down to nothing: a
        // list that kept a height of its own was laid over the panel's foot, hid the last chips
        // and took the taps meant for Apply.
        bodyBox->setSizeConstraint(QLayout::SetNoConstraint);
        body_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        column->addWidget(panel_);
        column->addWidget(body_, 1);
    }

    pagerSlot_ = new QWidget;
    auto* pagerBox = new QVBoxLayout(pagerSlot_);
    pagerBox->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pagerSlot_);
    column->addSpacing(style.bottomGap);

    fold_ = new QVariantAnimation(this);
    fold_->setDuration(style.panelMs);
    fold_->setEasingCurve(fastOutSlowIn());
    connect(fold_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { setFraction(value.toReal()); });

    // A tap on a card folds the panel too; a control inside the card keeps its tap.
    connect(list_, &ListView::tapped, this, [this] { tapBeside(); });

    connect(&fetch_, &RecordFetch::busyChanged, this, &RecordFrame::busyChanged);
    connect(&fetch_, &RecordFetch::pageChanged, this, [this] {
        showPage();
        rebuildHeader();
        rebuildChips();
        foldTo(false);
    });
    connect(&fetch_, &RecordFetch::failed, this, [this](std::exception_ptr error) {
        if (tab_.foldOnFailure)
            tapBeside();
        handleFailure(this, error);
    });
    connect(&fetch_, &RecordFetch::warning, this, [this](const QString& key) { showWarning(this, key, style_.warning); });
    connect(&fetch_, &RecordFetch::filterChanged, this, [this] {
        rebuildHeader();
        rebuildChips();
    });

    rebuildHeader();
    rebuildChips();
    showPage();
}

RecordFrame::~RecordFrame()
{
    // A box this frame opened goes with it.
    closeWaiting(waiting_);
}

int RecordFrame::chipsHeightLimit() const
{
    return fetch_.hasRecords() ? style_.chipsHeightWithRecords : tab_.emptyChipsHeight;
}

void RecordFrame::tapKindButton()
{
    if (!style_.selectorsFold && openOn(BetChipType::platform))
        return;
    fetch_.filter().tapKindButton();
    foldTo(fetch_.filter().panel().isOpen());
    rebuildChips();
}

void RecordFrame::tapTimeButton()
{
    if (!style_.selectorsFold && openOn(BetChipType::time))
        return;
    if (!fetch_.filter().tapTimeButton()) {
        showWarning(this, RecordFilter::timeDisabledWarningKey(), style_.timeDisabled);
        return;
    }
    foldTo(fetch_.filter().panel().isOpen());
    rebuildChips();
}

bool RecordFrame::openOn(BetChipType type) const
{
    const FilterPanel& panel = fetch_.filter().panel();
    return panel.isOpen() && panel.chipType() == type;
}

void RecordFrame::tapChip(int index)
{
    const std::optional<RangePicker> offer = fetch_.filter().tapChip(index);
    rebuildHeader();
    rebuildChips();
    if (offer)
        detach(pickRange(QPointer<RecordFrame>(this), *offer), "custom range of a record list");
}

QCoro::Task<> RecordFrame::pickRange(QPointer<RecordFrame> self, RangePicker offer)
{
    RangePick pick = self->pick_;
    const std::optional<DayRange> days = co_await pick(self, offer);
    if (!self)
        co_return;
    if (days) {
        self->fetch_.filter().chooseCustom(days->first, days->second);
        self->rebuildHeader();
        self->rebuildChips();
    }
    emit self->rangePicked();
}

void RecordFrame::tapApply()
{
    fetch_.apply();
}

void RecordFrame::tapBeside()
{
    fetch_.filter().panel().close();
    foldTo(false);
}

void RecordFrame::rebuildHeader()
{
    const RecordFilter& filter = fetch_.filter();
    kindButton_ = style_.selector(filter.kindTitle(), true, [this] {
        tapKindButton();
    });
    kindButton_->setObjectName(QStringLiteral("kindButton"));
    const auto& timeSelector = style_.timeSelector ? style_.timeSelector : style_.selector;
    timeButton_ = timeSelector(filter.timeTitle(), filter.timeEnabled(), [this] {
        tapTimeButton();
    });
    timeButton_->setObjectName(QStringLiteral("timeButton"));
    // The buttons being replaced may be running the tap that got here.
    headerWrap_->clearLater();
    for (QWidget* button : {kindButton_, timeButton_}) {
        button->adjustSize();
        headerWrap_->add(button);
    }
}

void RecordFrame::rebuildChips()
{
    QList<QWidget*> chips;
    const QList<FilterChip> shown = fetch_.filter().chips();
    for (int i = 0; i < shown.size(); ++i) {
        QWidget* chip = style_.chip(shown.at(i).title, shown.at(i).selected, [this, i] {
            tapChip(i);
        });
        chips.append(chip);
    }
    chips_ = chips;
    // The chip being replaced may be running the tap that got here.
    chipsWrap_->clearLater();
    for (QWidget* chip : std::as_const(chips)) {
        chip->adjustSize();
        chipsWrap_->add(chip);
    }
    setFraction(fraction_);  // the panel's full height follows its chips
}

void RecordFrame::showPage()
{
    const bool records = fetch_.hasRecords();
    list_->setVisible(records || !emptyView_);
    if (emptyView_)
        emptyView_->setVisible(!records);
    const std::optional<PagerFigures> figures = fetch_.figures();
    if (!figures) {
        delete pager_;
        pager_ = nullptr;
    } else {
        const PagePosition position{figures->currentPage, figures->lastPage};
        if (pager_ && style_.updatePager) {
            style_.updatePager(pager_, position, figures->perPage, figures->total);
        } else {
            delete pager_;
            RecordPager& moves = fetch_.pager();
            PagerHandlers handlers{
                .onFirst = [&moves] { moves.first(); },
                .onPrevious = [&moves] { moves.previous(); },
                .onNext = [&moves] { moves.next(); },
                .onLast = [&moves] { moves.last(); },
                .onJump = [&moves](qint64 page) { moves.jump(page); },
            };
            pager_ = style_.pager(position, figures->perPage, figures->total, std::move(handlers));
            pager_->setObjectName(QStringLiteral("recordPager"));
            pagerSlot_->layout()->addWidget(pager_);
        }
    }
    setFraction(fraction_);
}

int RecordFrame::panelFullHeight() const
{
    const int width = std::max(1, (style_.panelOverList ? body_->width() : contentsRect().width())
                                      - style_.padding.left() - style_.padding.right());
    const int chipsWidth = std::max(1, width - style_.chipsPadding.left() - style_.chipsPadding.right());
    const int chips = chipsWrap_->heightForWidth(chipsWidth) + style_.chipsPadding.top() + style_.chipsPadding.bottom();
    return std::min(chips, chipsHeightLimit()) + style_.applyRowHeight;
}

void RecordFrame::foldTo(bool open)
{
    const qreal target = open ? 1.0 : 0.0;
    if (fold_->state() == QAbstractAnimation::Running)
        fold_->stop();
    if (qFuzzyCompare(fraction_ + 1, target + 1))
        return;
    fold_->setStartValue(fraction_);
    fold_->setEndValue(target);
    fold_->start();
}

void RecordFrame::setFraction(qreal fraction)
{
    fraction_ = fraction;
    const int full = panelFullHeight();
    const int chipsRoom = full - style_.applyRowHeight;
    chipsScroll_->setFixedHeight(std::max(0, chipsRoom));
    // The panel's content keeps its full height and shows from its top as the fold opens.
    panel_->setFixedHeight(qRound(full * fraction));
    panel_->setVisible(fraction > 0);
    if (style_.panelOverList)
        placeOverlay();
}

void RecordFrame::placeOverlay()
{
    panel_->setGeometry(0, 0, body_->width(), panel_->height());
    backdrop_->setGeometry(body_->rect());
    backdrop_->setVisible(fraction_ > 0);
    backdrop_->raise();
    panel_->raise();
}

void RecordFrame::busyChanged(bool busy)
{
    if (busy) {
        if (!waiting_)
            waiting_ = layoutKit().waiting(this);
    } else {
        closeWaiting(waiting_);
    }
}

void RecordFrame::paintEvent(QPaintEvent*)
{
    if (style_.fill.style() == Qt::NoBrush)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, rect(), style_.radius, style_.fill);
}

void RecordFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    setFraction(fraction_);
}

}  // namespace kit
