#pragma once
// The Malaysia layout's looks: the StyleSet the layout gives the shared screens and the typed
// records of its own screens, every value set in my_style.cpp with its colours named from the
// layout's palette. Widgets read these records instead of holding literals, so the look of the
// layout can be checked and changed in one place.

#include "flows/add_bank_card.h"
#include "flows/money/profile_view.h"
#include "flows/records/order_card.h"
#include "kit/daily_award_view.h"
#include "kit/list_style.h"
#include "kit/style.h"
#include "malaysia_app/style/my_palette.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QMarginsF>
#include <QRgb>
#include <QSize>
#include <QString>

namespace my_style {

// The styles of the layout: what its LayoutKit hands the shared screens, and the base of the
// layout's own variants.
const kit::StyleSet& styleSet();

}  // namespace my_style

// The Malaysia layout's style set: the kit's StyleSet (what the layout kit hands the shared
// screens) and the typed records of the layout's own screens. Every value is set in
// my_style.cpp, from the layout's palette.
struct MyStyleSet : kit::StyleSet {
    // ---- Dialog kit, small controls, session and home ----
    // The colours and measures every dialog frame shares.
    struct DialogFrameStyle {
        QColor barrier;
        QColor panelFill;
        QColor panelShadow;
        QColor closeButtonFill;
        QColor closeButtonRing;
        QList<QColor> panelBorder;  // border of every frame, top to bottom
        qreal panelShadowOffset = 0;
        qreal panelShadowBlur = 0;
        qreal closeButtonDiameter = 0;
        qreal closeButtonRingWidth = 0;
        int slideDurationMs = 0;  // sliding dialogs
        // The titled and square frames start no higher than this: the home page's bar, which
        // stays whole above a tall dialog.
        qreal clearTop = 0;
    };
    DialogFrameStyle dialogFrame;

    // The message box.
    struct BunnyStyle {
        qreal inset = 0;  // around the whole dialog area
        qreal maxPanelWidth = 0;
        qreal minPanelHeight = 0;
        qreal panelVerticalMargin = 0;
        qreal cornerRadius = 0;
        qreal borderWidth = 0;
        qreal pictureGap = 0;        // room left of the text for the picture
        qreal textRightPadding = 0;  // between the text and the panel's right edge
        qreal textVerticalPadding = 0;
        qreal minTextBlockHeight = 0;
        qreal gap = 0;
        qreal titleSize = 0;
        qreal messageSizeWithTitle = 0;
        qreal messageSizeAlone = 0;
        qreal okWidth = 0;
        qreal okHeight = 0;
        qreal okTextSize = 0;
        qreal pictureWidth = 0;
        qreal pictureBottomOffset = 0;  // picture's bottom above the dialog area's bottom
        QString picturePath;
    };
    BunnyStyle bunny;

    // The loading box.
    struct LoadingStyle {
        qreal inset = 0;
        qreal boxSize = 0;
        qreal cornerRadius = 0;
        qreal spinnerRadius = 0;
        int spinnerPeriodMs = 0;
    };
    LoadingStyle loading;

    // The titled frame.
    struct LableStyle {
        qreal inset = 0;
        qreal defaultWidth = 0;       // dialog content without a width
        qreal defaultPanelWidth = 0;  // panel without a width
        qreal minHeight = 0;
        qreal maxHeight = 0;
        qreal panelHorizontalMargin = 0;
        qreal panelVerticalMargin = 0;
        qreal tabHeight = 0;
        qreal tabWidth = 0;
        qreal contentTop = 0;  // content starts under the tab
        qreal defaultPadding = 0;
        qreal titleVerticalPadding = 0;
        qreal titleBandWidth = 0;
        // The widest the title's letters may spread, inside the tab's shoulders: a title that
        // needs more is set smaller.
        qreal titleMaxWidth = 0;
        qreal titleSize = 0;
        QColor titleOutline;
        QList<QColor> titleFill;
        qreal pictureWidth = 0;
        qreal pictureHeight = 0;
        qreal closeTop = 0;
        QColor closeMark;
        qreal closeMarkSize = 0;
    };
    LableStyle lable;

