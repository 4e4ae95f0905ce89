#pragma once
// The default layout's looks: the kit's StyleSet it hands the shared screens, and OriginStyleSet,
// whose records style the layout's own buttons, dialogs, pages and game screen. Widgets read these
// instead of holding literals.

#include "component/game_point_center/point_panel.h"
#include "component/hall_grid_look.h"
#include "component/origin_palette.h"
#include "flows/add_bank_card.h"
#include "flows/money/profile_view.h"
#include "kit/daily_award_view.h"
#include "kit/choice_tile.h"
#include "kit/list_style.h"
#include "kit/style.h"

#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QMargins>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <functional>

namespace origin_style {

// The styles of the default layout (and of the template-5 layout, which re-skins its pages):
// what its LayoutKit hands the shared screens, and the base of the layout's own variants.
const kit::StyleSet& styleSet();

// The gold of the pager's buttons and of a chosen chip, top to bottom, spanning what it fills.
QLinearGradient goldGradient();

// The failed and waiting states of a lobby's part (its halls, a hall's platforms): the layout
// kit's page states with words readable on the lobby's ground.
kit::PageStyle lobbyPartLook();

}  // namespace origin_style

// The default layout's style set: the kit's StyleSet (what the layout kit hands the shared
// screens) and the typed records of the layout's own screens. Every value is set in
// origin_style.cpp, from the layout's palette; template-5 re-skins a copy of it.
struct OriginStyleSet : kit::StyleSet {
    // ---- Shared buttons, dialogs, pages and the game screen ----
    // Gradient button.
    struct LinearButtonStyle {
        QList<QColor> defaultColors;  // without colours of its own
    };
    LinearButtonStyle linearButton;

    // Filter chip of the record pages.
    struct SelectorChipStyle {
        int height = 0;
        qreal radius = 0;
        QColor idleFill;
        QColor text;
        qreal textSize = 0;
    };
    SelectorChipStyle selectorChip;

    // Border button of the app bars.
    struct BorderButtonStyle {
        QSize defaultSize;
        qreal radius = 0;
        qreal borderWidth = 0;
        QColor defaultFill;
        QColor textOnFill;
        QColor textPlain;
        int longText = 0;  // a text of this many characters or more is written small...
        qreal longTextSize = 0;
        qreal textRoom = 0;  // ...unless it fits the box with this much room at each end
    };
    BorderButtonStyle borderButton;

    // White-outlined pill.
    struct OutlineButtonStyle {
        QSize size;
        qreal radius = 0;
        qreal borderWidth = 0;
        QColor color;  // outline and text
        qreal textSize = 0;
    };
    OutlineButtonStyle outlineButton;

    // Drop-down lists (the settings drawer's language and theme).
    struct DropDownStyle {
        int inset = 0;  // between the entry and the arrow
        qreal arrowSize = 0;
    };
    DropDownStyle dropDown;

    // Error message dialog.
    struct ErrMsgStyle {
        QColor background;
        qreal radius = 0;
        int width = 0;
        int padding = 0;
        QColor text;
        qreal titleSize = 0;
        qreal messageSize = 0;
        int titleGap = 0;  // between the title and the message
        int buttonGap = 0;  // between the message and OK
        QSize buttonSize;
    };
    ErrMsgStyle errMsg;

    // Sheets along the bottom edge (success, password change): their grab handle.
    struct SheetStyle {
        QSize handleSize;
        int handleMargin = 0;  // around the bar: a box tall enough for a finger
        QColor handle;
    };
    SheetStyle sheet;

    // Success sheet.
    struct SuccessSheetStyle {
        int height = 0;
        QColor background;
        int handleTop = 0;
        int pictureSize = 0;
        int pictureGap = 0;  // between the handle and the picture
        int messageHeight = 0;
        QColor message;
        qreal messageSize = 0;
        QSize buttonSize;
        int buttonBottom = 0;  // from the sheet's bottom edge
        qreal radius = 0;  // the sheet's upper corners
    };
    SuccessSheetStyle successSheet;

    // Password-change sheet.
    struct ChangePwdStyle {
        int height = 0;
        QColor panel;
        qreal radius = 0;  // the sheet's upper corners
        int columnWidth = 0;  // at most
        int inset = 0;  // left and right, when the window is narrower
        qreal titleSize = 0;
        int titleGap = 0;
        int rowHeight = 0;  // a label over its field
        qreal labelSize = 0;
        int labelGap = 0;
        int maxLength = 0;
        QColor error;
        qreal errorSize = 0;
        QSize buttonSize;
        qreal buttonTextSize = 0;
        int spinner = 0;
        qreal spinnerStroke = 0;
        // The fields: white boxes with a rounded outline, the label over them in white; the box's
        // height is the row's less the label's line, measured in the fonts of the sheet's time.
        kit::FieldStyle field;
    };
    ChangePwdStyle changePwd;

    // Feedback dialog.
    struct FeedbackStyle {
        qreal widthShare = 0;  // of the screen
        qreal heightShare = 0;  // of the screen
        qreal radius = 0;
        QColor panelTop;
        QColor panelBottom;
        int headerHeight = 0;
        int closeSize = 0;
        int padding = 0;
        int gap = 0;
        QSize titleBar;
        QColor titleBarFill;
        qreal titleSize = 0;
        int chipHeight = 0;
        int chipPadding = 0;
        qreal chipSize = 0;
        QColor chipOn;
        QColor chipOnText;
        QColor chipOff;
        QColor chipOffText;
        int remarkHeight = 0;
        QColor fieldFill;
        QColor fieldText;
        QColor hint;
        qreal hintMinSize = 0;  // a long hint shrinks down to this
        QColor fieldFocus;  // a contact field's outline while focused
        qreal fieldRadius = 0;
        qreal textSize = 0;
        qreal counterSize = 0;
        QColor counter;
        int rowHeight = 0;
        int labelParts = 0;  // of the row's width, against the field's
        int fieldParts = 0;
        qreal labelSize = 0;
        QSize buttonSize;
        qreal buttonTextSize = 0;
        int scrollBarWidth = 0;
    };
    FeedbackStyle feedback;

