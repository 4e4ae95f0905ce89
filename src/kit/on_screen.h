#pragma once
// Whether the player can see a widget now: it is shown, its window is not minimised, and no
// route of its navigator (a page or a dialog) lies over the route that holds it. What moves only
// for the eye (a counting figure, a marquee, twinkles, a self-turning carousel, a pulse) runs
// while its widget is on screen and rests otherwise: on a phone every frame drawn for nobody is
// battery spent.
//
// It listens to the widget's show and hide events (a minimised window sends them too, with the
// widget still "visible") and to its navigator's stack; changed() tells each change. The watcher
// belongs to the widget and goes with it.
//
// Partners: engine::Navigator (routes and their layers), the animated views of the kit and the
// layouts.

#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractAnimation;
class QWidget;

namespace engine {
class Navigator;
}

namespace kit {

class OnScreen : public QObject {
    Q_OBJECT
public:
    explicit OnScreen(QWidget* watched);
    // The same, calling `changed` at each change (with the watcher's lifetime).
    OnScreen(QWidget* watched, std::function<void(bool onScreen)> changed);

    bool isOnScreen() const { return onScreen_; }

    // Whether a route of `widget`'s navigator lies over the one holding it; false for a widget
    // that no navigator holds.
    static bool isCovered(const QWidget* widget);

signals:
    void changed(bool onScreen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void refresh();

    QWidget* watched_;
    QPointer<engine::Navigator> navigator_;
    bool shown_ = false;
    bool onScreen_ = false;
};

// Plays `animation` (one that repeats without end, owned by `widget` or by something of it)
// while `widget` is on screen, and holds it where it stands otherwise.
void playWhileOnScreen(QWidget* widget, QAbstractAnimation* animation);

}  // namespace kit
