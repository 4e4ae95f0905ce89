#pragma once
// The player's level mark beside an amount (the default wallet card, the Malaysia amount card, the
// point-centre amount rows). Levels are not shown by this client: it draws nothing, takes no room
// where its parent leaves the size open (in a row) and fills the room a parent fixes.

#include <QWidget>

class AmtLevelProgress : public QWidget {
    Q_OBJECT
public:
    explicit AmtLevelProgress(qreal size, QWidget* parent = nullptr);

    qreal markSize() const { return size_; }

    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    qreal size_;
};
