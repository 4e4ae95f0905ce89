// The live-chat view's size after each width the page reports, and the licence that alone may
// go into the page.
#include "util/live_chat.h"

#include <QtTest>

using live_chat::ViewSize;

// Checks two plain functions of the live-chat code, with no web view: one turns a width message
// from the page into the view's next size, the other builds the page from a licence. Both answer
// with an optional, empty when there is no new size or no page. The size's optional is declared as
// a metatype here so that a test data column can hold it.
Q_DECLARE_METATYPE(std::optional<ViewSize>)

class TstLiveChat : public QObject {
    Q_OBJECT

private slots:
    void afterMessage_data()
    {
        QTest::addColumn<ViewSize>("now");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<std::optional<ViewSize>>("after");
        const ViewSize start;
        const ViewSize bubble{100, 94, true};
        const QSize tablet(768, 1024);
        const QSize phone(390, 844);
        // The quotes belong to the message, as the page posts its width through JSON.stringify.
        // The view gets ten more than the number: 84 gives a width of 94, at height 100.
        QTest::newRow("a pixel width") << start << R"("84px")" << phone << std::optional(ViewSize{100, 94, true});
        QTest::newRow("no digits") << start << R"("auto")" << phone << std::optional(ViewSize{100, 90, true});
        QTest::newRow("an empty width") << start << R"("")" << phone << std::optional(ViewSize{100, 90, true});
        // Fourteen digits overflow a 32-bit int; the width must then fall back to 90, as with no
        // digits at all.
        QTest::newRow("more digits than any screen")
            << start << R"("99999999999999px")" << phone << std::optional(ViewSize{100, 90, true});
        QTest::newRow("opened on a tall screen") << bubble << R"("100%")" << tablet
                                                 << std::optional(ViewSize{714 - 20, 392, false});
        // The phone gives its full width of 390 and its height less the margin of 20 passed below,
        // 844 - 20 = 824; the tablet above gets 694 by 392, well short of its screen.
        QTest::newRow("opened on a phone") << bubble << R"("100%")" << phone
                                           << std::optional(ViewSize{844 - 20, 390, false});
        QTest::newRow("collapsed again") << ViewSize{824, 390, false} << R"("120px")" << phone
                                         << std::optional(ViewSize{100, 130, true});
        QTest::newRow("a second pixel width in bubble mode") << bubble << R"("60px")" << phone
                                                             << std::optional<ViewSize>();
        QTest::newRow("100% outside bubble mode") << start << R"("100%")" << tablet << std::optional<ViewSize>();
        // Without quotes the text is not the opening message, so its digits are read as a width:
        // 100 + 10 = 110.
        QTest::newRow("100% without its quotes is a width") << start << "100%" << tablet
                                                            << std::optional(ViewSize{100, 110, true});
    }
    void afterMessage()
    {
        QFETCH(ViewSize, now);
        QFETCH(QString, message);
        QFETCH(QSize, screen);
        QFETCH(std::optional<ViewSize>, after);
        QCOMPARE(live_chat::afterMessage(now, message, screen, 20), after);
    }

    // The licence is written into the page's script as a bare number, so anything but ASCII digits
    // would change the script; such a licence yields no page and is not trimmed or repaired.
    void onlyDigitsGoIntoThePage_data()
    {
        QTest::addColumn<QString>("licence");
        QTest::addColumn<bool>("loads");
        QTest::newRow("digits") << "12345678" << true;
        QTest::newRow("a letter after the digits") << "12a" << false;
        QTest::newRow("script") << "1;alert(1)" << false;
        QTest::newRow("blanks around") << " 12 " << false;
        QTest::newRow("full-width digits") << u"\uff11\uff12"_qs << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyDigitsGoIntoThePage()
    {
        QFETCH(QString, licence);
        QFETCH(bool, loads);
        const std::optional<QString> page = live_chat::page(licence);
        QCOMPARE(page.has_value(), loads);
        if (loads) {
            // The semicolon is part of the match, so nothing may follow the digits in the
            // assignment.
            QVERIFY(page->contains(QStringLiteral("window.__lc.license = ") + licence + QLatin1Char(';')));
            QVERIFY(page->contains(QStringLiteral("divWidth.postMessage(JSON.stringify(width))")));
        }
    }
};

QTEST_MAIN(TstLiveChat)
#include "tst_live_chat.moc"
