#pragma once
// The small parts of the hall's game grid (ExpandableGridView): the box of the search field, the
// recommended games' chips and the line over the platform's games. Only the grid makes them.

#include "component/expandable_grid_view.h"

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

namespace engine {
class NetworkImage;
}

namespace grid_parts {

// The rounded white box the search field sits in, with the search picture at its start.
class SearchBox : public QWidget {
public:
    SearchBox(QColor border, qreal radius, QWidget* parent) : QWidget(parent), border_(border), radius_(radius) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor border_;
    qreal radius_;
};

// A recommended game: its title in a thin rounded frame.
class Chip : public QAbstractButton {
public:
    Chip(const QString& title, const ExpandableGridView::Look& look, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
    qreal radius_;
    int padding_;
};

// The line between the search results and the platform's games: its logo over a white rule.
class Separator : public QWidget {
public:
    explicit Separator(QWidget* parent);
    engine::NetworkImage* logo() const { return logo_; }
    void setLogo(const QString& url);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    int heightNow() const;
    void place();
    engine::NetworkImage* logo_;
};

}  // namespace grid_parts
