// Outcomes that outlive the screen that asked for them, in every layout, against the scripted
// site: the game credit going back after the game screen went (told on its navigator while that
// stands, nowhere once it has gone).
#include "engine/localization.h"
#include "kit_fixture.h"
#include "pages/game_page.h"
#include "services/game_manager.h"
#include "util/route_util.h"

#include <QAbstractButton>
#include <QtTest>

using namespace kit_tests;
using test_support::Reply;

namespace {

AppVersion layoutOf(const QString& name)
{
    return name == QLatin1String("my") ? AppVersion::my : name == QLatin1String("t5") ? AppVersion::t5 : AppVersion::origin;
}

Game aGame()
{
    Game g;
    g.title = QStringLiteral("Golden Empire");
    g.code = QStringLiteral("GE01");
    g.maker = GameMaker::jili;
    g.gamePlatformId = 9;
    return g;
}

ApiResult launched()
{
    GameResponse response;
    response.gameUrl = QStringLiteral("https://provider.example/play");
    return ApiResult{std::nullopt, response};
}

}  // namespace

class TstLateOutcomes : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test_support::AppFixture> app_;

    engine::Navigator* start(const QString& layout)
    {
        app_ = std::make_unique<test_support::AppFixture>(
            test_support::AppFixture::Options{.loggedIn = true, .timeout = std::chrono::milliseconds(5000)});
        useLayout(layoutOf(layout));
        AuthManager::instance().app().transferSettingsOn = true;
        return openWindow(*app_);
    }

    std::optional<QString> boxText() const
    {
        if (!QTest::qWaitFor([this] { return app_->nav && boxOf(app_->nav->current()).has_value(); }, 5000))
            return std::nullopt;
        return boxOf(app_->nav->current())->text;
    }

private slots:
    void cleanup()
    {
        app_->nav.reset();
        QTRY_COMPARE(GamePage::leavesInFlight(), 0);
        app_.reset();
    }
    void cleanupTestCase() { kit::resetLayoutKitForTesting(); }

    // Regression: with the window's navigator torn down while the player was still logged in, a
    // failed return of the game credit showed its message on the missing navigator (a crash). The
    // failure is told on the navigator the game screen was on while that stands, else nowhere.
    void aFailedReturnAfterTheScreenWent_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("how");
        for (const char* layout : {"my", "origin", "t5"}) {
            const QString l = QString::fromLatin1(layout);
            QTest::addRow("%s: screen removed, navigator stands", layout) << l << "removed";
            QTest::addRow("%s: navigator torn down", layout) << l << "torn down";
            QTest::addRow("%s: closed by its control, then the navigator torn down", layout) << l << "closed, torn down";
        }
    }
    void aFailedReturnAfterTheScreenWent()
    {
        QFETCH(QString, layout);
        QFETCH(QString, how);
        engine::Navigator* nav = start(layout);
        test_support::ScriptedSite& site = app_->site;
        site.answer("/PluginApi/logoutGame", Reply::envelope(QJsonValue()));
        site.answer("/PluginApi/userBalance", Reply::envelope(QJsonObject{{"data", QJsonObject{{"balance", "45.5"}}}}));
        site.answer("/PluginApi/transferOut", Reply::envelope(QJsonValue(), 3, QStringLiteral("Transfer refused")));
        engine::Route* route = GamePage::open(nav, aGame(), launched());
        QVERIFY(route);
        auto* page = qobject_cast<GamePage*>(route->content());
        QVERIFY(page);

        if (how == QLatin1String("removed")) {
            QVERIFY(nav->removeRoute(route));
            const std::optional<QString> text = boxText();
            QVERIFY(text);
            QVERIFY2(text->contains(QStringLiteral("Transfer refused")), qPrintable(*text));
        } else {
            if (how == QLatin1String("closed, torn down")) {
                site.hold("/PluginApi/transferOut");
                page->requestClose();
                QTRY_COMPARE(site.waiting("/PluginApi/transferOut"), 1);
            }
            app_->nav.reset();
            site.release("/PluginApi/transferOut");
            QTRY_COMPARE(GamePage::leavesInFlight(), 0);
            QTest::qWait(20);
        }
        QVERIFY(AuthManager::instance().isLogin());
        QCOMPARE(site.count("/PluginApi/transferOut"), 1);
    }
};

QTEST_MAIN(TstLateOutcomes)
#include "tst_late_outcomes.moc"
