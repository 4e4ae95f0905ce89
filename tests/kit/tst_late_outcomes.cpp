// Outcomes that outlive the screen that asked for them, in every layout, against the scripted
// site: the game credit going back after the game screen went (told on its navigator while that
// stands, nowhere once it has gone), and the promotion claims, which go out once however often
// their view is closed and opened again.
#include "flows/daily_award_page.h"
#include "component/activity/promo_detail_card.h"
#include "dialog/daily_login_award_dialog.h"
#include "engine/localization.h"
#include "flows/promotions.h"
#include "kit_fixture.h"
#include "malaysia_app/components/report/report_promotion_detail.h"
#include "malaysia_app/widget/my_daily_award_page.h"
#include "pages/game_page.h"
#include "services/game_manager.h"
#include "support/client_requests.h"
#include "support/game_session.h"
#include "util/route_util.h"

#include <QAbstractButton>
#include <QtTest>

using namespace kit_tests;
using test_support::Reply;
using test_support::aGame;

namespace {

AppVersion layoutOf(const QString& name)
{
    return name == QLatin1String("my") ? AppVersion::my : name == QLatin1String("t5") ? AppVersion::t5 : AppVersion::origin;
}

Promotion aPromotion(qint64 id, qint64 type)
{
    Promotion p;
    p.id = id;
    p.type = type;
    p.title = QStringLiteral("Welcome bonus");
    p.distributionType = 1;
    return p;
}

}  // namespace

class TstLateOutcomes : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test_support::AppFixture> app_;

    engine::Navigator* start(const QString& layout)
    {
        app_ = std::make_unique<test_support::AppFixture>(
            test_support::AppFixture::Options{.loggedIn = true});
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
        site.answer("/PluginApi/userBalance", test_support::balanceReply(QStringLiteral("45.5")));
        site.answer("/PluginApi/transferOut", Reply::envelope(QJsonValue(), 3, QStringLiteral("Transfer refused")));
        engine::Route* route = GamePage::open(nav, aGame(), test_support::launched(QStringLiteral("https://provider.example/play")));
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

    // Regression: the guard of a claim belonged to its view, so closing the view while the claim
    // was out and opening it again let a second claim go out. One join of a promotion and one
    // sign-in of a day go out at a time, from whichever view; the first one's answer is still told.
    void aClaimGoesOutOnceAcrossItsViews_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("signIn");
        for (const char* layout : {"my", "origin", "t5"}) {
            QTest::addRow("%s: join", layout) << QString::fromLatin1(layout) << false;
            QTest::addRow("%s: daily sign-in", layout) << QString::fromLatin1(layout) << true;
        }
    }
    void aClaimGoesOutOnceAcrossItsViews()
    {
        QFETCH(QString, layout);
        QFETCH(bool, signIn);
        engine::Navigator* nav = start(layout);
        const bool my = layoutOf(layout) == AppVersion::my;
        const QByteArray path = signIn ? "/Promotion/login" : "/Promotion/apply";
        const Promotion promotion = aPromotion(signIn ? 41 : 42, signIn ? kit::dailyBonusType : 1);
        app_->site.answer("/Promotion/loginInfo", Reply::envelope(QJsonObject{{"all_days", "7"}, {"login_days", 0}}));
        app_->site.answer(path, Reply::envelope(QJsonValue(), 0, QStringLiteral("Claimed")));
        app_->site.hold(path);

        // Opens the layout's view of the promotion in a dialog and taps its claim.
        const auto openAndTap = [&]() -> QWidget* {
            QWidget* view = nullptr;
            if (signIn) {
                QWidget* shown = my ? static_cast<QWidget*>(new MyDailyAwardPage(promotion))
                                    : new DailyLoginAwardDialog(promotion);
                nav->openModal(shown);
                auto* award = qobject_cast<DailyAwardPage*>(shown);
                if (!award)
                    award = shown->findChild<DailyAwardPage*>();
                if (award)
                    award->signInTapped();
                view = shown;
            } else if (my) {
                auto* detail = new ReportPromotionDetail(promotion);
                nav->openModal(detail);
                detail->joinTapped();
                view = detail;
            } else {
                auto* card = new PromoDetailCard(promotion);
                nav->openModal(card);
                card->joinTapped();
                view = card;
            }
            QCoreApplication::processEvents();
            return view;
        };

        QPointer<QWidget> first = openAndTap();
        QTRY_COMPARE(app_->site.waiting(path), 1);
        engine::Route* firstRoute = route_util::routeOf(first);
        QVERIFY(firstRoute && firstRoute->close());
        QTRY_VERIFY(!first);

        QPointer<QWidget> second = openAndTap();
        QVERIFY(second);
        QTest::qWait(50);
        QCOMPARE(test_support::requestsUnderWay(QString::fromLatin1(path)), 1);

        app_->site.release(path);
        const std::optional<QString> text = boxText();
        QCOMPARE(text, QStringLiteral("Claimed"));  // the first claim's answer, told on the navigator
        QCOMPARE(app_->site.count(path), 1);
    }
};

QTEST_MAIN(TstLateOutcomes)
#include "tst_late_outcomes.moc"
