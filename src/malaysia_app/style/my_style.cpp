/*
 * Builds the one table of colours, sizes, timings, asset paths and small factories that this
 * layout's widgets are drawn from. The work runs in stages on a single MyStyleSet: make() fills
 * the kit's part, then setShared() and setLobby() add the layout's own parts, deriving some of
 * them from the kit values already there. recordStyle() turns the report centre's record measures
 * into the kit's record style during the last stage. myStyles() runs the stages once, on its first
 * call, and keeps the result as a constant; styleSet() hands out the same object seen as the kit's
 * type. Because later values are copied from earlier ones, the order of the assignments matters
 * throughout.
 */
#include "malaysia_app/style/my_style.h"

#include "kit/paint.h"
#include "kit/records/pager_bar.h"
#include "flows/records/record_frame.h"
#include "malaysia_app/components/report/report_records.h"
#include "malaysia_app/components/report/widget/report_record_cards.h"
#include "malaysia_app/widget/my_page_navigator.h"

namespace my_style {

namespace {

// fromRgba keeps the alpha byte of the value. The QColor constructor that takes a QRgb ignores it
// and would turn the translucent shades and barriers opaque.
QColor c(QRgb value) { return QColor::fromRgba(value); }

// The report centre's record tabs: a purple card 500 high, chips and Apply in the accent colour,
// the order card on its own light ground, the transaction and bet cards on the card's purple.
kit::RecordStyle recordStyle(const kit::StyleSet& base, const MyStyleSet::ReportStyle::Record& rs)
{
    namespace mp = my_palette;
    // One accent serves the chips' borders and idle text, the Apply fill and the range picker's
    // primary colour, so changing it in the record measures recolours them together.
    const QColor accent = rs.accent;
    kit::RecordStyle r;
    r.height = rs.height;
    r.fill = kit::verticalGradient(rs.frameFill);
    r.radius = rs.radius;
    r.padding = rs.padding;
    r.bottomGap = rs.bottomGap;
    // The function itself is stored, not a result: the selector is made when the record view asks
    // for one.
    r.selector = report_records::selectBtn;
    r.headerPadding = rs.headerPadding;
    r.chipsPadding = rs.chipsPadding;
    // The same gap, 10 in the report centre, is used for both spacings, so chips that wrap on to a
    // second run stand as far apart downwards as sideways.
    r.chipSpacing = rs.chipGap;
    r.chipRunSpacing = rs.chipGap;
    // The radius of 15 is half the height of 30, which rounds the ends into full half circles;
    // change the two together. An idle chip is drawn in accent text and border, a selected one in
    // white text.
    r.chip = kit::chipMaker({.height = 30, .minWidth = 60, .padding = 14, .radius = 15, .borderWidth = 1,
                             .text = {.fontSize = 12}, .accent = accent, .selectedText = c(mp::white),
                             .idleBorder = accent, .idleText = accent});
    // The corner radius follows from the height, so the button stays a pill at other sizes: 80 by
    // 26 gives 13. Dividing by 2.0 keeps the half for an odd height, where 27 gives 13.5.
    r.apply = {.size = rs.applySize, .radius = rs.applySize.height() / 2.0, .fill = accent,
               .text = {.fontSize = rs.applyTextSize, .weight = QFont::Bold, .color = c(mp::white)}};
    r.listPadding = rs.listPadding;
    r.separator = rs.separator;
    r.separatorHeight = rs.separatorHeight;
    // Taken from the kit part, so make() must have filled that before this function runs.
    r.scrollBar = base.scrollBar;
    // The factory captures nothing and can outlive this call. It passes no parent to the new
    // navigator, so the code that asks for one has to place it in a widget or delete it. The
    // handlers are moved in, which leaves the lambda's own copy spent.
    r.pager = [](kit::PagePosition position, qint64 perPage, qint64 total, kit::PagerHandlers handlers) -> QWidget* {
        return new MyPageNavigator(position, perPage, total, std::move(handlers));
    };
    // New figures go into the existing pager instead of building another. The cast is to the kit's
    // PagerBar, so it works for a navigator derived from that class; for a null pointer or a
    // widget of another kind it gives null and the call does nothing.
    r.updatePager = [](QWidget* pager, kit::PagePosition position, qint64 perPage, qint64 total) {
        if (auto* navigator = qobject_cast<kit::PagerBar*>(pager))
            navigator->setFigures(position, perPage, total);
    };
    // myStyles() is called when a card is made, not here. This function runs while the static
    // table inside myStyles() is still being initialised, and calling it now would enter that
    // initialisation again, which C++ leaves undefined. Reading late also means the card sees the
    // order style's copied note, which is filled in only after this function has returned.
    r.pointCard = [](QObject* parent) -> QAbstractItemDelegate* {
        return new kit::OrderCard(myStyles().report.recordCard.order, parent);
    };
    // The delegates are given the caller's parent, so Qt's object tree deletes them along with it.
    r.transCard = [](QObject* parent) -> QAbstractItemDelegate* { return new ReportTradeRecordCard(parent); };
    r.betCard = [](QObject* parent) -> QAbstractItemDelegate* { return new ReportBetRecordCard(parent); };
    // The notes on the record tabs start from the kit's snack bar and differ in how long they
    // show: 300 ms for the warning, 600 for the disabled time and 500 for the copied note, against
    // the base's 4000. Only the first two take the warning colour.
    const kit::SnackBarStyle note = base.snackBar;
    r.warning = kit::variant(note, [&rs](kit::SnackBarStyle& n) {
        n.fill = c(mp::warningBar);
        n.showMs = rs.warningMs;
    });
    // Derived from the warning, not from the plain note, to keep the warning's fill. It therefore
    // has to come after r.warning is set.
    r.timeDisabled = kit::variant(r.warning, [&rs](kit::SnackBarStyle& n) { n.showMs = rs.timeDisabledMs; });
    r.copied = kit::variant(note, [&rs](kit::SnackBarStyle& n) { n.showMs = rs.copiedMs; });
    // The picker has a sheet and inks of its own instead of the white on purple used around it.
    // Cancel and OK share size, radius and font, so they match as a pair; Cancel has no fill and
    // shows its text in the accent colour, while OK is filled with the accent and turns to the
    // muted colour when disabled.
    r.rangePicker = {
        .background = c(mp::pickerSheet),
        .text = c(mp::pickerInk),
        .mutedText = c(mp::pickerMuted),
        .primary = accent,
        .onPrimary = c(mp::white),
        .between = c(mp::recordRangeBand),
        .title = {.fontSize = 18, .weight = QFont::Bold, .color = c(mp::pickerInk)},
        .month = {.fontSize = 14, .weight = QFont::Bold, .color = c(mp::pickerInk)},
        .day = {.fontSize = 14, .color = c(mp::pickerInk)},
        .cancel = {.size = QSize(90, 36), .radius = 18, .fill = Qt::NoBrush,
                   .text = {.fontSize = 14, .weight = QFont::Bold, .color = accent}},
        .ok = {.size = QSize(90, 36), .radius = 18, .fill = accent, .disabledFill = c(mp::pickerMuted),
               .text = {.fontSize = 14, .weight = QFont::Bold, .color = c(mp::white)}},
    };
    return r;
}

// The report centre's pager: clear boxes with white marks, a white rounded page field, "  /  "
// before the last page.
kit::PagerBarStyle pagerBar()
{
    namespace mp = my_palette;
    kit::PagerBarStyle look;
    look.rowHeight = 50;
    // The page field further down has the same 40 by 25, so the boxes and the field line up in the
    // row. Change both sizes together.
    look.boxSize = QSize(40, 25);
    look.icon = c(mp::white);
    look.edgeIconSize = 24;
    look.arrowIconSize = 16;
    look.iconStroke = 2;
    look.fieldSize = QSize(40, 25);
    look.fieldFill = c(mp::white);
    look.fieldRadius = 4;
    // The text in the field is dark because its ground is white; the last page and the counts
    // stand on the row itself and are white.
    look.fieldText = {.fontSize = 14, .height = 1.2, .color = c(mp::inkPurple)};
    look.fieldHint = {.fontSize = 14, .color = c(mp::hint)};
    // The two blanks on each side are part of the text and make the gap between the field and the
    // last page.
    look.separator = QStringLiteral("  /  ");
    look.lastPage = {.fontSize = 14, .color = c(mp::white)};
    look.counts = {.fontSize = 10, .color = c(mp::white)};
    look.trailingGap = 5;
    return look;
}

// The first stage of the table. Several entries copy others by value: the page button, the retry
// button and the picker's buttons start from s.button, the page and the picker take s.scrollBar,
// and the picker's rows start from s.listRow. Each source must be complete before the entry that
// copies it, otherwise the copy holds defaults, and a later change to the source does not reach
// it.
kit::StyleSet make()
{
    namespace mp = my_palette;
    kit::StyleSet s;
    // Designated initialisers, here and below, must name the members in the order the struct
    // declares them. A member that is left out takes its default, so a forgotten one goes
    // unnoticed by the compiler unless a warning for it is switched on.
    s.palette = {
        .background = c(mp::sheet),
        .surface = c(mp::panel),
        .text = c(mp::white),
        .textOnSurface = c(mp::white),
        .mutedText = c(mp::hint),
        .accent = c(mp::pill),
        .textOnAccent = c(mp::inkBrown),
        .border = c(mp::lavender),
        .error = c(mp::error),
        .barrier = c(mp::barrier),
    };
    s.body = {.fontSize = 14, .color = c(mp::white)};

    // The gold pill, on dialogs and pages alike.
    s.button = {
        .padding = QMargins(20, 11, 20, 11),
        .radius = 20,
        .fill = c(mp::pill),
        .text = {.fontSize = 15, .weight = QFont::Bold, .color = c(mp::inkBrown)},
    };
    // A copy of the pill as it is at this point; changing s.button further down would leave this
    // one as it was.
    s.pageButton = s.button;

    // The log-in and sign-up look: the label inside the box, its message under it.
    s.field = {
        .height = 44,
        .radius = 5,
        .borderWidth = 1,
        .fill = c(mp::fieldFill),
        .disabledFill = c(mp::fieldFillDisabled),
        .border = c(mp::lavender),
        .focusBorder = c(mp::goldDeep),
        .inset = 10,
        .labelPlacement = kit::FieldStyle::Label::Inside,
        .label = {.fontSize = 14, .color = c(mp::cream)},
        .requiredMark = c(mp::error),
        .divider = c(mp::lavender),
        .text = {.fontSize = 15, .color = c(mp::white)},
        .hint = c(mp::hint),
        .hintMinSize = 10,
        .hintLines = 3,
        .error = {.fontSize = 12, .color = c(mp::error)},
        .errorLines = 2,
    };

    s.card = {.fill = c(mp::panel), .border = c(mp::lavender), .borderWidth = 1, .radius = 10,
              .padding = QMargins(10, 10, 10, 10)};

    // Set before s.page and s.picker, which copy it. The record style and the lobby's game grid
    // read it as well in the later stages.
    s.scrollBar = {.width = 4, .margin = 2, .minHandle = 24, .handle = c(mp::scrollHandle),
                   .handleActive = c(mp::lilac)};

    // Also the starting point for the picker's rows, which keep this divider, detail and trailing
    // text and replace the title, the height and the padding.
    s.listRow = {
        .divider = c(mp::rowShade),
        .title = {.fontSize = 14, .color = c(mp::white)},
        .detail = {.fontSize = 12, .color = c(mp::parchment)},
        .trailing = {.fontSize = 14, .weight = QFont::Bold, .color = c(mp::amountFill)},
    };

    // The back-to-top button's radius of 20 is half its 40 by 40 size, which makes it a circle.
    // The scroll bar and the retry button are copies of the entries above.
    s.page = {
        .appBar = {.height = 56, .fill = c(mp::sheetBar),
                   .title = {.fontSize = 18, .weight = QFont::Bold, .color = c(mp::white)}, .back = c(mp::white)},
        .background = c(mp::sheet),
        .scrollBar = s.scrollBar,
        .bodyPadding = QMargins(16, 24, 16, 24),
        .backToTop = {.size = QSize(40, 40), .radius = 20, .fill = c(mp::violet), .text = {.color = c(mp::white)}},
        .stateText = {.fontSize = 14, .color = c(mp::cream)},
        .spinner = c(mp::white),
        .retry = s.button,
    };

    // The base for the record tabs' short notes too, so a change of font, fill or padding here
    // shows there; their times are set separately.
    s.snackBar = {.text = {.fontSize = 14, .color = c(mp::white)}, .fill = c(mp::snackBar), .padding = 14, .showMs = 4000};

    // On the purple dialog: the rows on its ground, the current one in the lilac's shade with
    // gold text; the box is the forms' field.
    s.picker = {
        .row = kit::variant(s.listRow, [](kit::ListRowStyle& r) {
            // The changes apply to a copy of s.listRow, so ordinary lists keep their own height
            // and title size.
            r.height = 44;
            r.padding = QMargins(16, 0, 16, 0);
            r.iconSize = 24;
            r.selectedFill = c(mp::pickerChosen);
            r.title = {.fontSize = 15, .color = c(mp::white)};
        }),
        .selectedText = c(mp::goldTop),
        .title = {.fontSize = 16, .weight = QFont::Bold, .color = c(mp::cream)},
        .width = 300,
        .visibleRows = 7,
        .scrollBar = s.scrollBar,
        .boxFill = c(mp::fieldFill),
        .boxBorder = c(mp::lavender),
        .boxBorderWidth = 1,
        .boxRadius = 5,
        .boxText = {.fontSize = 15, .color = c(mp::white)},
        .boxArrow = c(mp::cream),
        .boxInset = 10,
        // The gold pill, and a plain text in the cream of the titles beside it.
        .confirm = s.button,
        .dismiss = kit::variant(s.button, [](kit::ButtonStyle& b) {
            // Dropping the fill and recolouring the text is enough: padding, radius, font size and
            // weight stay those of the gold pill, so the two buttons keep equal height and their
            // texts match.
            b.fill = Qt::NoBrush;
            b.text.color = c(mp::cream);
        }),
    };

    // The withdrawal tab's turnover figures, white over their bars.
    s.turnoverCard = {
        .radius = 15,
        .padding = 15,
        .rowGap = 12,
        .barGap = 6,
        .barHeight = 6,
        .barRadius = 2,
        .text = {.fontSize = 14, .color = c(mp::white)},
        .met = c(mp::turnoverMet),
        .below = c(mp::turnoverShort),
        .track = c(mp::turnoverTrack),
    };

    // The game launches' waiting box: a dark box with a white turning indicator, as in every
    // layout.
    s.activityBox = {
        .side = 80,
        .fill = c(mp::waitingBox),
        .radius = 5,
        .indicatorRadius = 20,
        .frameMs = 80,
        .barrier = c(mp::waitingBarrier),
    };
    // Kept in a function of its own and copied in whole; nothing else in make() reads it.
    s.pagerBar = pagerBar();

    // The report centre's promotion records: yellow title chips, the status in a dotted frame.
    s.promoRecord = {
        .chipText = {.fontSize = 14, .color = c(mp::black)},
        .chipFill = c(mp::chipYellow),
        .chipHeight = 20,
        .chipRadius = 10,
        .chipSideInset = 15,
        .dotWidth = 1,
        .dash = 6,
        .dashGap = 3,
    };

    // The amount question in the square frame: on the panel's ground, not lifted; an outlined
    // field with its figure centred and a square-cornered blue Save.
    s.transferAmount = {
        .background = c(mp::panel),
        .elevation = 0,
        .shadow = c(mp::questionShadow),
        .radius = 4,
        .minHeight = 200,
        .fieldWidth = 150,
        .maxLength = 8,
        .padding = 20,
        .spacing = 16,
        .title = {.fontSize = 16, .color = c(mp::white)},
        .field = {
            .height = 37,
            .radius = 4,
            .borderWidth = 1,
            .fill = Qt::NoBrush,
            .border = c(mp::questionOutline),
            .focusBorder = c(mp::white),
            .errorBorder = c(mp::questionError),
            .inset = 8,
            .labelPlacement = kit::FieldStyle::Label::Above,
            .label = {.fontSize = 14, .color = c(mp::white)},
            .labelGap = 6,
            .requiredMark = c(mp::questionError),
            .text = {.fontSize = 16, .color = c(mp::white)},
            .textAlignment = Qt::AlignCenter,
            .hint = c(mp::questionHint),
            .error = {.fontSize = 12, .color = c(mp::questionError)},
            .errorLines = 0,
        },
        .error = {.fontSize = 12, .color = c(mp::questionError)},
        .save = {
            .padding = QMargins(20, 8, 20, 8),
            .radius = 4,
            .fill = c(mp::questionSave),
            .text = {.fontSize = 14, .color = c(mp::white)},
            .pressedShade = c(mp::questionPressShade),
        },
    };
    return s;
}

}  // namespace

// Returns the kit part of the same object by reference, without a copy, so it stays valid as long
// as the static table does. Like myStyles(), it must not be called while the table is being built.
const kit::StyleSet& styleSet() { return myStyles(); }

}  // namespace my_style

