/*
 * Shows a hall's platforms as cards, in a tiled grid or a single column, and lays the load's
 * failed state over the same box. Building a form and receiving an answer are independent: both
 * end in fillCards(), which draws from platforms_, so a form made before the answer starts empty
 * and one made later starts full. cardHolder_ and holderWeb_ describe the current box and must be
 * set before fillCards(), holdFailure() and sizeGrid(), which read them. The failed-state widget
 * is a single one that moves from box to box, so clearing a box has to spare it.
 */
#include "pages/gsp/platform_list_pages.h"

#include "component/image_slider.h"
#include "component/launch_policy.h"
#include "component/origin_style.h"
#include "component/page_footer.h"
#include "engine/network_image.h"
#include "flows/failure_handler.h"
#include "flows/game_launcher.h"
#include "flows/lobby.h"
#include "flows/part_load.h"
#include "kit/flow_layout.h"
#include "kit/guarded.h"
#include "kit/list_style.h"
#include "kit/page_scaffold.h"
#include "kit/paint.h"
#include "kit/style.h"
#include "kit/tappable.h"
#include "pages/gsp/category_page_frame.h"
#include "util/layout_util.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// A platform's card: the first game's picture, or its title where there is none; a tap launches
// that game.
class PlatformCard : public kit::Tappable<QWidget> {
public:
    PlatformCard(Game game, std::function<void(const Game&)> onTap, bool web, QWidget* parent = nullptr)
        : kit::Tappable<QWidget>({}, parent), game_(std::move(game))
    {
        const auto& st = originStyles().platformPage;
        // The handler hands out the card's own game_, so the reference it passes stays valid only
        // while the card lives.
        if (onTap)
            setOnTap([this, onTap = std::move(onTap)] { onTap(game_); });
        setObjectName(QStringLiteral("platformCard"));
        auto* stack = new QStackedLayout(this);
        // StackAll lets picture and title lie over each other in the same rectangle, so which one
        // is seen depends on the hide() and show() calls below, not on a current index.
        stack->setStackingMode(QStackedLayout::StackAll);
        auto* title = new QLabel(game_.title.value_or(QString()), this);
        title->setTextFormat(Qt::PlainText);
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
        kit::applyText(title, {.fontSize = st.titleSize, .color = st.title});
        const QString address = game_.imgUrl();
        if (!address.isEmpty()) {
            auto* picture = new engine::NetworkImage(QUrl(address), BoxFit::contain, this);
            picture->setCornerRadius(st.cardRadius);
            picture->setErrorState(engine::NetworkImage::ErrorState::nothing());
            // Nothing shows while it loads; the title stands in where it cannot be had.
            title->hide();
            // Both widgets are children of this card, and the connection ends when either goes, so
            // the captured pointers are not used after their widgets.
            connect(picture, &engine::NetworkImage::failed, title, [title, picture] {
                picture->hide();
                title->show();
            });
            stack->addWidget(picture);
        }
        stack->addWidget(title);
        // Only the column form limits the height here; in the grid the cell's size comes from the
        // tile layout.
        if (!web) {
            setMinimumHeight(st.cardMinHeight);
            setMaximumHeight(st.cardMaxHeight);
        }
    }

    QSize sizeHint() const override { return QSize(originStyles().platformPage.listWideWidth, originStyles().platformPage.cardMinHeight); }

private:
    Game game_;
};

// The narrow form's box: dark blue lightening downwards, rounded.
class ListBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& st = originStyles().platformPage;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The gradient runs over the current height, so it is made anew at each paint and still
        // ends at the bottom edge after cards have lengthened the box.
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, st.listTop);
        fill.setColorAt(1, st.listBottomColour);
        kit::fillRounded(p, rect(), st.listRadius, fill);
    }
};

}  // namespace

// Leaves the other fields at their defaults: no frame parts of its own, the dark ground on, and a
// gridShare of 0, which lets the grid take the page's width.
PlatformListPage::Look PlatformListPage::Look::origin()
{
    const auto& st = originStyles().platformPage;
    return {.webSlider = [](qint64 hallId) -> QWidget* {
                return new ImageSlider(hallId, {.wide = true, .enlargeCentre = true});
            },
            .webSliderInset = st.sliderInset};
}

PlatformListPage::PlatformListPage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : PlatformListPage(Look::origin(), hallId, std::move(siteFloats), parent)
{
}

