#include "malaysia_app/my_routes.h"

#include "main.h"
#include "malaysia_app/lobby/ani_number.h"
#include "malaysia_app/lobby/my_index_page.h"
#include "malaysia_app/lobby/ss_slider.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "my_app.h"

namespace my_routes {

std::optional<HomeArguments> argumentsOf(const QString& name, const std::optional<QString>& startCode)
{
    const QString path = engine::routes::pathOf(name);
    if (path == QLatin1String("/") || path == QLatin1String("/redpacket") || path == QLatin1String("/redPacket"))
        return HomeArguments{};
    if (path == QLatin1String("/register"))
        return HomeArguments{.isRegister = true, .code = startCode, .fromLink = true};
    if (path == QLatin1String("/promotion"))
        return HomeArguments{.fromLink = true, .openPromotion = true};
    if (path == QLatin1String("/deposit") || path == QLatin1String("/depositPoints"))
        return HomeArguments{.reportIndex = 2, .fromLink = true};
    if (path == QLatin1String("/withdrawPoints"))
        return HomeArguments{.reportIndex = 3, .fromLink = true};
    return std::nullopt;
}

engine::PageBuilder generate(const engine::RouteSettings& settings)
{
    const std::optional<HomeArguments> arguments = argumentsOf(settings.name, main_routine::startCode());
    if (!arguments)
        return {};
    return [a = *arguments]() -> QWidget* {
        return new MalaysiaHomePage(a.isRegister, a.code, a.reportIndex, a.fromLink, a.openPromotion);
    };
}

void plugInLobby()
{
    // Other screens of the page plug themselves in too: keep theirs.
    MalaysiaHomeParts parts = MalaysiaHomePage::parts();
    parts.lobby = [] { return new MyIndexPage; };
    parts.jackpotTicker = [] { return new AniNumber; };
    parts.slides = [](const QList<Slideshow>& slides) { return new SSSlider(slides); };
    MalaysiaHomePage::setParts(std::move(parts));
}

namespace {
const route_table::Registrar registrar(AppVersion::my, &generate);
// For every home page of the branch.
const bool lobbyPluggedIn = (plugInLobby(), true);
}  // namespace

}  // namespace my_routes
