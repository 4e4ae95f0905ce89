#pragma once
// Text held to a number of lines of the width it gets, as a phone writes it: broken between words,
// and inside a word too long for a line, with the last line cut by an ellipsis when the text goes
// on. A plain word-wrapped label breaks between words only, so a long name ("Microgaming" in a
// narrow card) ran past both sides of its box and lost its first and last letters.

#include <QFont>
#include <QLabel>
#include <QString>

namespace kit {

// The text in at most `maxLines` lines of `width` in `font`, the lines joined by '\n'. A width or
// a line count of 0 or less leaves the text as it is.
QString linesWithin(const QString& text, const QFont& font, int width, int maxLines);

// A label whose text is linesWithin its own width: it follows its width (and says how high it is
// at a width), so a layout may give it any width.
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

    QString full_;
    int maxLines_;
};

}  // namespace kit
