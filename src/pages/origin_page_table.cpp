/*
 * Holds the tables that say which widget the origin layout builds for a route, a hall, a home tab
 * or a part of the lobby. Names are looked up in the route table by namedRow() and pages by
 * rowOf(); generate() turns a route name into a builder that checks the session when it runs. The
 * tables are function-local statics, built on first use, so the registrations at the end can run
 * during start-up in any order. The scoped classes replace makers in these same tables for as long
 * as they live.
 */
#include "pages/origin_page_table.h"

#include "component/amount_card.h"
#include "component/big_expandable_grid_view.h"
#include "component/image_slider.h"
#include "component/login_jp/login_jackpot_view.h"
#include "component/marquee/marquee_row.h"
#include "component/origin_style.h"
#include "component/page_footer.h"
#include "dialog/origin_layout_kit.h"
#include "flows/share_page.h"
#include "main.h"
#include "my_app.h"
#include "pages/app_dl_page.h"
#include "pages/bet_record_page.h"
#include "pages/game_point_center/account_bind_page.h"
#include "pages/game_point_center/deposit_point_page.h"
#include "pages/game_point_center/game_center_point_page.h"
#include "pages/game_point_center/withdraw_points_page.h"
#include "pages/gsp/hot_game_page.h"
#include "pages/gsp/platform_list_pages.h"
#include "pages/gsp/recent_game_page.h"
#include "pages/login_page.h"
#include "pages/mail_box_page.h"
#include "pages/point_record_page.h"
#include "pages/profile_page.h"
#include "pages/promotion_list_page.h"
#include "pages/red_packet_page.h"
#include "pages/refer_friends_page.h"
#include "pages/register_page.h"
#include "pages/set_trans_page.h"
#include "pages/settings_page.h"
#include "pages/trans_record_page.h"
#include "pages/wallet_page.h"
#include "services/auth_manager.h"

#include <QPointer>
#include <utility>

