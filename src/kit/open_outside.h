#pragma once
// Opening a server-given address outside the client from a screen: the address policy decides
// whether it may leave (url_policy), the device opens it, and when either refuses the player is
// told the device cannot open it ("deviceNotSupport") in the layout's message box, instead of a
// tap that does nothing.

#include "kit/layout_kit.h"
#include "util/url_policy.h"

#include <QString>

class QWidget;

namespace kit {

// False when the address was refused or nothing opened it (the box has been shown over
// `context`, with `options`).
bool openOutside(QWidget* context, const QString& address, url_policy::Schemes schemes, MessageOptions options = {});
bool openOutside(QWidget* context, const QUrl& address, url_policy::Schemes schemes, MessageOptions options = {});

}  // namespace kit
