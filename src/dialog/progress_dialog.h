#pragma once
// The modal waiting box of the default layout (and of the game screen in every layout): a dark
// 80 x 80 box with a white spinning activity indicator, no text and no button. Callers show it
// with show(), which a tap outside or a back request does not close, and close exactly the box
// they opened through the returned handle when their work ends.

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace engine {
class Route;
}

class QTimer;

// A white iOS-style activity indicator: twelve ticks, the brightest one turning.
class ActivityIndicator : public QWidget {
    Q_OBJECT
public:
    explicit ActivityIndicator(qreal radius, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal radius_;
    int step_ = 0;
    QTimer* timer_;
};

class ProgressDialog : public QWidget {
    Q_OBJECT
public:
    explicit ProgressDialog(QWidget* parent = nullptr);
    // The same box in another layout's colour (the template-5 waiting box).
    explicit ProgressDialog(const QColor& fill, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QColor fill() const { return fill_; }

    // Shows a new waiting box on the navigator of `context`; the handle closes it.
    static QPointer<engine::Route> show(QWidget* context);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};
