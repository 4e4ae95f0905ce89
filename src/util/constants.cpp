/*
 * Fills the site's configuration record and derives the server addresses from text fixed at build
 * time. getApp takes the layout from configuredLayout and builds its picture addresses on
 * imgDomain, which reads originDomain and so, on the first call, domain. The cached addresses are
 * function-local statics, set once and then handed out by reference.
 */
#include "util/constants.h"

#ifndef PELLORIN_SITE_ORIGIN
#error "PELLORIN_SITE_ORIGIN must come from the build settings"
#endif

// The comparison is exact and case-sensitive: "en" gives "English", but the row label "EN" gives
// an empty text until it is mapped through languageCodes.
QString App::languageName(const QString& languageText) const
{
    for (const auto& [code, name] : languageNames) {
        if (code == languageText)
            return name;
    }
    return {};
}

namespace constants {

App getApp()
{
    App app;
    app.appName = QStringLiteral("PELLORIN");
    app.loadingLogoUrl = Constants::imgDomain() + QStringLiteral("/storage/logo/loading.png");
    app.bannerUrl = Constants::imgDomain() + QStringLiteral("/storage/logo/banner.png");
    app.logoFit = BoxFit::fitHeight;
    app.gameListStyle = GameListStyle::animated;
    app.appVersion = configuredLayout();
    app.siteVersion = SiteVersion::version1;
    app.showRegisterBtn = true;
    app.showBannerLogo = true;
    app.project = Project::xaq;
    app.showJpBanner = true;
    app.imgServerSwitch = true;
    app.gmDisplay = GmDisplay::gm;
    app.languageNames = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("ms_MY"), QStringLiteral("Melayu")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
    };
    // Each value here must also be a key of languageNames, or languageName finds nothing:
    // "Malaysia" leads to "ms_MY" and on to "Melayu".
    app.languageCodes = {
        {QStringLiteral("EN"), QStringLiteral("en")},
        {QStringLiteral("Malaysia"), QStringLiteral("ms_MY")},
        {QStringLiteral("CN"), QStringLiteral("zh_CN")},
        {QStringLiteral("VI"), QStringLiteral("vi")},
    };
    app.jpBannerUsesLogo = false;
    app.transferSettingsOn = true;
    app.coinTimes100 = false;
    app.showLiveChat = false;
    app.hideNickname = false;
    app.hideMobile = false;
    app.fixedTheme = false;
    return app;
}

}  // namespace constants

QString Constants::domain()
{
    QString origin = QStringLiteral(PELLORIN_SITE_ORIGIN);
    // Paths such as "/storage/logo/banner.png" bring their own slash, so every trailing one goes:
    // "host//" becomes "host".
    while (origin.endsWith(QLatin1Char('/')))
        origin.chop(1);
    return origin;
}

const QString& Constants::originDomain()
{
    static const QString value = domain();
    return value;
}

const QString& Constants::apiDomain()
{
    static const QString value = originDomain();
    return value;
}

const QString& Constants::imgDomain()
{
    static const QString value = originDomain();
    return value;
}

QString Constants::imageBase()
{
    return QStringLiteral(PELLORIN_IMAGE_BASE);
}

QString Constants::imageBaseAlt()
{
    return QStringLiteral(PELLORIN_IMAGE_BASE_ALT);
}

QString Constants::imgServerFor(bool imgServerSwitch)
{
    QString base = imgServerSwitch ? imageBase() : imageBaseAlt();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

// The switch is read once, so changing imgServerSwitch in an App later has no effect here;
// imgServerFor answers for a given switch.
const QString& Constants::imgServer()
{
    // A record of its own, as the configuration says, so that nothing else needs to exist yet.
    static const QString value = imgServerFor(constants::getApp().imgServerSwitch);
    return value;
}
