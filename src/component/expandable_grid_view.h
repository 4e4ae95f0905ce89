#pragma once
// The lobby of one game hall in the default layout (and, re-skinned, in template-5): the hall's
// platforms behind a provider menu (by the build's GameListStyle: the animated logo row, the
// tile grid of the new version, or the old tab row with a side column from the sixth platform
// on), the selected platform's jackpot banner, a search over every game of the hall with
// recommended games while searching, and the games as a grid or a list (the player's choice,
// kept under "gameDisplay" for every hall). A tap on a game launches it through the grid's
// launch policy.
//
// The grids are as high as their games and leave scrolling to the page (the category frame);
// they still paint only the tiles on screen. The hall's platforms are asked for when the control
// is made. A failure leaves it empty (no menu, no search, no games) under the lobby's failed state
// with its retry, and they are asked for again by the retry, when the hall is shown again and
// when the push channel connects again: a hall opened while the site was away is not left blank.
//
// What a selection does, by menu:
// - the logo row: the platform's games, its jackpot asked for again and new recommendations;
//   search mode stays as it was;
// - the tile grid: nothing for the platform already selected; otherwise search mode ends, then
//   as the logo row;
// - the old tabs (the all-platforms tab is -1): the platform's games and new recommendations, and
//   its jackpot asked for again (a banner never shows another platform's figure).
// A jackpot answer for a platform that is no longer selected is dropped.
//
// The template-5 grid is this control given another Look (its tiles and rows, the widths of its
// column and field, the chips' colour, its jackpot banner); the behaviour is the same.
//
// Its making, arrangement and sizes are in expandable_grid_view.cpp; what answers and taps do to
// it, in expandable_grid_state.cpp; its small parts in expandable_grid_parts.h and the old menu's
// strips in platform_strip.h.

#include "component/hall_grid_look.h"
#include "component/platform_strip.h"
#include "engine/clock.h"
#include "flows/game_grid.h"
#include "model/game_catagory.h"
#include "model/jackpot.h"
#include "util/random_util.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class AnimatedGmRow;
class GameMakerBar;
class JpBanner;
class QAbstractButton;
class QLabel;
class QLineEdit;
namespace engine {
class ImageCache;
class NetworkImage;
}
namespace kit {
class GameLauncher;
class PartLoad;
class Purpose;
class WrapRow;
}

// The card of list mode: `card`, a picture card; `normal` (what every page passes), the row card
// with the picture and the title beside it.
enum class ListStyle { card, normal };

// What a hall's grid hands to the grid that takes its place when its page changes form (the
// window crossed 700: a phone turned, a tablet's window widened): the hall's platforms as they
// came, the platform chosen, search mode with the field's text, caret and keyboard, the
// recommendations and the jackpot figure. The grid made from it asks the site for the platforms
// and the figure only if they had not come yet.
struct GridHandover {
    QList<GameCatagory> platforms;
    int selected = 0;
    bool searching = false;
    QString text;
    int cursor = 0;
    bool typing = false;  // the field had the keyboard
    QList<Game> recommendations;
    QList<JackpotValue> jackpots;
    bool jackpotAsked = false;  // the figure was asked for and its answer was still to come
};

// How the control arranges itself: `narrow`, the column of the category pages' mobile form; `wide`
// (BigExpandableGridView), alone on a wide page: the hall's slider beside the jackpot banner and
// the search at the top, the provider menu as wide as the page, the games in as many columns of
// 150 as the width takes, and the page footer under them.
enum class GridForm { narrow, wide };

class ExpandableGridView : public QWidget {
    Q_OBJECT
public:
    // Where the hall's platforms and the jackpot figures come from (the lobby flow by default).
    struct Sources {
        std::function<QCoro::Task<QList<GameCatagory>>(qint64 hallId)> platforms;
        std::function<QCoro::Task<QList<JackpotValue>>(qint64 platformId)> jackpots;
        static Sources site();
    };

    // What differs between the layouts' grids.
    struct Look {
        HallGridLook style;
        // The content column's width on a screen this wide.
        std::function<int(int screenWidth)> contentWidth;
        // The banner of the selected platform's figure.
        std::function<JpBanner*(qint64 platformId, const GameCatagory& platform, std::optional<double> jackpot,
                                QWidget* parent, engine::Clock& clock)>
            banner;
        // The default layout's: its style set's look, its content column and its banner.
        static Look origin();
        // `style` with the tiles' titles in the theme's colour, which the player may change, the
        // default layout's content column and banner.
        static Look of(HallGridLook style);
    };

    // `from`: the grid of the page's other form, whose state this one goes on with.
    ExpandableGridView(QString allTabIcon, qint64 hallId, ListStyle listStyle = ListStyle::normal,
                       QWidget* parent = nullptr, Sources sources = Sources::site(),
                       GridForm form = GridForm::narrow, const GridHandover* from = nullptr);
    ~ExpandableGridView() override;

    // Tests: the random draws of the recommendations; the counters' clock.
    void setRandomSource(random_util::RandomSource random) { random_ = std::move(random); }
    void setClock(engine::Clock& clock) { clock_ = &clock; }
    // Tests and benchmarks: the image cache of the tiles.
    void setImageCache(engine::ImageCache* cache);

