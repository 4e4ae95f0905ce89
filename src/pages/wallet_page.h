#pragma once
// The default layout's wallet page: the player's main wallet (the centre wallet) and the balance
// held in every game provider's wallet, a button that collects every provider balance back into
// the main wallet, and, on sites with online deposit and withdrawal, buttons to the deposit and
// withdrawal pages. Pushed by the settings drawer's wallet row, the game point centre's wallet
// card and a promotion's in-app path "wallet"; it needs a session.
//
// The loads and the collect are the kit's WalletOverview: a failed load keeps what shows (an
// expired session ends the session); a failed collect says nothing and keeps the figures; a tap
// while a collect runs sends nothing. The page does not follow the push channel: the centre amount
// is the one read when the page opened or after the last collect.
//
// The look, whether a withdrawal button stands beside the deposit one and the branch whose pages
// they open are the layout's: the template-5 wallet is this page with a deposit button alone.
//
// Partners: kit::WalletOverview, kit::PageScaffold, engine::NetworkImage (provider logos), the
// deposit and withdrawal pages (point_pages).

#include "kit/style.h"
#include "util/default_routes.h"

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
namespace kit {
class PageScaffold;
class RefreshButton;
class WalletOverview;
}

class WalletPage : public QWidget {
    Q_OBJECT
public:
    struct Look {
        kit::PageStyle page;
        bool withdrawButton = true;
        // A new page of the layout's page table; nullptr when it gives none.
        std::function<QWidget*(default_routes::Page)> makePage;

        // The default layout's.
        static Look origin();
    };

    explicit WalletPage(QWidget* parent = nullptr) : WalletPage(Look::origin(), parent) {}
    explicit WalletPage(const Look& look, QWidget* parent = nullptr);
    ~WalletPage() override;

    // The collect button's tap.
    void recycleTapped();
    bool isLoading() const;
    bool isCollecting() const;

    // What shows: the centre amount ("100.0(MYR)"), the title and the user lines.
    QString centreAmountText() const;
    QString titleText() const;
    QString userText() const;
    QWidget* collectButton() const;
    // The deposit and withdrawal buttons; nullptr on a site without online deposit (and the
    // withdrawal one in a look without it).
    QWidget* depositButton() const { return deposit_; }
    QWidget* withdrawButton() const { return withdraw_; }
    // The provider grid's cells in order: each holds a card, or nothing for a wallet without a
    // balance.
    QList<QWidget*> providerCells() const { return cells_; }
    // The balance the provider cell at `index` shows; "" for an empty cell.
    QString providerBalance(int index) const;
    int columns() const;
    QWidget* loadingSpinner() const { return spinner_; }
    kit::PageScaffold* scaffold() const { return page_; }

signals:
    // A load or a collect has ended.
    void settled();

private:
    class Box;
    void showFigures();
    void showProviders();

    kit::WalletOverview* overview_;
    kit::PageScaffold* page_;
    QLabel* title_;
    QLabel* currency_;
    QLabel* user_;
    QLabel* amount_;
    kit::RefreshButton* collect_;
    QWidget* deposit_ = nullptr;
    QWidget* withdraw_ = nullptr;
    QWidget* spinner_;
    QWidget* grid_;
    QList<QWidget*> cells_;
};
