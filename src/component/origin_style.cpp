/*
 * Builds the single style set that the default layout's pages, dialogs and cards read: sizes,
 * colours, picture paths, timings and functions that make widgets. originStyles() builds it on its
 * first call and returns the same constant object afterwards. make() fills the part the kit
 * defines, then setShared() and setFeed() add the layout's own parts, deriving many from what is
 * already there, so the order of the steps, and of many blocks inside them, matters. Fixed colours
 * come from origin_palette, while the panel's fill asks ThemeManager whenever it is called.
 */
#include "component/origin_style.h"

#include "component/bet_record_card.h"
#include "component/page_navigator.h"
#include "component/selector_chip.h"
#include "component/transaction_card.h"
#include "engine/localization.h"
#include "flows/records/order_card.h"
#include "flows/records/record_frame.h"
#include "kit/asset_picture.h"
#include "kit/button.h"
#include "kit/layout_kit.h"
#include "kit/shapes.h"
#include "util/record_text.h"
#include "util/theme/theme_manager.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace origin_style {

namespace {

// Goes through fromRgba because QColor's own constructor from a QRgb drops the alpha byte and
// makes the colour opaque. This way the press shade 0x28000000 stays black at 40 of 255, about 16
// %, instead of covering a pressed button in solid black.
QColor c(QRgb value) { return QColor::fromRgba(value); }

// ObjectMode measures the coordinates 0 to 1 on the bounding box of whatever is painted, so one
// stored brush spans a button of any width. In the default mode the whole change of colour would
// take place within a single pixel.
QLinearGradient leftToRight(QRgb from, QRgb to)
{
    QLinearGradient g(0, 0, 1, 0);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, c(from));
    g.setColorAt(1, c(to));
    return g;
}

// Gold boxes with a thin grey outline, the outer corners of the row's two ends rounded; each arrow
// button and the page field 50 by 30, in a row 50 high.
kit::PagerBarStyle pagerBar()
{
    namespace op = origin_palette;
    using Icon = kit::PagerIcon;
    // Read inside the face function below without being captured, which the language allows
    // because it is a compile-time constant. A plain variable would have to be captured by value,
    // since the function is kept after pagerBar() has returned.
    constexpr qreal borderWidth = 1;
    kit::PagerBarStyle look;
    look.rowHeight = 50;
    look.boxSize = QSize(50, 30);
    look.face = [](QPainter& p, const QRectF& whole, Icon icon, bool down) {
        // The pen is centred on its path, so the path is drawn in by half the line's width to keep
        // the whole outline within the box: a 50 by 30 box gets a path of 49 by 29.
        const qreal half = borderWidth / 2;
        const QRectF box = whole.adjusted(half, half, -half, -half);
        const kit::Corners corners = icon == Icon::firstPage ? kit::leftCorners
                                   : icon == Icon::lastPage  ? kit::rightCorners
                                                             : kit::Corners();
        // The outer corners of the first and last box.
        const QPainterPath face = kit::roundedRect(box, 6, corners);
        // The order of painting counts: the gold first, the translucent shade over it while
        // pressed, the outline last, so that a press darkens the face but leaves the outline's
        // colour as it is.
        p.fillPath(face, goldGradient());
        if (down)
            p.fillPath(face, c(op::pressShade));
        p.setPen(QPen(c(op::outline), borderWidth));
        p.drawPath(face);
    };
    look.icon = c(op::black);
    look.edgeIconSize = 26;   // first and last page
    look.arrowIconSize = 16;  // previous and next
    look.fieldSize = look.boxSize;
    look.fieldFill = c(op::white);
    look.fieldBorder = c(op::outline);
    look.fieldBorderWidth = borderWidth;
    look.fieldText = {.fontSize = 20, .color = c(op::black)};
    look.fieldHint = {.fontSize = 16, .color = c(op::outline)};
    // " / 7 " and the counts row.
    look.lastPage = {.fontSize = 20, .color = c(op::white)};
    look.counts = {.fontSize = 10, .color = c(op::white)};
    look.trailingGap = 5;
    return look;
}

// Fills the kit's own part of the set. Several blocks copy earlier ones: the page takes the scroll
// bar and the button, the picker the list row, the scroll bar and the button, the transfer box the
// field and the button. These are copies, not links, so a source must be complete before its first
// reader, and a later change to it does not reach them.
kit::StyleSet make()
{
    namespace op = origin_palette;
    kit::StyleSet s;
    // The ground of the launch frame and of the start-up failure page: the dark of the home
    // page's bars, which follows them (a light ground flashed before the lobby).
    s.palette = {
        .background = c(op::charcoal),
        .surface = c(op::white),
        .text = c(op::white),
        .textOnSurface = c(op::bodyGrey),
        .mutedText = c(op::lightGrey),
        .accent = c(op::royal),
        .textOnAccent = c(op::white),
        .border = c(op::outline),
        .error = c(op::coral),
        .barrier = c(op::barrier),
    };
    s.body = {.fontSize = 14, .color = c(op::charcoal)};

    // The gradient pill of the dialogs.
    s.button = {
        .padding = QMargins(20, 9, 20, 9),
        .radius = 50,  // fully rounded ends at every height in use
        .fill = QBrush(leftToRight(op::sky, op::royal)),
        .text = {.fontSize = 14, .color = c(op::white)},
        .pressedShade = c(op::pressShade),
    };

    // The gold pill of the pages.
    s.pageButton = {
        .padding = QMargins(20, 11, 20, 11),
        .radius = 20,
        .fill = c(op::marigold),
        .text = {.fontSize = 15, .weight = QFont::Bold, .color = c(op::inkBrown)},
        .pressedShade = c(op::pressShade),
    };

    // Outlined, the label over the box; a failing field turns its outline red.
    s.field = {
        .height = 40,
        .radius = 4,
        .borderWidth = 1,
        .fill = Qt::NoBrush,
        .disabledFill = c(op::mint),
        .border = c(op::outline),
        .focusBorder = c(op::royal),
        .errorBorder = c(op::coral),
        .inset = 8,
        .labelPlacement = kit::FieldStyle::Label::Above,
        .label = {.fontSize = 14, .color = c(op::bodyGrey)},
        .labelGap = 6,
        .requiredMark = c(op::coral),
        .text = {.fontSize = 16, .color = c(op::charcoal)},
        .hint = c(op::lightGrey),
        .error = {.fontSize = 12, .color = c(op::coral)},
        .errorLines = 2,
    };

    s.card = {.fill = c(op::white), .border = c(op::cardEdge), .borderWidth = 1, .radius = 8,
              .padding = QMargins(10, 10, 10, 10)};

    s.scrollBar = {.width = 4, .margin = 2, .minHandle = 24, .handle = c(op::scrollHandle),
                   .handleActive = c(op::scrollHandleActive)};

    s.listRow = {
        .fill = c(op::white),
        .divider = c(op::cardEdge),
        .title = {.fontSize = 14, .color = c(op::charcoal)},
        .detail = {.fontSize = 12, .color = c(op::bodyGrey)},
        .trailing = {.fontSize = 14, .color = c(op::charcoal)},
    };

    s.page = {
        .appBar = {.height = 56, .fill = c(op::charcoal), .title = {.fontSize = 20, .color = c(op::white)},
                   .back = c(op::white)},
        .background = c(op::mint),
        .scrollBar = s.scrollBar,
        .bodyPadding = QMargins(16, 24, 16, 24),
        .backToTop = {.size = QSize(40, 40), .radius = 20, .fill = c(op::navy), .text = {.color = c(op::white)}},
        .stateText = {.fontSize = 14, .color = c(op::bodyGrey)},
        .spinner = c(op::royal),
        .retry = s.button,
    };

    // The record pages' plain note repeats these values by hand instead of copying them, so a
    // change to the text, fill, padding or time belongs in both places.
    s.snackBar = {.text = {.fontSize = 14, .color = c(op::white)}, .fill = c(op::snack), .padding = 14, .showMs = 4000};

    // The brand's content gradient (its content colour when it has none) in a grey frame that
    // darkens towards the lower right.
    QLinearGradient frame(0, 0, 1, 1);
    frame.setCoordinateMode(QGradient::ObjectMode);
    frame.setColorAt(0, c(op::popupEdgeLight));
    frame.setColorAt(1, c(op::popupEdgeDark));
    s.panel = {
        .fill = [](const QRectF& box) -> QBrush {
            // The set is built once, while the brand's colours belong to ThemeManager, so the
            // panel keeps a function and not a brush: each call reads the current theme. The box
            // is passed on because the gradient is turned into a brush for that rectangle. The
            // test comes first because a theme may have no gradient to follow.
            const ThemeManager& theme = ThemeManager::instance();
            if (theme.indexContentLg())
                return theme.indexContentLg()->brush(box);
            return theme.indexContentBgColor();
        },
        .frame = QBrush(frame),
        .frameWidth = 2,
        .radius = 8,
        .padding = QMargins(12, 12, 12, 12),
    };

    // White rows in the dialog frame, the current one tinted with the buttons' blue; the box is
    // the outlined field.
    s.picker = {
        .row = kit::variant(s.listRow, [](kit::ListRowStyle& r) {
            r.height = 44;
            r.padding = QMargins(16, 0, 16, 0);
            r.iconSize = 24;
            r.selectedFill = c(op::pickerChosen);
            r.title = {.fontSize = 15, .color = c(op::charcoal)};
        }),
        .selectedText = c(op::royal),
        .title = {.fontSize = 16, .weight = QFont::Bold, .color = c(op::charcoal)},
        .width = 300,
        .visibleRows = 7,
        .scrollBar = s.scrollBar,
        .boxFill = c(op::white),
        .boxBorder = c(op::outline),
        .boxBorderWidth = 1,
        .boxRadius = 4,
        .boxText = {.fontSize = 16, .color = c(op::charcoal)},
        .boxArrow = c(op::bodyGrey),
        .boxInset = 8,
        // The dialogs' pill, and a plain text in its blue beside it.
        .confirm = s.button,
        .dismiss = kit::variant(s.button, [](kit::ButtonStyle& b) {
            // Fill and text colour have to change together: the confirm button's white label
            // relies on the gradient beneath it and could be lost on a light ground. Padding and
            // font size stay equal, so the two buttons match in height.
            b.fill = Qt::NoBrush;
            b.text.color = c(op::royal);
        }),
    };

    s.turnoverCard = {
        .radius = 15,
        .padding = 15,
        .rowGap = 12,  // between the two rows
        .barGap = 6,   // between a row's line and its bar
        .barHeight = 6,
        .barRadius = 2,
        .text = {.fontSize = 14, .color = c(op::white)},
        .met = c(op::turnoverMet),
        .below = c(op::turnoverShort),
        .track = c(op::turnoverTrack),
    };

    s.activityBox = {
        .side = 80,
        .fill = c(op::midnight),
        .radius = 5,
        .indicatorRadius = 20,
        .frameMs = 80,
        .barrier = c(op::barrier),
    };
    s.pagerBar = pagerBar();

    s.promoRecord = {
        .chipText = {.fontSize = 14, .color = c(op::black)},
        .chipFill = c(op::chipYellow),
        .chipHeight = 20,
        .chipRadius = 10,
        .chipSideInset = 15,
        .dotWidth = 1,
        .dash = 6,
        .dashGap = 3,
    };

    // The layout's field outlined on the dark box, its figure centred; the box says what is wrong
    // under it. Save is the plain button, square-cornered like the box.
    constexpr qreal transferRadius = 4;
    // Like the radius above it, a compile-time constant, so the functions below may read both with
    // empty capture lists. The radius is shared by the box, its field and the save button, the
    // text size by the title and the field.
    constexpr qreal transferTextSize = 16;
    s.transferAmount = {
        .background = c(op::charcoal),  // default and template-5 layouts
        .elevation = 24,
        .shadow = c(op::dropShadow),
        .radius = transferRadius,
        .minHeight = 200,
        .fieldWidth = 150,
        .maxLength = 8,
        .padding = 20,
        .spacing = 16,
        .width = 280,  // the plain form
        .title = {.fontSize = transferTextSize, .color = c(op::white)},
        .field = kit::variant(s.field, [](kit::FieldStyle& f) {
            // The base field's empty fill is kept, so the dark box shows through and the text has
            // to be white. errorLines is 0 so that the field keeps no room for a message of its
            // own; the box's error style serves for that. The error outline is still the base
            // field's coral.
            f.height = 37;
            f.radius = transferRadius;
            f.border = c(op::outline);
            f.focusBorder = c(op::white);
            f.text = {.fontSize = transferTextSize, .color = c(op::white)};
            f.textAlignment = Qt::AlignCenter;
            f.errorLines = 0;
        }),
        .error = {.fontSize = 12, .color = c(op::coral)},
        .save = kit::variant(s.button, [](kit::ButtonStyle& b) {
            b.padding = QMargins(20, 8, 20, 8);
            b.radius = transferRadius;
            b.fill = c(op::royal);
        }),
    };
    return s;
}

}  // namespace

