// A home page that opens while the site is away, in each layout and by each way there (a failed
// deposit's OK, the template-5 bar's home entry, the start): its lobby shows the failure with its
// retry in place of the halls, the template-5 bottom bar keeps its place with its own, and once
// the site is back the halls and the bar's entries come by the retry, when the home page is shown
// again (a page over it closed), or when the push channel connects again.

#include "dialog/model_dialog.h"
#include "flows/part_load.h"
#include "kit/page_scaffold.h"
#include "malaysia_app/lobby/my_index_page.h"
#include "networking/http_connect.h"
#include "networking/socket_io_connect.h"
#include "pages/index_page.h"
#include "shell_fixture.h"
#include "support/free_port.h"
#include "support/gallery.h"
#include "support/push_server.h"
#include "template5_app/components/home/t5_bottom_navigation_bar.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QPointer>
#include <optional>

using namespace shell_tests;
using namespace std::chrono_literals;

namespace {

// The lobby of a home page, whichever layout's it is: its halls' load and how many halls it shows.
struct HomeLobby {
    kit::PartLoad* load = nullptr;
    std::function<int()> halls;
};

HomeLobby homeLobbyOf(QWidget* home)
{
    if (!home)
        return {};
    if (auto* lobby = home->findChild<IndexPage*>()) {
        QPointer<IndexPage> held(lobby);
        return {lobby->hallsLoad(), [held] { return held ? int(held->categories().size()) : -1; }};
    }
    if (auto* lobby = home->findChild<MyIndexPage*>()) {
        QPointer<MyIndexPage> held(lobby);
        return {lobby->hallsLoad(), [held] { return held ? int(held->halls().size()) : -1; }};
    }
    return {};
}

QJsonObject tabEntry(qint64 id, const QString& text)
{
    return {{"id", id}, {"img_url", QStringLiteral("http://127.0.0.1:1/tab_%1.png").arg(id)}, {"text", text}};
}

// Whether the failed state of `load` stands in for its part, with its retry.
bool showsFailure(const kit::PartLoad* load)
{
    const kit::PageScaffold* failure = load->failure();
    return load->hasFailed() && failure->isVisible() && failure->state() == kit::PageScaffold::State::Failed &&
           failure->retryButton()->isVisible();
}

}  // namespace

class TstHomeAfterFailure : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    std::unique_ptr<PushServer> push;

    QWidget* home() const { return app->nav->current() ? app->nav->current()->content() : nullptr; }

    void siteAway()
    {
        HttpConnect::instance().setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(test_support::freePort())));
        if (push)
            push->stop();
    }
    bool siteBack()
    {
        HttpConnect::instance().setBaseUrl(app->site.baseUrl());
        return !push || push->start(push->port());
    }

