#include "kit/open_outside.h"

#include "engine/localization.h"

namespace kit {

bool openOutside(QWidget* context, const QString& address, url_policy::Schemes schemes, MessageOptions options)
{
    if (url_policy::open(address, platform::LaunchMode::ExternalApplication, schemes))
        return true;
    layoutKit().message(context, i18n("deviceNotSupport"), std::move(options));
    return false;
}

}  // namespace kit
