/*
 * Builds a page as a bar above a stage, and lays the scrolling body, the state panel and the
 * floating columns over one another on that stage. These have no layout there: the stage's resize
 * event, caught in eventFilter(), sizes the first two, lets updateForm() rebuild the body if the
 * width calls for the other form, and has placeOverlays() position the rest. The show functions
 * set state_ and swap the scroll area for the state panel or back. followScroll() then decides on
 * the back-to-top button from state_, the scroll position and the enabled flag.
 */
#include "kit/page_scaffold.h"

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/app_bar.h"
#include "kit/button.h"
#include "kit/scroll_bars.h"
#include "kit/spinner.h"
#include "util/route_util.h"

#include <QAbstractButton>
#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace kit {

namespace {

// The page's loading ring.
constexpr int spinnerSide = 32;
constexpr qreal spinnerStroke = 3;

}  // namespace

class PageScaffold::BackToTop : public Button {
public:
    BackToTop(const ButtonStyle& style, QWidget* parent) : Button(QString(), style, {}, parent)
    {
        setAccessibleName(QStringLiteral("back to top"));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Button::paintEvent(event);
        QPainter p(this);
        // The arrow takes half the shorter side: a 40 by 48 button gets one of 20.
        drawArrow(p, QRectF(rect()), qMin(width(), height()) * 0.5, true, look().text.color);
    }
};

// What stands in for the body while it loads, is empty or failed.
class PageScaffold::StatePanel : public QWidget {
public:
    explicit StatePanel(const PageStyle& style, QWidget* parent) : QWidget(parent)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(style.bodyPadding);
        column->setSpacing(12);
        // With a stretch of 1 above and 2 below, the group sits above the middle: of 300 spare
        // pixels, 100 go over it and 200 under it.
        column->addStretch(1);
        spinner_ = new Spinner(style.spinner, spinnerSide, spinnerStroke, this);
        column->addWidget(spinner_, 0, Qt::AlignHCenter);
        text_ = new QLabel(this);
        text_->setAlignment(Qt::AlignCenter);
        text_->setWordWrap(true);
        // Keeps Qt from reading a message that contains markup as rich text.
        text_->setTextFormat(Qt::PlainText);
        applyText(text_, style.stateText);
        column->addWidget(text_);
        retry_ = new Button(QString(), style.retry, [this] {
            if (retryAction_)
                retryAction_();
        }, this);
        column->addWidget(retry_, 0, Qt::AlignHCenter);
        column->addStretch(2);
    }

    // Sets every part anew for the state, so nothing of the previous one lingers; an empty `retry`
    // also drops the earlier action.
    void present(State state, const QString& text, std::function<void()> retry)
    {
        spinner_->setVisible(state == State::Loading);
        text_->setText(text);
        text_->setVisible(!text.isEmpty());
        retryAction_ = std::move(retry);
        retry_->setText(i18n("retryButton"));
        // Tests the member, since `retry` has just been moved from.
        retry_->setVisible(state == State::Failed && retryAction_);
    }

    QLabel* text_;
    Button* retry_;

private:
    Spinner* spinner_;
    std::function<void()> retryAction_;
};

