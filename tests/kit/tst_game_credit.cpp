// Where the game screen tells the player the credit is, in every layout, when the site answers
// a reload's transfer in or a close's transfer out unclearly or not at all: an answer that leaves
// the transfer's outcome open (a broken-down site or a gateway, a connection cut once the
// transfer went out) and a site away end with the line that says where the credit is; a site
// that did not take the transfer (503) is a refusal, which a reload keeps to itself and a close
// shows as it is. Each transfer reaches the site once at most. A close whose game log-out went
// through but whose provider balance could not be read sent no transfer back: it says where the
// credit is, whatever the reply. And a session that the site ends on a close says, in its
// session-expired box, that credit moved into the game or found in its wallet stays there. The
// line that says where the credit is stands a blank line below the failure, in every language.
//
// A game's entry says only what happened to the credit, checked against the site's own wallets:
// a launch that fails after a transfer that never reached the site, or that the site refused,
// tells the failure alone and asks nothing of the provider wallet; one whose transfer the site
// may have carried out says where the credit is; a session that ends during the entry once the
// credit went in, or may have (a 401 at the launch), says so in its box; an entry left behind
// whose credit could not come back, or may not have, has the next session-expired box name it.
// The game's bar shows the main wallet after the move.
#include "engine/localization.h"
#include "flows/failure_handler.h"
#include "flows/game_launcher.h"
#include "kit/widgets/outlined_text.h"
#include "kit_fixture.h"
#include "networking/http_connect.h"
#include "networking/socket_io_connect.h"
#include "pages/game_page.h"
#include "services/game_manager.h"
#include "services/settings.h"
#include "support/game_session.h"
#include "support/gallery.h"
#include "util/used_exception.h"

#include <QAbstractButton>
#include <QtTest>
#include <algorithm>

using namespace kit_tests;
using test_support::Reply;
using test_support::Request;

namespace {

AppVersion layoutOf(const QString& name)
{
    return name == QLatin1String("my") ? AppVersion::my : name == QLatin1String("t5") ? AppVersion::t5 : AppVersion::origin;
}

Reply gatewayPage(int status)
{
    return Reply::text("text/html", "<!DOCTYPE html><html><body>Gateway</body></html>", status);
}

Reply expired() { return Reply::json(R"({"code":401,"message":"expired"})", 401); }

// The widget inside `root` that shows `text` whole: a label, or an outlined text.
QWidget* showing(QWidget* root, const QString& text)
{
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text() == text)
            return w;
        if (auto* outlined = qobject_cast<kit::OutlinedText*>(w); outlined && outlined->text() == text)
            return w;
    }
    return nullptr;
}

// The blank lines between the lines of a text, as the window shows them: gaps between rows of
// ink at least three quarters of the tallest line high (a line's own leading is far less).
int blankLinesIn(QWidget* window, QWidget* text)
{
    const QRect shown = text->visibleRegion().boundingRect();
    const QImage shot =
        window->grab(QRect(text->mapTo(window, shown.topLeft()), shown.size())).toImage().convertToFormat(QImage::Format_RGB32);
    QList<bool> inked;
    for (int y = 0; y < shot.height(); ++y) {
        QList<int> grey;
        for (int x = 0; x < shot.width(); ++x)
            grey.append(qGray(shot.pixel(x, y)));
        // The ground is what most of a row shows: the letters cover far less of it.
        std::nth_element(grey.begin(), grey.begin() + grey.size() / 2, grey.end());
        const int ground = grey.value(grey.size() / 2);
        inked.append(std::any_of(grey.cbegin(), grey.cend(), [ground](int g) { return std::abs(g - ground) > 60; }));
    }
    QList<std::pair<int, int>> lines;  // first and last row of each line of ink
    for (int y = 0; y < inked.size(); ++y) {
        if (!inked[y])
            continue;
        if (!lines.isEmpty() && lines.last().second == y - 1)
            lines.last().second = y;
        else
            lines.append({y, y});
    }
    int tallest = 0;
    for (const auto& [top, bottom] : lines)
        tallest = std::max(tallest, bottom - top + 1);
    int blank = 0;
    for (qsizetype i = 1; i < lines.size(); ++i)
        blank += lines[i].first - lines[i - 1].second - 1 >= tallest * 3 / 4;
    return blank;
}

