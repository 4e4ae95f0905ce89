#pragma once
// The themes of the template-5 layout: colours and gradients only (no pictures), two entries,
// read through T5ThemeManager. Entry 0 is the built-in default. Its gradients have no solid
// partners: an absent gradient means the element has no fill.

#include "util/constants.h"
#include "util/theme/theme_types.h"

#include <QColor>
#include <QList>
#include <optional>

struct T5AppTheme {
    QColor primaryColor;
    QColor secondaryColor;
    ThemeGradient appbarColor;
    std::optional<ThemeGradient> appbarBottomBarColor;
    ThemeGradient bgColor;
    ThemeGradient settingPageColor;
    ThemeGradient loginBtnLg;
    QColor loginTextColor;
    QColor loginBorderColor;
    ThemeGradient registerBtnLg;
    QColor registerTextColor;
    std::optional<QColor> registerBorderColor;
    QColor menuColor;
    QColor marqueeColor;
    QColor marqueeTextColor;
    ThemeGradient btnColor;
    QColor dialogBgColor;
    std::optional<QColor> navigationIconColor;
    ThemeGradient navigationColor;
    T5AppLogo logoKind = T5AppLogo::normal;

    bool operator==(const T5AppTheme&) const = default;
};

// The two compiled-in entries, built once at first use; compare entries by address.
const QList<const T5AppTheme*>& t5AllThemes();