PageScaffold::PageScaffold(const PageStyle& style, QWidget* parent) : QWidget(parent), style_(style)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    bar_ = new AppBar(style_.appBar, {}, this);
    column->addWidget(bar_);
    // A page inside another one (a lobby's category page) has no bar of its own.
    bar_->setVisible(style_.appBar.height > 0);
    stage_ = new QWidget(this);
    stage_->installEventFilter(this);
    column->addWidget(stage_, 1);

    scroll_ = new QScrollArea(stage_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's background shows through the scrolling body.
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    styleScrollBars(scroll_, style_.scrollBar);
    // Made without a parent because setWidget() below hands it to the scroll area.
    holder_ = new QWidget;
    auto* holderColumn = new QVBoxLayout(holder_);
    holderColumn->setContentsMargins(style_.bodyPadding);
    holderColumn->setSpacing(0);
    // This stretch must stay the column's last item: putBody() inserts ahead of it, and
    // setBodyFillsPage() finds it at count() - 1.
    holderColumn->addStretch(1);
    scroll_->setWidget(holder_);
    holder_->setAutoFillBackground(false);  // setWidget() turned it on
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, &PageScaffold::followScroll);

    statePanel_ = new StatePanel(style_, stage_);
    statePanel_->hide();

    // Groups the back-to-top button with floating column 6, so that placeOverlays() positions the
    // two as one block.
    bottomRight_ = new QWidget(stage_);
    auto* bottomColumn = new QVBoxLayout(bottomRight_);
    bottomColumn->setContentsMargins(0, 0, 0, 0);
    bottomColumn->setSpacing(0);
    bottomColumn->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    backToTop_ = new BackToTop(style_.backToTop, bottomRight_);
    backToTop_->hide();
    connect(backToTop_, &QAbstractButton::clicked, this, &PageScaffold::scrollToTop);
    bottomColumn->addWidget(backToTop_, 0, Qt::AlignRight);

    toTop_ = new QVariantAnimation(this);
    toTop_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(toTop_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { scroll_->verticalScrollBar()->setValue(value.toInt()); });
}

PageScaffold::~PageScaffold() = default;

void PageScaffold::setTitle(const QString& title) { bar_->setTitle(title); }

QString PageScaffold::title() const { return bar_->title(); }

void PageScaffold::setTrailing(QWidget* widget) { bar_->setTrailing(widget); }

QAbstractButton* PageScaffold::backButton() const { return bar_->backButton(); }

void PageScaffold::setAppBar(QWidget* bar)
{
    auto* column = static_cast<QVBoxLayout*>(layout());
    // ownBar_ is a QPointer, so a bar already destroyed elsewhere reads as null here and the
    // delete does nothing.
    delete ownBar_.data();
    ownBar_ = bar;
    // The scaffold's bar stays (hidden) for what is asked of it: nothing of it shows.
    bar_->setVisible(!bar && style_.appBar.height > 0);
    // Index 0 puts it above the hidden bar and the stage. With a null `bar` the scaffold's own bar
    // is back, if the style gives it a height.
    if (bar)
        column->insertWidget(0, bar);
}

QWidget* PageScaffold::appBar() const
{
    return ownBar_ ? ownBar_.data() : static_cast<QWidget*>(bar_);
}

void PageScaffold::setBackground(const QBrush& fill)
{
    style_.background = fill;
    update();
}

void PageScaffold::setStateText(const TextStyle& style)
{
    style_.stateText = style;
    applyText(statePanel_->text_, style);
}

void PageScaffold::putBody(QWidget* content)
{
    // The old body is destroyed at once, so pointers into it are dead after any setBody() or
    // change of form.
    delete body_.data();
    body_ = content;
    if (content) {
        content->setAutoFillBackground(false);
        static_cast<QVBoxLayout*>(holder_->layout())->insertWidget(0, content, bodyFills_ ? 1 : 0);
    }
}

