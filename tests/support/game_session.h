#pragma once
// A game of the lobby and the site's answers along a game session, for the tests that launch,
// play and leave a game: the main wallet, the moves into and out of the provider's wallet, the
// game's log-out, the provider wallet's balance and the launch.

#include "model/game.h"
#include "support/scripted_site.h"
#include "util/api_result.h"
#include "util/game_maker.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>

namespace test_support {

// The provider platform of aGame().
inline constexpr qint64 kGamePlatform = 9;

// A game of `maker` on the provider platform `platform`.
inline Game aGame(GameMaker maker = GameMaker::jili, std::optional<qint64> platform = kGamePlatform)
{
    Game g;
    g.title = QStringLiteral("Golden Empire");
    g.code = QStringLiteral("GE01");
    g.maker = maker;
    g.gamePlatformId = platform;
    return g;
}

// A launch that opened the game at `url`, as the game screen is given it.
inline ApiResult launched(const QString& url, std::optional<QString> message = std::nullopt)
{
    GameResponse response;
    response.gameUrl = url;
    return ApiResult{std::move(message), response};
}

// The main wallet's answer.
inline Reply walletReply(const QString& amount) { return Reply::envelope(QJsonObject{{"amount", amount}}); }

// The provider wallet's answer.
inline Reply balanceReply(const QJsonValue& balance)
{
    return Reply::envelope(QJsonObject{{"data", QJsonObject{{"balance", balance}}}});
}

// A launch's answer: the game's address and the provider's download (null: none).
inline Reply launchReply(const QJsonValue& gameUrl, const QJsonValue& downloadUrl = QJsonValue())
{
    return Reply::envelope(QJsonObject{{"gameUrl", gameUrl}, {"downloadUrl", downloadUrl}});
}

// What the site answers along a game session.
struct GameSession {
    std::optional<QString> wallet = QStringLiteral("350.50");  // none: left to the test's handler
    QJsonValue providerBalance = 0;
    QJsonValue gameUrl = QStringLiteral("https://g");
    QJsonValue downloadUrl;
};

// Answers every step of a game session: the moves and the game's log-out go through, and both
// launches (the mobile one and the big-screen one) open the same game.
inline void answerGameSession(ScriptedSite& site, const GameSession& session = {})
{
    if (session.wallet)
        site.answer("/Me/wallet", walletReply(*session.wallet));
    site.answer("/PluginApi/transferIn", Reply::envelope(QJsonValue()));
    site.answer("/PluginApi/transferOut", Reply::envelope(QJsonValue()));
    site.answer("/PluginApi/logoutGame", Reply::envelope(QJsonValue()));
    site.answer("/PluginApi/userBalance", balanceReply(session.providerBalance));
    site.answer("/PluginApi/launchGameMobile", launchReply(session.gameUrl, session.downloadUrl));
    site.answer("/PluginApi/launchGame", launchReply(session.gameUrl, session.downloadUrl));
}

// The wallets as the site keeps them: the main wallet and each provider's, moved by the transfers
// the way the site moves them, so that a test can tell where the credit ended. answer() serves
// the main wallet, the provider balance and the two transfers (each answered done), and any
// other path with an empty success; a test that wants another answer for a transfer the site
// carried out (a gateway's page, a cut connection) answers it so after moving the credit here.
struct SiteWallets {
    double main = 350.5;
    QHash<qint64, double> provider;

    Reply answer(const Request& request)
    {
        const QJsonObject body = request.json();
        const qint64 id = body.value("gameType").toInteger();
        const double amount = body.value("amount").toDouble();
        const QByteArray path = request.path();
        if (path == "/Me/wallet")
            return walletReply(QString::number(main, 'f', 2));
        if (path == "/PluginApi/userBalance")
            return balanceReply(provider.value(id));
        if (path == "/PluginApi/transferIn") {
            main -= amount;
            provider[id] += amount;
        } else if (path == "/PluginApi/transferOut") {
            provider[id] -= amount;
            main += amount;
        }
        return Reply::envelope(QJsonValue());
    }
};

}  // namespace test_support
