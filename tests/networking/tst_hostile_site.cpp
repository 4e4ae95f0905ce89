// The money operations against a hostile site: a reply that drips one byte at a time, a
// same-origin redirect loop (307 and 308), a refusal that still carries a list, a refusal with a
// message, a success that breaks off before its declared length. Whatever the site does, every
// operation ends within its deadline, reports the failure (or the refusal its screen shows), and
// its money request reaches the site once. The figures of the whole table are printed at the end.
// A second table holds hostile cases that must each end within a deadline, with the outcome the
// player must be told, and with each request seen by the site at most once. A third part gives
// the session a token that is none (a line break, a NUL, a non-ASCII character), by a log-in
// reply or from the device's store: no session is made of it and no request carries it.

#include "engine/image_cache.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "networking/http_client.h"
#include "networking/http_connect.h"
#include "services/auth_manager.h"
#include "services/game_manager.h"
#include "services/session_flow.h"
#include "services/settings.h"
#include "support/app_fixture.h"
#include "support/await_task.h"
#include "support/client_requests.h"
#include "support/loop_clock.h"
#include "util/settled_task.h"
#include "util/used_exception.h"
#include "util/user.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

using namespace test_support;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kPlatform = 9;
const QString kRefusal = QStringLiteral("Refused by the site");

HttpConnect& api() { return HttpConnect::instance(); }

Game game()
{
    Game g;
    g.code = QStringLiteral("GE01");
    g.gamePlatformId = kPlatform;
    g.maker = GameMaker::jili;
    return g;
}

// One operation as its screen runs it; it answers what the screen would show on a normal end.
struct Operation {
    QByteArray path;  // the request the hostile reply answers (the money request, where there is one)
    bool moves = true;  // a request that moves money: it must reach the site once
    std::function<QCoro::Task<QString>(QWidget* context)> run;
    // Whether a normal end carries the failure to the player (a screen that shows the server's
    // words, a false, no result, a game opened under the failure); anything else that ends
    // normally took the failure for success.
    std::function<bool(const QString& shown)> conveysFailure = [](const QString&) { return false; };
};

QCoro::Task<QString> done(QCoro::Task<void> task)
{
    co_await std::move(task);
    co_return QStringLiteral("done");
}

QMap<QString, Operation> operations()
{
    QMap<QString, Operation> ops;
    ops.insert("transfer-in", {"/PluginApi/transferIn", true, [](QWidget*) { return done(api().transferIn(kPlatform, 25)); }});
    ops.insert("transfer-out", {"/PluginApi/transferOut", true, [](QWidget*) { return done(api().transferOut(kPlatform, 25)); }});
    ops.insert("deposit", {"/Deposit/apply", true, [](QWidget*) -> QCoro::Task<QString> {
                               const DepositOrder order{.amount = 100, .channelId = 1, .bankId = 2, .payId = 3};
                               auto task = api().depositApply(order);
                               co_await std::move(task);
                               co_return QStringLiteral("applied");
                           }});
    ops.insert("withdrawal", {"/Withdrawal/apply", true, [](QWidget*) -> QCoro::Task<QString> {
                                  const WithdrawalOrder order{.accountId = 5, .amount = 100, .password = QStringLiteral("1234")};
                                  auto task = api().withdrawalApply(order);
                                  co_await std::move(task);
                                  co_return QStringLiteral("applied");
                              }});
    ops.insert("wallet collect", {"/PluginApi/walletCollect", true, [](QWidget*) -> QCoro::Task<QString> {
                                      const QList<PluginWallet> wallets = co_await api().walletCollect();
                                      co_return QStringLiteral("collected %1").arg(wallets.size());
                                  }});
    ops.insert("promotion apply",
               {"/Promotion/apply", true,
                [](QWidget*) -> QCoro::Task<QString> {
                    Promotion promotion;
                    promotion.id = 7;
                    auto task = api().promotionApply(promotion);
                    co_return (co_await std::move(task)).value_or(QStringLiteral("<none>"));
                }});
    ops.insert("red-packet apply", {"/RedPacket/apply", true,
                                    [](QWidget*) -> QCoro::Task<QString> {
                                        auto task = api().rpapply(QStringLiteral("alice"), QStringLiteral("rp-1"));
                                        co_return (co_await std::move(task)).value_or(QStringLiteral("<none>"));
                                    }});
    ops.insert("bank add", {"/UserBank/add", true,
                            [](QWidget*) -> QCoro::Task<QString> {
                                auto task = api().addBank(QStringLiteral("Ali"), QStringLiteral("KL"), 2, QStringLiteral("123456"));
                                co_return (co_await std::move(task)) ? QStringLiteral("true") : QStringLiteral("false");
                            },
                            [](const QString& shown) { return shown == QLatin1String("false"); }});
    ops.insert("wallet", {"/Me/wallet", false, [](QWidget*) -> QCoro::Task<QString> {
                              const double balance = co_await api().wallet();
                              co_return QString::number(balance);
                          }});
    ops.insert("game entry", {"/PluginApi/transferIn", true,
                              [](QWidget* context) -> QCoro::Task<QString> {
                                  auto task = GameManager::instance().enterGame(game(), context);
                                  const ApiResult result = co_await std::move(task);
                                  co_return result.message ? QStringLiteral("failure: ") + *result.message
                                                           : QStringLiteral("launched");
                              },
                              // The game opens with the failure shown over it.
                              [](const QString& shown) { return shown.startsWith(QLatin1String("failure: ")); }});
    ops.insert("game leave", {"/PluginApi/transferOut", true, [](QWidget*) { return done(GameManager::instance().leaveGame(game())); }});
    return ops;
}

