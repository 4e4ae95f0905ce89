/*
 * Turns a share code into the links behind the view's three buttons. The code is kept as given,
 * and each tap builds its link from it afresh. The sign-up page's builder is held once for the
 * whole process, so one registration serves every share page.
 */
#include "flows/share_page.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/layout_kit.h"
#include "platform/registry.h"
#include "services/auth_manager.h"
#include "util/deep_link.h"

namespace {

SharePage::RegisterPageBuilder& registerPageBuilder()
{
    // Built on first use, so a builder can be registered even while other static objects are still
    // being set up.
    static SharePage::RegisterPageBuilder builder;
    return builder;
}

}  // namespace

// The base is built before shareCode_, so the link is made while the parameter still holds its
// value; the move comes after. An absent code gives the view no link at all, not one with an empty
// code.
SharePage::SharePage(std::optional<QString> shareCode, QWidget* parent)
    : kit::ShareView(QUrl(AuthManager::instance().app().loadingLogoUrl),
                     shareCode ? std::optional<QString>(shareLink(shareCode)) : std::nullopt, parent),
      shareCode_(std::move(shareCode))
{
    // As the page a start link opens, it lies over the home page, which closing it returns to.
    setProperty(engine::Route::kOverRoot, true);
    connect(this, &kit::ShareView::shareTapped, this, &SharePage::shareThisPage);
    connect(this, &kit::ShareView::openInBrowserTapped, this, &SharePage::openInBrowser);
    connect(this, &kit::ShareView::openInAppTapped, this, &SharePage::openInApp);
}

QString SharePage::shareLink(const std::optional<QString>& shareCode)
{
    return deep_link::siteAddress(QStringLiteral("shareCode"), shareCode.value_or(QString()));
}

QString SharePage::registerLink(const std::optional<QString>& shareCode)
{
    return deep_link::siteAddress(QStringLiteral("code"), shareCode.value_or(QString()));
}

void SharePage::setRegisterPageBuilder(RegisterPageBuilder builder)
{
    registerPageBuilder() = std::move(builder);
}

void SharePage::shareThisPage()
{
    platform::services().shareSheet().share(shareLink(shareCode_), {}, shareButton());
}

void SharePage::openInBrowser()
{
    // No browser on the device: the player is told instead of nothing happening.
    if (!platform::services().urlLauncher().launch(QUrl(registerLink(shareCode_)),
                                                   platform::LaunchMode::ExternalApplication))
        kit::layoutKit().message(this, i18n("deviceNotSupport"));
}

void SharePage::openInApp()
{
    const RegisterPageBuilder& builder = registerPageBuilder();
    if (!builder)
        return;
    // The navigator is looked up before the builder runs, so no page is made that nothing would
    // take.
    if (engine::Navigator* navigator = engine::Navigator::of(this))
        navigator->openPage(builder(shareCode_), QStringLiteral("register"));
}
