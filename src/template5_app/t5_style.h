#pragma once
// The looks of the template-5 layout, which re-skins the default layout's pages: the default
// layout's style set with the template-5 pickers, and the measures and fixed colours of the
// template-5 screens, each set once in t5_style.cpp. Colours that follow the template-5 theme
// are not here: the widgets read them from T5ThemeManager when they paint, so a theme chosen in
// the drawer shows at once.

#include "component/origin_style.h"
#include "kit/style.h"

#include <QColor>
#include <QMargins>
#include <QSize>
#include <QtGlobal>

struct T5StyleSet : OriginStyleSet {
    // ---- Lobby: slider, jackpot banner, hall grid, hot-game tabs, category pages, hall tabs ----

    struct SliderStyle {
        qreal screenShare = 0;  // height: the screen's width times this
        int intervalMs = 0;
        int transitionMs = 0;
        int arrowSize = 0;
        int arrowPadding = 0;
        int dotSize = 0;
        int dotGap = 0;
        int dotsBottom = 0;
    };
    SliderStyle slider;

    struct JpBannerStyle {
        const char* asset = "";
        int maxWidth = 0;
        qreal aspect = 0;              // of its picture
        qreal frameShare = 0;          // its inner frame at the right end, of its width
        qreal rowLeftShare = 0;        // the row starts at the width divided by this ...
        qreal rowLeftShareNarrow = 0;  // ... on a screen under 700
        int rowTop = 0;
        int logoTop = 0;  // below the row's top
        int logoWidth = 0;
        int counterGap = 0;       // between the logo and the figure
        qreal figureMiddle = 0;   // of the figure's size, from its top to its middle
        int figureInset = 0;      // the counter's room above its figure
    };
    JpBannerStyle jpBanner;

    // The hall grid's content column (its look is the inherited gameGrid's, re-skinned).
    struct HallGridStyle {
        qreal contentShare = 0;      // of the screen, for the content column ...
        qreal wideContentShare = 0;  // ... from 700 up
    };
    HallGridStyle hallGrid;

    struct HotGameTabStyle {
        int outer = 0;         // left, right and top
        int headingGap = 0;    // between the icon and the title
        int listGap = 0;       // above and below the games
        int gridHeight = 0;    // the two-row grid
        int forwardShort = 0;  // a forward step: the screen's width less this
        qreal wideShare = 0;
    };
    HotGameTabStyle hotGameTab;

    struct CategoryPageStyle {
        int footerGap = 0;      // the grid pages and the narrow list pages
        int gridFooterGap = 0;  // under the platform grid
        qreal gridShare = 0;    // the platform grid's box, of the screen's width
        int hotTabsSide = 0;
        int hotTabsTop = 0;
        int hotFooterGap = 0;
        qreal recentWideShare = 0;  // the recent games' view on a wide screen
    };
    CategoryPageStyle categoryPage;

    struct RecentGamesStyle {
        int loginWidth = 0;
        int loginHeight = 0;
        qreal loginTextSize = 0;
        qreal loginRadius = 0;
    };
    RecentGamesStyle recentGames;

    struct HallTabsStyle {
        int tabsPadding = 0;  // around the group of hall tabs
        int tabGap = 0;       // between tabs and between their lines
        int tabMargin = 0;    // around a tab's picture
        int tabWidth = 0;     // from a screen whose fifth exceeds `tabFifthAbove` ...
        int tabFifthAbove = 0;
        int tabFifthLess = 0;  // ... below it, a fifth of the screen less this
        qreal pulseScale = 0;
        int pulseMs = 0;
        int pulseDelayMs = 0;
        // The chosen tab's ring: the pulse alone (a hundredth of its size) could not be seen.
        QColor chosenRing;
        qreal chosenRingWidth = 0;
        qreal chosenRingRadius = 0;
        const char* tabAssetPrefix = "";
    };
    HallTabsStyle hallTabs;

    // ---- Home page, its bars, the bottom bar and the settings drawer ----

    struct HomeStyle {
        int barHeight = 0;      // the top bar's place while it has no height of its own
        int stripHeight = 0;    // under the bar, when the theme has its gradient
        int marqueeHeight = 0;  // the marquee's place while it has no height of its own
    };
    HomeStyle home;

    // The home page's top bar: the logo at its start, the wallet card or the log-in and sign-up
    // buttons and the menu symbol at its end.
    struct HomeBarStyle {
        struct Sizes {
            int buttonHeight = 0;
            int buttonWidth = 0;
            qreal labelSize = 0;
            qreal letterSpacing = 0;
            int menuSize = 0;
        };
        int wideAbove = 0;  // a screen wider than this has the `wide` sizes
        Sizes wide;
        Sizes narrow;
        int buttonBox = 0;
        int gap = 0;
        int cardGap = 0;
        int leadingWidth = 0;
        int leadingGap = 0;
        int logoPadding = 0;
        int menuPadding = 0;
        qreal amountSize = 0;  // the wallet card's figure
        int refreshGap = 0;
        QColor shadow;
        int elevation = 0;
    };
    HomeBarStyle homeBar;

