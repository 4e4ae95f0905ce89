/*
 * Keeps the language, the grid choice and the transfer amounts in memory beside their saved
 * preferences, and puts the token and the remembered pair in the secure store. Secure calls pass
 * through readSecure, writeSecure and removeSecure, which share a saved list of keys known to be
 * absent, so that a read of such a key is answered without the store. A new language reaches the
 * member and record_locale before the signal goes out, so listeners already find it in place.
 */
#include "services/settings.h"

#include "model/record_locale.h"
#include "platform/registry.h"
#include "services/app_preference.h"
#include "util/type_util.h"
#include "util/user.h"

namespace {

// Whether the store did what it was asked; when it did not, `failure` is logged with the store's
// own error text. What was to be written (a token, a password) never reaches the log.
bool tookOrWarn(const platform::SecureWriteResult& result, const char* failure)
{
    if (!result.ok)
        qWarning().noquote() << failure << result.error;
    return result.ok;
}

}  // namespace

Settings& Settings::instance()
{
    static Settings settings;
    return settings;
}

Settings::Settings()
{
    // The records read their texts in the language held here from the start on.
    record_locale::setLanguageText(currentLocale_);
}

platform::SecureStore& Settings::storage() const
{
    return platform::services().secureStore();
}

// Resets the members only, without signals; saved preferences and the secure store keep what they
// hold.
void Settings::resetForTesting()
{
    currentLocale_ = QStringLiteral("en");
    record_locale::setLanguageText(currentLocale_);
    gameDisplayGrid_ = true;
    localeChangedFlag_ = false;
    transSettings_.reset();
}

// --- language ---

void Settings::locale(const QString& text)
{
    // Compared before currentLocale_ is overwritten; afterwards the two would always be equal and
    // no change would be announced.
    const bool changed = text != currentLocale_;
    if (changed)
        localeChangedFlag_ = true;
    AppPreference().setLang(text);
    currentLocale_ = text;
    record_locale::setLanguageText(text);
    if (changed)
        emit languageChanged(text);
}

// A restored language counts as a change too: "vi" read back over the initial "en" raises the
// read-once flag and emits the signal.
void Settings::restoreLocale(const QString& saved)
{
    const bool changed = saved != currentLocale_;
    if (changed)
        localeChangedFlag_ = true;
    currentLocale_ = saved;
    record_locale::setLanguageText(saved);
    if (changed)
        emit languageChanged(saved);
}

QString Settings::requestLanguageOf(const QString& languageText)
{
    return record_locale::requestLanguageOf(languageText);
}

QString Settings::getLocale() const
{
    return requestLanguageOf(currentLocale_);
}

bool Settings::localeChanged()
{
    const bool was = localeChangedFlag_;
    localeChangedFlag_ = false;
    return was;
}

// --- secure store ---

