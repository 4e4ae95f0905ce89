#pragma once
// T5ThemeManager: the template-5 theme in force. Start-up restores the saved choice and the
// template-5 settings drawer's picker sets a new one; every getter reads currentTheme(), which
// is entry 0 until something is chosen. Absent fields stay absent.

#include "util/theme/t5_app_theme.h"

class T5ThemeManager {
public:
    static T5ThemeManager& instance();

    // The chosen entry, or entry 0 when none is chosen.
    const T5AppTheme& currentTheme() const;
    bool hasChosenTheme() const { return chosen_ != nullptr; }
    // Only entries of t5AllThemes() are accepted; anything else is ignored (returns false).
    bool setCurrentTheme(const T5AppTheme& theme);

#define T5_THEME_GETTER(field) \
    const decltype(T5AppTheme::field)& field() const { return currentTheme().field; }
    T5_THEME_GETTER(primaryColor)
    T5_THEME_GETTER(secondaryColor)
    T5_THEME_GETTER(appbarColor)
    T5_THEME_GETTER(appbarBottomBarColor)
    T5_THEME_GETTER(bgColor)
    T5_THEME_GETTER(settingPageColor)
    T5_THEME_GETTER(loginBtnLg)
    T5_THEME_GETTER(loginTextColor)
    T5_THEME_GETTER(loginBorderColor)
    T5_THEME_GETTER(registerBtnLg)
    T5_THEME_GETTER(registerTextColor)
    T5_THEME_GETTER(registerBorderColor)
    T5_THEME_GETTER(menuColor)
    T5_THEME_GETTER(marqueeColor)
    T5_THEME_GETTER(marqueeTextColor)
    T5_THEME_GETTER(btnColor)
    T5_THEME_GETTER(dialogBgColor)
    T5_THEME_GETTER(navigationIconColor)
    T5_THEME_GETTER(navigationColor)
#undef T5_THEME_GETTER

    // Width of the logo at the start of the template-5 home app bar: 100, 80, or 46 (normal).
    double indexLogoWidth() const;

    // Tests only: back to "no theme chosen".
    void clearForTesting() { chosen_ = nullptr; }

private:
    T5ThemeManager() = default;
    const T5AppTheme* chosen_ = nullptr;
};