    // The convex outline of the titled frame.
    struct ConvexStyle {
        qreal cornerRadius = 0;
        qreal shoulderRise = 0;  // horizontal run of the sloped shoulder
        qreal shoulderTop = 0;   // where the slope meets the curve
        qreal curveControl = 0;  // control point distance from the tab edge
        qreal curveEnd = 0;      // where the curve meets the tab's top edge
        qreal strokeWidth = 0;
    };
    ConvexStyle convex;

    // The square frame.
    struct SquareStyle {
        qreal inset = 0;
        qreal defaultWidth = 0;
        qreal minHeight = 0;
        qreal maxHeight = 0;
        qreal panelHorizontalMargin = 0;
        qreal panelVerticalMargin = 0;
        qreal cornerRadius = 0;
        qreal borderWidth = 0;
        qreal defaultPadding = 0;
        qreal closeTop = 0;
        QColor closeMark;
        qreal closeMarkSize = 0;
    };
    SquareStyle square;

    // The width of the transfer question in the square frame.
    struct TransferQuestionStyle {
        qreal wideWidth = 0;     // screen at least 500 wide
        qreal narrowFactor = 0;  // of the screen width otherwise
    };
    TransferQuestionStyle transferQuestion;

    // CustomSwitch.
    struct ToggleStyle {
        qreal width = 0;
        qreal height = 0;
        qreal borderWidth = 0;
        QColor border;
        qreal cornerRadius = 0;
        qreal halfMargin = 0;
        qreal halfRadius = 0;
        QColor onGlow;
        QColor offGlow;
        QColor glowShade;  // under each half
        qreal labelSize = 0;
        qreal labelLetterSpacing = 0;
        qreal knobWidth = 0;
        qreal knobHeight = 0;
        qreal knobMargin = 0;
        qreal knobRadius = 0;
        QColor knobTop;
        QColor knobBottom;
        QColor knobBorderTop;
        QColor knobBorderBottom;
        qreal knobBorderWidth = 0;
        qreal knobOnLeft = 0;
        qreal gripHeight = 0;
        QColor gripLight;
        QColor gripDark;
        QColor gripMid;
        int moveDurationMs = 0;
    };
    ToggleStyle toggle;

    // MyAmtLevelCard.
    struct AmtLevelCardStyle {
        int height = 0;
        int bottomGap = 0;
        qreal radius = 0;
        QColor fill;
        qreal levelSize = 0;
        int gap = 0;
        qreal textSize = 0;
    };
    AmtLevelCardStyle amtLevelCard;

    // A promotion record's card.
    struct PromotionRecordStyle {
        QColor frame;
        qreal radius = 0;
        int outerMargin = 0;
        int innerTopBottom = 0;
        int sideGap = 0;
        int chipGap = 0;
        int timeGap = 0;
        int rowGap = 0;
        QColor divider;
        int dividerInset = 0;
        int dividerHeight = 0;
        qreal textSize = 0;
        QColor text;
        qreal bonusTitleSize = 0;
        int bonusGap = 0;
        qreal bonusSize = 0;
        QColor bonus;
        QColor currency;
        qreal statusSize = 0;
        int statusPadding = 0;
        int statusRightGap = 0;
    };
    PromotionRecordStyle promotionRecord;

    // The daily log-in bonus in the square frame.
    kit::DailyAwardStyle dailyAward;

    // Both session dialogs.
    struct SessionStyle {
        qreal logoMinWidth = 0;
        qreal logoMaxWidth = 0;
        qreal logoMinHeight = 0;
        qreal logoMaxHeight = 0;
        int columnGap = 0;
        int sidePadding = 0;
    };
    SessionStyle session;

