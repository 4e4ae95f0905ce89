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

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <optional>
#include <utility>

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
    QColor pressedShade = QColor(0, 0, 0, 0x22);  // laid over the fill while pressed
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
    // to hintLines lines when the box is too narrow for it.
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

struct AppBarStyle {
    int height = 56;
    QBrush fill;
    TextStyle title;
    QColor back;  // the back arrow
    int backSize = 24;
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
};

}  // namespace kit