QMap<QString, std::function<Reply(const QByteArray& path)>> hostileReplies()
{
    return {
        {"drip", [](const QByteArray&) { return Reply::dripping(50ms); }},
        {"307 loop", [](const QByteArray& path) { return Reply::redirect(307, path); }},
        {"308 loop", [](const QByteArray& path) { return Reply::redirect(308, path); }},
        {"refusal with a list", [](const QByteArray&) { return Reply::envelope(QJsonArray(), 1, kRefusal); }},
        {"refusal with a message", [](const QByteArray&) { return Reply::envelope(QJsonValue::Undefined, 1, kRefusal); }},
        {"broken-off success", [](const QByteArray&) {
             return Reply::brokenOff(R"({"code":0,"message":"ok","data":[{"gameType":9,"balance":"0"}]})", 12);
         }},
    };
}

// The short deadline the second table runs with.
constexpr std::chrono::milliseconds kDeadline = 1000ms;
// What a flow may take past its deadline to end, in the time of the event loop.
constexpr std::chrono::milliseconds kLatency = 250ms;
// A stall of the process that may overtake a case's timing (the narrowest margin between a reply
// held back and the end of the client's wait for it is 83 ms), and the runs a case then gets.
constexpr std::chrono::milliseconds kStallOvertaking = 50ms;
constexpr int kRuns = 4;
// How often a dripping reply of the second table sends a byte.
constexpr std::chrono::milliseconds kDrip = 50ms;

// What the test has at hand to run a case.
struct Rig {
    AppFixture& app;
    std::unique_ptr<engine::ImageCache>& pictures;
    // The screen a game was launched from, for the cases that leave it.
    QPointer<QWidget> screen = {};
};

// One case of the second table: what the site does, what runs against it, and what must come of
// it: the outcome, the longest it may take (in deadlines) and the requests the site saw.
struct Hostile {
    std::function<void(Rig&)> script;
    std::function<QCoro::Task<QString>(Rig&)> run;
    QString outcome;
    double deadlines = 1.0;
    QMap<QByteArray, int> seen;
    // Reads the client asks exactly this many times, and that reach the site at least as often:
    // the network layer may send a read again on a new connection of its own accord (see the
    // case that names it). A money order is never sent again: it stays in `seen`.
    QMap<QByteArray, int> asked = {};
    // A path the site drips its reply on for ever: the drip, not the wall clock, times the case.
    QByteArray drip;
    // The site answers a request before the client's time for it is up (a reply held back for a
    // part of a deadline): a stall of the process can make the client give up first, and send
    // fewer requests after it than `seen` says. Never more.
    bool answersInTime = false;
};

// A reply the site keeps back until `after` has passed.
void answerLate(Rig& rig, const QByteArray& path, std::chrono::milliseconds after)
{
    rig.app.site.hold(path);
    QTimer::singleShot(after, rig.app.nav.get(), [site = &rig.app.site, path] { site->release(path); });
}

// An envelope of success made larger than `bytes` with a field nobody reads.
QByteArray paddedWallet(qsizetype bytes)
{
    return R"({"code":0,"message":"","data":{"amount":"12.50"},"pad":")" + QByteArray(bytes, 'x') + R"("})";
}

QByteArray paddedOrder(qsizetype bytes)
{
    return R"({"code":0,"message":"ok","data":{"url":"https://pay.example/1"},"pad":")" + QByteArray(bytes, 'x') + R"("})";
}

constexpr qint64 kReplyCap = 64 * 1024;

QCoro::Task<QString> enter(Rig& rig)
{
    const ApiResult result = co_await GameManager::instance().enterGame(game(), rig.app.nav.get());
    co_return result.message ? QStringLiteral("launched with a failure") : QStringLiteral("launched");
}

// An entry from a screen of its own, which the case may take away: left behind, it says whether
// the credit its transfer may have moved is named for the session's end.
QCoro::Task<QString> enterFromAScreen(Rig& rig)
{
    rig.screen = new QWidget(rig.app.nav.get());
    QCoro::Task<ApiResult> entering = GameManager::instance().enterGame(game(), AmountQuestion(rig.screen.data()));
    const Settled<ApiResult> entry = co_await settled(std::move(entering));
    if (entry.error && failedWith<GameEntryAbandoned>(entry.error))
        co_return GameManager::instance().creditInGames() ? QStringLiteral("left, credit named")
                                                          : QStringLiteral("left, nothing named");
    if (entry.error)
        std::rethrow_exception(entry.error);
    co_return QStringLiteral("launched");
}

QCoro::Task<QString> leave(Rig&)
{
    co_await GameManager::instance().leaveGame(game());
    co_return QStringLiteral("left");
}

QCoro::Task<QString> reload(Rig&)
{
    co_await GameManager::instance().reTransPoints(game());
    co_return QStringLiteral("reloaded");
}

QCoro::Task<QString> deposit(Rig&)
{
    const DepositOrder order{.amount = 100, .channelId = 1, .bankId = 2, .payId = 3};
    co_await api().depositApply(order);
    co_return QStringLiteral("placed");
}

