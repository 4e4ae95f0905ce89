/*
 * Holds one brand's look as plain values and declares the list that hands out the finished
 * entries. Optional members carry meaning when empty: ThemeManager's fill helpers then switch to a
 * solid colour, while the plain getters pass the empty value on to the caller. ThemeManager keeps
 * a pointer to the chosen list entry, and type_util saves a choice as its position in the list, so
 * both the address and the order of entries matter. A copy of an entry equals it under == but is
 * refused as a choice.
 */
#pragma once
// The brand themes of the default and Malaysia layouts. An AppTheme is a fixed record of named
// colour, gradient and picture tokens; the thirty compiled-in entries live in allThemes() and
// screens read them only through the getters of ThemeManager (theme_manager.h). The default
// member values are those of entry 0, the built-in default.

#include "util/constants.h"
#include "util/theme/theme_types.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <optional>

// An entry that starts from a default-constructed AppTheme keeps entry 0's value in each member it
// does not assign. To drop an optional that has a default here, such as appbarLg, it must assign
// std::nullopt; leaving the member alone keeps the grey gradient.
struct AppTheme {
    QColor backgroundColor = argb(0xFF595959);
    std::optional<ThemeGradient> appbarLg =
        ThemeGradient::topToBottom({argb(0xFF0D0D0D), argb(0xFF404040), argb(0xFF0D0D0D)});
    std::optional<ThemeGradient> toptabLg =
        ThemeGradient::topToBottom({argb(0xFF0D0D0D), argb(0xFF404040), argb(0xFF0D0D0D)});
    // Reaches appbarFill() only when appbarLg is empty; toptabBgColor stands in for toptabLg in
    // the same way.
    QColor appbarBgColor = argb(0xFF262626);
    QColor toptabBgColor = argb(0xFF262626);
    std::optional<QColor> toptabsItemBgColor = argb(0xFFAFAFAF);
    QColor menuBtnBgColor = argb(0xFFF4C602);
    QColor menuBtnIconColor = argb(0xFF000000);
    std::optional<ThemeBorder> menuBorder;
    std::optional<QColor> loginBtnColor;
    std::optional<QColor> loginTextColor;
    QColor indexContentBgColor = argb(0xFF595959);
    std::optional<ThemeGradient> indexContentLg =
        ThemeGradient::leftToRight({argb(0xFF0D0D0D), argb(0xFF404040), argb(0xFF0D0D0D)});
    std::optional<ThemeGradient> menuBtnLg =
        ThemeGradient::topToBottom({argb(0xFFFF0000), argb(0xFFFAF6E7), argb(0xFFFF0000)});
    std::optional<ThemeGradient> registerBtnLg =
        ThemeGradient::topToBottom({argb(0xFFFF0000), argb(0xFFFAF6E7), argb(0xFFFF0000)});
    std::optional<ThemeGradient> settingsPageLg;
    bool registerBtnFill = false;
    std::optional<ThemeGradient> loginBtnLg =
        ThemeGradient::topToBottom({argb(0xFFFF0000), argb(0xFFFAF6E7), argb(0xFFFF0000)});
    QColor gameTitleColor = argb(0xFFFFFFFF);
    QColor registerBtnColor = argb(0xFF000000);
    // Empty means the theme names no weight; the getter returns the optional as it is, so a caller
    // must test it before reading the value.
    std::optional<QFont::Weight> registerFW;
    std::optional<QFont::Weight> loginFW;
    double btnTitleSize = 12.0;
    std::optional<QColor> registerBtnBorderColor = argb(0xFF000000);
    std::optional<QColor> loginBtnBorderColor = argb(0xFF000000);
    QColor amtNickNameColor = argb(0xFFFFFFFF);
    QColor amtAmtColor = argb(0xFFF8CD5E);
    std::optional<QColor> fontColor = argb(0xFFFFFFFF);
    QColor secFooterColor = argb(0xFF262626);
    QColor thirdFooterColor = argb(0xFF111111);
    QColor marqueeBgColor = argb(0xFFFFFFFF);
    QColor marqueeTextColor = argb(0xFF000000);
    // Read through ThemeManager::indexLogoWidth(), which turns the enumerator's position into a
    // width.
    AppLogo logoKind = AppLogo::normal;
    QColor refreshBtnColor = argb(0xFFFFFFFF);
    std::optional<QList<QColor>> appbarBottomBarColors;
    // When empty, appbarBottomBarStopsOrDefault() answers three positions, which pair up with
    // appbarBottomBarColors only if that list holds three colours.
    std::optional<QList<double>> appbarBottomBarColorsStops;

