/*
 * Holds the layout's page rows, hall rows, home page builder and home page parts, each in a
 * function-local static built on first use. The routes ask factory() for a page's maker and
 * homeBuilder() for the home page, which in turn reads homeParts() for its bar, lobby, marquee and
 * forms. The accessors hand out the stored objects by reference, and the Scoped classes change
 * those same objects for as long as they live, so a lookup made meanwhile sees the replacement. A
 * page widget is made only when a maker is called.
 */
#include "template5_app/page/t5_page_table.h"

#include "flows/share_page.h"
#include "main.h"
#include "template5_app/components/home/t5_forms.h"
#include "template5_app/components/home/t5_home_app_bar.h"
#include "template5_app/components/home/t5_marquee_row.h"
#include "template5_app/components/setting/game_point_center/t5_account_bind_page.h"
#include "template5_app/components/setting/game_point_center/t5_deposit_point_page.h"
#include "template5_app/components/setting/game_point_center/t5_game_center_point_page.h"
#include "template5_app/components/setting/game_point_center/t5_point_record_page.h"
#include "template5_app/components/setting/game_point_center/t5_withdraw_points_page.h"
#include "template5_app/components/setting/t5_app_dl_page.h"
#include "template5_app/components/setting/t5_bet_record_page.h"
#include "template5_app/components/setting/t5_change_pwd.h"
#include "template5_app/components/setting/t5_mail_box_page.h"
#include "template5_app/components/setting/t5_refer_friends_page.h"
#include "template5_app/components/setting/t5_trans_record_page.h"
#include "template5_app/components/setting/t5_wallet_page.h"
#include "template5_app/page/gsp/t5_hot_game_page.h"
#include "template5_app/page/gsp/t5_platform_list_pages.h"
#include "template5_app/page/gsp/t5_recent_game_page.h"
#include "template5_app/page/t5_index_page.h"
#include "template5_app/t5_dialog/t5_dialog.h"

#include <QPointer>
#include <utility>

