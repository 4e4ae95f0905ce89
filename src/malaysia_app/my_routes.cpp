#include "malaysia_app/my_routes.h"

#include "main.h"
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

namespace {
const route_table::Registrar registrar(AppVersion::my, &generate);
}  // namespace

}  // namespace my_routes
