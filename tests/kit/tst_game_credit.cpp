// Where the game screen tells the player the credit is, in every layout, when the site answers
// a reload's transfer in or a close's transfer out unclearly or not at all: an answer that leaves
// the transfer's outcome open (a broken-down site or a gateway, a connection cut once the
// transfer went out) and a site away end with the line that says where the credit is; a site
// that did not take the transfer (503) is a refusal, which a reload keeps to itself and a close
// shows as it is. Each transfer reaches the site once at most.
#include "engine/localization.h"
#include "kit_fixture.h"
#include "networking/http_connect.h"
#include "pages/game_page.h"
#include "services/settings.h"
#include "support/game_session.h"
#include "util/used_exception.h"

#include <QAbstractButton>
#include <QtTest>

using namespace kit_tests;
using test_support::Reply;

namespace {

AppVersion layoutOf(const QString& name)
{
    return name == QLatin1String("my") ? AppVersion::my : name == QLatin1String("t5") ? AppVersion::t5 : AppVersion::origin;
}

Reply gatewayPage(int status)
{
    return Reply::text("text/html", "<!DOCTYPE html><html><body>Gateway</body></html>", status);
}

}  // namespace

class TstGameCredit : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test_support::AppFixture> app_;

private slots:
    void cleanup()
    {
        app_->nav.reset();
        QTRY_COMPARE(GamePage::leavesInFlight(), 0);
        app_.reset();
    }
    void cleanupTestCase() { kit::resetLayoutKitForTesting(); }

    void toldWhereTheCreditIs_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("action");  // "reload" or "close"
        QTest::addColumn<QString>("site");    // the status of the transfer's answer, "silent", "cut" or "away"
        QTest::addColumn<QString>("told");    // "where": the failure and where the credit is;
                                              // "refusal": the failure alone; "nothing"
        for (const char* layout : {"my", "origin", "t5"}) {
            const QString l = QString::fromLatin1(layout);
            QTest::addRow("%s: reload, transfer in never answered", layout) << l << "reload" << "silent" << "where";
            QTest::addRow("%s: reload, transfer in answered 502", layout) << l << "reload" << "502" << "where";
            QTest::addRow("%s: reload, transfer in cut off once sent", layout) << l << "reload" << "cut" << "where";
            QTest::addRow("%s: reload, transfer in answered 503", layout) << l << "reload" << "503" << "nothing";
            QTest::addRow("%s: reload, site away", layout) << l << "reload" << "away" << "nothing";
            QTest::addRow("%s: close, transfer out answered 500", layout) << l << "close" << "500" << "where";
            QTest::addRow("%s: close, transfer out cut off once sent", layout) << l << "close" << "cut" << "where";
            QTest::addRow("%s: close, site away", layout) << l << "close" << "away" << "where";
            QTest::addRow("%s: close, transfer out answered 503", layout) << l << "close" << "503" << "refusal";
        }
    }
    void toldWhereTheCreditIs()
    {
        QFETCH(QString, layout);
        QFETCH(QString, action);
        QFETCH(QString, site);
        QFETCH(QString, told);
        app_ = std::make_unique<test_support::AppFixture>(
            test_support::AppFixture::Options{.loggedIn = true, .timeout = std::chrono::milliseconds(5000)});
        useLayout(layoutOf(layout));
        AuthManager::instance().app().transferSettingsOn = true;
        engine::Navigator* nav = openWindow(*app_);
        test_support::answerGameSession(app_->site, {.providerBalance = QStringLiteral("245.5")});
        Settings::instance().setTransVal(GameMaker::jili, 200);
        AuthManager::instance().setBalance(10);

        const bool reload = action == QLatin1String("reload");
        const QByteArray path = reload ? "/PluginApi/transferIn" : "/PluginApi/transferOut";
        if (site == QLatin1String("away")) {
            app_->site.close();
        } else if (site == QLatin1String("silent")) {
            // The flow's time runs out before an answer.
            HttpConnect::instance().setDeadline(std::chrono::milliseconds(600));
            app_->site.answer(path, Reply::stalled());
        } else {
            app_->site.answer(path, site == QLatin1String("cut") ? Reply::hangUp() : gatewayPage(site.toInt()));
        }

        engine::Route* route =
            GamePage::open(nav, test_support::aGame(), test_support::launched(QStringLiteral("https://provider.example/play")));
        QVERIFY(route);
        QPointer<GamePage> page = qobject_cast<GamePage*>(route->content());
        QVERIFY(page);
        if (reload) {
            QVERIFY(page->reloadControl());
            QTest::mouseClick(page->reloadControl(), Qt::LeftButton);
            QVERIFY(page->isReloading());
            QTRY_VERIFY(!page->isReloading());
        } else {
            page->requestClose();
            QTRY_VERIFY(!page);
        }

        if (told == QLatin1String("nothing")) {
            // The spinner has stopped and the game goes on, nothing over it.
            QCOMPARE(nav->current()->content(), page.data());
        } else {
            QTRY_VERIFY(boxOf(nav->current()));
            const QString text = boxOf(nav->current())->text;
            const QString where = i18n("creditLeftInGameWalletHint");
            if (told == QLatin1String("where")) {
                QVERIFY2(text.startsWith(QLatin1String("Exception: ")) && text.endsWith(QLatin1Char('\n') + where),
                         qPrintable(text));
            } else {
                QCOMPARE(text, PlainException(i18n("unexpectedError")).text());
            }
            // A reload's box is over the game, which goes on; a close's is over the page below.
            if (reload)
                QCOMPARE(nav->routes().value(nav->depth() - 2)->content(), page.data());
            else
                QCOMPARE(nav->depth(), 2);
        }
        QCOMPARE(app_->site.count(path), site == QLatin1String("away") ? 0 : 1);
    }
};

QTEST_MAIN(TstGameCredit)
#include "tst_game_credit.moc"
