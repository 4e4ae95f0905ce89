/*
 * Builds the lobby grid of one game hall and keeps its parts sized. The constructor makes each
 * part in the narrow arrangement, and the wide form then moves the same parts to other places.
 * State such as platforms_, selected_ and searching_ decides what the two grids show, and a
 * handover fills it before the first rebuild. The control has no layout of its own: sizeColumns()
 * places column_ by hand on each resize, and heightForWidth() tells the page how tall that column
 * is. Focus changes and taps outside the games come in through eventFilter().
 */
#include "component/expandable_grid_view.h"

#include "component/animated_number/jp_banner.h"
#include "component/expandable_grid_parts.h"
#include "component/image_slider.h"
#include "component/launch_policy.h"
#include "component/origin_style.h"
#include "component/page_footer.h"
#include "engine/asset_paint.h"
#include "flows/failure_handler.h"
#include "flows/game_launcher.h"
#include "flows/lobby.h"
#include "flows/part_load.h"
#include "kit/form_field.h"
#include "kit/game_search.h"
#include "kit/guarded.h"
#include "kit/page_scaffold.h"
#include "kit/picture_button.h"
#include "kit/wrap_row.h"
#include "services/settings.h"
#include "util/layout_util.h"
#include "util/theme/theme_manager.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The tiles' titles in the theme's colour, which the player may change.
kit::GameGridStyle themed(kit::GameGridStyle style)
{
    // The style is taken by value, so the shared style set that it was copied from keeps its own
    // title colour.
    style.tile.titleColor = ThemeManager::instance().gameTitleColor();
    return style;
}

}  // namespace

ExpandableGridView::Sources ExpandableGridView::Sources::site()
{
    // Neither function holds state, so the pair can be kept for as long as the grid lives and
    // called again for each retry or selection.
    return {
        [](qint64 hallId) { return kit::lobby::platforms(hallId); },
        [](qint64 platformId) { return kit::lobby::jackpots(platformId); },
    };
}

ExpandableGridView::Look ExpandableGridView::Look::origin()
{
    return of(originStyles().gameGrid.look);
}

ExpandableGridView::Look ExpandableGridView::Look::of(HallGridLook style)
{
    Look look;
    look.style = std::move(style);
    // The theme's colour is copied into the look here. A later change of the theme does not reach
    // a look that is already made.
    look.style.grid = themed(look.style.grid);
    look.style.cardList = themed(look.style.cardList);
    // Below the big-screen limit the width is a rounded share of the screen: a share of 0.9 would
    // give 360 on a screen of 400. From the limit on it is one set width. sizeColumns() may still
    // cut either to the room there is.
    look.contentWidth = [](int screen) {
        const auto& gg = originStyles().gameGrid;
        return layout_util::isLayWidBig(screen) ? gg.wideContent : qRound(screen * gg.contentShare);
    };
    look.banner = [](qint64 platformId, const GameCatagory& platform, std::optional<double> jackpot, QWidget* parent,
                     engine::Clock& clock) {
        return new JpBanner(platformId, platform, jackpot, parent, kit::JackpotCounter::siteRequest(), clock);
    };
    return look;
}

// The public way in: it takes the default layout's look and leaves the form and the handover to
// the caller.
ExpandableGridView::ExpandableGridView(QString allTabIcon, qint64 hallId, ListStyle listStyle, QWidget* parent,
                                       Sources sources, GridForm form, const GridHandover* from)
    : ExpandableGridView(Look::origin(), std::move(allTabIcon), hallId, listStyle, parent, std::move(sources), form,
                         from)
{
}

// For subclasses with a look of their own. They are tied to the narrow form and start without a
// handover, so they load their platforms themselves.
ExpandableGridView::ExpandableGridView(Look look, QString allTabIcon, qint64 hallId, ListStyle listStyle,
                                       QWidget* parent, Sources sources)
    : ExpandableGridView(std::move(look), std::move(allTabIcon), hallId, listStyle, parent, std::move(sources),
                         GridForm::narrow, nullptr)
{
}

