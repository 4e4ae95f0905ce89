#pragma once
// The default layout's game point centre: the player's name and main-wallet balance at the top,
// and a grid of cards below, each opening one money page (wallet, deposit, withdrawal, deposit and
// withdrawal inquiry, account binding, transaction record, bet record). The withdrawal card shows
// only for a player whose account allows online deposit and withdrawal and withdrawals; the cards
// are fixed when the page opens. Pushed by the settings drawer.
//
// The balance is the session's at the moment the page is built; while it is unknown a "Tap to
// Reconnect" link asks the push channel to connect again. A card whose page the layout's table
// does not give does nothing.
//
// The look (page, panels, card titles) and the branch whose pages the cards open are given by the
// layout: the template-5 centre is this page in its own look, opening that layout's pages.
//
// Partners: BalancePanel, PointPanel, the pages of the cards (point_pages).

#include "component/game_point_center/point_panel.h"
#include "kit/style.h"
#include "util/default_routes.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class BalancePanel;
namespace kit {
class PageScaffold;
}

class GameCeterPointPage : public QWidget {
    Q_OBJECT
public:
    // One card: its title (translated when the page opened), its picture's key and the page it
    // opens.
    struct PageInfo {
        QString title;
        QString imageKey;
        default_routes::Page page;
    };

    struct Look {
        kit::PageStyle page;
        PointPanel::Look panel;  // the top panel and the cards
        QColor cardTitle;
        // A new page of the layout's page table; nullptr when it gives none.
        std::function<QWidget*(default_routes::Page)> makePage;

        // The default layout's.
        static Look origin();
    };

    explicit GameCeterPointPage(QWidget* parent = nullptr) : GameCeterPointPage(Look::origin(), parent) {}
    explicit GameCeterPointPage(const Look& look, QWidget* parent = nullptr);

    const QList<PageInfo>& pageInfoList() const { return pageInfoList_; }
    // The cards in order, each opening its page when tapped.
    QList<QWidget*> cards() const { return cards_; }
    int columns() const;
    QString nicknameText() const;
    // "MYR 1,234.5"; empty while the balance is unknown.
    QString balanceText() const;
    // The "Tap to Reconnect" link; nullptr while the balance is known.
    QWidget* reconnectLink() const;
    BalancePanel* balancePanel() const { return balance_; }
    kit::PageScaffold* scaffold() const { return page_; }

private:
    QWidget* buildAmtInfo();
    QWidget* buildCard(const PageInfo& info);

    Look look_;
    QList<PageInfo> pageInfoList_;
    kit::PageScaffold* page_;
    QList<QWidget*> cards_;
    BalancePanel* balance_ = nullptr;
};