    struct BottomBarStyle {
        int height = 0;
        int iconSize = 0;
        int iconCircle = 0;  // the circle behind the picture, in themes that have one
        int titleGap = 0;
        qreal titleSize = 0;
        const char* titleFamily = "";
        QColor titleColor;
        QColor pressShade;
        // The retry of a bar whose entries could not be asked for, smaller than a page's: it
        // fits the bar under two lines of words in the titles' size.
        QMargins retryPadding;
    };
    BottomBarStyle bottomBar;

    struct DrawerStyle {
        int wideAbove = 0;  // a screen wider than this has a drawer of `wideWidth`
        int wideWidth = 0;
        int bannerTop = 0;
        int bannerLead = 0;
        int bannerMaxHeight = 0;
        int bannerMinWidth = 0;
        int closeInset = 0;  // the close cross from the top and right edges
        int closeSize = 0;
        qreal closeStroke = 0;
        int themeRowMargin = 0;
        QSize themeList;
        QColor themeMenuFill;  // the theme box's ground
        int panelMargin = 0;
        qreal panelRadius = 0;
        QColor panelFill;
        int itemHeight = 0;
        int itemPad = 0;  // above and below an item
        QColor itemLine;
        int iconSize = 0;
        int iconSide = 0;  // on either side of the icon
        qreal titleSize = 0;
        QColor pressShade;
        int languageHeader = 0;
        int headerFlag = 0;
        qreal languageArrow = 0;  // the language row's arrow, its width
        int entryFlag = 0;
        int entryFlagSide = 0;
    };
    DrawerStyle drawer;

    // ---- Forms, the pages' app bar and dialogs, the wallet and point pages ----

    // The app bar of the pages over the home page; its ground is the theme's first colour.
    kit::AppBarStyle appBar;
    // The text of those pages' loading, empty and failed states, on that ground (dark in every
    // theme), where the default pages' grey was faint.
    kit::TextStyle pageState;

    // The barrier behind a template-5 dialog.
    QColor dialogBarrier;

    // The template-5 button: its label's lines and its outline, when it has one.
    struct T5ButtonStyle {
        qreal lineHeight = 0;  // lines of a label stand this many times its size apart
        qreal borderWidth = 0;
    };
    T5ButtonStyle t5Button;

    // The template-5 dialogs' content: the message box's texts and OK, the full dialog's close
    // mark, the padding of a framed content.
    struct DialogsStyle {
        qreal titleSize = 0;
        qreal messageSize = 0;
        int titleGap = 0;
        int okGap = 0;
        int bottomGap = 0;
        int textInset = 0;  // the text from the box's sides
        int blockMinWidth = 0;
        QSize okSize;
        int markSide = 0;
        int markTop = 0;
        int markRight = 0;
        int framePadding = 0;
        // The bar of a content longer than the window: thin and light on the dialog's dark ground.
        kit::ScrollBarStyle scrollBar;
    };
    DialogsStyle dialogs;

    // The log-in and sign-up forms: the default forms' fields with the template-5 headings,
    // switch and buttons. The headings' and links' colour is the theme's second one.
    struct FormsStyle {
        kit::TextStyle loginHeading;
        kit::TextStyle signUpHeading;
        kit::TextStyle siteTitle;
        kit::TextStyle footer;
        kit::TextStyle link;
        QColor switchOff;
        qreal labelSize = 0;  // the buttons' labels
        qreal buttonHeight = 0;
        qreal signUpButtonWidth = 0;
        int signUpButtonGap = 0;
        int signUpFieldHeight = 0;
        qreal focusBorder = 0;  // the sign-up fields' outline while focused
    };
    FormsStyle forms;

    // The password form: the default form's fields, labels and limits with the template-5
    // heading (in the theme's second colour), outline and button.
    struct PasswordFormStyle {
        kit::TextStyle title;
        int titleGap = 0;
        QColor fieldBorder;
        qreal fieldBorderWidth = 0;
        kit::TextStyle error;
        qreal buttonHeight = 0;
        qreal buttonTextSize = 0;
        QColor spinner;
        int spinnerRadius = 0;
        qreal spinnerStroke = 0;
    };
    PasswordFormStyle passwordForm;

    // The point centre's and the withdrawal's balance panel: a white box on the themed page.
    struct PointPagesStyle {
        kit::CardStyle panel;
        QColor panelGlow;
        QColor nickname;
        QColor cardTitle;  // the point centre's card titles
        int panelHeight = 0;      // the withdrawal's balance panel
        QMargins depositPadding;  // around the deposit page's sections
    };
    PointPagesStyle pointPages;
};

const T5StyleSet& t5Styles();
