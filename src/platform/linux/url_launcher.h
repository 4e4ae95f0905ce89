#pragma once
// Opening URLs outside the app. The web opens in the desktop's browser; another app's scheme
// opens only when the desktop has a handler for it; local schemes (file:, javascript:, data: and
// the like) are always refused, whatever handler the desktop might have for them.

#include "platform/services.h"

#include <QStringList>
#include <functional>

namespace platform::desktop {

class DesktopUrlLauncher : public UrlLauncher {
public:
    using Opener = std::function<bool(const QUrl&)>;
    using HandlerLookup = std::function<bool(const QString& scheme)>;

    DesktopUrlLauncher();  // QDesktopServices and the XDG handler lookup
    DesktopUrlLauncher(Opener opener, HandlerLookup hasHandler);

    bool canLaunch(const QUrl& url) const override;
    bool launch(const QUrl& url, LaunchMode mode = LaunchMode::PlatformDefault) override;

    // Never opened from the app, whatever the desktop would do with them.
    static bool isRefusedScheme(const QString& scheme);
    // Whether some installed application claims x-scheme-handler/<scheme>, per the XDG
    // directories (mimeapps.list, mimeinfo.cache and the .desktop files themselves).
    static bool xdgHasSchemeHandler(const QString& scheme);

private:
    Opener opener_;
    HandlerLookup hasHandler_;
};

}  // namespace platform::desktop
