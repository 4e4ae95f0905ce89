#pragma once
// The live, sport and cockfight halls of the default lobby: the hall's platforms as large picture
// cards, one per platform, a tap launching the platform's first game (the platform pages' launch
// policy). On a wide page the cards stand in a grid of cells of at most 550 under the hall's
// enlarged slider, with the footer below; on a narrow one they stand one under another in a dark
// box, between the frame's slider and footer. The platforms are asked for when the page is made.
// A failure leaves the box of cards to the lobby's failed state with its retry (kit::PartLoad),
// the slider and footer free to tap, and they are asked for again by the retry, when the hall is
// shown again and when the push channel connects again: a hall opened while the site was away is
// not left blank. An answer after the page has gone is dropped.
//
// The template-5 pages are these given another Look: their slider edge to edge, the narrow box
// without its ground, the wide grid in a centred box of 70 % of the screen, and (live) the grid
// at every width.

#include "model/game_catagory.h"
#include "model/site_content.h"
#include "pages/gsp/category_page_frame.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

namespace kit {
class GameLauncher;
class PartLoad;
}

class PlatformListPage : public QWidget {
    Q_OBJECT
public:
    PlatformListPage(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr);

    // What differs between the layouts' pages.
    struct Look {
        // The frame's own parts (none: the layout's, for every frame).
        std::optional<CategoryPageFrame::Parts> frame;
        // The slider above the wide grid and the room at its sides.
        std::function<QWidget*(qint64 hallId)> webSlider;
        int webSliderInset = 0;
        // The narrow box's dark rounded ground.
        bool listGround = true;
        // The wide grid's box: this share of the screen's width, centred (0: the page's width).
        qreal gridShare = 0;
        // The grid at every width, at most `gridShare` of a wide screen and the screen otherwise.
        bool alwaysGrid = false;
        static Look origin();
    };

    // Columns of the wide grid for its width: ⌈width / 553⌉, at least one.
    static int columnsFor(int width);

    CategoryPageFrame* frame() const { return frame_; }
    bool isLoaded() const { return loaded_; }
    const QList<GameCatagory>& platforms() const { return platforms_; }
    // The cards of the form shown now, in the platforms' order; a platform without games has an
    // empty cell that takes no tap.
    QList<QWidget*> cards() const { return cards_; }
    // The box the cards stand in: the grid of the wide form or the list of the narrow one; nullptr
    // for the form not shown.
    QWidget* cardGrid() const { return holderWeb_ ? cardHolder_.data() : nullptr; }
    QWidget* cardList() const { return holderWeb_ ? nullptr : cardHolder_.data(); }
    kit::GameLauncher* launcher() const { return launcher_; }
    // The platforms' load: its failed state stands over the box of cards of the form shown.
    kit::PartLoad* platformsLoad() const { return platformsLoad_; }

    void enterGame(const Game& game);

signals:
    void platformsLoaded();

protected:
    PlatformListPage(Look look, qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sizeGrid();
    // The failed state into the box of cards just made, and over the whole of it.
    void holdFailure();
    void placeFailure();

    QCoro::Task<void> load();
    QWidget* build(bool web);
    // The cards in the grid's box.
    QWidget* gridForm();
    QWidget* card(const GameCatagory& platform, bool web);
    // Puts the cards into the holder of the form shown now.
    void fillCards();

    Look look_;
    qint64 hallId_;
    CategoryPageFrame* frame_;
    kit::GameLauncher* launcher_;
    kit::PartLoad* platformsLoad_;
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
