#pragma once
// What the client keeps in the preferences store, declared once: key, type and default of each
// value, typed read and write, and one change signal per value (PreferenceSignals). The secure
// keys ("token", "acc", "pwd") live apart in secure_keys and are only touched by Settings.
//
// AppPreference is the stateless accessor of the language text and the two theme indexes; make
// one wherever it is needed. Everything goes through platform::services().preferences().

#include <QObject>
#include <QString>
#include <optional>

struct AppTheme;
struct T5AppTheme;

namespace prefs {

// One declaration per stored value. Readers answer the default when the value is absent or was
// stored with another type.
template <typename T>
struct Preference {
    const char* key;
    T defaultValue;
};

// The language text as the pickers give it: "en", "zh_CN", "ms_MY", "vi".
inline const Preference<QString> localeKey{"locale_key", QStringLiteral("en")};
// Decimal index of the brand theme in the compiled-in list; absent when none was picked.
inline const Preference<std::optional<QString>> appTheme{"AppTheme", std::nullopt};
// Decimal index of the template-5 theme.
inline const Preference<std::optional<QString>> t5AppTheme{"T5AppTheme", std::nullopt};
// The automatic-transfer amounts per provider (TransSettings) as JSON text.
inline const Preference<std::optional<QString>> tranSetting{"tranSetting", std::nullopt};
// Games as a grid (true) or a list (false).
inline const Preference<bool> gameDisplay{"gameDisplay", true};
// The secure keys the secure store is known not to hold, separated by spaces: a read found
// nothing, or the client removed the value. A start with nothing kept then does not open the
// secure store at all (on the desktop that loads the keyring libraries and asks their service).
// A key not listed is read from the store.
inline const Preference<QString> absentSecureKeys{"absentSecureKeys", QString()};

QString read(const Preference<QString>& p);
std::optional<QString> read(const Preference<std::optional<QString>>& p);
bool read(const Preference<bool>& p);
// A failed write is reported in the answer only; callers keep their value in memory either way.
bool write(const Preference<QString>& p, const QString& value);
bool write(const Preference<std::optional<QString>>& p, const std::optional<QString>& value);
bool write(const Preference<bool>& p, bool value);

}  // namespace prefs

namespace secure_keys {
inline const QString token = QStringLiteral("token");
inline const QString account = QStringLiteral("acc");
inline const QString password = QStringLiteral("pwd");
}  // namespace secure_keys

// Emitted after a value was written through prefs::write (whether or not the store took it).
class PreferenceSignals : public QObject {
    Q_OBJECT
public:
    static PreferenceSignals& instance();
signals:
    void changed(const QString& key);
    void localeKeyChanged(const QString& language);
    void appThemeChanged(const std::optional<QString>& index);
    void t5AppThemeChanged(const std::optional<QString>& index);
    void tranSettingChanged(const std::optional<QString>& json);
    void gameDisplayChanged(bool grid);

private:
    PreferenceSignals() = default;
};

class AppPreference {
public:
    // "locale_key", or "en" when none is saved.
    QString getLang() const;
    void setLang(const QString& language);

    // The saved brand theme; nullptr when none is saved or the saved text is not the index of an
    // entry (an unreadable index counts as no saved theme).
    const AppTheme* getTheme() const;
    // Nothing is written for a null theme.
    void setTheme(const AppTheme* theme);

    const T5AppTheme* getT5Theme() const;
    void setT5Theme(const T5AppTheme* theme);
};
