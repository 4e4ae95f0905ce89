// The parts of type_util that need the site origin, the translations or the screen.
#include "util/type_util.h"

#include "util/constants.h"

namespace type_util {

QString gmLogoUrl(GameMaker maker) {
    const QString code = gmLogoCode(maker);
    if (code.isEmpty()) return QString();
    return Constants::imgDomain() + QStringLiteral("/static/game_maker/logo_") + code + QStringLiteral(".png");
}

}  // namespace type_util
