// The record pager of the default layout: the page field's rules as the player types, submits
// and taps, the figures beside and under it, and the record kit's pager answering its controls.

#include "component/page_navigator.h"
#include "engine/localization.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using Icon = PageNavigator::Icon;

namespace {

// What the pager told its owner, in order.
struct Calls {
    QStringList log;
    // The lambdas keep a pointer to this object, so it has to outlive the pager and stay where it
    // is. The tests declare their Calls before the PageNavigator, which is therefore destroyed
    // first.
    PageNavigator::Handlers handlers()
    {
        return {
            .onFirst = [this] { log << QStringLiteral("first"); },
            .onPrevious = [this] { log << QStringLiteral("previous"); },
            .onNext = [this] { log << QStringLiteral("next"); },
            .onLast = [this] { log << QStringLiteral("last"); },
            .onJump = [this](qint64 page) { log << QStringLiteral("jump %1").arg(page); },
        };
    }
};

// Keys go in one by one, as from a player, so the field can correct itself between them. They are
// added behind what is already there: a second call does not clear the first.
void type(QLineEdit* field, const QString& keys)
{
    field->setFocus();
    QTest::keyClicks(field, keys);
}

}  // namespace

class TstPageNavigator : public QObject {
    Q_OBJECT

private slots:
    void fieldKeepsToTheLastPage_data()
    {
        QTest::addColumn<qint64>("lastPage");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The 2 is within 7, then the 5 makes 25, which is over it, and the field ends up at 7.
        // The qint64() casts matter, since QtTest insists that a value's type matches its
        // column's.
        QTest::newRow("beyond the last page") << qint64(7) << QStringLiteral("25") << QStringLiteral("7");
        QTest::newRow("within") << qint64(30) << QStringLiteral("25") << QStringLiteral("25");
        QTest::newRow("other characters dropped") << qint64(50) << QStringLiteral("1a-2.") << QStringLiteral("12");
        QTest::newRow("last page 0 turns any number into 0") << qint64(0) << QStringLiteral("3") << QStringLiteral("0");
        QTest::newRow("no digits, nothing") << qint64(7) << QStringLiteral("ab") << QString();
    }
    void fieldKeepsToTheLastPage()
    {
        QFETCH(qint64, lastPage);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Calls calls;
        PageNavigator pager({1, lastPage}, 10, 57, calls.handlers());
        pager.show();
        type(pager.pageField(), typed);
        QCOMPARE(pager.pageField()->text(), shown);
        // Typing alone tells the owner nothing; that takes a submit or a button.
        QVERIFY(calls.log.isEmpty());
    }

    void submitJumpsAndEmptiesTheField()
    {
        Calls calls;
        PageNavigator pager({2, 7}, 10, 57, calls.handlers());
        pager.show();
        type(pager.pageField(), QStringLiteral("25"));
        QTest::keyClick(pager.pageField(), Qt::Key_Return);
        // The jump carries the number as the field corrected it, 7 and not 25, and the submit then
        // empties the field.
        QCOMPARE(calls.log, QStringList{QStringLiteral("jump 7")});
        QCOMPARE(pager.pageField()->text(), QString());

        // Deleting every digit leaves the field empty, and a submit then calls nothing.
        type(pager.pageField(), QStringLiteral("3"));
        QTest::keyClick(pager.pageField(), Qt::Key_Backspace);
        QCOMPARE(pager.pageField()->text(), QString());
        QTest::keyClick(pager.pageField(), Qt::Key_Return);
        QCOMPARE(calls.log.size(), 1);
    }

    void buttonsCallTheirHandler_data()
    {
        QTest::addColumn<Icon>("icon");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("empties");
        QTest::newRow("first page, and the field empties") << Icon::firstPage << QStringLiteral("first") << true;
        QTest::newRow("previous") << Icon::previous << QStringLiteral("previous") << false;
        QTest::newRow("next") << Icon::next << QStringLiteral("next") << false;
        QTest::newRow("last page") << Icon::lastPage << QStringLiteral("last") << false;
    }
    void buttonsCallTheirHandler()
    {
        QFETCH(Icon, icon);
        QFETCH(QString, call);
        QFETCH(bool, empties);
        Calls calls;
        PageNavigator pager({3, 9}, 10, 90, calls.handlers());
        pager.show();
        // Text goes in first so that the test can tell the button that empties the field from the
        // three that leave the 5 in it.
        type(pager.pageField(), QStringLiteral("5"));
        QAbstractButton* button = pager.button(icon);
        QCOMPARE(button->size(), QSize(50, 30));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        // The whole log is compared, so a button that called a second handler as well would fail.
        QCOMPARE(calls.log, QStringList{call});
        QCOMPARE(pager.pageField()->text(), empties ? QString() : QStringLiteral("5"));
    }

