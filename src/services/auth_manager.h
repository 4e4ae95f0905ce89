#pragma once
// AuthManager: the one place where the session lives — the build configuration, the logged-in
// user, the site information, the session token — and the observable values that screens listen
// to (wallet balance, avatar code, amount-reload flag, selected provider), each a Qt signal.
// It decides whether the player is logged in and performs the log-out.
//
// It is the one owner of the session token: it installs on the REST client and on the push
// channel what they ask each time they send (the session headers, the token), and nothing keeps
// a copy.
//
// Partners: HttpConnect, which asks here for the session headers of every request; the push
// channel, whose balances are kept here and which follows tokenChanged() and closes on
// loggedOut(); the session flow (services/session_flow.h), which logs in, signs up, restores and
// logs out through here and keeps what the site answers about the session; the site service
// (services/site_service.h), which keeps the site information and the platform list here;
// Settings holds the stored token, which log-out deletes, and the request language.

#include "model/game_platform.h"
#include "model/site_info.h"
#include "util/constants.h"
#include "util/game_maker.h"
#include "util/user.h"

#include <QObject>
#include <QString>
#include <optional>

class AuthManager : public QObject {
    Q_OBJECT
public:
    static AuthManager& instance();

    // The build configuration; only siteVersion and gameListStyle change after start.
    App& app() { return app_; }
    const App& app() const { return app_; }

    const std::optional<User>& user() const { return user_; }
    void setUser(std::optional<User> user);

    const std::optional<SiteInfo>& siteInfo() const { return siteInfo_; }
    void setSiteInfo(SiteInfo info) { siteInfo_ = std::move(info); }

    // Main-wallet balance; absent means unknown (screens then offer a reconnect).
    std::optional<double> balance() const { return balance_; }
    void setBalance(std::optional<double> balance);

    std::optional<QString> avatarCode() const { return avatarCode_; }
    void avaCode(const QString& code);

    bool amtNeedReload() const { return amtNeedReload_; }
    // Marks the amounts for reload, only while a user is set.
    void setAmtNeedReload();
    // The lists that reload clear the flag.
    void clearAmtNeedReload();

    std::optional<GameMaker> selectedMaker() const { return selectedMaker_; }
    void setSelectedMaker(std::optional<GameMaker> maker);

    const std::optional<GamePlatformList>& platformList() const { return platformList_; }
    void setPlatformList(GamePlatformList list) { platformList_ = std::move(list); }

    const QString& marqueeText() const { return marqueeText_; }
    void setMarqueeText(const QString& text) { marqueeText_ = text; }

    // True at the first read in the process, false afterwards.
    bool appFirstLoad();

    std::optional<QString> token() const { return token_; }
    // Which session is in force: a number that changes whenever the token does (a log-in, a
    // log-out, a dropped token), also when a later log-in brings the same token again. Work that
    // began in one session (a game's entry) tells by it whether that session has ended since.
    quint64 sessionNumber() const { return session_; }
    // Keeps a given value; an absent one leaves the token unchanged. Another token than the one
    // held is another session, perhaps another account: the balance on show becomes unknown
    // and tokenChanged() tells the push channel to open again with the new one.
    void setToken(std::optional<QString> token);

    // The token leaves the session held here, and nothing more: later requests carry none, the
    // push channel lets go of it (tokenChanged()) and the balance becomes unknown. Unlike a
    // log-out, the token kept on the device stays and the server is told nothing: for a token
    // that never made a session (a restore whose question got no answer).
    void dropToken();

    // A non-empty token and a user.
    bool isLogin() const;

    // Raises the site version to version2 when the account allows online deposit and
    // withdrawal; false changes nothing.
    void chOdw(bool onlineDepositWithdrawal);

    // Ends the session here at once: token, user, balance and avatar code go (later requests
    // carry no token), the site version falls back to version1, the stored token is deleted and
    // the server is told (in the background, with the token that was in force, when there was
    // one; failures are logged, never thrown), and loggedOut() closes the push channel. The
    // amount-reload flag, site information, platform list, selected provider, marquee text and
    // the remembered account and password stay. A second log-out tells the server nothing more.
    void logout();

    // Tests: back to the state of a fresh process.
    void resetForTesting();

signals:
    void balanceChanged(std::optional<double> balance);
    void avatarCodeChanged(std::optional<QString> code);
    void amtNeedReloadChanged(bool needReload);
    void selectedMakerChanged(std::optional<GameMaker> maker);
    void userChanged();
    void tokenChanged();
    void loggedOut();

private:
    AuthManager();

    App app_;
    std::optional<User> user_;
    std::optional<SiteInfo> siteInfo_;
    std::optional<double> balance_;
    std::optional<QString> avatarCode_ = QStringLiteral("M-01");
    bool amtNeedReload_ = false;
    std::optional<GameMaker> selectedMaker_;
    std::optional<GamePlatformList> platformList_;
    QString marqueeText_;
    bool firstLoadFlag_ = true;
    std::optional<QString> token_;
    quint64 session_ = 0;
};
