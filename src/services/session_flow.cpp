#include "services/session_flow.h"

#include "networking/http_connect.h"
#include "networking/session_headers.h"
#include "platform/registry.h"
#include "services/auth_manager.h"
#include "services/session_notice.h"
#include "services/settings.h"
#include "util/settled_task.h"
#include "util/used_exception.h"
#include "util/user.h"

#include <QDir>
#include <utility>

namespace session_flow {

namespace {

// The application's own temporary folder goes with nothing but itself: a plain delete, which
// fails harmlessly while it still holds entries. Never a shared folder of the system.
void dropOwnTemporaryDirectory()
{
    try {
        const QString path = platform::services().appDirectories().temporaryDirectory();
        if (!path.isEmpty() && QDir(path).exists())
            QDir().rmdir(path);
    } catch (const std::exception& e) {
        qWarning() << "log-in: the temporary folder could not be looked at:" << e.what();
    }
}

// Started, not awaited. A failure is logged without any detail of the store's answer (it could
// name what was being kept); the session already set up stands.
// Every call below is made before it is awaited: GCC 12 destroys the argument temporaries of a
// call inside a co_await expression twice.

QCoro::Task<void> keepToken(QString token)
{
    QCoro::Task<bool> writing = Settings::instance().addToken(std::move(token));
    const Settled<bool> kept = co_await settled(std::move(writing));
    if (kept.value.value_or(false))
        co_return;
    qWarning() << "the session could not be kept on this device";
    session_notice::tellOnce(session_notice::Failure::notKept);
}

QCoro::Task<void> forgetToken()
{
    const Settled<bool> deleted = co_await settled(Settings::instance().delToken());
    if (deleted.value.value_or(false))
        co_return;
    qWarning() << "the session kept on this device could not be removed";
    // The player asked to keep none, and the next start could restore the earlier one.
    session_notice::tellOnce(session_notice::Failure::notForgotten);
}

QCoro::Task<void> rememberPair(QString account, QString password)
{
    QCoro::Task<bool> writing = Settings::instance().addMemberInfo(std::move(account), std::move(password));
    const Settled<bool> kept = co_await settled(std::move(writing));
    if (kept.value.value_or(false))
        co_return;
    qWarning() << "the remembered account could not be kept on this device";
    session_notice::tellOnce(session_notice::Failure::pairNotRemembered);
}

// The user of the session's token ("/Me/View"). An answer about the session in force when it was
// asked raises the site version when the account has online deposit and withdrawal, before the
// caller goes on; one about a session that has ended since (a log-out, another log-in) raises
// nothing.
QCoro::Task<std::optional<UserInfo>> askUser()
{
    const std::optional<QString> askedWith = AuthManager::instance().token();
    QCoro::Task<std::optional<UserInfo>> asking = HttpConnect::instance().info();
    const std::optional<UserInfo> user = co_await std::move(asking);
    if (user && AuthManager::instance().token() == askedWith)
        AuthManager::instance().chOdw(user->onlineDepositWithdrawal);
    co_return user;
}

// The token and a fresh user in the session, then what the device is to keep.
void complete(const QString& token, const QString& account, const QString& password, Keep keep)
{
    AuthManager& auth = AuthManager::instance();
    auth.setToken(token);
    auth.setUser(User{});
    if (keep.rememberPair)
        rememberPair(account, password);
    if (keep.keepSession)
        keepToken(token);
    else
        forgetToken();
}

}  // namespace

QCoro::Task<QString> logIn(QString account, QString password, Keep keep)
{
    dropOwnTemporaryDirectory();
    QCoro::Task<QString> asking = HttpConnect::instance().login(account, password);
    const Settled<QString> answer = co_await settled(std::move(asking));
    if (!answer.value) {
        // A session restored while the form was open is not this attempt's to end.
        if (!AuthManager::instance().isLogin())
            AuthManager::instance().setUser(std::nullopt);
        std::rethrow_exception(answer.error);
    }
    if (!keep.awaitUser) {
        complete(*answer.value, account, password, keep);
        co_return *answer.value;
    }
    // The user is asked for with the new token; nothing is kept before it has answered.
    AuthManager& auth = AuthManager::instance();
    const QString token = *answer.value;
    auth.setToken(token);
    // A user held now is an earlier session's (one restored while the form was open), not this
    // token's: the session never pairs the two.
    if (auth.user())
        auth.setUser(std::nullopt);
    QCoro::Task<std::optional<UserInfo>> asking2 = askUser();
    const Settled<std::optional<UserInfo>> member = co_await settled(std::move(asking2));
    if (member.error) {
        if (auth.token() == token && !auth.user())
            auth.logout();
        std::rethrow_exception(member.error);
    }
    complete(token, account, password, keep);
    if (member.value && *member.value)
        auth.setUser(User::info(**member.value));
    co_return token;
}

QCoro::Task<QString> signUp(SignUpForm form)
{
    const QString nickname = form.nickname.isEmpty() ? form.account : form.nickname;
    QCoro::Task<QString> registering = HttpConnect::instance().registerAccount(
        form.account, nickname, form.password, form.passwordAgain, form.referralCode, form.mobile);
    const QString message = co_await std::move(registering);
    QCoro::Task<QString> loggingIn = HttpConnect::instance().login(form.account, form.password);
    const QString token = co_await std::move(loggingIn);
    complete(token, form.account, form.password, Keep{.rememberPair = false, .keepSession = true});
    // The new player's name for the screens that stay where they are (the template-5 wallet
    // card greeted "Hi" and nobody). The player is signed up and logged in whatever this
    // answers: a failure leaves the fresh session as it is.
    try {
        QCoro::Task<Refresh> asking = refreshUser();
        co_await std::move(asking);
    } catch (const std::exception&) {
    }
    co_return message;
}

QCoro::Task<Restore> restore()
{
    const Settled<SecureValue<QString>> read = co_await settled(Settings::instance().readToken());
    if (!read.value || read.value->failed()) {
        // The player, shown logged out, learns why rather than taking the session for lost.
        qWarning() << "the session kept on this device could not be read";
        session_notice::tellOnce(session_notice::Failure::notRead);
        co_return Restore::StoreFailed;
    }
    const SecureValue<QString>& stored = *read.value;
    if (!stored.found() || !stored.value || stored.value->isEmpty())
        co_return Restore::NothingKept;
    // Not a token the site ever gave (a line break would split the header it travels in): no
    // session is made of it, and nothing goes out with it.
    if (!networking::isSessionToken(*stored.value)) {
        qWarning() << "the session kept on this device is not a session token";
        co_return Restore::NothingKept;
    }
    const QString token = *stored.value;
    AuthManager& auth = AuthManager::instance();
    // The player logged in while the store was being read: that session stands.
    if (auth.isLogin())
        co_return Restore::Superseded;
    auth.setToken(token);

    const Settled<std::optional<UserInfo>> answer = co_await settled(askUser());
    // A log-in made while the answer was on its way owns the session now; this late answer
    // about the old token must not end it.
    if (auth.token() != token || auth.user())
        co_return Restore::Superseded;
    if (answer.value && *answer.value) {
        auth.setUser(User::info(**answer.value));
        co_return Restore::Restored;
    }
    // A time-out, a transport failure or a reply that could not be read says nothing about the
    // token: it stays for the next start. Only the site's refusal (401, or an answer without a
    // user) ends it.
    // While the player is shown logged out, nothing goes out with it meanwhile.
    if (answer.error && !isSessionExpiry(answer.error)) {
        auth.dropToken();
        co_return Restore::Unreachable;
    }
    auth.logout();  // also deletes the stored token
    co_return Restore::Refused;
}

QCoro::Task<Refresh> refreshUser()
{
    AuthManager& auth = AuthManager::instance();
    const std::optional<QString> token = auth.token();
    QCoro::Task<std::optional<UserInfo>> asking = askUser();
    const std::optional<UserInfo> answer = co_await std::move(asking);
    if (auth.token() != token)
        co_return Refresh::Superseded;
    if (!answer)
        co_return Refresh::Empty;
    auth.setUser(User::info(*answer));
    co_return Refresh::Taken;
}

QCoro::Task<Refresh> refreshAvatar()
{
    AuthManager& auth = AuthManager::instance();
    const std::optional<QString> token = auth.token();
    QCoro::Task<std::optional<QString>> asking = HttpConnect::instance().getAvatar();
    const std::optional<QString> code = co_await std::move(asking);
    if (auth.token() != token)
        co_return Refresh::Superseded;
    if (!code || code->isEmpty())
        co_return Refresh::Empty;
    auth.avaCode(*code);
    co_return Refresh::Taken;
}

QCoro::Task<bool> changeAvatar(QString code)
{
    AuthManager& auth = AuthManager::instance();
    const std::optional<QString> token = auth.token();
    QCoro::Task<bool> sending = HttpConnect::instance().chAvatar(code);
    const bool taken = co_await std::move(sending);
    if (taken && auth.token() == token)
        auth.avaCode(code);
    co_return taken;
}

void logOut() { AuthManager::instance().logout(); }

void resetForTesting() { session_notice::resetForTesting(); }

}  // namespace session_flow