QCoro::Task<QString> withdraw(Rig&)
{
    const WithdrawalOrder order{.accountId = 5, .amount = 100, .password = QStringLiteral("1234")};
    co_await api().withdrawalApply(order);
    co_return QStringLiteral("placed");
}

QCoro::Task<QString> mainWallet(Rig&)
{
    const double balance = co_await api().wallet();
    co_return QString::number(balance);
}

QCoro::Task<QString> picture(Rig& rig)
{
    engine::ImageCache::Options options;
    options.directory = QDir(rig.app.doubles.appDirectories->cacheDirectory()).filePath(QStringLiteral("images"));
    options.transferTimeout = 60s;
    options.deadline = kDeadline;
    rig.pictures = std::make_unique<engine::ImageCache>(options);
    const engine::ImageResult result = co_await rig.pictures->load(QUrl(rig.app.site.origin() + "/pictures/banner.png"));
    co_return result.ok() ? QStringLiteral("picture") : QStringLiteral("no picture");
}

// The outcome of a case as the table names it.
QString caseOutcome(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const CreditLeftException& e) {
        return e.text().endsWith(i18n("creditLeftInGameWalletHint")) ? QStringLiteral("credit left") : e.text();
    } catch (const SessionEndedInGameException&) {
        return QStringLiteral("session ended, credit named");
    } catch (const AuthFailedException&) {
        return QStringLiteral("session ended");
    } catch (const GameEntryEndedWithSession&) {
        return QStringLiteral("ended with its session");
    } catch (const OutcomeUnknownException&) {
        return QStringLiteral("unknown");
    } catch (const AppException& e) {
        if (e.text() == PlainException(i18n("replyTooLargeError")).text())
            return QStringLiteral("too large");
        return QStringLiteral("failed: ") + e.text();
    } catch (const test_await::TaskStillRunning&) {
        return QStringLiteral("did not end");
    } catch (...) {
        return QStringLiteral("failed");
    }
}

