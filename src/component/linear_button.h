#pragma once
// A pill-shaped button painted with a linear gradient, the text centred on it. The OK and submit
// buttons of the default layout's dialogs (message dialog, forward hint, feedback, update) use it.

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QPointF>
#include <functional>

class LinearButton : public QAbstractButton {
    Q_OBJECT
public:
    // Gradient ends are alignments of the box: (-1,-1) top left, (0,0) centre, (1,1) bottom
    // right. An empty colour list paints the default blue gradient.
    static constexpr QPointF centerLeft{-1, 0};
    static constexpr QPointF centerRight{1, 0};

    LinearButton(qreal width, qreal height, const QString& text, qreal fontSize, const QColor& textColor,
                 std::function<void()> onTap, QList<QColor> colors = {}, QPointF begin = centerLeft,
                 QPointF end = centerRight, QWidget* parent = nullptr);

    QList<QColor> effectiveColors() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal width_;
    qreal height_;
    qreal fontSize_;
    QColor textColor_;
    QList<QColor> colors_;
    QPointF begin_;
    QPointF end_;
};