    // The log-in dialog.
    struct LoginStyle {
        // Width of the label box of the two fields by language text.
        int labelWidthChinese = 0;
        int labelWidthEnglish = 0;
        int labelWidthMalay = 0;
        int labelWidthOther = 0;
        qreal checkBoxSize = 0;
        QColor checkBox;
        int rememberSize = 0;
        QColor rememberText;
        qreal buttonHeight = 0;
        qreal buttonWidth = 0;
        qreal buttonTextSize = 0;
        int hintSize = 0;
        QColor hintText;
        QColor link;
        int languageTitleSize = 0;
        QColor languageTitle;
        int flagWidth = 0;
        int flagHeight = 0;
        int flagSpacing = 0;
    };
    LoginStyle login;

    // The sign-up dialog.
    struct SignupStyle {
        int labelWidthChinese = 0;
        int labelWidthEnglish = 0;
        int labelWidthOther = 0;
        qreal titleSize = 0;
        QColor titleOutline;
        QList<QColor> titleFill;
        qreal buttonHeight = 0;
        qreal buttonWidth = 0;
        qreal buttonTextSize = 0;
    };
    SignupStyle signup;

    // The log-in buttons.
    struct LoginButtonStyle {
        int width = 0;
        int height = 0;
        int textSize = 0;
        int textRightInset = 0;
    };
    LoginButtonStyle loginButton;

    struct SmallLoginButtonStyle {
        int width = 0;
        int height = 0;
        qreal cornerRadius = 0;
        int textSize = 0;
        int textSideInset = 0;  // a title written smaller to fit keeps clear of the round corners
        QList<QColor> fill;
    };
    SmallLoginButtonStyle smallLoginButton;

    // The home page's app bar.
    struct HomeAppBarStyle {
        int height = 0;
        int leftInset = 0;
        int rightColumnWidth = 0;
        int iconRowRightInset = 0;
        int iconRowBottomInset = 0;
        int newsIconHeight = 0;
        int menuIconHeight = 0;
        int iconGap = 0;
        int smallLoginGap = 0;
        int emptyCardHeight = 0;
        int bottomGap = 0;
        int bannerSideMargin = 0;
        int bannerMaxHeight = 0;
        int bannerGap = 0;  // between the banner's picture and the right column
        int tickerBottomInset = 0;
        int logoWidth = 0;  // clear of the banner's side margin
        int logoHeight = 0;
        // The pop menu hangs under the menu icon: its top this far down, its right edge this far in.
        int popMenuTop = 0;
        int popMenuRight = 0;
    };
    HomeAppBarStyle homeAppBar;

    // The user button of the app bar.
    struct UserButtonStyle {
        int avatar = 0;
        int ringWidth = 0;
        int width = 0;
        int textSize = 0;
        int idGap = 0;  // between the avatar and the id under it
    };
    UserButtonStyle userButton;

    // The wallet card of the app bar.
    struct AmountCardStyle {
        int width = 0;
        int height = 0;
        int barLeft = 0;
        int barVertical = 0;
        int barHeight = 0;
        int textSize = 0;
        QColor text;
        int textLeftPadding = 0;  // clear of the coin over the bar's left end
        int coinLeft = 0;
        int coinTop = 0;
        int coinHeight = 0;
        int newCoinBox = 0;
        int newCoinHeight = 0;
        int spinPeriodMs = 0;  // one turn of the coin while a collect runs
    };
    AmountCardStyle amountCard;

    // The member card.
    struct MemberCardStyle {
        int avatar = 0;
        int ringWidth = 0;
        int editBadge = 0;
        int rowIcon = 0;
        int rowHeight = 0;
        int textSize = 0;
        int amountSize = 0;
        int width = 0;
        int rowGap = 0;  // between the card and the rows, and between the rows
        int rowInset = 0;  // a row's icon and value from its ends
        int rowSpacing = 0;  // between a row's icon, label and value
        int avatarGap = 0;  // between the avatar and the names
        int nameGap = 0;  // between the account and the nickname
        QColor ring;
        QColor label;
        QColor rowFill;
        QColor amountFill;
        QColor amountOutline;
    };
    MemberCardStyle memberCard;

    // Every round avatar.
    struct AvatarStyle {
        QColor ground;  // under the picture
    };
    AvatarStyle avatar;

