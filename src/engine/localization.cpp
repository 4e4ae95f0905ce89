/*
 * Finds the text of a key in the current language, then in the fallback one, and otherwise gives
 * the key itself. Each language's table is a JSON file read at its first use and kept until load()
 * names a folder again, so load() has to come before initialise() and any lookup. initialise()
 * picks the starting locale and setLocale() changes and remembers it; both announce a change by
 * localeChanged. The i18n functions and the translator installed in Qt read through the one shared
 * instance.
 */
#include "engine/localization.h"

#include "platform/registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <simdjson.h>

Q_LOGGING_CATEGORY(lcLocalization, "pellorin.localization")

namespace engine {

namespace {

// A table's texts by key (a value that is not a text counts as an empty one); none, and why,
// when the bytes are not one JSON object. Read straight into the table: through Qt's JSON
// classes each entry was converted twice, which held the start-up for a fifth of a millisecond.
std::optional<QHash<QString, QString>> readTable(const QByteArray& bytes, QString* failure)
{
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    // The object and its strings point into the parser's memory, so the parser has to live until
    // every text has been copied into the table.
    if (const auto error = parser.parse(bytes.constData(), size_t(bytes.size())).get(object)) {
        *failure = QString::fromUtf8(simdjson::error_message(error));
        return std::nullopt;
    }
    QHash<QString, QString> table;
    table.reserve(qsizetype(object.size()));
    for (const simdjson::dom::key_value_pair field : object) {
        std::string_view text;
        QString value;
        if (field.value.get(text) == simdjson::SUCCESS)
            value = QString::fromUtf8(text.data(), qsizetype(text.size()));
        // A value that is not a text is still entered, so its key counts as present and no
        // fallback is sought. Of a key given twice, the later value stays.
        table.insert(QString::fromUtf8(field.key.data(), qsizetype(field.key.size())), value);
    }
    return table;
}

// Qt's translate() for the floors under this one (the desktop device services), which cannot
// call i18n: a text whose disambiguation names a key of the tables reads that key's text in the
// current language; any other keeps its source text.
class TableTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    // A QTranslator without a loaded file reports itself empty, and Qt would then not announce the
    // installation as a language change.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(sourceText);
        Q_UNUSED(n);
        // A null string tells Qt that this translator has nothing, so it goes on to the next one
        // or the source text.
        if (!disambiguation || !*disambiguation)
            return {};
        const QString key = QString::fromUtf8(disambiguation);
        const Localization& tables = Localization::instance();
        // Asked first, because translate() would log a warning and return the key itself for one
        // in neither table.
        if (!tables.contains(tables.currentCode(), key) && !tables.contains(Localization::fallbackLocale().code(), key))
            return {};
        return tables.translate(key);
    }
};

}  // namespace

LocaleId LocaleId::parse(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // "zh_CN" and the request form "zh-cn" alike.
    QString separated = trimmed;
    separated.replace(QLatin1Char('-'), QLatin1Char('_'));
    const auto parts = separated.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    // " zh-cn " becomes zh and CN. Parts after the second are ignored: "zh-Hans-CN" gives zh and
    // HANS.
    LocaleId id{parts.at(0).toLower(), {}};
    if (parts.size() > 1)
        id.country = parts.at(1).toUpper();
    return id;
}

Localization& Localization::instance()
{
    static Localization service;
    return service;
}

QList<LocaleId> Localization::supportedLocales()
{
    return {
        {QStringLiteral("en"), {}},
        {QStringLiteral("zh"), {}},
        {QStringLiteral("zh"), QStringLiteral("CN")},
        {QStringLiteral("ms"), QStringLiteral("MY")},
        {QStringLiteral("vi"), {}},
    };
}

std::optional<LocaleId> Localization::match(const QString& text)
{
    const LocaleId wanted = LocaleId::parse(text);
    if (wanted.isEmpty())
        return std::nullopt;
    const auto supported = supportedLocales();
    for (const auto& l : supported) {
        if (l == wanted)
            return l;
    }
    // Without an exact match the first entry of the language wins, so the order of
    // supportedLocales() counts: "zh_TW" gives zh, which stands before zh_CN, and "ms" gives
    // ms_MY.
    for (const auto& l : supported) {
        if (l.language == wanted.language)
            return l;
    }
    return std::nullopt;
}

void Localization::load(const QString& folder)
{
    folder_ = folder;
    tables_.clear();
    loadErrors_.clear();
}

