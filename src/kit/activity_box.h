#pragma once
// The modal waiting box of the game launches and the game screen, in every layout: a dark
// rounded box with a white turning activity indicator, no text and no button. Callers show it
// with show(), which a tap outside or a back request does not close, and close exactly the box
// they opened through the returned handle when their work ends.
//
// Its look is the layout's (StyleSet::activityBox); a layout may give the box another fill (the
// template-5 waiting box).

#include "kit/style.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace engine {
class Route;
}

class QTimer;

namespace kit {

// A white iOS-style activity indicator: twelve ticks, the brightest one turning.
class ActivityIndicator : public QWidget {
    Q_OBJECT
public:
    ActivityIndicator(qreal radius, int frameMs, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal radius_;
    int step_ = 0;
    QTimer* timer_;
};

class ActivityBox : public QWidget {
    Q_OBJECT
public:
    // In the look of the layout's StyleSet.
    explicit ActivityBox(QWidget* parent = nullptr);
    // The layout's box in another fill.
    explicit ActivityBox(const QColor& fill, QWidget* parent = nullptr);
    explicit ActivityBox(ActivityBoxStyle style, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QColor fill() const { return style_.fill; }

    // Shows a new waiting box on the navigator of `context`; the handle closes it.
    static QPointer<engine::Route> show(QWidget* context);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ActivityBoxStyle style_;
};

}  // namespace kit