namespace t5_pages {

namespace {

using default_routes::Page;

// A page of this layout's own.
Row own(Page page, Make make) { return Row{page, false, std::move(make)}; }
// The default layout's page, shown as it is.
Row asIs(Page page) { return Row{page, true, {}}; }

// The vector is not const because ScopedPage edits it in place. Each maker returns a new widget
// per call, and the share code is read at that moment, not when the table is built.
std::vector<Row>& table()
{
    // clang-format off
    static std::vector<Row> rows{
        own(Page::share,            [] { return new SharePage(main_routine::startShareCode()); }),
        own(Page::appDownload,      [] { return new T5AppDlPage; }),
        asIs(Page::promotionList),
        own(Page::depositPoints,    [] { return new T5DepositPointPage; }),
        own(Page::withdrawPoints,   [] { return new T5WithdrawPointsPage; }),
        asIs(Page::redPacket),
        asIs(Page::profile),
        own(Page::wallet,           [] { return new T5WalletPage; }),
        own(Page::gamePointCentre,  [] { return new T5GameCeterPointPage; }),
        own(Page::transRecord,      [] { return new T5TransRecordPage; }),
        own(Page::betRecord,        [] { return new T5BetRecordPage; }),
        own(Page::pointRecord,      [] { return new T5PointRecordPage; }),
        own(Page::accountBinding,   [] { return new T5AccountBindPage; }),
        own(Page::mailBox,          [] { return new T5MailBoxPage; }),
        own(Page::referFriends,     [] { return new T5ReferFriendsPage; }),
        asIs(Page::setTrans),
    };
    // clang-format on
    return rows;
}

const std::vector<HallRow>& halls()
{
    // The page types are matched to the halls by their position in this argument list, so their
    // order must stay that of hallRowsOf.
    static const std::vector<HallRow> rows =
        origin_pages::hallRowsOf<T5LiveGamePage, T5SportGamePage, T5CockFightPage, T5HotGamePage, T5RecentGamePage>();
    return rows;
}

// The home page, for "/", the tab routes, "/login" and "/register".
t5_routes::HomeBuilder& home()
{
    static t5_routes::HomeBuilder make = [](const t5_routes::HomeOpening& opening) -> QWidget* {
        return new T5HomePage(opening);
    };
    return make;
}

// T5HomePage reads these at different times: the lobby and the bar once in its constructor, the
// marquee and the forms whenever they are needed. Replacing the parts while a page lives therefore
// changes its forms but not its bar. The marquee maker ignores the text it is given; a changed
// text still leads the home page to ask for a new row.
T5HomeParts& parts()
{
    static T5HomeParts parts{
        // The lobby, opened on a hall, drawn again when the home page says so.
        .lobby =
            [](int hall) {
                auto* lobby = new T5IndexPage(hall);
                // The refresh function is stored apart from the widget and may outlive it, so it
                // holds a QPointer and does nothing once the lobby is deleted.
                return HomeTab{lobby, [lobby = QPointer<T5IndexPage>(lobby)] {
                                   if (lobby)
                                       lobby->rebuild();
                               }};
            },
        .appBar =
            [](std::function<void()> openDrawer) {
                auto* bar = new T5HomeAppBar(std::move(openDrawer));
                return T5HomeBar{bar, [bar = QPointer<T5HomeAppBar>(bar)] {
                                     if (bar)
                                         bar->refresh();
                                 }};
            },
        .marquee = [](const QString&) -> QWidget* { return new T5MarqueeRow; },
        .logIn = [](QWidget* context) { t5_forms::openLogIn(context); },
        .signUp = [](QWidget* context, const std::optional<QString>& code) { t5_forms::openSignUp(context, code); },
        .changePassword = [](QWidget* context) { T5ChangePwd::show(context); },
        .contacts = [](QWidget* context) { T5Dialog::bottomSheet(context); },
    };
    return parts;
}

// The pointer leads into the vector, so it must not be kept: ScopedPage may add or erase rows,
// which moves them. With two rows for one page the first would count.
Row* rowOf(Page page)
{
    for (Row& row : table())
        if (row.page == page)
            return &row;
    return nullptr;
}

}  // namespace

const std::vector<Row>& rows() { return table(); }

const std::vector<HallRow>& hallRows() { return halls(); }

IndexPage::PageMaker hallPage(qint64 hall) { return origin_pages::hallPageIn(halls(), hall); }

Make factory(Page page)
{
    const Row* row = rowOf(page);
    if (!row)
        return {};
    // The profile row, for example, is marked as default and gets the maker of the default table,
    // while the wallet row returns its own. A row whose own maker is empty yields an empty result,
    // just like a page without a row.
    return row->defaultPage ? origin_pages::factory(page) : row->make;
}

bool usesDefaultPage(Page page)
{
    // A page replaced by ScopedPage counts as the layout's own, even if its row was a default one,
    // so makePage() in the routes then skips its adjustment of the default transfer settings.
    const Row* row = rowOf(page);
    return row && row->defaultPage;
}

const t5_routes::HomeBuilder& homeBuilder() { return home(); }

const T5HomeParts& homeParts() { return parts(); }

ScopedPage::ScopedPage(Page page, Make make) : page_(page)
{
    Row* row = rowOf(page);
    if (row) {
        // The old row is copied before it is overwritten, keeping its default mark as well as its
        // maker. An empty `make` leaves the row in place with nothing to call.
        before_ = *row;
        *row = own(page, std::move(make));
    } else {
        // before_ stays empty here, which tells the destructor to erase the row instead of
        // restoring one.
        table().push_back(own(page, std::move(make)));
    }
}

// Looks the row up again by page, since the vector may have reallocated in the meantime. Two
// objects for the same page must end in reverse order of creation: the second saved the first
// one's row, and would bring it back if it ended last.
ScopedPage::~ScopedPage()
{
    auto& rows = table();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (it->page != page_)
            continue;
        if (before_)
            *it = std::move(*before_);
        else
            rows.erase(it);
        // Leaves at once, because erase() has invalidated the iterator the loop would advance.
        return;
    }
}

// home() returns the static itself and not a copy, so homeBuilder() hands out the replacement.
ScopedHome::ScopedHome(t5_routes::HomeBuilder make) : ScopedSwap(home(), std::move(make)) {}

// The whole set is replaced: a part left empty in `made` is absent for the home page and is not
// filled in from the usual parts.
ScopedHomeParts::ScopedHomeParts(T5HomeParts made) : ScopedSwap(parts(), std::move(made)) {}

}  // namespace t5_pages