    // The avatar picker.
    struct AvatarSheetStyle {
        int height = 0;
        int avatar = 0;
        int avatarGap = 0;
        int avatarRoom = 0;  // above and below the row of avatars
        int selectedRing = 0;
        int padding = 0;
        int rowGap = 0;  // between the title row, the avatars and the button
        int titleGap = 0;  // between the title, the chips and the close mark
        int titleSize = 0;
        int closeSize = 0;
        kit::TextStyle close;  // the close mark
        int submitHeight = 0;
        int submitWidth = 0;
        qreal submitTextSize = 0;
        QColor selected;
        QColor text;
        QColor ground;  // without its tiled picture
        // The gender chips: the chosen one filled, the other outlined.
        kit::ButtonStyle chip;
        kit::ButtonStyle chosenChip;
    };
    AvatarSheetStyle avatarSheet;

    // The app download panel.
    struct AppDownloadStyle {
        int gap = 0;
        int qrSize = 0;
        int gapAfterQr = 0;
        int gapWithoutQr = 0;
        int titleSize = 0;
        int itemTitleSize = 0;
        qreal letterSpacing = 0;
        int linkButtonWidth = 0;
        int linkButtonHeight = 0;
        int goButtonWidth = 0;
        int goButtonHeight = 0;
        int buttonTextSize = 0;
        qreal buttonLetterSpacing = 0;
        int boxTextSize = 0;
        QColor text;
        QColor link;
        kit::FieldStyle addressBox;  // the read-only address box
    };
    AppDownloadStyle appDownload;

    // ---- Lobby, menu and report ----

