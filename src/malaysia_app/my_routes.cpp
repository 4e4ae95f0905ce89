/*
 * Turns a route name into a builder for the home page. The name is matched against a fixed table,
 * the row's arguments are copied and completed with the start code where the row takes it, and the
 * result is bound to the row's make function. Static objects at the end connect this to the route
 * table and install the password and promotion screens. The page's parts sit in one shared object,
 * which tests can swap for a while.
 */
#include "malaysia_app/my_routes.h"

#include "main.h"
#include "malaysia_app/components/report/report_account_binding.h"
#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/components/report/report_wallet.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points.h"
#include "malaysia_app/lobby/ani_number.h"
#include "malaysia_app/lobby/my_index_page.h"
#include "malaysia_app/lobby/ss_slider.h"
#include "malaysia_app/menu/change_pwd_dialog.h"
#include "malaysia_app/menu/live_chat_dialog.h"
#include "malaysia_app/menu/pop_menu.h"
#include "malaysia_app/my_layout_kit.h"
#include "my_app.h"

#include <utility>

namespace my_routes {

namespace {

// The arguments are positional, and swapping the last two flags would still compile, so keep this
// in step with the page's constructor.
QWidget* home(const HomeArguments& a)
{
    return new MalaysiaHomePage(a.isRegister, a.code, a.reportIndex, a.fromLink, a.openPromotion);
}

// Built on first use and never changed afterwards, so pointers to its rows stay valid while the
// program runs.
const std::vector<Row>& table()
{
    // clang-format off
    static const std::vector<Row> rows{
        // route             what the page opens over itself                        start code  made by
        {"/",               {},                                                      false,      &home},
        {"/redpacket",      {},                                                      false,      &home},
        {"/redPacket",      {},                                                      false,      &home},
        {"/register",       {.isRegister = true, .fromLink = true},                  true,       &home},
        {"/promotion",      {.fromLink = true, .openPromotion = true},               false,      &home},
        {"/deposit",        {.reportIndex = 2, .fromLink = true},                    false,      &home},
        {"/depositPoints",  {.reportIndex = 2, .fromLink = true},                    false,      &home},
        {"/withdrawPoints", {.reportIndex = 3, .fromLink = true},                    false,      &home},
    };
    // clang-format on
    return rows;
}

// Returned as a mutable reference so that ScopedHomeParts can replace the contents. Each entry is
// a function, so every call makes a new widget.
MalaysiaHomeParts& parts()
{
    static MalaysiaHomeParts parts{
        .lobby = []() -> QWidget* { return new MyIndexPage; },
        .jackpotTicker = []() -> QWidget* { return new AniNumber; },
        .slides = [](const QList<Slideshow>& slides) -> QWidget* { return new SSSlider(slides); },
        .reportCentre = [](std::optional<int> tab) -> QWidget* { return new ReportDialog(tab); },
        .popMenu = [](std::function<void()> onLogout) -> QWidget* { return new PopMenu(std::move(onLogout)); },
        .liveChat = [](const QString& licence) -> QWidget* { return new LiveChatDialog(licence); },
    };
    return parts;
}

const Row* rowOf(const QString& name)
{
    const QString path = engine::routes::pathOf(name);
    // The comparison is exact and case-sensitive, which is why the table lists both "/redpacket"
    // and "/redPacket".
    for (const Row& row : table())
        if (path == QLatin1String(row.route))
            return &row;
    return nullptr;
}

}  // namespace

const std::vector<Row>& rows() { return table(); }

std::optional<HomeArguments> argumentsOf(const QString& name, const std::optional<QString>& startCode)
{
    const Row* row = rowOf(name);
    if (!row)
        return std::nullopt;
    // A copy, so that filling in the code leaves the shared table alone.
    HomeArguments arguments = row->arguments;
    // With the start code "AB12", "/register" carries it to the page, while "/deposit" leaves the
    // code empty.
    if (row->takesStartCode)
        arguments.code = startCode;
    return arguments;
}

engine::PageBuilder generate(const engine::RouteSettings& settings)
{
    const Row* row = rowOf(settings.name);
    if (!row)
        return {};
    // The dereference holds because the same name has just been found in the unchanging table. The
    // start code is read now, not when the page is built.
    const HomeArguments arguments = *argumentsOf(settings.name, main_routine::startCode());
    // Captured by value, since the builder outlives this call.
    return [make = row->make, arguments]() -> QWidget* { return make(arguments); };
}

const MalaysiaHomeParts& homeParts() { return parts(); }

ScopedHomeParts::ScopedHomeParts(MalaysiaHomeParts made) : ScopedSwap(parts(), std::move(made)) {}

namespace {
// These constants exist for their initialisers, which run at static initialisation. In the two
// below, the comma operator makes the calls first and then yields the true that is stored.
const route_table::Registrar registrar(AppVersion::my, &generate);
// The report centre's password button opens the pop menu's password dialog.
const bool passwordChange = (ReportAccountBinding::setPasswordChangeOpener([](QWidget* context) {
                                 ChangePwdDialog::open(context);
                             }),
                             true);
// A promotion's in-app paths "wallet" and "deposit" show the wallet and the deposit tab alone in
// the square frame.
const bool promotionScreens = (my_layout::setPromoScreen(QStringLiteral("wallet"), [] { return new ReportWallet; }),
                               my_layout::setPromoScreen(QStringLiteral("deposit"), [] { return new ReportDepositPoints; }),
                               true);
}  // namespace

}  // namespace my_routes