    // Mail and announcement dialog.
    struct MailContentStyle {
        QSize titleBar;
        QColor titleFill;
        QColor titleText;
        qreal titleSize = 0;
        int titleInset = 0;
        int closeSize = 0;
        qreal radius = 0;  // the dialog's corners, the title bar's upper ones
        QColor fill;
        QColor text;
        qreal textSize = 0;
        int padding = 0;
        int minHeight = 0;  // the content box
        qreal maxScreenShare = 0;  // of the screen height
    };
    MailContentStyle mailContent;

    // The translucent blue band of the message dialog and the forward hint.
    struct HintBandStyle {
        QList<QColor> colors;
        qreal width = 0;
        qreal height = 0;
        qreal titleLeft = 0;
        qreal titleTop = 0;
        qreal bodyHeight = 0;
        QColor bodyText;
        qreal bodyTextSize = 0;
        QColor dialogFill;
        qreal cornerRadius = 0;
        qreal buttonWidth = 0;
        qreal buttonHeight = 0;
        qreal buttonTextSize = 0;
        qreal actionPadding = 0;
    };
    HintBandStyle hintBand;

    // Pop-up announcements.
    struct PopupStyle {
        int maxWidth = 0;
        int minHeight = 0;
        int maxHeight = 0;
        qreal share = 0;  // of the screen's width and height
        qreal wideContent = 0;
        int buttonWidth = 0;
        int buttonHeight = 0;
        QColor buttonFill;
        QColor buttonText;
        int turnMs = 0;
        qreal titleSize = 0;
        qreal textSize = 0;
        QColor title;
        QColor text;
        QColor outline;
        qreal outlineWidth = 0;
        int textBoxWithPicture = 0;  // the texts' box under a picture, at least
        qreal pictureShare = 0;  // of the carousel's height, for a picture
        int padding = 0;
    };
    PopupStyle popup;

    // Contacts sheet.
    struct ContactStyle {
        QColor panel;
        qreal heightShare = 0;  // of the screen's height
        int rowWidth = 0;
        qreal rowShare = 0;  // of the screen's width, when narrower
        int qrSize = 0;
        qreal qrRadius = 0;
        qreal textSize = 0;
        int linkLeastTextSize = 0;  // a link too long for its row is written smaller, down to this
        QColor text;
        int rowGap = 0;
        int padding = 0;
    };
    ContactStyle contact;

    // Game screen.
    struct GamePageStyle {
        QColor background;
        QColor backgroundVr;  // the vr provider's pages are white
        QColor foreground;  // the bar's controls and the address error
        QColor foregroundVr;  // ... on the vr provider's white page
        qreal barHeight = 0;
        qreal closeSize = 0;
        qreal closeTop = 0;
        qreal closeRight = 0;
        qreal balanceLead = 0;
        qreal balanceGap = 0;
        qreal currencySize = 0;
        qreal amountSize = 0;
        qreal reconnectSize = 0;
        qreal reloadSize = 0;
        qreal reloadStroke = 0;
        qreal urlErrorSize = 0;
        int launchErrorDelayMs = 0;
        int launchErrorShowMs = 0;
        qreal launchErrorTextSize = 0;
        QColor launchErrorFill;
        int toastShowMs = 0;
        QColor toastFill;  // the default snack bar look
        qreal snackTextSize = 0;
        qreal snackPadding = 0;
    };
    GamePageStyle gamePage;

    // Log-in page.
    struct LoginPageStyle {
        QColor background;  // under the backdrop
        const char* backdrop = nullptr;
        const char* close = nullptr;
        int closeWidth = 0;
        QSize logoMin;
        QSize logoMax;
        int columnWidth = 0;  // the fields and the rows under them
        int spacing = 0;
        const char* userIcon = nullptr;
        const char* passIcon = nullptr;
        const char* eyeWhileHidden = nullptr;
        const char* eyeWhileShown = nullptr;
        int maxLength = 0;
        qreal keepMeSize = 0;
        QSize switchSize;
        QSize buttonSize;
        qreal buttonTextSize = 0;
        qreal footerSize = 0;
        QColor link;
        QColor switchOn;  // "keep me signed in"
        QColor switchOff;
        qreal buttonBorder = 0;  // the outlined buttons
        int footerBottom = 0;
        // The fields: white boxes, grey icons and hints, the message under the box.
        kit::FieldStyle field;
    };
    LoginPageStyle loginPage;

    // Sign-up page.
    struct RegisterPageStyle {
        QColor titleText;
        QColor siteTitle;
        qreal titleSize = 0;
        int closeWidth = 0;
        int headHeight = 0;
        QSize fieldSize;
        int spacing = 0;
        int accountMax = 0;
        int nicknameMax = 0;
        int passwordMax = 0;
        int mobileMax = 0;
        int codeMax = 0;
        QSize submitSize;
        qreal submitTextSize = 0;
        int buttonGap = 0;
        // White boxes with the label over them in white.
        kit::FieldStyle field;
    };
    RegisterPageStyle registerPage;

    // The home page's frame.
    struct HomeShellStyle {
        int barHeight = 0;
        int leadingWidth = 0;  // without a logo fit of the build
        int leadingGap = 0;
        int logoLead = 0;
        int logoMaxWidth = 0;
        int logoMinHeight = 0;
        int logoMaxHeight = 0;
        int logoBottom = 0;
        int logoMinWidth = 0;  // indexLogoMinWidth without the fit-to-width logo
        int logoFitWidthMax = 0;
        int wideAbove = 0;  // the inline log-in fields from this width on
        QSize inlineField;
        int inlinePadding = 0;
        qreal inlineRadius = 0;
        QColor inlineFill;
        QColor inlineBorder;
        qreal inlineTextSize = 0;
        int buttonHeight = 0;
        int gapSmall = 0;
        int gapField = 0;
        int gap = 0;
        int menuSize = 0;
        qreal menuRadius = 0;
        qreal menuStroke = 0;
        QColor menuPressed;  // laid over the menu button while pressed
        int stripHeight = 0;
    };
    HomeShellStyle homeShell;

