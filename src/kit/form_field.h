#pragma once
// One input field of a form, drawn from a FieldStyle: a rounded box holding the text area, the
// label inside the box at its left (behind a short divider) or over it, the hint in the empty
// box (always whole: the box grows where the hint needs more lines than the style gives it), and
// the field's message under the box while it fails its check (or only the outline's
// colour, for a style without message lines). The characters a field keeps, its length limit
// and what a paste does are the text rules of its character set.
//
// The field checks itself after every edit of the player and when its form asks; text the
// program sets is not checked until then. Partners: kit::Form (runs the checks of every field
// and hands the values to the controller), text_rules, the layout's StyleSet.

#include "kit/style.h"
#include "kit/text_rules.h"
#include "util/money_input.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace kit {

// The hint as a field draws it: its font size, its lines and how high each stands. `lines` holds
// the whole hint unless even the smallest size left no room; then its last line ends in an
// ellipsis.
struct HintFit {
    qreal fontSize = 0;
    QStringList lines;
    QList<qreal> heights;
    bool whole = true;
};
// Fits `text` into `box`: the largest size from `from` down to `to` (in whole pixels) at which it
// takes at most `maxLines` lines that stand in the box's height, each as high as the letters it
// holds make it (a line of Chinese stands higher than one of Latin letters in the same font); a
// single line is taken whatever the box's height.
HintFit fitHint(const QString& text, const QFont& font, qreal from, qreal to, const QSizeF& box, int maxLines);

// Makes `box` and everything in it one field with `input`, the text it holds: a press anywhere in
// the box (a label, a hint, an icon, the room around the text) puts the cursor in `input` while it
// takes typing, and goes no further, so that no dialog or page behind the field takes it for a
// press on its background. `input` becomes the box's focus proxy, which is how fieldAt knows it.
// Every FormField is one; a screen's own box around a line edit (a search bar) is made one here.
void focusOnPress(QWidget* box, QWidget* input);

// Whether a field of `scope` lies under `pos`: a text input, or a box around one (focusOnPress),
// its label, hint and icons included.
bool fieldAt(QWidget* scope, const QPoint& pos);

class FormField : public QWidget {
    Q_OBJECT
public:
    // Answers the message of a text that fails ("" fails without words: the outline alone
    // tells); none while the text passes.
    using Check = std::function<std::optional<QString>(const QString& text)>;

    struct Options {
        // The label: a translation key, or a text made of several parts (which wins); none
        // without either.
        const char* labelKey = nullptr;
        std::function<QString()> label;
        // Answers the hint of the empty box; none when empty.
        std::function<QString()> hint;
        // A blank text fails with this message; a field without one and without a check never fails.
        const char* emptyMessageKey = nullptr;
        // Further check, of a text that is not blank (of every text when no empty message is given).
        Check check;
        text_rules::CharSet chars = text_rules::CharSet::Any;
        int maxLength = 0;
        bool obscured = false;
        // A picture at the box's left, before the text ("assets/..."), in the style's icon colour.
        QString leadingIcon;
        // An eye at the box's right that shows and hides an obscured text: its picture while
        // the text is hidden and while it shows.
        struct Reveal {
            QString whileHidden;
            QString whileShown;
        };
        std::optional<Reveal> reveal;
        bool required = false;  // a mark before a label over the box
        bool readOnly = false;  // selectable, never editable
        // The field's own hints; an obscured field adds those of a secret to them.
        Qt::InputMethodHints inputHints = Qt::ImhNone;
        // A text that stays shown but is no keyboard's to learn (a bank-card number): it gets the
        // hints of a secret too, without hiding.
        bool sensitive = false;
    };

    FormField(Options options, const FieldStyle& style, QWidget* parent = nullptr);

    // A check that fails without words whenever `accepts` refuses the text (the money forms,
    // where the outline alone tells).
    static Check refusing(std::function<bool(const QString&)> accepts);
    // The amount field of the money forms: the label and the hint follow the limits on show (read
    // again by retranslate when they change), and the field fails while `rule` refuses the text.
    static Options amountOptions(std::function<QString()> label, std::function<QString()> hint,
                                 std::function<AmountRule()> rule, text_rules::CharSet chars);

    QLineEdit* edit() const { return m_edit; }
    // The eye of a field with a reveal; nullptr otherwise. A tap shows or hides the text.
    QAbstractButton* revealButton() const;
    // Whether an obscured text is shown now (the eye was tapped).
    bool revealed() const;
    void setRevealed(bool shown);
    QString text() const;
    // The field's message ("" while it passes, has not been checked, or fails without words).
    QString error() const;
    // Whether the last check failed.
    bool failing() const { return m_failing; }

    // Checks the field, shows or clears its message and outline, and answers whether it passes.
    bool validate();
    // Answers whether the text passes, showing nothing.
    bool passes() const;

    // What the player may do changes with what the screen learns (a profile that became bound, a
    // section that opened): read-only fields take no typing and wear the style's shade.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_options.readOnly; }
    void setRequired(bool required);

    // Label inside the box: its width and whether it is spread character by character over it.
    void setLabelBox(int width, bool spread);
    // Reads the label and the hint again (language change, new text they depend on).
    void retranslate();
    void refreshHint();
    // The hint as it is drawn now.
    HintFit hintShown() const;

signals:
    // The player edited the text and the field checked it.
    void edited(const QString& text, bool failing);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class InsideLabel;
    class Hint;
    class Icon;
    // The field's own input-method hints, and for a secret those that keep it out of the
    // keyboard's suggestions and memory (hidden text only while it is hidden).
    void applyInputHints();
    // Lays the hint over the text area and gives the box the height its whole hint needs.
    void placeHint();
    std::optional<QString> messageFor(const QString& text) const;
    void showCheck(const std::optional<QString>& message);
    QString labelText() const;

    Options m_options;
    FieldStyle m_style;
    QWidget* m_box = nullptr;
    InsideLabel* m_insideLabel = nullptr;
    QLabel* m_aboveLabel = nullptr;
    QLineEdit* m_edit = nullptr;
    Hint* m_hint = nullptr;
    int m_hintLines = 0;  // the lines the hint may take: the style's, or more where it needs them
    Icon* m_eye = nullptr;
    QLabel* m_error = nullptr;
    bool m_failing = false;
};

}  // namespace kit