// Works before or after setBody(): the flag is kept for bodies put in later, and the stretches are
// changed for the one already there.
void PageScaffold::setBodyFillsPage(bool fills)
{
    bodyFills_ = fills;
    auto* column = static_cast<QVBoxLayout*>(holder_->layout());
    // The stretch under the body takes the room left over unless the body takes it all.
    column->setStretch(column->count() - 1, fills ? 0 : 1);
    if (body_)
        column->setStretchFactor(body_.data(), fills ? 1 : 0);
    scroll_->setVerticalScrollBarPolicy(fills ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void PageScaffold::setBody(QWidget* content)
{
    // Forgets the builder, otherwise the next change of form would replace this body with a built
    // one.
    build_ = {};
    putBody(content);
}

void PageScaffold::setBody(BodyBuilder build)
{
    build_ = std::move(build);
    // Makes updateForm() build even when the width has not changed. It also counts as a first
    // form, so no wideChanged() is emitted for it.
    formKnown_ = false;
    updateForm();
    // buildBody() does nothing without a builder, so the old body is removed here.
    if (!build_)
        putBody(nullptr);
}

void PageScaffold::buildBody()
{
    if (build_)
        putBody(build_(wide_));
}

// Compares strictly: with 16 of padding on each side and wideAbove at 768, a stage of 800 leaves
// 768 and is narrow, while 801 is wide. A resize that keeps the form returns early and so keeps
// the body with whatever state it holds. A body set without a builder stays through a switch, but
// wideChanged() is still emitted.
void PageScaffold::updateForm()
{
    const int room = stage_->width() - style_.bodyPadding.left() - style_.bodyPadding.right();
    const bool wide = room > style_.wideAbove;
    if (formKnown_ && wide == wide_)
        return;
    const bool switched = formKnown_;
    wide_ = wide;
    formKnown_ = true;
    buildBody();
    if (switched)
        emit wideChanged(wide_);
}

// Replaces all six columns: the old ones are deleted first, and an empty `column` just clears
// them. The scaffold owns what the function returns.
void PageScaffold::setFloats(const FloatColumn& column)
{
    auto* bottomColumn = static_cast<QVBoxLayout*>(bottomRight_->layout());
    for (int place = 1; place <= 6; ++place) {
        delete floats_[place - 1];
        floats_[place - 1] = column ? column(place) : nullptr;
        QWidget* made = floats_[place - 1];
        if (!made)
            continue;
        if (place == 6) {
            // Directly above the back-to-top button, both at the right.
            made->setParent(bottomRight_);
            bottomColumn->insertWidget(0, made, 0, Qt::AlignRight);
        } else {
            made->setParent(stage_);
        }
        // setParent() leaves a widget hidden, even under a visible parent.
        made->show();
    }
    placeOverlays();
}

QWidget* PageScaffold::floatColumn(int place) const
{
    return place >= 1 && place <= 6 ? floats_[place - 1] : nullptr;
}

void PageScaffold::setBackToTop(bool enabled)
{
    backToTopEnabled_ = enabled;
    followScroll();
}

QAbstractButton* PageScaffold::backToTopButton() const { return backToTop_; }

void PageScaffold::scrollToTop()
{
    QScrollBar* bar = scroll_->verticalScrollBar();
    // A second tap restarts from where the bar stands now, instead of letting the earlier run go
    // on setting values.
    toTop_->stop();
    // Jumps when the style asks for no animation; at 0 there is nothing to animate.
    if (style_.backToTopMs <= 0 || bar->value() == 0) {
        bar->setValue(0);
        return;
    }
    toTop_->setDuration(style_.backToTopMs);
    toTop_->setStartValue(bar->value());
    toTop_->setEndValue(0);
    toTop_->start();
}

void PageScaffold::followScroll()
{
    const bool shown = backToTopEnabled_ && state_ == State::Content &&
                       showsBackToTopAt(scroll_->verticalScrollBar()->value());
    // isVisibleTo() tells whether the button would show once the page does. isVisible() would be
    // false throughout on a hidden page, and the comparison would go wrong.
    if (backToTop_->isVisibleTo(this) == shown)
        return;
    backToTop_->setVisible(shown);
    // The button's coming or going changes the size of the bottom-right block, which is anchored
    // by its lower right corner.
    placeOverlays();
}

void PageScaffold::showContent()
{
    // Set ahead of followScroll(), which reads it; the other show functions keep the same order.
    state_ = State::Content;
    statePanel_->hide();
    scroll_->show();
    followScroll();
}

void PageScaffold::showLoading()
{
    state_ = State::Loading;
    statePanel_->present(state_, QString(), {});
    scroll_->hide();
    statePanel_->show();
    // With state_ no longer Content, this hides the back-to-top button.
    followScroll();
}

void PageScaffold::showEmpty(const QString& text)
{
    state_ = State::Empty;
    statePanel_->present(state_, text, {});
    scroll_->hide();
    statePanel_->show();
    followScroll();
}

void PageScaffold::showFailed(const QString& text, std::function<void()> retry)
{
    state_ = State::Failed;
    statePanel_->present(state_, text, std::move(retry));
    scroll_->hide();
    statePanel_->show();
    followScroll();
}

// The label keeps its last text after the content returns, so the state is checked first.
QString PageScaffold::stateText() const { return state_ == State::Content ? QString() : statePanel_->text_->text(); }

QAbstractButton* PageScaffold::retryButton() const { return statePanel_->retry_; }

// Positions are in the stage's coordinates and are worked out from its present size. With a stage
// 400 wide, a margin of 10 and a column 60 wide, a right-hand column starts at 400 - 10 - 60 =
// 330. The side columns start at a third of the window's height, so 300 for a window of 900.
void PageScaffold::placeOverlays()
{
    const int w = stage_->width();
    const int h = stage_->height();
    const int m = style_.floatMargin;
    // A third down the screen, in the page's own terms.
    const int third = (window() ? window()->height() : h) / 3;
    // A widget without a size hint of its own has its fixed or least size.
    const auto extent = [](QWidget* widget) {
        return widget ? widget->sizeHint().expandedTo(widget->minimumSize()) : QSize(0, 0);
    };
    const auto place = [&extent](QWidget* widget, int x, int y) {
        if (!widget)
            return;
        widget->setGeometry(QRect(QPoint(x, y), extent(widget)));
        // Keeps the overlay above the scroll area and the state panel, its siblings on the stage.
        widget->raise();
    };
    const auto width = [&extent](QWidget* widget) { return extent(widget).width(); };
    const auto height = [&extent](QWidget* widget) { return extent(widget).height(); };
    place(floats_[0], m, m);
    place(floats_[1], m, third);
    place(floats_[2], m, h - m - height(floats_[2]));
    place(floats_[3], w - m - width(floats_[3]), m);
    place(floats_[4], w - m - width(floats_[4]), third);
    // Brings the layout up to date now, so the size hint read next already counts a button or
    // column just shown, hidden or replaced.
    bottomRight_->layout()->activate();
    place(bottomRight_, w - m - width(bottomRight_), h - m - height(bottomRight_));
}

PageScaffold* PageScaffold::filling(QWidget* page, const PageStyle& style)
{
    // `page` must not have a layout yet: Qt refuses a second one.
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new PageScaffold(style, page);
    fill->addWidget(scaffold);
    return scaffold;
}

PageScaffold* PageScaffold::forPart(const PageStyle& style, QWidget* parent)
{
    // A height of 0 makes the constructor hide the bar. Without padding, updateForm() measures the
    // part's whole width against wideAbove.
    return new PageScaffold(variant(style, [](PageStyle& s) {
                                s.appBar.height = 0;
                                s.background = Qt::NoBrush;
                                s.bodyPadding = QMargins();
                            }),
                            parent);
}

void PageScaffold::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), style_.background);
    if (backdrop_.isEmpty())
        return;
    const QPixmap picture = engine::assets::pixmap(backdrop_);
    if (!picture.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Stretched to the page's rectangle without keeping the picture's proportions.
        p.drawPixmap(rect(), picture);
    }
}

void PageScaffold::setBackdrop(const QString& assetPath)
{
    backdrop_ = assetPath;
    update();
}

QLabel* PageScaffold::titleLabel() const { return bar_->titleLabel(); }

void PageScaffold::setBackAction(std::function<void()> action)
{
    bar_->setBackAction(std::move(action));
}

void PageScaffold::hideBackControl()
{
    bar_->hideBackControl();
}

void PageScaffold::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Done at each show, since the page may by then lie over another one or no longer do so.
    bar_->refreshBackControl();
    // The window's height, which sets the side columns, may have changed while the page was
    // hidden.
    placeOverlays();
}

bool PageScaffold::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == stage_ && event->type() == QEvent::Resize) {
        // The scroll area and the state panel share the same rectangle; the show functions decide
        // which of them is visible.
        scroll_->setGeometry(stage_->rect());
        statePanel_->setGeometry(stage_->rect());
        updateForm();
        placeOverlays();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kit
