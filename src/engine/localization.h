#pragma once
// The localisation service: one JSON table per language under ":/assets/translations"
// (en, zh, zh_CN, ms_MY, vi; a flat object of key -> text), the current locale, and key lookup
// with fall-back to English and then to the key itself.
//
// The current locale is remembered under the preference "locale" at every switch, and a locale
// remembered by an earlier run wins over the start locale that start-up hands in.
//
// Screens look texts up with the free function i18n("key"); the l10n tests check that every key
// so looked up in src/ is present in all five tables.

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <optional>
#include <QObject>
#include <QString>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcLocalization)

namespace engine {

struct LocaleId {
    QString language;   // "en", "zh", "ms", "vi"
    QString country;    // "CN", "MY" or empty

    // "zh_CN", "ms_MY", "en": the form of the table file names and of the saved language text.
    QString code() const { return country.isEmpty() ? language : language + QLatin1Char('_') + country; }
    // Splits a locale text at "_" or "-" into language and country ("ms_MY" -> ms + MY,
    // "zh-cn" -> zh + CN). Empty text gives an empty id.
    static LocaleId parse(const QString& text);
    bool isEmpty() const { return language.isEmpty(); }
    bool operator==(const LocaleId& other) const = default;
};

class Localization : public QObject {
    Q_OBJECT
public:
    static Localization& instance();

    static inline const QString kRememberedLocaleKey = QStringLiteral("locale");

    // In this order.
    static QList<LocaleId> supportedLocales();
    static LocaleId fallbackLocale() { return {QStringLiteral("en"), {}}; }
    // The supported locale a text stands for: the same language and country, else the same
    // language; nothing when no supported locale has that language.
    static std::optional<LocaleId> match(const QString& text);

    // Takes the tables (again) from a folder; ":/assets/translations" unless a test points
    // elsewhere. Each is read when first needed; a table that is missing or not a JSON object
    // counts as empty and is reported.
    void load(const QString& folder = QStringLiteral(":/assets/translations"));

    // Start-up: the locale remembered under "locale" when it is supported, else the start
    // locale when supported, else English.
    void initialise(const QString& startLocale);
    // Lets QCoreApplication::translate(context, text, key) of the floors that cannot call i18n read
    // the tables: the disambiguation names the key (initialise does this; once per application).
    void installQtTranslator();

    LocaleId currentLocale() const { return current_; }
    QString currentCode() const { return current_.code(); }
    // Switches to a supported locale and remembers it. False (and nothing changes) otherwise.
    bool setLocale(const QString& text);

    // The text of the key in the current table, else in the English table, else the key.
    QString translate(const QString& key) const;
    bool contains(const QString& localeCode, const QString& key) const;
    QStringList keys(const QString& localeCode) const;
    // The tables that could not be read so far (each is read when first needed).
    QStringList loadErrors() const { return loadErrors_; }

signals:
    void localeChanged(const QString& code);

private:
    Localization() = default;
    // The table of a supported locale, read on first use (a shared copy); empty when unsupported
    // or unreadable.
    QHash<QString, QString> table(const QString& localeCode) const;

    QString folder_ = QStringLiteral(":/assets/translations");
    mutable QHash<QString, QHash<QString, QString>> tables_;
    mutable QStringList loadErrors_;
    LocaleId current_ = fallbackLocale();
};

}  // namespace engine

// The translated text of a key in the current language.
QString i18n(const char* key);
QString i18n(const QString& key);
// The same with each "{}" replaced by the next argument.
QString i18n(const char* key, const QStringList& args);
// The same with each "{name}" replaced by the value of that name.
QString i18nNamed(const char* key, const QList<QPair<QString, QString>>& namedArgs);
// Marks a text as a translation key where it is kept for a later lookup (a table of menu
// entries, a failure mapped to its message), so that the l10n check finds it: tk("brulWallet").
constexpr const char* tk(const char* key) { return key; }