    // Settings drawer.
    struct SettingsDrawerStyle {
        int width = 0;  // the drawer at the end edge (a narrower window: all of it)
        int headerTop = 0;
        int headerLead = 0;
        int headerGap = 0;  // between the lists and before the close button
        int headerTrail = 0;
        int headerBottom = 0;
        QSize languageList;
        QSize themeList;
        QSize flag;
        int flagGap = 0;
        qreal listTextSize = 0;
        int swatch = 0;
        int swatchGap = 0;
        int closeSize = 0;
        int rowHeight = 0;
        int rowIndent = 0;
        int iconSize = 0;
        int iconGap = 0;
        qreal titleSize = 0;
        QColor rowPressed;  // laid over a pressed row
        QSize badge;  // at least; a longer number widens it
        qreal badgeRadius = 0;
        QColor badgeFill;
        qreal badgeTextSize = 0;
        int badgeBeyond = 0;  // past the icon's right edge
    };
    SettingsDrawerStyle settingsDrawer;

    // The log-in page's jackpot panel.
    struct LoginJackpotStyle {
        int sidePadding = 0;
        qreal groundTop = 0;
        qreal groundRadius = 0;
        const char* titleAsset = nullptr;
        qreal titleAspect = 0;  // height / width of the title picture
        int titleOverlap = 0;
        int bottomGap = 0;
        int logoGap = 0;  // above a provider's logo, narrow layout only
        int logoMaxHeight = 0;
        int rowPadding = 0;
        int rowMinHeight = 0;
        int iconGap = 0;
        int listGap = 0;
        int listGapWide = 0;
        int listButtonWidth = 0;
        const char* listButtonAsset = nullptr;
        int dividerAbove = 0;
        int dividerBelow = 0;
        int dividerIndent = 0;
        QColor divider;
    };
    LoginJackpotStyle loginJackpot;

    // Category page frame of the lobbies.
    struct CategoryFrameStyle {
        // The layout's page without an app bar (the lobby's tab strip is above it), transparent over the
        // lobby's ground, its body edge to edge.
        kit::PageStyle pageStyle;
        int sliderInset = 0;  // left and right of the slider
        int footerGap = 0;  // between the content and the footer
    };
    CategoryFrameStyle categoryFrame;

    // Provider menus and hall tabs.
    struct ProviderMenuStyle {
        // The tile grid: tiles of at most 120 and 5 apart, 8 between lines, 2.8 as wide as high.
        int barStep = 0;
        int barColumnGap = 0;
        int barRowGap = 0;
        qreal barTileAspect = 0;
        int barLogoHeight = 0;
        int barLogoInset = 0;
        qreal tileRadius = 0;
        QColor tileBorder;
        QColor tileTitle;
        qreal tileTitleSize = 0;
        QList<QColor> goldTile;
        QList<QColor> blueTile;
        // The row of logos: wide above 700 of offered width.
        int wideAbove = 0;
        int itemWide = 0;
        int itemNarrow = 0;
        int itemMin = 0;
        int logoBoxWide = 0;
        int logoBoxNarrow = 0;
        int logoWide = 0;
        int logoNarrow = 0;
        int logoNarrowIdleHeight = 0;
        qreal pulseStrength = 0;
        int pulseMs = 0;
        int arrowsFrom = 0;  // platforms
        int arrowInset = 0;
        int arrowWidth = 0;
        int arrowStep = 0;
        int arrowScrollMs = 0;
        QColor arrowFill;
        QColor arrowChevron;
        qreal arrowStroke = 0;
        qreal arrowChevronSize = 0;
        // A hall tab.
        int tabHeight = 0;
        int tabMinWidth = 0;
        qreal badgeSize = 0;
        QColor badgeSelected;
        qreal iconBox = 0;
        qreal iconInset = 0;
        qreal iconRadius = 0;
        QSizeF labelSize;
        qreal labelBottom = 0;
        qreal labelRadius = 0;
        qreal labelTextSize = 0;
        QColor labelText;
    };
    ProviderMenuStyle providerMenu;

    // The hall's game grid (narrow form).
    struct GameGridStyle {
        // What the template-5 grid re-skins. Its tiles and rows of the games: 120 a column by the
        // screen, 5 once it is 700 wide, 3 between columns, tiles 0.58 as wide as high, the picture
        // at most 128 with the title under it; the same with the picture card in list mode. The
        // tiles' titles take the theme's colour, which the player may change: the grid sets it.
        HallGridLook look;
        // The wide grid's: as many columns as tiles of 150 and 10 between start in the list's width,
        // 10 between rows, tiles 0.6 as wide as high, the picture 130 (the rows of list mode as above).
        kit::GameGridStyle wideGrid;
        kit::GameGridStyle wideCardList;
        int topGap = 0;
        int smallGap = 0;
        int gap = 0;
        int gmRowGap = 0;  // above and below the logo row
        int bandGap = 0;  // above and below the tile grid in its band
        int tabRowHeight = 0;
        int tabCount = 0;  // platforms in the tab row; the rest in the side column
        int allTabShares = 0;
        int fewTabShares = 0;  // each tab when there are fewer than 3 platforms
        int sideWidth = 0;
        int sideCellHeight = 0;
        int stripLogo = 0;
        QColor stripSelected;
        QColor stripTitle;
        int stripTitleSize = 0;
        int wideContent = 0;  // the content column's width on a wide screen ...
        qreal contentShare = 0;  // ... and its share of a narrow one
        int searchRowHeight = 0;
        int fieldHeight = 0;
        int fieldPadding = 0;
        int fieldTextSize = 0;
        QColor fieldFill;
        QColor fieldText;
        int searchSlot = 0;
        int searchIconSize = 0;
        const char* searchIcon = nullptr;
        const char* closeIcon = nullptr;
        int closeSize = 0;
        int toggleSize = 0;
        int chipHeight = 0;
        int chipMinWidth = 0;
        int chipMaxWidth = 0;
        int chipTextSize = 0;
        int chipSpacing = 0;
        int chipRunSpacing = 0;
        int chipsBottomGap = 0;
        int separatorLogoWidth = 0;
        int separatorLogoHeight = 0;
        int ruleThickness = 0;
        QColor rule;
        int jackpotBadge = 0;
        int jackpotBadgeRight = 0;
        const char* jackpotBadgeIcon = nullptr;
    };
    GameGridStyle gameGrid;

