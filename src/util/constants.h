#pragma once
// The build configuration of this site: the record `App` that names the site, picks the screen
// layout and switches optional features, the compiled-in server addresses (`Constants`), and the
// small enumerations the configuration and the screens share.
//
// The addresses come from the build (CMake cache variables PELLORIN_SITE_ORIGIN,
// PELLORIN_IMAGE_BASE, PELLORIN_IMAGE_BASE_ALT), and so does the layout (PELLORIN_LAYOUT: each
// layout's App library is linked with its own util/configured_layout.cpp); everything else is
// set in constants::getApp.
// AuthManager keeps the one App of the process; screens read that one.

#include "engine/box_fit.h"

#include <QList>
#include <QPair>
#include <QString>

// The screen layout in force; the route table and the game session branch on its index.
enum class AppVersion { origin = 0, my = 1, t5 = 2 };
// Money functions of the site; version2 once a user whose account allows online deposit and
// withdrawal has been fetched.
enum class SiteVersion { version1 = 0, version2 = 1 };
enum class Project { xaq = 0, brul = 1 };
// How the Malaysia lobby draws its provider bar.
enum class GmDisplay { gm = 0, pond = 1 };
enum class GameListStyle { old = 0, newVersion = 1, animated = 2 };
// Kind of brand logo in a theme; index 1 is used by no theme.
enum class AppLogo { large = 0, normal = 2 };
enum class T5AppLogo { normal = 2 };
enum class LayoutType { web = 0, mobile = 1 };
enum class OpenLinkMethod { inappBrowser = 0, originBrowser, inappPath, inappGame, inappGameLobby };
enum class TabDisplay { single = 0, multi, jackpot };
enum class PromoButtonType { show = 0, externalLink, internalLink };
enum class MailType { mail = 0, announce };
enum class DateRangeType { today = 0, yesterday, thisWeek, lastWeek };
enum class CustomButtonType { green = 0, red, gray, purple, gold };
enum class Gender { female = 0, male };

template <typename E>
constexpr int enumIndex(E value) { return static_cast<int>(value); }

// An ordered list of (key, value) texts; the order is the order the screens show.
using OrderedTextMap = QList<QPair<QString, QString>>;

struct App {
    QString appName;
    QString loadingLogoUrl;
    QString bannerUrl;
    BoxFit logoFit = BoxFit::fitHeight;
    GameListStyle gameListStyle = GameListStyle::animated;
    AppVersion appVersion = AppVersion::my;
    SiteVersion siteVersion = SiteVersion::version1;
    bool showRegisterBtn = true;
    bool showBannerLogo = true;
    Project project = Project::xaq;
    bool showJpBanner = true;
    bool imgServerSwitch = true;
    GmDisplay gmDisplay = GmDisplay::gm;
    OrderedTextMap languageNames;   // language text -> its name in that language
    OrderedTextMap languageCodes;   // label of the log-in language row -> language text
    bool jpBannerUsesLogo = false;
    bool transferSettingsOn = true;
    bool coinTimes100 = false;
    bool showLiveChat = false;
    bool hideNickname = false;
    bool hideMobile = false;
    bool fixedTheme = false;

    // Looks a language text up in languageNames; empty when unknown.
    QString languageName(const QString& languageText) const;
};

namespace constants {
// A new record with the values of this build.
App getApp();
// The screen layout this library was built for; getApp's appVersion.
AppVersion configuredLayout();
}  // namespace constants

// Server addresses of this build. Each is computed at its first read and never changes.
class Constants {
public:
    // The site origin (scheme, host and port); also the push channel's address.
    static QString domain();
    static const QString& originDomain();
    static const QString& apiDomain();   // base of the REST client
    static const QString& imgDomain();   // base of the site's and providers' logos
    // Image-storage base of the avatars: the first configured base when App::imgServerSwitch
    // is set, else the alternative one.
    static const QString& imgServer();

    // The two configured image-storage bases, for code that must pick by a given switch.
    static QString imageBase();
    static QString imageBaseAlt();
    static QString imgServerFor(bool imgServerSwitch);
};