const QByteArray kBalance = "/PluginApi/userBalance";
const QByteArray kTransferOut = "/PluginApi/transferOut";

}  // namespace

class TstGameCredit : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test_support::AppFixture> app_;

    // A logged-in player in `layout` and `language`, on a window of phone size.
    engine::Navigator* start(const QString& layout, const QString& language = QStringLiteral("en"))
    {
        app_ = std::make_unique<test_support::AppFixture>(
            test_support::AppFixture::Options{.loggedIn = true, .timeout = std::chrono::milliseconds(5000)});
        useLayout(layoutOf(layout));
        if (!engine::Localization::instance().setLocale(language))
            return nullptr;
        return openWindow(*app_);
    }

    // Closes the game and reads the box that tells how the close went, once the page has gone;
    // the window is kept in the gallery as `shot`. None when no box came.
    static std::optional<Box> closeAndRead(QPointer<GamePage> page, engine::Navigator* nav, const QString& shot)
    {
        page->requestClose();
        if (!QTest::qWaitFor([&] { return !page && boxOf(nav->current()); }, 5000))
            return std::nullopt;
        test_support::settle(nav);
        test_support::saveToGallery(nav->grab().toImage(), QStringLiteral("kit"), shot);
        return boxOf(nav->current());
    }

    // The site keeps the wallets in `wallets_` and both launches open the game.
    test_support::SiteWallets wallets_;
    void keepWallets(double main = 350.5)
    {
        wallets_ = {};
        wallets_.main = main;
        app_->site.handler = [this](const Request& request) { return wallets_.answer(request); };
        for (const QByteArray launch : {"/PluginApi/launchGameMobile", "/PluginApi/launchGame"})
            app_->site.answer(launch, test_support::launchReply(QStringLiteral("https://provider.example/play")));
    }

    // Taps the game on a control of the window, as a tile does; true once the launch has ended.
    bool launched(QWidget* control)
    {
        auto* launcher = new kit::GameLauncher(control);
        QSignalSpy ended(launcher, &kit::GameLauncher::finished);
        launcher->launch(test_support::aGame());
        return ended.wait(10000);
    }

    static bool aGamePageIn(engine::Navigator* nav)
    {
        for (engine::Route* route : nav->routes())
            if (qobject_cast<GamePage*>(route->content()))
                return true;
        return false;
    }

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
        QTest::addColumn<QString>("at");      // the request the site answers so: "transfer", or
                                              // "balance" (a close's, once its game log-out went through)
        QTest::addColumn<QString>("site");    // the status of the answer, "silent", "cut", "away", or
                                              // "page", "unreadable": a reply of success that is not the site's
        QTest::addColumn<QString>("told");    // "where": the failure and where the credit is;
                                              // "refusal": the failure alone; "nothing"
        for (const char* layout : {"my", "origin", "t5"}) {
            const QString l = QString::fromLatin1(layout);
            QTest::addRow("%s: reload, transfer in never answered", layout) << l << "reload" << "transfer" << "silent" << "where";
            QTest::addRow("%s: reload, transfer in answered 502", layout) << l << "reload" << "transfer" << "502" << "where";
            QTest::addRow("%s: reload, transfer in cut off once sent", layout) << l << "reload" << "transfer" << "cut" << "where";
            QTest::addRow("%s: reload, transfer in answered 503", layout) << l << "reload" << "transfer" << "503" << "nothing";
            QTest::addRow("%s: reload, site away", layout) << l << "reload" << "transfer" << "away" << "nothing";
            QTest::addRow("%s: close, transfer out answered 500", layout) << l << "close" << "transfer" << "500" << "where";
            QTest::addRow("%s: close, transfer out cut off once sent", layout) << l << "close" << "transfer" << "cut" << "where";
            QTest::addRow("%s: close, site away", layout) << l << "close" << "transfer" << "away" << "where";
            QTest::addRow("%s: close, transfer out answered 503", layout) << l << "close" << "transfer" << "503" << "refusal";
            // Fault: the balance read failed after the game's log-out and the player was told only
            // the failure, while no transfer back had been sent.
            for (const char* status : {"500", "502", "504"})
                QTest::addRow("%s: close, balance answered %s", layout, status) << l << "close" << "balance" << status << "where";
            QTest::addRow("%s: close, balance answered a page", layout) << l << "close" << "balance" << "page" << "where";
            QTest::addRow("%s: close, balance unreadable", layout) << l << "close" << "balance" << "unreadable" << "where";
            QTest::addRow("%s: close, balance cut off", layout) << l << "close" << "balance" << "cut" << "where";
            QTest::addRow("%s: close, site away after the game log-out", layout) << l << "close" << "balance" << "away" << "where";
        }
    }
    void toldWhereTheCreditIs()
    {
        QFETCH(QString, layout);
        QFETCH(QString, action);
        QFETCH(QString, at);
        QFETCH(QString, site);
        QFETCH(QString, told);
        engine::Navigator* nav = start(layout);
        AuthManager::instance().app().transferSettingsOn = true;
        test_support::answerGameSession(app_->site, {.providerBalance = QStringLiteral("245.5")});
        Settings::instance().setTransVal(GameMaker::jili, 200);
        AuthManager::instance().setBalance(10);

        const bool reload = action == QLatin1String("reload");
        const bool atBalance = at == QLatin1String("balance");
        const QByteArray transfer = reload ? "/PluginApi/transferIn" : kTransferOut;
        const QByteArray path = atBalance ? kBalance : transfer;
        const QByteArray logout = "/PluginApi/logoutGame";
        if (site == QLatin1String("away") && atBalance) {
            // The game log-out is answered on a connection that closes after it, and the site goes
            // before the balance is asked: that request finds no one.
            app_->site.answer(logout, Reply::unsized(R"({"code":0,"message":"","data":null})"));
            app_->site.hold(logout);
        } else if (site == QLatin1String("away")) {
            app_->site.close();
        } else if (site == QLatin1String("silent")) {
            // The flow's time runs out before an answer.
            HttpConnect::instance().setDeadline(std::chrono::milliseconds(600));
            app_->site.answer(path, Reply::stalled());
        } else if (site == QLatin1String("page")) {
            app_->site.answer(path, gatewayPage(200));
        } else if (site == QLatin1String("unreadable")) {
            app_->site.answer(path, Reply::json("{\"code\":0,\"data\":{\"data\":{\"bal"));
        } else if (site == QLatin1String("cut")) {
            app_->site.answer(path, atBalance ? Reply::brokenOff(R"({"code":0,"data":{"data":{"balance":"245.5"}}})", 12)
                                              : Reply::hangUp());
        } else {
            app_->site.answer(path, gatewayPage(site.toInt()));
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
            if (site == QLatin1String("away") && atBalance) {
                QTRY_COMPARE(app_->site.waiting(logout), 1);
                app_->site.close();
                app_->site.release(logout);
            }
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
        if (atBalance) {
            // The balance was asked (a read the network layer may send again on its own), and no
            // transfer back was sent.
            if (site == QLatin1String("away"))
                QCOMPARE(app_->site.count(path), 0);
            else
                QVERIFY(app_->site.count(path) >= 1);
            QCOMPARE(app_->site.count(logout), 1);
            QCOMPARE(app_->site.count(transfer), 0);
        } else {
            QCOMPARE(app_->site.count(path), site == QLatin1String("away") ? 0 : 1);
        }
    }

    // Fault: the failure and the line that says where the credit is ran together in the box
    // ("...menolak sambungan Kredit yang..."): the site's and the transport's texts end without a
    // full stop, and the line break between the two read as the box's own wrapping.
    void theHintStandsApartFromTheFailure_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("language");
        for (const char* layout : {"my", "origin", "t5"})
            for (const char* language : {"en", "ms_MY"})
                QTest::addRow("%s, %s", layout, language) << QString::fromLatin1(layout) << QString::fromLatin1(language);
    }
    void theHintStandsApartFromTheFailure()
    {
        QFETCH(QString, layout);
        QFETCH(QString, language);
        engine::Navigator* nav = start(layout, language);
        QVERIFY(nav);
        app_->site.close();

        QPointer<GamePage> page = qobject_cast<GamePage*>(
            GamePage::open(nav, test_support::aGame(), test_support::launched(QStringLiteral("https://provider.example/play")))
                ->content());
        QVERIFY(page);
        const std::optional<Box> told = closeAndRead(page, nav, QStringLiteral("credit_left_%1_%2").arg(layout, language));
        QVERIFY(told);
        const Box box = *told;
        QWidget* text = showing(nav->current()->content(), box.text);
        QVERIFY2(text, qPrintable(box.text));
        QCOMPARE(blankLinesIn(nav, text), 1);
    }

    // Fault: a session the site ended on a game's close left the credit in the provider wallet,
    // and the session-expired box said nothing of it. The box says where the credit is when the
    // entry moved it in (the site answered the transfer done) or the close found it there, and
    // nothing of credit when none was moved in and none found (an empty main wallet, a refused
    // transfer): credit is never said to be where the site did not put it.
    void sessionEndedOnClose_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("entry");      // "moved": 100 moved in; "empty": an empty main wallet;
                                                 // "refused": the transfer in refused
        QTest::addColumn<QByteArray>("expiredAt");  // the close's request the site answers 401
        QTest::addColumn<bool>("told");
        QTest::addColumn<QString>("language");
        for (const char* layout : {"my", "origin", "t5"}) {
            const QString l = QString::fromLatin1(layout);
            QTest::addRow("%s: 100 moved in, balance read expired", layout) << l << "moved" << kBalance << true << "en";
            QTest::addRow("%s: 100 moved in, balance read expired, Malay", layout)
                << l << "moved" << kBalance << true << "ms_MY";
            QTest::addRow("%s: 100 moved in, transfer back expired", layout) << l << "moved" << kTransferOut << true << "en";
            QTest::addRow("%s: nothing moved in, balance read expired", layout) << l << "empty" << kBalance << false << "en";
            QTest::addRow("%s: transfer in refused, balance read expired", layout)
                << l << "refused" << kBalance << false << "en";
            // Credit of an earlier game, found by this close and not moved back.
            QTest::addRow("%s: nothing moved in, 100 found, transfer back expired", layout)
                << l << "empty" << kTransferOut << true << "en";
        }
    }
    void sessionEndedOnClose()
    {
        QFETCH(QString, layout);
        QFETCH(QString, entry);
        QFETCH(QByteArray, expiredAt);
        QFETCH(bool, told);
        QFETCH(QString, language);
        engine::Navigator* nav = start(layout, language);
        QVERIFY(nav);
        AuthManager::instance().app().transferSettingsOn = false;
        GameManager::instance().inGame = false;
        test_support::answerGameSession(
            app_->site, {.wallet = entry == QLatin1String("empty") ? QStringLiteral("0") : QStringLiteral("100.00"),
                         .providerBalance = QStringLiteral("100"),
                         .gameUrl = QStringLiteral("https://provider.example/play")});
        if (entry == QLatin1String("refused"))
            app_->site.answer("/PluginApi/transferIn", Reply::envelope(QJsonValue(), 3, QStringLiteral("Provider busy")));

        auto* control = new QWidget(app_->top());
        kit::GameLauncher launcher(control);
        QSignalSpy ended(&launcher, &kit::GameLauncher::finished);
        launcher.launch(test_support::aGame());
        QVERIFY(ended.wait(5000));
        QTRY_VERIFY(qobject_cast<GamePage*>(nav->current()->content()));
        QPointer<GamePage> page = qobject_cast<GamePage*>(nav->current()->content());
        QCOMPARE(app_->site.count("/PluginApi/transferIn"), entry == QLatin1String("empty") ? 0 : 1);

        app_->site.answer(expiredAt, expired());
        const std::optional<Box> shown =
            closeAndRead(page, nav, QStringLiteral("session_end_%1_%2_%3").arg(layout, entry, language));
        QVERIFY(shown);
        const Box box = *shown;
        QCOMPARE(box.title, i18n("sessionExpiredTitle"));
        if (told) {
            QVERIFY2(box.text.startsWith(i18n("authOutOfDate")) && box.text.endsWith(i18n("creditLeftAfterSessionEndHint")),
                     qPrintable(box.text));
        } else {
            QCOMPARE(box.text, i18n("authOutOfDate"));
        }
        QVERIFY(!AuthManager::instance().isLogin());
        QTest::mouseClick(box.ok, Qt::LeftButton);
        QTRY_COMPARE(nav->depth(), 1);
    }

    // Fault: with the site away, a launch with an amount to move said the credit moved for the
    // game was in its provider's wallet, while no request had reached the site and every
    // provider wallet was empty: the transfer counted as sent once asked for. A transfer that
    // never reached the site moved nothing; one the site received and answered unclearly, or not
    // in time, may have, and the player is told where the credit is.
    // Fault: a transfer the site refused (a non-zero code, a 503) counted as sent: the provider
    // wallet was asked for its balance, and when that read failed the player was told the credit
    // was still there, while nothing had moved. A refusal moved nothing: the launch's failure
    // alone, and nothing asked of the provider wallet.
    void launchFailureSaysOnlyWhatHappenedToTheCredit_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("site");  // "away", "unknown host", "refused", "refused 503"; or what
                                            // the site answers a transfer it carried out: a status,
                                            // "cut", "silent"
        QTest::addColumn<bool>("moved");    // the site moved the credit
        for (const char* layout : {"my", "origin", "t5"}) {
            const QString l = QString::fromLatin1(layout);
            QTest::addRow("%s: site away", layout) << l << "away" << false;
            QTest::addRow("%s: host not found", layout) << l << "unknown host" << false;
            QTest::addRow("%s: transfer refused", layout) << l << "refused" << false;
            QTest::addRow("%s: transfer answered 503", layout) << l << "refused 503" << false;
            for (const char* status : {"500", "502", "504"})
                QTest::addRow("%s: transfer carried out, answered %s", layout, status) << l << status << true;
            QTest::addRow("%s: transfer carried out, cut off", layout) << l << "cut" << true;
            QTest::addRow("%s: transfer carried out, never answered", layout) << l << "silent" << true;
        }
    }
    void launchFailureSaysOnlyWhatHappenedToTheCredit()
    {
        QFETCH(QString, layout);
        QFETCH(QString, site);
        QFETCH(bool, moved);
        engine::Navigator* nav = start(layout);
        QVERIFY(nav);
        AuthManager::instance().app().transferSettingsOn = true;
        Settings::instance().setTransVal(GameMaker::jili, 100);
        keepWallets();
        if (site == QLatin1String("away")) {
            app_->site.close();
        } else if (site == QLatin1String("unknown host")) {
            HttpConnect::instance().setBaseUrl(QUrl(QStringLiteral("http://pellorin-site.invalid")));
        } else if (site.startsWith(QLatin1String("refused"))) {
            // The site refuses the transfer and moves nothing; the game does not open, and a
            // return would not read the provider balance.
            app_->site.answer("/PluginApi/transferIn", site == QLatin1String("refused")
                                                           ? Reply::envelope(QJsonValue(), 3, QStringLiteral("Provider busy"))
                                                           : gatewayPage(503));
            app_->site.answer("/PluginApi/launchGameMobile", Reply::envelope(QJsonValue(), 2, QStringLiteral("Game closed")));
            app_->site.answer(kBalance, gatewayPage(502));
        } else {
            // The site carries the transfer out and answers it so; the game does not open, and the
            // return cannot read the provider balance.
            app_->site.handler = [this, site](const Request& request) {
                const Reply reply = wallets_.answer(request);
                if (request.path() != "/PluginApi/transferIn")
                    return reply;
                if (site == QLatin1String("cut"))
                    return Reply::hangUp();
                if (site == QLatin1String("silent"))
                    return Reply::stalled();
                return gatewayPage(site.toInt());
            };
            app_->site.answer("/PluginApi/launchGameMobile", Reply::envelope(QJsonValue(), 2, QStringLiteral("Game closed")));
            app_->site.answer(kBalance, gatewayPage(502));
            if (site == QLatin1String("silent"))
                HttpConnect::instance().setDeadline(std::chrono::milliseconds(600));
        }

        QVERIFY(launched(new QWidget(app_->top())));
        QTRY_VERIFY(boxOf(nav->current()));
        test_support::settle(nav);
        test_support::saveToGallery(nav->grab().toImage(), QStringLiteral("kit"),
                                    QStringLiteral("launch_failed_%1_%2").arg(layout, QString(site).replace(' ', '_')));
        const QString text = boxOf(nav->current())->text;
        if (moved) {
            QVERIFY2(text.startsWith(QLatin1String("Exception: ")) &&
                         text.endsWith(QLatin1Char('\n') + i18n("creditLeftInGameWalletHint")),
                     qPrintable(text));
        } else if (site.startsWith(QLatin1String("refused"))) {
            QCOMPARE(text, QStringLiteral("Exception: Game closed"));
        } else {
            QCOMPARE(text, PlainException(i18n(site == QLatin1String("away") ? "transportRefused" : "transportHostNotFound"))
                               .text());
        }
        QVERIFY(!aGamePageIn(nav));
        // Nothing is asked of a provider wallet no credit went into.
        if (!moved) {
            QCOMPARE(app_->site.count("/PluginApi/logoutGame"), 0);
            QCOMPARE(app_->site.count(kBalance), 0);
        }
        // The site's wallets: where the box says the credit is, or where it was.
        QCOMPARE(app_->site.count("/PluginApi/transferIn"), moved || site.startsWith(QLatin1String("refused")) ? 1 : 0);
        QCOMPARE(app_->site.count(kTransferOut), 0);
        QCOMPARE(wallets_.main, moved ? 250.5 : 350.5);
        QCOMPARE(wallets_.provider.value(test_support::kGamePlatform), moved ? 100.0 : 0.0);
        QVERIFY(!GameManager::instance().inGame);
    }

    // Fault: a launch the site answered 401 after it had moved the credit in logged the player
    // out, and the session-expired box said nothing of the credit left in the provider wallet.
    // It names it once the site has moved it, or may have, and only then.
    // Fault: a transfer whose outcome was left open (the site carried it out and answered 500,
    // or the connection was cut), then a 401 on the launch: the box said nothing of the credit,
    // while a 500 on the launch after the same transfer said where it was.
    void sessionEndedAtTheLaunch_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("transfer");  // "done", "refused", or carried out and answered
                                                // "500" or "cut"
        QTest::addColumn<int>("expiredAt");     // the launch the site answers 401: 1 or 2
        for (const char* layout : {"my", "origin", "t5"}) {
            const QString l = QString::fromLatin1(layout);
            QTest::addRow("%s: 100 moved in, launch expired", layout) << l << "done" << 1;
            QTest::addRow("%s: 100 moved in, second launch expired", layout) << l << "done" << 2;
            QTest::addRow("%s: transfer refused, launch expired", layout) << l << "refused" << 1;
            QTest::addRow("%s: transfer carried out, answered 500, launch expired", layout) << l << "500" << 1;
            QTest::addRow("%s: transfer carried out, cut off, launch expired", layout) << l << "cut" << 1;
        }
    }
    void sessionEndedAtTheLaunch()
    {
        QFETCH(QString, layout);
        QFETCH(QString, transfer);
        QFETCH(int, expiredAt);
        engine::Navigator* nav = start(layout);
        QVERIFY(nav);
        AuthManager::instance().app().transferSettingsOn = true;
        Settings::instance().setTransVal(GameMaker::jili, 100);
        keepWallets();
        const bool moved = transfer != QLatin1String("refused");
        if (!moved)
            app_->site.answer("/PluginApi/transferIn", Reply::envelope(QJsonValue(), 3, QStringLiteral("Provider busy")));
        if (transfer == QLatin1String("500") || transfer == QLatin1String("cut")) {
            app_->site.handler = [this, transfer](const Request& request) {
                const Reply reply = wallets_.answer(request);
                if (request.path() != "/PluginApi/transferIn")
                    return reply;
                return transfer == QLatin1String("cut") ? Reply::hangUp() : gatewayPage(500);
            };
        }
        if (expiredAt == 2)
            app_->site.answerOnce("/PluginApi/launchGameMobile", Reply::envelope(QJsonValue(), 2, QStringLiteral("Game closed")));
        app_->site.answer("/PluginApi/launchGameMobile", expired());

        QVERIFY(launched(new QWidget(app_->top())));
        QTRY_VERIFY(boxOf(nav->current()));
        test_support::settle(nav);
        test_support::saveToGallery(nav->grab().toImage(), QStringLiteral("kit"),
                                    QStringLiteral("launch_expired_%1_%2_%3").arg(layout, transfer).arg(expiredAt));
        const Box box = *boxOf(nav->current());
        QCOMPARE(box.title, i18n("sessionExpiredTitle"));
        if (moved) {
            QVERIFY2(box.text.startsWith(i18n("authOutOfDate")) && box.text.endsWith(i18n("creditLeftAfterSessionEndHint")),
                     qPrintable(box.text));
        } else {
            QCOMPARE(box.text, i18n("authOutOfDate"));
        }
        QVERIFY(!AuthManager::instance().isLogin());
        QVERIFY(!aGamePageIn(nav));
        QCOMPARE(app_->site.count("/PluginApi/launchGameMobile"), expiredAt);
        QCOMPARE(app_->site.count(kTransferOut), 0);
        QCOMPARE(wallets_.main, moved ? 250.5 : 350.5);
        QCOMPARE(wallets_.provider.value(test_support::kGamePlatform), moved ? 100.0 : 0.0);
        QTest::mouseClick(box.ok, Qt::LeftButton);
        QTRY_COMPARE(nav->depth(), 1);
    }

    // Fault: the player left before the game opened, its credit could not be moved back, and
    // only a log line said so: no later notice named the credit in the provider wallet. The next
    // session-expired box does.
    // Fault: when the entry's transfer had been left without a clear answer (the site carried it
    // out and answered 500, or cut the connection) and the return could not read the provider
    // balance, the credit was recorded nowhere: the next box said nothing of it.
    void abandonedEntryLeavesItsCreditNamed_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("transfer");   // how the site answered the transfer it carried out:
                                                 // "done", "500", "cut"
        QTest::addColumn<QString>("returned");   // what stops the return: "transfer out refused",
                                                 // "balance 502", "balance unreadable"
        QTest::addColumn<QString>("logged");     // the end of the log line that says where the credit is
        const QString refusedOut = QStringLiteral("Exception: Transfer refused");
        for (const char* layout : {"my", "origin", "t5"}) {
            const QString l = QString::fromLatin1(layout);
            QTest::newRow(layout) << l << "done" << "transfer out refused" << refusedOut;
            QTest::addRow("%s: transfer answered 500, balance 502", layout)
                << l << "500" << "balance 502" << PlainException(i18n("unexpectedError")).text();
            QTest::addRow("%s: transfer cut off, balance unreadable", layout) << l << "cut" << "balance unreadable" << "";
        }
    }
    void abandonedEntryLeavesItsCreditNamed()
    {
        QFETCH(QString, layout);
        QFETCH(QString, transfer);
        QFETCH(QString, returned);
        QFETCH(QString, logged);
        engine::Navigator* nav = start(layout);
        QVERIFY(nav);
        AuthManager::instance().app().transferSettingsOn = true;
        Settings::instance().setTransVal(GameMaker::jili, 100);
        keepWallets();
        // The entry is left while this request waits for its answer.
        const QByteArray waitingAt = transfer == QLatin1String("done") ? "/PluginApi/launchGameMobile" : "/PluginApi/transferIn";
        if (transfer != QLatin1String("done")) {
            app_->site.handler = [this, transfer](const Request& request) {
                const Reply reply = wallets_.answer(request);
                if (request.path() != "/PluginApi/transferIn")
                    return reply;
                return transfer == QLatin1String("cut") ? Reply::hangUp() : gatewayPage(500);
            };
        }
        app_->site.hold(waitingAt);
        if (returned == QLatin1String("transfer out refused"))
            app_->site.answer(kTransferOut, Reply::envelope(QJsonValue(), 3, QStringLiteral("Transfer refused")));
        else if (returned == QLatin1String("balance 502"))
            app_->site.answer(kBalance, gatewayPage(502));
        else
            app_->site.answer(kBalance, Reply::json("{\"code\":0,\"data\":{\"data\":{\"bal"));
        const QString warning = QStringLiteral("^the credit of an abandoned game entry stays in provider wallet 9 until it is "
                                               "collected: %1$")
                                    .arg(logged.isEmpty() ? QStringLiteral(".+") : QRegularExpression::escape(logged));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

        QPointer<QWidget> control = new QWidget(app_->top());
        auto* launcher = new kit::GameLauncher(control);
        launcher->launch(test_support::aGame());
        QTRY_COMPARE(app_->site.waiting(waitingAt), 1);
        delete control;
        app_->site.release(waitingAt);
        QTRY_COMPARE(app_->site.count(kBalance), 1);
        QTRY_COMPARE(GameManager::instance().movesInLine(test_support::kGamePlatform), 0);
        // Nobody was there to be told.
        QCOMPARE(nav->depth(), 1);
        QCOMPARE(wallets_.provider.value(test_support::kGamePlatform), 100.0);
        QCOMPARE(wallets_.main, 250.5);
        // The credit went nowhere else, and no launch was asked once the entry was left.
        QCOMPARE(app_->site.count("/PluginApi/transferIn"), 1);
        QCOMPARE(app_->site.count(kTransferOut), returned == QLatin1String("transfer out refused") ? 1 : 0);
        QCOMPARE(app_->site.count("/PluginApi/launchGameMobile"), transfer == QLatin1String("done") ? 1 : 0);

        // The next request of any screen meets the end of the session.
        kit::handleFailure(app_->top(), std::make_exception_ptr(AuthFailedException()));
        QTRY_VERIFY(boxOf(nav->current()));
        const Box box = *boxOf(nav->current());
        QCOMPARE(box.title, i18n("sessionExpiredTitle"));
        QVERIFY2(box.text.startsWith(i18n("authOutOfDate")) && box.text.endsWith(i18n("creditLeftAfterSessionEndHint")),
                 qPrintable(box.text));
        QTest::mouseClick(box.ok, Qt::LeftButton);
        QTRY_COMPARE(nav->depth(), 1);
    }

    // Fault (seen in the template-5 layout): the game's bar showed the main wallet as it was
    // before the credit moved in (1,000 after 10 went into the game): the bar kept the balance
    // it was drawn with, and the site pushes the new one once it has taken the transfer, which
    // may be after the game opened.
    void theBarShowsTheMainWalletAfterTheMove_data()
    {
        QTest::addColumn<QString>("layout");
        for (const char* layout : {"my", "origin", "t5"})
            QTest::newRow(layout) << QString::fromLatin1(layout);
    }
    void theBarShowsTheMainWalletAfterTheMove()
    {
        QFETCH(QString, layout);
        engine::Navigator* nav = start(layout);
        QVERIFY(nav);
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
        AuthManager::instance().app().transferSettingsOn = true;
        Settings::instance().setTransVal(GameMaker::jili, 10);
        keepWallets(1000);
        AuthManager::instance().setBalance(1000);

        QVERIFY(launched(new QWidget(app_->top())));
        QTRY_VERIFY(qobject_cast<GamePage*>(nav->current()->content()));
        auto* page = qobject_cast<GamePage*>(nav->current()->content());
        QVERIFY(page->balanceLabel());
        QVERIFY2(page->balanceLabel()->text().contains(QLatin1String(">1,000<")), qPrintable(page->balanceLabel()->text()));

        // The push channel brings the main wallet the site has after the move.
        QCOMPARE(wallets_.main, 990.0);
        emit SocketIOConnect::instance().balanceRead(wallets_.main);
        QTRY_VERIFY(page->balanceLabel());
        QVERIFY2(page->balanceLabel()->text().contains(QLatin1String(">990<")), qPrintable(page->balanceLabel()->text()));
        test_support::settle(nav);
        test_support::saveToGallery(nav->grab().toImage(), QStringLiteral("kit"), QStringLiteral("game_bar_after_move_%1").arg(layout));
    }
};

QTEST_MAIN(TstGameCredit)
#include "tst_game_credit.moc"
