#pragma once
// The banner above the report centre's deposit and withdrawal forms: the level mark, the player's
// nickname and, under it, the site currency and the main-wallet balance; while the balance is
// unknown, "Tap to Reconnect", whose tap asks the push channel to connect again. It follows the
// session's balance while it shows.
//
// Partners: the kit's balance line, kit::LevelMark.

#include <QWidget>

namespace kit {
class BalanceLine;
}

class MyAmtLevelCard : public QWidget {
    Q_OBJECT
public:
    explicit MyAmtLevelCard(QWidget* parent = nullptr);

    QString nickname() const;
    // "MYR 1,234.5"; empty while the balance is unknown.
    QString balanceText() const;
    // The reconnect link; hidden while the balance is known.
    QWidget* reconnectLink() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    kit::BalanceLine* line_;
};
