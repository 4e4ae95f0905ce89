#pragma once
// Two layouts of widgets that wrap onto new lines, for short collections of tappable cards (a
// daily bonus's days, a page of promotions). Both answer heightForWidth, so a scrolling page or
// dialog gives them the height their lines need.
//
//   FlowLayout: each widget at its size hint, left to right, a new line when the next one does
//               not fit.
//   TileLayout: equal tiles, as many columns as tiles of at most `maxTileWidth` take (or as a
//               column rule says), each tile `aspect` times as wide as it is high.

#include "kit/list_style.h"

#include <QLayout>
#include <QList>
#include <optional>

namespace kit {

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(int spacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int place(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
};

class TileLayout : public QLayout {
public:
    TileLayout(int maxTileWidth, qreal aspect, int spacing, QWidget* parent = nullptr);
    ~TileLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override { return {maxTileWidth_, heightForWidth(maxTileWidth_)}; }
    QSize minimumSize() const override { return {0, 0}; }
    void setGeometry(const QRect& rect) override;

    // Columns for a width.
    int columnsFor(int width) const;
    // Columns counted by a layout's rule (of the layout's own width) instead of the largest tile.
    void setColumnRule(const ColumnRule& rule);
    // Space between lines, when it differs from the space between columns.
    void setRowSpacing(int spacing);

private:
    int place(const QRect& rect, bool apply) const;

    int maxTileWidth_;
    qreal aspect_;
    std::optional<ColumnRule> rule_;
    std::optional<int> rowSpacing_;
    QList<QLayoutItem*> items_;
};

}  // namespace kit
