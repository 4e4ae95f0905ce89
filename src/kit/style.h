#pragma once
// The look a layout gives the shared screens: the colours the kit names (Palette) and the style
// values that buttons, fields, cards, pages, list rows and scroll bars receive. A widget is given
// its style and holds no literal of its own; a variant copies a style and overrides a few fields:
//
//     const kit::ButtonStyle wide = kit::variant(styles.button, [](kit::ButtonStyle& s) { s.size = {200, 40}; });
//
// so a template-5 page is the default page given another StyleSet. Each layout builds its
// StyleSet from its own named palette (the fixed colours, each once) and hands it to the screen
// kit through its LayoutKit (kit::layoutKit().styles()). Brand-themed colours are not copied in:
// widgets still read those from ThemeManager when they paint.

#include "kit/kit_palette.h"
#include "kit/records/record_pager.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class QAbstractItemDelegate;
class QPainter;
class QObject;
class QWidget;

namespace kit {

// Copies `base` and lets `change` override a few of its fields.
template <typename Style, typename Change>
Style variant(Style base, Change&& change)
{
    std::forward<Change>(change)(base);
    return base;
}

// How a piece of text looks. Sizes are logical pixels; an absent size means the toolkit's
// default of 14.
struct TextStyle {
    std::optional<qreal> fontSize;
    QFont::Weight weight = QFont::Normal;
    qreal letterSpacing = 0;
    std::optional<qreal> height;  // line height as a factor of the font size
    QColor color = Qt::white;
    bool italic = false;
    bool underline = false;

