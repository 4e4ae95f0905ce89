#pragma once
// Text held to a number of lines of the width it gets, as a phone writes a title: broken between
// words only, and a little smaller when a word is too long for the line or the words need more
// lines than there are; only a text that does not go in even at the least size ends in an
// ellipsis. A plain word-wrapped label ran a long name ("Microgaming" in a narrow card) past both
// sides of its box, and a label broken inside words read "Microgami / ng".
//
// After the label, the lines a text takes at a width as QTextLayout breaks them, which every text
// fitted to a box measures with (a field's hint, a pop-up's outlined words).

#include <QFont>
#include <QLabel>
#include <QList>
#include <QString>
#include <QTextOption>

namespace kit {

// How far a title may shrink to go whole into its lines before it is cut with an ellipsis.
inline constexpr qreal kLeastTextScale = 0.7;

// The text in at most `maxLines` lines of `width` in `font`, broken between words, the lines
// joined by '\n'; a line that still does not fit (a word wider than the width, or the rest of a
// text that needs more lines) ends in an ellipsis. A width or a line count of 0 or less leaves the
// text as it is.
QString linesWithin(const QString& text, const QFont& font, int width, int maxLines);

// Whether the text goes whole into `maxLines` lines of `width` in `font`, broken between words.
bool fitsWithin(const QString& text, const QFont& font, int width, int maxLines);

// The font in which the text goes whole into `maxLines` lines of `width`: `font` when it does, else
// `font` made smaller step by step, down to `leastScale` of its size (that least size when even
// it does not do).
QFont fittingFont(const QString& text, const QFont& font, int width, int maxLines, qreal leastScale = kLeastTextScale);

// A label whose text is linesWithin its own width in the fittingFont of the font it was given: it
// follows its width (and says how high it is at a width), so a layout may give it any width.
class LinesLabel : public QLabel {
    Q_OBJECT
public:
    LinesLabel(const QString& text, int maxLines, QWidget* parent = nullptr);

    QString fullText() const { return full_; }
    void setFullText(const QString& text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The whole text on one line: the width it would take at most.
    QSize sizeHint() const override;
    // A line of one letter: it gives way to any width.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refit();
    QFont fitted(int width) const;

    QString full_;
    int maxLines_;
    QFont base_;  // the font given; the label draws in a smaller one when the text needs it
    bool fitting_ = false;
};

// One line of a text: where it starts, how many characters it holds (the spaces it broke at
// included), how wide they are written, and how high the line stands: its font's line, or more
// where a letter comes from a taller font (a Chinese line in a Latin font's stead).
struct TextLine {
    int start = 0;
    int length = 0;
    qreal width = 0;
    qreal height = 0;
};

// The lines `text` takes at `width` in `font`, broken as `wrap` says: QTextOption::WordWrap keeps
// a word wider than the width whole, on a line wider than the width;
// QTextOption::WrapAtWordBoundaryOrAnywhere breaks such a word.
QList<TextLine> textLines(const QString& text, const QFont& font, qreal width, QTextOption::WrapMode wrap);

}  // namespace kit