// look_ has to be declared before frame_ in the class, since the initialiser of frame_ reads
// look_.frame. The callback given to platformsLoad_ repeats the same load() that the constructor
// starts at its end.
PlatformListPage::PlatformListPage(Look look, qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : QWidget(parent),
      look_(std::move(look)),
      hallId_(hallId),
      frame_(look_.frame ? new CategoryPageFrame(*look_.frame, hallId, std::move(siteFloats), this)
                         : new CategoryPageFrame(hallId, std::move(siteFloats), this)),
      launcher_(new kit::GameLauncher(this, launch_policy::platformPage())),
      platformsLoad_(new kit::PartLoad(this, origin_style::lobbyPartLook(),
                                       [this] { kit::detach(load(), "platform list"); }))
{
    // Connected before the first load starts, so that its outcome also places the failed state.
    connect(platformsLoad_, &kit::PartLoad::changed, this, &PlatformListPage::placeFailure);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(frame_);
    // The content callbacks reach holdFailure(), which needs platformsLoad_, so they are set only
    // after that member exists. With alwaysGrid the content is gridForm() alone, without the
    // slider and footer that build(true) adds.
    if (look_.alwaysGrid)
        frame_->setContent([this](LayoutType) { return gridForm(); }, false);
    else
        frame_->setContent([this](LayoutType type) { return build(type == LayoutType::web); });
    kit::detach(load(), "platform list");
}

void PlatformListPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The grid's width is a number worked out from the screen, which no layout updates, so it is
    // set again here.
    sizeGrid();
}

bool PlatformListPage::eventFilter(QObject* watched, QEvent* event)
{
    // The failed state is in no layout, so it has to follow the box by hand. Comparing with
    // cardHolder_ ignores boxes of a former form that still carry this filter, and the event is
    // passed on, not consumed.
    if (watched == cardHolder_ && event->type() == QEvent::Resize)
        placeFailure();
    return QWidget::eventFilter(watched, event);
}

void PlatformListPage::holdFailure()
{
    // Inside the box, not over the page: it scrolls with the cards' place, and the slider and the
    // footer's links around the box stay where the player can tap them. A form switch makes a new
    // box before the old one goes, so the state moves over shown as it was.
    kit::PageScaffold* failure = platformsLoad_->failure();
    // Read before setParent(), which hides a widget. isHidden() is used because isVisible() would
    // also be false when just an ancestor is not shown yet.
    const bool shown = !failure->isHidden();
    failure->setParent(cardHolder_);
    cardHolder_->installEventFilter(this);
    failure->setVisible(shown);
    failure->raise();
    placeFailure();
}

void PlatformListPage::placeFailure()
{
    // cardHolder_ is a QPointer: it is null before the first box is made and again once the
    // current box has been deleted.
    if (cardHolder_)
        platformsLoad_->failure()->setGeometry(cardHolder_->rect());
}

void PlatformListPage::sizeGrid()
{
    // Applies to the grid only, and only with a share. With a share of 0.7, a wide screen of 1600
    // gives 1120, as a maximum under alwaysGrid and as a fixed width otherwise.
    if (!cardHolder_ || !holderWeb_ || look_.gridShare <= 0)
        return;
    const int screen = layout_util::screenWidth(this);
    const int share = qRound(screen * look_.gridShare);
    if (look_.alwaysGrid) {
        // At most the share of a wide screen, at most the screen otherwise.
        cardHolder_->setMaximumWidth(layout_util::isLayWidBig(screen) ? share : screen);
    } else {
        cardHolder_->setFixedWidth(share);
    }
}

int PlatformListPage::columnsFor(int width)
{
    // fillCards() gives the tile layout this same rule, so the two agree. By the header's formula
    // a width of 553 gives one column, 554 two and 1200 three.
    return kit::columns::platformCards.columns(width, width);
}

void PlatformListPage::enterGame(const Game& game)
{
    launcher_->launch(game);
}

QCoro::Task<void> PlatformListPage::load()
{
    const auto answer = co_await kit::guarded(this, kit::lobby::platforms(hallId_));
    if (answer.dropped)
        co_return;
    // A failed answer becomes an empty list, so platforms from an earlier load are not kept.
    // loaded_ therefore says that an answer has come, not that it was a good one.
    platforms_ = answer.value.value_or(QList<GameCatagory>());
    loaded_ = true;
    fillCards();
    // A failure leaves the box empty under the failed state, which asks again.
    if (answer.error)
        platformsLoad_->failed(answer.error);
    else
        platformsLoad_->answered();
    emit platformsLoaded();
}

QWidget* PlatformListPage::card(const GameCatagory& platform, bool web)
{
    // The empty cell keeps cards_ in step with platforms_: with three platforms, the second
    // without games, cards_ still has three entries and index 2 is the third platform. It also
    // keeps first() from being called on an empty list.
    if (platform.gamePlatformDetail.isEmpty()) {
        auto* empty = new QWidget;
        empty->setObjectName(QStringLiteral("emptyPlatformCell"));
        return empty;
    }
    return new PlatformCard(platform.gamePlatformDetail.first(), [this](const Game& g) { enterGame(g); }, web);
}

