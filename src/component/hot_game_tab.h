#pragma once
// One section of the default hot-games page: a panel on a picture chosen by its kind and place,
// with the section's icon and title and its games, laid out as the site says: one line of tiles
// that scrolls sideways, a two-row grid that scrolls sideways, or jackpot groups, each a running
// jackpot figure over a line of its games. A tap on a game launches it, always with the mobile
// game address (the hot tab's launch policy).
//
// Partners: HotGameTabContent (the page hands it over), the jackpot counter, the launcher.

#include "model/hot_game.h"

#include <QList>
#include <QWidget>

namespace kit {
class GameLauncher;
}

class HotGameTab : public QWidget {
    Q_OBJECT
public:
    // `bgIndex`: the section's place on the page, 6 for every place from 6 on.
    HotGameTab(HotGameTabContent content, int bgIndex, QWidget* parent = nullptr);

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
    kit::GameLauncher* launcher() const { return launcher_; }

    // A tap on a game's tile.
    void enterGame(const Game& game);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildGameList();
    QWidget* singleLineGamesList(const QList<HotGame>& games);
    QWidget* grid(const QList<HotGame>& games);
    void followScreen();

    HotGameTabContent content_;
    int bgIndex_;
    kit::GameLauncher* launcher_;
    QList<QWidget*> tiles_;
    QList<QWidget*> counters_;
};