namespace {

// Dialog kit, small controls, session and home.
void setShared(MyStyleSet& s)
{
    namespace mp = my_palette;
    // The helper of the same name above sits in a namespace inside my_style and is not visible
    // here, so this function has its own. The variant lambdas below reach it through their capture
    // by reference.
    const auto c = [](QRgb value) { return QColor::fromRgba(value); };

    // clearTop is left out here because it depends on the home bar's height, which is set further
    // down; it is filled in straight after that.
    s.dialogFrame = {
        .barrier = c(mp::barrier),
        .panelFill = c(mp::panel),
        .panelShadow = c(mp::panelGlow),
        .closeButtonFill = c(mp::closeFill),
        .closeButtonRing = c(mp::lavender),
        .panelBorder = mp::panelEdge(),
        .panelShadowOffset = 2,
        .panelShadowBlur = 10,
        .closeButtonDiameter = 25,
        .closeButtonRingWidth = 2,
        .slideDurationMs = 250,
    };
    // pictureGap and pictureWidth are both written as 155. Neither is computed from the other, so
    // a picture of another width needs both numbers changed.
    s.bunny = {
        .inset = 30,
        .maxPanelWidth = 500,
        .minPanelHeight = 170,
        .panelVerticalMargin = 80,
        .cornerRadius = 10,
        .borderWidth = 3,
        .pictureGap = 155,
        .textRightPadding = 15,
        .textVerticalPadding = 10,
        .minTextBlockHeight = 130,
        .gap = 10,
        .titleSize = 18,
        .messageSizeWithTitle = 16,
        .messageSizeAlone = 14,
        .okWidth = 70,
        .okHeight = 30,
        .okTextSize = 14,
        .pictureWidth = 155,
        .pictureBottomOffset = 83,
        .picturePath = QStringLiteral(":/assets/brul/dialog/bunny_girl.png"),
    };
    // A spinner of radius 20 is 40 across, half the side of its box.
    s.loading = {.inset = 5, .boxSize = 80, .cornerRadius = 5, .spinnerRadius = 20, .spinnerPeriodMs = 1000};
    // The default panel width is the default width less both side margins: 700 - 2 * 10 = 680. It
    // is a written number, so it has to be changed by hand with either of them. The tab height and
    // the top of the content are likewise both 30.
    s.lable = {
        .inset = 15,
        .defaultWidth = 700,
        .defaultPanelWidth = 680,
        .minHeight = 100,
        .maxHeight = 700,
        .panelHorizontalMargin = 10,
        .panelVerticalMargin = 40,
        .tabHeight = 30,
        .tabWidth = 160,
        .contentTop = 30,
        .defaultPadding = 15,
        .titleVerticalPadding = 2,
        .titleBandWidth = 120,
        .titleMaxWidth = 130,
        .titleSize = 18,
        .titleOutline = c(mp::goldOutline),
        .titleFill = mp::goldTitleFill(),
        .pictureWidth = 360,
        .pictureHeight = 80,
        .closeTop = 57.5,
        .closeMark = c(mp::black),
        .closeMarkSize = 16,
    };
    s.convex = {.cornerRadius = 10, .shoulderRise = 8, .shoulderTop = 10, .curveControl = 12, .curveEnd = 22,
                .strokeWidth = 2};
    s.square = {
        .inset = 5,
        .defaultWidth = 700,
        .minHeight = 100,
        .maxHeight = 700,
        .panelHorizontalMargin = 10,
        .panelVerticalMargin = 45,
        .cornerRadius = 5,
        .borderWidth = 2,
        .defaultPadding = 8,
        .closeTop = 35,
        .closeMark = c(mp::white),
        .closeMarkSize = 13,
    };
    // Written with doubles on purpose: 2 / 3 in whole numbers would be 0. The results are about
    // 333.3 and 0.667.
    s.transferQuestion = {.wideWidth = 1000.0 / 3.0, .narrowFactor = 2.0 / 3.0};
    // The knob's numbers depend on the frame. Its width is half of 95, and its height is 35 less a
    // border of 2 above and below, which is 31. In the on position its left edge is at 43.5, the
    // inner width of 95 - 2 * 2 = 91 less the knob's 47.5, which puts it against the right inner
    // edge. None of this is computed, so a new width or border means working the three out again.
    s.toggle = {
        .width = 95,
        .height = 35,
        .borderWidth = 2,
        .border = c(mp::switchBorder),
        .cornerRadius = 6,
        .halfMargin = 2,
        .halfRadius = 4,
        .onGlow = c(mp::switchOnGlow),
        .offGlow = c(mp::switchOffGlow),
        .glowShade = c(mp::rowShade),
        .labelSize = 14,
        .labelLetterSpacing = 0.5,
        .knobWidth = 47.5,
        .knobHeight = 31,
        .knobMargin = 2,
        .knobRadius = 4,
        .knobTop = c(mp::knobTop),
        .knobBottom = c(mp::knobBottom),
        .knobBorderTop = c(mp::knobEdgeTop),
        .knobBorderBottom = c(mp::knobEdgeBottom),
        .knobBorderWidth = 0.5,
        .knobOnLeft = 43.5,
        .gripHeight = 22.75,
        .gripLight = c(mp::gripLight),
        .gripDark = c(mp::gripDark),
        .gripMid = c(mp::gripMid),
        .moveDurationMs = 200,
    };
    s.amtLevelCard = {.height = 50, .bottomGap = 10, .radius = 15, .fill = c(mp::levelCard), .levelSize = 15,
                      .gap = 10, .textSize = 16};
    s.promotionRecord = {
        .frame = c(mp::chipYellow),
        .radius = 8,
        .outerMargin = 3,
        .innerTopBottom = 30,
        .sideGap = 20,
        .chipGap = 10,
        .timeGap = 8,
        .rowGap = 10,
        .divider = c(mp::dividerGrey),
        .dividerInset = 10,
        .dividerHeight = 2,
        .textSize = 14,
        .text = c(mp::white),
        .bonusTitleSize = 20,
        .bonusGap = 8,
        .bonusSize = 24,
        .bonus = c(mp::bonusRed),
        .currency = c(mp::currencyGrey),
        .statusSize = 28,
        .statusPadding = 15,
        .statusRightGap = 13,
    };
    s.dailyAward = {
        .maxWidth = 800,
        .padding = QMargins(10, 15, 10, 15),
        .titleSize = 18,
        .subtitleSize = 14,
        .textSize = 14,
        .text = c(mp::white),
        .gap = 10,
        .coinSize = 20,
        .coinLeft = 8,
        .coinGap = 5,
        .sectionGap = 30,
        .tileSpacing = 10,
        .contentTitle = c(mp::contentGold),
        .contentTitleSize = 18,
        .buttonsGap = 80,
        .button = QSizeF(100, 40),
        .buttonTextSize = 14,
        .coinPath = "assets/activity/coin.png",
    };

    s.session = {.logoMinWidth = 120, .logoMaxWidth = 200, .logoMinHeight = 31, .logoMaxHeight = 70,
                 .columnGap = 10, .sidePadding = 10};
    // Label widths are fixed per language so that the boxes of a form start at one line. Malay has
    // its own and widest value, 125; a language outside the three named ones gets 100.
    s.login = {
        .labelWidthChinese = 60,
        .labelWidthEnglish = 100,
        .labelWidthMalay = 125,
        .labelWidthOther = 100,
        .checkBoxSize = 20,
        .checkBox = c(mp::checkBox),
        .rememberSize = 14,
        .rememberText = c(mp::cream),
        .buttonHeight = 40,
        .buttonWidth = 220,
        .buttonTextSize = 18,
        .hintSize = 14,
        .hintText = c(mp::lilac),
        .link = c(mp::linkGold),
        .languageTitleSize = 14,
        .languageTitle = c(mp::cream),
        .flagWidth = 35,
        .flagHeight = 26,
        .flagSpacing = 20,
    };
    // The title uses the same gold fill and outline as the title of the s.lable dialog. There are
    // three label widths here and no separate one for Malay, unlike the log-in form.
    s.signup = {
        .labelWidthChinese = 80,
        .labelWidthEnglish = 105,
        .labelWidthOther = 100,
        .titleSize = 26,
        .titleOutline = c(mp::goldOutline),
        .titleFill = mp::goldTitleFill(),
        .buttonHeight = 40,
        .buttonWidth = 220,
        .buttonTextSize = 18,
    };
    s.loginButton = {.width = 80, .height = 62, .textSize = 18, .textRightInset = 5};
    s.smallLoginButton = {.width = 90, .height = 28, .cornerRadius = 5, .textSize = 18, .textSideInset = 4,
                          .fill = mp::smallLoginFill()};

    // Several numbers belong together: the banner's side margin of 85 is the left inset of 5 plus
    // the logo's 80, and the pop menu's top of 88 is 2 below the bar's height. The right column's
    // 110 is also the amount card's width, and the empty card's 28 the small log-in button's
    // height. Change the partners along with them.
    s.homeAppBar = {
        .height = 86,
        .leftInset = 5,
        .rightColumnWidth = 110,
        .iconRowRightInset = 5,
        .iconRowBottomInset = 2,
        .newsIconHeight = 36,
        .menuIconHeight = 30,
        .iconGap = 10,
        .smallLoginGap = 5,
        .emptyCardHeight = 28,
        .bottomGap = 3,
        .bannerSideMargin = 85,
        .bannerMaxHeight = 70,
        .bannerGap = 4,
        .tickerBottomInset = 3,
        .logoWidth = 80,
        .logoHeight = 62,
        .popMenuTop = 88,
        .popMenuRight = 5,
    };
    // Must follow both assignments: the one to s.dialogFrame replaces the whole struct and would
    // wipe this value, and the one to s.homeAppBar supplies the height. The result is 86.
    s.dialogFrame.clearTop = s.homeAppBar.height;
    s.userButton = {.avatar = 50, .ringWidth = 2, .width = 90, .textSize = 11, .idGap = 2};
    // The bar's height is the card's less the space above and below: 30 - 2 * 5 = 20. The coin has
    // the same top and height, so it covers the bar's full height.
    s.amountCard = {
        .width = 110,
        .height = 30,
        .barLeft = 20,
        .barVertical = 5,
        .barHeight = 20,
        .textSize = 12,
        .text = c(mp::white),
        .textLeftPadding = 14,
        .coinLeft = 2,
        .coinTop = 5,
        .coinHeight = 20,
        .newCoinBox = 30,
        .newCoinHeight = 21,
        .spinPeriodMs = 900,
    };
    s.memberCard = {
        .avatar = 90,
        .ringWidth = 3,
        .editBadge = 26,
        .rowIcon = 22,
        .rowHeight = 36,
        .textSize = 14,
        .amountSize = 16,
        .width = 420,
        .rowGap = 8,
        .rowInset = 8,
        .rowSpacing = 8,
        .avatarGap = 16,
        .nameGap = 6,
        .ring = c(mp::yellow),
        .label = c(mp::parchment),
        .rowFill = c(mp::rowShade),
        .amountFill = c(mp::amountFill),
        .amountOutline = c(mp::amountOutline),
    };
    s.avatar = {.ground = c(mp::avatarGround)};
    // The chip's radius is half its height of 26, which makes it a pill. The chosen chip is not
    // set here because it is derived from this one.
    s.avatarSheet = {
        .height = 230,
        .avatar = 64,
        .avatarGap = 10,
        .avatarRoom = 4,
        .selectedRing = 3,
        .padding = 14,
        .rowGap = 10,
        .titleGap = 8,
        .titleSize = 16,
        .closeSize = 26,
        .close = {.fontSize = 16, .color = c(mp::white)},
        .submitHeight = 38,
        .submitWidth = 180,
        .submitTextSize = 16,
        .selected = c(mp::yellow),
        .text = c(mp::white),
        .ground = c(mp::sheet),
        .chip = {
            .size = QSize(72, 26),
            .radius = 26 / 2.0,
            .fill = Qt::NoBrush,
            .border = c(mp::white),
            .borderWidth = 1,
            .text = {.color = c(mp::white)},
        },
    };
    // Can run only once s.avatarSheet has been assigned, as it reads the chip from it. The size
    // and radius stay the same, so choosing a chip does not shift its neighbours.
    s.avatarSheet.chosenChip = kit::variant(s.avatarSheet.chip, [&](kit::ButtonStyle& b) {
        b.fill = c(mp::white);
        b.borderWidth = 0;
        // Replaces the whole text style instead of changing two of its members, so a setting later
        // added to the plain chip's text will not carry over to this one.
        b.text = {.weight = QFont::Bold, .color = c(mp::inkPurple)};
    });
    s.appDownload = {
        .gap = 15,
        .qrSize = 128,
        .gapAfterQr = 25,
        .gapWithoutQr = 10,
        .titleSize = 16,
        .itemTitleSize = 14,
        .letterSpacing = 2,
        .linkButtonWidth = 200,
        .linkButtonHeight = 40,
        .goButtonWidth = 80,
        .goButtonHeight = 30,
        .buttonTextSize = 14,
        .buttonLetterSpacing = 5,
        .boxTextSize = 12,
        .text = c(mp::white),
        .link = c(mp::mist),
        // The layout's field, small and darker, without a label.
        .addressBox = kit::variant(s.field, [&](kit::FieldStyle& f) {
            // What is not named here stays as in the forms' field, such as the border width of 1
            // and the hint's colour. Starting from s.field needs make() to have run before
            // setShared().
            f.height = 30;
            f.radius = 3;
            f.fill = c(mp::boxFill);
            // Both borders get the same colour, so the outline does not change when the box takes
            // the focus.
            f.border = f.focusBorder = c(mp::boxBorder);
            f.inset = 5;
            f.text = {.fontSize = 12, .color = c(mp::white)};
            // Reserves no lines for an error message, which keeps the box at its height of 30 in
            // the column.
            f.errorLines = 0;
        }),
    };
}

// The add-bank card's change between closed and open: quick at first, settling slowly.
QEasingCurve addBankCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The segment starts at (0, 0) by itself and must end at (1, 1), otherwise the animation would
    // not finish at its end value. The two control points give the quick start and the long
    // settling: half of the change is done after 35% of the time, so 175 ms into the card's 500.
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}