// Places five stops at 0, 0.25, 0.5, 0.75 and 1. The divisor is 4.0 because an integer division
// would put the first four at 0, each replacing the one before. The loop's bound and the divisor
// both follow the length of the array, so one more shade means changing all three. Object mode
// fits the result to a box of any height.
QLinearGradient goldGradient()
{
    namespace op = origin_palette;
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    const QRgb stops[] = {op::goldTop, op::goldUpper, op::goldMiddle, op::goldLower, op::goldBottom};
    for (int i = 0; i < 5; ++i)
        g.setColorAt(i / 4.0, c(stops[i]));
    return g;
}

// Hands out the kit's part of the same object by reference, without a copy, as OriginStyleSet
// derives from kit::StyleSet. The reference stays valid to the end of the program, like the set
// itself.
const kit::StyleSet& styleSet() { return originStyles(); }

// Starts from the page style of the layout in use, asked from the layout kit, and not from this
// set's own page, so that layout's sizes and colours are kept and only the colour of the state
// text is replaced. Each call returns a new copy. As it reads originStyles(), it must not be
// called while that set is still being built.
kit::PageStyle lobbyPartLook()
{
    return kit::variant(kit::layoutKit().styles().page,
                        [](kit::PageStyle& s) { s.stateText.color = originStyles().lobby.failedText; });
}

}  // namespace origin_style

