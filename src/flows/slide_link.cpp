/*
 * Switches on the slide's link method, checks that the slide carries what that method needs, and
 * passes it to the address policy, the path table or the launcher. The result tells the slider how
 * it went; only an address can come back as refused.
 */
#include "flows/slide_link.h"

#include "flows/game_launcher.h"
#include "services/auth_manager.h"
#include "util/in_app_path.h"

namespace kit {

SlideLink followSlide(QWidget* context, const Slideshow& slide, GameLauncher& launcher, url_policy::Schemes schemes)
{
    const QString url = slide.url.value_or(QString());
    switch (slide.openLinkMethod) {
    case OpenLinkMethod::inappBrowser:
    case OpenLinkMethod::originBrowser: {
        if (url.isEmpty())
            return SlideLink::nothing;
        const platform::LaunchMode mode = slide.openLinkMethod == OpenLinkMethod::inappBrowser
                                              ? platform::LaunchMode::PlatformDefault
                                              : platform::LaunchMode::ExternalApplication;
        return url_policy::open(url, mode, schemes) ? SlideLink::followed : SlideLink::refused;
    }
    case OpenLinkMethod::inappPath:
        if (url.isEmpty())
            return SlideLink::nothing;
        in_app_path::follow(context, url, AuthManager::instance().isLogin());
        // Counts as followed wherever the path led, since no outcome of follow() is read here.
        return SlideLink::followed;
    case OpenLinkMethod::inappGame:
        if (!slide.gameUrl)
            return SlideLink::nothing;
        launcher.launch(*slide.gameUrl);
        return SlideLink::followed;
    case OpenLinkMethod::inappGameLobby:
        if (!slide.gameCatagory)
            return SlideLink::nothing;
        // The category is turned into a Game first, so a lobby goes through the same launcher as a
        // single game.
        launcher.launch(Game::fromGameCatagory(*slide.gameCatagory));
        return SlideLink::followed;
    }
    // Reached only by a method value that no case above names.
    return SlideLink::nothing;
}

}  // namespace kit
