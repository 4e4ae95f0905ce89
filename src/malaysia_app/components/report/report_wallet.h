#pragma once
// The wallet tab of the report centre: the main-wallet balance, the total held in the provider
// wallets and one row per provider wallet, and one action: collect every provider wallet's
// balance back into the main wallet. The same view shows alone in the square frame when a
// promotion's in-app path "wallet" is followed.
//
// It loads once when made. A failed load keeps the figures read before, except an expired session,
// which ends the session; one that failed before any was read shows the failure with a retry in
// place of the rows, and no figure on the card (never a zero that was not read). A collect runs one at a time (a tap while one runs sends nothing); its failure
// is shown, and an expired session ends the session.
//
// Partners: kit::WalletOverview (the loads and the collect), kit::ListView, kit::DashedLine,
// formatter and money_text.

#include "model/money/plugin_wallet.h"

#include <QList>
#include <QWidget>
#include <optional>

class QLabel;
class QStackedLayout;
namespace kit {
class ListView;
class PageScaffold;
class Spinner;
class WalletOverview;
}

class ReportWallet : public QWidget {
    Q_OBJECT
public:
    explicit ReportWallet(QWidget* parent = nullptr);
    ~ReportWallet() override;

    // The collect, as a tap on the round button beside the total runs it.
    void recycleTapped();

    const QList<PluginWallet>& wallets() const;
    std::optional<double> mainAmount() const;
    double gameTotal() const { return getAllGameAmount(wallets()); }
    bool isLoading() const;
    bool isCollecting() const;

    // What the card shows: the total line ("MYR 1,234.5 ") and the two balance rows ("MYR  12.5"),
    // each after the site's currency.
    QString totalText() const;
    QString walletBalanceText() const;
    QString gameBalanceText() const;
    // The provider rows shown, top down: title and amount ("10.0").
    QList<QPair<QString, QString>> providerRows() const;
    QWidget* collectButton() const;
    // Stands in for the provider rows while a failed load has left nothing to show.
    kit::PageScaffold* failedState() const { return failed_; }

    // The sum of the wallets' amounts, a missing amount counting 0.
    static double getAllGameAmount(const QList<PluginWallet>& wallets);
    // A balance row's figure: the currency, two blanks and the amount (none counts 0).
    static QString balanceText(std::optional<double> amount);

signals:
    // A load or a collect has ended (whatever its outcome).
    void settled();

private:
    class Card;
    class ProviderModel;
    void showFigures();

    kit::WalletOverview* overview_;

    Card* card_;
    QStackedLayout* below_;
    kit::Spinner* loadingSpinner_;
    kit::ListView* providers_;
    kit::PageScaffold* failed_;
    ProviderModel* model_;
};
