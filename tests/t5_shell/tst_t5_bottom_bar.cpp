// The template-5 bottom bar against a scripted site: the entries the site's answer makes (in its
// order, with its titles and pictures; unknown ids left out), the bar without height when there
// is nothing to show, the bar kept with its retry when the site could not be asked, what a tap
// does logged in and logged out, and the home page's refresh after the wallet page closes.

#include "engine/network_image.h"
#include "flows/part_load.h"
#include "kit/page_scaffold.h"
#include "networking/http_connect.h"
#include "support/free_port.h"
#include "template5_app/components/home/t5_bottom_navigation_bar.h"
#include "t5_shell_fixture.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

using namespace t5_shell_tests;
using default_routes::Page;


namespace {

QJsonObject entry(qint64 id, const QString& text)
{
    return QJsonObject{{"id", id}, {"img_url", QStringLiteral("http://127.0.0.1:1/tab_%1.png").arg(id)}, {"text", text}};
}

}  // namespace

class TstT5BottomBar : public QObject {
    Q_OBJECT

    std::unique_ptr<T5App> t5;
    test_support::AppFixture& app() { return *t5->app; }

    // The bar of a fresh home page, once the site's answer has been taken.
    T5BottomNavigationBar* barOf(T5HomePage* home)
    {
        if (!home)
            return nullptr;
        T5BottomNavigationBar* bar = home->bottomBar();
        QSignalSpy loaded(bar, &T5BottomNavigationBar::loaded);
        if (!loaded.wait(test_support::kPatientMs))
            return nullptr;
        return bar;
    }

    T5BottomNavigationBar* barWith(const QJsonArray& entries)
    {
        app().site.answer("/Site/tabBar", ok(entries));
        return barOf(t5->openHome());
    }

private slots:
    void init()
    {
        t5 = std::make_unique<T5App>(QSize(390, 844), QList<Page>{Page::wallet, Page::appDownload, Page::mailBox});
    }
    void cleanup() { t5.reset(); }
    void cleanupTestCase() { closeDatabases(); }

    void theSiteDecidesTheEntries()
    {
        T5BottomNavigationBar* bar = barWith(
            {entry(14, "Home"), entry(0, "Wallet"), entry(99, "Unknown"), entry(7, "Service"), entry(0, "Again"),
             // Past the range of int: must not wrap onto id 0.
             entry(qint64(1) << 32, "Wrapped")});
        QVERIFY(bar);
        QList<int> ids;
        QStringList titles;
        for (const T5BottomNavigationBar::Item& item : bar->items()) {
            ids << item.id;
            titles << item.title;
        }
        QCOMPARE(ids, (QList<int>{14, 0, 7, 0}));
        QCOMPARE(titles, (QStringList{"Home", "Wallet", "Service", "Again"}));
        QCOMPARE(bar->items().at(1).icon, QStringLiteral("http://127.0.0.1:1/tab_0.png"));
        // The built-in entry's need of a session, not the site's say.
        QCOMPARE(bar->items().at(1).needsLogIn, true);
        QCOMPARE(bar->items().at(2).needsLogIn, false);
        // Side by side, equal widths, in capitals, the site's picture not kept on the disk.
        QCOMPARE(bar->height(), 75);
        QCOMPARE(bar->button(0)->text(), QStringLiteral("HOME"));
        QCOMPARE(bar->button(1)->width(), bar->button(0)->width());
        QVERIFY(bar->button(1)->geometry().left() >= bar->button(0)->geometry().right());
        auto* picture = bar->button(1)->findChild<engine::NetworkImage*>();
        QVERIFY(picture);
        QCOMPARE(picture->url(), QUrl(QStringLiteral("http://127.0.0.1:1/tab_0.png")));
    }

    void nothingToShowLeavesNoBar_data()
    {
        QTest::addColumn<test_support::Reply>("reply");
        QTest::newRow("empty list") << ok(QJsonArray{});
        QTest::newRow("only unknown ids") << ok(QJsonArray{entry(18, "X"), entry(-1, "Y")});
        QTest::newRow("malformed") << test_support::Reply::json(R"({"code":0,"data":{"id":1}})");
    }
    void nothingToShowLeavesNoBar()
    {
        QFETCH(test_support::Reply, reply);
        app().site.answer("/Site/tabBar", reply);
        T5HomePage* home = t5->openHome();
        T5BottomNavigationBar* bar = barOf(home);
        QVERIFY(bar);
        QVERIFY(bar->items().isEmpty());
        QCOMPARE(bar->height(), 0);
        QVERIFY(!bar->entriesLoad()->failure()->isVisibleTo(bar));
        // Nothing told.
        QCOMPARE(app().nav->depth(), 1);
    }