// The other two constructors end here. The parts are made first, then arranged, then filled with
// state, and only then is anything asked of the site. Each step relies on the one before it.
ExpandableGridView::ExpandableGridView(Look look, QString allTabIcon, qint64 hallId, ListStyle listStyle,
                                       QWidget* parent, Sources sources, GridForm form, const GridHandover* from)
    : QWidget(parent),
      look_(std::move(look)),
      allTabIcon_(std::move(allTabIcon)),
      hallId_(hallId),
      listStyle_(listStyle),
      form_(form),
      sources_(std::move(sources)),
      random_(random_util::systemSource()),
      clock_(&engine::Clock::system()),
      jackpots_(std::make_unique<kit::Purpose>(this)),
      platformsLoad_(new kit::PartLoad(this, origin_style::lobbyPartLook(),
                                       [this] { kit::detach(loadPlatforms(), "loading a hall's platforms"); }))
{
    const auto& gg = originStyles().gameGrid;
    // The column: as wide as the screen, 700 from a wide screen on, centred (placed by hand, so
    // that the control can always follow the screen's width).
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // column_ is a plain child, not an entry in a layout of this control, so nothing moves it but
    // the setGeometry() calls in sizeColumns().
    column_ = new QWidget(this);
    auto* rows = new QVBoxLayout(column_);
    rows->setContentsMargins(0, gg.topGap, 0, 0);
    rows->setSpacing(0);

    menuHolder_ = new QWidget(column_);
    auto* menuColumn = new QVBoxLayout(menuHolder_);
    menuColumn->setContentsMargins(0, 0, 0, 0);
    menuColumn->setSpacing(0);
    rows->addWidget(menuHolder_);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    side_ = new PlatformStrip(Qt::Vertical, column_);
    side_->setFixedWidth(gg.sideWidth);
    side_->setGround(look_.style.band);
    // Hidden explicitly, so isVisibleTo() is false and sizeColumns() takes no width for the strip
    // until it is shown.
    side_->hide();
    connect(side_, &PlatformStrip::tapped, this, &ExpandableGridView::selectPlatform);
    body->addWidget(side_, 0, Qt::AlignTop);
    content_ = new QWidget(column_);
    // The equal stretches on both sides centre content_ in whatever room the side strip leaves.
    body->addStretch(1);
    body->addWidget(content_, 0, Qt::AlignTop);
    body->addStretch(1);
    rows->addLayout(body);
    rows->addStretch(1);

    auto* stack = new QVBoxLayout(content_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    bannerHolder_ = new QWidget(content_);
    auto* bannerRow = new QHBoxLayout(bannerHolder_);
    bannerRow->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(bannerHolder_);
    stack->addSpacing(gg.smallGap);

    // The search row: the field centred in the free room, the grid-or-list icon, a gap.
    searchRow_ = new QWidget(content_);
    searchRow_->setFixedHeight(gg.searchRowHeight);
    auto* searchLine = new QHBoxLayout(searchRow_);
    searchLine->setContentsMargins(0, 0, gg.gap, 0);
    searchLine->setSpacing(0);
    searchBox_ = new grid_parts::SearchBox(look_.style.fieldBorder, look_.style.fieldRadius, searchRow_);
    searchBox_->setFixedHeight(gg.fieldHeight);
    auto* boxLine = new QHBoxLayout(searchBox_);
    boxLine->setContentsMargins(gg.searchSlot, 0, gg.fieldPadding, 0);
    boxLine->setSpacing(0);
    field_ = new QLineEdit(searchBox_);
    // No frame and a transparent base let the search box behind the field show its own ground and
    // border.
    field_->setFrame(false);
    field_->setAutoFillBackground(false);
    QPalette fieldPalette = field_->palette();
    fieldPalette.setColor(QPalette::Base, Qt::transparent);
    fieldPalette.setColor(QPalette::Text, gg.fieldText);
    field_->setPalette(fieldPalette);
    QFont fieldFont = field_->font();
    fieldFont.setPixelSize(gg.fieldTextSize);
    field_->setFont(fieldFont);
    boxLine->addWidget(field_, 1);
    // A tap in the box's search slot puts the cursor in the text too.
    kit::focusOnPress(searchBox_, field_);
    close_ = new kit::PictureButton(QString::fromLatin1(gg.closeIcon), QSize(gg.closeSize, gg.closeSize), searchBox_);
    // Clicking the button must not take the keyboard from the field: a focus change there passes
    // through eventFilter(), which may start search mode.
    close_->setFocusPolicy(Qt::NoFocus);
    close_->hide();
    boxLine->addWidget(close_);
    searchLine->addStretch(1);
    searchLine->addWidget(searchBox_);
    searchLine->addStretch(1);
    // The icon starts from the stored setting. Later changes arrive through gameDisplayGridChanged
    // below, whichever control made them.
    toggle_ = new kit::PictureButton(displayIcon(Settings::instance().isGameDisplayGrid()),
                                     QSize(gg.toggleSize, gg.toggleSize), searchRow_);
    toggle_->setFocusPolicy(Qt::NoFocus);
    searchLine->addWidget(toggle_);
    stack->addWidget(searchRow_);
    stack->addSpacing(gg.gap);

    chipsHolder_ = new QWidget(content_);
    auto* chipsColumn = new QVBoxLayout(chipsHolder_);
    // The gap under the chips is a margin inside the holder, not spacing in the stack, so it
    // disappears along with the holder when that is hidden.
    chipsColumn->setContentsMargins(0, 0, 0, gg.chipsBottomGap);
    chips_ = new kit::WrapRow(gg.chipSpacing, gg.chipRunSpacing, Qt::AlignLeft, chipsHolder_);
    chipsColumn->addWidget(chips_);
    stack->addWidget(chipsHolder_);

    results_ = makeGrid();
    stack->addWidget(results_);
    separator_ = new grid_parts::Separator(content_);
    separatorLogo_ = static_cast<grid_parts::Separator*>(separator_)->logo();
    // The line between the two grids counts as list area, so its mouse releases have to pass
    // through eventFilter() as well.
    separator_->installEventFilter(this);
    stack->addWidget(separator_);
    main_ = makeGrid();
    stack->addWidget(main_);

    launcher_ = new kit::GameLauncher(this, launch_policy::grid());
    // Both grids hand their taps to one launcher, so a search result and a game of the main list
    // start under the same policy.
    for (kit::GameGrid* grid : {results_, main_})
        connect(grid, &kit::GameGrid::gameTapped, this, [this](const Game& game) { launcher_->launch(game); });

    // textChanged also fires for text set by code, not just for typing.
    connect(field_, &QLineEdit::textChanged, this, [this] { launchSearchingMode(); });
    field_->installEventFilter(this);
    connect(close_, &QAbstractButton::clicked, this, &ExpandableGridView::closeSearch);
    connect(toggle_, &QAbstractButton::clicked, this, &ExpandableGridView::toggleDisplay);
    connect(&Settings::instance(), &Settings::gameDisplayGridChanged, this,
            [this](bool grid) { static_cast<kit::PictureButton*>(toggle_)->setAsset(displayIcon(grid)); });

    // This has to follow the making of all the parts above, since arrangeWide() only moves them.
    // The filter on column_ lets later layout changes inside it reach the page.
    if (form_ == GridForm::wide) {
        arrangeWide();
        column_->installEventFilter(this);
    }
    // heightForWidth() depends on whether the load failed, so the page has to ask for the height
    // again when that changes. The failed state is placed anew at the same time.
    connect(platformsLoad_, &kit::PartLoad::changed, this, [this] {
        updateGeometry();
        placeFailure();
    });
    // The handed-over state must be in place before the menu and the grids are first built from
    // it.
    if (from)
        takeOver(*from);
    rebuildMenu();
    rebuild();
    sizeColumns();
    // QCoro tasks begin running at once, up to their first wait, so these calls stand last, when
    // the widgets and state exist. With a handover the platforms are not requested again; only a
    // figure still awaited is.
    if (!from)
        kit::detach(loadPlatforms(), "loading a hall's platforms");
    else if (jackpotAsked_)
        kit::detach(getNewValue(), "asking for a platform's jackpot");
}

void ExpandableGridView::arrangeWide()
{
    const auto& wg = originStyles().wideGrid;
    // The narrow arrangement's places go; the parts stay and take their wide places.
    auto* rows = static_cast<QVBoxLayout*>(column_->layout());
    // takeAt(0) gives null once the layout is empty, which ends the loop. Deleting a layout item
    // does not delete its widget, which still belongs to its parent widget, so side_, content_ and
    // the rest survive for their new places.
    while (QLayoutItem* item = rows->takeAt(0)) {
        if (QLayout* inner = item->layout())
            while (QLayoutItem* innerItem = inner->takeAt(0))
                delete innerItem;
        delete item;
    }
    auto* stack = static_cast<QVBoxLayout*>(content_->layout());
    while (QLayoutItem* item = stack->takeAt(0))
        delete item;
    rows->setContentsMargins(0, 0, 0, 0);

    // The top block: the hall's slides running upwards beside the banner and the search.
    top_ = new QWidget(column_);
    auto* topRow = new QHBoxLayout(top_);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(0);
    // Made without a parent; adding it to the row gives it to top_, which then owns it.
    slider_ = new ImageSlider(hallId_, {.screenShare = wg.sliderShare, .direction = Qt::Vertical, .reverse = true});
    topRow->addWidget(slider_, wg.sliderShares, Qt::AlignVCenter);
    topRow->addSpacing(wg.sliderGap);
    auto* tools = new QWidget(top_);
    auto* toolsColumn = new QVBoxLayout(tools);
    toolsColumn->setContentsMargins(0, 0, 0, 0);
    toolsColumn->setSpacing(0);
    toolsColumn->addStretch(1);
    // The banner, the search row and the chips were children of content_. Adding them to this
    // layout makes them children of the tools column, so they no longer count towards the height
    // of the game list.
    toolsColumn->addWidget(bannerHolder_);
    toolsColumn->addSpacing(wg.bannerGap);
    toolsColumn->addWidget(searchRow_);
    toolsColumn->addSpacing(wg.searchGap);
    toolsColumn->addWidget(chipsHolder_);
    toolsColumn->addStretch(1);
    topRow->addWidget(tools, wg.toolsShares);
    rows->addWidget(top_);
    rows->addSpacing(wg.menuGap);
    rows->addWidget(menuHolder_);
    rows->addSpacing(wg.listGap);

    // The games: beside the side column, the rest of the width, at least half the screen high.
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(side_, 0, Qt::AlignTop);
    body->addWidget(content_, 1, Qt::AlignTop);
    rows->addLayout(body);
    stack->setContentsMargins(wg.listInset, 0, wg.listInset, 0);
    stack->addWidget(results_);
    stack->addWidget(separator_);
    stack->addWidget(main_);
    stack->addStretch(1);

    rows->addSpacing(wg.footerGap);
    // Besides closing the page, the footer marks the lower limit of the failed state in
    // placeFailure(). In the narrow form footer_ stays null.
    footer_ = new PageFooter(column_);
    rows->addWidget(footer_);
}

// Defined here and not in the header, because the header only declares kit::Purpose and the
// unique_ptr needs the full type to destroy it.
ExpandableGridView::~ExpandableGridView() = default;

// Makes one of the two game grids. content_, form_, look_ and listStyle_ must be set first, as the
// parent and the tile style come from them.
kit::GameGrid* ExpandableGridView::makeGrid()
{
    const auto& gg = originStyles().gameGrid;
    auto* grid = new kit::GameGrid(content_);
    grid->setScrollsItself(false);
    // The wide form uses the default layout's wide styles and not those of look_. They come
    // straight from the style set, so the title colour is applied here.
    if (form_ == GridForm::wide)
        grid->setGridStyle(themed(listStyle_ == ListStyle::card ? gg.wideCardList : gg.wideGrid));
    else
        grid->setGridStyle(listStyle_ == ListStyle::card ? look_.style.cardList : look_.style.grid);
    grid->followDisplaySetting();
    // badgeTop is captured by value because the painter function outlives this call. The badge is
    // drawn only in list display, and only on games whose jp() is true.
    grid->setDecoration([badgeTop = look_.style.jackpotBadgeTop](QPainter& painter, const kit::TileInfo& tile) {
        const auto& gg = originStyles().gameGrid;
        if (tile.display != kit::GameDisplay::list || !tile.game.jp())
            return;
        // The badge is measured back from the tile's right edge. The + 1 makes up for an integer
        // rectangle's right() being left + width - 1: for left 0 and width 300 it is 299, and the
        // edge is 300.
        const QRectF badge(tile.cell.right() + 1 - gg.jackpotBadgeRight - gg.jackpotBadge,
                           tile.cell.top() + badgeTop, gg.jackpotBadge, gg.jackpotBadge);
        engine::assets::paintCentred(painter, QString::fromLatin1(gg.jackpotBadgeIcon), badge);
    });
    // An item view gets its mouse events on its viewport, so the filter goes there. eventFilter()
    // compares against the same viewport.
    grid->viewport()->installEventFilter(this);
    return grid;
}

void ExpandableGridView::setImageCache(engine::ImageCache* cache)
{
    results_->setImageCache(cache);
    main_->setImageCache(cache);
}

// For true the path is assets/index/icon/icon_data_grid.png, for false it ends in
// icon_data_list.png. Both files must exist under these names.
QString ExpandableGridView::displayIcon(bool grid)
{
    return QStringLiteral("assets/index/icon/icon_data_") + (grid ? QStringLiteral("grid") : QStringLiteral("list")) +
           QStringLiteral(".png");
}

// banner_ is a QPointer, so this gives null, not a dangling pointer, once the banner has been
// destroyed.
JpBanner* ExpandableGridView::banner() const
{
    return banner_.data();
}

QString ExpandableGridView::searchText() const
{
    return field_->text();
}

// Worked out anew at each call from the platforms and the selection; the search text plays no part
// in it.
QList<Game> ExpandableGridView::mainList() const
{
    return kit::game_search::selectedGames(platforms_, selected_);
}

QList<Game> ExpandableGridView::searchResults() const
{
    // Outside search mode there are no results, even if the field still holds text.
    if (!searching_)
        return {};
    return kit::game_search::search(kit::game_search::searchPool(platforms_, selected_), field_->text());
}

// The width of the column for a given width of the control. heightForWidth() and sizeColumns()
// both use it, so the height told to the page matches the column really laid out. On a big screen
// a wideColumn of 700 cuts a width of 1000 to 700, while one of 0 or less leaves 1000.
int ExpandableGridView::columnWidth(int width) const
{
    if (form_ == GridForm::wide)
        return width;
    const int screen = layout_util::screenWidth(this);
    if (!layout_util::isLayWidBig(screen))
        return qMin(width, screen);
    return look_.style.wideColumn > 0 ? qMin(width, look_.style.wideColumn) : width;
}

// Sets the widths by hand from the control's current size, and the column's geometry last. It must
// run again whenever the side strip is shown or hidden, since the strip's width is taken off the
// content's.
void ExpandableGridView::sizeColumns()
{
    const auto& gg = originStyles().gameGrid;
    const auto& wg = originStyles().wideGrid;
    const int screen = layout_util::screenWidth(this);
    if (form_ == GridForm::wide) {
        const int w = width();
        // isVisibleTo() asks whether the strip would show if this control did. isVisible() would
        // be false until the window is up and would give the strip no room.
        const int side = side_->isVisibleTo(this) ? side_->width() : 0;
        content_->setFixedWidth(qMax(0, w - side));
        content_->setMinimumHeight(layout_util::screenHeight(this) / 2);
        top_->setMaximumHeight(qRound(screen * wg.sliderShare));
        // The tools' share of the width, as the row's stretches divide it. With a gap of 5 and
        // shares of 3 and 2, a width of 1280 gives 1275 * 2 / 5 = 510. Multiplying first matters,
        // as whole-number division of the shares alone would give 0.
        const int tools = (w - wg.sliderGap) * wg.toolsShares / (wg.sliderShares + wg.toolsShares);
        // Room for the display icon and the gap is kept free beside the field, so a narrow column
        // shrinks the field and does not push the icon out. The lower bound of 0 avoids a negative
        // width.
        searchBox_->setFixedWidth(qMax(0, qMin(gg.look.wideFieldWidth, tools - gg.toggleSize - gg.gap)));
        column_->setGeometry(0, 0, w, height());
        return;
    }
    const bool wide = layout_util::isLayWidBig(screen);
    // The smaller of the width the look wants and the room left beside the side strip, never below
    // 0.
    content_->setFixedWidth(qMax(0, qMin(look_.contentWidth(screen),
                                         columnWidth(width()) - (side_->isVisibleTo(this) ? side_->width() : 0))));
    const int field = wide ? look_.style.wideFieldWidth : look_.style.fieldWidth;
    // Reads the content's width set just above, so the two steps cannot change places.
    searchBox_->setFixedWidth(qMax(0, qMin(field, content_->width() - gg.toggleSize - gg.gap)));
    const int w = columnWidth(width());
    // Centres the column: a control 1000 wide with a column of 700 starts it at 150.
    column_->setGeometry((width() - w) / 2, 0, w, height());
}

void ExpandableGridView::placeFailure()
{
    // Over the hall's empty game area only: the wide grid's slider above it and its footer's
    // links below stay where the player can tap them.
    column_->layout()->activate();
    // content_ lies inside column_, so its corner is mapped into this control's coordinates. The
    // layout is activated first because positions still pending would map to the old place.
    const QRect content(content_->mapTo(this, QPoint(0, 0)), content_->size());
    const int bottom = footer_ ? footer_->mapTo(this, QPoint(0, 0)).y() : height();
    platformsLoad_->failure()->setGeometry(content.left(), content.top(), content.width(),
                                           qMax(0, bottom - content.top()));
}

// The height for any width the page proposes, not just the current one. After a failed load the
// column may be nearly empty, so half the screen is the least: a column of 120 on a screen 800
// high gives 400.
int ExpandableGridView::heightForWidth(int width) const
{
    const int column = column_->layout()->totalHeightForWidth(columnWidth(width));
    // The failed state needs room for its words and its retry under the empty menu.
    return platformsLoad_->hasFailed() ? qMax(column, layout_util::screenHeight(this) / 2) : column;
}

QSize ExpandableGridView::sizeHint() const
{
    // Without a width yet, the screen's width stands in, so that the height is worked out for a
    // likely width and not for 0.
    const int w = width() > 0 ? width() : layout_util::screenWidth(this);
    return {w, heightForWidth(w)};
}

QSize ExpandableGridView::minimumSizeHint() const
{
    // No lower limit, so the page can make the control as narrow as it likes; sizeColumns() holds
    // its own widths at 0 or more.
    return {0, 0};
}

void ExpandableGridView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The sizes come first: placeFailure() reads the positions that follow from them.
    sizeColumns();
    placeFailure();
}