namespace origin_pages {

namespace {

using default_routes::Page;

// Returned for writing because ScopedPage swaps makers in place. Rows must not be added, removed
// or moved once the table is in use: lookups and the builders from generate() keep pointers into
// it. A page may have several rows, and their order matters, as rowOf() takes the first. Rows
// without a route are reached by page only. Names are compared with case, hence both "/redpacket"
// and "/redPacket". The makers read the start codes when a page is made, not when the table is
// built.
std::vector<Row>& table()
{
    // clang-format off
    static std::vector<Row> rows{
        // page                  route              tab  session  made by
        {Page::home,            "/",                0,   false,   [] { return new HomePage(0); }},
        {Page::home,            "/sale",            1,   false,   [] { return new HomePage(1); }},
        {Page::home,            "/service",         3,   false,   [] { return new HomePage(3); }},
        {Page::home,            "/me",              4,   false,   [] { return new HomePage(4); }},
        {Page::login,           "/login",           0,   false,   [] { return new LoginPage; }},
        {Page::registration,    "/register",        0,   false,   [] { return new RegisterPage(main_routine::startCode()); }},
        {Page::share,           "/share",           0,   false,   [] { return new SharePage(main_routine::startShareCode()); }},
        {Page::appDownload,     "/app",             0,   false,   [] { return new AppDlPage; }},
        {Page::promotionList,   "/promotion",       0,   true,    [] { return new PromotionListPage; }},
        {Page::depositPoints,   "/deposit",         0,   true,    [] { return new DepositPointPage; }},
        {Page::depositPoints,   "/depositPoints",   0,   true,    [] { return new DepositPointPage; }},
        {Page::withdrawPoints,  "/withdrawPoints",  0,   true,    [] { return new WithdrawPointsPage; }},
        {Page::redPacket,       "/redpacket",       0,   false,   [] { return new RedPacketPage; }},
        {Page::redPacket,       "/redPacket",       0,   false,   [] { return new RedPacketPage; }},
        {Page::profile,         nullptr,            0,   false,   [] { return new ProfilePage; }},
        {Page::wallet,          nullptr,            0,   false,   [] { return new WalletPage; }},
        {Page::gamePointCentre, nullptr,            0,   false,   [] { return new GameCeterPointPage; }},
        {Page::transRecord,     nullptr,            0,   false,   [] { return new TransRecordPage; }},
        {Page::betRecord,       nullptr,            0,   false,   [] { return new BetRecordPage; }},
        {Page::pointRecord,     nullptr,            0,   false,   [] { return new PointRecordPage; }},
        {Page::accountBinding,  nullptr,            0,   false,   [] { return new AccountBindPage; }},
        {Page::mailBox,         nullptr,            0,   false,   [] { return new MailBoxPage; }},
        {Page::referFriends,    nullptr,            0,   false,   [] { return new ReferFriendsPage; }},
        {Page::setTrans,        nullptr,            0,   false,   [] { return new SetTransPage; }},
    };
    // clang-format on
    return rows;
}

// Built once and constant, unlike the other tables; a caller with a hall list of its own uses
// hallPageIn().
const std::vector<HallRow>& halls()
{
    static const std::vector<HallRow> rows =
        hallRowsOf<LiveGamePage, SportGamePage, CockFightPage, HotGamePage, RecentGamePage>();
    return rows;
}

// The two measures are read from the styles once, on first use, and a later change of the styles
// does not reach them. The makers run anew for each widget.
LobbyParts& lobby()
{
    static LobbyParts parts{
        .frame =
            {
                .slider = [](qint64 hall) -> QWidget* { return new ImageSlider(hall); },
                .footer = []() -> QWidget* { return new PageFooter; },
                .sliderInset = originStyles().categoryFrame.sliderInset,
                .footerGap = originStyles().categoryFrame.footerGap,
            },
        .wideGrid = [](const QString& allTabIcon, qint64 hall, const GridHandover* from) -> QWidget* {
            return new BigExpandableGridView(allTabIcon, hall, ListStyle::normal, nullptr,
                                             ExpandableGridView::Sources::site(), from);
        },
    };
    return parts;
}

// A tab page the shell builds again after its drawer closed.
template <typename T>
HomeTab tabOf(T* page)
{
    // The guarded pointer lets the shell keep this function longer than the page lives: once the
    // page is deleted, the call does nothing. T must be a QObject with a rebuild() method.
    return HomeTab{page, [page = QPointer<T>(page)] {
                       if (page)
                           page->rebuild();
                   }};
}

// The tabs go through tabOf() and so bring a way to rebuild them; the drawer, the amount card and
// the marquee are plain widgets without one.
HomeParts& parts()
{
    static HomeParts parts{
        .lobby = [](int hall) { return tabOf(new IndexPage(hall)); },
        .gift = [] { return tabOf(new GiftPage); },
        .deposit = [] { return tabOf(new DepositPage); },
        .chat = [] { return tabOf(new ChatPage); },
        .me = [] { return tabOf(new MePage); },
        .drawer = [](std::function<void()> backToHome) -> QWidget* { return new SettingsPage(std::move(backToHome)); },
        .amountCard = []() -> QWidget* { return new AmountCard; },
        // The row reads the session's marquee text itself.
        .marquee = [](const QString&) -> QWidget* { return new MarqueeRow; },
    };
    return parts;
}

// Gives the first row of a page with several: for Page::home that is "/", the home page on tab 0.
// Code that needs the row of a certain route must use namedRow().
const Row* rowOf(Page page)
{
    for (const Row& row : table())
        if (row.page == page)
            return &row;
    return nullptr;
}

const Row* namedRow(const QString& name)
{
    const QString path = engine::routes::pathOf(name);
    // Rows without a route are skipped first; a null route would otherwise count as an empty
    // string and match an empty path.
    for (const Row& row : table())
        if (row.route && path == QLatin1String(row.route))
            return &row;
    return nullptr;
}

}  // namespace

const std::vector<Row>& rows() { return table(); }

const std::vector<HallRow>& hallRows() { return halls(); }

IndexPage::PageMaker hallPage(qint64 hall) { return hallPageIn(halls(), hall); }

IndexPage::PageMaker hallPageIn(const std::vector<HallRow>& rows, qint64 hall)
{
    for (const HallRow& row : rows)
        if (row.hall == hall)
            return row.make;
    // An unknown hall gives an empty maker, which the caller must test before calling it.
    return {};
}

const LobbyParts& lobbyParts() { return lobby(); }

// Tells what a name leads to without building anything: the row of "/me" gives the home page, tab
// 4, no session needed. An unknown name gives no value.
std::optional<default_routes::Route> routeOf(const QString& name)
{
    if (const Row* row = namedRow(name))
        return default_routes::Route{row->page, row->tab, row->needsSession};
    return std::nullopt;
}

const Make& factory(Page page)
{
    // Gives the returned reference something to refer to when the page has no row. Otherwise it
    // refers to the table itself, so a maker swapped by ScopedPage is seen through it; a copy
    // would keep the old one.
    static const Make none;
    const Row* row = rowOf(page);
    return row ? row->make : none;
}

// The table's makers create the page without a parent, so the caller takes ownership. The result
// is null for a page with no row or no maker.
QWidget* makePage(Page page)
{
    const Make& make = factory(page);
    return make ? make() : nullptr;
}

const HomeParts& homeParts() { return parts(); }

QWidget* makeJackpotPanel() { return new LoginJackpotView; }

engine::PageBuilder generate(const engine::RouteSettings& settings)
{
    const Row* row = namedRow(settings.name);
    // A page a test took out gives no route, unless the log-in page stands in.
    if (!row || (!row->make && !row->needsSession))
        return {};
    return [row]() -> QWidget* {
        // Whether a session exists counts when the page is built.
        const Page page = default_routes::pageToBuild({row->page, row->tab, row->needsSession},
                                                      AuthManager::instance().isLogin());
        // The row's own maker is used here, not makePage(), which would take the first row of the
        // page: "/sale" would then open HomePage(0) instead of HomePage(1). When pageToBuild()
        // names another page, such as log-in for "/deposit" without a session, that page is looked
        // up by itself.
        if (page == row->page)
            return row->make ? row->make() : nullptr;
        return makePage(page);
    };
}

ScopedPage::ScopedPage(Page page, Make make) : page_(page)
{
    // Every row of the page gets a copy of the maker, so "/deposit" and "/depositPoints" change
    // together. The old makers are stored in table order.
    for (Row& row : table())
        if (row.page == page)
            before_.push_back(std::exchange(row.make, make));
}

ScopedPage::~ScopedPage()
{
    // Walks the table in the same order as the constructor, so each row gets back its own maker.
    // Two scopes for the same page must end in the reverse order of their start, or the older
    // maker is overwritten by a replaced one.
    auto before = before_.begin();
    for (Row& row : table())
        if (row.page == page_)
            row.make = std::move(*before++);
}

// The call of parts() builds the default set first if nothing has used it yet, so there is
// something to go back to.
ScopedHomeParts::ScopedHomeParts(HomeParts made) : ScopedSwap(parts(), std::move(made)) {}

ScopedLobbyParts::ScopedLobbyParts(LobbyParts made) : ScopedSwap(lobby(), std::move(made)) {}

namespace {
// Runs during static initialisation and hands over only the function's address; the tables are
// still built on first use. The two constants below exist for their initialisers: the left side of
// the comma makes the call, and `true` is just a value to store.
const route_table::Registrar registrar(AppVersion::origin, &generate);
// The share page's "open in app" opens this layout's sign-up page, in every layout.
const bool signUpFromShare = (SharePage::setRegisterPageBuilder([](std::optional<QString> code) -> QWidget* {
                                  // The code arrives as an argument from the share page, whereas
                                  // the "/register" row takes it from main_routine::startCode().
                                  return new RegisterPage(std::move(code));
                              }),
                              true);
// A promotion's "wallet" path opens the wallet page.
const bool walletFromPromotions = (origin_layout::setPromoPage(QStringLiteral("wallet"), [] { return new WalletPage; }),
                                   true);
}  // namespace

}  // namespace origin_pages
