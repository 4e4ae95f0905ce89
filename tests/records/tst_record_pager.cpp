// The pager's page field and the guards of the page moves, shared by the pagers of every
// layout.

#include "kit/records/record_pager.h"
#include "engine/localization.h"
#include "support/app_fixture.h"

#include <QtTest>

using kit::PageField;
using kit::PagePosition;
using kit::RecordPager;

// Checks the logic behind the pager without a network or a screen. PageField filters what is
// typed, caps it at the last page and hands the number over on submit; RecordPager turns a control
// into either a page request or a warning key, depending on the position it was given. The tests
// are tables of rows, and the results come back at once, so nothing waits on the event loop.
class TstRecordPager : public QObject {
    Q_OBJECT

private:

private slots:
    void initTestCase()
    {
        // QtTest runs this ahead of the data functions, and so before countsRow_data looks up its
        // texts.
        test_support::freshProcess();
    }

    void typingKeepsDigitsUpToTheLastPage_data()
    {
        QTest::addColumn<qint64>("lastPage");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("99 with last page 7") << qint64(7) << "99" << "7";
        QTest::newRow("25 with last page 7") << qint64(7) << "25" << "7";
        QTest::newRow("the last page itself") << qint64(7) << "7" << "7";
        QTest::newRow("below the last page") << qint64(12) << "3" << "3";
        // The letter and the dash go and the remaining digits close up: "1a-2" becomes 12, which
        // the last page 12 still admits.
        QTest::newRow("letters are dropped") << qint64(12) << "1a-2" << "12";
        QTest::newRow("only letters leave it empty") << qint64(12) << "ab" << "";
        QTest::newRow("every digit deleted") << qint64(7) << "" << "";
        // The cap applies to a last page of 0 as well, so 5 becomes 0 and the field does not turn
        // empty.
        QTest::newRow("last page 0 turns a number into 0") << qint64(0) << "5" << "0";
        // These 24 digits do not fit a qint64; they count as too large and are capped, not dropped
        // as invalid.
        QTest::newRow("too long for a number is beyond the last page") << qint64(7) << "123456789012345678901234" << "7";
        // There is a cap but no lower bound: 0 stays as typed.
        QTest::newRow("0 passes") << qint64(7) << "0" << "0";
    }
    void typingKeepsDigitsUpToTheLastPage()
    {
        QFETCH(qint64, lastPage);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        PageField field(lastPage);
        // The returned text is the one the field then holds, so a caller can write it straight
        // back into its input.
        QCOMPARE(field.edit(typed), shown);
        QCOMPARE(field.text(), shown);
    }

    void submitHandsTheNumberOverAndEmpties()
    {
        PageField field(7);
        field.edit(QStringLiteral("3"));
        QCOMPARE(field.submit(), std::optional<qint64>(3));
        QCOMPARE(field.text(), QString());
        // The first submit emptied the field, so a repeated one yields no number.
        QCOMPARE(field.submit(), std::nullopt);  // an empty field calls nothing

        field.edit(QStringLiteral("25"));
        // The cap was applied while typing, so 25 is handed over as 7.
        QCOMPARE(field.submit(), std::optional<qint64>(7));
    }

    void countsRow_data()
    {
        QTest::addColumn<qint64>("perPage");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("no row") << qint64(0) << qint64(0) << "";
        // The separator belongs to the per-page part and stays even when no total follows; a count
        // of 0 leaves out its own part.
        QTest::newRow("per page only") << qint64(10) << qint64(0) << "10 " + i18n("recordsPerPage") + ", ";
        QTest::newRow("both") << qint64(10) << qint64(57)
                              << "10 " + i18n("recordsPerPage") + ", 57 " + i18n("recordsTotal");
        QTest::newRow("total only") << qint64(0) << qint64(57) << "57 " + i18n("recordsTotal");
    }
    void countsRow()
    {
        QFETCH(qint64, perPage);
        QFETCH(qint64, total);
        QFETCH(QString, text);
        QCOMPARE(PageField::countsText(perPage, total), text);
    }

    void movesAreGuarded_data()
    {
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<QString>("control");
        // Read by the "jump" rows alone; the other rows fill it with 0.
        QTest::addColumn<qint64>("jumpTo");
        QTest::addColumn<QString>("outcome");  // "page N" or the warning's key

        QTest::newRow("1 of 1: first") << qint64(1) << qint64(1) << "first" << qint64(0) << "firstPageWarning";
        QTest::newRow("1 of 1: previous") << qint64(1) << qint64(1) << "previous" << qint64(0) << "firstPageWarning";
        QTest::newRow("1 of 1: next") << qint64(1) << qint64(1) << "next" << qint64(0) << "lastPageWarning";
        QTest::newRow("1 of 1: last") << qint64(1) << qint64(1) << "last" << qint64(0) << "lastPageWarning";
        // A jump is refused for aiming at the current page, with a warning of its own and not the
        // one for the first or last page.
        QTest::newRow("1 of 1: jump to 1") << qint64(1) << qint64(1) << "jump" << qint64(1) << "alreadyAtThisPage";
        QTest::newRow("3 of 5: first") << qint64(3) << qint64(5) << "first" << qint64(0) << "page 1";
        QTest::newRow("3 of 5: previous") << qint64(3) << qint64(5) << "previous" << qint64(0) << "page 2";
        QTest::newRow("3 of 5: next") << qint64(3) << qint64(5) << "next" << qint64(0) << "page 4";
        QTest::newRow("3 of 5: last") << qint64(3) << qint64(5) << "last" << qint64(0) << "page 5";
        QTest::newRow("3 of 5: jump to 5") << qint64(3) << qint64(5) << "jump" << qint64(5) << "page 5";
        QTest::newRow("3 of 5: jump to 3") << qint64(3) << qint64(5) << "jump" << qint64(3) << "alreadyAtThisPage";
        // 0 differs from the current page 3, so the jump goes through, in line with the field
        // letting a typed 0 pass.
        QTest::newRow("a typed 0 is asked for") << qint64(3) << qint64(5) << "jump" << qint64(0) << "page 0";
    }
    void movesAreGuarded()
    {
        QFETCH(qint64, current);
        QFETCH(qint64, last);
        QFETCH(QString, control);
        QFETCH(qint64, jumpTo);
        QFETCH(QString, outcome);

        QStringList seen;
        // Both callbacks write to one list, so the single comparison at the end also proves that a
        // refused move requests no page and an allowed one gives no warning.
        RecordPager pager([&](qint64 page) { seen << QStringLiteral("page %1").arg(page); },
                          [&](const QString& key) { seen << key; });
        // The guards compare against this position, so it is set before any control is used.
        pager.setPosition(PagePosition{current, last});
        if (control == "first")
            pager.first();
        else if (control == "previous")
            pager.previous();
        else if (control == "next")
            pager.next();
        else if (control == "last")
            pager.last();
        else
            pager.jump(jumpTo);
        QCOMPARE(seen, QStringList{outcome});
    }
};

QTEST_MAIN(TstRecordPager)
#include "tst_record_pager.moc"