    // Jackpot counter, banner and winners.
    struct JackpotStyle {
        QColor figure;
        const char* figureFamily = nullptr;
        qreal counterSize = 0;
        qreal bannerSize = 0;
        qreal bannerSizeBig = 0;
        int bigBannerAbove = 0;  // screen width
        int leastFittedSize = 0;  // a figure fitted to a banner is never written smaller
        int titleSize = 0;  // "JACKPOT" before the first figure
        int areaHeight = 0;
        QSize bannerArea;
        QSize counterArea;
        int figureMaxWidth = 0;  // the painter lays a figure out up to this width
        int crownSize = 0;
        const char* crownAsset = nullptr;
        // The banner over a grid.
        const char* bannerAsset = nullptr;
        int bannerMaxWidth = 0;
        qreal bannerAspect = 0;  // of its picture
        qreal bannerFrameShare = 0;  // its frame at the right end, of its width
        int logoMaxWidth = 0;
        int wideBannerAbove = 0;  // banner width: the logo further in
        int logoLeft = 0;
        int logoLeftWide = 0;
        int tallBannerAbove = 0;  // banner width: the logo higher up
        int logoBottom = 0;
        int logoBottomTall = 0;
        int counterTop = 0;
        qreal bounceHeight = 0;
        int bounceMs = 0;
    };
    JackpotStyle jackpot;

    struct WinnersStyle {
        QSize emptyBox;
        QColor background;
        QColor greyRow;
        QColor whiteRow;
        QColor text;
        qreal textSize = 0;
        int leftGap = 0;
        int rightGap = 0;
        int rowPadding = 0;
    };
    WinnersStyle winners;

    // The lobby page.
    struct LobbyStyle {
        int stripHeight = 0;
        QColor emptyGround;  // before any hall has a page
        QColor failedText;   // the words of a failed hall list, on the empty ground
        // The hall tabs' label colours.
        QColor slot;
        QColor live;
        QColor sport;
        QColor lottery;
        QColor rngtable;
        QColor cockfight;
        QColor arcade;
        QColor fish;
        QColor hot;
        QColor recent;
        int meBarHeight = 0;
        QColor meBar;
    };
    LobbyStyle lobby;

    // Point centre: the deposit, withdrawal and account binding pages.
    struct PointCentreStyle {
        QColor background;  // the app bar of the pages
        QColor text;  // the app bar's title and the labels
        qreal titleSize = 0;
        int sideInset = 0;  // titles from the column's sides
        int fieldInset = 0;  // a field on every side
        int sectionGap = 0;
        int submitGap = 0;  // above and below the submit button
        // The section title.
        qreal sectionTitleSize = 0;
        qreal sectionTitleSpacing = 0;
        // The button: black text on the gold gradient unless given colours.
        int buttonWidth = 0;
        int buttonHeight = 0;
        qreal buttonTextSize = 0;
        qreal buttonRadius = 0;
        QList<QColor> greyButton;
        QList<QColor> whiteButton;
        int sectionIcon = 0;
        QColor sectionIconColour;
        qreal labelSize = 0;  // "account password", "withdrawal password"
        int bodyTop = 0;  // the binding page's column, above and below
        int sectionTitlePadding = 0;  // above and below a section title
        // The binding page's parts: its hint lines ("# ...") red, then white.
        kit::ProfileView::Style profile;
    };
    PointCentreStyle pointCentre;

    // The add-bank card of the withdrawal page.
    struct AddBankStyle {
        kit::AddBankCard::Measures measures;
        const char* plusClosed = nullptr;  // black on the gold
        const char* plusOpen = nullptr;  // white on the veil
        qreal titleSize = 0;
        QFont::Weight titleWeight = QFont::Normal;
        kit::TextStyle bankLabel;
        int cancelHeight = 0;
        int addHeight = 0;
        qreal addSpacing = 0;  // letters of the add button
        QColor lineClosed;  // the plus and the title, closed ...
        QColor lineOpen;  // ... and open
        QColor openFill;
    };
    AddBankStyle addBank;

    // The withdrawal page.
    struct WithdrawPageStyle {
        int cardMargin = 0;  // the balance card, around it
        int cardSideInset = 0;  // ... inside it, left and right
        int cardTopInset = 0;  // ... above and below
        qreal cardRadius = 0;
        int cardNarrower = 0;  // than the screen
        QColor cardEdge;
        QColor cardGlow;
        qreal cardGlowBlur = 0;
        qreal cardGlowOffset = 0;
        QColor cardTop;
        QColor cardBottom;
        qreal cardFillFrom = 0;  // the gradient's first stop
        int levelSize = 0;
        int levelGap = 0;
        int nameColumnHeight = 0;
        qreal nicknameSize = 0;
        qreal amountSize = 0;
        QColor turnoverCard;
        int cardsHeight = 0;  // the row of bound cards
        QList<QColor> bankCard;
        QList<QColor> copyButton;
    };
    WithdrawPageStyle withdrawPage;

    // The profile page.
    struct ProfilePageStyle {
        QColor groundTop;
        QColor groundBottom;
        QColor card;
        QColor bar;
        qreal cardShare = 0;  // of the screen's width
        int cardMax = 0;
        qreal cardRadius = 0;
        int cardTop = 0;  // above and below the card
        int decorationSize = 0;
        int avatarSize = 0;
        QSize barSize;
        int columnGap = 0;
        qreal idSize = 0;
        QColor id;
        int closeSize = 0;
        const char* avatarCode = nullptr;
    };
    ProfilePageStyle profilePage;

    // ---- Feed, record pages, promotions and the point centre ----
    // Image slider
    struct ImageSliderStyle {
        int intervalMs = 0;
        int transitionMs = 0;
        qreal enlargeFactor = 0;
        // Height without a given one: the screen's width times 420 / 1280, or this on a wide layout.
        double widthShare = 0;
        double wideLayoutHeight = 0;
        qreal progressStroke = 0;
        QColor missingFill;  // behind "... NOT FOUND"
        QColor missingText;
        const char* fallbackAsset = nullptr;
        const char* fallbackAnimatedAsset = nullptr;
        const char* animatedFallbackSite = nullptr;  // the site that shows the moving one
    };
    ImageSliderStyle imageSlider;

