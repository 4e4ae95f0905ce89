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

// What both keep alike: the items they own, in order, and a height that follows from placing
// them in a width. Each says where its items go (place).
class WrappingLayout : public QLayout {
public:
    WrappingLayout(int spacing, QWidget* parent);
    ~WrappingLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& rect) override;

protected:
    // The height the items take in `rect`'s width from its top, margins included; with `apply`
    // they are moved there too.
    virtual int place(const QRect& rect, bool apply) const = 0;

    QList<QLayoutItem*> items_;
};

class FlowLayout : public WrappingLayout {
public:
    explicit FlowLayout(int spacing, QWidget* parent = nullptr);

    Qt::Orientations expandingDirections() const override { return {}; }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;

private:
    int place(const QRect& rect, bool apply) const override;
};

class TileLayout : public WrappingLayout {
public:
    TileLayout(int maxTileWidth, qreal aspect, int spacing, QWidget* parent = nullptr);

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    QSize sizeHint() const override { return {maxTileWidth_, heightForWidth(maxTileWidth_)}; }
    QSize minimumSize() const override { return {0, 0}; }

    // Columns for a width.
    int columnsFor(int width) const;
    // Columns counted by a layout's rule (of the layout's own width) instead of the largest tile.
    void setColumnRule(const ColumnRule& rule);
    // Space between lines, when it differs from the space between columns.
    void setRowSpacing(int spacing);

private:
    int place(const QRect& rect, bool apply) const override;

    int maxTileWidth_;
    qreal aspect_;
    std::optional<ColumnRule> rule_;
    std::optional<int> rowSpacing_;
};

}  // namespace kit
