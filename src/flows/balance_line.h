#pragma once
// The player's line on every wallet card and balance panel: the nickname (after a greeting, when
// the card has one), then either the site currency and the main-wallet balance in a row,
// baseline-aligned with the amount bold, while the push channel has told the balance, or an
// underlined "Tap to Reconnect" link, which asks the channel to connect again, while it has not.
// The parts follow the session's balance and user; the card places them in its own layout.
//
// Partners: AuthManager (balance, user, site currency), site_session (the reconnect),
// ThemeManager (the nickname's and the amount's colours).

#include <QColor>
#include <QObject>
#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace kit {

class BalanceLine : public QObject {
    Q_OBJECT
public:
    struct Look {
        qreal nicknameSize = 14;
        qreal currencySize = 14;
        qreal amountSize = 14;
        qreal reconnectSize = 14;
        // The theme's nickname colour when not given.
        QColor nicknameColor;
        // Put before the nickname ("Hi ").
        QString greeting;
    };

    // The parts are children of `card`, as is the line.
    BalanceLine(const Look& look, QWidget* card);

    // Adds the nickname, the link and the row under one another, left-aligned but the row, whose
    // figures keep to the column's right edge. The link and the row never show together.
    void addTo(QVBoxLayout* column) const;

    // The greeting and the nickname.
    QString nickname() const;
    // "MYR 1,234.5"; empty while the balance is unknown.
    QString balanceText() const;
    // Hidden while the balance is known.
    QWidget* reconnectLink() const;

private:
    void refresh();

    QString greeting_;
    QLabel* nickname_;
    QLabel* reconnect_;
    QWidget* amountRow_;
    QLabel* currency_;
    QLabel* amount_;
};

}  // namespace kit