    // Marquee bar
    struct MarqueeStyle {
        int height = 0;
        int iconSlot = 0;
        int iconSize = 0;
        QColor icon;  // the speaker, small and grey
        qreal textSize = 0;
        qreal velocity = 0;
        qreal gap = 0;
        int rampMs = 0;
        qreal fadeShare = 0;
        const char* iconAsset = nullptr;
    };
    MarqueeStyle marquee;

    // Page footer
    struct FooterStyle {
        int linksHeight = 0;
        int versionHeight = 0;
        qreal smallTextSize = 0;
        QColor smallText;  // the links and the version
        QColor divider;
        int dividerHeight = 0;
        int linkPadding = 0;  // each side of a link
        int logoHeight = 0;
        int fixedLogoWidth = 0;  // the logos drawn at one width
        int logoSidePadding = 0;
        int logoTopPadding = 0;
        int noticeHeight = 0;
        int noticeRowHeight = 0;
        int limitSize = 0;
        int titleDrop = 0;  // the title stands this much lower than the picture's top
        int noticeGap = 0;
        int noticeTextWidth = 0;
        int noticeTextMinWidth = 0;
        qreal noticeTextSize = 0;
        QColor noticeText;
        const char* limitAsset = nullptr;
    };
    FooterStyle footer;

    // Leader board
    struct RankListStyle {
        int stripMinWidth = 0;
        int boardWidth = 0;  // the strip's widest too
        int boardHeight = 0;
        qreal boardRadius = 0;  // the background's lower corners
        int headerHeight = 0;
        int headerInset = 0;  // "Won" from the strip's right and bottom edges
        QColor shade;
        QColor row;
        QColor rowOdd;
        int rowMinHeight = 0;
        int rowMaxHeight = 0;
        int rowGap = 0;
        int gameWidthWide = 0;
        int gameWidthNarrow = 0;
        int payoutGap = 0;
        int payoutWidth = 0;
        qreal rowTextSize = 0;
        QColor rowText;
        int tabHeight = 0;
        qreal tabRadius = 0;  // the tab's upper corners
        int tabPadding = 0;
        int tabGap = 0;  // between two tabs
        QSize tabIcon;
        int tabIconGap = 0;
        qreal tabTitleSize = 0;
        qreal tabNoteSize = 0;
        QColor tabText;
        QColor tabTextDim;
        QColor selectedLeft;
        QColor selectedRight;
        QColor idleTop;
        QColor idleBottom;
        const char* backgroundAsset = nullptr;
        const char* frameAsset = nullptr;
    };
    RankListStyle rankList;

    // A place's medal
    struct PrizeMedalStyle {
        QSize size;
        int numberLeft = 0;
        int numberTop = 0;
        qreal numberSize = 0;
        QColor number;
    };
    PrizeMedalStyle prizeMedal;

    // Wallet card
    struct AmountCardStyle {
        QSize size;
        int giftWidth = 0;
        qreal giftPulse = 0;  // the gift grows to this and back
        int giftPulseMs = 0;
        int giftGap = 0;
        qreal levelSize = 0;
        int depositWidth = 0;
        int levelGap = 0;
        qreal nicknameSize = 0;
        qreal currencySize = 0;
        qreal amountSize = 0;
        qreal reconnectSize = 0;
        int refreshGap = 0;
        int refreshSize = 0;
        qreal refreshRadius = 0;
        qreal refreshBorder = 0;
        int refreshIcon = 0;
        int spinnerSize = 0;
        qreal spinnerStroke = 0;
        const char* giftAsset = nullptr;
        const char* depositAsset = nullptr;
        const char* refreshAsset = nullptr;
    };
    AmountCardStyle amountCard;

    // Hot-game tab
    struct HotTabStyle {
        int outerLeft = 0;
        int outerTop = 0;
        int outerRight = 0;
        int topGap = 0;
        int headingHeight = 0;
        int headingGap = 0;
        int listGap = 0;
        int bottomGap = 0;
        qreal titleSize = 0;
        QColor title;
        // Heights of the panel: on the wide layout, and as shares of the screen's width on the others.
        double singleWide = 0;
        double singleExtra = 0;  // W / 4 + this
        double multiWide = 0;
        double multiExtra = 0;  // W / 2 + this
        double jackpotGroupWide = 0;
        double jackpotExtraWide = 0;
        double jackpotGroupExtra = 0;  // (W / 4 + this) per group ...
        double jackpotGap = 0;  // ... + this × (groups + 1) ...
        double jackpotExtra = 0;  // ... + this
        // A tile of a line: a box 138 × 180 with 10 each side.
        int tileSide = 0;
        QSize tileBox;
        int tileInsetWide = 0;
        int tileInset = 0;
        int pictureHeight = 0;
        int pictureMinHeight = 0;
        qreal lineRadius = 0;
        qreal gridRadius = 0;
        int nameGap = 0;
        qreal nameSize = 0;
        QColor name;
        int gridSpacing = 0;
        QSize gridLogo;
        int gridCodeBox = 0;
        int groupGap = 0;
        const char* backgroundPrefix = nullptr;
        int forwardSize = 0;  // the forward button beside a line (template-5)
        qreal forwardStroke = 0;
        int forwardFreeBelow = 0;
        int forwardMs = 0;
    };
    HotTabStyle hotTab;

    // Recent games
    struct RecentStyle {
        QSize card;
        int cardSide = 0;  // each side of a card
        int picture = 0;
        int stripHeight = 0;
        QColor strip;
        int stripLogoHeight = 0;
        qreal nameSize = 0;
    };
    RecentStyle recent;

    // Platform-list pages (live, sport, cockfight)
    struct PlatformPageStyle {
        double sliderShare = 0;  // the slider's height: the screen's width × this
        double sliderWideLayout = 0;
        int sliderInset = 0;
        int cardRowGap = 0;
        int cardColumnGap = 0;
        int cardMaxWidth = 0;
        qreal cardAspect = 0;
        int footerGap = 0;
        int listSide = 0;
        int listBottom = 0;
        int listWideWidth = 0;
        qreal listRadius = 0;
        QColor listTop;
        QColor listBottomColour;
        int cardInset = 0;
        int lastCardGap = 0;
        int cardTop = 0;
        int cardMinHeight = 0;
        int cardMaxHeight = 0;
        qreal cardRadius = 0;
        qreal titleSize = 0;
        QColor title;
    };
    PlatformPageStyle platformPage;

