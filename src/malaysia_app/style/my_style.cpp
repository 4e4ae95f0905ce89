#include "malaysia_app/style/my_style.h"

#include "kit/paint.h"
#include "kit/records/pager_bar.h"
#include "flows/records/record_frame.h"
#include "malaysia_app/components/report/report_records.h"
#include "malaysia_app/components/report/report_style.h"
#include "malaysia_app/components/report/widget/report_record_cards.h"
#include "malaysia_app/widget/my_page_navigator.h"

namespace my_style {

namespace {

QColor c(QRgb value) { return QColor::fromRgba(value); }

// The report centre's record tabs: a purple card 500 high, chips and Apply in the accent colour,
// the order card on its own light ground, the transaction and bet cards on the card's purple.
kit::RecordStyle recordStyle(const kit::StyleSet& base)
{
    namespace mp = my_palette;
    namespace rs = report_style::record;
    const QColor accent = c(rs::accent);
    kit::RecordStyle r;
    r.height = rs::height;
    r.fill = kit::verticalGradient(rs::frameFill());
    r.radius = rs::radius;
    r.padding = rs::padding;
    r.bottomGap = rs::bottomGap;
    r.selector = report_records::selectBtn;
    r.headerPadding = rs::headerPadding;
    r.chipsPadding = rs::chipsPadding;
    r.chipSpacing = rs::chipGap;
    r.chipRunSpacing = rs::chipGap;
    r.chip = kit::chipMaker({.height = 30, .minWidth = 60, .padding = 14, .radius = 15, .borderWidth = 1,
                             .text = {.fontSize = 12}, .accent = accent, .selectedText = c(mp::white),
                             .idleBorder = accent, .idleText = accent});
    r.apply = {.size = rs::applySize, .radius = rs::applySize.height() / 2.0, .fill = accent,
               .text = {.fontSize = rs::applyTextSize, .weight = QFont::Bold, .color = c(mp::white)}};
    r.listPadding = rs::listPadding;
    r.separator = c(rs::separator);
    r.separatorHeight = rs::separatorHeight;
    r.scrollBar = base.scrollBar;
    r.pager = [](kit::PagePosition position, qint64 perPage, qint64 total, kit::PagerHandlers handlers) -> QWidget* {
        return new MyPageNavigator(position, perPage, total, std::move(handlers));
    };
    r.updatePager = [](QWidget* pager, kit::PagePosition position, qint64 perPage, qint64 total) {
        if (auto* navigator = qobject_cast<kit::PagerBar*>(pager))
            navigator->setFigures(position, perPage, total);
    };
    r.pointCard = [](QObject* parent) -> QAbstractItemDelegate* {
        return new kit::OrderCard(report_order_card::myLook(), parent);
    };
    r.transCard = [](QObject* parent) -> QAbstractItemDelegate* { return new ReportTradeRecordCard(parent); };
    r.betCard = [](QObject* parent) -> QAbstractItemDelegate* { return new ReportBetRecordCard(parent); };
    const kit::SnackBarStyle note = base.snackBar;
    r.warning = kit::variant(note, [](kit::SnackBarStyle& n) {
        n.fill = c(mp::warningBar);
        n.showMs = rs::warningMs;
    });
    r.timeDisabled = kit::variant(r.warning, [](kit::SnackBarStyle& n) { n.showMs = rs::timeDisabledMs; });
    r.copied = kit::variant(note, [](kit::SnackBarStyle& n) { n.showMs = rs::copiedMs; });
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
    namespace pg = pager;
    kit::PagerBarStyle look;
    look.rowHeight = pg::rowHeight;
    look.boxSize = pg::boxSize;
    look.icon = c(pg::icon);
    look.edgeIconSize = pg::edgeIconSize;
    look.arrowIconSize = pg::arrowIconSize;
    look.iconStroke = pg::iconStroke;
    look.fieldSize = pg::fieldSize;
    look.fieldFill = c(pg::fieldFill);
    look.fieldRadius = pg::fieldRadius;
    look.fieldText = {.fontSize = pg::fieldTextSize, .height = 1.2, .color = c(pg::fieldText)};
    look.fieldHint = {.fontSize = pg::fieldTextSize, .color = c(pg::fieldHint)};
    look.separator = QStringLiteral("  /  ");
    look.lastPage = {.fontSize = pg::lastPageSize, .color = c(pg::figures)};
    look.counts = {.fontSize = pg::countsSize, .color = c(pg::figures)};
    look.trailingGap = pg::trailingGap;
    return look;
}

kit::StyleSet make()
{
    namespace mp = my_palette;
    kit::StyleSet s;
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
        .hintLines = 3,
        .error = {.fontSize = 12, .color = c(mp::error)},
        .errorLines = 2,
    };

    s.card = {.fill = c(mp::panel), .border = c(mp::lavender), .borderWidth = 1, .radius = 10,
              .padding = QMargins(10, 10, 10, 10)};

    s.scrollBar = {.width = 4, .margin = 2, .minHandle = 24, .handle = c(mp::scrollHandle),
                   .handleActive = c(mp::lilac)};

    s.listRow = {
        .divider = c(mp::rowShade),
        .title = {.fontSize = 14, .color = c(mp::white)},
        .detail = {.fontSize = 12, .color = c(mp::parchment)},
        .trailing = {.fontSize = 14, .weight = QFont::Bold, .color = c(mp::amountFill)},
    };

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

    s.snackBar = {.text = {.fontSize = 14, .color = c(mp::white)}, .fill = c(mp::snackBar), .padding = 14, .showMs = 4000};
    s.record = recordStyle(s);

    // On the purple dialog: the rows on its ground, the current one in the lilac's shade with
    // gold text; the box is the forms' field.
    s.picker = {
        .row = kit::variant(s.listRow, [](kit::ListRowStyle& r) {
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
    namespace tq = transfer_question;
    s.transferAmount = {
        .background = c(tq::background),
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

const kit::StyleSet& styleSet() { return myStyles(); }

}  // namespace my_style

namespace {

// Dialog kit, small controls, session and home.
void setShared(MyStyleSet& s)
{
    (void)s;
}

// Lobby, menu and report.
void setLobby(MyStyleSet& s)
{
    (void)s;
}

}  // namespace

const MyStyleSet& myStyles()
{
    static const MyStyleSet set = [] {
        MyStyleSet s;
        static_cast<kit::StyleSet&>(s) = my_style::make();
        setShared(s);
        setLobby(s);
        return s;
    }();
    return set;
}