    qreal effectiveSize() const { return fontSize.value_or(14.0); }
    QFont font() const;
    // Distance from one baseline to the next.
    qreal lineAdvance() const;
};

// Gives `widget` the font and the text colour of `style` (the colour for every text role of its
// palette, so a label, a line edit and a button all take it).
void applyText(QWidget* widget, const TextStyle& style);

// The colours the kit itself names; a layout's palette gives the values.
struct Palette {
    QColor background;     // page background behind content
    QColor surface;        // panels, dialogs, cards
    QColor text;           // body text on the background
    QColor textOnSurface;  // body text on a panel
    QColor mutedText;      // hints and secondary lines
    QColor accent;         // primary actions
    QColor textOnAccent;
    QColor border;         // outlines of fields and cards
    QColor error;          // error text and error outlines
    QColor barrier;        // the dimmed layer behind a dialog
};

struct ButtonStyle {
    QSize size;        // a side of 0 follows the text and the padding
    QMargins padding;  // around the text where the size follows it
    qreal radius = 0;  // half the height or more draws a pill
    QBrush fill;       // a gradient in object mode spans the button
    QBrush disabledFill = Qt::NoBrush;  // none: the fill
    QColor border = Qt::transparent;
    qreal borderWidth = 0;
    TextStyle text;
    QColor pressedShade = kit_palette::color(kit_palette::pressShade);  // laid over the fill while pressed
};

struct FieldStyle {
    enum class Label {
        Inside,  // at the box's left, a divider between it and the text
        Above,   // over the box
    };
    // Box
    int height = 44;
    qreal radius = 5;
    qreal borderWidth = 1;
    QBrush fill;
    QColor disabledFill;  // a field the player cannot edit (a code that came with a link)
    QColor readOnlyShade = Qt::transparent;  // laid over a read-only box
    QColor border;
    QColor focusBorder;
    qreal focusBorderWidth = 0;  // while focused; 0: borderWidth
    QColor errorBorder;  // while the field fails its check
    int inset = 10;      // inside the box, left and right
    // The pictures in the box (a leading icon, the eye of a password), drawn in one colour.
    QColor icon;
    int iconSize = 24;
    // Label
    Label labelPlacement = Label::Inside;
    TextStyle label;
    int labelGap = 10;  // label above: between it and the box
    QColor requiredMark;  // the " * " before the label of a required field
    QColor divider;
    QSize dividerSize{1, 20};
    int dividerGap = 10;
    // Text
    TextStyle text;
    Qt::Alignment textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The hint in the empty box: in the text's size, or smaller down to hintMinSize and over up
    // to hintLines lines when the box is too narrow for it; past that, over the lines it needs at
    // hintMinSize in a box grown to hold them (a hint is never cut).
    QColor hint;
    qreal hintMinSize = 11;
    int hintLines = 2;
    // Message under the box; none at all when errorLines is 0 (the outline alone tells).
    TextStyle error;
    int errorLines = 2;
};

struct CardStyle {
    QBrush fill;
    QColor border = Qt::transparent;
    qreal borderWidth = 0;
    qreal radius = 0;
    QMargins padding;
};

// The panel a floating dialog's content lies on, over the dimmed page (kit/panel.h): a fill
// inside a rounded frame. The fill is asked for at each paint, so a brand-themed one follows the
// theme the player chooses.
struct PanelStyle {
    std::function<QBrush(const QRectF& box)> fill;  // none: no fill
    QBrush frame = Qt::NoBrush;  // a gradient in object mode spans the panel
    qreal frameWidth = 0;
    qreal radius = 0;
    QMargins padding;
};

struct ScrollBarStyle {
    int width = 4;  // 0: no bar at all (the area still scrolls by dragging and the wheel)
    int margin = 2;  // between the bar and the area's edge
    int minHandle = 24;
    QColor handle;
    QColor handleActive;  // while dragged
    QColor groove = Qt::transparent;
};

struct ListRowStyle {
    int height = 48;
    QMargins padding{12, 6, 12, 6};
    int spacing = 8;  // between icon, texts and trailing text
    int iconSize = 32;
    QBrush fill = Qt::NoBrush;
    QBrush alternateFill = Qt::NoBrush;  // every second row; none: the fill
    QBrush selectedFill = Qt::NoBrush;
    QColor divider = Qt::transparent;
    TextStyle title;
    TextStyle detail;
    TextStyle trailing;
};

// The kit's one picker (kit/choice_picker.h): the entries of a choice as a list in the layout's
// dialog frame, and the box on a form that shows the chosen entry and opens that list. The day
// picker (kit/date_picker.h) lays its columns out of the same rows, under the title's look.
struct PickerStyle {
    ListRowStyle row;       // an entry; selectedFill and selectedText mark the current one
    QColor selectedText;    // invalid: the row's title colour
    TextStyle title;        // over the list, when the choice has one
    int titleGap = 8;
    int width = 300;        // the list, at most (narrower windows give it less)
    int visibleRows = 7;    // a longer list scrolls
    ScrollBarStyle scrollBar;
    // The box: its ground, outline, text and the small arrow at its end.
    QBrush boxFill = Qt::NoBrush;
    QColor boxBorder = Qt::transparent;
    qreal boxBorderWidth = 0;
    qreal boxRadius = 0;
    TextStyle boxText;
    QColor boxArrow;
    int boxInset = 10;
    // A picker that asks to be confirmed (the day picker): its OK and Cancel.
    ButtonStyle confirm;
    ButtonStyle dismiss;
};

struct AppBarStyle {
    int height = 56;
    QBrush fill;
    TextStyle title;
    int titlePadding = 0;  // around the title, on every side
    QColor back;  // the back arrow
    int backSize = 24;
    // A shadow cast over what lies under the bar, fading from `shadow` to nothing over
    // `shadowHeight`; none while transparent.
    QColor shadow = Qt::transparent;
    int shadowHeight = 0;
};

struct PageStyle {
    AppBarStyle appBar;
    QBrush background;
    ScrollBarStyle scrollBar;
    // Content wider than this takes the wide form; in it boxes keep to wideContentWidth.
    int wideAbove = 700;
    int wideContentWidth = 700;
    QMargins bodyPadding;
    // The back-to-top button (its text colour is the arrow's), shown past backToTopAfter.
    ButtonStyle backToTop;
    qreal backToTopAfter = 30;
    int backToTopMs = 200;
    int floatMargin = 10;  // site floats and the back-to-top button from the page's edges
    // Loading, empty and failed states.
    TextStyle stateText;
    QColor spinner;
    ButtonStyle retry;
};

// A snack bar (kit/snack_bar.h): a short note along the bottom edge that goes by itself.
struct SnackBarStyle {
    TextStyle text;
    QColor fill;
    int padding = 14;  // around the text on every side
    int showMs = 4000;
};

// The date-range picker of the record filters: a light sheet of whole days with the layout's
// primary colour on the chosen days.
struct RangePickerStyle {
    QColor background;
    QColor text;        // days that can be chosen, the month titles
    QColor mutedText;   // weekday heads, days outside the days offered
    QColor primary;     // the chosen first and last day, the ring of today
    QColor onPrimary;   // a day's number on the primary colour
    QColor between;     // the days between the first and the last
    qreal radius = 12;  // the sheet's corners
    int cell = 40;      // a day's box (the sheet is seven of them wide, plus its padding)
    int padding = 16;
    TextStyle title;    // the chosen range over the days
    TextStyle month;
    TextStyle day;
    ButtonStyle cancel;
    ButtonStyle ok;
};

// The look of a filter chip as the kit draws it (kit::chipMaker): a pill at least minWidth wide,
// filled with the accent colour and written in selectedText when chosen, outlined and written in
// the idle colours otherwise. Its title keeps `padding` from either side.
struct ChipLook {
    int height = 30;
    int minWidth = 60;
    int width = 0;  // a fixed width; 0: the text's width and the padding, at least minWidth
    int maxWidth = 0;  // 0: no limit; a longer text is cut with an ellipsis
    int padding = 12;
    // Room left beside the drawn chip inside its box, on either side: a chip that is a fixed share
    // of a line keeps the gap to its neighbours inside that share.
    int sideMargin = 0;
    // A chip of a fixed width writes a title too long for it smaller, down to this size, before it
    // cuts it with an ellipsis; 0: it keeps the text's size.
    int leastTextSize = 0;
    qreal radius = 15;
    qreal borderWidth = 1;
    TextStyle text;
    QColor accent;        // the chosen chip's fill
    QColor selectedText;
    QColor idleFill = Qt::transparent;
    QColor idleBorder;
    QColor idleText;
};

// The controls of a record page's pager, as the layout draws them.
struct PagerHandlers {
    std::function<void()> onFirst;
    std::function<void()> onPrevious;
    std::function<void()> onNext;
    std::function<void()> onLast;
    std::function<void(qint64 page)> onJump;
};

// The record frame of every layout (flows/records/record_frame.h): the header with the kind and
// time buttons, the filter panel with its chips and Apply, the cards of the page on screen, the
// pager and the notes. The frame holds the behaviour; a layout gives its look here, the widgets
// that differ between layouts by factories (the header's buttons, the chips, the pager, the view
// of an empty list, the cards), the rest as values.
struct RecordStyle {
    // The frame: a rounded box (fill and radius) around header, panel, list and pager.
    int height = 0;  // 0: as high as the page gives it
    QBrush fill = Qt::NoBrush;
    qreal radius = 0;
    QMargins padding;
    int bottomGap = 0;  // under the pager

