/*
 * Builds the two template-5 themes by value and publishes them as a list of pointers. The list is
 * what T5ThemeManager checks a choice against and what type_util indexes, so the entries must keep
 * their addresses and their order.
 */
#include "util/theme/t5_app_theme.h"

#include <array>

namespace {

using G = ThemeGradient;

// Shortens the tables: takes raw 0xAARRGGBB numbers and yields a vertical gradient, evenly spread
// when no stops are passed.
G tb(std::initializer_list<quint32> values, QList<qreal> stops = {})
{
    QList<QColor> colors;
    for (quint32 v : values)
        colors.append(argb(v));
    return G::topToBottom(std::move(colors), std::move(stops));
}

std::array<T5AppTheme, 2> buildThemes()
{
    // T5AppTheme gives its colours no defaults, so each entry must set every member that is not
    // optional. This one leaves the bottom bar, register border and navigation icon colours empty.
    T5AppTheme navy;  // entry 0: navy and signal red
    navy.primaryColor = argb(0xFF1E263D);
    navy.secondaryColor = argb(0xFFE60019);
    navy.appbarColor = tb({0xFF1E263D, 0xFF374670, 0xFF1E263D});
    navy.bgColor = tb({0xFF1E263D, 0xFF374670, 0xFF1E263D});
    navy.settingPageColor = tb({0xFF80000E, 0xFFE60019, 0xFF80000E});
    // The member is not optional, so two colours of zero alpha stand for "no fill"; the border and
    // text still show.
    navy.loginBtnLg = tb({0x00000000, 0x00000000});
    navy.loginTextColor = argb(0xFFE60019);
    navy.loginBorderColor = argb(0xFFE60019);
    navy.registerBtnLg = tb({0xFFE60019, 0xFF80000E});
    navy.registerTextColor = argb(0xFFFFFFFF);
    navy.menuColor = argb(0xFFA0B3E8);
    navy.marqueeColor = argb(0xFF0A1640);
    navy.marqueeTextColor = argb(0xFFFFFFFF);
    navy.btnColor = tb({0xFFE60019, 0xFF80000E});
    navy.dialogBgColor = argb(0xFF292F3D);
    // Starts fully transparent and is opaque from 0.28 on, so a bar 100 high fades in over its top
    // 28 units.
    navy.navigationColor = tb({0x00DEE4F7, 0xFFA2AABE, 0xFF4B4F58}, {0.0, 0.28, 1.0});

    T5AppTheme teal;  // entry 1: teal with red and gold
    teal.primaryColor = argb(0xFF1D4652);
    teal.secondaryColor = argb(0xFFE13D27);
    teal.appbarColor = tb({0xFF082932, 0xFF206D73, 0xFF082932});
    // The end colours continue past the outer stops: on a height of 100 the first fills 0 to 30
    // and the last 80 to 100.
    teal.appbarBottomBarColor = tb({0xFFFFDA58, 0xFFD69520, 0xFFFFDA58}, {0.3, 0.6, 0.8});
    teal.bgColor = tb({0xFF1D4652, 0xFF7BAFB5, 0xFF1C4D5E});
    teal.settingPageColor = tb({0xFF64030B, 0xFFE13D27, 0xFF64030B});
    teal.loginBtnLg = tb({0xFF7D0E0F, 0xFFD63824, 0xFF7D0E0F});
    teal.loginTextColor = argb(0xFFF9F0CA);
    teal.loginBorderColor = argb(0xFFFBEDDF);
    teal.registerBtnLg = tb({0xFFFFDA58, 0xFFE8B339, 0xFFD69520, 0xFFE8B339, 0xFFFFDA58});
    teal.registerTextColor = argb(0xFF03090B);
    teal.registerBorderColor = argb(0xFF13142C);
    teal.menuColor = argb(0xFFF9F0CA);
    teal.marqueeColor = argb(0xFFFFFFFF);
    teal.marqueeTextColor = argb(0xFF8A8A8A);
    teal.btnColor = tb({0xFFE13D27, 0xFF640308});
    teal.dialogBgColor = argb(0xFF1D4652);
    teal.navigationIconColor = argb(0xFF000000);
    teal.navigationColor = tb({0xFF64030B, 0xFF901813, 0xFFE13D27, 0xFF901813, 0xFF64030B});

    return {navy, teal};
}

}  // namespace

const QList<const T5AppTheme*>& t5AllThemes()
{
    // Must come before the list, which stores addresses of its elements; being static, it keeps
    // those pointers valid.
    static const std::array<T5AppTheme, 2> storage = buildThemes();
    static const QList<const T5AppTheme*> list{&storage[0], &storage[1]};
    return list;
}
