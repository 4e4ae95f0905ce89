#pragma once
// ThemeManager: the brand theme in force for the default and Malaysia layouts. Start-up sets the
// restored choice and the default layout's theme picker sets a new one; screens read one getter
// per themed element while they build. With no choice made the getters answer from entry 0.
// A field that the chosen theme leaves out is answered as absent, never filled in from entry 0:
// the element then falls back to its solid partner (see the *Fill helpers).

#include "util/theme/app_theme.h"

#include <QBrush>
#include <QRectF>

class ThemeManager {
public:
    static ThemeManager& instance();

    // The chosen entry, or nullptr while none is chosen.
    const AppTheme* currentTheme() const { return current_; }
    // Only entries of allThemes() are accepted; anything else is ignored (returns false).
    bool setCurrentTheme(const AppTheme& theme);
    // The entry the getters read: the chosen one, else entry 0.
    const AppTheme& theme() const;

#define THEME_GETTER(field) \
    const decltype(AppTheme::field)& field() const { return theme().field; }
    THEME_GETTER(backgroundColor)
    THEME_GETTER(appbarLg)
    THEME_GETTER(toptabLg)
    THEME_GETTER(appbarBgColor)
    THEME_GETTER(toptabBgColor)
    THEME_GETTER(toptabsItemBgColor)
    THEME_GETTER(menuBtnBgColor)
    THEME_GETTER(menuBtnIconColor)
    THEME_GETTER(menuBorder)
    THEME_GETTER(loginBtnColor)
    THEME_GETTER(loginTextColor)
    THEME_GETTER(indexContentBgColor)
    THEME_GETTER(indexContentLg)
    THEME_GETTER(menuBtnLg)
    THEME_GETTER(registerBtnLg)
    THEME_GETTER(settingsPageLg)
    THEME_GETTER(registerBtnFill)
    THEME_GETTER(loginBtnLg)
    THEME_GETTER(gameTitleColor)
    THEME_GETTER(registerBtnColor)
    THEME_GETTER(registerFW)
    THEME_GETTER(loginFW)
    THEME_GETTER(btnTitleSize)
    THEME_GETTER(registerBtnBorderColor)
    THEME_GETTER(loginBtnBorderColor)
    THEME_GETTER(amtNickNameColor)
    THEME_GETTER(amtAmtColor)
    THEME_GETTER(fontColor)
    THEME_GETTER(secFooterColor)
    THEME_GETTER(thirdFooterColor)
    THEME_GETTER(marqueeBgColor)
    THEME_GETTER(marqueeTextColor)
    THEME_GETTER(refreshBtnColor)
    THEME_GETTER(appbarBottomBarColors)
    THEME_GETTER(appbarBottomBarColorsStops)
    THEME_GETTER(myAppBarColor)
    THEME_GETTER(searchImgPath)
    THEME_GETTER(builtinImgPath)
    THEME_GETTER(btnBg)
    THEME_GETTER(jpbgPath)
    THEME_GETTER(menuIconPath)
    THEME_GETTER(newsIconPath)
    THEME_GETTER(userIdColor)
    THEME_GETTER(mainBgPath)
    THEME_GETTER(mainBgFit)
    THEME_GETTER(gmSelectedColor)
    THEME_GETTER(gmNormalColor)
    THEME_GETTER(toptabColors)
    THEME_GETTER(morebtnPath)
    THEME_GETTER(moreTtitleColor)
    THEME_GETTER(loginBtnColors)
    THEME_GETTER(toptabShadowColor)
    THEME_GETTER(popmenuColor)
    THEME_GETTER(popmenuBorderColor)
    THEME_GETTER(popmenuTextColor)
    THEME_GETTER(menumenuIconPath)
    THEME_GETTER(menuUserIconPath)
    THEME_GETTER(menuRankIconPath)
    THEME_GETTER(menuChangePwdIconPath)
    THEME_GETTER(menuMsgIconPath)
    THEME_GETTER(menuSuggerstIconPath)
    THEME_GETTER(menuServiceIconPath)
    THEME_GETTER(menuReferenceIconPath)
    THEME_GETTER(menuAppdlIconPath)
    THEME_GETTER(menuLogoutIconPath)
    THEME_GETTER(menuTransferIconsPath)
    THEME_GETTER(newCoinGif)
    THEME_GETTER(amtBgColor)
    THEME_GETTER(gmCenterBgColor)
    THEME_GETTER(myLoginTitleColor)
    THEME_GETTER(mySSSliderRatio)
    THEME_GETTER(selectGmInnerBorder)
#undef THEME_GETTER

    // Width of the logo at the start of the default home app bar: 100 (large), 80, 46 (normal).
    double indexLogoWidth() const;

    // Elements described by a gradient and a solid partner show the gradient when the theme has
    // one, else the solid colour.
    QBrush appbarFill(const QRectF& box) const;
    QBrush toptabFill(const QRectF& box) const;
    QBrush menuBtnFill(const QRectF& box) const;
    QBrush settingsPageFill(const QRectF& box) const;
    // The stops of the strip under the default home app bar: the theme's, else 0.3, 0.6, 0.8.
    QList<double> appbarBottomBarStopsOrDefault() const;

    // Tests only: back to "no theme chosen".
    void clearForTesting() { current_ = nullptr; }

private:
    ThemeManager() = default;
    const AppTheme* current_ = nullptr;
};
