#pragma once
// A banner carousel: pages shown one at a time, endlessly (after the last comes the first), that
// turn by themselves on a PageCycle and can be dragged to the next or the previous one. A turn
// slides the incoming page in along the carousel's axis; with enlargeCentre the pages shrink
// towards the edges of the view while they move. A press holds the automatic turns until the
// release; a hidden carousel does not turn. A tap (a press and release without a drag) says
// which page it hit.
//
// With controls, arrows at the two ends step back and forth and a row of dots at the bottom
// tells where the page in view stands; a carousel that stops on interaction turns by itself
// only until the player first drags, taps or steps it.
//
// The default layout's image slider and the template-5 slider place it with their own timings.

#include "engine/clock.h"
#include "kit/kit_palette.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace kit {

class OnScreen;
class PageCycle;

class Carousel : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        Qt::Orientation orientation = Qt::Horizontal;
        // The automatic turns go to the previous page, which comes in from the other side.
        bool reverse = false;
        // The pages moving shrink by up to this share (0: no enlargement of the centre page).
        qreal enlargeFactor = 0;
        int intervalMs = 5000;
        int transitionMs = 800;
        enum class Curve { fastOutSlowIn, ease };
        Curve curve = Curve::fastOutSlowIn;
        // The automatic turns end for good at the player's first drag, tap or step.
        bool stopOnInteraction = false;
        struct Controls {
            bool shown = false;
            QColor color;            // the arrows and the dot of the page in view
            QColor otherDots = kit_palette::color(kit_palette::otherDots);
            int arrowSize = 30;
            int arrowPadding = 5;    // around each arrow
            int dotSize = 10;
            int dotGap = 7;
            int dotsBottom = 10;     // from the bottom edge
        };
        Controls controls;
    };

    explicit Carousel(Settings settings, engine::Clock& clock = engine::Clock::system(), QWidget* parent = nullptr);
    ~Carousel() override;

    const Settings& settings() const { return settings_; }

    // Takes the pages (the carousel owns them); the first is shown.
    void setPages(const QList<QWidget*>& pages);
    const QList<QWidget*>& pages() const { return pages_; }
    int count() const { return int(pages_.size()); }
    // The page in view (the one coming in, once a turn has finished).
    int current() const { return current_; }

    // Turns to the next page in the carousel's running order, as the automatic turn does.
    void advance();
    // The arrows' steps: the page after / before the one in view, as the player asks.
    void stepForward();
    void stepBack();
    // The arrows' places (empty without controls).
    QRect backArrowRect() const;
    QRect forwardArrowRect() const;
    // Whether the player has stopped the automatic turns for good.
    bool interactedWith() const { return interacted_; }
    // Whether the automatic turns run (on screen, not pressed, more than one page).
    bool isPlaying() const;

    // The running turn (nullptr between turns); tests finish it.
    QVariantAnimation* transition() const;

signals:
    void currentChanged(int index);
    void tapped(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int cycleIndexFor(int page) const;
    int pageForCycle(int cycleIndex) const;
    void onCycle(int cycleIndex);
    void turnTo(int index, int direction);
    void settle(int index);
    void place();
    void play(bool on);
    void interact();
    void step(int direction);

    Settings settings_;
    OnScreen* onScreen_ = nullptr;
    QWidget* controls_ = nullptr;
    bool interacted_ = false;
    QList<QWidget*> pages_;
    PageCycle* cycle_;
    QVariantAnimation* turn_;
    int current_ = 0;
    // While a turn or a drag runs: the page coming in, from the end side (+1) or the start side
    // (-1) of the axis, and how far it has come (0 to 1).
    int incoming_ = -1;
    int direction_ = 1;
    qreal progress_ = 0;
    // The page a drag has handed to the cycle; its turn follows the drag's direction.
    int draggedTo_ = -1;
    bool pressed_ = false;
    bool dragged_ = false;
    QPoint pressPos_;
};

}  // namespace kit
