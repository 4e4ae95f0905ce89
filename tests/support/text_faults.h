#pragma once
// What a screen does wrong with its texts, found the way a player would see it: a text wider or
// taller than its box (cut at the box's edge), a text that ends in an ellipsis or was broken inside
// a word to fit, and a text that a widget stacked above it paints over (a badge, a picture, a
// neighbour that grew into it).
//
// It reads the labels (QLabel and the kit's LinesLabel), the outlined texts of the Malaysia layout
// and the buttons that draw their own text, measures each text in the font it is drawn in against
// the room its widget gives it (with a hair of slack for rounding), and reads besides what every
// widget draws, itself included where it paints its own title (a chip): an ellipsis drawn that the
// widget's text does not hold is a text cut, however little it was too wide, and so are letters
// drawn past the widget's edges (a title centred in a button narrower than it). An empty field's hint
// is read as it is drawn (by a line edit, or by a widget of the field that draws it itself and
// carries it as its "placeholderText" property): every letter of it drawn, none with an ellipsis
// and none past its room. For the covering it
// compares what the text widget draws with what each later sibling (of it or of one of its
// parents, up to the root) draws on the same pixels; a bar floating over a scrolling list does not
// count (the rows scroll out from under it), nor does a text its parents clip away altogether (a
// folded panel).
// A list or grid (an item view) makes no widget per row: the texts its delegate paints are read as
// they are painted, each against its clip and its row, and against the other texts of the view.
// Texts the screen's description cuts on purpose are let through by the caller's `allowed`.
//
// Besides the texts it finds the controls a player cannot see whole or reach: a field, a button or
// a card that taps, lying under a widget stacked above it (a bar over a form's last field, a notice
// over a button, a neighbour grown into it), and a field its parents cut (a card lower than the
// field it holds). Every later sibling of the control or of one of its parents counts, up to the
// window (a note over the window covers a dialog's button as well); inside a scrolling area the
// control counts as under a cover above the area only when no scroll position brings it out from
// under (a save bar over the foot of a form whose last field cannot rise above it). It counts once
// a quarter of the control's box is under a cover; a cover's translucent veil (a barrier's
// dimming) and a small mark on a corner (a badge) do not count.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace test_support {

struct TextFault {
    enum class Kind {
        Cut,      // wider or taller than its box: the edge cuts it
        Elided,   // shown with an ellipsis instead of its whole text
        Broken,   // broken onto another line inside a word
        Covered,  // a widget stacked above paints over its letters
        Under,    // a control (field, button, tap) lies under a widget stacked above it, or a
                  // field is cut by its parents' edges
    };
    Kind kind;
    QString text;   // the whole text the widget was given (for a control: its text, hint or name)
    QString where;  // the widget's chain of classes and object names, from the root
    QString why;    // measures, or the widget that covers it
    QRect box;      // the widget, in the root's coordinates
};

QString kindName(TextFault::Kind kind);
// One line for a message: kind, text, where and why.
QString describe(const TextFault& fault);

struct TextFaultOptions {
    // Whether a widget may cut its text with an ellipsis (on a screen that asks for one); it is
    // still checked for covering.
    std::function<bool(const QWidget*)> ellipsisAllowed;
    // Widgets (with everything inside them) that are not read at all: another engineer's panel, a
    // web view, a field the player types into.
    std::function<bool(const QWidget*)> skipped;
    // Whether the rows of an item view (a list or a grid painted by its delegate, no widget per
    // row) may show `text` with an ellipsis.
    std::function<bool(const QWidget* view, const QString& text)> rowEllipsisAllowed;
    // Whether `cover` lies over `control` on purpose (a screen that lays arrow buttons over the
    // ends of a scrolling row, or floating buttons over a page).
    std::function<bool(const QWidget* control, const QWidget* cover)> underAllowed;
};

// Every fault of the visible texts inside `root` (its children at every depth; `root` itself is
// read too when it holds a text), and every control inside it that lies under another widget.
QList<TextFault> textFaults(QWidget* root, const TextFaultOptions& options = {});

// The texts the shown widgets inside `root` (and `root`) show, read as textFaults reads them: a
// label's, a button's and an outlined text's whole text, and what a widget draws itself, each
// line of it; a field's typed text aside.
QStringList shownTexts(QWidget* root);

// The widget's place for a message: "Class#name/Class#name", from below `root`.
QString widgetPath(const QWidget* widget, const QWidget* root);

}  // namespace test_support
