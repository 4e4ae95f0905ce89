// A stand-in for App that the idle-CPU benchmark gives the host (PELLORIN_APP_LIBRARY) for its
// "after a game" rows. It runs the real App of one layout, the library it is linked with, and
// plays a player who opens a game from the home page and closes it, twice: once the home page
// has a session and has settled, a game of the demo site is launched as a tap on its tile
// launches it (kit::GameLauncher: the credit moves into the provider wallet, the game page
// opens), left open until its page has loaded and a while longer, then closed with its close
// control (the credit comes back). With PELLORIN_GAME_DRIVER_LOG_OUT set the player then logs
// out, and the home page stays logged out.
//
// What it says, one line each on stdout: "game-open <n> <ms>", the time from the launch to the
// game page's load, for the first and the second game; "home-again" once the last game page has
// gone (and the log-out is done) with nothing over the home page; or "game-failed <why>".
#include "engine/navigator.h"
#include "flows/game_launcher.h"
#include "main.h"
#include "my_app.h"
#include "pages/game_page.h"
#include "platform/services.h"
#include "services/auth_manager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <dlfcn.h>
#include <functional>

namespace {

using AppMain = int (*)(int, char**);

// A settled home page before the first game; how long a loaded game stays open; the pause
// between the two games.
constexpr int kHomeSettleMs = 5000;
constexpr int kPlayMs = 3000;
constexpr int kBetweenGamesMs = 2000;
constexpr int kGames = 2;
// Longest wait for anything: the session, a game page, its load, its leave.
constexpr int kGiveUpMs = 60000;

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// A game of the demo site's catalogue (its first PG Soft slot).
Game demoGame()
{
    Game game;
    game.title = QStringLiteral("Phoenix Blaze");
    game.code = QStringLiteral("pg-001");
    game.maker = GameMaker::pg;
    game.gamePlatformId = 9;
    return game;
}

engine::Navigator* navigator()
{
    MyApp* root = main_routine::root();
    return root ? root->navigator() : nullptr;
}

GamePage* shownGame()
{
    engine::Navigator* nav = navigator();
    return nav ? nav->window()->findChild<GamePage*>() : nullptr;
}

class Player : public QObject {
public:
    Player() { QTimer::singleShot(0, this, [this] { waitFor(&Player::homeWithSession, [this] { settleHome(); }); }); }

private:
    // Checks `ready` every 50 ms and runs `then` once it holds; gives up after kGiveUpMs.
    void waitFor(bool (Player::*ready)(), std::function<void()> then, const char* what = "the session")
    {
        auto* poll = new QTimer(this);
        auto* waited = new QElapsedTimer;
        waited->start();
        connect(poll, &QTimer::timeout, this, [this, poll, waited, ready, then = std::move(then), what] {
            if ((this->*ready)()) {
                poll->deleteLater();
                delete waited;
                then();
            } else if (waited->elapsed() > kGiveUpMs) {
                poll->deleteLater();
                delete waited;
                say(QStringLiteral("game-failed waiting for %1").arg(QLatin1String(what)));
            }
        });
        poll->start(50);
    }

    bool homeWithSession()
    {
        return main_routine::Progress::instance().stage() == main_routine::Stage::Running && navigator()
            && AuthManager::instance().isLogin();
    }
    bool gameShown() { return (game_ = shownGame()) != nullptr && game_->webView(); }
    bool gameGone() { return !shownGame() && GamePage::leavesInFlight() == 0; }

    void settleHome()
    {
        // The launch moves the whole main wallet, without the amount question.
        AuthManager::instance().app().transferSettingsOn = false;
        QTimer::singleShot(kHomeSettleMs, this, [this] { launch(); });
    }

    void launch()
    {
        ++played_;
        engine::Navigator* nav = navigator();
        QWidget* home = nav && nav->current() ? nav->current()->content() : nullptr;
        if (!home) {
            say(QStringLiteral("game-failed no home page"));
            return;
        }
        launcher_ = new kit::GameLauncher(home);
        opening_.start();
        launcher_->launch(demoGame());
        waitFor(&Player::gameShown, [this] { watchLoad(); }, "the game page");
    }

    void watchLoad()
    {
        connect(game_->webView(), &platform::WebView::pageFinished, this, [this](const QUrl&, bool ok) {
            if (loaded_ == played_)
                return;
            loaded_ = played_;
            if (!ok) {
                say(QStringLiteral("game-failed the game page did not load"));
                return;
            }
            say(QStringLiteral("game-open %1 %2").arg(played_).arg(opening_.elapsed()));
            QTimer::singleShot(kPlayMs, this, [this] { close(); });
        });
    }

    void close()
    {
        if (game_)
            game_->requestClose();
        waitFor(&Player::gameGone, [this] { afterGame(); }, "the game page to close");
    }

    void afterGame()
    {
        if (launcher_)
            launcher_->deleteLater();
        if (played_ < kGames) {
            QTimer::singleShot(kBetweenGamesMs, this, [this] { launch(); });
            return;
        }
        if (qEnvironmentVariableIsSet("PELLORIN_GAME_DRIVER_LOG_OUT"))
            AuthManager::instance().logout();
        // Whatever the log-out shows has its turn before the home page is looked at.
        QTimer::singleShot(kBetweenGamesMs, this, [this] {
            engine::Navigator* nav = navigator();
            if (nav && nav->routeNames().size() == 1)
                say(QStringLiteral("home-again"));
            else
                say(QStringLiteral("game-failed the home page is covered: ")
                    + (nav ? nav->routeNames().join(u' ') : QStringLiteral("no navigator")));
        });
    }

    int played_ = 0;
    int loaded_ = 0;
    QElapsedTimer opening_;
    QPointer<GamePage> game_;
    QPointer<kit::GameLauncher> launcher_;
};

}  // namespace

extern "C" Q_DECL_EXPORT int pellorin_app_main(int argc, char** argv)
{
    // The App this stand-in was linked with is loaded already; its own entry, not this one.
    void* app = dlopen(PELLORIN_DRIVEN_APP, RTLD_LAZY | RTLD_NOLOAD);
    const auto appMain = app ? reinterpret_cast<AppMain>(dlsym(app, "pellorin_app_main")) : nullptr;
    if (!appMain || appMain == &pellorin_app_main) {
        say(QStringLiteral("game-failed the application library is not loaded"));
        return 1;
    }
    Player player;
    return appMain(argc, argv);
}