    // The header: the kind button, then the time button, on a line that wraps when narrow.
    // selector(text, enabled, onTap): a button that runs onTap also while it is greyed.
    std::function<QWidget*(const QString& text, bool enabled, std::function<void()> onTap)> selector;
    // The time button when it looks otherwise than the kind button; none: `selector`.
    std::function<QWidget*(const QString& text, bool enabled, std::function<void()> onTap)> timeSelector;
    // Whether a second tap on the button whose chips are open folds the panel; otherwise it
    // leaves the panel open (it folds by a tap beside it, or when a page arrives).
    bool selectorsFold = true;
    int selectorSpacing = 20;
    int selectorRunSpacing = 8;
    QMargins headerPadding;

    // The filter panel. It unfolds under the header, pushing the list down, or, with
    // panelOverList, lies over the list on a backdrop whose tap folds it.
    bool panelOverList = false;
    int panelMs = 400;
    QBrush panelFill = Qt::NoBrush;
    QColor backdrop = Qt::transparent;
    // The chips' height limit: while the page on screen holds records, and otherwise (the bet
    // record has a taller one).
    int chipsHeightWithRecords = 325;
    int chipsHeightEmpty = 380;
    int chipsHeightEmptyBets = 400;
    QMargins chipsPadding;
    int chipSpacing = 10;
    int chipRunSpacing = 10;
    std::function<QWidget*(const QString& text, bool selected, std::function<void()> onTap)> chip;
    ButtonStyle apply;
    int applyRowHeight = 50;
    int applyInset = 20;  // from the panel's right edge

    // The list: the cards with a separator between neighbours.
    QMargins listPadding;
    QColor separator = Qt::transparent;
    qreal separatorHeight = 0;
    ScrollBarStyle scrollBar;
    // What an empty list shows, given the page's empty text key; none: an empty area.
    std::function<QWidget*(const QString& emptyKey)> emptyView;

    // The pager: made for the figures of a page, handed the figures of later pages (its page
    // field keeps what was typed).
    std::function<QWidget*(PagePosition position, qint64 perPage, qint64 total, PagerHandlers handlers)> pager;
    std::function<void(QWidget* pager, PagePosition position, qint64 perPage, qint64 total)> updatePager;

    // The cards, one delegate per kind of record (see flows/records/record_rows.h for what a
    // delegate reads from the list's rows).
    std::function<QAbstractItemDelegate*(QObject* parent)> pointCard;
    std::function<QAbstractItemDelegate*(QObject* parent)> transCard;
    std::function<QAbstractItemDelegate*(QObject* parent)> betCard;

