#pragma once
// The desktop's device services as a library the host loads once its launch frame is drawn: they
// bring QtNetwork (the running client's socket) and the rest, which the first frame does not need.

#include "platform/linux/app_identity.h"

#include <QString>
#include <QUrl>

namespace platform::desktop {

// Registers the ten desktop services of the app in their fixed order (the link that started the
// client as the initial deep link), takes later links on the instance's socket and brings the
// window to the front when a later launch asks. False when the services could not be registered.
inline constexpr char startServicesEntryName[] = "pellorin_start_desktop_services";
using StartServices = bool (*)(const AppIdentity* app, const QUrl* initialLink, const QString* instanceName);

}  // namespace platform::desktop