    // The Malaysia layout's group: the same in every entry except mySSSliderRatio.
    QList<QColor> myAppBarColor{argb(0xFF40365D), argb(0xFF40365D)};
    QString searchImgPath = QStringLiteral("assets/brul/index/icon_search.png");
    QString builtinImgPath = QStringLiteral("assets/brul/index/icon_bulletin.png");
    // Colours and stops must stay equal in number, or effectiveStops() ignores the stops. On a box
    // 100 high these five colours sit at 0, 20, 80, 95 and 100.
    ThemeGradient btnBg = ThemeGradient::topToBottom(
        {argb(0xFF964FB5), argb(0xFF7B449A), argb(0xFF5E3A7A), argb(0xFF3A2748), argb(0xFF2F1E3C)},
        {0.0, 0.2, 0.8, 0.95, 1.0});
    QString jpbgPath = QStringLiteral("assets/brul/index/jp_banner_bg.png");
    QString menuIconPath = QStringLiteral("assets/brul/index/menu.png");
    QString newsIconPath = QStringLiteral("assets/brul/index/news.png");
    QColor userIdColor = argb(0xFFD1C8A3);
    QString mainBgPath = QStringLiteral("assets/brul/index/bg.jpg");
    BoxFit mainBgFit = BoxFit::cover;
    // Without stops the seven colours fall at sixths of the diagonal. The repeated ones make flat
    // bands: 0xFFFF4F4F from 3/6 to 4/6 and 0xFFE90000 from 5/6 to the end.
    ThemeGradient gmSelectedColor = ThemeGradient::topRightToBottomLeft(
        {argb(0xFFFFDEDE), argb(0xFFFF9393), argb(0xFFFC6A6A), argb(0xFFFF4F4F), argb(0xFFFF4F4F),
         argb(0xFFE90000), argb(0xFFE90000)});
    ThemeGradient gmNormalColor =
        ThemeGradient::topRightToBottomLeft({argb(0xFF423D62), argb(0xFF383050)});
    ThemeGradient toptabColors = ThemeGradient::leftToRight({argb(0xFF41375D), argb(0xFF41375D)});
    QString morebtnPath = QStringLiteral("assets/brul/index/more_btn.png");
    ThemeGradient moreTtitleColor = ThemeGradient::topToBottom(
        {argb(0xFFFECF88), argb(0xFFF9F2C6), argb(0xFFF4DEA6), argb(0xFFDBA354)});
    // The five colours mirror around the middle one, so the fill darkens towards half height and
    // lightens again; the second value is the outline colour.
    LoginBtnPainter loginBtnColors{
        ThemeGradient::topToBottom({argb(0xFF8772F3), argb(0xFF6A57CB), argb(0xFF514E9C),
                                    argb(0xFF6A57CB), argb(0xFF8772F3)}),
        argb(0xFFAE9CFF)};
    QColor toptabShadowColor = argb(0xFFBA99E5);
    QColor popmenuColor = argb(0xFF383246);
    QColor popmenuBorderColor = argb(0xFF7163A2);
    QColor popmenuTextColor = argb(0xFFE4BB80);
    QString menumenuIconPath = QStringLiteral("assets/brul/menu/menu_setting.png");
    QString menuUserIconPath = QStringLiteral("assets/brul/menu/menu_user.png");
    QString menuRankIconPath = QStringLiteral("assets/brul/menu/menu_rank.png");
    QString menuChangePwdIconPath = QStringLiteral("assets/brul/menu/menu_changepwd.png");
    QString menuMsgIconPath = QStringLiteral("assets/brul/menu/menu_msg.png");
    QString menuSuggerstIconPath = QStringLiteral("assets/brul/menu/menu_suggest.png");
    QString menuServiceIconPath = QStringLiteral("assets/brul/menu/menu_service.png");
    QString menuReferenceIconPath = QStringLiteral("assets/brul/menu/menu_reference.png");
    QString menuAppdlIconPath = QStringLiteral("assets/brul/menu/menu_appdl.png");
    QString menuLogoutIconPath = QStringLiteral("assets/brul/menu/menu_logout.png");
    QString menuTransferIconsPath = QStringLiteral("assets/brul/menu/menu_trading.png");
    bool newCoinGif = false;
    QColor amtBgColor = argb(0xFF262526);
    QColor gmCenterBgColor = argb(0xFF1A1A1D);
    QColor myLoginTitleColor = argb(0xFFFFFFFF);
    double mySSSliderRatio = 1.0;
    QColor selectGmInnerBorder = argb(0xFFD20000);

    // Compares member by member, so the type of a new member needs an operator== too.
    bool operator==(const AppTheme&) const = default;
};

// The thirty compiled-in entries, built once at first use; entry 0 is the built-in default.
// Each entry is one object for the life of the process: compare entries by address.
const QList<const AppTheme*>& allThemes();
// Must agree with the length of allThemes(): strToThemeStyle() bounds a saved index by the list's
// size, not by this constant. Add new entries at the end, since inserting one earlier would make a
// saved "20" select a different brand.
constexpr int kAppThemeCount = 30;

// The brand entries built under their own names.
const AppTheme& appTamsoldeTheme();    // entry 18
// The named entries skip from 18 to 20; no function is declared here for entry 19.
const AppTheme& appOrvintaTheme();     // entry 20
const AppTheme& appZephrandelTheme();  // entry 21
const AppTheme& appDuvimoTheme();      // entry 22
const AppTheme& appKerrowanTheme();    // entry 23
const AppTheme& appStelquinTheme();    // entry 24
const AppTheme& appMorvakeTheme();     // entry 25
const AppTheme& appBrantiloTheme();    // entry 26
const AppTheme& appYelvarisTheme();    // entry 27
const AppTheme& appCindrelTheme();     // entry 28
const AppTheme& appHarnoviTheme();     // entry 29