// The flag is cleared as it is read, so the field is given the keyboard at one showing and not at
// each later one.
void ExpandableGridView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A field takes the keyboard only once it stands in the window.
    if (std::exchange(typeOnShow_, false))
        field_->setFocus(Qt::OtherFocusReason);
}

// Watches the column, the field, the separator and both grids' viewports. It only observes: each
// path ends in the base class's filter, which does not stop the event, so the watched widget still
// handles it.
bool ExpandableGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == column_ && event->type() == QEvent::LayoutRequest) {
        // The column is placed by hand: a part that grew later (the footer's logos arriving)
        // tells the page through the control's own size.
        updateGeometry();
        return QWidget::eventFilter(watched, event);
    }
    if (watched == field_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Focus in or out starts search mode (without recommendations).
        if (!searching_) {
            // Set before rebuild(), because searchResults() gives nothing while the flag is false.
            searching_ = true;
            rebuild();
        }
    } else if (event->type() == QEvent::MouseButtonRelease && searching_) {
        auto* release = static_cast<QMouseEvent*>(event);
        // The position is relative to the watched widget, which is what both rect() and indexAt()
        // expect.
        const QPoint at = release->position().toPoint();
        // A press that a page drag took over ends with a release far outside: no tap.
        if (!static_cast<QWidget*>(watched)->rect().contains(at))
            return QWidget::eventFilter(watched, event);
        // A release on a tile belongs to that grid's gameTapped signal and must not also count as
        // a tap on the empty area.
        bool onGame = false;
        for (kit::GameGrid* grid : {results_, main_})
            if (watched == grid->viewport() && grid->indexAt(at).isValid())
                onGame = true;
        // The watched object is checked by identity because the field shares this filter: a mouse
        // release while placing the cursor must not be taken for a tap on the lists.
        if (!onGame && (watched == separator_ || watched == results_->viewport() || watched == main_->viewport()))
            tapListArea();
    }
    return QWidget::eventFilter(watched, event);
}
