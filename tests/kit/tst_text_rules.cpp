// The rule every form field follows after an edit: the kept characters first, then the length
// limit, judged against what the field showed before.

#include "kit/text_rules.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using text_rules::CharSet;

// Tests the edit rule at two levels: as a plain function that turns the text before and after an
// edit into the text to show, and attached to real one-line and several-line fields. The table
// rows settle what is dropped, cut or refused. The field tests then type and paste through the
// widgets, where the cursor position and text set by the program matter as well. Both paste steps
// overwrite the application's clipboard, so the text is put there just before pasting.
class TstTextRules : public QObject {
    Q_OBJECT

private slots:
    void afterEdit_data()
    {
        QTest::addColumn<CharSet>("set");
        // Zero means no length limit: the password row below keeps 13 characters with it.
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("shown");
        // The field was already full, so the whole edit is undone. Cutting at the limit instead
        // would give "abXc" and lose the "d" that was there.
        QTest::newRow("character typed into a full field is ignored")
            << CharSet::Alnum << 4 << "abcd" << "abXcd" << "abcd";
        // The field had room, so the paste fills it: "a" and the first three of "123456" make
        // four.
        QTest::newRow("paste cut at the limit") << CharSet::Alnum << 4 << "a" << "a123456" << "a123";
        QTest::newRow("dropped characters do not count against the limit")
            << CharSet::Alnum << 4 << "ab" << "ab c.d" << "abcd";
        // Six characters still exceed the limit of 4, but the edit made the text shorter, so it
        // stands; otherwise nobody could delete from such a text.
        QTest::newRow("deleting from a text the program set too long")
            << CharSet::Alnum << 4 << "abcdefg" << "abcdef" << "abcdef";
        QTest::newRow("password symbols kept, others dropped")
            << CharSet::Password << 0 << "" << "~!@#$%^&*()_+=[]{}|;:',.<>?/`\"\\-" << "~!@#$%^&*()_+";
        // U+9FA6 is one past the end of the range and U+3400 lies before its start at U+4E00, so
        // both are dropped.
        QTest::newRow("nickname range ends at U+9FA5")
            << CharSet::Nickname << 0 << "" << u"\u4e00\u9fa5\u9fa6\u3400"_qs << u"\u4e00\u9fa5"_qs;
        QTest::newRow("digits drop full-width digits") << CharSet::Digits << 0 << "" << u"1\uff12 3"_qs << "13";
        QTest::newRow("tabs, newlines and wide spaces dropped")
            << CharSet::Password << 0 << "" << u"a\tb\u00a0c\u3000d\ne"_qs << "abcde";
        QTest::newRow("free text keeps its blanks, up to the limit") << CharSet::Any << 5 << "" << "Ann Lee" << "Ann L";
        QTest::newRow("phone keeps the plus and the digits") << CharSet::Phone << 13 << "" << "+60ab12" << "+6012";
        QTest::newRow("phone refuses a 14th character")
            << CharSet::Phone << 13 << "+601234567890" << "+6012345678901" << "+601234567890";
        QTest::newRow("decimal keeps digits and points") << CharSet::Decimal << 10 << "" << "5.a,5 " << "5.5";
        // The filter runs over the whole new text, not just the typed character, so the word
        // already there goes too.
        QTest::newRow("a digit typed after a word keeps the digit alone")
            << CharSet::Decimal << 10 << "All" << "All5" << "5";
        QTest::newRow("free text refuses a 14th character")
            << CharSet::Any << 13 << "abcdefghijklm" << "abcdefghijklmn" << "abcdefghijklm";
    }
    void afterEdit()
    {
        QFETCH(CharSet, set);
        QFETCH(int, limit);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, shown);
        QCOMPARE(text_rules::afterEdit(before, after, set, limit), shown);
    }

    // In a field: a paste keeps its good characters, the cursor stays after what was kept, and
    // text the program sets is left alone.
    void fieldAppliesTheRule()
    {
        QLineEdit field;
        text_rules::apply(&field, CharSet::Alnum, 6);
        field.setText(QStringLiteral("a b"));  // the program's text stands
        QCOMPARE(field.text(), QStringLiteral("a b"));
        field.clear();
        QTest::keyClicks(&field, "ab");
        field.setCursorPosition(1);
        QApplication::clipboard()->setText(QStringLiteral("1 2-3"));
        // The edit gives "a1 2-3b"; without the blank and the hyphen it is "a123b", five of the
        // six allowed, and the cursor belongs after the "3", at position 4.
        field.paste();
        QCOMPARE(field.text(), QStringLiteral("a123b"));
        QCOMPARE(field.cursorPosition(), 4);
        // One place is left: "x" takes it at the cursor, then "y" and "z" are refused and the "b"
        // at the end survives.
        QTest::keyClicks(&field, "xyz");
        QCOMPARE(field.text(), QStringLiteral("a123xb"));
    }

    // A field of several lines: the 251st character of a report is refused, a pasted run is cut
    // at the limit, and a set without blanks drops the line breaks too.
    void fieldOfSeveralLinesAppliesTheRule()
    {
        QPlainTextEdit report;
        text_rules::apply(&report, CharSet::Any, 250);
        QTest::keyClicks(&report, QString(249, QLatin1Char('a')));
        QTest::keyClicks(&report, "bc");
        QCOMPARE(report.toPlainText(), QString(249, QLatin1Char('a')) + QLatin1Char('b'));
        report.clear();
        QTest::keyClicks(&report, "x");
        QApplication::clipboard()->setText(QString(300, QLatin1Char('p')));
        // One "x" and 300 pasted letters make 301 characters; the first 250 stay, so the text
        // typed earlier is kept.
        report.paste();
        QCOMPARE(report.toPlainText().size(), 250);
        QVERIFY(report.toPlainText().startsWith(QLatin1String("xp")));

        QPlainTextEdit digits;
        text_rules::apply(&digits, CharSet::Digits, 0);
        QTest::keyClicks(&digits, "1a2");
        // Return would insert a line break, which is no digit, so the "3" lands directly after the
        // "2".
        QTest::keyClick(&digits, Qt::Key_Return);
        QTest::keyClicks(&digits, "3");
        QCOMPARE(digits.toPlainText(), QStringLiteral("123"));
        QCOMPARE(digits.textCursor().position(), 3);
    }
};

QTEST_MAIN(TstTextRules)
#include "tst_text_rules.moc"
