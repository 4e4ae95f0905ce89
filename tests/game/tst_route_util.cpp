// Session routing: the forced return to "/" and where a promotion's in-app path leads in each
// layout, logged in and out.
#include "dialog/origin_layout_kit.h"
#include "game_fixture.h"
#include "support/app_fixture.h"
#include "engine/navigator.h"
#include "malaysia_app/my_layout_kit.h"
#include "services/auth_manager.h"
#include "util/route_util.h"

#include <QtTest>

namespace route_tests {

// A page or screen standing in for the one of its name.
class StandIn : public QWidget {
    Q_OBJECT
public:
    explicit StandIn(QString name) : name_(std::move(name)) {}
    const QString& name() const { return name_; }

private:
    QString name_;
};

}  // namespace route_tests

namespace {

QWidget* named(const QString& name) { return new route_tests::StandIn(name); }

}  // namespace

class TstRouteUtil : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<engine::Navigator> nav_;

    void logIn() { test_support::logIn(QStringLiteral("T-session")); }
    // The names of the route contents from the bottom up: a dialog's by the screen it holds.
    QStringList shown() const
    {
        QStringList out;
        for (engine::Route* r : nav_->routes()) {
            auto* page = qobject_cast<route_tests::StandIn*>(r->content());
            if (auto* screen = r->content()->findChild<route_tests::StandIn*>())
                page = screen;
            out.append(page ? page->name() : QString());
        }
        return out;
    }

private slots:
    void init()
    {
        test_support::freshProcess();
        nav_ = game_tests::phoneNavigator(named);
        nav_->openNamed(QStringLiteral("/"));
        nav_->openNamed(QStringLiteral("/promotion"));
        // The screens that the report centre and the default pages hand to their layouts.
        my_layout::setPromoScreen(QStringLiteral("wallet"), [] { return named("reportWallet"); });
        my_layout::setPromoScreen(QStringLiteral("deposit"), [] { return named("reportDeposit"); });
        origin_layout::setPromoPage(QStringLiteral("wallet"), [] { return named("walletPage"); });
    }
    // Regression: awaiting the log-in route's result released its shared outcome once too
    // often, so the navigator crashed when it was torn down after a later path.
    void pathAfterALogInThenAnotherLeavesNothingDangling()
    {
        AuthManager::instance().app().appVersion = AppVersion::origin;
        route_util::promoPathRouteTo(nav_.get(), QStringLiteral("wallet"));
        logIn();
        nav_->pop();
        QTRY_COMPARE(shown(), (QStringList{"/", "/promotion", "walletPage"}));
        nav_->pop();
        AuthManager::instance().app().appVersion = AppVersion::my;
        route_util::promoPathRouteTo(nav_.get(), QStringLiteral("deposit"));
        QCOMPARE(shown(), (QStringList{"/", "/promotion", "reportDeposit"}));
        nav_->pop();
        QCoreApplication::processEvents();
        nav_.reset();  // the teardown is what used to crash
    }
    void cleanup()
    {
        nav_.reset();
        route_util::setPromoTarget(AppVersion::my, QStringLiteral("wallet"), {});
        route_util::setPromoTarget(AppVersion::my, QStringLiteral("deposit"), {});
        route_util::setPromoTarget(AppVersion::origin, QStringLiteral("wallet"), {});
    }

    void kickOutLeavesOnlyHomeAndNoSession()
    {
        logIn();
        nav_->openModal(named("dialog"));
        route_util::kickOutToIndex(nav_.get());
        QCOMPARE(nav_->routeNames(), QStringList{"/"});
        QVERIFY(!AuthManager::instance().isLogin());
        QVERIFY(!AuthManager::instance().token() || AuthManager::instance().token()->isEmpty());
    }

    void promoPath_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QVariant>("path");  // invalid: absent
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QStringList>("after");
        const QStringList unchanged{"/", "/promotion"};
        const int my = int(AppVersion::my), origin = int(AppVersion::origin), t5 = int(AppVersion::t5);
        QTest::newRow("malaysia wallet in the square dialog") << my << QVariant("wallet") << true
                                                             << QStringList{"/", "/promotion", "reportWallet"};
        QTest::newRow("malaysia deposit, no log-in test") << my << QVariant("deposit") << false
                                                          << QStringList{"/", "/promotion", "reportDeposit"};
        QTest::newRow("malaysia unknown path") << my << QVariant("promotion") << true << unchanged;
        QTest::newRow("default wallet page") << origin << QVariant("wallet") << true
                                             << QStringList{"/", "/promotion", "walletPage"};
        QTest::newRow("default deposit route") << origin << QVariant("deposit") << true
                                               << QStringList{"/", "/promotion", "/deposit"};
        QTest::newRow("default logged out asks for a log-in first") << origin << QVariant("deposit") << false
                                                                    << QStringList{"/", "/promotion", "/login"};
        QTest::newRow("default unknown path") << origin << QVariant("casino") << true << unchanged;
        QTest::newRow("template-5 does nothing") << t5 << QVariant("wallet") << true << unchanged;
        QTest::newRow("empty path") << origin << QVariant(QString()) << true << unchanged;
        QTest::newRow("absent path") << my << QVariant() << true << unchanged;
    }
    void promoPath()
    {
        QFETCH(int, layout);
        QFETCH(QVariant, path);
        QFETCH(bool, loggedIn);
        QFETCH(QStringList, after);
        AuthManager::instance().app().appVersion = AppVersion(layout);
        if (loggedIn)
            logIn();
        route_util::promoPathRouteTo(nav_.get(), path.isValid() ? std::optional<QString>(path.toString())
                                                                : std::nullopt);
        QCOMPARE(shown(), after);
    }

    void loggedOutTargetFollowsOnlyASuccessfulLogIn()
    {
        AuthManager::instance().app().appVersion = AppVersion::origin;
        route_util::promoPathRouteTo(nav_.get(), QStringLiteral("wallet"));
        QCOMPARE(shown().last(), QStringLiteral("/login"));
        // Logged in on the log-in page, which then closes: the wallet follows.
        logIn();
        nav_->pop();
        QTRY_COMPARE(shown(), (QStringList{"/", "/promotion", "walletPage"}));

        // Backed out of the log-in page without logging in: nothing follows.
        AuthManager::instance().logout();
        nav_->pop();
        route_util::promoPathRouteTo(nav_.get(), QStringLiteral("deposit"));
        nav_->pop();
        QCoreApplication::processEvents();
        QCOMPARE(shown(), (QStringList{"/", "/promotion"}));
    }
};

QTEST_MAIN(TstRouteUtil)
#include "tst_route_util.moc"
