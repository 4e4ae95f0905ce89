#pragma once
// The boxes of the game point centres' pages, in every layout that has them:
//
// - PointPanel: a rounded box with a faint white glow under it, filled (a gradient or a flat
//   colour) and edged as its look says; a box given an action runs it when tapped (the hub's
//   cards).
// - BalancePanel: the player's level mark, nickname and main-wallet balance in a centred row (the
//   hub's top panel, the withdrawal page's balance card, the template-5 deposit page's header).
//   The balance is the session's, as the push channel keeps it; while it is unknown a "Tap to
//   Reconnect" link asks the push channel to connect again. Room under the row takes what a page
//   adds (the default withdrawal page's turnover card).
//
// Partners: the kit's balance line, kit::LevelMark.

#include "kit/style.h"
#include "kit/tappable.h"

#include <QColor>
#include <QWidget>
#include <functional>

class QVBoxLayout;
namespace kit {
class BalanceLine;
}

class PointPanel : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    struct Look {
        kit::CardStyle box;  // fill, edge (none when transparent), radius, inner space
        QColor glow;         // the faint shadow under the box
        QColor nickname;     // BalancePanel's nickname
    };

    explicit PointPanel(const Look& look, std::function<void()> onTap = {}, QWidget* parent = nullptr);

    const Look& look() const { return look_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

class BalancePanel : public PointPanel {
    Q_OBJECT
public:
    explicit BalancePanel(const Look& look, QWidget* parent = nullptr);

    QString nickname() const;
    // "MYR 1,234.5"; empty while the balance is unknown.
    QString balanceText() const;
    // The "Tap to Reconnect" link; nullptr while the balance is known.
    QWidget* reconnectLink() const;
    // Under the row, for what a page adds.
    QVBoxLayout* below() const { return below_; }

private:
    kit::BalanceLine* line_;
    QVBoxLayout* below_;
};
