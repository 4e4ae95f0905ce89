// The default profile page: a fixed card that asks for nothing, 3/4 of the screen's width and
// never above 500, closed by its close picture (no back control).

#include "origin_account/account_fixture.h"

#include "engine/localization.h"
#include "kit/page_scaffold.h"
#include "pages/origin_page_table.h"
#include "pages/profile_page.h"

#include <QAbstractButton>
#include <QPointer>

using namespace account_tests;

// The card's side is checked twice: first as bare arithmetic, then on a page opened in a window,
// where the drawn card has to match the same cardSide().
class TstProfilePage : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void cardSide_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("side");
        // The side is rounded down: three quarters of 390 is 292.5, giving 292, and 666 gives
        // 499.5, so 499. From 667 (500.25) on, the cap decides.
        QTest::newRow("phone") << 390 << 292;
        QTest::newRow("just under the cap") << 666 << 499;
        QTest::newRow("at the cap") << 667 << 500;
        QTest::newRow("tablet") << 1024 << 500;
    }
    void cardSide()
    {
        QFETCH(int, screen);
        QFETCH(int, side);
        QCOMPARE(ProfilePage::cardSide(screen), side);
    }

    void opensFromTheDrawerAsksForNothingAndCloses_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void opensFromTheDrawerAsksForNothingAndCloses()
    {
        QFETCH(QSize, size);
        Fixture f(size);
        // The QPointer turns null when the page is destroyed, which is how the closing is seen
        // below. The cast gives null if the table makes another kind of page.
        QPointer<ProfilePage> page = qobject_cast<ProfilePage*>(origin_pages::makePage(default_routes::Page::profile));
        QVERIFY(page);
        f.open(page.data());
        QTRY_COMPARE(page->card()->width(), ProfilePage::cardSide(size.width()));
        QCOMPARE(page->card()->height(), page->card()->width());
        QCOMPARE(page->scaffold()->title(), i18n("myAccountTitle"));
        QVERIFY(!page->scaffold()->backButton() || !page->scaffold()->backButton()->isVisibleTo(page));
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("profile")));
        // Requests still running and requests the site has already received are both looked at,
        // since the avatar may be in either state by now.
        for (const QString& path : test_support::pathsUnderWay())
            QVERIFY2(path.contains(QLatin1String("/avatar/")), qPrintable(path));
        for (const test_support::Request& request : f.site.requests)
            QVERIFY2(request.target.contains("/avatar/"), request.target.constData());  // the picture alone
        QTest::mouseClick(page->closeControl(), Qt::LeftButton);
        QTRY_VERIFY(!page);
        // The route that lay under the page is left.
        QCOMPARE(f.nav->routes().size(), 1);
    }
};

QTEST_MAIN(TstProfilePage)
#include "tst_profile_page.moc"
