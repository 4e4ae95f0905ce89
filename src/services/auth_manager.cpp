#include "services/auth_manager.h"

#include "networking/http_connect.h"
#include "networking/session_headers.h"
#include "networking/socket_io_connect.h"
#include "services/session_notice.h"
#include "services/settings.h"
#include "util/layout_seam.h"
#include "util/route_util.h"
#include "util/used_exception.h"

#include <QCoroTask>
#include <QDebug>

namespace {

// The two background steps of a log-out. Neither is awaited by the log-out itself and neither
// may end unhandled: a failure is logged (never with the token) and the local log-out stands.
QCoro::Task<> deleteStoredToken()
{
    bool deleted = false;
    try {
        deleted = co_await Settings::instance().delToken();
    } catch (const std::exception&) {
    }
    if (deleted)
        co_return;
    qWarning() << "log-out: the session kept on this device could not be removed";
    // The next start could restore it: the player, who asked to leave, is told.
    session_notice::tellOnce(session_notice::Failure::notRemoved);
}

QCoro::Task<> tellServerLogout(QString closingToken)
{
    try {
        co_await HttpConnect::instance().logout(std::move(closingToken));
    } catch (const AppException& e) {
        qWarning().noquote() << "log-out request failed:" << e.text();
    } catch (const std::exception& e) {
        qWarning() << "log-out request failed:" << e.what();
    }
}

}  // namespace

AuthManager::AuthManager() : app_(constants::getApp())
{
    // The layout that answers the seam is the one this record names (tests switch it here).
    layout_seam::setLayoutChoice([this] { return app_.appVersion; });
    // A session the server no longer accepts ends here.
    route_util::setLogOut([this] { logout(); });

    // Every request carries the session as it is when it is sent: the language always, the
    // token while one is held (an empty one as well), none after a log-out.
    HttpConnect::instance().setSessionHeaders([this] {
        networking::HeaderList headers{
            {QString::fromLatin1(networking::kLanguageHeader), Settings::instance().getLocale()}};
        if (token_)
            headers.append({QString::fromLatin1(networking::kTokenHeader), *token_});
        return headers;
    });

    // The push channel reads the token and the log-in state here when it connects; the balances
    // it reads are kept here; it follows a new token and closes at a log-out.
    SocketIOConnect& channel = SocketIOConnect::instance();
    channel.setSession({[this] { return token_.value_or(QString()); }, [this] { return isLogin(); }});
    connect(&channel, &SocketIOConnect::balanceRead, this, &AuthManager::setBalance);
    connect(&channel, &SocketIOConnect::sessionRefused, this, &AuthManager::logout);
    connect(this, &AuthManager::loggedOut, &channel, &SocketIOConnect::disconnect);
    connect(this, &AuthManager::tokenChanged, &channel, &SocketIOConnect::followToken);
}

AuthManager& AuthManager::instance()
{
    static AuthManager* manager = new AuthManager();  // lives as long as the process
    return *manager;
}

void AuthManager::setUser(std::optional<User> user)
{
    user_ = std::move(user);
    emit userChanged();
}

void AuthManager::setBalance(std::optional<double> balance)
{
    if (balance == balance_)
        return;
    balance_ = balance;
    emit balanceChanged(balance_);
}

void AuthManager::avaCode(const QString& code)
{
    if (avatarCode_ == code)
        return;
    avatarCode_ = code;
    emit avatarCodeChanged(avatarCode_);
}

void AuthManager::setAmtNeedReload()
{
    if (!user_ || amtNeedReload_)
        return;
    amtNeedReload_ = true;
    emit amtNeedReloadChanged(true);
}

void AuthManager::clearAmtNeedReload()
{
    if (!amtNeedReload_)
        return;
    amtNeedReload_ = false;
    emit amtNeedReloadChanged(false);
}

void AuthManager::setSelectedMaker(std::optional<GameMaker> maker)
{
    if (maker == selectedMaker_)
        return;
    selectedMaker_ = maker;
    emit selectedMakerChanged(selectedMaker_);
}

bool AuthManager::appFirstLoad()
{
    const bool first = firstLoadFlag_;
    firstLoadFlag_ = false;
    return first;
}

void AuthManager::setToken(std::optional<QString> token)
{
    if (!token || token == token_)
        return;
    token_ = std::move(token);
    ++session_;
    setBalance(std::nullopt);
    emit tokenChanged();
}

void AuthManager::dropToken()
{
    if (!token_)
        return;
    token_.reset();
    ++session_;
    setBalance(std::nullopt);
    emit tokenChanged();
}

bool AuthManager::isLogin() const { return token_ && !token_->isEmpty() && user_.has_value(); }

void AuthManager::chOdw(bool onlineDepositWithdrawal)
{
    if (onlineDepositWithdrawal)
        app_.siteVersion = SiteVersion::version2;
}

void AuthManager::logout()
{
    // Taken before it is cleared: the server must learn which session ends.
    const QString closingToken = token_.value_or(QString());
    if (token_)
        ++session_;
    token_.reset();
    setUser(std::nullopt);
    setBalance(std::nullopt);
    if (avatarCode_) {
        avatarCode_.reset();
        emit avatarCodeChanged(std::nullopt);
    }
    // The next player of this process starts from the plain money screens again.
    app_.siteVersion = SiteVersion::version1;
    deleteStoredToken();
    if (!closingToken.isEmpty())
        tellServerLogout(closingToken);
    emit loggedOut();
}

void AuthManager::resetForTesting()
{
    app_ = constants::getApp();
    user_.reset();
    siteInfo_.reset();
    balance_.reset();
    avatarCode_ = QStringLiteral("M-01");
    amtNeedReload_ = false;
    selectedMaker_.reset();
    platformList_.reset();
    marqueeText_.clear();
    firstLoadFlag_ = true;
    token_.reset();
    ++session_;
}
