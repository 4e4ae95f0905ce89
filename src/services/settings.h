#pragma once
// Settings: the process-wide holder of the player's choices (language, grid or list, automatic
// transfer amounts) and the only code that touches the secure store (session token, remembered
// account and password). Preferences are declared in app_preference.h; the secure keys there too.
//
// A secure-store read can fail (store locked or unavailable). Such a failure is reported as
// SecureValue::Failed and is never the same as "nothing stored": callers must not delete or
// overwrite remembered credentials because a read failed.

#include "platform/services.h"
#include "util/trans_settings.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

enum class GameMaker;
struct User;

template <typename T>
struct SecureValue {
    using Status = platform::SecureReadResult::Status;
    Status status = Status::Failed;
    std::optional<T> value;   // set when Found
    QString error;            // set when Failed; never holds a secret

    bool found() const { return status == Status::Found; }
    bool notFound() const { return status == Status::NotFound; }
    bool failed() const { return status == Status::Failed; }
};

class Settings : public QObject {
    Q_OBJECT
public:
    static Settings& instance();

    // --- language ---
    // The language text ("en", "zh_CN", "ms_MY", "vi"); "en" at start.
    QString currentLocale() const { return currentLocale_; }
    // Sets the language text: marks a change when it differs, and saves it under "locale_key"
    // in every case.
    void locale(const QString& text);
    // The same for the language read back from "locale_key" at start, without writing it again
    // (a write on every start rewrote the preferences file).
    void restoreLocale(const QString& saved);
    // The request-language code of the current language ("en-us", "zh-cn", "vi-VN", "ms-my").
    QString getLocale() const;
    static QString requestLanguageOf(const QString& languageText);
    // Read-once: true once after a change of language, then false until the next change.
    bool localeChanged();

    // --- secure store ---
    // Writes "token" unless the token is empty (an empty one leaves a stored token in place).
    // False only when a write was made and failed.
    QCoro::Task<bool> addToken(QString token);
    QCoro::Task<SecureValue<QString>> readToken();
    // Deletes "token"; "acc" and "pwd" stay.
    QCoro::Task<bool> delToken();
    // Writes "acc" and then "pwd" when both are non-empty; otherwise writes nothing and an
    // earlier pair stays. False when a write failed (then "pwd" is not attempted after "acc").
    QCoro::Task<bool> addMemberInfo(QString account, QString password);
    // The remembered pair as a User (account, password; "" for the one not stored); NotFound
    // when neither is stored; Failed when either read failed.
    QCoro::Task<SecureValue<User>> readMemberInfo();
    // After the site has changed the password of `account`: a remembered password of that
    // account (letter case aside) becomes `newPassword`; when that write fails the remembered
    // password is removed, so the next log-in does not offer the old one. A pair of another
    // account, no remembered password, or a store that cannot be read is left as it is.
    enum class PasswordKept { replaced, removed, untouched, failed };
    QCoro::Task<PasswordKept> rememberChangedPassword(QString account, QString newPassword);

    // --- games as grid or list ---
    bool gameDisplayGrid() const { return gameDisplayGrid_; }
    // Loads "gameDisplay" (true when absent) into memory and answers it.
    bool isGameDisplayGrid();
    void setGameDisplayGrid(bool grid);

    // --- automatic transfer amounts ---
    // What is held in memory (only what getTranSettings/setTransVal loaded in this run).
    const std::optional<TransSettings>& transSettings() const { return transSettings_; }
    // The held settings, else the saved ones (then held); nothing when none are saved.
    // Throws TransSettingsFormatError when the saved text is not a JSON object.
    std::optional<TransSettings> getTranSettings();
    // Saves the held settings under "tranSetting"; nothing when none are held.
    void setTranSettings();
    // Stores one provider's amount (0 is stored as -1), keeping the saved amounts of the others.
    // Throws TransSettingsFormatError, leaving the saved text alone, when it cannot be read.
    void setTransVal(GameMaker provider, double amount);
    void setTransVal(const QString& providerKey, double amount);

    // Tests: back to the state of a fresh process.
    void resetForTesting();

signals:
    void languageChanged(const QString& languageText);
    void gameDisplayGridChanged(bool grid);
    void transSettingsChanged();

private:
    Settings();
    platform::SecureStore& storage() const;
    // The store's calls, skipping a read of a key known to be absent (see prefs::absentSecureKeys).
    QCoro::Task<platform::SecureReadResult> readSecure(QString key);
    QCoro::Task<platform::SecureWriteResult> writeSecure(QString key, QString value);
    QCoro::Task<platform::SecureWriteResult> removeSecure(QString key);

    QString currentLocale_ = QStringLiteral("en");
    bool gameDisplayGrid_ = true;
    bool localeChangedFlag_ = false;
    std::optional<TransSettings> transSettings_;
};
