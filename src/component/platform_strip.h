#pragma once
#include "kit/tappable.h"
#include "model/game_catagory.h"

#include <QColor>
#include <QList>
#include <QWidget>

namespace engine {
class NetworkImage;
}

// A row or column of platform cells (the old style's tab row and side column): each cell shows
// the platform's logo, or its title, white behind the selected one.
class PlatformStrip : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    struct Cell {
        int platform;   // position in the hall's list; -1: the all-platforms tab
        int shares;     // of the strip's length
        QString asset;  // the all-platforms tab's picture
    };
    PlatformStrip(Qt::Orientation orientation, QWidget* parent = nullptr);
    void setCells(const QList<GameCatagory>& platforms, QList<Cell> cells, int selected);
    void setSelected(int selected);
    void setGround(QColor ground);
    const QList<Cell>& cells() const { return cells_; }
    QRect cellRect(int cell) const;

signals:
    void tapped(int platform);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeLogos();

    Qt::Orientation orientation_;
    QList<GameCatagory> platforms_;
    QList<Cell> cells_;
    QList<engine::NetworkImage*> logos_;
    QList<QString> titles_;
    int selected_ = 0;
    QColor ground_;
};