    // Hot-games page
    struct HotPageStyle {
        int bandMin = 0;  // the wide band: at least this, else a quarter of the width
        int bandRightFree = 0;
        int rankSide = 0;  // the leader board's inset on a narrow page
        int rankVertical = 0;
        int tabsSide = 0;
        int tabsTop = 0;
        int footerGap = 0;
        int wideFrom = 0;  // content this wide takes the wide form
    };
    HotPageStyle hotPage;

    // Recent-games page
    struct RecentPageStyle {
        int top = 0;
        qreal hintSize = 0;
        int hintGap = 0;
        QSize loginButton;
    };
    RecentPageStyle recentPage;

    // Wide game grid
    struct WideGridStyle {
        double sliderShare = 0;  // the top block and its slider: a quarter of the width
        int sliderShares = 0;  // the slider's part of the top block ...
        int toolsShares = 0;  // ... and the banner and search's
        int sliderGap = 0;
        int bannerGap = 0;
        int searchGap = 0;
        int menuGap = 0;
        int listGap = 0;
        int listInset = 0;
        int footerGap = 0;
    };
    WideGridStyle wideGrid;

    // The promotion list page
    struct PromoListStyle {
        int topGap = 0;
        int recordsRow = 0;
        int recordsRight = 0;
        QSize recordsButton;
        qreal recordsTextSize = 0;
        int cellMaxWidth = 0;
        qreal cellAspect = 0;  // square cells
        int cellSpacing = 0;
        int gridPadding = 0;
        QColor buttonBox;
    };
    PromoListStyle promoList;

    // The dark promotion dialogs (detail, records)
    struct PromoDialogStyle {
        QColor fill;
        qreal radius = 0;
        int maxWidth = 0;
        qreal widthShare = 0;  // of the screen, when narrower
        int padding = 0;
        QColor text;
        qreal titleSize = 0;
        qreal textSize = 0;
        int gap = 0;
        QSize button;
        qreal buttonTextSize = 0;
    };
    PromoDialogStyle promoDialog;

    // The promotion's detail dialog
    struct PromoDetailStyle {
        int minContentHeight = 0;
        int barHeight = 0;
        int endSpace = 0;  // under the content, so the bar covers none of it
        QColor border;
        qreal contentRadius = 0;
        qreal pictureRadius = 0;
        qreal barRadius = 0;  // the bar's lower corners
    };
    PromoDetailStyle promoDetail;

    // The player's records dialog
    struct PromoRecordsStyle {
        int endSpace = 0;
        int backBottom = 0;
        qreal minHeightShare = 0;  // of the window
        int failedHeight = 0;  // the failed load's text and retry
    };
    PromoRecordsStyle promoRecords;

    // One promotion record
    struct PromoRecordCardStyle {
        QColor frame;
        qreal radius = 0;
        QMargins padding;
        int rowGap = 0;
        int chipGap = 0;
        qreal textSize = 0;
        QColor text;
        QColor divider;
        int dividerHeight = 0;
        qreal bonusTitleSize = 0;
        qreal bonusSize = 0;
        QColor bonus;
        int currencyGap = 0;
        QColor currency;
        qreal statusSize = 0;
        QColor statusFrame;
        QMargins statusPadding;
    };
    PromoRecordCardStyle promoRecordCard;

    // The daily log-in bonus dialog: the kit's panel on a purple ground.
    struct DailyAwardStyle {
        kit::DailyAwardStyle panel;
        QColor top;  // the dialog's ground, top left ...
        QColor bottom;  // ... to bottom right
        qreal radius = 0;
    };
    DailyAwardStyle dailyAward;

    // The game point centre's pieces (the section title, the labelled field, the gold button, the
    // tiles, the bonus box) and its deposit page; the template-5 pages that reuse them keep these.
    struct GamePointStyle {
        int sideInset = 0;   // titles and fields from the column's sides
        int sectionGap = 0;  // between the parts of a form
        // Section title ("1. Payment channels")
        qreal titleSize = 0;
        qreal titleLetterSpacing = 0;
        // Labelled field: white box, black text, a red border while the entry is refused
        int fieldMargin = 0;  // the whole field, from every side
        kit::FieldStyle field;
        // Gold button: the five golds top to bottom (a button given colours lays those instead),
        // grey when it cannot be pressed
        int buttonWidth = 0;
        qreal buttonTextSize = 0;
        qreal buttonRadius = 0;
        kit::ButtonStyle button;
        // Tiles of the payment types and channels
        int tileMaxEdge = 0;
        int tileShrink = 0;        // a third of the screen less this
        int tileGap = 0;
        int typePictureInset = 0;  // a type's picture is this much narrower than its tile
        int channelInsetX = 0;     // a channel tile's content from its sides ...
        int channelInsetY = 0;     // ... and from top and bottom
        int channelMinContent = 0;
        qreal channelTitleSize = 0;
        kit::ChoiceTile::Look typeTile;
        kit::ChoiceTile::Look channelTile;
        // The payment types as pills (the template-5 deposit page): only the title, gold all over
        // when chosen, grey otherwise.
        int pillHeight = 0;
        int pillMinContent = 0;
        kit::ChoiceTile::Look typePill;
        // Bank cards of the bank-transfer form
        kit::ChoiceFrame::Look cardFrame;
        int cardsHeight = 0;
        // Bonus box
        qreal bonusBoxSize = 0;
        qreal warningIconSize = 0;
        const char* warningIcon = nullptr;
        // The deposit page
        int panelMargin = 0;
        qreal panelRadius = 0;
        qreal panelBorder = 0;
        QLinearGradient panelFill;
        qreal nicknameSize = 0;
        int dividerHeight = 0;
        int spinnerSide = 0;
        int submitHeight = 0;
        qreal hintSize = 0;
        QList<QColor> orderCard;
        QList<QColor> copyButtons;
        QColor text;       // titles, labels, the nickname and the hints on the dark panel
        QColor warning;    // the bonus box's warning
        QColor divider;    // under the nickname
        QColor panelEdge;  // the panel's border