    // The lobby: the hall bar, the side panel with the provider bar, the game grid and the
    // platform cards, the search page, the slides, the more button, the jackpot ticker, the leader
    // board and the announcements. Themed colours and pictures come from ThemeManager.
    struct LobbyStyle {
        struct HallBar {
            int height = 0;
            int pictureTop = 0;
            int pictureHeight = 0;
            int labelSize = 0;
            int labelBottom = 0;  // between the label and the bar's foot
            int labelInset = 0;  // left and right of the label in its tab
            qreal cornerRadius = 0;  // the outer bottom corner of the first or last tab
            qreal glowBlur = 0;
            int glowAlpha = 0;  // of the highlight behind the chosen tab
            QColor labelOutline;
        };
        HallBar hallBar;
        struct Side {
            int width = 0;
            int buttonHeight = 0;
            int buttonPicture = 0;
            int gap = 0;
            int columnPadding = 0;  // inside the button column's box
            int moreHeight = 0;
        };
        Side side;
        struct Maker {
            int entryHeight = 0;
            int inset = 0;
            qreal innerBorder = 0;
            qreal radius = 0;
            int pondHeight = 0;
            int pondTextSize = 0;
            int gap = 0;  // between entries
            QColor pondText;
            QColor pondTextSelected;
        };
        Maker maker;
        struct Grid {
            int rowSpacing = 0;
            int picture = 0;
            int pictureInset = 0;
        };
        Grid grid;
        struct Cards {
            int padding = 0;
            int gap = 0;
            int minHeight = 0;
            int maxHeight = 0;
            qreal radius = 0;
            int titleSize = 0;
        };
        Cards cards;
        struct Search {
            int barHeight = 0;
            int barPadding = 0;
            int backSize = 0;
            int buttonWidth = 0;
            int buttonHeight = 0;
            qreal buttonRadius = 0;
            int fieldHeight = 0;
            int orLineHeight = 0;
            int orTextSize = 0;
            int chipHeight = 0;
            int chipPadding = 0;
            int chipGap = 0;
            int chipTextSize = 0;
            qreal chipBorder = 0;
            int chipsPadding = 0;
            QColor line;
            QColor chipOutline;
            QColor chipFill;
        };
        Search search;
        struct Slider {
            int maxHeight = 0;
            int dotColumn = 0;
            int dot = 0;
            int dotGap = 0;
            int bottomGap = 0;
            int autoPlayMs = 0;
            int transitionMs = 0;
            QColor dotCurrent;
            QColor dotOther;
        };
        Slider slider;
        struct More {
            int popLeft = 0;
            int popBottom = 0;
            int titleSize = 0;
            int rankWidth = 0;
            int rankHeight = 0;
            int rankIcon = 0;
            int rankTextSize = 0;
            int boxPadding = 0;
        };
        More more;
        struct Launch {
            int hintSize = 0;
            int pictureGap = 0;
            int buttonsGap = 0;
            int buttonWidth = 0;
            int buttonHeight = 0;
            int buttonTextSize = 0;
            int trailingGap = 0;
            int dialogWidth = 0;
            QColor hint;
        };
        Launch launch;
        struct Ticker {
            int logoHeight = 0;
            int gap = 0;
            int figureWidth = 0;
            int figureHeight = 0;
            int figureMaxWidth = 0;
            int textSize = 0;
            int leastTextSize = 0;  // a long figure is written smaller, never below this
            qreal endShare = 0;  // of the width at each end, kept clear of the picture's ornaments
            qreal lineHeight = 0;
            qreal strokeWidth = 0;
            qreal shadowOffset = 0;
            qreal shadowBlur = 0;
            const char* family = nullptr;
            QColor fill;
            QColor outline;
            QColor shadow;
        };
        Ticker ticker;
        struct Rank {
            int width = 0;
            int bandHeight = 0;
            int bandTextSize = 0;
            int tabHeight = 0;
            int tabPadding = 0;
            int tabGap = 0;
            qreal tabRadius = 0;
            int iconWidth = 0;
            int iconHeight = 0;
            int tabTextSize = 0;
            int rowHeight = 0;
            int rowPadding = 0;
            int medal = 0;
            int medalGap = 0;
            int nameSize = 0;
            int numberSize = 0;
            int sectionGap = 0;
            const char* numberFamily = nullptr;
            QColor row;
            QColor rowAlternate;
            QColor tab;
            QColor tabSelected;
            QColor payout;
            // A line with its date: the name over the date.
            int datedRowHeight = 0;
            int dateSize = 0;
            QColor date;
            // The detail view: a bare panel along the bottom edge, as wide as the dialog at most, this share
            // of the window high (its lines scroll).
            qreal detailHeightShare = 0;
            int detailPadding = 0;
            qreal detailRadius = 0;
            qreal detailBorder = 0;
        };
        Rank rank;
        struct Notice {
            int dialogWidth = 0;
            int boxHeight = 0;
            int emptySlots = 0;  // the column shows at least this many rows
            qreal panelWidthShare = 0;  // width : height of the panel
            int columnWidth = 0;
            int buttonHeight = 0;
            int buttonGap = 0;
            int buttonTextSize = 0;
            int buttonPadding = 0;
            qreal buttonRadius = 0;
            int typeWidth = 0;
            int typeHeight = 0;
            int typeTextSize = 0;
            int typeRise = 0;  // how far the type label stands above its button
            int panelPadding = 0;
            qreal panelRadius = 0;
            int titleSize = 0;
            int textSize = 0;
            int lineGap = 0;
            int spinner = 0;
            qreal spinnerStroke = 0;
            QColor button;
            QColor buttonEdge;
            QColor slot;
            QColor panel;
            QColor line;
        };
        Notice notice;
        // The game grid (tiles) and the platform list (cards) of the lobby and the search page.
        kit::GameGridStyle gameGrid;
        kit::GameGridStyle platformCards;
    };
    LobbyStyle lobby;