    // Fault: a bar whose entries could not be asked for had no height and was never asked for
    // again: a home page opened while the site was away had no bottom bar until a restart. It
    // keeps its place with the failure and its retry, which brings the entries once the site
    // answers again.
    void aFailedAskKeepsTheBarWithItsRetry_data()
    {
        QTest::addColumn<test_support::Reply>("reply");
        QTest::addColumn<bool>("away");
        QTest::newRow("server error") << test_support::Reply::json("oops", 500) << false;
        QTest::newRow("no answer") << test_support::Reply::stalled() << false;
        QTest::newRow("the site away") << ok(QJsonArray{}) << true;
    }
    void aFailedAskKeepsTheBarWithItsRetry()
    {
        QFETCH(test_support::Reply, reply);
        QFETCH(bool, away);
        app().site.answer("/Site/tabBar", reply);
        const bool stalls = reply.delivery == test_support::Reply::Delivery::Stall;
        // The bar asks as the page starts, beside the page's other loads: a give-up they could
        // meet only while the process stood still that long.
        if (stalls)
            app().timeOutSoon(std::chrono::seconds(1));
        if (away)
            HttpConnect::instance().setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(test_support::freePort())));
        T5HomePage* home = t5->openHome();
        T5BottomNavigationBar* bar = barOf(home);
        QVERIFY(bar);
        QVERIFY(bar->items().isEmpty());
        QCOMPARE(bar->height(), 75);
        kit::PageScaffold* failure = bar->entriesLoad()->failure();
        QVERIFY(failure->isVisibleTo(bar));
        QCOMPARE(failure->geometry(), bar->rect());
        QCOMPARE(failure->state(), kit::PageScaffold::State::Failed);
        QVERIFY(!failure->stateText().isEmpty());
        QVERIFY(failure->retryButton()->isVisibleTo(bar));
        // Nothing told in a box.
        QCOMPARE(app().nav->depth(), 1);

        if (stalls)
            app().timeOutLate();
        if (away)
            HttpConnect::instance().setBaseUrl(app().site.baseUrl());
        app().site.answer("/Site/tabBar", ok(QJsonArray{entry(14, "Home"), entry(7, "Service")}));
        QTest::mouseClick(failure->retryButton(), Qt::LeftButton);
        QTRY_COMPARE(bar->items().size(), 2);
        QVERIFY(!failure->isVisibleTo(bar));
        QCOMPARE(bar->height(), 75);
        QTRY_COMPARE(bar->geometry().bottom(), home->rect().bottom());
        QVERIFY(bar->button(1)->isVisibleTo(bar));
    }

    void aTapLoggedOut_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<QString>("page");
        QTest::newRow("wallet asks for the log-in") << 0 << QStringList{"log-in"} << "";
        QTest::newRow("log-out asks for the log-in") << 11 << QStringList{"log-in"} << "";
        QTest::newRow("contacts") << 7 << QStringList{"contacts"} << "";
        QTest::newRow("app download") << 9 << QStringList{} << T5App::nameOf(Page::appDownload);
    }
    void aTapLoggedOut()
    {
        QFETCH(int, id);
        QFETCH(QStringList, forms);
        QFETCH(QString, page);
        T5BottomNavigationBar* bar = barWith({entry(id, "Entry")});
        QVERIFY(bar);
        bar->tap(0);
        QCOMPARE(t5->asked.forms, forms);
        if (page.isEmpty())
            QCOMPARE(app().nav->depth(), 1);
        else
            QCOMPARE(app().top()->objectName(), page);
    }

    void theHomeEntryStartsAFreshHomePage()
    {
        T5BottomNavigationBar* bar = barWith({entry(14, "Home")});
        QVERIFY(bar);
        QPointer<T5HomePage> old = t5->homePages().first();
        QVERIFY(app().nav->openNamed(QStringLiteral("/sale")));
        QCOMPARE(app().nav->depth(), 2);
        bar->tap(0);
        QTRY_VERIFY(!old);
        QCOMPARE(app().routeNames(), QStringList{"/"});
        QCOMPARE(t5->homePages().size(), 1);
    }

    void loggedInEntriesRunTheirActions()
    {
        test_support::logIn();
        T5BottomNavigationBar* bar = barWith({entry(5, "Mail"), entry(1, "Password"), entry(16, "Favourites"), entry(11, "Out")});
        QVERIFY(bar);
        bar->tap(0);
        QCOMPARE(app().top()->objectName(), T5App::nameOf(Page::mailBox));
        app().nav->pop();
        bar->tap(1);
        QCOMPARE(t5->asked.forms, QStringList{"password"});
        // An entry without an action does nothing.
        bar->tap(2);
        QCOMPARE(app().nav->depth(), 1);
        bar->tap(3);
        QVERIFY(!AuthManager::instance().isLogin());
        QCOMPARE(bar->items().size(), 4);
    }

    void theWalletPageRefreshesTheHomeWhenItCloses()
    {
        test_support::logIn();
        app().site.answer("/Site/tabBar", ok(QJsonArray{entry(0, "Wallet")}));
        T5HomePage* home = t5->openHome();
        T5BottomNavigationBar* bar = barOf(home);
        QVERIFY(bar);
        bar->tap(0);
        QCOMPARE(app().top()->objectName(), T5App::nameOf(Page::wallet));
        AuthManager::instance().clearAmtNeedReload();
        QSignalSpy rebuilt(home, &T5HomePage::rebuilt);
        app().nav->pop();
        QVERIFY(AuthManager::instance().amtNeedReload());
        QCOMPARE(rebuilt.count(), 1);
    }

    void titlesAreInTheStencilFace()
    {
        const QFontInfo face(T5BottomNavigationBar::titleFont());
        QVERIFY2(face.family().startsWith(QStringLiteral("Allerta")), qPrintable(face.family()));
        QCOMPARE(face.styleName(), QStringLiteral("Stencil"));
        QCOMPARE(face.pixelSize(), 12);
    }
};

QTEST_MAIN(TstT5BottomBar)
#include "tst_t5_bottom_bar.moc"
