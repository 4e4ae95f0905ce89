// The five translation tables and the localisation service.
#include "engine/localization.h"
#include "doubles/test_doubles.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using engine::Localization;
using engine::LocaleId;

namespace {

// Runs two kinds of checks. The first kind reads the shipped tables from the source tree and
// compares them with each other and with the keys found by scanning the sources. The second kind
// drives the Localization singleton on small tables written to a temporary folder once per run.
// Because the singleton keeps its tables and locale between tests, init() reloads that folder,
// returns to English and forgets the stored locale before each test. English has to stay first in
// this list, since the key set comparison skips the first entry.
const QStringList kLocales{"en", "zh", "zh_CN", "ms_MY", "vi"};

// qFatal() ends the process, so callers never get an empty path, which would turn "/assets" and
// "/src" into folders at the root of the file system.
QString sourceDir()
{
    const QString dir = qEnvironmentVariable("PELLORIN_SOURCE_DIR");
    if (dir.isEmpty())
        qFatal("PELLORIN_SOURCE_DIR must point at the source tree");
    return dir;
}

// Returns an empty object when the file cannot be read or is not a JSON object. The error text is
// written only on failure and never cleared, so a caller that checks it passes a fresh string for
// each table.
QJsonObject readTable(const QString& locale, QString* error)
{
    QFile f(sourceDir() + "/assets/translations/" + locale + ".json");
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.fileName() + " cannot be read";
        return {};
    }
    QJsonParseError pe{};
    const auto doc = QJsonDocument::fromJson(f.readAll(), &pe);
    // Valid JSON that is not an object, such as a list, also ends here; the file name alone keeps
    // the message from being empty.
    if (!doc.isObject())
        *error = f.fileName() + ": " + pe.errorString();
    return doc.object();
}

// Every key the code looks up: the lookup functions and the key markers, with a literal key.
QMap<QString, QString> keysUsedInSources()
{
    // The key has to be a literal directly after the opening parenthesis, plain or in one of the
    // listed wrappers. A key held in a variable or containing a backslash is not collected.
    static const QRegularExpression use(QStringLiteral(
        "\\b(?:i18n|i18nNamed|tk|failureText)\\(\\s*(?:QStringLiteral\\(|QLatin1String\\(|u)?\\s*\"([^\"\\\\]+)\""));
    // The floors under the tables name the key as the disambiguation of Qt's translate().
    static const QRegularExpression qtUse(
        QStringLiteral("\\btranslate\\(\\s*\"[^\"]*\"\\s*,\\s*\"[^\"]*\"\\s*,\\s*\"([^\"\\\\]+)\""));
    QMap<QString, QString> keys;  // key -> first place used
    QDirIterator it(sourceDir() + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The service's own sources are left out, so that nothing in them counts as a use of a
        // key.
        if (path.endsWith("/engine/localization.h") || path.endsWith("/engine/localization.cpp"))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        // One loop drains both iterators: first all matches of the lookup functions, then those of
        // translate().
        for (auto m = use.globalMatch(text), q = qtUse.globalMatch(text); m.hasNext() || q.hasNext();) {
            // This has to be a reference: next() on a copy would leave the original iterator where
            // it was, and the loop would not end.
            auto& next = m.hasNext() ? m : q;
            const auto match = next.next();
            const QString key = match.captured(1);
            if (!keys.contains(key)) {
                const int line = int(text.left(match.capturedStart()).count('\n')) + 1;
                keys.insert(key, QDir(sourceDir()).relativeFilePath(path) + ":" + QString::number(line));
            }
        }
    }
    return keys;
}

// QVERIFY leaves only this helper when it fails, by a bare return, which is why the helper returns
// void; the failure is still recorded for the running test.
void writeTable(const QString& dir, const QString& locale, const QJsonObject& o)
{
    QFile f(dir + "/" + locale + ".json");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(o).toJson());
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private:
    test_doubles::Doubles d;
    // Lives as long as the test object, because init() loads from it before every test; the folder
    // is deleted with it.
    QTemporaryDir tables;