    // The pop menu and the dialogs it opens (settings and language, transfer maximum, feedback,
    // password change, mail, contact and live chat, share and referral). Themed colours and the
    // menu's icons come from ThemeManager.
    struct MenuStyle {
        struct Pop {
            int width = 0;
            int arrowBand = 0;  // the band over the entries that holds the arrow
            int arrowWidth = 0;
            int minHeight = 0;
            int rowHeight = 0;
            int rowPadding = 0;  // left and right of a row
            int icon = 0;
            int iconGap = 0;
            int textSize = 0;
            int minTextSize = 0;  // a long title shrinks to this before it is cut
            int separatorLine = 0;  // each of the two lines between entries
            QColor separatorDark;
        };
        Pop pop;
        // The texts of the settings, language and transfer dialogs are gold outlined letters.
        struct Setting {
            int rowHeight = 0;
            int picture = 0;
            int pictureGap = 0;
            int labelSize = 0;
            int languageButtonWidth = 0;
            int languageButtonHeight = 0;
            int languageButtonText = 0;
            qreal languageButtonSpacing = 0;
            int languageDialogWidth = 0;
            int languageListMax = 0;
            int languageCardHeight = 0;
            int languageCardGap = 0;
            qreal languageCardRadius = 0;
            int languageNameSize = 0;
            QColor languageCard;
            QColor languageCardEdge;
            int dialogWidth = 0;
        };
        Setting setting;
        struct TransMax {
            int dialogWidth = 0;
            int bandHeight = 0;
            int titleSize = 0;
            int gap = 0;
            int fieldHeight = 0;
            int buttonWidth = 0;
            int buttonHeight = 0;
            int buttonText = 0;
            int cell = 0;  // the width of a card's cell
            QColor band;
        };
        TransMax transMax;
        struct Feedback {
            int height = 0;
            int headingSize = 0;
            int noteSize = 0;
            int gap = 0;
            int kindRowHeight = 0;
            int radio = 0;
            qreal radioRing = 0;
            int radioDot = 0;
            int kindTextSize = 0;
            int reportHeight = 0;
            int fieldHeight = 0;
            qreal boxRadius = 0;
            qreal boxBorder = 0;
            int boxInset = 0;
            int sideInset = 0;  // between the form and the sides of its frame's panel
            int buttonWidth = 0;
            int buttonHeight = 0;
            int buttonText = 0;
            QColor heading;
            QColor note;
            QColor border;
            QColor boxFill;
            QColor radioOn;
            QColor text;
            QColor hint;
        };
        Feedback feedback;
        struct Password {
            int dialogWidth = 0;
            int labelWidthChinese = 0;  // its characters spread over the box
            int labelWidthEnglish = 0;
            int labelWidthOther = 0;
            int fieldGap = 0;
            int errorGap = 0;
            int buttonWidth = 0;
            int buttonHeight = 0;
            int buttonText = 0;
            int spinner = 0;
            qreal spinnerStroke = 0;
            int errorSize = 0;
            QColor fieldFill;
            QColor fieldBorder;
            QColor label;
            QColor labelDivider;
            QColor error;
            QColor spinnerColour;
        };
        Password password;
        struct Mail {
            int boxHeight = 0;
            int gap = 0;
            int itemGap = 0;
            int barHeight = 0;
            int barPadding = 0;
            int dot = 0;
            int textSize = 0;
            int bodyPadding = 0;
            int bodyIcon = 0;
            int spinner = 0;
            qreal spinnerStroke = 0;
            int openMs = 0;
            int retryWidth = 0;
            int retryHeight = 0;
            int hintSize = 0;
            qreal itemRadius = 0;
            QColor unread;
            QColor itemFill;
            QColor itemEdge;
            QColor divider;
            QColor body;
            QColor failure;
            QColor hint;
            QColor card;
        };
        Mail mail;
        struct Contact {
            int minHeight = 0;
            int rowHeight = 0;
            int rowGap = 0;
            int icon = 0;
            int iconGap = 0;
            int titleSize = 0;
            QColor title;
        };
        Contact contact;
        struct Share {
            int qr = 0;
            int padding = 0;
            int gap = 0;
            int logoHeight = 0;
            int textPictureHeight = 0;
            int linkSize = 0;
            int linkBoxHeight = 0;
            int copyWidth = 0;
            int copyHeight = 0;
            int copyText = 0;
            int buttonHeight = 0;
            qreal buttonRadius = 0;
            int buttonText = 0;
            int sharePicture = 0;
            int serviceIcon = 0;
            int serviceOverlap = 0;  // how far each icon covers the one before
            int retryWidth = 0;
            int retryHeight = 0;
            qreal cardRadius = 0;
            int backSize = 0;
            int pagePadding = 0;
            int footerSize = 0;
            QColor link;
            QColor linkBox;
            QColor linkBoxEdge;
            QColor failure;
            QColor footer;
        };
        Share share;
    };
    MenuStyle menu;