    void figures_data()
    {
        QTest::addColumn<qint64>("lastPage");
        QTest::addColumn<qint64>("perPage");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("lastText");  // empty: not shown
        QTest::addColumn<QString>("counts");    // empty: no row

        // Both texts put a space after the figure, and the per-page one ends in a comma and a
        // space even when no total follows. Going through i18n() keeps the rows from being tied to
        // one language's wording.
        const QString per = QLatin1Char(' ') + i18n("recordsPerPage") + QStringLiteral(", ");
        const QString all = QLatin1Char(' ') + i18n("recordsTotal");
        // A last page of 0 hides its label, and with both figures 0 the counts row goes too. One
        // figure alone is enough to show the row.
        QTest::newRow("no counts, no row") << qint64(0) << qint64(0) << qint64(0) << QString() << QString();
        QTest::newRow("per page alone") << qint64(1) << qint64(10) << qint64(0) << QStringLiteral(" / 1 ")
                                        << QStringLiteral("10") + per;
        QTest::newRow("total alone") << qint64(3) << qint64(0) << qint64(25) << QStringLiteral(" / 3 ")
                                     << QStringLiteral("25") + all;
        QTest::newRow("both") << qint64(6) << qint64(10) << qint64(57) << QStringLiteral(" / 6 ")
                              << QStringLiteral("10") + per + QStringLiteral("57") + all;
    }
    void figures()
    {
        QFETCH(qint64, lastPage);
        QFETCH(qint64, perPage);
        QFETCH(qint64, total);
        QFETCH(QString, lastText);
        QFETCH(QString, counts);
        PageNavigator pager({1, lastPage}, perPage, total, {});
        // isVisible() is true only once the window itself is shown, so without this call the rows
        // that expect a label would fail.
        pager.show();
        QCOMPARE(pager.lastPageLabel()->isVisible(), !lastText.isEmpty());
        if (!lastText.isEmpty())
            QCOMPARE(pager.lastPageLabel()->text(), lastText);
        QCOMPARE(pager.countsLabel()->isVisible(), !counts.isEmpty());
        if (!counts.isEmpty())
            QCOMPARE(pager.countsLabel()->text(), counts);
    }

    void newFiguresKeepWhatWasTyped()
    {
        Calls calls;
        PageNavigator pager({1, 9}, 10, 90, calls.handlers());
        pager.show();
        type(pager.pageField(), QStringLiteral("4"));
        pager.setFigures({2, 12}, 10, 120);
        QCOMPARE(pager.pageField()->text(), QStringLiteral("4"));
        QCOMPARE(pager.lastPageLabel()->text(), QStringLiteral(" / 12 "));
        // The new last page rules what is typed next.
        type(pager.pageField(), QStringLiteral("9"));
        // The 9 lands behind the kept 4: 49 is over the new last page and becomes 12. Under the
        // old limit it would have become 9.
        QCOMPARE(pager.pageField()->text(), QStringLiteral("12"));
    }

    // The record kit's pager answers the controls: a move that makes no sense warns and asks
    // for nothing; the others ask for their page.
    void recordPagerDrivesIt()
    {
        // The callbacks only note what was asked. Nothing here moves the position on after a
        // fetch, so it stays at page 1 of 5 through all the taps and each answer is reckoned from
        // there.
        QList<qint64> fetched;
        QStringList warnings;
        kit::RecordPager records([&](qint64 page) { fetched << page; }, [&](const QString& key) { warnings << key; });
        records.setPosition({1, 5});
        // handlersOf() ties the pager to `records`, which is declared first and so outlives it.
        PageNavigator pager(records.position(), 10, 50, PageNavigator::handlersOf(records));
        pager.show();

        const auto tap = [&pager](Icon icon) {
            QTest::mouseClick(pager.button(icon), Qt::LeftButton, {}, QPoint(25, 15));
        };
        // From page 1 of 5: previous warns, next asks for 2, last asks for 5, a jump to 1 warns as
        // already there, and a jump to 4 asks for 4.
        tap(Icon::previous);
        tap(Icon::next);
        tap(Icon::lastPage);
        type(pager.pageField(), QStringLiteral("1"));
        QTest::keyClick(pager.pageField(), Qt::Key_Return);
        type(pager.pageField(), QStringLiteral("4"));
        QTest::keyClick(pager.pageField(), Qt::Key_Return);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(fetched, (QList<qint64>{2, 5, 4}));
        QCOMPARE(warnings, (QStringList{QStringLiteral("firstPageWarning"), QStringLiteral("alreadyAtThisPage")}));
    }
};

QTEST_MAIN(TstPageNavigator)
#include "tst_page_navigator.moc"
