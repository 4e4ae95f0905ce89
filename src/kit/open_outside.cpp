/*
 * Passes an address to url_policy::open() for an external launch and shows a message box when that
 * returns false.
 */
#include "kit/open_outside.h"

#include "engine/localization.h"

namespace kit {

namespace {

// A template so that the QString and QUrl overloads share one path and hand their address on in
// its own type.
template <typename Address>
bool openOrSay(QWidget* context, const Address& address, url_policy::Schemes schemes, MessageOptions options)
{
    if (url_policy::open(address, platform::LaunchMode::ExternalApplication, schemes))
        return true;
    layoutKit().message(context, i18n("deviceNotSupport"), std::move(options));
    return false;
}

}  // namespace

bool openOutside(QWidget* context, const QString& address, url_policy::Schemes schemes, MessageOptions options)
{
    return openOrSay(context, address, schemes, std::move(options));
}

bool openOutside(QWidget* context, const QUrl& address, url_policy::Schemes schemes, MessageOptions options)
{
    return openOrSay(context, address, schemes, std::move(options));
}

}  // namespace kit
