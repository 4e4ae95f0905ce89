#include "kit/text_rules.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

namespace text_rules {

namespace {

bool isAsciiAlnum(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

// Remembers what the field showed after the last accepted edit, so that an edit can be judged
// against it (QLineEdit only reports the text after the edit).
class FieldGuard : public QObject {
public:
    FieldGuard(QLineEdit* field, CharSet set, int maxLength)
        : QObject(field), field_(field), set_(set), maxLength_(maxLength), last_(field->text())
    {
        // Text the program sets is taken as it is.
        // The field's own text, not the signal's: an edit corrected in textEdited still reports
        // its uncorrected text through textChanged afterwards.
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (!adjusting_)
                last_ = field_->text();
        });
        connect(field, &QLineEdit::textEdited, this, [this](const QString& text) { onEdited(text); });
    }

private:
    void onEdited(const QString& edited)
    {
        const QString result = afterEdit(last_, edited, set_, maxLength_);
        if (result == edited) {
            last_ = edited;
            return;
        }
        int cursor = field_->cursorPosition();
        if (result == last_ && edited.size() > last_.size()) {
            // The edit was refused: the cursor goes back to where the insertion started.
            cursor = qMax(0, cursor - int(edited.size() - last_.size()));
        } else {
            // Keep the cursor after the same kept characters it followed.
            cursor = int(filtered(edited.left(cursor), set_).size());
        }
        adjusting_ = true;
        field_->setText(result);
        adjusting_ = false;
        last_ = result;
        field_->setCursorPosition(qMin(cursor, int(result.size())));
    }

    QLineEdit* field_;
    CharSet set_;
    int maxLength_;
    QString last_;
    bool adjusting_ = false;
};

}  // namespace

bool keeps(CharSet set, QChar c)
{
    switch (set) {
    case CharSet::Any:
        return true;
    case CharSet::Alnum:
        return isAsciiAlnum(c);
    case CharSet::Password:
        return isAsciiAlnum(c) || QStringView(kPasswordSymbols).contains(c);
    case CharSet::Nickname:
        return isAsciiAlnum(c) || (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5) || c == u'_' || c == u'-';
    case CharSet::Digits:
        return c.unicode() >= u'0' && c.unicode() <= u'9';
    case CharSet::Phone:
        return (c.unicode() >= u'0' && c.unicode() <= u'9') || c == u'+';
    case CharSet::Decimal:
        return (c.unicode() >= u'0' && c.unicode() <= u'9') || c == u'.';
    }
    return false;
}

QString filtered(const QString& text, CharSet set)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (keeps(set, c) && (set == CharSet::Any || !c.isSpace()))
            out.append(c);
    }
    return out;
}

QString afterEdit(const QString& before, const QString& after, CharSet set, int maxLength)
{
    const QString kept = filtered(after, set);
    // Within the limit, or shorter than before (a deletion from a text the program set too long).
    if (maxLength <= 0 || kept.size() <= maxLength || kept.size() < before.size())
        return kept;
    if (before.size() >= maxLength)
        return before;
    return kept.left(maxLength);
}

QString afterEdit(const QString& before, const QString& after, Rule rule)
{
    return afterEdit(before, after, rule.chars, rule.maxLength);
}

namespace {

class PlainFieldGuard : public QObject {
public:
    PlainFieldGuard(QPlainTextEdit* field, CharSet set, int maxLength)
        : QObject(field), field_(field), set_(set), maxLength_(maxLength), last_(field->toPlainText())
    {
        connect(field, &QPlainTextEdit::textChanged, this, [this] { onChanged(); });
    }

private:
    void onChanged()
    {
        if (adjusting_)
            return;
        const QString edited = field_->toPlainText();
        const QString result = afterEdit(last_, edited, set_, maxLength_);
        if (result == edited) {
            last_ = edited;
            return;
        }
        QTextCursor cursor = field_->textCursor();
        int position = cursor.position();
        if (result == last_ && edited.size() > last_.size())
            position = qMax(0, position - int(edited.size() - last_.size()));
        else
            position = int(filtered(edited.left(position), set_).size());
        adjusting_ = true;
        field_->setPlainText(result);
        adjusting_ = false;
        last_ = result;
        cursor = field_->textCursor();
        cursor.setPosition(qMin(position, int(result.size())));
        field_->setTextCursor(cursor);
    }

    QPlainTextEdit* field_;
    CharSet set_;
    int maxLength_;
    QString last_;
    bool adjusting_ = false;
};

}  // namespace

void apply(QPlainTextEdit* field, CharSet set, int maxLength)
{
    if (field && (set != CharSet::Any || maxLength > 0))
        new PlainFieldGuard(field, set, maxLength);
}

void apply(QLineEdit* field, CharSet set, int maxLength)
{
    // Every character and no limit: nothing to hold an edit to.
    if (field && (set != CharSet::Any || maxLength > 0))
        new FieldGuard(field, set, maxLength);
}

}  // namespace text_rules