namespace {

// The list is one text with spaces between the keys, so a key must not contain a space. An empty
// text gives an empty list, not a list with one empty key.
QStringList absentKeys()
{
    return prefs::read(prefs::absentSecureKeys).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void markAbsent(const QString& key, bool absent)
{
    QStringList keys = absentKeys();
    // Already in the wanted state: marking a listed key or unmarking an unlisted one ends here,
    // without a write of the preferences.
    if (keys.contains(key) == absent)
        return;
    if (absent)
        keys.append(key);
    else
        keys.removeAll(key);
    prefs::write(prefs::absentSecureKeys, keys.join(QLatin1Char(' ')));
}

}  // namespace

QCoro::Task<platform::SecureReadResult> Settings::readSecure(QString key)
{
    if (absentKeys().contains(key))
        co_return platform::SecureReadResult{.status = platform::SecureReadResult::Status::NotFound};
    const auto read = co_await storage().read(key);
    // Only a definite NotFound is remembered. A failed read says nothing about the key, so the
    // next read must ask the store again.
    if (read.status == platform::SecureReadResult::Status::NotFound)
        markAbsent(key, true);
    co_return read;
}

QCoro::Task<platform::SecureWriteResult> Settings::writeSecure(QString key, QString value)
{
    // Unmarked before the write: after a write that did not finish, the store is asked again.
    markAbsent(key, false);
    co_return co_await storage().write(std::move(key), std::move(value));
}

QCoro::Task<platform::SecureWriteResult> Settings::removeSecure(QString key)
{
    const auto removed = co_await storage().remove(key);
    // Marked only once the store confirms the removal; after a failed one the value may still be
    // there and has to stay readable.
    if (removed.ok)
        markAbsent(key, true);
    co_return removed;
}

QCoro::Task<bool> Settings::addToken(QString token)
{
    if (token.isEmpty())
        co_return true;
    const auto result = co_await writeSecure(secure_keys::token, token);
    co_return tookOrWarn(result, "the session token could not be stored:");
}

QCoro::Task<SecureValue<QString>> Settings::readToken()
{
    const auto read = co_await readSecure(secure_keys::token);
    SecureValue<QString> answer;
    answer.status = read.status;
    if (read.found())
        answer.value = read.value;
    else if (read.failed())
        answer.error = read.error;
    co_return answer;
}

QCoro::Task<bool> Settings::delToken()
{
    const auto result = co_await removeSecure(secure_keys::token);
    co_return result.ok;
}

QCoro::Task<bool> Settings::addMemberInfo(QString account, QString password)
{
    if (account.isEmpty() || password.isEmpty())
        co_return true;
    const auto acc = co_await writeSecure(secure_keys::account, account);
    if (!tookOrWarn(acc, "the remembered account could not be stored:"))
        co_return false;
    const auto pwd = co_await writeSecure(secure_keys::password, password);
    co_return tookOrWarn(pwd, "the remembered password could not be stored:");
}

QCoro::Task<SecureValue<User>> Settings::readMemberInfo()
{
    const auto acc = co_await readSecure(secure_keys::account);
    const auto pwd = co_await readSecure(secure_keys::password);
    SecureValue<User> answer;
    // A failure of either read outweighs a value found by the other, so half a pair is not
    // mistaken for the whole. When both fail, the account's error is the one reported.
    if (acc.failed() || pwd.failed()) {
        answer.status = SecureValue<User>::Status::Failed;
        answer.error = acc.failed() ? acc.error : pwd.error;
        co_return answer;
    }
    if (!acc.found() && !pwd.found()) {
        answer.status = SecureValue<User>::Status::NotFound;
        co_return answer;
    }
    User user;
    // One stored half is enough for Found: an account without a password comes back with an empty
    // password, which callers have to check for.
    user.account = acc.found() ? acc.value : QString();
    user.password = pwd.found() ? pwd.value : QString();
    answer.status = SecureValue<User>::Status::Found;
    answer.value = user;
    co_return answer;
}

QCoro::Task<Settings::PasswordKept> Settings::rememberChangedPassword(QString account, QString newPassword)
{
    // A failed read is not found() either, so it ends as untouched. found() is tested first
    // because pair.value is dereferenced further along the condition.
    const SecureValue<User> pair = co_await readMemberInfo();
    if (!pair.found() || account.isEmpty() || newPassword.isEmpty() || pair.value->password.isEmpty()
        || pair.value->account.compare(account, Qt::CaseInsensitive) != 0)
        co_return PasswordKept::untouched;
    const auto written = co_await writeSecure(secure_keys::password, newPassword);
    if (tookOrWarn(written, "the remembered password could not be replaced:"))
        co_return PasswordKept::replaced;
    // Reached only when the new password could not be written. The account stays stored, so a
    // later readMemberInfo still answers Found, with an empty password.
    const auto removed = co_await removeSecure(secure_keys::password);
    if (tookOrWarn(removed, "the remembered password could not be removed:"))
        co_return PasswordKept::removed;
    co_return PasswordKept::failed;
}

// --- grid or list ---

bool Settings::isGameDisplayGrid()
{
    // Loads without emitting gameDisplayGridChanged; only setGameDisplayGrid announces a change,
    // judged against the value in memory.
    gameDisplayGrid_ = prefs::read(prefs::gameDisplay);
    return gameDisplayGrid_;
}

void Settings::setGameDisplayGrid(bool grid)
{
    const bool changed = grid != gameDisplayGrid_;
    gameDisplayGrid_ = grid;
    prefs::write(prefs::gameDisplay, grid);
    if (changed)
        emit gameDisplayGridChanged(grid);
}

// --- automatic transfer amounts ---

std::optional<TransSettings> Settings::getTranSettings()
{
    if (transSettings_)
        return transSettings_;
    const auto saved = prefs::read(prefs::tranSetting);
    if (!saved || saved->isEmpty())
        return std::nullopt;
    // When fromJson throws, the assignment does not happen: nothing is held, and the next call
    // parses the saved text again.
    transSettings_ = TransSettings::fromJson(*saved);
    return transSettings_;
}

void Settings::setTranSettings()
{
    if (!transSettings_)
        return;
    prefs::write(prefs::tranSetting, transSettings_->toJsonStr());
}

void Settings::setTransVal(GameMaker provider, double amount)
{
    setTransVal(type_util::gmToStrSettingsVer(provider), amount);
}

void Settings::setTransVal(const QString& providerKey, double amount)
{
    // Start from what was saved by earlier runs, or the other providers' amounts are lost.
    if (!transSettings_) {
        // getTranSettings fills transSettings_ itself when something is saved; an empty answer
        // means a fresh set can be started. If it throws, the exception leaves before anything is
        // written.
        if (!getTranSettings())
            transSettings_ = TransSettings{};
    }
    // An amount of 0 is stored as -1, while 250 is stored as 250. The whole set is then saved, not
    // just this provider's entry.
    transSettings_->addSettings(providerKey, amount == 0 ? -1.0 : amount);
    setTranSettings();
    emit transSettingsChanged();
}