private slots:
    void cleanupTestCase() { closeDatabases(); }
    void cleanup()
    {
        app.reset();
        if (push)
            test_support::endPush();
        push.reset();
    }

    // Fault: a home page whose hall list failed stayed an empty dark area (in template-5 without
    // its bottom bar) for the client's life, and a failed deposit's OK, which goes to such a
    // page with the site away, left the player there.
    void theHomeComesBackWithTheSite_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("way");   // how the player came to the home page
        QTest::addColumn<QString>("back");  // what asks again once the site is back
        // What asks again while the site is still away, and fails again, first ("" for nothing).
        QTest::addColumn<QString>("firstTry");
        QTest::newRow("origin: deposit, retry") << "origin" << "deposit" << "retry" << "";
        QTest::newRow("origin: deposit, shown again") << "origin" << "deposit" << "shown again" << "";
        QTest::newRow("origin: start, push") << "origin" << "start" << "push" << "";
        QTest::newRow("t5: deposit, retry") << "t5" << "deposit" << "retry" << "";
        QTest::newRow("t5: home entry, push") << "t5" << "home entry" << "push" << "";
        QTest::newRow("t5: start, shown again") << "t5" << "start" << "shown again" << "";
        QTest::newRow("my: start, retry") << "my" << "start" << "retry" << "";
        QTest::newRow("my: start, shown again") << "my" << "start" << "shown again" << "";
        QTest::newRow("my: start, push") << "my" << "start" << "push" << "";
        // A load asked again while the site is still away fails again, and must still be asked
        // again by the next retry, by the next showing and by the channel's connection: every
        // row above asks once, with the site back.
        for (const char* layout : {"origin", "t5", "my"}) {
            QTest::addRow("%s: start, retry failed, retry", layout) << layout << "start" << "retry" << "retry";
            QTest::addRow("%s: start, shown again failed, shown again", layout)
                << layout << "start" << "shown again" << "shown again";
            QTest::addRow("%s: start, retry failed, push", layout) << layout << "start" << "push" << "retry";
        }
    }
    void theHomeComesBackWithTheSite()
    {
        QFETCH(QString, layout);
        QFETCH(QString, way);
        QFETCH(QString, back);
        QFETCH(QString, firstTry);
        const bool t5 = layout == u"t5";
        app = std::make_unique<test_support::AppFixture>();
        kit_tests::useLayout(layout == u"my" ? AppVersion::my : t5 ? AppVersion::t5 : AppVersion::origin);
        app->site.answer("/Game/hallList", ok(QJsonArray{QJsonObject{{"id", 1}, {"title", "Slots"}},
                                                         QJsonObject{{"id", 10}, {"title", "Hot"}}}));
        app->site.answer("/Site/tabBar", ok(QJsonArray{tabEntry(14, "Home"), tabEntry(12, "Deposit")}));
        app->site.answer("/Me/View", member(QStringLiteral("demo")));
        if (back == u"push") {
            push = std::make_unique<PushServer>();
            QVERIFY(push->start());
            QVERIFY(push->command("token tok-demo demo"));
            SocketIOConnect& channel = SocketIOConnect::instance();
            channel.setOrigin(push->origin());
            channel.setReconnectDelay(300ms);
            channel.setConnectTimeout(std::chrono::milliseconds(test_support::kPatientMs));
        }
        test_support::logIn(QStringLiteral("tok-demo"), QStringLiteral("demo"));
        app->openWindow(&MyApp::setRoutes);

        if (way == u"start") {
            siteAway();
            app->nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        } else {
            // A home page that had its halls before the site went.
            app->nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
            QPointer<QWidget> before = home();
            const HomeLobby loaded = homeLobbyOf(before);
            QVERIFY(loaded.load);
            QTRY_COMPARE_WITH_TIMEOUT(loaded.halls(), 2, test_support::kPatientMs);
            auto* bar = before->findChild<T5BottomNavigationBar*>();
            if (t5)
                QTRY_COMPARE_WITH_TIMEOUT(bar->items().size(), 2, test_support::kPatientMs);
            siteAway();
            if (way == u"deposit") {
                QVERIFY(app->nav->openNamed(QStringLiteral("/depositPoints")));
                QTRY_VERIFY_WITH_TIMEOUT(app->onTop<ModelDialog>(), test_support::kPatientMs);
                QVERIFY(app->onTop<ModelDialog>()->goHome());
                QTest::mouseClick(app->onTop<ModelDialog>()->okButton(), Qt::LeftButton);
            } else {
                QVERIFY(bar && bar->items().first().id == 14);
                bar->tap(0);
            }
            QTRY_VERIFY(!before);
            QCOMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        }

        QWidget* page = home();
        const HomeLobby lobby = homeLobbyOf(page);
        QVERIFY(lobby.load);
        QTRY_VERIFY_WITH_TIMEOUT(showsFailure(lobby.load), test_support::kPatientMs);
        QCOMPARE(lobby.halls(), 0);
        QVERIFY(!lobby.load->failure()->stateText().isEmpty());
        auto* bar = page->findChild<T5BottomNavigationBar*>();
        QCOMPARE(bool(bar), t5);
        if (t5) {
            QTRY_VERIFY_WITH_TIMEOUT(showsFailure(bar->entriesLoad()), test_support::kPatientMs);
            QCOMPARE(bar->height(), 75);
            QCOMPARE(bar->geometry().bottom(), page->rect().bottom());
        }
        const QString picture = QStringLiteral("home_after_failure_") + layout;
        if (back == u"retry" && firstTry.isEmpty())
            QVERIFY(test_support::grabToGallery(app->nav.get(), QStringLiteral("shell"), picture + QStringLiteral("_away")));

        const auto askAgain = [&](const QString& how) {
            if (how == u"retry") {
                QTest::mouseClick(lobby.load->failure()->retryButton(), Qt::LeftButton);
                if (t5 && bar->entriesLoad()->failure()->retryButton()->isVisible())
                    QTest::mouseClick(bar->entriesLoad()->failure()->retryButton(), Qt::LeftButton);
            } else if (how == u"shown again") {
                engine::Route* over = app->nav->openPage(new QLabel(QStringLiteral("over")));
                QTRY_VERIFY(!page->isVisible());
                over->close();
            }
        };
        if (!firstTry.isEmpty()) {
            // Asked again with the site still away: each load tries, fails again and shows so.
            QSignalSpy lobbyTold(lobby.load, &kit::PartLoad::changed);
            std::optional<QSignalSpy> barTold;
            if (t5)
                barTold.emplace(bar->entriesLoad(), &kit::PartLoad::changed);
            askAgain(firstTry);
            QTRY_VERIFY_WITH_TIMEOUT(!lobbyTold.isEmpty(), test_support::kPatientMs);
            if (barTold)
                QTRY_VERIFY_WITH_TIMEOUT(!barTold->isEmpty(), test_support::kPatientMs);
            QTRY_VERIFY_WITH_TIMEOUT(showsFailure(lobby.load), test_support::kPatientMs);
            if (t5)
                QTRY_VERIFY_WITH_TIMEOUT(showsFailure(bar->entriesLoad()), test_support::kPatientMs);
            QCOMPARE(lobby.halls(), 0);
        }

        QVERIFY(siteBack());
        askAgain(back);
        // With the push channel, nothing but its connection asks again.
        QTRY_COMPARE_WITH_TIMEOUT(lobby.halls(), 2, test_support::kPatientMs);
        QVERIFY(!lobby.load->hasFailed());
        QVERIFY(!lobby.load->failure()->isVisible());
        if (t5) {
            QTRY_COMPARE_WITH_TIMEOUT(bar->items().size(), 2, test_support::kPatientMs);
            QVERIFY(!bar->entriesLoad()->failure()->isVisible());
            QCOMPARE(bar->height(), 75);
        }
        QCOMPARE(home(), page);
        if (back == u"retry")
            QVERIFY(test_support::grabToGallery(app->nav.get(), QStringLiteral("shell"), picture + QStringLiteral("_back")));
    }

    // Fault: with the template-5 lobby's halls and its bottom bar both failed, the page showed a
    // retry for each, and the lobby's asked for the halls alone: the bar stayed failed until its
    // own retry was found. A retry on the page asks again for everything on it that failed.
    void aRetryBringsBackAllThatFailedOnThePage_data()
    {
        QTest::addColumn<QString>("tapped");
        QTest::newRow("the lobby's retry") << "lobby";
        QTest::newRow("the bar's retry") << "bar";
    }
    void aRetryBringsBackAllThatFailedOnThePage()
    {
        QFETCH(QString, tapped);
        app = std::make_unique<test_support::AppFixture>();
        kit_tests::useLayout(AppVersion::t5);
        app->site.answer("/Game/hallList", ok(QJsonArray{QJsonObject{{"id", 1}, {"title", "Slots"}},
                                                         QJsonObject{{"id", 10}, {"title", "Hot"}}}));
        app->site.answer("/Site/tabBar", ok(QJsonArray{tabEntry(14, "Home"), tabEntry(12, "Deposit")}));
        app->site.answer("/Me/View", member(QStringLiteral("demo")));
        test_support::logIn(QStringLiteral("tok-demo"), QStringLiteral("demo"));
        app->openWindow(&MyApp::setRoutes);
        siteAway();
        app->nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        QWidget* page = home();
        const HomeLobby lobby = homeLobbyOf(page);
        QVERIFY(lobby.load);
        auto* bar = page->findChild<T5BottomNavigationBar*>();
        QVERIFY(bar);
        QTRY_VERIFY_WITH_TIMEOUT(showsFailure(lobby.load), test_support::kPatientMs);
        QTRY_VERIFY_WITH_TIMEOUT(showsFailure(bar->entriesLoad()), test_support::kPatientMs);

        QVERIFY(siteBack());
        kit::PartLoad* chosen = tapped == u"lobby" ? lobby.load : bar->entriesLoad();
        QTest::mouseClick(chosen->failure()->retryButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(lobby.halls(), 2, test_support::kPatientMs);
        QTRY_COMPARE_WITH_TIMEOUT(bar->items().size(), 2, test_support::kPatientMs);
        QVERIFY(!lobby.load->failure()->isVisible());
        QVERIFY(!bar->entriesLoad()->failure()->isVisible());
        QCOMPARE(app->site.count("/Game/hallList"), 1);
        QCOMPARE(app->site.count("/Site/tabBar"), 1);
    }
};

QTEST_MAIN(TstHomeAfterFailure)
#include "tst_home_after_failure.moc"
