// The default layout's branch of the route table. Its shell page is not built yet: until it is,
// "/" is the lobby alone, and every other name is unknown to the branch.
#include "engine/navigator.h"
#include "my_app.h"
#include "pages/index_page.h"

namespace {

engine::PageBuilder generate(const engine::RouteSettings& settings)
{
    if (engine::routes::pathOf(settings.name) != QLatin1String("/"))
        return {};
    return []() -> QWidget* { return new IndexPage(0); };
}

const route_table::Registrar registrar(AppVersion::origin, &generate);

}  // namespace