    // The report centre: its dialog and selector, the wallet and activity tabs, the record tabs
    // and their cards.
    struct ReportStyle {
        // The dialog and its selector.
        struct Dialog {
            int minHeight = 0;
            qreal cornerRadius = 0;
            QColor ground;
            const char* backgroundPath = nullptr;
            int backgroundHeight = 0;
            int contentTop = 0;  // the tab's view starts this far below the top edge
            int selectorTop = 0;
            int selectorWidth = 0;
            int headHeight = 0;
            int rowHeight = 0;
            qreal selectorRadius = 0;
            int arrowSize = 0;
            int arrowRightInset = 0;
            int titleSideInset = 0;  // keeps a long title clear of the arrow
            qreal titleSize = 0;
            qreal titleLetterSpacing = 0;
            int foldMs = 0;
            int headOpenMs = 0;  // the head's lower corners square off as the list opens
            int headCloseMs = 0;  // and round again as it closes
            qreal rowLineWidth = 0;
            QColor rowLine;
            QList<QColor> selectorFill;
            QList<QColor> titleFill;
            QList<QColor> titleOutline;
            QList<QColor> arrowFill;
            QList<QColor> dotsFill;
        };
        Dialog dialog;
        // Wallet tab.
        struct Wallet {
            int height = 0;  // the tab's column, inside its margin
            int margin = 0;
            qreal cardRadius = 0;
            QMargins cardPadding;
            QList<QColor> cardFill;
            qreal titleSize = 0;
            qreal currencySize = 0;
            qreal totalSize = 0;
            QColor text;
            int collectSide = 0;
            int collectIcon = 0;
            int collectSpinner = 0;
            QColor collectFill;
            QColor collectMark;
            const char* collectIconPath = nullptr;
            int rowGap = 0;  // around the dashed lines of the card
            int balanceIcon = 0;
            qreal balanceSize = 0;
            const char* mainIconPath = nullptr;
            const char* gameIconPath = nullptr;
            QColor dashes;
            int listTop = 0;  // between the card and the provider list
            int loadingSpinner = 0;
            qreal loadingStroke = 0;
            int providerRow = 0;
            int providerLogo = 0;
            int providerGap = 0;
            qreal providerSize = 0;
            QColor providerFill;
        };
        Wallet wallet;
        // Activity tab.
        struct Activity {
            QMargins padding;
            qreal recordsWidth = 0;  // the gold button of the player's records
            qreal recordsHeight = 0;
            qreal recordsTextSize = 0;
            int gridTop = 0;
            int tileMaxWidth = 0;
            qreal tileAspect = 0;  // width over height
            int tileSpacing = 0;
            QColor buttonBox;
        };
        Activity activity;
        struct PromotionDetail {
            qreal titleSize = 0;
            qreal textSize = 0;
            QColor text;
            int gap = 0;
            QColor contentBox;
            qreal contentRadius = 0;
            int contentPadding = 0;
            qreal buttonWidth = 0;
            qreal buttonHeight = 0;
            qreal buttonTextSize = 0;
        };
        PromotionDetail promotionDetail;
        struct ActivityRecords {
            qreal minHeightShare = 0;  // of the window's height
            int spacing = 0;
        };
        ActivityRecords activityRecords;
        // Record tabs (inquiry, transactions, bets).
        struct Record {
            int height = 0;
            qreal radius = 0;
            QList<QColor> frameFill;
            QMargins padding;
            QMargins headerPadding;
            int bottomGap = 0;
            qreal selectorTextSize = 0;
            QColor selectorText;
            QColor selectorGreyed;
            QSize arrow;
            int arrowGap = 0;
            int selectorHeight = 0;
            QColor accent;
            QMargins chipsPadding;
            int chipGap = 0;
            QSize applySize;
            qreal applyTextSize = 0;
            QMargins listPadding;
            QColor separator;
            qreal separatorHeight = 0;
            int warningMs = 0;
            int timeDisabledMs = 0;
            int copiedMs = 0;
        };
        Record record;
        // Record cards.
        struct RecordCard {
            qreal textSize = 0;
            qreal lineHeight = 0;
            QColor text;
            QColor rowGround;
            qreal rowRadius = 0;
            int rowApart = 0;  // the ground from the row's top and bottom, apart from its neighbours
            int cardInset = 0;  // the transaction and bet cards' texts from their sides
            // The order card of the inquiry: its text size and line height are the cards', its
            // copied note the record tabs'.
            kit::OrderCard::Look order;
            // The transaction card: 100 high, its lines spread evenly.
            int tradeHeight = 0;
            // The bet card: a column 100 high beside the win/loss, then the status row.
            int betColumn = 0;
            int betPadding = 0;
            qreal winLostSize = 0;
            int winLostGap = 0;  // between the column's lines and the win/loss
            int statusRoom = 0;  // under the status row's line
        };
        RecordCard recordCard;
    };
    ReportStyle report;