void PlatformListPage::fillCards()
{
    const auto& st = originStyles().platformPage;
    // Cleared before the cards are deleted below, so the list holds no dangling pointers. Without
    // a box nothing more is needed, as the next box made is filled from platforms_.
    cards_.clear();
    if (!cardHolder_)
        return;
    // Only direct children are deleted, since deeper ones go with their parents. The list is a
    // snapshot, so deleting does not disturb the loop.
    for (QWidget* child : cardHolder_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != platformsLoad_->failure())
            delete child;
    // A widget keeps the layout it has, and Qt does not install a second one, so the old one must
    // go first. On a new box this is a null pointer, which delete accepts.
    delete cardHolder_->layout();
    if (holderWeb_) {
        auto* tiles = new kit::TileLayout(st.cardMaxWidth, st.cardAspect, st.cardColumnGap, cardHolder_);
        tiles->setColumnRule(kit::columns::platformCards);
        tiles->setRowSpacing(st.cardRowGap);
        for (const GameCatagory& platform : platforms_) {
            QWidget* cell = card(platform, true);
            tiles->addWidget(cell);
            cards_.append(cell);
        }
        return;
    }
    auto* cards = new QVBoxLayout(cardHolder_);
    // With spacing 0 the gap above each card, the first included, is cardTop alone; lastCardGap
    // adds room under the last one.
    cards->setContentsMargins(st.cardInset, 0, st.cardInset, st.cardInset + st.lastCardGap);
    cards->setSpacing(0);
    for (const GameCatagory& platform : platforms_) {
        cards->addSpacing(st.cardTop);
        QWidget* cell = card(platform, false);
        cards->addWidget(cell);
        cards_.append(cell);
    }
    // Takes up spare height, as the box is at least half a screen high even with few cards.
    cards->addStretch(1);
}

QWidget* PlatformListPage::build(bool web)
{
    const auto& st = originStyles().platformPage;
    const int halfScreen = layout_util::screenHeight(this) / 2;
    if (web) {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // A Look may leave webSlider empty, and calling an empty std::function throws.
        if (look_.webSlider) {
            auto* inset = new QVBoxLayout;
            inset->setContentsMargins(look_.webSliderInset, 0, look_.webSliderInset, 0);
            inset->addWidget(look_.webSlider(hallId_));
            column->addLayout(inset);
        }
        column->addWidget(gridForm(), 0, Qt::AlignTop);
        column->addSpacing(st.footerGap);
        column->addWidget(new PageFooter(body));
        column->addStretch(1);
        return body;
    }

    // Between the frame's slider and footer: the box of cards, one under another.
    auto* holder = new QWidget;
    auto* around = new QHBoxLayout(holder);
    around->setContentsMargins(st.listSide, 0, st.listSide, st.listBottom);
    QWidget* box = look_.listGround ? new ListBox(holder) : new QWidget(holder);
    box->setObjectName(QStringLiteral("platformList"));
    // Keeps room for the failed state while the box has no cards.
    box->setMinimumHeight(halfScreen);
    if (layout_util::isLayWidBig(this))
        box->setFixedWidth(st.listWideWidth);
    cardHolder_ = box;
    holderWeb_ = false;
    fillCards();
    holdFailure();
    // On a wide layout the box has a fixed width and equal stretches centre it; otherwise it fills
    // the width between the side margins.
    if (layout_util::isLayWidBig(this)) {
        around->addStretch(1);
        around->addWidget(box);
        around->addStretch(1);
    } else {
        around->addWidget(box, 1);
    }
    return holder;
}

QWidget* PlatformListPage::gridForm()
{
    auto* grid = new QWidget;
    grid->setObjectName(QStringLiteral("platformGrid"));
    grid->setMinimumHeight(layout_util::screenHeight(this) / 2);
    cardHolder_ = grid;
    holderWeb_ = true;
    fillCards();
    holdFailure();
    // A change of form need not resize the page, so the new grid gets its width here and does not
    // wait for resizeEvent().
    sizeGrid();
    if (look_.gridShare <= 0)
        return grid;
    // Centred in the column.
    auto* holder = new QWidget;
    // The grid has stretch 1 and grows up to the limit from sizeGrid(); the remainder is split
    // evenly. In a page 1600 wide, a grid of 1120 leaves 240 at each side.
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(grid, 1);
    row->addStretch();
    return holder;
}

// Like the sport and cockfight pages below, this adds only a type of its own: the hall comes from
// hallId and the look is Look::origin(), through the public base constructor.
LiveGamePage::LiveGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : PlatformListPage(hallId, std::move(siteFloats), parent)
{
}

SportGamePage::SportGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : PlatformListPage(hallId, std::move(siteFloats), parent)
{
}

CockFightPage::CockFightPage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent)
    : PlatformListPage(hallId, std::move(siteFloats), parent)
{
}
