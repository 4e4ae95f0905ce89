#pragma once
// Which addresses from the server the client opens. Every screen that opens a server-given
// address (a game, a download, a slide, a float, an announcement, a payment page, a store page)
// asks here first: web addresses are opened; a provider app's own scheme only where the screen
// allows it and the device has something that opens it; everything else (script, inline data,
// local files, the browser's own pages, text without a scheme) is refused, and the screen tells
// the player the device cannot open it where it says so.

#include "platform/services.h"

#include <QString>
#include <QUrl>

namespace url_policy {

enum class Schemes {
    WebOnly,      // http and https
    WebAndApps,   // also a provider app's scheme that the device can open
};

// The address as the server sent it, without the blanks around it.
QUrl fromServer(const QString& address);

// An http or https address (scheme in any letter case, as the standard has it) with a host.
bool isWebAddress(const QUrl& url);
// An absolute address of some other scheme that is not a script, inline data, a local file or a
// browser's own page: what a provider's app registers ("mega888://...").
bool isAppAddress(const QUrl& url);

// Whether the policy lets the address be opened; an app address also needs the device's
// URL opener to say it can open it.
bool mayOpen(const QUrl& url, Schemes allowed);

// Opens the address the way `mode` asks when the policy allows it. False when it was refused
// or nothing could open it: the caller tells the player where its screen says so.
bool open(const QString& address, platform::LaunchMode mode, Schemes allowed);
bool open(const QUrl& url, platform::LaunchMode mode, Schemes allowed);

// The contact list's stricter test for text it underlines as a link: the text itself begins
// with "http://" or "https://" exactly in these letters, and is a web address.
bool isLink(const QString& text);

}  // namespace url_policy