    // Notes: a refused page move, the greyed time button, a copied order number.
    SnackBarStyle warning;
    SnackBarStyle timeDisabled;
    SnackBarStyle copied;

    RangePickerStyle rangePicker;
};

// The turnover card of the withdrawal forms (kit/money/turnover_card.h): two rows, each a line
// ("title ... current/required") over a bar that fills to the figures' ratio. The card's own fill
// is its caller's.
struct TurnoverCardStyle {
    qreal radius = 0;
    int padding = 0;
    int rowGap = 0;     // between the two rows
    int barGap = 0;     // between a row's line and its bar
    int barHeight = 0;
    qreal barRadius = 0;
    TextStyle text;
    QColor met;    // the bar of a turnover that is reached
    QColor below;  // ... and of one that is not
    QColor track;  // the bar's empty part
};

// The waiting box of the game launches and the game screen (kit/activity_box.h): a rounded box
// with a white turning indicator on the dimmed page.
struct ActivityBoxStyle {
    qreal side = 80;
    QColor fill;
    qreal radius = 0;
    qreal indicatorRadius = 20;
    int frameMs = 80;  // from one tick of the indicator to the next
    QColor barrier;    // the dimmed layer behind the box
};

// The pager under a paged record list (kit/records/pager_bar.h): four boxes with marks around a
// page field, the last page after the field and the counts under them.
enum class PagerIcon { firstPage, previous, next, lastPage };
struct PagerBarStyle {
    int rowHeight = 50;
    QSize boxSize;  // each button
    // The face of a button under its icon (the icon is drawn over it); none: no face.
    std::function<void(QPainter& p, const QRectF& box, PagerIcon icon, bool down)> face;
    QColor icon;
    qreal edgeIconSize = 0;   // first and last page
    qreal arrowIconSize = 0;  // previous and next
    qreal iconStroke = 0;     // of the chevrons; the first- and last-page marks take 0.7 of it
    // The page field.
    QSize fieldSize;
    QColor fieldFill;
    qreal fieldRadius = 0;
    QColor fieldBorder = Qt::transparent;
    qreal fieldBorderWidth = 0;
    TextStyle fieldText;
    TextStyle fieldHint;
    // After the field: the separator, the last page and a blank (" / 7 ").
    QString separator = QStringLiteral(" / ");
    TextStyle lastPage;
    TextStyle counts;
    int trailingGap = 0;  // after the last-page button
};

// The parts a promotion record's card is made of (kit/promo_record_parts.h): the chip with a
// field's title and the dotted frame around the record's status.
struct PromoRecordStyle {
    TextStyle chipText;
    QColor chipFill;
    int chipHeight = 20;
    qreal chipRadius = 10;
    int chipSideInset = 15;
    qreal dotWidth = 1;
    qreal dash = 6;     // the frame's dashes and the gaps between them
    qreal dashGap = 3;
};

// The transfer-amount question of a game launch (kit/transfer_amount_view.h): a title, the amount
// field, what is wrong under it and Save, on a rounded box, lifted by a shadow when elevated.
struct TransferAmountStyle {
    QColor background;
    qreal elevation = 0;  // the shadow's blur; 0: none
    QColor shadow;
    qreal radius = 0;
    qreal minHeight = 0;
    qreal fieldWidth = 0;
    int maxLength = 8;
    qreal padding = 0;
    qreal spacing = 0;
    qreal width = 0;  // where the question is a plain dialog of its own
    TextStyle title;
    FieldStyle field;
    TextStyle error;
    ButtonStyle save;
};

struct StyleSet {
    Palette palette;
    TextStyle body;
    ButtonStyle button;      // the primary action of a dialog or form
    ButtonStyle pageButton;  // the actions laid out on a page (share, records)
    FieldStyle field;
    CardStyle card;
    PageStyle page;
    ListRowStyle listRow;
    ScrollBarStyle scrollBar;  // dialogs' and lists' scroll areas
    SnackBarStyle snackBar;    // a short note ("copied")
    PanelStyle panel;          // floating dialogs' content (the pop-up announcements)
    PickerStyle picker;        // every choice a form offers (a bank, a day, a language)
    RecordStyle record;        // the record pages and tabs
    TurnoverCardStyle turnoverCard;  // the withdrawal forms' turnover figures
    ActivityBoxStyle activityBox;    // the waiting box of the game launches and the game screen
    PagerBarStyle pagerBar;          // the record lists' pager
    PromoRecordStyle promoRecord;    // the parts of a promotion record's card
    TransferAmountStyle transferAmount;  // the amount question of a game launch
};

}  // namespace kit
