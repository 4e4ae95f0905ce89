#pragma once
// The characters each kind of input field keeps. Every password field (log-in, sign-up,
// password change) uses the one password set, so an account whose password holds a symbol can
// be typed wherever a password is asked for.
//
// A field keeps only the characters of its set and, but for the Any set, drops whitespace, as
// they are typed or pasted (the rest of a paste stays); a field with a length limit ignores a
// character typed into a full field and cuts a paste at the limit. Text set by the program (a
// remembered pair, a referral code from a link) is left as it is.

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace text_rules {

enum class CharSet {
    Any,       // every character, blanks too (names, free text)
    Alnum,     // a-z, A-Z, 0-9
    Password,  // a-z, A-Z, 0-9 and ~!@#$%^&*()_+
    Nickname,  // a-z, A-Z, the CJK ideographs U+4E00 to U+9FA5, 0-9, "_" and "-"
    Digits,    // 0-9
    Phone,     // "+" and 0-9
    Decimal,   // 0-9 and "." (an amount typed with its decimals)
};

// What a field keeps: its characters and at most `maxLength` of them (0: no limit). The form
// logic of the kit states its fields' rules this way; a form field takes both values.
struct Rule {
    CharSet chars = CharSet::Any;
    int maxLength = 0;

    bool operator==(const Rule&) const = default;
};

// The symbols a password may hold besides letters and digits.
inline constexpr char16_t kPasswordSymbols[] = u"~!@#$%^&*()_+";

bool keeps(CharSet set, QChar c);

// `text` with every character outside the set, and every whitespace (but for Any), removed.
QString filtered(const QString& text, CharSet set);

// The text a field shows after an edit turned `before` into `after`: filtered, then held to
// `maxLength` (0: no limit). An edit that would overflow a field that was already full keeps
// `before`; any other overflow is cut at the limit.
QString afterEdit(const QString& before, const QString& after, CharSet set, int maxLength);
QString afterEdit(const QString& before, const QString& after, Rule rule);

// Makes `field` apply the rules to every edit of the user.
void apply(QLineEdit* field, CharSet set, int maxLength = 0);
// The same for a field of several lines (a feedback's report). Its text is the program's only
// while it is empty: anything set into it later is held to the rules like an edit.
void apply(QPlainTextEdit* field, CharSet set, int maxLength = 0);

}  // namespace text_rules