namespace {

// Shared buttons, dialogs, pages and the game screen.
void setShared(OriginStyleSet& s)
{
    namespace op = origin_palette;
    // The same conversion as the helper in origin_style, which is not visible by its bare name
    // here; setFeed() brings that one in with a using declaration instead. Both keep the alpha
    // byte.
    const auto c = [](QRgb value) { return QColor::fromRgba(value); };

    s.linearButton = {
        .defaultColors = {c(op::sky), c(op::royal)},
    };
    s.selectorChip = {
        .height = 24,
        .radius = 10,
        .idleFill = c(op::chipGrey),
        .text = c(op::black),
        .textSize = 12,
    };
    s.borderButton = {
        .defaultSize = QSize(72, 27),
        .radius = 5,
        .borderWidth = 1,
        .defaultFill = c(op::marigold),
        .textOnFill = c(op::black),
        .textPlain = c(op::white),
        .longText = 9,
        .longTextSize = 10,
        .textRoom = 6,
    };
    s.outlineButton = {
        .size = QSize(144, 34),
        .radius = 100,
        .borderWidth = 1,
        .color = c(op::white),
        .textSize = 14,
    };
    s.dropDown = {
        .inset = 6,
        .arrowSize = 8,
    };

    s.errMsg = {
        .background = c(op::midnight),
        .radius = 10,
        .width = 300,
        .padding = 24,
        .text = c(op::white),
        .titleSize = 18,
        .messageSize = 24,
        .titleGap = 16,
        .buttonGap = 30,
        .buttonSize = QSize(200, 40),
    };
    // Has to come before the success sheet, which takes the distance of its handle from the top,
    // 10, from this margin.
    s.sheet = {
        .handleSize = QSize(50, 6),
        .handleMargin = 10,
        .handle = c(op::lightGrey),
    };
    s.successSheet = {
        .height = 243,
        .background = c(op::charcoal),
        .handleTop = s.sheet.handleMargin,
        .pictureSize = 48,
        .pictureGap = 10,
        .messageHeight = 62,
        .message = c(op::leafGreen),
        .messageSize = 18,
        .buttonSize = QSize(325, 43),
        .buttonBottom = 23,
        .radius = 12,
    };
    // The field is left out of this block and set after it, because its label size and gap are
    // read back from s.changePwd. Inside the initialiser those members would still hold their old
    // values, as the assignment takes place once the whole new value is built.
    s.changePwd = {
        .height = 398,
        .panel = c(op::charcoal),
        .radius = 12,
        .columnWidth = 500,
        .inset = 20,
        .titleSize = 16,
        .titleGap = 6,
        .rowHeight = 68,
        .labelSize = 12,
        .labelGap = 4,
        .maxLength = 12,
        .error = c(op::coral),
        .errorSize = 12,
        .buttonSize = QSize(325, 43),
        .buttonTextSize = 15,
        .spinner = 36,
        .spinnerStroke = 3,
    };
    // The fields: the label over the box, both in the row (the box's height is the row's less the
    // label's line, measured where the sheet is built).
    s.changePwd.field = kit::variant(s.field, [&](kit::FieldStyle& f) {
        // The base field has no fill; here the box is white so that the charcoal text can be read
        // on the dark sheet, and the label above it is white for the same reason. No error line is
        // kept, as the sheet has an error colour and size of its own.
        f.labelPlacement = kit::FieldStyle::Label::Above;
        f.label = {.fontSize = s.changePwd.labelSize, .color = c(op::white)};
        f.labelGap = s.changePwd.labelGap;
        f.radius = 6;
        f.fill = c(op::white);
        f.border = c(op::outline);
        f.focusBorder = c(op::royal);
        f.text = {.fontSize = 14, .color = c(op::charcoal)};
        f.icon = c(op::iconGrey);
        f.errorLines = 0;
    });
    // Shares written as a division need their decimals: 2 / 3 in integers is 0, which would leave
    // the dialog without a height. The same holds for the other shares and aspects in the blocks
    // below. labelParts and fieldParts are relative weights, 4 to 10, and not pixels.
    s.feedback = {
        .widthShare = 0.8,
        .heightShare = 2.0 / 3.0,
        .radius = 15,
        .panelTop = c(op::feedbackTop),
        .panelBottom = c(op::feedbackBottom),
        .headerHeight = 55,
        .closeSize = 24,
        .padding = 14,
        .gap = 10,
        .titleBar = QSize(7, 23),
        .titleBarFill = c(op::royal),
        .titleSize = 15,
        .chipHeight = 30,
        .chipPadding = 12,
        .chipSize = 13,
        .chipOn = c(op::sky),
        .chipOnText = c(op::black),
        .chipOff = c(op::chipGrey),
        .chipOffText = c(op::bodyGrey),
        .remarkHeight = 200,
        .fieldFill = c(op::fieldLightGrey),
        .fieldText = c(op::charcoal),
        .hint = c(op::iconGrey),
        .hintMinSize = 9,
        .fieldFocus = c(op::royal),
        .fieldRadius = 5,
        .textSize = 14,
        .counterSize = 11,
        .counter = c(op::lightGrey),
        .rowHeight = 35,
        .labelParts = 4,
        .fieldParts = 10,
        .labelSize = 16,
        .buttonSize = QSize(262, 34),
        .buttonTextSize = 14,
        .scrollBarWidth = 3,
    };
    s.mailContent = {
        .titleBar = QSize(300, 40),
        .titleFill = c(op::titleGrey),
        .titleText = c(op::white),
        .titleSize = 16,
        .titleInset = 14,
        .closeSize = 20,
        .radius = 8,
        .fill = c(op::white),
        .text = c(op::inkGrey),
        .textSize = 20,
        .padding = 14,
        .minHeight = 200,
        .maxScreenShare = 2.0 / 3.0,
    };
    s.hintBand = {
        .colors = {c(op::bandBlue), c(op::bandIndigo), c(op::bandBlue)},
        .width = 300,
        .height = 50,
        .titleLeft = 17,
        .titleTop = 15,
        .bodyHeight = 63,
        .bodyText = c(op::bodyGrey),
        .bodyTextSize = 16,
        .dialogFill = c(op::white),
        .cornerRadius = 4,
        .buttonWidth = 144,
        .buttonHeight = 34,
        .buttonTextSize = 14,
        .actionPadding = 12,
    };
    // wideContent is maxWidth times share, 700 times 2/3 or about 466.7, written out by hand, so
    // it does not follow when either changes. The padding is read from the left margin of the
    // kit's panel, 12, so make() has to have run before. One number stands for four margins, which
    // is exact only while they are equal.
    s.popup = {
        .maxWidth = 700,
        .minHeight = 100,
        .maxHeight = 2200,
        .share = 2.0 / 3.0,
        .wideContent = 1400.0 / 3.0,
        .buttonWidth = 150,
        .buttonHeight = 40,
        .buttonFill = c(op::popupButton),
        .buttonText = c(op::black),
        .turnMs = 1000,
        .titleSize = 30,
        .textSize = 20,
        .title = c(op::popupTitle),
        .text = c(op::popupText),
        .outline = c(op::textOutline),
        .outlineWidth = 4,
        .textBoxWithPicture = 150,
        .pictureShare = 0.55,
        .padding = s.panel.padding.left(),  // the dialog frame's
    };
    s.contact = {
        .panel = c(op::contactPanel),
        .heightShare = 0.25,
        .rowWidth = 300,
        .rowShare = 0.75,
        .qrSize = 100,
        .qrRadius = 3,
        .textSize = 14,
        .linkLeastTextSize = 10,
        .text = c(op::white),
        .rowGap = 12,
        .padding = 16,
    };

    // Background and foreground form two pairs, charcoal with white and, for vr, white with black.
    // Whoever picks one member of a pair has to pick the other as well, or the bar's controls end
    // up in the colour of their ground.
    s.gamePage = {
        .background = c(op::charcoal),
        .backgroundVr = c(op::white),
        .foreground = c(op::white),
        .foregroundVr = c(op::black),
        .barHeight = 30,
        .closeSize = 24,
        .closeTop = 3,
        .closeRight = 20,
        .balanceLead = 50,
        .balanceGap = 5,
        .currencySize = 11,
        .amountSize = 14,
        .reconnectSize = 12,
        .reloadSize = 20,
        .reloadStroke = 2,
        .urlErrorSize = 14,
        .launchErrorDelayMs = 5000,
        .launchErrorShowMs = 2000,
        .launchErrorTextSize = 20,
        .launchErrorFill = c(op::red),
        .toastShowMs = 4000,
        .toastFill = c(op::snack),
        .snackTextSize = 14,
        .snackPadding = 14,
    };

    // The eye pictures are named the other way round from their members: pwd_show.png is set for
    // the hidden state and pwd_hidden.png for the shown one. Matching the file names to the states
    // would swap the two marks on the page.
    s.loginPage = {
        .background = c(op::charcoal),
        .backdrop = "assets/welcome/bg.png",
        .close = "assets/menu/close.png",
        .closeWidth = 28,
        .logoMin = QSize(160, 160),
        .logoMax = QSize(300, 300),
        .columnWidth = 320,
        .spacing = 14,
        .userIcon = "assets/login/user.png",
        .passIcon = "assets/login/pass.png",
        .eyeWhileHidden = "assets/login/pwd_show.png",
        .eyeWhileShown = "assets/login/pwd_hidden.png",
        .maxLength = 12,
        .keepMeSize = 14,
        .switchSize = QSize(50, 28),
        .buttonSize = QSize(192, 39),
        .buttonTextSize = 15,
        .footerSize = 12,
        .link = c(op::marigold),
        .switchOn = c(op::switchOn),
        .switchOff = c(op::switchOff),
        .buttonBorder = 1,
        .footerBottom = 16,
    };
    // The outline has the colour of the fill, white, so it stands out only when focus turns it
    // blue or an error turns it coral; the coral comes from the base field. One line is reserved
    // under each field for its message, while the sign-up page's fields reserve none.
    s.loginPage.field = kit::variant(s.field, [&](kit::FieldStyle& f) {
        f.height = 46;
        f.radius = 6;
        f.fill = c(op::white);
        f.border = c(op::white);
        f.focusBorder = c(op::royal);
        f.labelPlacement = kit::FieldStyle::Label::Above;
        f.icon = c(op::iconGrey);
        f.iconSize = 22;
        f.hint = c(op::iconGrey);
        f.error = {.fontSize = 12, .color = c(op::coral)};
        f.errorLines = 1;
    });
    s.registerPage = {
        .titleText = c(op::white),
        .siteTitle = c(op::siteTitle),
        .titleSize = 13,
        .closeWidth = 36,
        .headHeight = 50,
        .fieldSize = QSize(295, 40),
        .spacing = 10,
        .accountMax = 12,
        .nicknameMax = 45,
        .passwordMax = 12,
        .mobileMax = 15,
        .codeMax = 16,
        .submitSize = QSize(144, 34),
        .submitTextSize = 14,
        .buttonGap = 16,
    };
    // Set after its block because the height is read back from fieldSize, 40. A disabled field
    // gets the locked grey where the base field would give mint, so it differs clearly from the
    // white ones that can be edited.
    s.registerPage.field = kit::variant(s.field, [&](kit::FieldStyle& f) {
        f.height = s.registerPage.fieldSize.height();
        f.radius = 5;
        f.fill = c(op::white);
        f.disabledFill = c(op::lockedField);
        f.border = c(op::white);
        f.focusBorder = c(op::royal);
        f.labelPlacement = kit::FieldStyle::Label::Above;
        f.label = {.fontSize = 14, .color = c(op::white)};
        f.labelGap = 4;
        f.text = {.fontSize = 14, .color = c(op::charcoal)};
        f.hint = c(op::iconGrey);
        f.hintMinSize = 10;
        f.icon = c(op::iconGrey);
        f.errorLines = 0;
    });
    s.homeShell = {
        .barHeight = 56,
        .leadingWidth = 250,
        .leadingGap = 3,
        .logoLead = 14,
        .logoMaxWidth = 150,
        .logoMinHeight = 46,
        .logoMaxHeight = 150,
        .logoBottom = 5,
        .logoMinWidth = 80,
        .logoFitWidthMax = 250,
        .wideAbove = 800,
        .inlineField = QSize(110, 30),
        .inlinePadding = 4,
        .inlineRadius = 4,
        .inlineFill = c(op::inlineField),
        .inlineBorder = c(op::black),
        .inlineTextSize = 13,
        .buttonHeight = 27,
        .gapSmall = 5,
        .gapField = 8,
        .gap = 7,
        .menuSize = 28,
        .menuRadius = 6,
        .menuStroke = 2,
        .menuPressed = c(op::pressShade),
        .stripHeight = 5,
    };
    s.settingsDrawer = {
        .width = 304,
        .headerTop = 8,
        .headerLead = 5,
        .headerGap = 6,
        .headerTrail = 12,
        .headerBottom = 8,
        .languageList = QSize(139, 30),
        .themeList = QSize(100, 30),
        .flag = QSize(18, 12),
        .flagGap = 6,
        .listTextSize = 12,
        .swatch = 20,
        .swatchGap = 5,
        .closeSize = 24,
        .rowHeight = 36,
        .rowIndent = 16,
        .iconSize = 18,
        .iconGap = 5,
        .titleSize = 12,
        .rowPressed = c(op::pressShade),
        .badge = QSize(12, 10),
        .badgeRadius = 6,
        .badgeFill = c(op::badgeRed),
        .badgeTextSize = 9,
        .badgeBeyond = 1,
    };
    s.loginJackpot = {
        .sidePadding = 25,
        .groundTop = 100,
        .groundRadius = 16,
        .titleAsset = "assets/login/mega_jp.png",
        .titleAspect = 21.0 / 54.0,
        .titleOverlap = 30,
        .bottomGap = 50,
        .logoGap = 30,
        .logoMaxHeight = 100,
        .rowPadding = 3,
        .rowMinHeight = 60,
        .iconGap = 20,
        .listGap = 20,
        .listGapWide = 120,
        .listButtonWidth = 30,
        .listButtonAsset = "assets/login/jplist_btn.png",
        .dividerAbove = 40,
        .dividerBelow = 20,
        .dividerIndent = 30,
        .divider = c(op::white),
    };
    s.categoryFrame = {
        .sliderInset = 5,
        .footerGap = 12,
    };
    s.categoryFrame.pageStyle = kit::variant(s.page, [](kit::PageStyle& p) {
        // Reduced to a bare frame: no app bar, nothing painted behind the content and no inner
        // margins, as a default QMargins is zero on each side. State text, spinner, scroll bar and
        // back-to-top button stay those of the kit's page, which make() has filled by now.
        p.appBar.height = 0;
        p.background = Qt::transparent;
        p.bodyPadding = QMargins();
    });

    s.providerMenu = {
        .barStep = 125,
        .barColumnGap = 5,
        .barRowGap = 8,
        .barTileAspect = 2.8,
        .barLogoHeight = 30,
        .barLogoInset = 6,
        .tileRadius = 6,
        .tileBorder = c(op::tileBorder),
        .tileTitle = c(op::white),
        .tileTitleSize = 13,
        .goldTile = {c(op::tileGoldTop), c(op::tileGoldBottom)},
        .blueTile = {c(op::tileBlueTop), c(op::tileBlueBottom)},
        .wideAbove = 700,
        .itemWide = 120,
        .itemNarrow = 80,
        .itemMin = 30,
        .logoBoxWide = 100,
        .logoBoxNarrow = 50,
        .logoWide = 70,
        .logoNarrow = 60,
        .logoNarrowIdleHeight = 50,
        .pulseStrength = 1.1,
        .pulseMs = 1100,
        .arrowsFrom = 5,
        .arrowInset = 3,
        .arrowWidth = 20,
        .arrowStep = 300,
        .arrowScrollMs = 500,
        .arrowFill = c(op::arrowShade),
        .arrowChevron = c(op::white),
        .arrowStroke = 2,
        .arrowChevronSize = 12,
        .tabHeight = 40,
        .tabMinWidth = 40,
        .badgeSize = 27,
        .badgeSelected = c(op::white),
        .iconBox = 25,
        .iconInset = 2,
        .iconRadius = 10,
        .labelSize = QSizeF(34, 10),
        .labelBottom = 3,
        .labelRadius = 5,
        .labelTextSize = 8,
        .labelText = c(op::white),
    };
    // wideContent is wideColumn times contentShare, 700 times 0.88 or 616, written out by hand, so
    // the three have to be changed together. The tile and row looks are not set here: look.grid,
    // the card list and the two wide forms follow below, and assigning s.gameGrid again after them
    // would wipe them out.
    s.gameGrid = {
        .look = {
            .wideColumn = 700,
            .fieldWidth = 300,
            .wideFieldWidth = 350,
            .fieldBorder = c(op::fieldBorder),
            .chip = c(op::chipBlue),
            .chipPadding = 12,
            .band = c(op::darkBlue),
            .jackpotBadgeTop = 12.5,
        },
        .topGap = 5,
        .smallGap = 5,
        .gap = 10,
        .gmRowGap = 5,
        .bandGap = 10,
        .tabRowHeight = 38,
        .tabCount = 5,
        .allTabShares = 2,
        .fewTabShares = 5,
        .sideWidth = 43,
        .sideCellHeight = 35,
        .stripLogo = 30,
        .stripSelected = c(op::white),
        .stripTitle = c(op::white),
        .stripTitleSize = 11,
        .wideContent = 616,
        .contentShare = 0.88,
        .searchRowHeight = 44,
        .fieldHeight = 32,
        .fieldPadding = 8,
        .fieldTextSize = 14,
        .fieldFill = c(op::white),
        .fieldText = c(op::charcoal),
        .searchSlot = 32,
        .searchIconSize = 18,
        .searchIcon = "assets/index/icon/icon_search_origin.png",
        .closeIcon = "assets/index/icon/icon_search_close.png",
        .closeSize = 20,
        .toggleSize = 22,
        .chipHeight = 20,
        .chipMinWidth = 38,
        .chipMaxWidth = 150,
        .chipTextSize = 12,
        .chipSpacing = 5,
        .chipRunSpacing = 10,
        .chipsBottomGap = 15,
        .separatorLogoWidth = 100,
        .separatorLogoHeight = 40,
        .ruleThickness = 2,
        .rule = c(op::white),
        .jackpotBadge = 50,
        .jackpotBadgeRight = 5,
        .jackpotBadgeIcon = "assets/index/icon/icon_jackpot.png",
    };
    // A reference into the set and not a copy: the lines below write straight into
    // s.gameGrid.look.grid. They stand after the block above because its assignment replaces the
    // whole member.
    kit::GameGridStyle& grid = s.gameGrid.look.grid;
    grid.view.background = Qt::transparent;
    grid.view.scrollBar.width = 0;  // the page scrolls, not the grid
    grid.grid = {kit::columns::narrow, 0.58, 0, 3, 0};
    grid.tile.imageSize = QSize(128, 128);
    grid.tile.imageInset = 0;
    grid.tile.verticalAlignment = Qt::AlignTop;
    grid.tile.imageRadius = 5;
    grid.tile.showTitle = true;
    grid.tile.titlePixelSize = 16;
    grid.tile.noAddressFill = c(op::white);
    grid.row.shape = kit::GameRowStyle::Shape::pictureAndTitle;
    grid.row.height = 85;
    grid.row.inset = QMargins(10, 5, 10, 5);
    grid.row.cardColor = c(op::rowCard);
    grid.row.imageSize = QSize(70, 70);
    grid.row.imageGap = 2;
    grid.row.titleGap = 14;
    grid.row.titleTop = 4;
    grid.row.titleColor = c(op::white);
    // Copies the grid as it stands at this point, so the tile and row settings have to be complete
    // above. The cards without a title give up the fixed height of 85 and get corners of 20; the
    // other row values carry over.
    s.gameGrid.look.cardList = kit::variant(grid, [](kit::GameGridStyle& g) {
        g.row.shape = kit::GameRowStyle::Shape::picture;
        g.row.height = 0;
        g.row.cardRadius = 20;
    });
    // One function for both wide looks, so that they share columns and picture size. It touches
    // only the grid and the tile picture, which lets each look keep the row shape of its base:
    // picture with title for the grid, picture alone for the card list.
    const auto wide = [](kit::GameGridStyle& g) {
        g.grid = {kit::columns::wide, 0.6, 0, 10, 10};
        g.tile.imageSize = QSize(130, 130);
    };
    s.gameGrid.wideGrid = kit::variant(grid, wide);
    s.gameGrid.wideCardList = kit::variant(s.gameGrid.look.cardList, wide);
    // The banner's aspect is its width over its height, 500 / 110 or about 4.55: the greatest
    // width of 500 gives a height of 110, and a width of 300 gives 66.
    s.jackpot = {
        .figure = c(op::jackpotGold),
        .figureFamily = "NeutraText",
        .counterSize = 30,
        .bannerSize = 34,
        .bannerSizeBig = 54,
        .bigBannerAbove = 500,
        .leastFittedSize = 12,
        .titleSize = 24,
        .areaHeight = 36,
        .bannerArea = QSize(150, 26),
        .counterArea = QSize(280, 26),
        .figureMaxWidth = 500,
        .crownSize = 30,
        .crownAsset = "assets/images/crown.png",
        .bannerAsset = "assets/images/jp_bg.png",
        .bannerMaxWidth = 500,
        .bannerAspect = 500.0 / 110.0,
        .bannerFrameShare = 0.03,
        .logoMaxWidth = 40,
        .wideBannerAbove = 500,
        .logoLeft = 50,
        .logoLeftWide = 70,
        .tallBannerAbove = 400,
        .logoBottom = 5,
        .logoBottomTall = 20,
        .counterTop = 10,
        .bounceHeight = 4,
        .bounceMs = 900,
    };
    s.winners = {
        .emptyBox = QSize(300, 500),
        .background = c(op::white),
        .greyRow = c(op::winnersGrey),
        .whiteRow = c(op::white),
        .text = c(op::inkGrey),
        .textSize = 14,
        .leftGap = 15,
        .rightGap = 10,
        .rowPadding = 6,
    };
    // failedText is read back by lobbyPartLook() for the state texts of the lobby's parts, so it
    // has to be readable on their ground. Halls that share a colour, such as slot, sport and hot,
    // do so through one palette name; changing that name's value changes them together.
    s.lobby = {
        .stripHeight = 40,
        .emptyGround = c(op::charcoal),
        .failedText = c(op::lightGrey),
        .slot = c(op::hallOrange),
        .live = c(op::hallRed),
        .sport = c(op::hallOrange),
        .lottery = c(op::hallGreen),
        .rngtable = c(op::hallBlue),
        .cockfight = c(op::hallRed),
        .arcade = c(op::hallDeepGreen),
        .fish = c(op::hallBlue),
        .hot = c(op::hallOrange),
        .recent = c(op::red),
        .meBarHeight = 56,
        .meBar = c(op::charcoal),
    };

    // Both entries of greyButton are the same colour, so a fill that runs from one to the other is
    // flat, while whiteButton shades from white to a light grey. The label size and the section
    // gap are read back by the profile and the add-bank card below, so this block comes first.
    s.pointCentre = {
        .background = c(op::charcoal),
        .text = c(op::white),
        .titleSize = 20,
        .sideInset = 15,
        .fieldInset = 5,
        .sectionGap = 10,
        .submitGap = 20,
        .sectionTitleSize = 18,
        .sectionTitleSpacing = 2,
        .buttonWidth = 80,
        .buttonHeight = 38,
        .buttonTextSize = 14,
        .buttonRadius = 5,
        .greyButton = {c(op::pointGrey), c(op::pointGrey)},
        .whiteButton = {c(op::whiteButtonTop), c(op::whiteButtonBottom)},
        .sectionIcon = 25,
        .sectionIconColour = c(op::goldMiddle),
        .labelSize = 14,
        .bodyTop = 10,
        .sectionTitlePadding = 5,
    };
    {
        // A reference to the structure whose profile member is assigned next. That works because
        // the members read through it, the label size, the text colour and the gaps, are already
        // set and the assignment touches only profile. The braces keep the two helper names out of
        // the rest of the function.
        const auto& pc = s.pointCentre;
        const QMargins partInset(5, 5, 5, 5);  // the password, pin and hint parts from the column's sides
        s.pointCentre.profile = {
            .accountIcon = QStringLiteral("assets/game_point/account_card.png"),
            .personalIcon = QStringLiteral("assets/game_point/person_gear.png"),
            .contactIcon = QStringLiteral("assets/game_point/contact_phone.png"),
            .label = {.fontSize = pc.labelSize, .color = pc.text},
            .accountGap = 15,
            .copyMargins = QMargins(0, 8, 0, 8),
            .password = {.margins = partInset, .gap = pc.sectionGap},
            .pinSet = {.gap = pc.sectionGap},
            .pinMargins = QMargins(partInset.left(), pc.sectionGap, partInset.right(), pc.sectionGap),
            .pinFieldMargins = QMargins(0, 0, 0, 0),
            .hintMargins = partInset,
            .hintFirst = c(op::pointError),
            .hintSecond = c(op::white),
            .dividerMargins = QMargins(15, 15, 15, 15),
            .arrowUp = QStringLiteral("assets/game_point/arrow_up.png"),
            .arrowDown = QStringLiteral("assets/game_point/arrow_down.png"),
            .othersClosed = 60,
            .othersOpen = 600,
            .submitGap = pc.submitGap,
        };
    }
    // The card has two states: 40 high while closed and 415 while open, with 500 ms for the
    // change. What is drawn on it has to switch with the state, so the picture and the line come
    // in pairs, black while closed and white on the faint open fill.
    s.addBank = {
        .measures = {
            .collapsedHeight = 40,
            .expandedHeight = 415,
            .collapsedRadius = 25,
            .expandedRadius = 10,
            .changeMs = 500,
            .sideInset = 10,
            .gap = s.pointCentre.sectionGap,
            .buttonGap = 20,
            .plusSize = 22,
            .dropDownHeight = 42,
        },
        .plusClosed = "assets/game_point/add_bank_black.png",
        .plusOpen = "assets/game_point/add_bank_white.png",
        .titleSize = 15,
        .titleWeight = QFont::DemiBold,
        .bankLabel = {.fontSize = s.pointCentre.labelSize, .color = c(op::white)},
        .cancelHeight = 38,
        .addHeight = 35,
        .addSpacing = 2,
        .lineClosed = c(op::black),
        .lineOpen = c(op::white),
        .openFill = c(op::addBankOpen),
    };
    // The balance card's colours equal those of the hub's panel, and 0.6 is also the point where
    // the hub's gradient starts to darken. They are separate palette names and a separate number,
    // so a change to one card does not reach the other. The three-colour lists repeat their first
    // colour at the end, which makes both ends alike.
    s.withdrawPage = {
        .cardMargin = 5,
        .cardSideInset = 5,
        .cardTopInset = 30,
        .cardRadius = 10,
        .cardNarrower = 40,
        .cardEdge = c(op::balanceCardEdge),
        .cardGlow = c(op::balanceCardGlow),
        .cardGlowBlur = 2,
        .cardGlowOffset = 1,
        .cardTop = c(op::balanceCardTop),
        .cardBottom = c(op::balanceCardBottom),
        .cardFillFrom = 0.6,
        .levelSize = 30,
        .levelGap = 10,
        .nameColumnHeight = 60,
        .nicknameSize = 18,
        .amountSize = 20,
        .turnoverCard = c(op::bodyGrey),
        .cardsHeight = 260,
        .bankCard = {c(op::bankCardTop), c(op::bankCardMiddle), c(op::bankCardTop)},
        .copyButton = {c(op::copyGreenLight), c(op::copyGreenDeep), c(op::copyGreenLight)},
    };
    s.profilePage = {
        .groundTop = c(op::profileTop),
        .groundBottom = c(op::profileBottom),
        .card = c(op::profileCard),
        .bar = c(op::profileBar),
        .cardShare = 0.75,
        .cardMax = 500,
        .cardRadius = 16,
        .cardTop = 40,
        .decorationSize = 90,
        .avatarSize = 96,
        .barSize = QSize(160, 14),
        .columnGap = 14,
        .idSize = 16,
        .id = c(op::white),
        .closeSize = 24,
        .avatarCode = "M-55",
    };
}

// Feed, record pages, promotions and the point centre.
void setFeed(OriginStyleSet& s)
{
    namespace op = origin_palette;
    using origin_style::c;
    // The height for the wide layout is the share taken at a width of 700: 420 / 1280 is 0.328125,
    // and 700 times that is 229.6875. The platform page repeats both numbers, its share written as
    // 105 / 320, so a new proportion has to be entered in both blocks.
    s.imageSlider = {
        .intervalMs = 5000,
        .transitionMs = 800,
        .enlargeFactor = 0.3,
        .widthShare = 420.0 / 1280.0,
        .wideLayoutHeight = 229.6875,
        .progressStroke = 4,
        .missingFill = c(op::outline),
        .missingText = c(op::white),
        .fallbackAsset = "assets/images/slideshow_default.jpg",
        .fallbackAnimatedAsset = "assets/images/slideshow_default.gif",
        .animatedFallbackSite = "zkv",
    };
    s.marquee = {
        .height = 30,
        .iconSlot = 40,
        .iconSize = 16,
        .icon = c(op::outline),
        .textSize = 12,
        .velocity = 30,
        .gap = 20,
        .rampMs = 1000,
        .fadeShare = 0.1,
        .iconAsset = "assets/images/announcer.png",
    };
    s.footer = {
        .linksHeight = 32,
        .versionHeight = 20,
        .smallTextSize = 12,
        .smallText = c(op::outline),
        .divider = c(op::outline),
        .dividerHeight = 12,
        .linkPadding = 10,
        .logoHeight = 40,
        .fixedLogoWidth = 70,
        .logoSidePadding = 3,
        .logoTopPadding = 2,
        .noticeHeight = 125,
        .noticeRowHeight = 72,
        .limitSize = 51,
        .titleDrop = 5,
        .noticeGap = 5,
        .noticeTextWidth = 250,
        .noticeTextMinWidth = 120,
        .noticeTextSize = 9,
        .noticeText = c(op::white),
        .limitAsset = "assets/footer/footer_limit.png",
    };
    s.rankList = {
        .stripMinWidth = 200,
        .boardWidth = 700,
        .boardHeight = 250,
        .boardRadius = 10,
        .headerHeight = 40,
        .headerInset = 10,
        .shade = c(op::boardShade),
        .row = c(op::boardRow),
        .rowOdd = c(op::boardRowOdd),
        .rowMinHeight = 30,
        .rowMaxHeight = 60,
        .rowGap = 10,
        .gameWidthWide = 100,
        .gameWidthNarrow = 150,
        .payoutGap = 30,
        .payoutWidth = 100,
        .rowTextSize = 12,
        .rowText = c(op::white),
        .tabHeight = 40,
        .tabRadius = 8,
        .tabPadding = 8,
        .tabGap = 2,
        .tabIcon = {22, 20},
        .tabIconGap = 3,
        .tabTitleSize = 12,
        .tabNoteSize = 10,
        .tabText = c(op::white),
        .tabTextDim = c(op::dimText),
        .selectedLeft = c(op::tabBlue),
        .selectedRight = c(op::tabViolet),
        .idleTop = c(op::tabGreyTop),
        .idleBottom = c(op::tabGreyBottom),
        .backgroundAsset = "assets/ranklist/ranklist_bg.jpeg",
        .frameAsset = "assets/ranklist/dat_bg.png",
    };
    s.prizeMedal = {
        .size = {20, 30},
        .numberLeft = 4,
        .numberTop = 4,
        .numberSize = 11,
        .number = c(op::white),
    };
    s.amountCard = {
        .size = {250, 35},
        .giftWidth = 26,
        .giftPulse = 1.1,
        .giftPulseMs = 3000,
        .giftGap = 1,
        .levelSize = 15,
        .depositWidth = 20,
        .levelGap = 5,
        .nicknameSize = 10,
        .currencySize = 11,
        .amountSize = 12,
        .reconnectSize = 11,
        .refreshGap = 5,
        .refreshSize = 27,
        .refreshRadius = 5,
        .refreshBorder = 1,
        .refreshIcon = 15,
        .spinnerSize = 12,
        .spinnerStroke = 2,
        .giftAsset = "assets/menu/gift.png",
        .depositAsset = "assets/images/circled_w.png",
        .refreshAsset = "assets/images/refresh.svg",
    };
    s.hotTab = {
        .outerLeft = 6,
        .outerTop = 12,
        .outerRight = 6,
        .topGap = 10,
        .headingHeight = 30,
        .headingGap = 3,
        .listGap = 20,
        .bottomGap = 10,
        .titleSize = 16,
        .title = c(op::white),
        .singleWide = 275,
        .singleExtra = 130,
        .multiWide = 450,
        .multiExtra = 170,
        .jackpotGroupWide = 255,
        .jackpotExtraWide = 30,
        .jackpotGroupExtra = 30,
        .jackpotGap = 50,
        .jackpotExtra = 150,
        .tileSide = 10,
        .tileBox = {138, 180},
        .tileInsetWide = 5,
        .tileInset = 3,
        .pictureHeight = 128,
        .pictureMinHeight = 80,
        .lineRadius = 3,
        .gridRadius = 5,
        .nameGap = 3,
        .nameSize = 12,
        .name = c(op::white),
        .gridSpacing = 10,
        .gridLogo = {22, 20},
        .gridCodeBox = 88,
        .groupGap = 10,
        .backgroundPrefix = "assets/index/bg/bg_",
        .forwardSize = 40,
        .forwardStroke = 3,
        .forwardFreeBelow = 60,
        .forwardMs = 200,
    };
    s.recent = {
        .card = {128, 180},
        .cardSide = 3,
        .picture = 128,
        .stripHeight = 30,
        .strip = c(op::logoStrip),
        .stripLogoHeight = 22,
        .nameSize = 12,
    };
    // Mind the names of the list's members: listTop and listBottomColour are the two ends of its
    // gradient, while listBottom is a length of 50 and no colour.
    s.platformPage = {
        .sliderShare = 105.0 / 320.0,
        .sliderWideLayout = 229.6875,
        .sliderInset = 5,
        .cardRowGap = 5,
        .cardColumnGap = 3,
        .cardMaxWidth = 550,
        .cardAspect = 2.0,
        .footerGap = 20,
        .listSide = 14,
        .listBottom = 50,
        .listWideWidth = 500,
        .listRadius = 10,
        .listTop = c(op::listTop),
        .listBottomColour = c(op::listBottom),
        .cardInset = 10,
        .lastCardGap = 30,
        .cardTop = 15,
        .cardMinHeight = 160,
        .cardMaxHeight = 250,
        .cardRadius = 10,
        .titleSize = 16,
        .title = c(op::white),
    };
    s.hotPage = {
        .bandMin = 300,
        .bandRightFree = 30,
        .rankSide = 11,
        .rankVertical = 5,
        .tabsSide = 6,
        .tabsTop = 12,
        .footerGap = 20,
        .wideFrom = 700,
    };
    s.recentPage = {
        .top = 30,
        .hintSize = 30,
        .hintGap = 10,
        .loginButton = {130, 40},
    };
    s.wideGrid = {
        .sliderShare = 0.25,
        .sliderShares = 3,
        .toolsShares = 2,
        .sliderGap = 5,
        .bannerGap = 5,
        .searchGap = 10,
        .menuGap = 5,
        .listGap = 15,
        .listInset = 5,
        .footerGap = 12,
    };
    s.promoList = {
        .topGap = 10,
        .recordsRow = 40,
        .recordsRight = 20,
        .recordsButton = {76, 28},
        .recordsTextSize = 14,
        .cellMaxWidth = 300,
        .cellAspect = 1.0,
        .cellSpacing = 8,
        .gridPadding = 10,
        .buttonBox = c(op::promoButtonBox),
    };
    // The button's size and text size are read back by the daily bonus panel below, so the two
    // dialogs' buttons stay equal and this block has to come before that one.
    s.promoDialog = {
        .fill = c(op::promoDialog),
        .radius = 20,
        .maxWidth = 500,
        .widthShare = 0.9,
        .padding = 15,
        .text = c(op::white),
        .titleSize = 18,
        .textSize = 14,
        .gap = 10,
        .button = {100, 40},
        .buttonTextSize = 14,
    };
    s.promoDetail = {
        .minContentHeight = 500,
        .barHeight = 60,
        .endSpace = 100,
        .border = c(op::chipYellow),
        .contentRadius = 13,
        .pictureRadius = 10,
        .barRadius = 20,
    };
    s.promoRecords = {
        .endSpace = 40,
        .backBottom = 20,
        .minHeightShare = 2.0 / 3.0,
        .failedHeight = 200,
    };
    s.promoRecordCard = {
        .frame = c(op::chipYellow),
        .radius = 8,
        .padding = {15, 15, 15, 15},
        .rowGap = 8,
        .chipGap = 10,
        .textSize = 14,
        .text = c(op::white),
        .divider = c(op::promoGreyRule),
        .dividerHeight = 2,
        .bonusTitleSize = 20,
        .bonusSize = 24,
        .bonus = c(op::red),
        .currencyGap = 5,
        .currency = c(op::lightGrey),
        .statusSize = 28,
        .statusFrame = c(op::lightGrey),
        .statusPadding = {5, 15, 5, 15},
    };
    s.dailyAward = {
        .panel = {
            .maxWidth = 500,
            .padding = {15, 15, 15, 15},
            .titleSize = 18,
            .subtitleSize = 14,  // as the text
            .textSize = 14,
            .text = c(op::white),
            .gap = 10,
            .coinSize = 20,
            .coinGap = 5,
            .sectionGap = 20,
            .tileSpacing = 10,
            .contentTitle = c(op::contentGold),
            .contentTitleSize = 18,
            .buttonsGap = 20,  // as around the tiles
            .button = QSizeF(s.promoDialog.button),
            .buttonTextSize = s.promoDialog.buttonTextSize,
            .coinPath = "assets/activity/coin.png",
        },
        .top = c(op::awardPurpleTop),
        .bottom = c(op::awardPurpleBottom),
        .radius = 10,
    };

    // Colours laid evenly from top to bottom.
    const auto topToBottom = [](const QList<QColor>& colors) {
        // Stop i stands at i / (n - 1): three colours come to 0, 0.5 and 1. The cast to qreal
        // prevents an integer division, which would put the middle one at 0. A single colour is a
        // case apart, as n - 1 would be 0; it is placed at 0 and, with no other stop, fills
        // everything. An empty list sets no stop, and Qt then paints its default from black to
        // white.
        QLinearGradient g(0, 0, 0, 1);
        g.setCoordinateMode(QGradient::ObjectMode);
        for (int i = 0; i < colors.size(); ++i)
            g.setColorAt(colors.size() == 1 ? 0.0 : qreal(i) / (colors.size() - 1), colors.at(i));
        return g;
    };
    // The point centre's tiles: grey, a gold frame when chosen, a green badge with a white tick.
    const kit::ChoiceTile::Look pointTile{
        .fill = c(op::winnersGrey),
        .text = c(op::black),
        .titleSize = 12,
        .radius = 10,
        .frameWidth = 6,
        .frame = origin_style::goldGradient(),
        .pictureGap = 6,
        .badgeSize = 30,
        .badgeTick = 18,
        .badge = c(op::pointTick),
        .tick = c(op::white),
    };
    s.gamePoint = {
        .sideInset = 15,
        .sectionGap = 10,
        .titleSize = 18,
        .titleLetterSpacing = 2,
        .fieldMargin = 5,
        .field = kit::variant(s.field, [&](kit::FieldStyle& f) {
            // The border of 2 is transparent at rest and in focus, so it becomes visible when an
            // error turns it red. The read-only shade is black at 38 % (0x61 of 0xFF), so the
            // white fill beneath it shows through as grey.
            f.height = 40;
            f.radius = 3;
            f.borderWidth = 2;
            f.fill = c(op::white);
            f.readOnlyShade = c(op::pointReadOnly);
            f.border = Qt::transparent;
            f.focusBorder = Qt::transparent;
            f.errorBorder = c(op::red);
            f.labelPlacement = kit::FieldStyle::Label::Above;
            f.label = {.fontSize = 14, .color = c(op::white)};
            f.labelGap = 6;
            f.requiredMark = c(op::red);
            f.text = {.fontSize = 14, .color = c(op::black)};
            f.hint = c(op::outline);
            f.hintLines = 1;
            f.errorLines = 0;  // the border alone tells
        }),
        .buttonWidth = 80,
        .buttonTextSize = 14,
        .buttonRadius = 5,
        .button = {.fill = QBrush(origin_style::goldGradient()),
                   .disabledFill = c(op::outline),
                   .text = {.color = c(op::black)}},
        .tileMaxEdge = 200,
        .tileShrink = 30,
        .tileGap = 10,
        .typePictureInset = 70,
        .channelInsetX = 15,
        .channelInsetY = 6,
        .channelMinContent = 38,
        .channelTitleSize = 14,
        .typeTile = pointTile,
        .channelTile = kit::variant(pointTile, [](kit::ChoiceTile::Look& l) {
            // The text size of 14 and the insets of 15 and 6 are entered twice, here and as the
            // channelTitleSize, channelInsetX and channelInsetY members above, and have to agree.
            l.titleSize = 14;
            l.content = QMargins(15, 6, 15, 6);
        }),
        .pillHeight = 33,
        .pillMinContent = 38,
        .typePill = kit::variant(pointTile, [&](kit::ChoiceTile::Look& l) {
            // A pill shows the choice by its fill and not by a badge: chosenFills is set and the
            // badge's size is 0, so the two settings belong together. The radius of 30 is above
            // half of the pill's height of 33, for round ends, and margins of 6 leave 21 of that
            // height for the text.
            l.titleSize = 14;
            l.fill = c(op::outline);
            l.titleWeight = QFont::Normal;
            l.radius = 30;
            l.content = QMargins(15, 6, 15, 6);
            l.chosenFills = true;
            l.badgeSize = 0;
        }),
        .cardFrame = {.width = 3, .radius = 13, .ring = origin_style::goldGradient()},
        .cardsHeight = 365,
        .bonusBoxSize = 20,
        .warningIconSize = 18,
        .warningIcon = "assets/images/warning.svg",
        .panelMargin = 8,
        .panelRadius = 15,
        .panelBorder = 2,
        .panelFill = topToBottom({c(op::pointPanelDeep), c(op::pointPanelLight), c(op::pointPanelDeep)}),
        .nicknameSize = 22,
        .dividerHeight = 3,
        .spinnerSide = 40,
        .submitHeight = 38,
        .hintSize = 14,
        .orderCard = {c(op::orderCardEdge), c(op::orderCardMiddle), c(op::orderCardEdge)},
        .copyButtons = {c(op::copyLight), c(op::copyDeep), c(op::copyLight)},
        .text = c(op::white),
        .warning = c(op::red),
        .divider = c(op::pointDivider),
        .panelEdge = c(op::pointPanelEdge),
    };

    // The same colour stands at 0 and at 0.6, which keeps the upper part flat; without the second
    // stop the fill would darken from the very top. On the hub's panel of 100 the first 60 are
    // plain and the last 40 go over to the dark colour.
    QLinearGradient hubFill(0, 0, 0, 1);
    hubFill.setCoordinateMode(QGradient::ObjectMode);
    hubFill.setColorAt(0, c(op::hubTop));
    hubFill.setColorAt(0.6, c(op::hubTop));
    hubFill.setColorAt(1.0, c(op::hubBottom));
    s.pointWallet = {
        .page = c(op::mint),
        .box = c(op::white),
        .cardEdge = c(op::cardEdge),
        .ink = c(op::black),
        .control = c(op::walletControl),
        .smallGap = 4,
        .cardPadding = 6,
        .collectStroke = 2,
        .spinnerStroke = 3,
        .boxGap = 10,
        .boxRadius = 8,
        .boxPadding = 12,
        .summaryHeight = 99,
        .titleSize = 14,
        .smallSize = 10,
        .lineSize = 12,
        .amountSize = 14,
        .iconSize = 20,
        .collectIcon = 13,
        .collectRadius = 4,
        .shortcutWidth = 80,
        .shortcutIcon = 30,
        .shortcutSize = 12,
        .headingSize = 13,
        .spinnerSide = 40,
        .cardGap = 8,
        .cardRadius = 6,
        .logoSize = 30,
        .logoRadius = 4,
        .cardTitleSize = 12,
        .cardTitleMin = 20,
        .cardAmountSize = 13,
        .walletIcon = "assets/images/wallet.png",
        .collectPicture = "assets/images/refresh.svg",
        .depositIcon = "assets/images/circled_w.svg",
        .withdrawIcon = "assets/menu/withdraw_b.svg",
    };
    s.pointHub = {
        .sidePadding = 15,
        .topPadding = 10,
        .panelHeight = 100,
        .panelInset = 20,
        .radius = 10,
        .levelSize = 30,
        .infoHeight = 60,
        .nicknameSize = 18,
        .amountSize = 20,
        .gap = 8,
        .cardMargin = 5,
        .pictureSize = 80,
        .titleSize = 14,
        .fill = hubFill,
        .panel = {.box = {.fill = QBrush(hubFill), .border = c(op::hubEdge), .borderWidth = 1, .radius = 10},
                  .glow = c(op::hubShadow)},
        .picturePrefix = "assets/menu/game_center/",
        .cardTitle = c(op::white),
    };
    s.pointTransfer = {
        .headerHeight = 100,
        .headerSize = 20,
        .fieldSize = {130, 40},
        .fieldRadius = 15,
        .fieldFill = c(op::transField),
        .fieldBorder = c(op::outline),
        .fieldFocus = c(op::white),
        .text = c(op::white),
        .fieldTextSize = 14,
        .ground = c(op::black),
        .rowGap = 15,
        .setAllSize = {80, 28},
        .cardWidth = 150,
        .cardPadX = 3,
        .cardPadY = 5,
        .bottomSpace = 50,
        .barHeight = 40,
        .barRadius = 30,
        .saveSize = {76, 28},
        .buttonTextSize = 14,
        .screenInsetX = 40,
        .screenInsetY = 24,
        .maxWidth = 560,
    };

    // Record pages. The kit's record: what every record page shares.
    s.recordCard = {
        .ground = "assets/record/betRecBg.png",
        .groundFill = c(op::white),
        .ink = c(op::cardInk),
        .lineHeight = 1.2,
        .betPadding = {20, 10, 20, 10},
        .betRowGap = 15,
        .orderSize = 15,
        .timeSize = 13,
        .gameSize = 15,
        .gameGap = 10,
        .amountSize = 13,
        .winLostSize = 22,
        .winLostGap = 15,
        .statusArea = {200, 100},
        .statusPicture = {-20, -5, 130, 130},
        .statusBox = {50, 20, 150, 80},
        .statusBoxGround = "assets/record/statusBg.png",
        .statusSize = 24,
        .transHeight = 100,
        .transMaxWidth = 700,
        .transLeftShare = 24.0 / 320.0,
        .transRightShare = 45.0 / 320.0,
        .transRadius = 10,
        .transTextSize = 14,
        .orderRadius = 10,
        .orderPadding = {10, 10, 10, 10},
    };
    s.recordPages = {
        .background = c(op::recordPage),
        .emptyPicture = "assets/images/empty_list.png",
        .emptyPictureWidth = 160,
        .emptyText = c(op::white),
        .emptyTextSize = 14,
        .chipRowHeight = 44,
        .chipGap = 10,
        .betChipWidth = 100,
        .timeChipWidth = 80,
        .timeChipWideWidth = 200,
        .kindChipPerCharacter = 20,
        .kindChipExtra = 40,
        .kindChipMax = 200,
        .optionHeight = 24,
        .optionRadius = 8,
        .wideAbove = 700,
        .optionsPerLineWide = 5,
        .optionsPerLine = 4,
        .optionSideRoom = 15,
        .betOptionMargin = 3,
        .betOptionPadding = 4,
        .betOptionLeastTextSize = 10,
        .optionBorder = c(op::cardEdge),
        .optionText = c(op::black),
        .optionTextSize = 12,
        .chosen = c(op::blueGrey),
        .panel = c(op::white),
        .backdrop = c(op::filterBackdrop),
        .headerButton = {130, 34},
        .headerGap = 20,
        .orderOptionHeight = 30,
        .orderOptionMinWidth = 60,
        .separator = c(op::orderSeparator),
        .separatorHeight = 1.5,
        .warningFill = c(op::red),
        .warningMs = 300,
        .timeDisabledMs = 600,
    };
    // Copies, for the looks' stored functions to keep.
    const OriginStyleSet::RecordPagesStyle rp = s.recordPages;
    // References to s would not do for the stored functions: they are called after this function
    // has returned, and s is a local of the builder in originStyles(). Functions that kit::variant
    // applies on the spot may use references.
    const OriginStyleSet::RecordCardStyle rc = s.recordCard;
    // Built by a function that is called on the spot, since later members derive from earlier
    // ones, as the disabled-time message does from the warning, and local values such as the
    // accent serve several members. The bets, transactions and orders looks start from copies of
    // the result, so it has to be complete before them.
    s.record = [rp] {
        kit::RecordStyle r;
        r.apply = {.size = QSize(90, 32),
                   .radius = 16,
                   .fill = c(op::blueGrey),
                   .text = {.fontSize = 14, .weight = QFont::Bold, .color = c(op::white)}};
        r.applyRowHeight = 50;
        r.applyInset = 15;
        r.listPadding = QMargins(10, 10, 10, 10);
        r.scrollBar = {.width = 4, .margin = 2, .minHandle = 24, .handle = c(op::recordScrollHandle),
                       .handleActive = c(op::recordScrollHandleActive)};
        // The picture of an empty list over the translation of `key`, in white.
        r.emptyView = [rp](const QString& key) -> QWidget* {
            // The widget is returned without a parent, so the caller has to place it or delete it;
            // its layout makes the picture and the label its children. The text is translated
            // once, at this moment, so a change of language needs a new view. The object names let
            // the view and its text be found from outside.
            auto* view = new QWidget;
            view->setObjectName(QStringLiteral("emptyView"));
            auto* column = new QVBoxLayout(view);
            column->setContentsMargins(0, 40, 0, 40);
            column->setSpacing(12);
            // One part of stretch above and two below put the picture and the text above the
            // middle: of 300 spare pixels 100 go above and 200 below.
            column->addStretch(1);
            auto* picture = new kit::AssetPicture(QString::fromLatin1(rp.emptyPicture), BoxFit::fitWidth);
            // As high as the picture's proportions ask at its width.
            const QSize own = picture->pictureSize();
            // The height follows from the fixed width: at 160 a picture of 400 by 300 gets 160 *
            // 300 / 400 = 120. The product comes first so that the integer division loses less
            // than a pixel. A picture without a size would mean a division by zero, so it gets
            // three quarters of the width instead, also 120.
            picture->setFixedSize(rp.emptyPictureWidth, own.isEmpty() ? rp.emptyPictureWidth * 3 / 4
                                                                      : rp.emptyPictureWidth * own.height() / own.width());
            column->addWidget(picture, 0, Qt::AlignHCenter);
            auto* text = new QLabel(i18n(key));
            text->setObjectName(QStringLiteral("emptyText"));
            // Without this Qt guesses the format, and a translation that looks like markup would
            // be shown as rich text.
            text->setTextFormat(Qt::PlainText);
            text->setAlignment(Qt::AlignCenter);
            text->setWordWrap(true);
            kit::applyText(text, {.fontSize = rp.emptyTextSize, .color = rp.emptyText});
            column->addWidget(text);
            column->addStretch(2);
            return view;
        };
        r.pager = [](kit::PagePosition position, qint64 perPage, qint64 total, kit::PagerHandlers handlers) -> QWidget* {
            return new PageNavigator(position, perPage, total, std::move(handlers));
        };
        r.updatePager = [](QWidget* pager, kit::PagePosition position, qint64 perPage, qint64 total) {
            // Sets new figures on the existing pager, which spares building another one. The cast
            // gives null for a null pointer and for a widget that is not a kit::PagerBar, and then
            // nothing happens.
            if (auto* navigator = qobject_cast<kit::PagerBar*>(pager))
                navigator->setFigures(position, perPage, total);
        };
        r.transCard = [](QObject* parent) -> QAbstractItemDelegate* { return new TransCard(parent); };
        r.betCard = [](QObject* parent) -> QAbstractItemDelegate* { return new BetRecordCard(parent); };
        const kit::SnackBarStyle note{.text = {.fontSize = 14, .color = c(op::white)}, .fill = c(op::snack), .padding = 14,
                                      .showMs = 4000};
        r.warning = kit::variant(note, [&](kit::SnackBarStyle& n) {
            n.fill = rp.warningFill;
            n.showMs = rp.warningMs;
        });
        // Derived from the warning and not from the note, so it is red too and differs only in
        // staying for 600 ms in place of 300; the warning has to be set first.
        r.timeDisabled = kit::variant(r.warning, [&](kit::SnackBarStyle& n) { n.showMs = rp.timeDisabledMs; });
        r.copied = note;
        // Goes by value into three places of the picker below: its primary colour, the text of
        // Cancel and the fill of OK.
        const QColor primary = c(op::blueGrey);
        r.rangePicker = {
            .background = c(op::white),
            .text = c(op::charcoal),
            .mutedText = c(op::pickerMuted),
            .primary = primary,
            .onPrimary = c(op::white),
            .between = c(op::pickerBand),
            .title = {.fontSize = 18, .weight = QFont::Bold, .color = c(op::charcoal)},
            .month = {.fontSize = 14, .weight = QFont::Bold, .color = c(op::charcoal)},
            .day = {.fontSize = 14, .color = c(op::charcoal)},
            .cancel = {.size = QSize(90, 36), .radius = 18, .fill = Qt::NoBrush,
                       .text = {.fontSize = 14, .weight = QFont::Bold, .color = primary}},
            .ok = {.size = QSize(90, 36), .radius = 18, .fill = primary, .disabledFill = c(op::pickerMuted),
                   .text = {.fontSize = 14, .weight = QFont::Bold, .color = c(op::white)}},
        };
        return r;
    }();

    const QMargins chipsPadding(15, 12, 15, 4);
    const int chipSpacing = 10;
    const kit::ChipLook option{.height = rp.optionHeight,
                 .minWidth = 0,
                 .padding = 8,
                 .radius = rp.optionRadius,
                 .borderWidth = 1,
                 .text = {.fontSize = rp.optionTextSize, .color = rp.optionText},
                 .accent = rp.chosen,
                 .selectedText = c(op::white),
                 .idleFill = Qt::transparent,
                 .idleBorder = rp.optionBorder,
                 .idleText = rp.optionText};
    s.recordLooks.chipsPadding = chipsPadding;
    s.recordLooks.chipSpacing = chipSpacing;
    s.recordLooks.option = option;
    // A chip of the row over the list.
    const auto chipOf = [](const QString& text, int width, bool enabled, std::function<void()> onTap) -> QWidget* {
        // The chip gets its text and state a second time as properties, so that code holding it as
        // a plain QWidget can ask for them by name; greyed is the opposite of enabled. The tap
        // function is moved into the chip, which has no parent until the caller places it.
        auto* chip = new SelectorChip(std::move(onTap), width, enabled, text);
        chip->setProperty("text", text);
        chip->setProperty("greyed", !enabled);
        return chip;
    };
    // Bets and transactions: the chip row over a list that the panel covers.
    const kit::RecordStyle chipRowPage = kit::variant(s.record, [&](kit::RecordStyle& r) {
        // The list's own dark ground, whatever the page's ground is.
        r.fill = rp.background;
        r.headerPadding = QMargins(15, 10, 15, 10);
        r.selectorSpacing = rp.chipGap;
        r.selectorsFold = false;
        r.panelOverList = true;
        r.panelFill = rp.panel;
        r.backdrop = rp.backdrop;
        r.chipsPadding = chipsPadding;
        r.chipSpacing = chipSpacing;
        r.chipRunSpacing = chipSpacing;
        // The separator has no colour but a height of 10, so it serves as a plain gap between two
        // records.
        r.separator = Qt::transparent;
        r.separatorHeight = 10;
    });
    // A function and not a finished style, since the option chips depend on the screen's width,
    // which the caller supplies. It holds copies of all it needs, so it can be called at any later
    // time, and each call works on its own copy of chipRowPage.
    s.recordLooks.bets = [chipRowPage, chipOf, chipsPadding, option, rp](OriginStyleSet::RecordPagesLook::ScreenWidth screenWidth) {
        kit::RecordStyle r = chipRowPage;
        r.selector = [chipOf, rp](const QString& text, bool enabled, std::function<void()> onTap) {
            return chipOf(text, rp.betChipWidth, enabled, std::move(onTap));
        };
        // Each option is its share of the screen's width, side by side from edge to edge: the
        // gaps between them lie inside the shares, so that a line holds four (five from the wide
        // screens on) and a quarter of a phone's width still leaves room for a provider's name.
        r.chipsPadding = QMargins(0, chipsPadding.top(), 0, chipsPadding.bottom());
        r.chipSpacing = 0;
        r.chip = [screenWidth, option, rp](const QString& text, bool selected, std::function<void()> onTap) -> QWidget* {
            // Asked when a chip is made and not when the look is built, so chips made after a
            // change of the screen's width get the new share; those already there keep theirs.
            const int screen = screenWidth();
            // The limit itself counts as wide: 700 gives five chips of 140, 699 gives four of 174.
            const int perLine = screen >= rp.wideAbove ? rp.optionsPerLineWide : rp.optionsPerLine;
            kit::ChipLook look = option;
            // The share to the whole pixel below it: four of 97.5 at 390 are 97 each.
            look.width = std::max(1, screen / perLine);
            // Margin and padding are taken from inside the share: at 97 wide the margins of 3
            // leave a chip of 91, and the paddings of 4 leave 83 for the text.
            look.sideMargin = rp.betOptionMargin;
            look.padding = rp.betOptionPadding;
            look.leastTextSize = rp.betOptionLeastTextSize;
            return new kit::FilterChipButton(text, selected, look, std::move(onTap));
        };
        return r;
    };
    // Like the bets look, but it also has to know whether a range of the user's own is stored,
    // because the time chip then gets more room. customRangeStored must hold a function: calling
    // an empty one throws.
    s.recordLooks.transactions = [chipRowPage, chipOf, option, rp](OriginStyleSet::RecordPagesLook::ScreenWidth screenWidth,
                                                  std::function<bool()> customRangeStored) {
        kit::RecordStyle r = chipRowPage;
        r.selector = [chipOf, rp](const QString& text, bool enabled, std::function<void()> onTap) {
            // Takes 20 for each character and 40 more: four characters give 120, eight give 200,
            // and longer texts stay at 200. size() counts UTF-16 units and not the drawn width, so
            // this is an estimate.
            const int width = std::min<int>(rp.kindChipPerCharacter * int(text.size()) + rp.kindChipExtra, rp.kindChipMax);
            return chipOf(text, width, enabled, std::move(onTap));
        };
        r.timeSelector = [chipOf, customRangeStored, rp](const QString& text, bool enabled, std::function<void()> onTap) {
            // Asked anew for each chip, so the chip has to be made again after a range is stored
            // or cleared: 200 with one, 80 without.
            return chipOf(text, customRangeStored() ? rp.timeChipWideWidth : rp.timeChipWidth, enabled, std::move(onTap));
        };
        r.chip = [screenWidth, option, rp](const QString& text, bool selected, std::function<void()> onTap) -> QWidget* {
            kit::ChipLook look = option;
            // Half the screen less 15: a screen of 390 gives 180. This is an upper limit, while a
            // chip of the bets look has a fixed width. Up to a screen of 31 the result would be 0
            // or less, and max lifts it to 1.
            look.maxWidth = std::max(1, screenWidth() / 2 - rp.optionSideRoom);
            return new kit::FilterChipButton(text, selected, look, std::move(onTap));
        };
        // The list spans the screen: a card's insets are a share of its width.
        r.listPadding = QMargins(0, 10, 0, 10);
        // The accent was copied into Cancel's text and OK's fill when the picker was described, so
        // changing the primary colour alone would leave those two blue grey.
        r.rangePicker.primary = c(op::pickerDark);
        r.rangePicker.cancel.text.color = c(op::pickerDark);
        r.rangePicker.ok.fill = c(op::pickerDark);
        return r;
    };
    // Starts from the common record style and not from chipRowPage, so the fill, the backdrop and
    // the panel over the list that are set there do not apply here; what is not set below keeps
    // the common style's value.
    s.recordLooks.orders = kit::variant(s.record, [&](kit::RecordStyle& r) {
        r.headerPadding = QMargins(15, 12, 15, 12);
        r.selectorSpacing = rp.headerGap;
        r.selector = [rp](const QString& text, bool, std::function<void()> onTap) -> QWidget* {
            // The radius is half the height, 34 / 2.0 = 17, and follows when headerButton changes.
            // The text is also set as a property, as chipOf does, so the header's parts can be
            // read the same way on each record page.
            kit::ButtonStyle look{.size = rp.headerButton,
                                  .radius = rp.headerButton.height() / 2.0,
                                  .fill = QBrush(origin_style::goldGradient()),
                                  .text = {.fontSize = 14, .weight = QFont::Bold, .color = c(op::black)}};
            auto* button = new kit::Button(text, look, std::move(onTap));
            button->setProperty("text", text);
            return button;
        };
        r.panelFill = rp.panel;
        r.chipsPadding = chipsPadding;
        r.chipSpacing = chipSpacing;
        r.chipRunSpacing = chipSpacing;
        // kit::chipMaker turns one fixed look into the function that makes the chips. That is
        // enough here because nothing in the look depends on the screen, while the other two looks
        // need functions of their own. The radius is half the height, 15 of 30.
        r.chip = kit::chipMaker({.height = rp.orderOptionHeight,
                                 .minWidth = rp.orderOptionMinWidth,
                                 .padding = 14,
                                 .radius = rp.orderOptionHeight / 2.0,
                                 .borderWidth = 1,
                                 .text = {.fontSize = 12},
                                 .accent = c(op::blueGrey),
                                 .selectedText = c(op::white),
                                 .idleBorder = c(op::blueGrey),
                                 .idleText = c(op::blueGrey)});
        r.separator = rp.separator;
        r.separatorHeight = rp.separatorHeight;
        r.listPadding = QMargins(10, 10, 10, 10);
        // The order card of the inquiry on the record cards' picture ground, its texts black.
        const QColor grey = c(op::outline);
        const kit::OrderCard::Look card{
            .ground = c(op::white),
            .groundPicture = QString::fromLatin1(rc.ground),
            .radius = rc.orderRadius,
            .padding = rc.orderPadding,
            .ink = c(op::black),
            .stripFill = QBrush(origin_style::goldGradient()),
            .stripText = c(op::black),
            .statusFrame = c(op::statusStrip),
            .muted = grey,
            .dashes = grey,
            .successTime = c(op::white),
            .actualLabel = c(op::black),
            .copyMark = rc.ink,  // the icon's default colour
            .otherStatus = record_text::pointCardOtherStatus,
            .copied = r.copied,
            .textSize = 12,
            .lineHeight = rc.lineHeight,
            .stripHeight = 22,
            .orderNumberSize = 16,
            .copyIcon = 20,
            .actualSize = 16,
            .statusSize = 18,
            .successStrip = 20,
            .statusOutline = 2,
        };
        // Holds the look by value, since the local card is gone by the time a list asks for its
        // delegate.
        r.pointCard = [card](QObject* parent) -> QAbstractItemDelegate* { return new kit::OrderCard(card, parent); };
    });

    // The pages of the menu.
    s.mailBoxPage = {
        .tabBarHeight = 40,
        .tabBar = c(op::white),
        .tabShadow = c(op::inkDark),
        .tabShadowBlur = 5,
        .tabPadding = 5,
        .tabTextSize = 16,
        .tabSelected = c(op::mailTabChosen),
        .tabIdle = c(op::black),
        .listFill = c(op::white),
        .spinnerSize = 28,
        .spinnerStroke = 5,
        .spinner = c(op::mailSpinner),
        .spinnerGap = 5,
        .loadingHeight = 200,
        .rowHeight = 72,
        .rowInset = 16,
        .badgeRadius = 22,
        .badgeTextSize = 30,
        .badgeText = c(op::mailBadgeText),
        .badgeGap = 16,
        .titleSize = 20,
        .title = c(op::mailTitle),
        .subtitleSize = 14,
        .subtitle = c(op::mailSubtitle),
        .date = c(op::mailDate),
        .iconSize = 24,
        .icon = c(op::mailIcon),
        .divider = c(op::mailDivider),
        .subtitleChars = 10,
        .dialogTitleChars = 23,
    };
    // The card's inner width is used up exactly: 335 less a padding of 20 on each side is 295, and
    // the code of 128, the gap of 11 and the button of 156 make 295. In height 137 remain for the
    // 128. A wider button or code needs a wider card.
    s.appDownloadPage = {
        .background = c(op::appDownloadGround),
        .titleSize = 16,
        .topGap = 29,
        .logoBox = 114,
        .logoFill = c(op::charcoal),
        .logoRadius = 10,
        .logoGap = 45,
        .cardGap = 22,
        .cardSize = {335, 177},
        .cardPadding = 20,
        .cardFill = c(op::white),
        .cardShadow = c(op::appCardShadow),
        .cardElevation = 2,
        .qrSize = 128,
        .innerGap = 11,
        .pictureSize = 52,
        .name = c(op::inkDark),
        .nameSize = 15,
        .hint = c(op::red),
        .hintSize = 12,
        .ipaNoteWidth = 150,
        .button = {156, 32},
        .buttonFill = c(op::marigold),
        .buttonText = c(op::inkDark),
        .buttonTextSize = 14,
    };
    s.referFriendsPage = {
        .background = c(op::charcoal),
        .picture = "assets/images/refer_friends.png",
        .contentAboveMiddle = 100,
        .boxShare = 188.0 / 318.0,
        .boxMaxWidth = 300,
        .rowHeight = 36,
        .radius = 5,
        .box = c(op::white),
        .linkText = c(op::inkDark),
        .linkSize = 13,
        .copyWidth = 61,
        .copyFill = c(op::marigold),
        .copySize = 14,
        .shareGap = 10,
        .shareSize = 28,
        .share = c(op::white),
        .qrGap = 30,
        .qrSize = 140,
        .bottomGap = 70,
        .status = c(op::white),
        .failure = c(op::coral),
        .statusSize = 14,
    };
    // Two thirds of a width come to the field's limit of 370, which is also the width of the
    // picture box, at 555. The field's height of 50 leaves 20 in its row of 70. The five button
    // colours go from top to bottom and, unlike those of goldGradient(), end lighter than the one
    // before.
    s.redPacketPage = {
        .topGap = 10,
        .logoWide = 300,
        .logoNarrow = 200,
        .logoHeight = 120,
        .panelInset = 30,
        .panelMinWidth = 400,
        .panelAspect = 60.0 / 43.0,
        .panelMaxHeight = 600,
        .panelTop = 30,
        .gap = 10,
        .pictureBox = {370, 400},
        .noPicture = 30,
        .fieldRow = 70,
        .fieldShare = 2.0 / 3.0,
        .fieldMaxWidth = 370,
        .fieldHeight = 50,
        .fieldRadius = 10,
        .fieldFill = c(op::white),
        .fieldBorder = c(op::outline),
        .fieldText = c(op::black),
        .hint = c(op::outline),
        .textSize = 20,
        .submit = {144, 50},
        .submitText = c(op::black),
        .submitColours = {c(op::packetGoldTop), c(op::packetGoldUpper), c(op::packetGoldMiddle), c(op::packetGoldLower), c(op::packetGoldBottom)},
        .backdrop = "assets/activity/redpacket_bg.png",
    };
}

}  // namespace

// The set is a local static: the first call builds it, calls from other threads wait until it is
// ready, and later calls return it at once. Nothing that runs while it is being built may call
// originStyles() again, directly or through styleSet() or lobbyPartLook(), as entering the same
// initialisation twice is undefined; functions stored in the set may, because they run later.
const OriginStyleSet& originStyles()
{
    static const OriginStyleSet set = [] {
        OriginStyleSet s;
        // The cast assigns just the base part and leaves the members of OriginStyleSet itself for
        // the next two calls to fill. make() has to be first, since both of them derive from its
        // field, and setShared() from its page and panel as well.
        static_cast<kit::StyleSet&>(s) = origin_style::make();
        setShared(s);
        setFeed(s);
        return s;
    }();
    return set;
}
