/*
 * Builds the style records that dress the bet, transaction and order pages. base() fills in what
 * they share; bets and transactions add the chip row on top of it through chipRowPage(), while
 * orders builds on base() directly. Much of a style is callbacks that the record frame uses to
 * make chips, cards, pagers and empty views later, so they capture by value and ask for the screen
 * width only when a chip is made. Because each step overwrites fields of the one before, the order
 * of assignments matters.
 */
#include "component/record_page_style.h"

#include "component/bet_record_card.h"
#include "component/origin_style.h"
#include "component/page_navigator.h"
#include "component/selector_chip.h"
#include "component/transaction_card.h"
#include "engine/localization.h"
#include "kit/asset_picture.h"
#include "kit/button.h"
#include "flows/records/order_card.h"
#include "flows/records/record_frame.h"

#include <QLabel>
#include <QVBoxLayout>

namespace record_page_style {

namespace {

namespace op = origin_palette;
namespace rp = origin_style::record_pages;

QColor c(QRgb value) { return QColor::fromRgba(value); }

// The panel's chips: padded from its edges, 10 apart.
constexpr QMargins chipsPadding{15, 12, 15, 4};
// Also enters the sum in betOptionWidth(), so the gap and the option width change together.
constexpr int chipSpacing = 10;

// The look shared by bet and transaction options, without a width limit; each page adds its own
// fixed or greatest width to its copy.
kit::ChipLook optionLook()
{
    return {.height = rp::optionHeight,
            .minWidth = 0,
            .padding = 8,
            .radius = rp::optionRadius,
            .borderWidth = 1,
            .text = {.fontSize = rp::optionTextSize, .color = c(rp::optionText)},
            .accent = c(rp::chosen),
            .selectedText = c(op::white),
            .idleFill = Qt::transparent,
            .idleBorder = c(rp::optionBorder),
            .idleText = c(rp::optionText)};
}

// `enabled` is passed as the chip's selected state, so it decides gold or grey and does not block
// the tap. The text and the greyed flag are also set as dynamic properties, readable without
// knowing the widget's class.
QWidget* chipOf(const QString& text, int width, bool enabled, std::function<void()> onTap)
{
    auto* chip = new SelectorChip(std::move(onTap), width, enabled, text);
    chip->setProperty("text", text);
    chip->setProperty("greyed", !enabled);
    return chip;
}

// Bets and transactions: the chip row over a list that the panel covers.
kit::RecordStyle chipRowPage()
{
    // Starts from the shared style and replaces its ground, header and panel settings; what is not
    // assigned here stays as base() left it.
    kit::RecordStyle r = base();
    // The list's own dark ground, whatever the page's ground is.
    r.fill = c(rp::background);
    r.headerPadding = QMargins(15, 10, 15, 10);
    r.selectorSpacing = rp::chipGap;
    r.selectorsFold = false;
    r.panelOverList = true;
    r.panelFill = c(rp::panel);
    r.backdrop = c(rp::backdrop);
    r.chipsPadding = chipsPadding;
    r.chipSpacing = chipSpacing;
    r.chipRunSpacing = chipSpacing;
    // The separator is invisible but keeps its height, leaving a gap of 10.
    r.separator = Qt::transparent;
    r.separatorHeight = 10;
    return r;
}

// The order card of the inquiry on the record cards' picture ground, its texts black.
kit::OrderCard::Look orderCardLook(const kit::SnackBarStyle& copied)
{
    namespace rc = origin_style::record_card;
    // One grey serves both the muted texts and the dashes.
    const QColor grey = c(op::outline);
    return {
        .ground = c(rc::groundFill),
        .groundPicture = QString::fromLatin1(rc::ground),
        .radius = rc::orderRadius,
        .padding = rc::orderPadding,
        .ink = c(op::black),
        .stripFill = QBrush(origin_style::goldGradient()),
        .stripText = c(op::black),
        .statusFrame = c(op::statusStrip),
        .muted = grey,
        .dashes = grey,
        .successTime = c(op::white),
        .actualLabel = c(op::black),
        .copyMark = c(rc::ink),  // the icon's default colour
        .otherStatus = record_text::pointCardOtherStatus,
        .copied = copied,
        .textSize = 12,
        .lineHeight = rc::lineHeight,
        .stripHeight = 22,
        .orderNumberSize = 16,
        .copyIcon = 20,
        .actualSize = 16,
        .statusSize = 18,
        .successStrip = 20,
        .statusOutline = 2,
    };
}

}  // namespace

// Returns a fresh value on each call, so a page can change its copy without touching the others.
kit::RecordStyle base()
{
    kit::RecordStyle r;
    r.apply = {.size = QSize(90, 32),
               .radius = 16,
               .fill = c(rp::chosen),
               .text = {.fontSize = 14, .weight = QFont::Bold, .color = c(op::white)}};
    r.applyRowHeight = 50;
    r.applyInset = 15;
    r.listPadding = QMargins(10, 10, 10, 10);
    r.scrollBar = {.width = 4, .margin = 2, .minHandle = 24, .handle = c(0x66FFFFFF), .handleActive = c(0x99FFFFFF)};
    r.emptyView = emptyView;
    // The handlers arrive by value and are moved into the navigator, which then owns them.
    r.pager = [](kit::PagePosition position, qint64 perPage, qint64 total, kit::PagerHandlers handlers) -> QWidget* {
        return new PageNavigator(position, perPage, total, std::move(handlers));
    };
    r.updatePager = [](QWidget* pager, kit::PagePosition position, qint64 perPage, qint64 total) {
        // The frame hands back a plain QWidget; one that is not a PagerBar is left alone instead
        // of being cast blindly.
        if (auto* navigator = qobject_cast<kit::PagerBar*>(pager))
            navigator->setFigures(position, perPage, total);
    };
    r.transCard = [](QObject* parent) -> QAbstractItemDelegate* { return new TransCard(parent); };
    r.betCard = [](QObject* parent) -> QAbstractItemDelegate* { return new BetRecordCard(parent); };
    const kit::SnackBarStyle note{.text = {.fontSize = 14, .color = c(op::white)}, .fill = c(op::snack), .padding = 14,
                                  .showMs = 4000};
    // The warning is the plain note with another fill and duration. timeDisabled is derived from
    // the warning in turn, so it keeps that fill and differs only in how long it shows.
    r.warning = kit::variant(note, [](kit::SnackBarStyle& n) {
        n.fill = c(rp::warningFill);
        n.showMs = rp::warningMs;
    });
    r.timeDisabled = kit::variant(r.warning, [](kit::SnackBarStyle& n) { n.showMs = rp::timeDisabledMs; });
    r.copied = note;
    // Copied by value into the picker's primary colour, the cancel text and the OK fill; a later
    // change to one does not reach the others.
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
}

// With four to a line on a screen of 375, the padding takes 30 and the three gaps 30, leaving 315
// and so 78 for each option. Rounding down matters: 4 × 78 + 30 is 342, within the 345 available,
// where rounding up to 79 would give 346 and push the last option to the next line.
int betOptionWidth(int screenWidth)
{
    const int perLine = screenWidth >= rp::wideAbove ? rp::optionsPerLineWide : rp::optionsPerLine;
    // A share of the screen, less the panel's padding and the gaps, so that `perLine` fit a line.
    const int room = screenWidth - chipsPadding.left() - chipsPadding.right() - chipSpacing * (perLine - 1);
    // On a very narrow screen the room can be zero or negative; the width then stays at 1.
    return std::max(1, room / perLine);
}

kit::RecordStyle bets(ScreenWidth screenWidth)
{
    kit::RecordStyle r = chipRowPage();
    r.selector = [](const QString& text, bool enabled, std::function<void()> onTap) {
        return chipOf(text, rp::betChipWidth, enabled, std::move(onTap));
    };
    // The callback keeps a copy of the screenWidth function, not of its result, so options made
    // after a resize get the new width. Those already made keep theirs.
    r.chip = [screenWidth](const QString& text, bool selected, std::function<void()> onTap) -> QWidget* {
        kit::ChipLook look = optionLook();
        look.width = betOptionWidth(screenWidth());
        return new kit::FilterChipButton(text, selected, look, std::move(onTap));
    };
    return r;
}

// With 20 a character plus 40, a title of four characters gives 120, and from eight on the limit
// of 200 applies. size() counts UTF-16 units, so a character outside the basic plane counts twice.
int kindChipWidth(const QString& title)
{
    return std::min<int>(rp::kindChipPerCharacter * int(title.size()) + rp::kindChipExtra, rp::kindChipMax);
}

// Both functions are copied into callbacks that can run long after this returns, so whatever they
// refer to must live as long as the style is in use.
kit::RecordStyle transactions(ScreenWidth screenWidth, std::function<bool()> customRangeStored)
{
    kit::RecordStyle r = chipRowPage();
    r.selector = [](const QString& text, bool enabled, std::function<void()> onTap) {
        return chipOf(text, kindChipWidth(text), enabled, std::move(onTap));
    };
    // Whether a custom range is stored is asked each time the time chip is made; an existing chip
    // does not widen by itself.
    r.timeSelector = [customRangeStored](const QString& text, bool enabled, std::function<void()> onTap) {
        return chipOf(text, customRangeStored() ? rp::timeChipWideWidth : rp::timeChipWidth, enabled, std::move(onTap));
    };
    r.chip = [screenWidth](const QString& text, bool selected, std::function<void()> onTap) -> QWidget* {
        kit::ChipLook look = optionLook();
        // A ceiling, not a fixed width as on the bet page: a screen of 375 gives 187 less 15, so
        // 172. The lower bound of 1 covers very small screens.
        look.maxWidth = std::max(1, screenWidth() / 2 - rp::optionSideRoom);
        return new kit::FilterChipButton(text, selected, look, std::move(onTap));
    };
    // The list spans the screen: a card's insets are a share of its width.
    r.listPadding = QMargins(0, 10, 0, 10);
    // base() has already copied its primary colour into the cancel text and the OK fill, so all
    // three are replaced here; changing primary alone would leave the buttons in the old colour.
    r.rangePicker.primary = c(op::pickerDark);
    r.rangePicker.cancel.text.color = c(op::pickerDark);
    r.rangePicker.ok.fill = c(op::pickerDark);
    return r;
}

// Does not go through chipRowPage(), so the panel fill, paddings and chip gaps are set here again,
// and the overlay settings of the chip row are not applied.
kit::RecordStyle orders()
{
    kit::RecordStyle r = base();
    r.headerPadding = QMargins(15, 12, 15, 12);
    r.selectorSpacing = rp::headerGap;
    // The enabled flag is ignored: these buttons look the same either way.
    r.selector = [](const QString& text, bool, std::function<void()> onTap) -> QWidget* {
        kit::ButtonStyle look{.size = rp::headerButton,
                              .radius = rp::headerButton.height() / 2.0,
                              .fill = QBrush(origin_style::goldGradient()),
                              .text = {.fontSize = 14, .weight = QFont::Bold, .color = c(op::black)}};
        auto* button = new kit::Button(text, look, std::move(onTap));
        button->setProperty("text", text);
        return button;
    };
    r.panelFill = c(rp::panel);
    r.chipsPadding = chipsPadding;
    r.chipSpacing = chipSpacing;
    r.chipRunSpacing = chipSpacing;
    // The look is fixed once, as nothing in it depends on the screen's width.
    r.chip = kit::chipMaker({.height = rp::orderOptionHeight,
                             .minWidth = rp::orderOptionMinWidth,
                             .padding = 14,
                             .radius = rp::orderOptionHeight / 2.0,
                             .borderWidth = 1,
                             .text = {.fontSize = 12},
                             .accent = c(rp::chosen),
                             .selectedText = c(op::white),
                             .idleBorder = c(rp::chosen),
                             .idleText = c(rp::chosen)});
    r.separator = c(rp::separator);
    r.separatorHeight = rp::separatorHeight;
    r.listPadding = QMargins(10, 10, 10, 10);
    // The note style is copied into the callback, because `r` is a local that is gone by the time
    // a delegate is made.
    r.pointCard = [copied = r.copied](QObject* parent) -> QAbstractItemDelegate* {
        return new kit::OrderCard(orderCardLook(copied), parent);
    };
    return r;
}

// The view is returned without a parent, so the caller has to take ownership. The text is
// translated once, at creation, and does not follow a later change of language.
QWidget* emptyView(const QString& key)
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("emptyView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 40, 0, 40);
    column->setSpacing(12);
    // With twice this stretch below the text, the picture and text sit about a third of the way
    // down the spare height.
    column->addStretch(1);
    auto* picture = new kit::AssetPicture(QString::fromLatin1(rp::emptyPicture), BoxFit::fitWidth);
    // As high as the picture's proportions ask at its width.
    const QSize own = picture->pictureSize();
    // The height keeps the picture's proportions: 400 by 300 shown 200 wide becomes 150 high. An
    // empty size, which would mean dividing by zero, falls back to 4:3.
    picture->setFixedSize(rp::emptyPictureWidth,
                          own.isEmpty() ? rp::emptyPictureWidth * 3 / 4 : rp::emptyPictureWidth * own.height() / own.width());
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto* text = new QLabel(i18n(key));
    text->setObjectName(QStringLiteral("emptyText"));
    // Any markup in the translation is shown as written instead of being interpreted.
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    kit::applyText(text, {.fontSize = rp::emptyTextSize, .color = c(rp::emptyText)});
    column->addWidget(text);
    column->addStretch(2);
    return view;
}

}  // namespace record_page_style
