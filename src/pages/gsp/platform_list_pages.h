#pragma once
// The live, sport and cockfight halls of the default lobby: the hall's platforms as large picture
// cards, one per platform, a tap launching the platform's first game (the platform pages' launch
// policy). On a wide page the cards stand in a grid of cells of at most 550 under the hall's
// enlarged slider, with the footer below; on a narrow one they stand one under another in a dark
// box, between the frame's slider and footer. The platforms are asked for once; a failure leaves
// the page without cards (slider and footer stay); an answer after the page has gone is dropped.

#include "model/game_catagory.h"
#include "model/site_content.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

class CategoryPageFrame;
namespace kit {
class GameLauncher;
}

class PlatformListPage : public QWidget {
    Q_OBJECT
public:
    PlatformListPage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);

    // Columns of the wide grid for its width: ⌈width / 553⌉, at least one.
    static int columnsFor(int width);

    CategoryPageFrame* frame() const { return frame_; }
    bool isLoaded() const { return loaded_; }
    const QList<GameCatagory>& platforms() const { return platforms_; }
    // The cards of the form shown now, in the platforms' order; a platform without games has an
    // empty cell that takes no tap.
    QList<QWidget*> cards() const { return cards_; }
    kit::GameLauncher* launcher() const { return launcher_; }

    void enterGame(const Game& game);

signals:
    void platformsLoaded();

private:
    QCoro::Task<void> load();
    QWidget* build(bool web);
    QWidget* card(const GameCatagory& platform, bool web);
    // Puts the cards into the holder of the form shown now.
    void fillCards();

    qint64 hallId_;
    CategoryPageFrame* frame_;
    kit::GameLauncher* launcher_;
    QList<GameCatagory> platforms_;
    bool loaded_ = false;
    QList<QWidget*> cards_;
    QPointer<QWidget> cardHolder_;
    bool holderWeb_ = false;
};

class LiveGamePage : public PlatformListPage {
    Q_OBJECT
public:
    LiveGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};

class SportGamePage : public PlatformListPage {
    Q_OBJECT
public:
    SportGamePage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};

class CockFightPage : public PlatformListPage {
    Q_OBJECT
public:
    CockFightPage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);
};