        // The edge of a tile for a screen of that width.
        int tileEdge(int screenWidth) const { return qMax(1, qMin(tileMaxEdge, screenWidth / 3 - tileShrink)); }
    };
    GamePointStyle gamePoint;

    // The wallet page
    struct PointWalletStyle {
        QColor page;  // the ground under the boxes
        QColor box;  // the boxes and the provider cards
        QColor cardEdge;  // a provider card's outline
        QColor ink;  // the texts and the shortcuts' pictures
        QColor control;  // the collect button and the spinners
        int smallGap = 0;  // between a picture and its caption, the parts of a line
        int cardPadding = 0;  // a provider card's content from its edges
        qreal collectStroke = 0;  // the collect button's ring while a collect runs
        qreal spinnerStroke = 0;  // the details' spinner
        int boxGap = 0;  // between the boxes, and around them
        qreal boxRadius = 0;
        int boxPadding = 0;
        int summaryHeight = 0;
        qreal titleSize = 0;
        qreal smallSize = 0;  // the currency beside the title
        qreal lineSize = 0;
        qreal amountSize = 0;
        int iconSize = 0;  // the wallet icon and the collect button
        int collectIcon = 0;
        qreal collectRadius = 0;
        int shortcutWidth = 0;  // deposit and withdrawal
        int shortcutIcon = 0;
        qreal shortcutSize = 0;
        qreal headingSize = 0;
        int spinnerSide = 0;
        int cardGap = 0;
        qreal cardRadius = 0;
        int logoSize = 0;
        qreal logoRadius = 0;
        qreal cardTitleSize = 0;
        int cardTitleMin = 0;
        qreal cardAmountSize = 0;
        const char* walletIcon = nullptr;
        const char* collectPicture = nullptr;
        const char* depositIcon = nullptr;  // tinted black
        const char* withdrawIcon = nullptr;  // tinted black
    };
    PointWalletStyle pointWallet;

    // The game point centre hub
    struct PointHubStyle {
        int sidePadding = 0;
        int topPadding = 0;
        int panelHeight = 0;
        int panelInset = 0;  // the panel is the screen's width less twice this
        qreal radius = 0;
        int levelSize = 0;
        int infoHeight = 0;
        qreal nicknameSize = 0;
        qreal amountSize = 0;
        int gap = 0;  // between the cards, and their margin
        int cardMargin = 0;
        int pictureSize = 0;
        qreal titleSize = 0;
        QLinearGradient fill;
        // The top panel and the cards: the gradient, a thin edge, the faint glow.
        PointPanel::Look panel;  // without the nickname's colour: the brand's, asked where shown
        const char* picturePrefix = nullptr;  // a card's picture: this, the card's key, ".png"
        QColor cardTitle;
    };
    PointHubStyle pointHub;

    // The transfer settings page (a dialog)
    struct PointTransferStyle {
        int headerHeight = 0;
        qreal headerSize = 0;
        QSize fieldSize;
        qreal fieldRadius = 0;
        QColor fieldFill;
        QColor fieldBorder;  // a maximum's field, its outline ...
        QColor fieldFocus;  // ... while focused
        QColor text;  // the header and the fields' figures
        qreal fieldTextSize = 0;
        QColor ground;  // under the page
        int rowGap = 0;  // between the field and its button
        QSize setAllSize;
        int cardWidth = 0;
        int cardPadX = 0;
        int cardPadY = 0;
        int bottomSpace = 0;  // the save bar must not cover the last row
        int barHeight = 0;
        qreal barRadius = 0;  // its two lower corners
        QSize saveSize;
        qreal buttonTextSize = 0;
        int screenInsetX = 0;  // the dialog from the screen's sides ...
        int screenInsetY = 0;  // ... and from its top and bottom
        int maxWidth = 0;
    };
    PointTransferStyle pointTransfer;

    // Record cards: the bet card and its status card, the transaction card, the inquiry's order card.
    struct RecordCardStyle {
        const char* ground = nullptr;  // stretched over every card
        QColor groundFill;  // under the bet card's picture
        QColor ink;
        qreal lineHeight = 0;  // a line of text, as a factor of its size
        // The bet card: three rows 15 apart.
        QMargins betPadding;
        int betRowGap = 0;
        qreal orderSize = 0;
        qreal timeSize = 0;
        qreal gameSize = 0;
        int gameGap = 0;  // between the game and the bet
        qreal amountSize = 0;
        qreal winLostSize = 0;
        int winLostGap = 0;  // between the payout and the win/loss
        // The bet's status card: a picture reaching out of its area, a box with the status text.
        QSize statusArea;
        QRectF statusPicture;  // its bottom 25 below the area's
        QRectF statusBox;
        const char* statusBoxGround = nullptr;
        qreal statusSize = 0;
        // The transaction card: 100 high, at most 700 wide, its insets a share of the screen's width.
        int transHeight = 0;
        int transMaxWidth = 0;  // from a screen this wide on
        qreal transLeftShare = 0;
        qreal transRightShare = 0;
        qreal transRadius = 0;
        qreal transTextSize = 0;
        // The order card of the deposit/withdrawal inquiry.
        qreal orderRadius = 0;
        QMargins orderPadding;
    };
    RecordCardStyle recordCard;

    // Record pages: their ground, the empty list, the chip row, the filter panel's options and the
    // notes; the looks below are made of these.
    struct RecordPagesStyle {
        QColor background;
        const char* emptyPicture = nullptr;
        int emptyPictureWidth = 0;
        QColor emptyText;
        qreal emptyTextSize = 0;
        // The chip row of the bet and transaction pages.
        int chipRowHeight = 0;
        int chipGap = 0;
        int betChipWidth = 0;
        int timeChipWidth = 0;  // the transaction page's, without a custom range
        int timeChipWideWidth = 0;  // ... with one
        int kindChipPerCharacter = 0;  // the transaction page's kind chip: 20 a character
        int kindChipExtra = 0;  // ... and 40, up to
        int kindChipMax = 0;
        // The options of the filter panel over the list.
        int optionHeight = 0;
        qreal optionRadius = 0;
        int wideAbove = 0;  // the bet options are a fifth of the screen from here, a quarter below
        int optionsPerLineWide = 0;
        int optionsPerLine = 0;
        int optionSideRoom = 0;  // a transaction option: at most half the screen less this
        // The bet options, a share of the screen each: the room beside each one's drawn box inside
        // its share (two neighbours stand twice that apart), the room beside a title and the
        // least size a long title shrinks to.
        int betOptionMargin = 0;
        int betOptionPadding = 0;
        int betOptionLeastTextSize = 0;
        QColor optionBorder;
        QColor optionText;
        qreal optionTextSize = 0;
        QColor chosen;
        QColor panel;
        QColor backdrop;
        // The order inquiry's header buttons and options.
        QSize headerButton;
        int headerGap = 0;
        int orderOptionHeight = 0;
        int orderOptionMinWidth = 0;
        QColor separator;
        qreal separatorHeight = 0;
        // The notes: a refused page move, the greyed time chip.
        QColor warningFill;
        int warningMs = 0;
        int timeDisabledMs = 0;
    };
    RecordPagesStyle recordPages;