// Lobby, menu and report.
void setLobby(MyStyleSet& s)
{
    namespace mp = my_palette;
    // A second local helper, for the same reason as in setShared().
    const auto c = [](QRgb value) { return QColor::fromRgba(value); };

    // The lobby.
    s.lobby.hallBar = {
        .height = 64,
        .pictureTop = 3,
        .pictureHeight = 38,
        .labelSize = 11,
        .labelBottom = 3,
        .labelInset = 2,
        .cornerRadius = 10,
        .glowBlur = 8,
        .glowAlpha = 150,
        .labelOutline = c(mp::tabLabelOutline),
    };
    s.lobby.side = {
        .width = 55,
        .buttonHeight = 48,
        .buttonPicture = 30,
        .gap = 5,
        .columnPadding = 4,
        .moreHeight = 26,
    };
    s.lobby.maker = {
        .entryHeight = 50,
        .inset = 5,
        .innerBorder = 2,
        .radius = 4,
        .pondHeight = 46,
        .pondTextSize = 11,
        .gap = 4,
        .pondText = c(mp::pondText),
        .pondTextSelected = c(mp::pondTextSelected),
    };
    // These three numbers are copied into s.lobby.gameGrid further down, so they must be set
    // before that block.
    s.lobby.grid = {
        .rowSpacing = 10,
        .picture = 128,
        .pictureInset = 12,
    };
    // Also the source of the platform cards' row below: padding, gap, height limits, radius and
    // title size all come from here.
    s.lobby.cards = {
        .padding = 10,
        .gap = 15,
        .minHeight = 160,
        .maxHeight = 250,
        .radius = 10,
        .titleSize = 16,
    };
    s.lobby.search = {
        .barHeight = 48,
        .barPadding = 8,
        .backSize = 34,
        .buttonWidth = 48,
        .buttonHeight = 34,
        .buttonRadius = 6,
        .fieldHeight = 34,
        .orLineHeight = 24,
        .orTextSize = 14,
        .chipHeight = 28,
        .chipPadding = 12,
        .chipGap = 8,
        .chipTextSize = 13,
        .chipBorder = 1,
        .chipsPadding = 10,
        .line = c(mp::chipBorder),
        .chipOutline = c(mp::chipBorder),
        .chipFill = c(mp::chipFill),
    };
    s.lobby.slider = {
        .maxHeight = 650,
        .dotColumn = 20,
        .dot = 8,
        .dotGap = 6,
        .bottomGap = 10,
        .autoPlayMs = 5000,
        .transitionMs = 800,
        .dotCurrent = c(mp::dotCurrent),
        .dotOther = c(mp::dotOther),
    };
    s.lobby.more = {
        .popLeft = 2,
        .popBottom = 55,
        .titleSize = 12,
        .rankWidth = 110,
        .rankHeight = 90,
        .rankIcon = 48,
        .rankTextSize = 16,
        .boxPadding = 8,
    };
    s.lobby.launch = {
        .hintSize = 20,
        .pictureGap = 10,
        .buttonsGap = 30,
        .buttonWidth = 130,
        .buttonHeight = 30,
        .buttonTextSize = 14,
        .trailingGap = 10,
        .dialogWidth = 360,
        .hint = c(mp::hintOnDark),
    };
    // The family is looked up by name when the text is drawn, and Qt substitutes another one if no
    // font of that name is loaded, which changes the width of the figures.
    s.lobby.ticker = {
        .logoHeight = 35,
        .gap = 5,
        .figureWidth = 100,
        .figureHeight = 25,
        .figureMaxWidth = 500,
        .textSize = 22,
        .leastTextSize = 10,
        .endShare = 0.1,
        .lineHeight = 1.2,
        .strokeWidth = 3.5,
        .shadowOffset = 2,
        .shadowBlur = 6,
        .family = "NeutraText",
        .fill = c(mp::jackpotFill),
        .outline = c(mp::jackpotOutline),
        .shadow = c(mp::black),
    };
    // Rows with a date are 8 higher than plain ones, 48 against 40. The number family is found by
    // name, like the ticker's.
    s.lobby.rank = {
        .width = 400,
        .bandHeight = 40,
        .bandTextSize = 16,
        .tabHeight = 34,
        .tabPadding = 10,
        .tabGap = 6,
        .tabRadius = 6,
        .iconWidth = 22,
        .iconHeight = 20,
        .tabTextSize = 13,
        .rowHeight = 40,
        .rowPadding = 10,
        .medal = 30,
        .medalGap = 10,
        .nameSize = 14,
        .numberSize = 13,
        .sectionGap = 8,
        .numberFamily = "Moul",
        .row = c(mp::rankRow),
        .rowAlternate = c(mp::rankRowAlternate),
        .tab = c(mp::rankTab),
        .tabSelected = c(mp::rankTabSelected),
        .payout = c(mp::amountFill),
        .datedRowHeight = 48,
        .dateSize = 11,
        .date = c(mp::lilac),
        .detailHeightShare = 0.75,
        .detailPadding = 10,
        .detailRadius = 8,
        .detailBorder = 2,
    };
    // The panel's share is written as a quotient of doubles and comes to about 0.578. As whole
    // numbers, 214 / 370 would give 0 and the panel would have no width.
    s.lobby.notice = {
        .dialogWidth = 400,
        .boxHeight = 452,
        .emptySlots = 8,
        .panelWidthShare = 214.0 / 370.0,
        .columnWidth = 118,
        .buttonHeight = 50,
        .buttonGap = 8,
        .buttonTextSize = 12,
        .buttonPadding = 8,
        .buttonRadius = 6,
        .typeWidth = 55,
        .typeHeight = 18,
        .typeTextSize = 10,
        .typeRise = 6,
        .panelPadding = 12,
        .panelRadius = 8,
        .titleSize = 16,
        .textSize = 13,
        .lineGap = 8,
        .spinner = 32,
        .spinnerStroke = 3,
        .button = c(mp::noticeButton),
        .buttonEdge = c(mp::noticeButtonEdge),
        .slot = c(mp::noticeSlot),
        .panel = c(mp::noticePanel),
        .line = c(mp::noticeLine),
    };

    // The lobby's game grid: its columns and tiles; the platform cards: the grid's view with a
    // card per platform, as high as its picture within the limits.
    kit::GameGridStyle& grid = s.lobby.gameGrid;
    // grid is a reference, so these lines write straight into s.lobby.gameGrid. Only what differs
    // from the kit's defaults is set.
    grid.view.scrollBar = s.scrollBar;
    // Filled by position, not by name: the first entry is the kit's function or rule for the
    // lobby's columns and the last is the row spacing, 10. Members added to or moved within that
    // struct would shift these values without a word at this place.
    grid.grid = {kit::columns::lobby, 1.0, 0, 0, s.lobby.grid.rowSpacing};
    grid.tile.imageSize = QSize(s.lobby.grid.picture, s.lobby.grid.picture);
    grid.tile.imageInset = s.lobby.grid.pictureInset;
    grid.tile.loadingColor = c(mp::loadingShade);
    const auto& cards = s.lobby.cards;
    kit::GameGridStyle& platforms = s.lobby.platformCards;
    // Assigning through the reference copies the finished grid into s.lobby.platformCards. It has
    // to stand after the grid's own settings, so that they are included, and before the changes
    // below, which it would otherwise overwrite.
    platforms = grid;
    // No padding at the bottom, because each card already carries its gap of 15 below itself
    // through the row's inset; the last card thus still ends with a space.
    platforms.view.padding = QMargins(cards.padding, cards.padding, cards.padding, 0);
    kit::GameRowStyle& r = platforms.row;
    r.shape = kit::GameRowStyle::Shape::picture;
    r.height = 0;  // as high as the picture, within the limits
    // With these limits a picture 300 high gives a card of 250, one of 120 a card of 160, and one
    // of 200 keeps its height.
    r.minHeight = cards.minHeight;
    r.maxHeight = cards.maxHeight;
    r.inset = QMargins(0, 0, 0, cards.gap);
    r.cardColor = c(mp::nameCard);
    r.cardRadius = cards.radius;
    r.titlePixelSize = cards.titleSize;
    r.titleColor = c(mp::white);
    r.loadingColor = c(mp::loadingShade);
    r.failedAsset.clear();  // a card whose picture cannot be had shows the game's name

    // The pop menu and its dialogs.
    s.menu.pop = {
        .width = 140,
        .arrowBand = 30,
        .arrowWidth = 15,
        .minHeight = 80,
        .rowHeight = 48,
        .rowPadding = 10,
        .icon = 20,
        .iconGap = 10,
        .textSize = 16,
        .minTextSize = 12,
        .separatorLine = 1,
        .separatorDark = c(mp::menuSeparator),
    };
    s.menu.setting = {
        .rowHeight = 50,
        .picture = 28,
        .pictureGap = 8,
        .labelSize = 16,
        .languageButtonWidth = 100,
        .languageButtonHeight = 35,
        .languageButtonText = 14,
        .languageButtonSpacing = 2,
        .languageDialogWidth = 280,
        .languageListMax = 300,
        .languageCardHeight = 46,
        .languageCardGap = 8,
        .languageCardRadius = 6,
        .languageNameSize = 16,
        .languageCard = c(mp::rowShade),
        .languageCardEdge = c(mp::lavender),
        .dialogWidth = 300,
    };
    s.menu.transMax = {
        .dialogWidth = 350,
        .bandHeight = 36,
        .titleSize = 16,
        .gap = 10,
        .fieldHeight = 36,
        .buttonWidth = 100,
        .buttonHeight = 36,
        .buttonText = 14,
        .cell = 150,
        .band = c(mp::rowShade),
    };
    // The box repeats the numbers and colours of the forms' field: radius 5, border 1, inset 10,
    // the same fill, border and hint. So does the picker's box in make(). They are written out,
    // not copied from s.field, so a new look for the field has to be entered in these places too.
    s.menu.feedback = {
        .height = 500,
        .headingSize = 16,
        .noteSize = 12,
        .gap = 8,
        .kindRowHeight = 40,
        .radio = 18,
        .radioRing = 2,
        .radioDot = 8,
        .kindTextSize = 14,
        .reportHeight = 120,
        .fieldHeight = 40,
        .boxRadius = 5,
        .boxBorder = 1,
        .boxInset = 10,
        .sideInset = 10,
        .buttonWidth = 200,
        .buttonHeight = 40,
        .buttonText = 16,
        .heading = c(mp::cream),
        .note = c(mp::error),
        .border = c(mp::lavender),
        .boxFill = c(mp::fieldFill),
        .radioOn = c(mp::goldDeep),
        .text = c(mp::white),
        .hint = c(mp::hint),
    };
    // The label widths are those of the sign-up form, written out a second time. The boxes use the
    // darker box colours of the download address and the share link, not the forms' field.
    s.menu.password = {
        .dialogWidth = 280,
        .labelWidthChinese = 80,
        .labelWidthEnglish = 105,
        .labelWidthOther = 100,
        .fieldGap = 5,
        .errorGap = 10,
        .buttonWidth = 200,
        .buttonHeight = 40,
        .buttonText = 16,
        .spinner = 30,
        .spinnerStroke = 3,
        .errorSize = 14,
        .fieldFill = c(mp::boxFill),
        .fieldBorder = c(mp::boxBorder),
        .label = c(mp::pwdLabel),
        .labelDivider = c(mp::pwdDivider),
        .error = c(mp::error),
        .spinnerColour = c(mp::goldDeep),
    };
    s.menu.mail = {
        .boxHeight = 400,
        .gap = 10,
        .itemGap = 6,
        .barHeight = 40,
        .barPadding = 8,
        .dot = 8,
        .textSize = 14,
        .bodyPadding = 10,
        .bodyIcon = 16,
        .spinner = 24,
        .spinnerStroke = 3,
        .openMs = 150,
        .retryWidth = 90,
        .retryHeight = 30,
        .hintSize = 13,
        .itemRadius = 6,
        .unread = c(mp::alarmRed),
        .itemFill = c(mp::rowShade),
        .itemEdge = c(mp::lavender),
        .divider = c(mp::lavender),
        .body = c(mp::cream),
        .failure = c(mp::error),
        .hint = c(mp::white),
        .card = c(mp::sheet),
    };
    s.menu.contact = {
        .minHeight = 50,
        .rowHeight = 30,
        .rowGap = 6,
        .icon = 20,
        .iconGap = 10,
        .titleSize = 18,
        .title = c(mp::white),
    };
    // The link box and the copy button are both 32 high so that they line up side by side; change
    // them together.
    s.menu.share = {
        .qr = 160,
        .padding = 14,
        .gap = 10,
        .logoHeight = 70,
        .textPictureHeight = 40,
        .linkSize = 13,
        .linkBoxHeight = 32,
        .copyWidth = 80,
        .copyHeight = 32,
        .copyText = 14,
        .buttonHeight = 50,
        .buttonRadius = 10,
        .buttonText = 18,
        .sharePicture = 26,
        .serviceIcon = 28,
        .serviceOverlap = 10,
        .retryWidth = 100,
        .retryHeight = 32,
        .cardRadius = 12,
        .backSize = 36,
        .pagePadding = 12,
        .footerSize = 12,
        .link = c(mp::white),
        .linkBox = c(mp::boxFill),
        .linkBoxEdge = c(mp::boxBorder),
        .failure = c(mp::error),
        .footer = c(mp::cream),
    };

    // The report centre.
    s.report.dialog = {
        .minHeight = 600,
        .cornerRadius = 5,
        .ground = c(mp::reportFrame),
        .backgroundPath = "assets/brul/report/report_bg.png",
        .backgroundHeight = 300,
        .contentTop = 100,
        .selectorTop = 40,
        .selectorWidth = 270,
        .headHeight = 40,
        .rowHeight = 40,
        .selectorRadius = 7,
        .arrowSize = 12,
        .arrowRightInset = 14,
        .titleSideInset = 26,
        .titleSize = 16,
        .titleLetterSpacing = 4,
        .foldMs = 400,
        .headOpenMs = 100,
        .headCloseMs = 800,
        .rowLineWidth = 1,
        .rowLine = c(mp::selectorLine),
        .selectorFill = mp::colours({mp::selectorTop, mp::selectorBottom}),
        .titleFill = mp::goldTitleFill(),
        .titleOutline = mp::brownOutline(),
        .arrowFill = mp::goldArrow(),
        .dotsFill = mp::goldDots(),
    };
    // The same height as the record card, 500, so the frame keeps its size between the two. The
    // refresh icon of 17 and its spinner of 14 both fit inside the button's 25.
    s.report.wallet = {
        .height = 500,
        .margin = 20,
        .cardRadius = 10,
        .cardPadding = QMargins(16, 12, 16, 12),
        .cardFill = mp::colours({mp::walletCardTop, mp::walletCardBottom}),
        .titleSize = 16,
        .currencySize = 12,
        .totalSize = 28,
        .text = c(mp::white),
        .collectSide = 25,
        .collectIcon = 17,
        .collectSpinner = 14,
        .collectFill = c(mp::goldDeep),
        .collectMark = c(mp::inkPurple),
        .collectIconPath = "assets/images/refresh.svg",
        .rowGap = 8,
        .balanceIcon = 23,
        .balanceSize = 15,
        .mainIconPath = "assets/brul/report/report_wallet_money.png",
        .gameIconPath = "assets/brul/report/report_wallet_game.png",
        .dashes = c(mp::dashedLine),
        .listTop = 12,
        .loadingSpinner = 80,
        .loadingStroke = 5,
        .providerRow = 40,
        .providerLogo = 30,
        .providerGap = 10,
        .providerSize = 14,
        .providerFill = c(mp::walletRow),
    };
    s.report.activity = {
        .padding = QMargins(12, 10, 12, 20),
        .recordsWidth = 120,
        .recordsHeight = 35,
        .recordsTextSize = 14,
        .gridTop = 10,
        .tileMaxWidth = 300,
        .tileAspect = 0.6,
        .tileSpacing = 10,
        .buttonBox = c(mp::promoButton),
    };
    s.report.promotionDetail = {
        .titleSize = 18,
        .textSize = 14,
        .text = c(mp::white),
        .gap = 10,
        .contentBox = c(mp::boxFill),
        .contentRadius = 10,
        .contentPadding = 12,
        .buttonWidth = 100,
        .buttonHeight = 40,
        .buttonTextSize = 14,
    };
    // Doubles again, so that the share is about 0.667 and not 0.
    s.report.activityRecords = {
        .minHeightShare = 2.0 / 3.0,
        .spacing = 6,
    };
    // The source for recordStyle(), which reads it after this assignment. The colours, paddings,
    // chip, Apply, separator and time values pass through it into s.record; the selector's text,
    // arrow and height do not, since the kit's style holds the selector as a function. An edit
    // made to this struct after that call would not reach s.record.
    s.report.record = {
        .height = 500,
        .radius = 10,
        .frameFill = mp::colours({mp::recordFrameTop, mp::recordFrameBottom}),
        .padding = QMargins(0, 12, 0, 0),
        .headerPadding = QMargins(16, 0, 16, 10),
        .bottomGap = 10,
        .selectorTextSize = 14,
        .selectorText = c(mp::white),
        .selectorGreyed = c(mp::selectorGrey),
        .arrow = QSize(9, 6),
        .arrowGap = 6,
        .selectorHeight = 30,
        .accent = c(mp::recordAccent),
        .chipsPadding = QMargins(16, 4, 16, 4),
        .chipGap = 10,
        .applySize = QSize(80, 26),
        .applyTextSize = 13,
        .listPadding = QMargins(20, 5, 20, 5),
        .separator = c(mp::recordSeparator),
        .separatorHeight = 1.5,
        .warningMs = 300,
        .timeDisabledMs = 600,
        .copiedMs = 500,
    };
    // The order card's style is left out here and filled in by the block below, which takes over
    // this text size and line height.
    s.report.recordCard = {
        .textSize = 12,
        .lineHeight = 1.2,
        .text = c(mp::white),
        .rowGround = c(mp::recordRow),
        .rowRadius = 6,
        .rowApart = 2,
        .cardInset = 10,
        .tradeHeight = 100,
        .betColumn = 100,
        .betPadding = 6,
        .winLostSize = 20,
        .winLostGap = 5,
        .statusRoom = 4,
    };
    {
        // Named once because several parts of the card share them: the ink also draws the copy
        // mark, the strip's colour also frames the status, and the grey serves both muted text and
        // dashes.
        const QColor ink = c(mp::orderInk);
        const QColor strip = c(mp::orderStrip);
        const QColor grey = c(mp::recordGrey);
        const QColor white = c(record_text::white);  // the title strip's text, and a successful order's time
        // Assigns the whole order style, so the copied note, which is added later, must not be set
        // before this point.
        s.report.recordCard.order = {
            .ground = c(mp::orderCard),
            .radius = 8,
            .padding = QMargins(12, 10, 12, 10),
            .ink = ink,
            .stripFill = strip,
            .stripText = white,
            .statusFrame = strip,
            .muted = grey,
            .dashes = grey,
            .successTime = white,
            .actualLabel = c(record_text::black),
            .copyMark = ink,
            .otherStatus = record_text::reportOrderOtherStatus,
            .textSize = s.report.recordCard.textSize,
            .lineHeight = s.report.recordCard.lineHeight,
        };
    }

    // The record tabs take the kit's record style, built from the report centre's record.
    s.record = my_style::recordStyle(s, s.report.record);
    // The order card needs the copied note out of s.record, while s.record holds the factory that
    // makes order cards. It works in this order because the factory reads the order style only
    // when it is called, after the table is complete.
    s.report.recordCard.order.copied = s.record.copied;

    // The report centre's money forms.
    s.reportForm = {
        .sideInset = 15,
        .sectionGap = 10,
        .bottomGap = 20,
        .field = kit::variant(s.field, [&](kit::FieldStyle& f) {
            // Changes a copy of the forms' field for the report's forms; the members not named
            // here, such as the inset and the text lines' smallest hint size, stay as make() set
            // them.
            f.height = 44;
            f.radius = 3;
            f.borderWidth = 2;
            f.fill = QBrush(kit::verticalGradient(mp::colours({mp::formFieldTop, mp::formFieldBottom})));
            f.readOnlyShade = c(mp::readOnlyShade);
            // The outline keeps its width of 2 but is not seen, with or without the focus. An
            // error only changes its colour, so the field does not move or change size.
            f.border = Qt::transparent;
            f.focusBorder = Qt::transparent;
            f.errorBorder = c(mp::formFieldError);
            // The forms' field has its label inside the box, so the gap and the label's own font
            // and colour are set here along with the new place.
            f.labelPlacement = kit::FieldStyle::Label::Above;
            f.label = {.fontSize = 14, .color = c(mp::lilac)};
            f.labelGap = 10;
            f.requiredMark = c(mp::formFieldError);
            f.text = {.fontSize = 14, .color = c(mp::white)};
            f.hint = c(mp::hintOnField);
            f.hintLines = 1;
            f.errorLines = 0;  // the outline alone tells
        }),
        .serialGap = 10,
        .titleSize = 18,
        .titleLetterSpacing = 2,
        .titleFill = mp::colours({mp::formTitleLight, mp::formTitleDeep}),
        .titleFillFrom = 0.6,
        .tileMaxEdge = 200,
        .tileSpacing = 10,
        .tileRadius = 10,
        .typeTileShorter = 10,
        .typePictureInset = 70,
        .channelTileTaller = 10,
        .channelPictureInset = 20,
        .tilePictureGap = 10,
        .tileTitleSize = 12,
        .chosenFrameWidth = 6,
        .badgeSize = 30,
        .badgeTick = 16,
        .tileFill = c(mp::tile),
        .tileText = c(mp::tileText),
        .badge = c(mp::tickGreen),
        .tick = c(mp::white),
        .chosenTileFrame = mp::chosenTileFrame(),
        .spinnerBox = 80,
        .spinnerRadius = 20,
        .submitHeight = 35,
        .submitWidth = 120,
        .buttonTextSize = 14,
        .depositCardsHeight = 365,
        .withdrawalCardsHeight = 260,
        .cardFrameWidth = 3,
        .cardFrameRadius = 13,
        .chosenCardFrame = mp::chosenCardFrame(),
        .cardFill = mp::colours({mp::moneyCardTop, mp::moneyCardBottom}),
        .orderDialogWidth = 500,
        .orderHintSize = 14,
        .checkHeight = 30,
        .checkWidth = 70,
        .turnoverCard = c(mp::turnoverCard),
    };
    // Comes after s.reportForm has been assigned as a whole, since that would reset it, and reads
    // the side inset of 15 and the section gap of 10 from it. The card grows from 40 to 415 high
    // in 500 ms along addBankCurve().
    s.reportForm.addBank = {
        .measures = {
            .collapsedHeight = 40,
            .expandedHeight = 415,
            .collapsedRadius = 25,
            .expandedRadius = 10,
            .changeMs = 500,
            .curve = addBankCurve(),
            .sideInset = s.reportForm.sideInset,
            .gap = s.reportForm.sectionGap,
            .buttonsTop = s.reportForm.sectionGap,
            .buttonGap = 20,
            .plusSize = 22,
            .dropDownHeight = 42,
        },
        .expandedOpacity = 0.3,
        .fill = mp::colours({mp::addBankTop, mp::addBankMiddle, mp::addBankBottom}),
        .plus = "assets/brul/report/add_bank.png",
        .titleSize = 15,
        .titleWeight = QFont::DemiBold,
        .title = c(mp::goldTop),
        .bankLabel = {.fontSize = 14, .color = c(mp::lilac)},
        .buttonHeight = 35,
        .buttonWidth = 80,
        .buttonSpacing = 2,
    };
    // The profile part is filled separately below, because it needs copyHeight from here and the
    // height of the form's field.
    s.reportForm.binding = {
        .sectionIcon = 25,
        .copyHeight = 35,
        .copyWidth = 50,
        .editHeight = 30,
        .editWidth = 80,
        .saveWidth = 120,
    };
    {
        // A read-only view of the struct that is being completed. The values read through it are
        // all set above, and the assignment below changes only the profile, so none of them moves
        // while it is being used.
        const auto& fs = s.reportForm;
        // The side inset on the left and right and nothing above or below. The password and PIN
        // rows, the hints and the divider share it, so their edges line up.
        const QMargins sides(fs.sideInset, 0, fs.sideInset, 0);
        // The copy button's bottom margin centres it on the box: with a field of 44 and a button
        // of 35 it is (44 - 35) / 2, cut from 4.5 to the whole number 4. A button higher than the
        // field would make the margin negative.
        s.reportForm.binding.profile = {
            .accountIcon = QStringLiteral("assets/brul/report/binding_account.png"),
            .personalIcon = QStringLiteral("assets/brul/report/binding_personal.png"),
            .contactIcon = QStringLiteral("assets/brul/report/binding_contact.png"),
            .label = {.fontSize = 14, .color = c(mp::lilac)},
            // The copy button beside the box, centred on it.
            .accountMargins = QMargins(0, 0, fs.sideInset, 0),
            .copyMargins = QMargins(0, 0, 0, (fs.field.height - qRound(fs.binding.copyHeight)) / 2),
            .password = {.margins = sides, .gap = fs.sectionGap},
            .pinSet = {.margins = sides, .gap = 10, .inRow = true},
            .hintMargins = sides,
            .hintFirst = c(mp::bindHintRed),
            .hintSecond = c(mp::lilac),
            .dividerMargins = sides,
            .arrowUp = QStringLiteral("assets/brul/report/others_up.png"),
            .arrowDown = QStringLiteral("assets/brul/report/others_down.png"),
            .othersClosed = 80,
            .othersOpen = 650,
            .othersGap = fs.sectionGap,
        };
    }
}

}  // namespace

// The first call builds the table, and C++ makes other threads wait until it is complete; later
// calls return the same object. The reference stays valid until the program's statics are
// destroyed. The functions that build the table must not call this one, directly or through
// styleSet().
const MyStyleSet& myStyles()
{
    // The lambda is called on the spot, so the table can be filled step by step and still end up
    // const: no widget can alter it afterwards.
    static const MyStyleSet set = [] {
        MyStyleSet s;
        // The cast selects the kit part of the object, so make()'s result fills just that and
        // leaves the layout's own members alone. It comes first because both calls below derive
        // styles from the kit's field, and setLobby() also from its scroll bar and snack bar.
        static_cast<kit::StyleSet&>(s) = my_style::make();
        setShared(s);
        setLobby(s);
        // The object may be moved into the static one on return, so nothing stored in it may hold
        // a reference or pointer back into s. The factories kept in the record style meet this by
        // capturing nothing.
        return s;
    }();
    return set;
}