private slots:
    void initTestCase()
    {
        QVERIFY(tables.isValid());
        // Only English holds "onlyEn", "greet" and "named", so looking up "onlyEn" in another
        // locale shows the fallback.
        writeTable(tables.path(), "en", {{"hello", "Hello"}, {"onlyEn", "English only"}, {"greet", "Hi {} and {}"},
                                         {"named", "{who} won {amount}"}});
        writeTable(tables.path(), "zh", {{"hello", "你好"}});
        // The text differs from the one in zh, so a test can tell which of the two tables
        // answered.
        writeTable(tables.path(), "zh_CN", {{"hello", "你好(CN)"}});
        writeTable(tables.path(), "ms_MY", {{"hello", "Helo"}});
        // vi is left out on purpose: a missing table counts as empty and is reported.
    }
    // The order matters: the doubles come first so that the locale switch writes into the new
    // preferences, and the stored locale is removed last because that switch may have just written
    // it.
    void init()
    {
        d = test_doubles::installAll();
        Localization::instance().load(tables.path());
        Localization::instance().setLocale("en");
        d.preferences->values.remove("locale");
    }
    // Loads again with the default argument, so the singleton does not keep the temporary tables
    // after the last test.
    void cleanupTestCase() { Localization::instance().load(); }

    void tablesAreObjectsWithTexts()
    {
        for (const auto& locale : kLocales) {
            QString error;
            const auto table = readTable(locale, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // Values are trimmed first, so a text of blanks alone fails like an empty one.
            for (auto it = table.begin(); it != table.end(); ++it)
                QVERIFY2(it.value().isString() && !it.value().toString().trimmed().isEmpty(),
                         qPrintable(locale + ": empty or non-text value for " + it.key()));
        }
    }

    // A key written twice is a text lost: the parser keeps one of the two without a word, and a
    // merge of two tables' additions is where it happens.
    void noKeyStandsTwiceInATable()
    {
        // Works on the raw text, since a parsed object has already lost the duplicate. It finds a
        // key only at the start of a line, and the colon after it tells a key from a value.
        static const QRegularExpression keyAtLineStart(QStringLiteral("^\\s*\"((?:[^\"\\\\]|\\\\.)*)\"\\s*:"),
                                                        QRegularExpression::MultilineOption);
        QStringList twice;
        for (const auto& locale : kLocales) {
            QFile f(sourceDir() + "/assets/translations/" + locale + ".json");
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            QSet<QString> seen;
            auto m = keyAtLineStart.globalMatch(QString::fromUtf8(f.readAll()));
            while (m.hasNext()) {
                const QString key = m.next().captured(1);
                if (seen.contains(key))
                    twice << QStringLiteral("%1: \"%2\"").arg(locale, key);
                seen.insert(key);
            }
            // Guards against passing for nothing: if the layout changed and the pattern found no
            // keys, there would be no duplicates to report either.
            QVERIFY2(seen.size() > 100, qPrintable(locale + ": the keys were not found"));
        }
        QVERIFY2(twice.isEmpty(), qPrintable("keys written twice:\n" + twice.join('\n')));
    }

    // Gathers the gaps of all five tables before failing, so one run lists everything to
    // translate. A table that cannot be read comes back empty and shows up as missing every key.
    void everyKeyUsedInTheCodeIsInEveryTable()
    {
        const auto used = keysUsedInSources();
        QStringList missing;
        for (const auto& locale : kLocales) {
            QString error;
            const auto table = readTable(locale, &error);
            for (auto it = used.begin(); it != used.end(); ++it) {
                if (!table.contains(it.key()))
                    missing << QStringLiteral("%1: \"%2\" (used at %3)").arg(locale, it.key(), it.value());
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable("missing translations:\n" + missing.join('\n')));
    }

    // Each table is compared with English in both directions; if all of them match English, they
    // match each other. The check stops at the first table that differs.
    void tablesShareOneKeySet()
    {
        QString error;
        const QStringList enKeys = readTable("en", &error).keys();
        for (const auto& locale : kLocales.mid(1)) {
            const QStringList keys = readTable(locale, &error).keys();
            QStringList onlyOne;
            for (const auto& k : enKeys)
                if (!keys.contains(k))
                    onlyOne << "missing in " + locale + ": " + k;
            for (const auto& k : keys)
                if (!enKeys.contains(k))
                    onlyOne << "missing in en: " + k;
            QVERIFY2(onlyOne.isEmpty(), qPrintable(onlyOne.join('\n')));
        }
    }

    void parseSplitsLanguageAndCountry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::newRow("ms_MY") << "ms_MY" << "ms" << "MY";
        QTest::newRow("zh_CN") << "zh_CN" << "zh" << "CN";
        QTest::newRow("request form zh-cn") << "zh-cn" << "zh" << "CN";
        QTest::newRow("en") << "en" << "en" << "";
        QTest::newRow("empty") << "" << "" << "";
        // Empty parts between separators are skipped, so nothing is left for either field.
        QTest::newRow("separators only") << "_-" << "" << "";
        QTest::newRow("doubled and leading separators") << "-zh__cn" << "zh" << "CN";
        // The second part becomes the country in upper case, whatever it is, and the "CN" after it
        // is not used.
        QTest::newRow("script part ignored") << "zh-Hans_CN" << "zh" << "HANS";
        QTest::newRow("spaces around") << " ms-my " << "ms" << "MY";
    }
    void parseSplitsLanguageAndCountry()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        QFETCH(QString, country);
        const auto id = LocaleId::parse(text);
        QCOMPARE(id.language, language);
        QCOMPARE(id.country, country);
    }

    // Regression: a start locale "ms_MY" was taken as a language code "ms_MY" without country,
    // matched no supported locale and left the application in English.
    void startLocale_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ms_MY start") << "" << "ms_MY" << "ms_MY";
        QTest::newRow("zh_CN start") << "" << "zh_CN" << "zh_CN";
        QTest::newRow("zh start") << "" << "zh" << "zh";
        QTest::newRow("unsupported start") << "" << "fr" << "en";
        QTest::newRow("remembered wins") << "vi" << "ms_MY" << "vi";
        // A stored locale that is not supported does not lead straight to English; the start
        // locale still gets its turn.
        QTest::newRow("unsupported remembered ignored") << "de" << "zh_CN" << "zh_CN";
    }
    void startLocale()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, start);
        QFETCH(QString, expected);
        // An empty column stands for nothing stored, which init() has already arranged. The value
        // has to be in place before initialise() reads it.
        if (!remembered.isEmpty())
            d.preferences->values.insert("locale", remembered);
        Localization::instance().initialise(start);
        QCOMPARE(Localization::instance().currentCode(), expected);
    }

    // What a table's file holds is what the player reads; a file that is not one JSON object is
    // reported and its texts come from English.
    void aTableReadsAsItsFileSays_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("hello");
        QTest::addColumn<bool>("reported");
        QTest::newRow("texts") << QByteArray("{\"hello\":\"Selamat\",\"other\":\"x\"}") << QStringLiteral("Selamat")
                               << false;
        // Mixes JSON escapes with raw UTF-8: the six bytes at the end are the two characters
        // U+4F60 and U+597D.
        QTest::newRow("escapes and other scripts")
            << QByteArray("{\"hello\":\"Caf\\u00e9 \\\"ok\\\"\\n\xe4\xbd\xa0\xe5\xa5\xbd\"}")
            << QStringLiteral("Caf\u00e9 \"ok\"\n\u4f60\u597d") << false;
        // The key exists but holds a number, so the result is an empty text, neither the English
        // one nor an error.
        QTest::newRow("not a text: empty") << QByteArray("{\"hello\":5}") << QString() << false;
        QTest::newRow("a key twice: the last") << QByteArray("{\"hello\":\"a\",\"hello\":\"b\"}") << QStringLiteral("b")
                                               << false;
        // A file that breaks off loses the whole table, including what came before the break, so
        // the English text appears.
        QTest::newRow("cut short") << QByteArray("{\"hello\":\"Sel") << QStringLiteral("Hello") << true;
        QTest::newRow("a list") << QByteArray("[\"hello\"]") << QStringLiteral("Hello") << true;
        QTest::newRow("not UTF-8") << QByteArray("{\"hello\":\"\xff\"}") << QStringLiteral("Hello") << true;
    }
    void aTableReadsAsItsFileSays()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, hello);
        QFETCH(bool, reported);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // English is copied in because the broken rows fall back to it. The other three tables are
        // absent here, yet the rows that expect no report must find no errors, so a missing table
        // may count only once it is needed.
        QVERIFY(QFile::copy(tables.filePath(QStringLiteral("en.json")), folder.filePath(QStringLiteral("en.json"))));
        QFile table(folder.filePath(QStringLiteral("ms_MY.json")));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(file);
        // Closing writes out the buffered bytes; without it load() could find an empty or partial
        // file.
        table.close();
        auto& l10n = Localization::instance();
        l10n.load(folder.path());
        QVERIFY(l10n.setLocale("ms_MY"));
        QCOMPARE(i18n("hello"), hello);
        QCOMPARE(!l10n.loadErrors().isEmpty(), reported);
    }

    void lookupFallsBackToEnglishThenTheKey()
    {
        auto& l10n = Localization::instance();
        QVERIFY(l10n.setLocale("zh_CN"));
        QCOMPARE(i18n("hello"), QStringLiteral("你好(CN)"));
        QCOMPARE(i18n("onlyEn"), QStringLiteral("English only"));
        QCOMPARE(i18n("noSuchKey"), QStringLiteral("noSuchKey"));
        QVERIFY(l10n.setLocale("vi"));  // its table is missing here
        QCOMPARE(i18n("hello"), QStringLiteral("Hello"));
        // Checked after the switch to vi, the locale whose table initTestCase() left out.
        QVERIFY(!l10n.loadErrors().isEmpty());
    }

    // Fault: the desktop share notice, written through Qt's translate() by a floor that cannot
    // reach the tables, read "Copied to the clipboard" in every language.
    void qtTranslateReadsTheTablesByKey()
    {
        auto& l10n = Localization::instance();
        l10n.installQtTranslator();
        l10n.installQtTranslator();  // once is enough; a second call adds nothing
        QVERIFY(l10n.setLocale("zh_CN"));
        QCOMPARE(QCoreApplication::translate("Share", "Hello there", "hello"), QStringLiteral("你好(CN)"));
        // The source text "English" differs from the result, which shows that the lookup goes by
        // the key in the third argument.
        QCOMPARE(QCoreApplication::translate("Share", "English", "onlyEn"), QStringLiteral("English only"));
        // No key, or one the tables lack: the source text.
        QCOMPARE(QCoreApplication::translate("Share", "Hello there"), QStringLiteral("Hello there"));
        // Unlike i18n(), which returns an unknown key itself, this path has to give the readable
        // source text.
        QCOMPARE(QCoreApplication::translate("Share", "Hello there", "noSuchKey"), QStringLiteral("Hello there"));
        // The installed translator follows the current locale, so switching needs no new
        // installation.
        QVERIFY(l10n.setLocale("en"));
        QCOMPARE(QCoreApplication::translate("Share", "Hello there", "hello"), QStringLiteral("Hello"));
    }

    void switchIsRememberedAndSignalled()
    {
        auto& l10n = Localization::instance();
        QSignalSpy changed(&l10n, &Localization::localeChanged);
        QVERIFY(l10n.setLocale("ms_MY"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("ms_MY"));
        QCOMPARE(d.preferences->values.value("locale").toString(), QStringLiteral("ms_MY"));
        // Choosing the current locale again succeeds but sends no second signal.
        QVERIFY(l10n.setLocale("ms_MY"));
        QCOMPARE(changed.count(), 1);
        // Not one of the five: refused, nothing stored.
        QVERIFY(!l10n.setLocale("ms"));
        QVERIFY(!l10n.setLocale("fr"));
        QCOMPARE(l10n.currentCode(), QStringLiteral("ms_MY"));
        QCOMPARE(d.preferences->values.value("locale").toString(), QStringLiteral("ms_MY"));
    }

    void placeholders()
    {
        QCOMPARE(i18n("greet", {"A", "B"}), QStringLiteral("Hi A and B"));
        // Values fill the "{}" marks from left to right, and a mark without a value stays visible.
        QCOMPARE(i18n("greet", {"A"}), QStringLiteral("Hi A and {}"));
        QCOMPARE(i18nNamed("named", {{"who", "Ann"}, {"amount", "5"}}), QStringLiteral("Ann won 5"));
    }
};

// No widgets are used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