    // Record pages (bets, transactions, deposit/withdrawal orders) over the kit's record frame
    // (what every one of them shares is the kit's `record`: the pager, the empty view, the notes,
    // the date-range picker):
    //   - bets and transactions: gold chips in a row for the kind and the time (the time chip grey
    //     while "All" is chosen), the options on a white panel laid over the list with a grey
    //     backdrop, a second tap on an open chip leaving the panel open;
    //   - orders: two gold buttons, the options on a white panel unfolding under them.
    // The options' widths follow the screen's: a page hands in how wide it is now.
    struct RecordPagesLook {
        // The width of the screen the page is shown on, asked when the options are made.
        using ScreenWidth = std::function<int()>;
        QMargins chipsPadding;  // the panel's chips from its edges
        int chipSpacing = 0;
        kit::ChipLook option;   // an option of the bet and transaction panels
        // The bet record: chips 100 wide, options a quarter of the screen wide (a fifth from 700 on).
        std::function<kit::RecordStyle(ScreenWidth)> bets;
        // The transaction record: the kind chip 20 a character and 40 (at most 200), the time chip
        // 80 wide, 200 while a custom range is stored; options at most half the screen less 15.
        std::function<kit::RecordStyle(ScreenWidth, std::function<bool()> customRangeStored)> transactions;
        // The deposit/withdrawal orders.
        kit::RecordStyle orders;
    };
    RecordPagesLook recordLooks;

    // The mail box page: its two tabs and the mail list
    struct MailBoxPageStyle {
        int tabBarHeight = 0;
        QColor tabBar;
        QColor tabShadow;
        qreal tabShadowBlur = 0;
        int tabPadding = 0;
        qreal tabTextSize = 0;
        QColor tabSelected;
        QColor tabIdle;
        QColor listFill;
        int spinnerSize = 0;
        qreal spinnerStroke = 0;
        QColor spinner;
        int spinnerGap = 0;
        int loadingHeight = 0;
        int rowHeight = 0;
        int rowInset = 0;
        int badgeRadius = 0;
        qreal badgeTextSize = 0;
        QColor badgeText;
        int badgeGap = 0;
        qreal titleSize = 0;
        QColor title;
        qreal subtitleSize = 0;
        QColor subtitle;
        QColor date;
        int iconSize = 0;
        QColor icon;
        QColor divider;
        int subtitleChars = 0;
        int dialogTitleChars = 0;
    };
    MailBoxPageStyle mailBoxPage;

    // The app download page: the logo and a card for each system
    struct AppDownloadPageStyle {
        QColor background;
        qreal titleSize = 0;
        int topGap = 0;
        int logoBox = 0;
        QColor logoFill;
        qreal logoRadius = 0;
        int logoGap = 0;
        int cardGap = 0;
        QSize cardSize;
        int cardPadding = 0;
        QColor cardFill;
        QColor cardShadow;
        qreal cardElevation = 0;
        int qrSize = 0;
        int innerGap = 0;
        int pictureSize = 0;
        QColor name;
        qreal nameSize = 0;
        QColor hint;
        qreal hintSize = 0;
        int ipaNoteWidth = 0;
        QSize button;
        QColor buttonFill;
        QColor buttonText;
        qreal buttonTextSize = 0;
    };
    AppDownloadPageStyle appDownloadPage;

    // The refer-a-friend page: the link box, its copy button, the share row and the QR code
    struct ReferFriendsPageStyle {
        QColor background;
        const char* picture = nullptr;
        int contentAboveMiddle = 0;  // the content area starts this far above the middle
        qreal boxShare = 0;  // of the screen's width
        int boxMaxWidth = 0;
        int rowHeight = 0;
        qreal radius = 0;
        QColor box;
        QColor linkText;
        qreal linkSize = 0;
        int copyWidth = 0;
        QColor copyFill;
        qreal copySize = 0;
        int shareGap = 0;
        int shareSize = 0;
        QColor share;
        int qrGap = 0;
        int qrSize = 0;
        int bottomGap = 0;
        QColor status;
        QColor failure;
        qreal statusSize = 0;
    };
    ReferFriendsPageStyle referFriendsPage;

    // The red packet page: the logo, the picture panel, the code field and the gold submit button
    struct RedPacketPageStyle {
        int topGap = 0;
        int logoWide = 0;
        int logoNarrow = 0;
        int logoHeight = 0;  // the logo's box until it has come (empty when it cannot)
        int panelInset = 0;  // the panel is the screen less this, ...
        int panelMinWidth = 0;  // ... at least this, never wider than the screen
        qreal panelAspect = 0;  // height over width
        int panelMaxHeight = 0;
        int panelTop = 0;
        int gap = 0;
        QSize pictureBox;
        int noPicture = 0;
        int fieldRow = 0;
        qreal fieldShare = 0;  // of the screen's width
        int fieldMaxWidth = 0;
        int fieldHeight = 0;
        qreal fieldRadius = 0;
        QColor fieldFill;
        QColor fieldBorder;
        QColor fieldText;
        QColor hint;
        qreal textSize = 0;
        QSize submit;
        QColor submitText;
        QList<QColor> submitColours;
        const char* backdrop = nullptr;
    };
    RedPacketPageStyle redPacketPage;
};

const OriginStyleSet& originStyles();
