#pragma once
// The box every template-5 dialog draws: the theme's dialog colour, a 1-point border in its
// secondary colour, corners of 5.

#include <QWidget>

class QScrollArea;

class T5Box : public QWidget {
    Q_OBJECT
public:
    explicit T5Box(QWidget* parent = nullptr);
    // Fills the box, inside its border, with a vertically scrolling area holding `holder`, on
    // the box's colour, with the layout's thin scroll bar.
    QScrollArea* scrolling(QWidget* holder);
    static constexpr qreal radius = 5;
    static constexpr int border = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
};