    // ---- State
    const QList<GameCatagory>& gameCatagories() const { return platforms_; }
    int selectedIndex() const { return selected_; }
    bool isSearching() const { return searching_; }
    QString searchText() const;
    const QList<Game>& recommandGames() const { return recommendations_; }
    std::optional<double> jackpotValue() const { return jackpotValue_; }
    bool platformsLoaded() const { return loaded_; }
    QList<Game> mainList() const;
    QList<Game> searchResults() const;
    // What a grid of the page's other form goes on with; none while the platforms have not come
    // (that grid asks for them itself).
    std::optional<GridHandover> handover() const;

    // ---- What it shows
    GridForm form() const { return form_; }
    // The wide form's top block, with its slider, and its footer; nullptr in the narrow form.
    QWidget* topBlock() const { return top_; }
    QWidget* slider() const { return slider_; }
    QWidget* footer() const { return footer_; }
    AnimatedGmRow* gmRow() const { return gmRow_; }
    GameMakerBar* makerBar() const { return makerBar_; }
    QWidget* makerBand() const { return band_; }
    PlatformStrip* tabRow() const { return tabRow_; }
    PlatformStrip* sideColumn() const { return side_; }
    JpBanner* banner() const;
    QWidget* searchRow() const { return searchRow_; }
    QLineEdit* searchField() const { return field_; }
    QAbstractButton* closeButton() const { return close_; }
    QAbstractButton* displayToggle() const { return toggle_; }
    kit::WrapRow* chips() const { return chips_; }
    kit::GameGrid* resultsGrid() const { return results_; }
    QWidget* separator() const { return separator_; }
    engine::NetworkImage* separatorLogo() const { return separatorLogo_; }
    kit::GameGrid* mainGrid() const { return main_; }
    QWidget* contentColumn() const { return content_; }
    kit::GameLauncher* launcher() const { return launcher_; }
    // The platforms' load: its failed state while they could not be had.
    kit::PartLoad* platformsLoad() const { return platformsLoad_; }
    // The asset of the grid-or-list icon for the flag.
    static QString displayIcon(bool grid);

    // ---- What taps do
    // A tap on platform `index` of the menu shown (-1: the old style's all-platforms tab).
    void selectPlatform(int index);
    void toggleDisplay();
    void closeSearch();
    // A tap on the game lists outside any game.
    void tapListArea();
    void tapChip(int position);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The platforms arrived (or failed: an empty list).
    void platformsArrived();
    // A jackpot answer was taken (or dropped).
    void jackpotSettled();

protected:
    // A narrow grid with the look of another layout.
    ExpandableGridView(Look look, QString allTabIcon, qint64 hallId, ListStyle listStyle, QWidget* parent,
                       Sources sources);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ExpandableGridView(Look look, QString allTabIcon, qint64 hallId, ListStyle listStyle, QWidget* parent,
                       Sources sources, GridForm form, const GridHandover* from);

    void takeOver(const GridHandover& from);

    QCoro::Task<void> loadPlatforms();
    QCoro::Task<void> getNewValue();
    void generateRecommand();
    void launchSearchingMode();
    void rebuild();
    void rebuildMenu();
    void rebuildChips();
    void placeBanner();
    void sizeColumns();
    // The platforms' failed state over the game area.
    void placeFailure();
    int columnWidth(int width) const;
    kit::GameGrid* makeGrid();
    void arrangeWide();

    Look look_;
    QString allTabIcon_;
    qint64 hallId_;
    ListStyle listStyle_;
    GridForm form_;
    QWidget* top_ = nullptr;
    QWidget* slider_ = nullptr;
    QWidget* footer_ = nullptr;
    Sources sources_;
    random_util::RandomSource random_;
    engine::Clock* clock_;

    QList<GameCatagory> platforms_;
    bool loaded_ = false;
    int selected_ = 0;
    bool searching_ = false;
    QList<Game> recommendations_;
    QList<JackpotValue> jackpotList_;
    std::optional<double> jackpotValue_;
    bool jackpotAsked_ = false;  // the selected platform's figure is still to come
    // The field takes the keyboard once shown (it had it in the grid this one took over from).
    bool typeOnShow_ = false;
    std::unique_ptr<kit::Purpose> jackpots_;
    kit::PartLoad* platformsLoad_;
    // What the main grid holds, so that a keystroke does not lay it out again.
    std::optional<std::pair<int, int>> mainKey_;
    QString resultsKey_;
    bool resultsKnown_ = false;

    QWidget* column_;
    QWidget* menuHolder_;
    AnimatedGmRow* gmRow_ = nullptr;
    QWidget* band_ = nullptr;
    GameMakerBar* makerBar_ = nullptr;
    PlatformStrip* tabRow_ = nullptr;
    PlatformStrip* side_ = nullptr;
    QWidget* content_;
    QWidget* bannerHolder_;
    QPointer<JpBanner> banner_;
    std::optional<qint64> bannerPlatform_;
    QWidget* searchRow_;
    QWidget* searchBox_;
    QLineEdit* field_;
    QAbstractButton* close_;
    QAbstractButton* toggle_;
    QWidget* chipsHolder_;
    kit::WrapRow* chips_;
    kit::GameGrid* results_;
    QWidget* separator_;
    engine::NetworkImage* separatorLogo_;
    kit::GameGrid* main_;
    kit::GameLauncher* launcher_;
};
