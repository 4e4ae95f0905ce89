/*
 * Builds the single style set that the template-5 widgets read through t5Styles(). The first call
 * copies the default layout's styles into the base part, and four setters then adjust inherited
 * entries or fill the layout's own. Several entries are derived from inherited ones, such as the
 * hall grid, the scroll bar and the point pages, so a change in the default layout reaches them
 * too. Colours are taken from the two palettes by name, while sizes stand here as numbers.
 */
#include "template5_app/t5_style.h"

#include "component/origin_palette.h"
#include "template5_app/t5_palette.h"

namespace {

namespace tp = t5_palette;

// Keeps the alpha byte, which QColor's plain QRgb constructor drops. The veil 0x1FFFFFFF has alpha
// 31 of 255, about 12 %; without it the drawer's panels would be solid white.
QColor c(QRgb rgba) { return QColor::fromRgba(rgba); }

// The default layout's styles, with the pickers drawn on the template-5 dialog's dark ground
// (the theme's, dark in every theme): the rows on that ground in white, the current one on a
// white veil, OK a white pill. The launch frame and the start-up failure page lie on the home
// page's navy.
void setKit(T5StyleSet& s)
{
    s.palette.background = c(tp::launchGround);

    const QColor ink = c(tp::white);
    // A reference into the set, so whatever is not assigned below keeps the default layout's
    // value. Both row fills are cleared to let the dialog's ground show through.
    kit::PickerStyle& picker = s.picker;
    picker.row.fill = Qt::NoBrush;
    picker.row.alternateFill = Qt::NoBrush;
    picker.row.selectedFill = c(tp::chosenVeil);
    picker.row.divider = c(tp::veil);
    picker.row.title.color = ink;
    picker.selectedText = ink;
    picker.title.color = ink;
    picker.confirm.fill = c(tp::white);
    picker.confirm.text.color = c(tp::charcoal);
    picker.dismiss.text.color = ink;
}

// The slider, jackpot banner, hall grid, hot-game tabs, category pages and hall tabs.
void setLobby(T5StyleSet& s)
{
    // A braced assignment like this one replaces the whole entry: a field left out gets its type's
    // default, not an earlier value, and the names must follow their declaration order. The share
    // is about 0.328; written with integers, the division would give 0.
    s.slider = {.screenShare = 420.0 / 1280.0,
                .intervalMs = 3000,
                .transitionMs = 300,
                .arrowSize = 30,
                .arrowPadding = 5,
                .dotSize = 10,
                .dotGap = 7,
                .dotsBottom = 10};

    s.jpBanner = {.asset = "assets/template5/jackpot.png",
                  .maxWidth = 600,
                  .aspect = 600.0 / 200.0,
                  .frameShare = 0.07,
                  .rowLeftShare = 5,
                  .rowLeftShareNarrow = 4.5,
                  .rowTop = 30,
                  .logoTop = 35,
                  .logoWidth = 40,
                  .counterGap = 6,
                  .figureMiddle = 0.6,
                  .figureInset = 5};

    // The default hall grid re-skinned: template-5's columns, rows 100 high with a picture of 90,
    // no column of its own on a wide screen, a slate band of at most 700.
    const auto cells = [](kit::GameGridStyle& g) {
        // Used for both the grid and the card list below, so their rows stay alike.
        g.grid.columns = kit::columns::template5;
        g.row.height = 100;
        g.row.imageSize = QSize(90, 90);
    };
    // Starts from the inherited look and changes only the fields named here, so this has to run
    // after the default styles are copied in. The nested grid and card list are derived in the
    // same way.
    s.gameGrid.look = kit::variant(s.gameGrid.look, [&](HallGridLook& look) {
        look.grid = kit::variant(look.grid, cells);
        look.cardList = kit::variant(look.cardList, cells);
        look.wideColumn = 0;
        look.fieldRadius = 5;
        look.fieldBorder = c(tp::charcoal);
        look.chipRadius = 11;
        look.chipPadding = 10;  // 5 at each side of a chip's title
        look.band = c(tp::slate);
        look.bandMaxWidth = 700;
        look.bandInset = 5;
        look.jackpotBadgeTop = 20;
    });
    // The 0.7 here returns in hotGameTab.wideShare and in categoryPage's gridShare and
    // recentWideShare. Nothing ties the four together, so changing one leaves the others as they
    // are.
    s.hallGrid = {.contentShare = 0.88, .wideContentShare = 0.7};

    s.hotGameTab = {.outer = 6, .headingGap = 5, .listGap = 5, .gridHeight = 310, .forwardShort = 55, .wideShare = 0.7};

    s.categoryPage = {.footerGap = 12,
                      .gridFooterGap = 20,
                      .gridShare = 0.7,
                      .hotTabsSide = 6,
                      .hotTabsTop = 12,
                      .hotFooterGap = 20,
                      .recentWideShare = 0.7};

    s.recentGames = {.loginWidth = 130, .loginHeight = 40, .loginTextSize = 14, .loginRadius = 3};

    s.hallTabs = {.tabsPadding = 8,
                  .tabGap = 10,
                  .tabMargin = 2,
                  .tabWidth = 70,
                  .tabFifthAbove = 90,
                  .tabFifthLess = 20,
                  .pulseScale = 1.01,
                  .pulseMs = 1100,
                  .pulseDelayMs = 500,
                  .chosenRing = c(tp::white),
                  .chosenRingWidth = 2,
                  .chosenRingRadius = 12,
                  .tabAssetPrefix = "assets/template5/toptabs/"};
}

// The home page, its bars, the bottom bar and the settings drawer.
void setShell(T5StyleSet& s)
{
    // The numbers of the home page, the bottom bar and the drawer also stand as constants in
    // t5_shell_style.h, with notes on their use. The two sets are not linked: a change in one has
    // to be repeated in the other to keep them equal.
    s.home = {.barHeight = 75, .stripHeight = 10, .marqueeHeight = 30};

    s.homeBar = {
        .wideAbove = 500,
        .wide = {.buttonHeight = 30, .buttonWidth = 90, .labelSize = 14, .letterSpacing = 2, .menuSize = 40},
        .narrow = {.buttonHeight = 27, .buttonWidth = 73, .labelSize = 12, .letterSpacing = 1, .menuSize = 28},
        .buttonBox = 30,
        .gap = 7,
        .cardGap = 5,
        .leadingWidth = 250,
        .leadingGap = 3,
        .logoPadding = 7,
        .menuPadding = 15,
        .amountSize = 11,
        .refreshGap = 10,
        .shadow = c(tp::shadow),
        .elevation = 4,
    };

    s.bottomBar = {.height = 75,
                   .iconSize = 36,
                   .iconCircle = 40,
                   .titleGap = 4,
                   .titleSize = 12,
                   .titleFamily = "AllertaStencil",
                   .titleColor = c(tp::white),
                   .pressShade = c(tp::pressVeil),
                   .retryPadding = QMargins(16, 4, 16, 4)};

    // A drawer item takes 28 + 2 * 5 = 38 in height, and its icon takes 22 + 2 * 15 = 52 in width
    // before the title.
    s.drawer = {.wideAbove = 800,
                .wideWidth = 600,
                .bannerTop = 10,
                .bannerLead = 10,
                .bannerMaxHeight = 60,
                .bannerMinWidth = 60,
                .closeInset = 30,
                .closeSize = 30,
                .closeStroke = 3.5,
                .themeRowMargin = 16,
                .themeList = QSize(100, 30),
                .themeMenuFill = c(tp::menuGround),
                .panelMargin = 15,
                .panelRadius = 15,
                .panelFill = c(tp::veil),
                .itemHeight = 28,
                .itemPad = 5,
                .itemLine = c(tp::lineVeil),
                .iconSize = 22,
                .iconSide = 15,
                .titleSize = 14,
                .pressShade = c(tp::pressVeil),
                .languageHeader = 36,
                .headerFlag = 26,
                .languageArrow = 12,
                .entryFlag = 22,
                .entryFlagSide = 10};
}

// The forms, the pages' app bar and dialogs, the wallet and point pages.
void setPages(T5StyleSet& s)
{
    s.appBar = {.height = 50,
                .title = {.fontSize = 20, .weight = QFont::Bold, .color = c(tp::white)},
                .titlePadding = 2,
                .back = c(tp::white),
                .backSize = 20,
                .shadow = c(tp::shadow),
                .shadowHeight = 4};

    // Copied first and recoloured after, so size and weight follow the default layout and only the
    // colour is this layout's own.
    s.pageState = s.page.stateText;
    s.pageState.color = c(tp::white);

    s.dialogBarrier = c(tp::shadow);

    s.t5Button = {.lineHeight = 1.2, .borderWidth = 1};

    // DialogMsg bounds its text block between blockMinWidth and its own 500, so the minimum must
    // not pass 500. A short text wanting 100 gets 240, and with 2 * (16 + 1 + 10) for inset,
    // border and side margin the dialog is 294 wide.
    s.dialogs = {.titleSize = 18,
                 .messageSize = 16,
                 .titleGap = 10,
                 .okGap = 10,
                 .bottomGap = 20,
                 .textInset = 16,
                 .blockMinWidth = 240,
                 .okSize = QSize(120, 30),
                 .markSide = 24,
                 .markTop = 10,
                 .markRight = 20,
                 .framePadding = 16,
                 .scrollBar = kit::variant(s.scrollBar, [](kit::ScrollBarStyle& b) {
                     // Only the two handle colours differ from the inherited bar.
                     b.handle = c(tp::lineVeil);
                     b.handleActive = c(tp::white);
                 })};

    // The log-in heading, site title and link name no colour, so they carry the text style's
    // default.
    s.forms = {.loginHeading = {.fontSize = 36},
               .signUpHeading = {.fontSize = 18, .color = c(tp::white)},
               .siteTitle = {.fontSize = 24, .weight = QFont::Bold},
               .footer = {.fontSize = 14, .color = c(tp::white)},
               .link = {.fontSize = 18},
               .switchOff = c(tp::switchGrey),
               .labelSize = 14,
               .buttonHeight = 39,
               .signUpButtonWidth = 120,
               .signUpButtonGap = 20,
               .signUpFieldHeight = 40,
               .focusBorder = 2};

    s.passwordForm = {.title = {.fontSize = 36},
                      .titleGap = 10,
                      .fieldBorder = c(tp::fieldGrey),
                      .fieldBorderWidth = 1,
                      .error = {.fontSize = 14, .color = c(tp::errorRed)},
                      .buttonHeight = 40,
                      .buttonTextSize = 14,
                      .spinner = c(tp::white),
                      .spinnerRadius = 20,
                      .spinnerStroke = 4};

    // The default layout's white and black, and its point centre's corner and glow.
    namespace op = origin_palette;
    // Radius, panel height and section gap are read from the inherited point styles, so they
    // follow the default layout. The deposit padding applies that gap above and below only, with 0
    // at the sides.
    s.pointPages = {.panel = {.fill = QBrush(c(op::white)), .radius = s.pointHub.radius},
                    .panelGlow = c(op::hubShadow),
                    .nickname = c(op::black),
                    .cardTitle = c(op::black),
                    .panelHeight = s.pointHub.panelHeight,
                    .depositPadding = QMargins(0, s.gamePoint.sectionGap, 0, s.gamePoint.sectionGap)};
}

}  // namespace

// Callers may keep the reference, as T5LayoutKit does, since the set lives until the program ends.
// The setters must not call this function: re-entering the initialisation of a static is
// undefined.
const T5StyleSet& t5Styles()
{
    static const T5StyleSet set = [] {
        T5StyleSet s;
        // Assigns the base part alone and has to come first, as a later copy would wipe out the
        // picker changes. The four setters write separate entries and read only inherited ones, so
        // their order among themselves is free.
        static_cast<OriginStyleSet&>(s) = originStyles();
        setKit(s);
        setLobby(s);
        setShell(s);
        setPages(s);
        return s;
    }();
    return set;
}