    // The report centre's money forms (deposit, withdrawal, the add-bank card, account binding).
    struct ReportFormStyle {
        // Columns
        int sideInset = 0;  // titles and fields from the column's sides
        int sectionGap = 0;  // between the parts of a form
        int bottomGap = 0;  // under the submit button
        // Fields: the kit's form field, the label over a gradient box, no message under it,
        // and a red outline while an entry is not accepted.
        kit::FieldStyle field;
        // The serial's four boxes: the same box without a label.
        int serialGap = 0;
        // Section titles ("1. Payment channels")
        qreal titleSize = 0;
        qreal titleLetterSpacing = 0;
        QList<QColor> titleFill;
        qreal titleFillFrom = 0;  // the gradient's first stop, left to right
        // Payment-type and channel tiles
        int tileMaxEdge = 0;  // a tile is at most this wide, else a third of the window
        int tileSpacing = 0;
        qreal tileRadius = 0;
        int typeTileShorter = 0;  // a type tile is this much lower than wide
        int typePictureInset = 0;  // its picture is this much narrower than the tile
        int channelTileTaller = 0;  // a channel tile is this much higher than wide
        int channelPictureInset = 0;
        int tilePictureGap = 0;
        qreal tileTitleSize = 0;
        int chosenFrameWidth = 0;
        int badgeSize = 0;
        qreal badgeTick = 0;
        QColor tileFill;
        QColor tileText;
        QColor badge;
        QColor tick;
        QList<QColor> chosenTileFrame;
        int spinnerBox = 0;
        int spinnerRadius = 0;
        // Buttons
        qreal submitHeight = 0;
        qreal submitWidth = 0;
        qreal buttonTextSize = 0;
        // Card rows
        int depositCardsHeight = 0;
        int withdrawalCardsHeight = 0;
        int cardFrameWidth = 0;
        qreal cardFrameRadius = 0;
        QList<QColor> chosenCardFrame;
        QList<QColor> cardFill;
        // The order dialog
        qreal orderDialogWidth = 0;
        qreal orderHintSize = 0;
        qreal checkHeight = 0;
        qreal checkWidth = 0;
        // The turnover card on the withdrawal tab
        QColor turnoverCard;
                struct AddBank {
            kit::AddBankCard::Measures measures;
            qreal expandedOpacity = 0;
            QList<QColor> fill;
            const char* plus = nullptr;
            qreal titleSize = 0;
            QFont::Weight titleWeight = QFont::Normal;
            QColor title;
            kit::TextStyle bankLabel;
            qreal buttonHeight = 0;
            qreal buttonWidth = 0;
            qreal buttonSpacing = 0;  // letters
        };
        AddBank addBank;
        struct Binding {
            int sectionIcon = 0;
            qreal copyHeight = 0;
            qreal copyWidth = 0;
            qreal editHeight = 0;
            qreal editWidth = 0;
            qreal saveWidth = 0;
            kit::ProfileView::Style profile;
        };
        Binding binding;
    };
    ReportFormStyle reportForm;
};

const MyStyleSet& myStyles();
