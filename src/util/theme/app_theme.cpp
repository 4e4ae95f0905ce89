/*
 * Builds the app's themes once, on the first request, and hands out the same objects from then on.
 * Small helpers turn colour numbers into colours and gradients; each family builder starts from a
 * default AppTheme and overwrites the members its family differs in, after which buildThemes
 * adjusts single entries. allThemes and the named accessors both read the array in themeStorage,
 * so a pointer from the list and a reference from an accessor reach the same object. A theme's
 * number is its position in that array, so entries have to keep their places.
 */
#include "util/theme/app_theme.h"

#include <array>

// The thirty entries. Each is written as its differences from the built-in default (the member
// values of AppTheme), through three family builders: the solid themes 1 to 14, the yellow-button
// gradient themes 15 to 17 and 19, and the brand themes 18 and 20 to 29.

namespace {

using G = ThemeGradient;

// About 3.05. Both operands are written as doubles, since an integer division would give 3.
constexpr double kWideSliderRatio = 64.0 / 21.0;

// Keeps the order of the values, which is the order of the gradient built from them.
QList<QColor> colors(std::initializer_list<quint32> values)
{
    QList<QColor> out;
    for (quint32 v : values)
        out.append(argb(v));
    return out;
}

// With no stops given, an empty list is passed on. Stops that are given have to match the colours
// one for one.
G tb(std::initializer_list<quint32> values, QList<qreal> stops = {})
{
    return G::topToBottom(colors(values), std::move(stops));
}

G lr(std::initializer_list<quint32> values, QList<qreal> stops = {})
{
    return G::leftToRight(colors(values), std::move(stops));
}

// Solid themes: one colour per element, a wide banner carousel and a see-through sign-up button.
struct Solid {
    // Filled by position in buildThemes. Neighbours share a type, so reordering these members
    // still compiles but moves colours to other elements. In theme 1 the first four values are
    // background, app bar, top tabs and menu button.
    quint32 background, appbar, toptab, menuBtn;
    std::optional<quint32> toptabsItem;
    quint32 menuBtnIcon, indexContent;
    quint32 registerText;
    // Both empty in theme 1, which therefore keeps the login colours of the default theme.
    std::optional<quint32> loginFill, loginText;
};

// Starts from the default theme, so a member not assigned here keeps its default value. Changes to
// a single theme are made on the result, after this call, because Solid has no field for them.
AppTheme solid(const Solid& s)
{
    AppTheme t;
    t.backgroundColor = argb(s.background);
    t.appbarBgColor = argb(s.appbar);
    t.toptabBgColor = argb(s.toptab);
    t.menuBtnBgColor = argb(s.menuBtn);
    // An empty value here clears the colour, where an empty login colour further down keeps the
    // default. The explicit std::optional<QColor> gives both branches of the conditional a common
    // type.
    t.toptabsItemBgColor = s.toptabsItem ? std::optional<QColor>(argb(*s.toptabsItem)) : std::nullopt;
    t.menuBtnIconColor = argb(s.menuBtnIcon);
    t.indexContentBgColor = argb(s.indexContent);
    // From here the app bar, top tabs, content, menu and login button carry no gradient, only the
    // flat colours set in this function.
    t.appbarLg.reset();
    t.toptabLg.reset();
    t.indexContentLg.reset();
    t.menuBtnLg.reset();
    t.loginBtnLg.reset();
    // The sign-up button keeps a gradient, but one of two fully transparent colours, so the
    // surface behind it shows through. Its title and border share registerText and are what
    // remains visible.
    t.registerBtnLg = lr({0x00000000, 0x00000000});
    t.registerBtnColor = argb(s.registerText);
    t.registerBtnBorderColor = argb(s.registerText);
    t.loginBtnBorderColor.reset();
    // Assigned only when given: resetting instead would lose the default fill that theme 1 relies
    // on.
    if (s.loginFill)
        t.loginBtnColor = argb(*s.loginFill);
    if (s.loginText)
        t.loginTextColor = argb(*s.loginText);
    t.marqueeTextColor = argb(0xFF666666);
    t.mySSSliderRatio = kWideSliderRatio;
    return t;
}

// The yellow-button family: the default's solid colours with a gradient set of their own.
struct Graded {
    // Six gradients of one type in a row, filled by position: swapping two in a call still
    // compiles. The order is app bar, top tabs, content, menu button, sign-up button, login
    // button, then the tab icon background.
    G appbar, toptab, indexContent, menuBtn, registerBtn, loginBtn;
    quint32 toptabsItem;
};

// Touches only the gradients and the tab item colour; the flat colours, the marquee and the slider
// ratio stay those of the default. The login text has no field here, so the themes built with it
// set that colour afterwards.
AppTheme graded(const Graded& g)
{
    AppTheme t;
    t.appbarLg = g.appbar;
    t.toptabLg = g.toptab;
    t.indexContentLg = g.indexContent;
    t.menuBtnLg = g.menuBtn;
    t.registerBtnLg = g.registerBtn;
    t.loginBtnLg = g.loginBtn;
    t.toptabsItemBgColor = argb(g.toptabsItem);
    return t;
}

// Brand themes: a see-through menu button with a thin border, bold button titles and a gradient
// for every large surface.
struct Brand {
    // Filled by position, with colours and gradients mixed. In theme 18 the four numbers after the
    // top tab gradient are the tab item 0xFF3A2A08, the menu icon and menu border, both
    // 0xFFF5A302, and the login text 0xFF000000.
    quint32 background;
    G appbar, toptab;
    quint32 toptabsItem, menuBtnIcon, menuBorder, loginText;
    G indexContent;
    quint32 indexContentBg;
    G menuBtn, registerBtn;
    // The only part a brand theme may leave out; themes 18 and 21 pass std::nullopt.
    std::optional<G> settingsPage;
    G loginBtn;
    quint32 registerText, loginBorder;
};

// Leaves the logo, marquee, game title and sign-up border colour at their defaults. A brand theme
// that needs another value sets it after this call, as theme 20 does with its sign-up border.
AppTheme brand(const Brand& b)
{
    AppTheme t;
    t.backgroundColor = argb(b.background);
    t.appbarLg = b.appbar;
    t.toptabLg = b.toptab;
    t.toptabsItemBgColor = argb(b.toptabsItem);
    // The flat colour is fully transparent for the whole family, while menuBtnLg below still gets
    // the theme's own gradient.
    t.menuBtnBgColor = argb(0x00000000);
    t.menuBtnIconColor = argb(b.menuBtnIcon);
    t.menuBorder = ThemeBorder{argb(b.menuBorder), 1.0};
    t.loginTextColor = argb(b.loginText);
    t.indexContentLg = b.indexContent;
    t.indexContentBgColor = argb(b.indexContentBg);
    t.menuBtnLg = b.menuBtn;
    t.registerBtnLg = b.registerBtn;
    // Passed on as an optional: a theme without a settings gradient ends with none, whatever the
    // default holds.
    t.settingsPageLg = b.settingsPage;
    t.loginBtnLg = b.loginBtn;
    t.registerBtnColor = argb(b.registerText);
    t.registerFW = QFont::Bold;
    t.loginFW = QFont::Bold;
    t.loginBtnBorderColor = argb(b.loginBorder);
    return t;
}

// Shared by themes 16, 17 and 19, so a change here alters all three. It is filled while this
// file's globals are initialised, so the themes may be requested only after that.
const G kYellowMenuBtn = tb({0xFFF4C602, 0xFFFFF1B0, 0xFFF4C602});

// Runs once, from themeStorage. Each entry is assigned whole by its builder first and adjusted
// afterwards; an adjustment placed before the builder's assignment would be overwritten.
std::array<AppTheme, kAppThemeCount> buildThemes()
{
    // Every entry starts as a default AppTheme, which is why theme 0 needs no assignment.
    std::array<AppTheme, kAppThemeCount> t;

    // 0: the built-in default: AppTheme's own member values.

    // 1: night red.
    t[1] = solid({0xFF07111D, 0xFF840101, 0xFF010203, 0xFFDDDBDB, 0xFFEA0000, 0xFFBE0202,
                  0xFF626085, 0xFFFFFFFF, std::nullopt, std::nullopt});
    // 2: charcoal and gold.
    t[2] = solid({0xFF07111D, 0xFF272727, 0xFFD9B300, 0xFFCDAC5E, 0xFF8C7300, 0xFF272727,
                  0xFF2B2F3A, 0xFFD9B300, 0xFFD9B300, 0xFF000000});
    // 3: walnut and forest, large logo.
    t[3] = solid({0xFF07111D, 0xFF2D1504, 0xFF2D1504, 0xFF00461B, 0xFF5A3A1A, 0xFFE8D5A0,
                  0xFF3B2A1C, 0xFFE8D5A0, 0xFF00461B, 0xFFFFFFFF});
    // The logo is not part of Solid, so it is set on the finished theme.
    t[3].logoKind = AppLogo::large;
    // 4: violet night with coral and orange, large logo.
    t[4] = solid({0xFF0E001A, 0xFF22033E, 0xFFDE404F, 0xFFFF5112, 0xFF8A1E5A, 0xFFFFFFFF,
                  0xFF2A0A45, 0xFFFF5112, 0xFFFF5112, 0xFFFFFFFF});
    t[4].logoKind = AppLogo::large;
    // 5: graphite with a dark marquee; unselected top tabs carry no round background.
    t[5] = solid({0xFF262626, 0xFF272727, 0xFF5B5B5B, 0xFFDDDBDB, std::nullopt, 0xFF272727,
                  0xFF3A3A3A, 0xFFFFFFFF, 0xFFDDDBDB, 0xFF272727});
    // These two replace the marquee setup of the solid family: solid() leaves the background at
    // its default and sets the text to the grey 0xFF666666, so a dark background needs its own
    // text colour.
    t[5].marqueeBgColor = argb(0xFF272727);
    t[5].marqueeTextColor = argb(0xFFFFFFFF);
    // 6: black and signal yellow; no referral text colour and a black footer row.
    t[6] = solid({0xFF262626, 0xFF262626, 0xFF262626, 0xFF000000, 0xFFFFD306, 0xFFFFD306,
                  0xFF1A1A1A, 0xFFFFD306, 0xFFFFD306, 0xFF000000});
    // Cleared, not set to another colour: this theme has no value here at all.
    t[6].fontColor.reset();
    t[6].thirdFooterColor = argb(0xFF000000);
    t[6].marqueeBgColor = argb(0xFF000000);
    t[6].marqueeTextColor = argb(0xFFFFD306);
    // 7: slate and sky.
    t[7] = solid({0xFF07111D, 0xFF121213, 0xFF2F486D, 0xFF6AAACD, 0xFF6AAACD, 0xFF121213,
                  0xFF1E2D44, 0xFF6AAACD, 0xFF6AAACD, 0xFF121213});
    // 8: deep sea.
    t[8] = solid({0xFF07111D, 0xFF181B26, 0xFF115376, 0xFF81B1C8, 0xFF81B1C8, 0xFF181B26,
                  0xFF0F3347, 0xFF81B1C8, 0xFF115376, 0xFFFFFFFF});
    // 9: purple and flame.
    t[9] = solid({0xFF07111D, 0xFF800080, 0xFF22033E, 0xFFFE520F, 0xFF800080, 0xFFFFFFFF,
                  0xFF2E0A4A, 0xFFFFFFFF, 0xFFFE520F, 0xFFFFFFFF});
    // 10: red and navy.
    t[10] = solid({0xFF07111D, 0xFFFF0000, 0xFF06264D, 0xFF970808, 0xFFFF0000, 0xFFFFFFFF,
                   0xFF0B2F5C, 0xFFFFFFFF, 0xFF970808, 0xFFFFFFFF});
    // 11: black and gold.
    t[11] = solid({0xFF07111D, 0xFF000000, 0xFFEAC100, 0xFFEAC100, 0xFF000000, 0xFF000000,
                   0xFF1C1C1C, 0xFFEAC100, 0xFFEAC100, 0xFF000000});
    // 12: stone and bronze, with brick-red figures.
    t[12] = solid({0xFF07111D, 0xFF5B5B5B, 0xFF9B6400, 0xFF9B6400, 0xFF5B5B5B, 0xFFFFFFFF,
                   0xFF3A2A10, 0xFFFFFFFF, 0xFF9B6400, 0xFFFFFFFF});
    // The three colours are set together so that the name, the amount and the refresh button
    // match. Theme 13 sets only the first two and keeps the default refresh colour.
    t[12].amtNickNameColor = argb(0xFF992106);
    t[12].amtAmtColor = argb(0xFF992106);
    t[12].refreshBtnColor = argb(0xFF992106);
    // 13: lemon and lime, dark titles on the yellow app bar.
    t[13] = solid({0xFF07111D, 0xFFFFDD33, 0xFFB7FF4A, 0xFF9B6400, 0xFF9B6400, 0xFFFFDD33,
                   0xFF2A3A12, 0xFF26251B, 0xFF9B6400, 0xFFFFFFFF});
    t[13].amtNickNameColor = argb(0xFFBA382A);
    t[13].amtAmtColor = argb(0xFF26251B);
    // 14: night green and neon.
    t[14] = solid({0xFF04180D, 0xFF000000, 0xFF00EC00, 0xFF00670C, 0xFF00670C, 0xFF00EC00,
                   0xFF0A2E18, 0xFF00EC00, 0xFF00670C, 0xFFFFFFFF});

    // 15: the default with lighter tab icons and a vertical content gradient.
    t[15].toptabsItemBgColor = argb(0xFFAEABAB);
    // No builder is used for this theme: it is the default entry with two members changed, so a
    // change to the defaults of AppTheme reaches it directly.
    t[15].indexContentLg = tb({0xFF0D0D0D, 0xFF404040, 0xFF0D0D0D});
    // 16: midnight blue.
    t[16] = graded({tb({0xFF050A18, 0xFF1C2B4D, 0xFF050A18}), tb({0xFF050A18, 0xFF1C2B4D, 0xFF050A18}),
                    lr({0xFF050A18, 0xFF1C2B4D, 0xFF050A18}), kYellowMenuBtn,
                    tb({0xFF8FB0E0, 0xFFDCE6F7, 0xFF8FB0E0}), tb({0xFF8FB0E0, 0xFFDCE6F7, 0xFF8FB0E0}),
                    0xFF8FA3C7});
    // A dark text, because the login gradient passed above runs from 0xFF8FB0E0 to the even
    // lighter 0xFFDCE6F7.
    t[16].loginTextColor = argb(0xFF0D1B33);
    // 17: emerald.
    t[17] = graded({tb({0xFF03140A, 0xFF1E4D33, 0xFF03140A}), tb({0xFF03140A, 0xFF1E4D33, 0xFF03140A}),
                    lr({0xFF03140A, 0xFF1E4D33, 0xFF03140A}), kYellowMenuBtn,
                    tb({0xFF1E7A45, 0xFFE3F5EA, 0xFF1E7A45}), tb({0xFF1E7A45, 0xFFE3F5EA, 0xFF1E7A45}),
                    0xFF9FC7AE});
    t[17].loginTextColor = argb(0xFF06261A);

    // 18: appTamsoldeTheme, amber on black.
    t[18] = brand({0xFF595959, tb({0xFF000000, 0xFF3A2A08, 0xFF000000}),
                   lr({0xFF7A4E00, 0xFFF5A302, 0xFF7A4E00}), 0xFF3A2A08, 0xFFF5A302, 0xFFF5A302,
                   0xFF000000, tb({0xFF0D0D0D, 0xFF2E2410, 0xFF0D0D0D}), 0xFF2E2410,
                   tb({0xFF1A1A1A, 0xFF1A1A1A}), tb({0xFFF5A302, 0xFFC27C00}), std::nullopt,
                   tb({0xFFFFD27A, 0xFFF5A302, 0xFFC27C00}), 0xFF000000, 0xFFF5A302});

    // 19: rose, with plum game titles on a light lobby and larger button titles.
    t[19] = graded({tb({0xFF3A1028, 0xFF8C3B66, 0xFF3A1028}), tb({0xFF3A1028, 0xFF8C3B66, 0xFF3A1028}),
                    lr({0xFFF7E1EC, 0xFFFFF5FA, 0xFFF7E1EC}), kYellowMenuBtn,
                    tb({0xFFC98DAE, 0xFFF7E1EC, 0xFFC98DAE}), tb({0xFFC98DAE, 0xFFF7E1EC, 0xFFC98DAE}),
                    0xFFC98DAE});
    // The content gradient of this theme is nearly white, so the game titles need a dark colour.
    t[19].gameTitleColor = argb(0xFF662549);
    t[19].btnTitleSize = 14.0;
    t[19].loginTextColor = argb(0xFF3A1028);
    // graded() leaves the font weights alone, unlike brand(), so bold has to be asked for here.
    t[19].registerFW = QFont::Bold;
    t[19].loginFW = QFont::Bold;

    // 20: appOrvintaTheme, lagoon teal with a filled sign-up button.
    t[20] = brand({0xFF595959, tb({0xFF04262B, 0xFF0B5560, 0xFF04262B}),
                   lr({0xFF0B5560, 0xFF19A3A8, 0xFF0B5560}), 0xFF0B5560, 0xFF7FE3E0, 0xFF000000,
                   0xFFFFFFFF, tb({0xFF021417, 0xFF0A3A40, 0xFF021417}), 0xFF0A3A40,
                   tb({0xFF0B5560, 0xFF04262B}), tb({0xFF7FE3E0, 0xFF19A3A8}),
                   lr({0xFF04262B, 0xFF0B5560, 0xFF19A3A8, 0xFF0B5560, 0xFF04262B}),
                   tb({0xFF0B5560, 0xFF04262B}), 0xFF02282C, 0xFF19A3A8});
    // Set for this theme alone; the other entries keep the default of AppTheme.
    t[20].registerBtnFill = true;
    t[20].registerBtnBorderColor = argb(0xFF7FE3E0);

    // 21: appZephrandelTheme, royal blue and silver.
    t[21] = brand({0xFF393939, tb({0xFF06103A, 0xFF1B3A8C, 0xFF06103A}),
                   lr({0xFF1B3A8C, 0xFF9FB4E6, 0xFF1B3A8C}), 0xFF1B3A8C, 0xFFD9E2F5, 0xFF000000,
                   0xFFD9E2F5, tb({0xFF040A24, 0xFF10245C, 0xFF040A24}), 0xFF10245C,
                   tb({0xFF10245C, 0xFF10245C}), tb({0xFFC9D3EA, 0xFF8E9BB8}), std::nullopt,
                   tb({0xFF10245C, 0xFF06103A}), 0xFF06103A, 0xFF9FB4E6});

    // 22: appDuvimoTheme, crimson and cream; maroon game titles on a cream lobby.
    t[22] = brand({0xFF393939, tb({0xFF470005, 0xFF9E0F1A, 0xFF470005}),
                   lr({0xFFE8D3A8, 0xFFFFF4DC, 0xFFE8D3A8}), 0xFF9E0F1A, 0xFFFFF4DC, 0xFF000000,
                   0xFFFFF4DC, tb({0xFFFFF4DC, 0xFFF2E1BE, 0xFFFFF4DC}), 0xFF5E0A12,
                   tb({0xFF9E0F1A, 0xFF470005}), tb({0xFFF2E1BE, 0xFFD9B97A}),
                   lr({0xFF470005, 0xFF9E0F1A, 0xFF470005}), tb({0xFF9E0F1A, 0xFF470005}),
                   0xFF470005, 0xFFF2E1BE});
    // Dark titles, because the content gradient runs between the creams 0xFFFFF4DC and 0xFFF2E1BE.
    t[22].gameTitleColor = argb(0xFF470005);

    // 23 and 29: appKerrowanTheme and appHarnoviTheme, rose gold on ivory (two entries, one look).
    t[23] = brand({0xFF393939, tb({0xFF3B0A12, 0xFF7A2E3A, 0xFF3B0A12}),
                   lr({0xFFD8A48F, 0xFFF6DCCF, 0xFFD8A48F}), 0xFF7A2E3A, 0xFFF6DCCF, 0xFF000000,
                   0xFFF6DCCF, tb({0xFFFBEFE8, 0xFFF1D9CC, 0xFFFBEFE8}), 0xFF5A1E28,
                   tb({0xFF7A2E3A, 0xFF3B0A12}), tb({0xFFF6DCCF, 0xFFD8A48F}),
                   lr({0xFF3B0A12, 0xFF7A2E3A, 0xFF3B0A12}), tb({0xFF7A2E3A, 0xFF3B0A12}),
                   0xFF3B0A12, 0xFFD8A48F});
    t[23].gameTitleColor = argb(0xFF470005);
    // Copies the finished theme, title colour included, so this line has to stay after every
    // change to theme 23. The copy is independent: a later change to one entry would not reach the
    // other.
    t[29] = t[23];

    // 24: appStelquinTheme, violet and gold with a gold strip under the app bar.
    t[24] = brand({0xFF393939, tb({0xFF14062E, 0xFF3D1A78, 0xFF14062E}),
                   lr({0xFF3D1A78, 0xFF6C3FC4, 0xFF3D1A78}), 0xFF3D1A78, 0xFFF2C94C, 0xFF000000,
                   0xFFF2C94C, tb({0xFF0C0420, 0xFF2A1155, 0xFF0C0420}), 0xFF2A1155,
                   tb({0xFF2A1155, 0xFF2A1155}), tb({0xFFF2C94C, 0xFFC99A1E}),
                   lr({0xFF14062E, 0xFF3D1A78, 0xFF6C3FC4, 0xFF3D1A78, 0xFF14062E}),
                   tb({0xFF2A1155, 0xFF14062E}), 0xFF14062E, 0xFFF2C94C});
    // Three colours without stops of their own; theme 28 is the one that sets both.
    t[24].appbarBottomBarColors = colors({0xFFF2C94C, 0xFFC99A1E, 0xFFF2C94C});

    // 25: appMorvakeTheme, black and bronze; softened white game titles.
    t[25] = brand({0xFF393939, tb({0xFF000000, 0xFF2B2414, 0xFF000000}),
                   lr({0xFF4D3A00, 0xFFA67C00, 0xFF4D3A00}), 0xFF2B2414, 0xFFE0B84A, 0xFFA67C00,
                   0xFFE0B84A, tb({0xFF050505, 0xFF1F1B12, 0xFF050505}), 0xFF1F1B12,
                   tb({0xFF141414, 0xFF141414}), tb({0xFFE0B84A, 0xFFA67C00}),
                   lr({0xFF1F1B12, 0xFF4D3A00, 0xFF1F1B12}), tb({0xFF141414, 0xFF000000}),
                   0xFF000000, 0xFFA67C00});
    // The top byte is the alpha: 0xB3 is 179 of 255, so white at about 70 percent.
    t[25].gameTitleColor = argb(0xB3FFFFFF);

    // 26: appBrantiloTheme, jade and gold.
    t[26] = brand({0xFF393939, tb({0xFF02140C, 0xFF0B4A2C, 0xFF02140C}),
                   lr({0xFF0B4A2C, 0xFF2E9E63, 0xFF0B4A2C}), 0xFF0B4A2C, 0xFFD8F3DC, 0xFF000000,
                   0xFFD8F3DC, tb({0xFF010A06, 0xFF083220, 0xFF010A06}), 0xFF083220,
                   tb({0xFF0B4A2C, 0xFF0B4A2C}), tb({0xFFE9C46A, 0xFFC9982E}),
                   lr({0xFF02140C, 0xFF0B4A2C, 0xFF2E9E63, 0xFF0B4A2C, 0xFF02140C}),
                   tb({0xFF0B4A2C, 0xFF02140C}), 0xFF02140C, 0xFF2E9E63});

    // 27: appYelvarisTheme, sunset orange.
    t[27] = brand({0xFF393939, tb({0xFF2B0E00, 0xFF8A3A00, 0xFF2B0E00}),
                   lr({0xFF8A3A00, 0xFFF07C1E, 0xFF8A3A00}), 0xFF8A3A00, 0xFFFFD9A8, 0xFF000000,
                   0xFFFFD9A8, tb({0xFF1A0900, 0xFF4A2108, 0xFF1A0900}), 0xFF4A2108,
                   tb({0xFF4A2108, 0xFF4A2108}), tb({0xFFFFB35C, 0xFFF07C1E}),
                   lr({0xFF2B0E00, 0xFF8A3A00, 0xFFF07C1E, 0xFF8A3A00, 0xFF2B0E00}),
                   tb({0xFF4A2108, 0xFF2B0E00}), 0xFF2B0E00, 0xFFF07C1E});

    // 28: appCindrelTheme, khaki gold on charcoal with a dark marquee.
    t[28] = brand({0xFF393939, tb({0xFF000000, 0xFF2A2A2A, 0xFF554F49, 0xFF2A2A2A, 0xFF000000}),
                   lr({0xFF5F572F, 0xFF8B8045, 0xFFC2B884, 0xFF8B8045, 0xFF5F572F}), 0xFF000000,
                   0xFFD5CEAB, 0xFFC2B884, 0xFFD5CEAB,
                   tb({0xFF000000, 0xFF2A2A2A, 0xFF554F49, 0xFF2A2A2A, 0xFF000000}), 0xFF595959,
                   tb({0xFF22222C, 0xFF22222C}), tb({0xFF5F572F, 0xFF5F572F}),
                   lr({0xFF5F572F, 0xFF8B8045, 0xFFC2B884, 0xFF8B8045, 0xFF5F572F}),
                   tb({0xFF22222C, 0xFF22222C}), 0xFFD5CEAB, 0xFFC2B884});
    // Background and text are changed as a pair, to keep white text on a dark strip.
    t[28].marqueeBgColor = argb(0xFF2A2A2A);
    t[28].marqueeTextColor = argb(0xFFFFFFFF);
    // The three colours are equal, so the strip looks flat wherever the stops lie. The list still
    // needs three entries, one for each stop on the next line.
    t[28].appbarBottomBarColors = colors({0xFF8C7B4C, 0xFF8C7B4C, 0xFF8C7B4C});
    t[28].appbarBottomBarColorsStops = QList<double>{0.1, 0.5, 0.8};

    return t;
}

const std::array<AppTheme, kAppThemeCount>& themeStorage()
{
    // Initialised on the first call, and only once even when threads call at the same time. The
    // array is never copied or resized afterwards, so addresses of its entries hold until the
    // program ends.
    static const std::array<AppTheme, kAppThemeCount> themes = buildThemes();
    return themes;
}

}  // namespace

