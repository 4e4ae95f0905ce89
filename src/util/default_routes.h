#pragma once
// The pages of the default layout, which the template-5 layout re-skins, and what a route name
// opens (the page, its tab, whether it needs a session). Which name opens which page is the
// default layout's page table (pages/origin_page_table.cpp). The money and promotion routes need
// a session: their page is decided when it is built, and is the log-in page while nobody is
// logged in.

#include <QString>
#include <optional>

namespace default_routes {

enum class Page {
    home,            // HomePage on `tab`
    login,           // LoginPage
    registration,    // RegisterPage with the start link's referral code
    share,           // SharePage with the start link's share code
    appDownload,     // AppDlPage
    promotionList,   // PromotionListPage
    depositPoints,   // DepositPointPage
    withdrawPoints,  // WithdrawPointsPage
    redPacket,       // a new RedPacketPage
    // Pages with no route name of their own: the drawer, the game point centre and the pages
    // themselves push them over the home page.
    profile,          // ProfilePage
    wallet,           // WalletPage
    gamePointCentre,  // GameCeterPointPage
    transRecord,      // TransRecordPage
    betRecord,        // BetRecordPage
    pointRecord,      // PointRecordPage
    accountBinding,   // BindingAccountPage
    mailBox,          // MailBoxPage
    referFriends,     // ReferFriendsPage
    setTrans,         // SetTransPage, shown as a dialog
};

struct Route {
    Page page = Page::home;
    int tab = 0;
    // The page is the log-in page while nobody is logged in.
    bool needsSession = false;

    bool operator==(const Route&) const = default;
};

// The page a route's builder makes now.
Page pageToBuild(const Route& route, bool loggedIn);

}  // namespace default_routes
