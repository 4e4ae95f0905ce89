/*
 * Makes the logo widget from the app's configured address, scaled to fit whole and kept within the
 * log-in style's smallest and largest sizes.
 */
#include "pages/welcome_logo.h"

#include "component/origin_style.h"
#include "engine/network_image.h"
#include "services/auth_manager.h"

namespace welcome {

QWidget* siteLogo(QWidget* parent)
{
    const auto& lp = originStyles().loginPage;
    auto* logo = new engine::NetworkImage(QUrl(AuthManager::instance().app().loadingLogoUrl), BoxFit::contain, parent);
    logo->setMinimumSize(lp.logoMin);
    logo->setMaximumSize(lp.logoMax);
    return logo;
}

}  // namespace welcome
