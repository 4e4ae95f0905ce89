#pragma once
// One section of the default hot-games page: a panel on a picture chosen by its kind and place,
// with the section's icon and title and its games, laid out as the site says: one line of tiles
// that scrolls sideways, a two-row grid that scrolls sideways, or jackpot groups, each a running
// jackpot figure over a line of its games. A tap on a game launches it, always with the mobile
// game address (the hot tab's launch policy).
//
// The template-5 tab is this one given another Look: no panel (it is as high as its content),
// the icon and title at its start, a forward button beside each line of tiles, and 70 % of the
// screen's width from 700 up.
//
// Partners: HotGameTabContent (the page hands it over), the jackpot counter, the launcher.

#include "model/hot_game.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QScrollArea;
namespace kit {
class GameLauncher;
}

class HotGameTab : public QWidget {
    Q_OBJECT
public:
    // `bgIndex`: the section's place on the page, 6 for every place from 6 on.
    HotGameTab(HotGameTabContent content, int bgIndex, QWidget* parent = nullptr);

    // What differs between the layouts' tabs.
    struct Look {
        // The picture panel, as high as the screen's width says; without it the tab is as high
        // as what it holds.
        bool panel = true;
        QMargins outer;
        int topGap = 0;
        bool headingCentred = true;
        bool titleBold = true;
        int headingGap = 0;  // beside the icon
        int listGap = 0;
        int bottomGap = 0;
        int tileSide = 0;    // free at each side of a line's tile, besides its inset
        int gridHeight = 0;  // of the two-row grid; 0: what the panel leaves
        // A forward button beside each line of tiles, moving it on by the screen's width less
        // `forwardShort`.
        bool forwardButton = false;
        int forwardShort = 0;
        qreal wideShare = 0;  // the tab's share of the screen's width from 700 up; 0: as given
        static Look origin();
    };

    // The name part of the panel's picture, by the kind and (for single lines) the place.
    static QString getGameBg(TabDisplay display, int bgIndex);
    // The panel's height for a screen width; `groups` counts a jackpot section's groups, empty
    // ones included.
    static double gameBoxHeight(TabDisplay display, qsizetype groups, int screenWidth);
    // The title in the language: the Chinese text for "zh_CN" and "zh", else the English one.
    static QString getTitle(const LocaleString& title, const QString& locale);

    const HotGameTabContent& content() const { return content_; }
    QString background() const;
    // The games' tiles in order (every group's, for a jackpot section).
    QList<QWidget*> tiles() const { return tiles_; }
    // The running jackpot figures, one per group with games.
    QList<QWidget*> counters() const { return counters_; }
    // The lines of tiles (one per single line or jackpot group) and their forward buttons (none
    // without them), in order.
    QList<QScrollArea*> lines() const { return lines_; }
    QList<QAbstractButton*> forwardButtons() const { return forwardButtons_; }
    // Moves a line on as its forward button does.
    void moveLineOn(QScrollArea* line);
    kit::GameLauncher* launcher() const { return launcher_; }

    // A tap on a game's tile.
    void enterGame(const Game& game);

protected:
    HotGameTab(Look look, HotGameTabContent content, int bgIndex, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildGameList();
    QWidget* singleLineGamesList(const QList<HotGame>& games);
    QWidget* grid(const QList<HotGame>& games);
    void followScreen();

    Look look_;
    HotGameTabContent content_;
    int bgIndex_;
    kit::GameLauncher* launcher_;
    QList<QWidget*> tiles_;
    QList<QWidget*> counters_;
    QList<QScrollArea*> lines_;
    QList<QAbstractButton*> forwardButtons_;
};