// The list holds pointers into themeStorage and owns nothing: callers must not delete them. Index
// i is theme number i.
const QList<const AppTheme*>& allThemes()
{
    static const QList<const AppTheme*> list = [] {
        QList<const AppTheme*> out;
        // Has to loop by reference: a copy would leave the list pointing at a loop variable that
        // is gone.
        for (const AppTheme& theme : themeStorage())
            out.append(&theme);
        return out;
    }();
    return list;
}

// These accessors tie a name to a fixed position, so moving an entry in buildThemes means changing
// the index here too. Position 19 is skipped because that theme belongs to the yellow-button
// family and has no accessor among these.
const AppTheme& appTamsoldeTheme() { return themeStorage()[18]; }
const AppTheme& appOrvintaTheme() { return themeStorage()[20]; }
const AppTheme& appZephrandelTheme() { return themeStorage()[21]; }
const AppTheme& appDuvimoTheme() { return themeStorage()[22]; }
const AppTheme& appKerrowanTheme() { return themeStorage()[23]; }
const AppTheme& appStelquinTheme() { return themeStorage()[24]; }
const AppTheme& appMorvakeTheme() { return themeStorage()[25]; }
const AppTheme& appBrantiloTheme() { return themeStorage()[26]; }
const AppTheme& appYelvarisTheme() { return themeStorage()[27]; }
const AppTheme& appCindrelTheme() { return themeStorage()[28]; }
// Looks the same as theme 23 but is an object of its own, so comparing addresses tells the two
// apart while comparing colours does not.
const AppTheme& appHarnoviTheme() { return themeStorage()[29]; }