QMap<QString, Hostile> hostileTable()
{
    const QByteArray depositPath = "/Deposit/apply", withdrawalPath = "/Withdrawal/apply", wallet = "/Me/wallet";
    const QByteArray in = "/PluginApi/transferIn", out = "/PluginApi/transferOut", launch = "/PluginApi/launchGameMobile";
    const QByteArray logout = "/PluginApi/logoutGame", balance = "/PluginApi/userBalance";
    const auto late = [](QByteArray path, double deadlines) {
        return [path, deadlines](Rig& rig) {
            answerLate(rig, path, std::chrono::milliseconds(qint64(deadlines * kDeadline.count())));
        };
    };
    const auto never = [](QByteArrayList paths) {
        return [paths](Rig& rig) {
            for (const QByteArray& path : paths)
                rig.app.site.answer(path, Reply::stalled());
        };
    };
    const auto both = [](std::function<void(Rig&)> a, std::function<void(Rig&)> b) {
        return [a, b](Rig& rig) {
            a(rig);
            b(rig);
        };
    };
    const auto reply = [](QByteArray path, Reply r) { return [path, r](Rig& rig) { rig.app.site.answer(path, r); }; };

    QMap<QString, Hostile> cases;
    // Fault: each request of a game flow had the whole deadline, so entering or leaving a game
    // could keep the player a minute. A flow has one deadline, a read before a money move a third.
    cases.insert("enter: transfer in answered late, launch never",
                 {both(late(in, 0.7), never({launch})), enter, "credit left", 1.0,
                  {{in, 1}, {launch, 1}, {logout, 0}, {balance, 0}, {out, 0}}, {}, {}, true});
    cases.insert("enter: transfer in never answered",
                 {never({in}), enter, "credit left", 1.0, {{wallet, 1}, {in, 1}, {launch, 0}, {out, 0}}});
    cases.insert("enter: main wallet slower than its share",
                 {late(wallet, 0.6), enter, "launched with a failure", 1.0, {{wallet, 1}, {in, 0}, {launch, 1}}});
    cases.insert("leave: log-out and balance never answered",
                 {never({logout, balance}), leave, "credit left", 1.0, {{logout, 1}, {balance, 1}, {out, 0}}});
    cases.insert("leave: balance answered late, transfer out never",
                 {both(late(balance, 0.25), never({out})), leave, "credit left", 1.0,
                  {{logout, 1}, {balance, 1}, {out, 1}}, {}, {}, true});
    cases.insert("reload: main wallet slower than its share",
                 {both(late(wallet, 0.6), never({in})), reload, "unknown", 0.5, {{wallet, 1}, {in, 0}}});
    // Fault: a transfer of a leave or a reload answered by a broken-down site or a gateway (500,
    // 502, 504), or cut off once it was sent, ended as a plain failure, with no word of the credit
    // the site may have moved; and a leave with the site away said nothing of the credit still in
    // the provider wallet. A 503 is the site not taking the request: a refusal, as for the money
    // orders. Nothing is sent again.
    const auto gatewayPage = [](int status) {
        return Reply::text("text/html", "<!DOCTYPE html><html><body>Gateway</body></html>", status);
    };
    const auto away = [](Rig& rig) { rig.app.site.close(); };
    const QString refusedPage = QStringLiteral("failed: ") + PlainException(i18n("unexpectedError")).text();
    for (const int status : {500, 502, 504}) {
        cases.insert(QStringLiteral("leave: transfer out answered %1").arg(status),
                     {reply(out, gatewayPage(status)), leave, "credit left", 1.0, {{balance, 1}, {out, 1}}});
        cases.insert(QStringLiteral("reload: transfer in answered %1").arg(status),
                     {reply(in, gatewayPage(status)), reload, "credit left", 1.0, {{wallet, 1}, {in, 1}}});
    }
    cases.insert("leave: transfer out cut off once sent",
                 {reply(out, Reply::hangUp()), leave, "credit left", 1.0, {{balance, 1}, {out, 1}}});
    cases.insert("reload: transfer in cut off once sent",
                 {reply(in, Reply::hangUp()), reload, "credit left", 1.0, {{wallet, 1}, {in, 1}}});
    cases.insert("leave: transfer out answered 503",
                 {reply(out, gatewayPage(503)), leave, refusedPage, 1.0, {{balance, 1}, {out, 1}}});
    cases.insert("reload: transfer in answered 503",
                 {reply(in, gatewayPage(503)), reload, refusedPage, 1.0, {{wallet, 1}, {in, 1}}});
    cases.insert("leave: site away", {away, leave, "credit left", 1.0, {{logout, 0}, {balance, 0}, {out, 0}}});
    // Fault: a leave whose game log-out went through but whose provider balance could not be
    // read ended as a plain failure, while no transfer back had been sent and the credit was
    // still in the provider wallet.
    // `path` is answered with `reply` on a connection that closes after it (a success by default);
    // the site is gone before the next request.
    const auto awayAfter = [](QByteArray path, Reply reply = Reply::unsized(R"({"code":0,"message":"","data":null})")) {
        return [path, reply](Rig& rig) {
            ScriptedSite& site = rig.app.site;
            site.answer(path, reply);
            site.hold(path);
            auto* watch = new QTimer(rig.app.nav.get());
            QObject::connect(watch, &QTimer::timeout, watch, [watch, &site, path] {
                if (site.waiting(path) == 0)
                    return;
                watch->deleteLater();
                site.close();
                site.release(path);
            });
            watch->start(5);
        };
    };
    for (const int status : {500, 502, 504})
        cases.insert(QStringLiteral("leave: balance answered %1").arg(status),
                     {reply(balance, gatewayPage(status)), leave, "credit left", 1.0, {{logout, 1}, {out, 0}}, {{balance, 1}}});
    cases.insert("leave: balance answered a page",
                 {reply(balance, gatewayPage(200)), leave, "credit left", 1.0, {{logout, 1}, {out, 0}}, {{balance, 1}}});
    cases.insert("leave: balance unreadable",
                 {reply(balance, Reply::json("{\"code\":0,\"data\":{\"data\":{\"bal")), leave, "credit left", 1.0,
                  {{logout, 1}, {out, 0}}, {{balance, 1}}});
    cases.insert("leave: balance cut off",
                 {reply(balance, Reply::brokenOff(R"({"code":0,"data":{"data":{"balance":"50"}}})", 12)), leave,
                  "credit left", 1.0, {{logout, 1}, {out, 0}}, {{balance, 1}}});
    cases.insert("leave: site away after the game log-out",
                 {awayAfter(logout), leave, "credit left", 1.0, {{logout, 1}, {balance, 0}, {out, 0}}});
    // Fault: an entry with an amount to move, the site away, told the player the credit moved for
    // the game was in its provider's wallet, while nothing had reached the site: the transfer
    // counted as sent once asked for. One that reached the site and got no clear answer may have
    // moved the credit, and no game opened: the player is told where it is.
    const auto held = [](std::function<void(Rig&)> script) {
        return [script](Rig& rig) {
            AuthManager::instance().app().transferSettingsOn = true;
            Settings::instance().setTransVal(GameMaker::jili, 25);
            script(rig);
        };
    };
    cases.insert("enter: site away",
                 {held(away), enter, QStringLiteral("failed: ") + PlainException(i18n("transportRefused")).text(), 1.0,
                  {{wallet, 0}, {in, 0}, {launch, 0}, {logout, 0}, {balance, 0}, {out, 0}}});
    for (const int status : {500, 502, 504}) {
        Reply page = Reply::unsized("<!DOCTYPE html><html><body>Gateway</body></html>");
        page.status = status;
        page.contentType = "text/html";
        cases.insert(QStringLiteral("enter: transfer in answered %1, then the site away").arg(status),
                     {held(awayAfter(in, page)), enter, "credit left", 1.0, {{in, 1}, {launch, 0}, {out, 0}}});
    }
    cases.insert("enter: transfer in cut off once sent, then the site away",
                 {held(awayAfter(in, Reply::hangUp())), enter, "credit left", 1.0, {{in, 1}, {launch, 0}, {out, 0}}});
    // Fault: a transfer in the site refused (a non-zero code, a 503) counted as sent: after a
    // failed launch the provider wallet was asked for its balance, and when that failed too the
    // player was told the credit was in the provider's wallet, while nothing had moved. The
    // launch's failure alone (the one launch after the failed transfer), and nothing asked of the
    // provider wallet.
    const auto launchRefused = reply(launch, Reply::envelope(QJsonValue(), 2, QStringLiteral("Game closed")));
    const auto balanceFails = reply(balance, gatewayPage(502));
    const QMap<QString, Reply> refusals{{"refused", Reply::envelope(QJsonValue(), 3, kRefusal)}, {"answered 503", gatewayPage(503)}};
    for (auto it = refusals.cbegin(); it != refusals.cend(); ++it)
        cases.insert(QStringLiteral("enter: transfer in %1, both launches refused").arg(it.key()),
                     {held(both(both(reply(in, it.value()), launchRefused), balanceFails)), enter,
                      QStringLiteral("failed: Exception: Game closed"), 1.0,
                      {{in, 1}, {launch, 1}, {logout, 0}, {balance, 0}, {out, 0}}});
    // Fault: a transfer whose outcome was left open, then a 401 on the launch: the session's end
    // said nothing of the credit that may have moved. A refused one moved nothing.
    cases.insert("enter: transfer in answered 500, launch expired",
                 {held(both(reply(in, gatewayPage(500)), reply(launch, Reply::json(R"({"code":401})", 401)))), enter,
                  "session ended, credit named", 1.0, {{in, 1}, {launch, 1}, {logout, 0}, {balance, 0}, {out, 0}}});
    cases.insert("enter: transfer in refused, launch expired",
                 {held(both(reply(in, Reply::envelope(QJsonValue(), 3, kRefusal)), reply(launch, Reply::json(R"({"code":401})", 401)))),
                  enter, "session ended", 1.0, {{in, 1}, {launch, 1}, {logout, 0}, {balance, 0}, {out, 0}}});
    // `path` is held; once a request of it waits, `meanwhile` runs, then the request is answered.
    const auto whileWaiting = [](QByteArray path, std::function<void(Rig&)> meanwhile) {
        return [path, meanwhile](Rig& rig) {
            rig.app.site.hold(path);
            auto* watch = new QTimer(rig.app.nav.get());
            QObject::connect(watch, &QTimer::timeout, watch, [watch, &rig, path, meanwhile] {
                if (rig.app.site.waiting(path) == 0)
                    return;
                watch->deleteLater();
                meanwhile(rig);
                rig.app.site.release(path);
            });
            watch->start(5);
        };
    };
    // Fault: an entry left while its transfer was on its way, answered without a clear outcome,
    // whose return could not read the provider balance, had its credit recorded nowhere: the
    // session's end did not name it. A refused transfer leaves nothing to name, or to move back.
    const auto leaveWhileWaiting = [whileWaiting](QByteArray path) {
        return whileWaiting(path, [](Rig& rig) { delete rig.screen; });
    };
    cases.insert("enter: left while the transfer in waits, answered 500, balance 502",
                 {held(both(both(reply(in, gatewayPage(500)), balanceFails), leaveWhileWaiting(in))), enterFromAScreen,
                  "left, credit named", 1.0, {{in, 1}, {launch, 0}, {logout, 1}, {balance, 1}, {out, 0}}});
    cases.insert("enter: left while the transfer in waits, refused",
                 {held(both(reply(in, Reply::envelope(QJsonValue(), 3, kRefusal)), leaveWhileWaiting(in))), enterFromAScreen,
                  "left, nothing named", 1.0, {{in, 1}, {launch, 0}, {logout, 0}, {balance, 0}, {out, 0}}});
    // Fault: the session an entry began in ended while its launch was on its way (a forced
    // log-out) and the player logged in again; the entry took the new session for its own
    // having ended, and its caller ended that one too. It ends by itself, nothing more is sent,
    // and its end is not an expiry its caller would take for the session in force.
    const auto nextSessionWhileWaiting = [whileWaiting](QByteArray path) {
        return whileWaiting(path, [](Rig&) {
            AuthManager& auth = AuthManager::instance();
            auth.logout();
            auth.setToken(QStringLiteral("tok-next"));
            auth.setUser(User{});
        });
    };
    cases.insert("enter: session ended and another begun while the launch waits",
                 {held(nextSessionWhileWaiting(launch)), enter, "ended with its session", 1.0,
                  {{in, 1}, {launch, 1}, {logout, 0}, {balance, 0}, {out, 0}}});
    // Nothing reached the site: the credit is still in the main wallet, nothing to tell.
    cases.insert("reload: site away",
                 {away, reload, QStringLiteral("failed: ") + PlainException(i18n("transportRefused")).text(), 1.0,
                  {{wallet, 0}, {in, 0}}});
    // Fault: only silence was timed on a picture, so one that dripped was never given up.
    cases.insert("picture dripping for ever",
                 {reply("/pictures/banner.png", Reply::dripping(kDrip)), picture, "no picture", 1.0,
                  {{"/pictures/banner.png", 1}}, {}, "/pictures/banner.png"});
    // Fault: a money order answered neither yes nor no was read as refused, and the form stayed
    // filled in for a second order.
    const auto unclear = [&](QByteArray path, QByteArray body) { return reply(path, Reply::json(body)); };
    const QByteArray zeroPointZero = R"({"code":0.0,"message":"Received","data":{"url":"https://pay.example/1"}})";
    const QByteArray noCode = R"({"message":"Received","data":{"url":"https://pay.example/1"}})";
    cases.insert("deposit: code 0.0", {unclear(depositPath, zeroPointZero), deposit, "unknown", 1.0, {{depositPath, 1}}});
    cases.insert("deposit: data without a code", {unclear(depositPath, noCode), deposit, "unknown", 1.0, {{depositPath, 1}}});
    cases.insert("deposit: code as text",
                 {unclear(depositPath, R"({"code":"1","message":"Received"})"), deposit, "unknown", 1.0, {{depositPath, 1}}});
    cases.insert("withdrawal: code 0.0",
                 {unclear(withdrawalPath, zeroPointZero), withdraw, "unknown", 1.0, {{withdrawalPath, 1}}});
    cases.insert("withdrawal: data without a code",
                 {unclear(withdrawalPath, noCode), withdraw, "unknown", 1.0, {{withdrawalPath, 1}}});
    // Fault: a reply of any size was read whole.
    cases.insert("main wallet: declared past the cap",
                 {reply(wallet, Reply::json(paddedWallet(2 * kReplyCap))), mainWallet, "too large", 1.0, {{wallet, 1}}});
    // The site closes the connection to end an answer without a declared length. Now and then,
    // on a busy machine, Qt's network layer then sends the read a second time on a new
    // connection of its own, while the client asked once (seen twice in about 1 run of 20): a
    // GET is repeated by the layer beneath the client, as a money order (whose body cannot be
    // read twice) never is. What is promised of this read is that the client asks it once.
    cases.insert("main wallet: growing past the cap, no length declared",
                 {reply(wallet, Reply::unsized(paddedWallet(2 * kReplyCap))), mainWallet, "too large", 1.0, {},
                  {{wallet, 1}}});
    cases.insert("deposit: answered past the cap",
                 {reply(depositPath, Reply::json(paddedOrder(2 * kReplyCap))), deposit, "unknown", 1.0, {{depositPath, 1}}});
    return cases;
}

