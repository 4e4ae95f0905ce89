#pragma once
// The player's level mark beside an amount (the default wallet card, the Malaysia amount card, the
// point-centre amount rows) and the level card of the wallet pages. Levels are not shown by this
// client: both draw nothing, take no room where their parent leaves the size open (in a row) and
// fill the room a parent fixes.

#include <QWidget>

namespace kit {

class LevelMark : public QWidget {
    Q_OBJECT
public:
    explicit LevelMark(qreal size, QWidget* parent = nullptr);

    qreal markSize() const { return size_; }

    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    qreal size_;
};

class LevelCard : public QWidget {
    Q_OBJECT
public:
    explicit LevelCard(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }
};

}  // namespace kit