QHash<QString, QString> Localization::table(const QString& localeCode) const
{
    if (const auto it = tables_.constFind(localeCode); it != tables_.cend())
        return *it;
    // Read when first asked for: a start needs two of the tables, the player's and English.
    QHash<QString, QString> table;
    // Only a supported code becomes part of a file path; any other gets an empty table, with no
    // file read and no error noted.
    const bool supported = std::ranges::any_of(supportedLocales(), [&](const LocaleId& l) { return l.code() == localeCode; });
    if (supported) {
        const QString path = folder_ + QLatin1Char('/') + localeCode + QStringLiteral(".json");
        QFile file(path);
        QString failure;
        if (!file.open(QIODevice::ReadOnly)) {
            failure = path + QStringLiteral(": cannot be read");
        } else {
            QString why;
            if (auto read = readTable(file.readAll(), &why))
                table = std::move(*read);
            else
                failure = path + QStringLiteral(": ") + why;
        }
        if (!failure.isEmpty()) {
            loadErrors_.append(failure);
            qCWarning(lcLocalization).noquote() << "translation table" << failure;
        }
    }
    // An empty table is kept too, so a file that failed is tried and logged once, not at every
    // lookup, until load() clears the tables.
    return *tables_.insert(localeCode, std::move(table));
}

void Localization::installQtTranslator()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // The application owns the translator. When it is destroyed the pointer turns null, and a
    // later application gets a translator of its own.
    static QPointer<QTranslator> installed;
    if (installed && installed->parent() == app)
        return;
    installed = new TableTranslator(app);
    QCoreApplication::installTranslator(installed);
}

void Localization::initialise(const QString& startLocale)
{
    installQtTranslator();
    std::optional<LocaleId> chosen;
    auto& prefs = platform::services().preferences();
    // The remembered locale goes before the start locale; one that matches nothing supported is
    // passed over, and the fallback comes last.
    if (auto remembered = prefs.getString(kRememberedLocaleKey))
        chosen = match(*remembered);
    if (!chosen)
        chosen = match(startLocale);
    const LocaleId next = chosen.value_or(fallbackLocale());
    const bool changed = !(next == current_);
    current_ = next;
    // The tables the first page reads, read now rather than at its first text.
    table(current_.code());
    table(fallbackLocale().code());
    if (changed)
        emit localeChanged(current_.code());
}

bool Localization::setLocale(const QString& text)
{
    const auto matched = match(text);
    // Stricter than match(): "zh-cn" is taken as zh_CN, but "zh_TW", which match() would turn into
    // zh, is refused.
    if (!matched || !(LocaleId::parse(text) == *matched)) {
        qCWarning(lcLocalization).noquote() << "unsupported locale" << text;
        return false;
    }
    // Stored even when it is already current: initialise() may have taken it from the start locale
    // without remembering it.
    platform::services().preferences().setString(kRememberedLocaleKey, matched->code());
    if (*matched == current_)
        return true;
    current_ = *matched;
    emit localeChanged(current_.code());
    return true;
}

QString Localization::translate(const QString& key) const
{
    const QHash<QString, QString> current = table(current_.code());
    // A key present with an empty text counts as found and gives that empty text, not the
    // fallback's.
    if (auto it = current.constFind(key); it != current.cend())
        return *it;
    const QHash<QString, QString> fallback = table(fallbackLocale().code());
    if (auto it = fallback.constFind(key); it != fallback.cend())
        return *it;
    qCWarning(lcLocalization).noquote() << "no translation for" << key;
    return key;
}

bool Localization::contains(const QString& localeCode, const QString& key) const
{
    return table(localeCode).contains(key);
}

QStringList Localization::keys(const QString& localeCode) const
{
    return table(localeCode).keys();
}

}  // namespace engine

QString i18n(const QString& key)
{
    return engine::Localization::instance().translate(key);
}

QString i18n(const char* key)
{
    return i18n(QString::fromUtf8(key));
}

QString i18n(const char* key, const QStringList& args)
{
    QString text = i18n(key);
    // Each argument fills the first "{}" left: "{} of {}" with 3 and 8 becomes "3 of 8". Arguments
    // beyond the placeholders are dropped, and placeholders beyond the arguments stay in the text.
    for (const auto& arg : args) {
        const auto at = text.indexOf(QStringLiteral("{}"));
        if (at < 0)
            break;
        text.replace(at, 2, arg);
    }
    return text;
}

QString i18nNamed(const char* key, const QList<QPair<QString, QString>>& namedArgs)
{
    QString text = i18n(key);
    // Every occurrence of a name is replaced, whatever the order of the arguments; a name the text
    // lacks changes nothing.
    for (const auto& [name, value] : namedArgs)
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'), value);
    return text;
}