// The table's figures, over every row.
struct Figures {
    int rows = 0;
    int hangs = 0;
    int duplicates = 0;
    int failuresTakenAsSuccess = 0;
};
Figures figures;

}  // namespace

class TstHostileSite : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;

private slots:
    void init()
    {
        // Silence alone never ends a request here: only the deadline can stop a drip.
        app = std::make_unique<AppFixture>(AppFixture::Options{.loggedIn = true, .window = true, .timeout = 60s});
        api().setDeadline(600ms);
        AuthManager::instance().app().transferSettingsOn = false;
        GameManager::instance().inGame = false;
        ScriptedSite& site = app->site;
        site.answer("/Me/wallet", Reply::envelope(QJsonObject{{"amount", "100.00"}}));
        site.answer("/PluginApi/launchGameMobile", Reply::envelope(QJsonObject{{"gameUrl", "https://provider.example/GE01"}}));
        site.answer("/PluginApi/logoutGame", Reply::envelope(QJsonValue()));
        site.answer("/PluginApi/userBalance", Reply::envelope(QJsonObject{{"data", QJsonObject{{"balance", 50}}}}));
    }
    void cleanup() { app.reset(); }

    void cleanupTestCase()
    {
        qInfo().noquote() << QStringLiteral("hostile site: %1 runs, %2 hangs, %3 duplicate money requests, "
                                            "%4 refusals or failures taken as success")
                                 .arg(figures.rows)
                                 .arg(figures.hangs)
                                 .arg(figures.duplicates)
                                 .arg(figures.failuresTakenAsSuccess);
    }

    void moneyOperations_data()
    {
        QTest::addColumn<QString>("hostile");
        QTest::addColumn<QString>("operation");
        for (const QString& hostile : hostileReplies().keys())
            for (const QString& operation : operations().keys())
                QTest::addRow("%s / %s", qPrintable(hostile), qPrintable(operation)) << hostile << operation;
    }
    void moneyOperations()
    {
        QFETCH(QString, hostile);
        QFETCH(QString, operation);
        const Operation op = operations().value(operation);
        app->site.answer(op.path, hostileReplies().value(hostile)(op.path));
        ++figures.rows;

        std::optional<QString> shown;
        QString failure;
        try {
            shown = test_await::awaitTask(op.run(app->nav.get()), 20s);
        } catch (const test_await::TaskStillRunning&) {
            ++figures.hangs;
            QFAIL("the operation did not end");
        } catch (const AppException& e) {
            failure = e.text();
        }
        const int reached = app->site.count(op.path);
        if (op.moves && reached > 1)
            ++figures.duplicates;
        if (shown && !op.conveysFailure(*shown))
            ++figures.failuresTakenAsSuccess;

        QVERIFY2(!shown || op.conveysFailure(*shown), qPrintable(*shown));
        if (!shown)
            QVERIFY(!failure.isEmpty());
        // A GET (the main wallet) follows a same-origin loop a few hops, then gives up.
        const bool followed = !op.moves && hostile.endsWith(QLatin1String("loop"));
        QCOMPARE(reached, followed ? 1 + networking::HttpClient::maxRedirects : 1);
        if (hostile == QLatin1String("drip") && !shown)
            QCOMPARE(failure, i18nTimeOut(operation));
    }

    // Each case ends by its deadline with the outcome the player must be told, and the site sees
    // each request at most once (the faults are named with the cases).
    void hostileCases_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : hostileTable().keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    void hostileCases()
    {
        QFETCH(QString, name);
        const Hostile hostile = hostileTable().value(name);
        for (int run = 1;; ++run) {
            api().setDeadline(kDeadline);
            api().setMaxReplyBytes(kReplyCap);
            std::unique_ptr<engine::ImageCache> pictures;
            Rig rig{*app, pictures};
            hostile.script(rig);
            std::map<QByteArray, std::unique_ptr<RepliesTakenIn>> asked;
            for (auto it = hostile.asked.cbegin(); it != hostile.asked.cend(); ++it)
                asked[it.key()] = std::make_unique<RepliesTakenIn>(QString::fromLatin1(it.key()));

            QElapsedTimer clock;
            clock.start();
            const LoopClock ran;
            QString outcome;
            try {
                outcome = test_await::awaitTask(hostile.run(rig), 4 * kDeadline);
            } catch (...) {
                outcome = caseOutcome(std::current_exception());
            }
            const qint64 elapsed = clock.elapsed();

            // What may come of a stall of the process (see below): a time past the bound, and in a
            // case whose site answers within the client's time, fewer requests after a step the
            // client gave up on. Anything else is a fault of the client's on any machine.
            QStringList faults;
            QStringList timing;
            if (outcome != hostile.outcome)
                faults << QStringLiteral("the outcome was \"%1\", not \"%2\"").arg(outcome, hostile.outcome);
            if (!hostile.drip.isEmpty()) {
                // The client must give up by its deadline while the site is still dripping. Told
                // by the wall clock that failed on a busy machine, whose stalls stretch every wait
                // of the process alike. The drip's bytes count the time the same event loop ran
                // instead: a stall only makes them fewer (a late timer does not catch up), so more
                // bytes than the deadline holds, and a coarse timer's early tick or two, mean a
                // later deadline.
                const qint64 bound = qint64(hostile.deadlines * double(kDeadline.count()) / double(kDrip.count())) + 2;
                const qint64 dripped = app->site.dripped(hostile.drip);
                if (dripped > bound)
                    timing << QStringLiteral("%1 bytes dripped (%2 ms), more than %3").arg(dripped).arg(elapsed).arg(bound);
            } else {
                // Told by the time the event loop ran, for the same reason: a stall of the process
                // is not the client's, while a deadline that fires late, or a request given one of
                // its own, passes with the loop idle and counts whole.
                const qint64 bound = qint64(hostile.deadlines * double(kDeadline.count())) + kLatency.count();
                if (ran.elapsed() > bound)
                    timing << QStringLiteral("%1 ms of the event loop (%2 ms), more than %3 ms")
                                  .arg(ran.elapsed())
                                  .arg(elapsed)
                                  .arg(bound);
            }
            for (auto it = hostile.seen.cbegin(); it != hostile.seen.cend(); ++it) {
                const int seen = app->site.count(it.key());
                if (seen == it.value())
                    continue;
                const QString fault = QStringLiteral("%1 seen %2 times, not %3")
                                          .arg(QString::fromLatin1(it.key()))
                                          .arg(seen)
                                          .arg(it.value());
                (hostile.answersInTime && seen < it.value() ? timing : faults) << fault;
            }
            for (auto it = hostile.asked.cbegin(); it != hostile.asked.cend(); ++it) {
                if (asked[it.key()]->count != it.value())
                    faults << QStringLiteral("%1 asked %2 times by the client, not %3")
                                  .arg(QString::fromLatin1(it.key()))
                                  .arg(asked[it.key()]->count)
                                  .arg(it.value());
                if (app->site.count(it.key()) < it.value())
                    faults << QStringLiteral("%1 seen %2 times, fewer than %3")
                                  .arg(QString::fromLatin1(it.key()))
                                  .arg(app->site.count(it.key()))
                                  .arg(it.value());
            }

            // The cases time the client against replies held back for a part of a deadline, so a
            // stall of the process longer than the narrowest of those margins may run another case
            // (a reply due before the client's deadline falls due with it, and the deadline goes
            // first). A run whose only faults are those a stall that long can cause is run again,
            // from a fresh start. A wrong outcome, or a request sent more often than the case says
            // (a money order sent twice), fails at once, stalled or not: a second run could only
            // hide it.
            const qint64 stalled = elapsed - ran.elapsed();
            if (faults.isEmpty() && !timing.isEmpty() && stalled > kStallOvertaking.count() && run < kRuns) {
                qInfo().noquote() << QStringLiteral("run %1 failed with the process stalled %2 ms: %3")
                                         .arg(run)
                                         .arg(stalled)
                                         .arg(timing.join(QLatin1String("; ")));
                asked.clear();
                pictures.reset();
                cleanup();
                init();
                continue;
            }
            faults << timing;
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
            return;
        }
    }

    // A GET follows a few hops on the same origin to its answer.
    void getFollowsASameOriginRedirect()
    {
        app->site.answerOnce("/Me/wallet", Reply::redirect(308, "/Me/wallet2"));
        app->site.answer("/Me/wallet2", Reply::envelope(QJsonObject{{"amount", "12.50"}}));
        QCOMPARE(test_await::awaitTask(api().wallet()), 12.5);
        QCOMPARE(app->site.paths(), (QStringList{"/Me/wallet", "/Me/wallet2"}));
    }

    // A refused amount sends nothing.
    void amountsThatCannotBeSent_data()
    {
        QTest::addColumn<double>("amount");
        // The money orders carry whole amounts only: the rows that are none reach the transfers.
        QTest::addColumn<std::optional<qint64>>("whole");
        QTest::newRow("zero") << 0.0 << std::optional<qint64>(0);
        QTest::newRow("negative") << -5.0 << std::optional<qint64>(-5);
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << std::optional<qint64>();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << std::optional<qint64>();
    }
    void amountsThatCannotBeSent()
    {
        QFETCH(double, amount);
        QFETCH(std::optional<qint64>, whole);
        const QString refused = PlainException(i18n("notValidNumber")).text();
        QCOMPARE(outcomeOf(done(api().transferIn(kPlatform, amount))), refused);
        QCOMPARE(outcomeOf(done(api().transferOut(kPlatform, amount))), refused);
        if (whole) {
            QCOMPARE(outcomeOf(api().depositApply({.amount = whole, .channelId = 1})), refused);
            QCOMPARE(outcomeOf(api().withdrawalApply({.accountId = 5, .amount = whole, .password = QStringLiteral("1234")})),
                     refused);
        }
        QVERIFY(app->site.requests.isEmpty());
    }

    // Fault: a token with a line break, given by a log-in reply or read back from the device's
    // store, went into the request header as it was and split it: the site read a 14-character
    // token and a header of the token's making. A token of anything but visible ASCII characters
    // makes no session: at log-in the reply is unreadable (as any reply the client cannot read,
    // not a refusal), at restore there is none kept, and no request carries any of it.
    void tokensThatAreNone_data()
    {
        QTest::addColumn<QString>("from");  // "log-in" or "restore"
        QTest::addColumn<QString>("token");
        const QString start = QStringLiteral("tok-1234567890");
        const std::pair<const char*, QString> tokens[] = {
            {"CR", start + QStringLiteral("\rx-evil: 1")},
            {"LF", start + QStringLiteral("\nx-evil: 1")},
            {"CR LF", start + QStringLiteral("\r\nx-evil: 1")},
            {"NUL", start + QChar(0) + QStringLiteral("x-evil")},
            {"non-ASCII", start + QChar(0xE9) + QStringLiteral("x-evil")},
        };
        for (const char* from : {"log-in", "restore"})
            for (const auto& [name, token] : tokens)
                QTest::addRow("%s, %s", from, name) << QString::fromLatin1(from) << token;
    }
    void tokensThatAreNone()
    {
        QFETCH(QString, from);
        QFETCH(QString, token);
        AuthManager& auth = AuthManager::instance();
        // No session held: the fixture's ends first, the site hears of it and the device's store
        // has done with it (a late delete would take the token kept below).
        auth.logout();
        QTRY_COMPARE(app->site.count("/Auth/logout"), 1);
        QTRY_COMPARE(app->doubles.secureStore->count(test_doubles::FakeSecureStore::Call::Op::Remove), 1);
        app->site.requests.clear();
        if (from == QLatin1String("log-in")) {
            app->site.answer("/Auth/Login", Reply::envelope(QJsonObject{{"token", token}}));
            QString failure;
            try {
                test_await::awaitTask(session_flow::logIn(QStringLiteral("demo"), QStringLiteral("pw"), {}));
                QFAIL("the log-in took the token");
            } catch (const LoginFailedException& e) {
                QFAIL(qPrintable(QStringLiteral("read as a refusal: ") + e.text()));
            } catch (const PlainException& e) {
                failure = e.text();
            }
            QVERIFY2(failure.startsWith(QLatin1String("Exception: login.token: ")), qPrintable(failure));
            QVERIFY(!failure.contains(QLatin1String("tok-")));
            QVERIFY(!app->tokenStored());
        } else {
            // Kept on the device as the client keeps a token, and found there at the next start.
            QVERIFY(test_await::awaitTask(Settings::instance().addToken(token)));
            app->restartSettings();
            QCOMPARE(test_await::awaitTask(session_flow::restore()), session_flow::Restore::NothingKept);
            QCOMPARE(app->site.count("/Me/View"), 0);
        }
        QVERIFY(!auth.token());
        QVERIFY(!auth.isLogin());

        // What the player does next carries no token, nor anything of it.
        test_await::awaitTask(api().hallList());
        QCOMPARE(app->site.count("/Game/hallList"), 1);
        for (const Request& request : app->site.requests) {
            QVERIFY2(!request.hasHeader("x-token"), request.target.constData());
            QVERIFY2(!request.hasHeader("x-evil"), request.target.constData());
        }
    }

private:
    template <typename T>
    static QString outcomeOf(QCoro::Task<T> task)
    {
        try {
            test_await::awaitTask(std::move(task));
        } catch (const AppException& e) {
            return e.text();
        }
        return QStringLiteral("sent");
    }

    // The time-out text the operation's failure shape gives: the translated one, or the
    // transport's own where the shape keeps it.
    static QString i18nTimeOut(const QString& operation)
    {
        if (operation == QLatin1String("transfer-in") || operation == QLatin1String("wallet"))
            return PlainException(QStringLiteral("No complete reply from the server within 0.6 s")).text();
        // A game flow cut off by its time says where the credit is.
        if (operation.startsWith(QLatin1String("game ")))
            return CreditLeftException(PlainException(i18n("timeOutError")).text(), i18n("creditLeftInGameWalletHint")).text();
        return PlainException(i18n("timeOutError")).text();
    }
};

QTEST_MAIN(TstHostileSite)
#include "tst_hostile_site.moc"
