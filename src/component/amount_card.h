#pragma once
// The wallet card in the default home page's app bar while a player is logged in: a greeting
// with the nickname, the main-wallet balance as the push channel reports it ("Tap to Reconnect",
// which asks the channel to connect again, while it is unknown), a refresh button that collects
// every provider wallet back into the main one, and shortcuts to the promotions and (on sites
// with online deposit) to the deposit page.
//
// Another layout's card leaves out the gift and the deposit shortcut and sets its balance smaller.
//
// The card owns the push channel's kick handler while it lives (kit::takeSessionChannel). A
// collection runs one at a time; its failures are quiet except an expired session, which ends
// the session; once it ends, a channel that dropped meanwhile is connected again.
//
// Partners: AuthManager (site information, site version), the kit's balance line and wallet-card
// pieces, the named routes "/promotion" and "/depositPoints".

#include <QWidget>

namespace engine {
class SvgView;
}
namespace kit {
class BalanceLine;
class Spinner;
class WalletCollect;
}  // namespace kit

class AmountCard : public QWidget {
    Q_OBJECT
public:
    struct Look {
        // The gift, and on sites with online deposit the level mark and the deposit button.
        bool extras = true;
        qreal amountSize = 12;
        int refreshGap = 5;
    };

    explicit AmountCard(QWidget* parent = nullptr);
    explicit AmountCard(Look look, QWidget* parent = nullptr);
    ~AmountCard() override;

    // The refresh button's tap: starts a collection unless one runs.
    void reloadTapped();
    bool isReloading() const;

    QString greeting() const;
    // "MYR 1,234.5"; empty while the balance is unknown.
    QString balanceText() const;
    QWidget* reconnectLink() const;
    // nullptr without the extras.
    QWidget* giftButton() const;
    QWidget* refreshButton() const;
    // The level mark and the deposit button; nullptr on a site without online deposit.
    QWidget* levelGroup() const { return levelGroup_; }
    QWidget* depositButton() const { return deposit_; }

    QSize sizeHint() const override;

private:
    class Gift;
    class Refresh;

    Gift* gift_ = nullptr;
    QWidget* levelGroup_ = nullptr;
    QWidget* deposit_ = nullptr;
    kit::BalanceLine* line_;
    Refresh* refresh_;
    kit::WalletCollect* collector_;
};
