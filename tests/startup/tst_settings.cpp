// Preferences and secure storage: Settings, AppPreference and TransSettings.
#include "support/app_fixture.h"
#include "support/message_log.h"
#include "util/theme/t5_app_theme.h"
#include "services/app_preference.h"
#include "util/game_maker.h"
#include "services/settings.h"
#include "util/theme/app_theme.h"
#include "util/user.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>

using Status = platform::SecureReadResult::Status;

// Drives Settings, AppPreference and TransSettings against test doubles for the preferences and
// the secure store. A test seeds the values of a double, calls the real class, then inspects the
// stored values, the written keys or the count of store calls, so it sees what was persisted as
// well as what was answered. Settings is one shared instance that also keeps state in memory, such
// as the transfer amounts and whether the store is known to be empty, so init() has to come before
// each test. Secure store calls are coroutines, which QCoro::waitFor runs to their end before the
// next check.
class TestSettings : public QObject {
    Q_OBJECT
private:
    // Handles to the doubles in force. They are replaced before each test, so a test must reach
    // them through this member and not keep a copy from an earlier one.
    test_doubles::Doubles d;
    // Bound once for the whole run, so resetting the state must keep the same instance alive.
    Settings& settings = Settings::instance();

private slots:
    // Qt Test calls this before each test function and before each row of a table, so no row sees
    // values, failure switches or call counts left by the row before it.
    void init()
    {
        d = test_support::freshProcess();
    }

    // --- automatic transfer amounts ---

    // Regression: after a restart, storing one provider's amount replaced the saved map by a
    // new one, losing every other provider's amount.
    void setTransValAfterRestartKeepsOtherProviders()
    {
        // Seeding the preferences directly stands for an amount saved in an earlier run: the
        // Settings instance has not loaded it yet when setTransVal is called.
        d.preferences->values.insert("tranSetting", R"({"km":100.0})");
        // An amount of 0 is recorded as -1, as the check for "pg" below shows.
        settings.setTransVal(GameMaker::pg, 0);
        const auto saved = TransSettings::fromJson(d.preferences->values.value("tranSetting").toString());
        QCOMPARE(saved.getMax("km"), std::optional<double>(100.0));
        QCOMPARE(saved.getMax("pg"), std::optional<double>(-1.0));
        // The map held in memory has to contain the earlier provider too, since it is what the
        // next save builds on.
        QCOMPARE(settings.transSettings()->getMax("km"), std::optional<double>(100.0));
    }

    // Compares the exact text: whole amounts keep ".0" (100 becomes 100.0), 0 becomes -1.0, and
    // the keys come out in ascending order although "km" was set before "918kiss".
    void savedTextUsesDecimalPoints()
    {
        settings.setTransVal("km", 100);
        settings.setTransVal("918kiss", 0);
        settings.setTransVal("pg", 12.5);
        QCOMPARE(d.preferences->values.value("tranSetting").toString(),
                 QStringLiteral(R"({"918kiss":-1.0,"km":100.0,"pg":12.5})"));
    }

    void unreadableSavedSettingsFailAndStayUntouched()
    {
        // This is valid JSON but an array, not an object of amounts. setTransVal has to fail
        // before it writes, or the saved text would be replaced by a map holding "km" alone.
        d.preferences->values.insert("tranSetting", "[1,2]");
        QVERIFY_THROWS_EXCEPTION(TransSettingsFormatError, settings.getTranSettings());
        QVERIFY_THROWS_EXCEPTION(TransSettingsFormatError, settings.setTransVal("km", 5));
        QCOMPARE(d.preferences->values.value("tranSetting").toString(), QStringLiteral("[1,2]"));
    }

    // A missing key and an empty text both count as nothing saved. setTranSettings() with nothing
    // held must not write a text such as "{}" in its place.
    void noSavedSettingsAnswerNothingAndHoldNothing()
    {
        QVERIFY(!settings.getTranSettings());
        d.preferences->values.insert("tranSetting", "");
        QVERIFY(!settings.getTranSettings());
        QVERIFY(!settings.transSettings());
        settings.setTranSettings();
        QCOMPARE(d.preferences->values.value("tranSetting").toString(), QString());
    }

    // An entry whose value is not a number keeps its key, hence a size of 3, but getMax answers
    // nullopt for it, just as for a key that is not there. The number -1 is returned as it is.
    void fromJsonReadsNonNumbersAsAbsent()
    {
        const auto s = TransSettings::fromJson(R"({"km":"x","pg":null,"ae":-1})");
        QCOMPARE(s.maxMap.size(), 3);
        QCOMPARE(s.getMax("km"), std::nullopt);
        QCOMPARE(s.getMax("ae"), std::optional<double>(-1));
        QCOMPARE(s.getMax("none"), std::nullopt);
    }

    // --- language ---

    void getLocale_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("request");
        QTest::newRow("zh") << "zh" << "zh-cn";
        QTest::newRow("zh_CN") << "zh_CN" << "zh-cn";
        QTest::newRow("vi") << "vi" << "vi-VN";
        // Both spellings of the region are accepted, while "ms" without a region falls back to
        // English like an unknown language. "zh" needs no region.
        QTest::newRow("ms_My") << "ms_My" << "ms-my";
        QTest::newRow("ms_MY") << "ms_MY" << "ms-my";
        QTest::newRow("en") << "en" << "en-us";
        QTest::newRow("empty") << "" << "en-us";
        QTest::newRow("ms alone") << "ms" << "en-us";
        QTest::newRow("unknown") << "fr" << "en-us";
    }
    void getLocale()
    {
        QFETCH(QString, language);
        QFETCH(QString, request);
        settings.locale(language);
        QCOMPARE(settings.getLocale(), request);
    }

    void languageChangeIsMarkedOnceAndAlwaysSaved()
    {
        QSignalSpy changed(&settings, &Settings::languageChanged);
        // "en" is already the current language, so nothing is marked or signalled, yet the key is
        // written all the same.
        settings.locale("en");
        QVERIFY(!settings.localeChanged());
        QCOMPARE(d.preferences->writtenKeys, QStringList{"locale_key"});
        settings.locale("vi");
        QCOMPARE(d.preferences->values.value("locale_key").toString(), QStringLiteral("vi"));
        QVERIFY(settings.localeChanged());
        // Asking takes the mark away: the first call answers true, the second false, so a change
        // can be acted on only once.
        QVERIFY(!settings.localeChanged());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(AppPreference().getLang(), QStringLiteral("vi"));
    }

    // Start-up reads the saved language back: the preferences file was rewritten on every start.
    void savedLanguageReadBackAtStartWritesNothing()
    {
        d.preferences->values.insert("locale_key", QStringLiteral("zh_CN"));
        QSignalSpy changed(&settings, &Settings::languageChanged);
        // Restoring marks and signals the change as locale() does, but leaves out the write. The
        // empty list of written keys tells the two apart.
        settings.restoreLocale(AppPreference().getLang());
        QVERIFY(d.preferences->writtenKeys.isEmpty());
        QCOMPARE(settings.currentLocale(), QStringLiteral("zh_CN"));
        QCOMPARE(settings.getLocale(), QStringLiteral("zh-cn"));
        QVERIFY(settings.localeChanged());
        QCOMPARE(changed.count(), 1);
    }

    // With no saved key, getLang() falls back to the same language that Settings starts with, so
    // restoring it at start changes nothing.
    void noSavedLanguageIsEnglish()
    {
        QCOMPARE(AppPreference().getLang(), QStringLiteral("en"));
        QCOMPARE(settings.currentLocale(), QStringLiteral("en"));
    }

    // --- secure store ---

    void addTokenWithEmptyTokenLeavesStoredToken()
    {
        d.secureStore->values.insert("token", "T1");
        // An empty token is answered as success although nothing is written. The write count of 0
        // proves that the store was not asked at all.
        QVERIFY(QCoro::waitFor(settings.addToken("")));
        QCOMPARE(d.secureStore->values.value("token"), QStringLiteral("T1"));
        QCOMPARE(d.secureStore->count(test_doubles::FakeSecureStore::Call::Op::Write), 0);
        QVERIFY(QCoro::waitFor(settings.addToken("T2")));
        QCOMPARE(d.secureStore->values.value("token"), QStringLiteral("T2"));
    }

    void readToken_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("failReads");
        QTest::addColumn<int>("status");
        QTest::newRow("stored") << true << false << int(Status::Found);
        QTest::newRow("nothing stored") << false << false << int(Status::NotFound);
        // Regression: a failed read was answered as "no token", and the caller deleted it.
        QTest::newRow("read failed") << true << true << int(Status::Failed);
    }
    void readToken()
    {
        QFETCH(bool, stored);
        QFETCH(bool, failReads);
        QFETCH(int, status);
        if (stored)
            d.secureStore->values.insert("token", "T1");
        d.secureStore->failReads = failReads;
        const auto read = QCoro::waitFor(settings.readToken());
        QCOMPARE(int(read.status), status);
        // The value is present exactly when the status is Found, so a caller may dereference it
        // after found() and in no other case.
        QCOMPARE(read.value.has_value(), read.found());
        if (read.found())
            QCOMPARE(*read.value, QStringLiteral("T1"));
        // The error text may end up in front of others, so it must not carry the token.
        QVERIFY(!read.error.contains("T1"));
        QCOMPARE(d.secureStore->count(test_doubles::FakeSecureStore::Call::Op::Remove), 0);
    }

    // A logged-out start does not open the secure store once it is known to hold no token; any
    // other answer, and a new token, make the next read ask the store again.
    void readTokenAsksTheStoreUnlessKnownEmpty_data()
    {
        QTest::addColumn<QString>("stored");    // the token in the store at first; "" none
        QTest::addColumn<bool>("failReads");
        QTest::addColumn<QString>("between");   // "", "add:<token>" or "delete", between the reads
        QTest::addColumn<int>("status");        // of the second read
        QTest::addColumn<QString>("token");     // the second read's token
        QTest::addColumn<int>("storeReads");    // store reads in all
        // The first read learns that the store is empty and the second is answered from memory, so
        // the store is read once.
        QTest::newRow("nothing stored") << "" << false << "" << int(Status::NotFound) << "" << 1;
        // A token that was found is not remembered as an answer; each of the two calls reads the
        // store.
        QTest::newRow("stored") << "T1" << false << "" << int(Status::Found) << "T1" << 2;
        // A failure says nothing about what the store holds, so it must not count as empty: the
        // second call asks again.
        QTest::newRow("read failed") << "T1" << true << "" << int(Status::Failed) << "" << 2;
        // The first read finds nothing, then storing T2 withdraws that knowledge. Without this the
        // second read would still answer NotFound; with it the store is read twice.
        QTest::newRow("logged in after") << "" << false << "add:T2" << int(Status::Found) << "T2" << 2;
        // A removal that succeeded is itself proof of an empty store, so the read after it adds
        // none to the first.
        QTest::newRow("logged out after") << "T1" << false << "delete" << int(Status::NotFound) << "" << 1;
        // A removal the store could not carry out (a locked keyring) leaves the token in it: the
        // next start reads it, and the next log-out removes it.
        QTest::newRow("log-out not carried out") << "T1" << false << "failed delete" << int(Status::Found) << "T1" << 2;
    }
    void readTokenAsksTheStoreUnlessKnownEmpty()
    {
        QFETCH(QString, stored);
        QFETCH(bool, failReads);
        QFETCH(QString, between);
        QFETCH(int, status);
        QFETCH(QString, token);
        QFETCH(int, storeReads);
        using Op = test_doubles::FakeSecureStore::Call::Op;
        if (!stored.isEmpty())
            d.secureStore->values.insert("token", stored);
        d.secureStore->failReads = failReads;
        QCoro::waitFor(settings.readToken());
        // mid(4) drops "add:", so "add:T2" stores T2.
        if (between.startsWith("add:"))
            QVERIFY(QCoro::waitFor(settings.addToken(between.mid(4))));
        else if (between == "delete")
            QVERIFY(QCoro::waitFor(settings.delToken()));
        else if (between == "failed delete") {
            // The switch makes removals fail as well as writes. It is turned off again so that the
            // read and the later log-out meet a working store.
            d.secureStore->failWrites = true;
            QVERIFY(!QCoro::waitFor(settings.delToken()));
            d.secureStore->failWrites = false;
        }
        const auto read = QCoro::waitFor(settings.readToken());
        QCOMPARE(int(read.status), status);
        QCOMPARE(read.value.value_or(QString()), token);
        QCOMPARE(d.secureStore->count(Op::Read), storeReads);
        if (between == "failed delete") {
            QVERIFY(QCoro::waitFor(settings.delToken()));
            // The refused removal counts as a call too: one refused and one carried out make 2.
            QCOMPARE(d.secureStore->count(Op::Remove), 2);
            QVERIFY(!d.secureStore->values.contains("token"));
        }
    }

    // The remembered pair has the same shortcut as the token, but each real read costs two store
    // reads, one per key.
    void readMemberInfoAsksTheStoreUnlessKnownEmpty()
    {
        using Op = test_doubles::FakeSecureStore::Call::Op;
        QVERIFY(QCoro::waitFor(settings.readMemberInfo()).notFound());
        QVERIFY(QCoro::waitFor(settings.readMemberInfo()).notFound());
        QCOMPARE(d.secureStore->count(Op::Read), 2);  // "acc" and "pwd", once
        QVERIFY(QCoro::waitFor(settings.addMemberInfo("ann", "secret")));
        const auto read = QCoro::waitFor(settings.readMemberInfo());
        QVERIFY(read.found());
        QCOMPARE(read.value->account, QStringLiteral("ann"));
        QCOMPARE(read.value->password, QStringLiteral("secret"));
        // Storing a pair ends the known-empty state, so the third call reads both keys again: 2 +
        // 2 = 4.
        QCOMPARE(d.secureStore->count(Op::Read), 4);
    }

    // Logging out removes the session token alone; the account and password under their own keys
    // stay for the next login.
    void delTokenKeepsTheRememberedPair()
    {
        d.secureStore->values = {{"token", "T"}, {"acc", "ann"}, {"pwd", "secret"}};
        QVERIFY(QCoro::waitFor(settings.delToken()));
        QVERIFY(!d.secureStore->values.contains("token"));
        QCOMPARE(d.secureStore->values.value("acc"), QStringLiteral("ann"));
        QCOMPARE(d.secureStore->values.value("pwd"), QStringLiteral("secret"));
    }

    // The pair is written whole or not at all. If "bob" were stored without a password, he would
    // be paired with the password of "ann". Leaving the old pair in place still counts as success.
    void addMemberInfo_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("storedAcc");
        QTest::addColumn<QString>("storedPwd");
        QTest::newRow("both") << "bob" << "pw2" << "bob" << "pw2";
        QTest::newRow("no password keeps the old pair") << "bob" << "" << "ann" << "secret";
        QTest::newRow("no account keeps the old pair") << "" << "pw2" << "ann" << "secret";
    }
    void addMemberInfo()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(QString, storedAcc);
        QFETCH(QString, storedPwd);
        d.secureStore->values = {{"acc", "ann"}, {"pwd", "secret"}};
        QVERIFY(QCoro::waitFor(settings.addMemberInfo(account, password)));
        QCOMPARE(d.secureStore->values.value("acc"), storedAcc);
        QCOMPARE(d.secureStore->values.value("pwd"), storedPwd);
    }

    // One of the two keys is enough for Found, with the other given as an empty string; only when
    // both are absent is the answer NotFound. A failed read stays apart from both.
    void readMemberInfo_data()
    {
        // A map lets a row leave a key out altogether, which is not the same as storing an empty
        // text under it.
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("failReads");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::newRow("both") << QVariantMap{{"acc", "ann"}, {"pwd", "secret"}} << false << int(Status::Found)
                              << "ann" << "secret";
        QTest::newRow("only acc") << QVariantMap{{"acc", "ann"}} << false << int(Status::Found) << "ann" << "";
        QTest::newRow("only pwd") << QVariantMap{{"pwd", "secret"}} << false << int(Status::Found) << ""
                                  << "secret";
        QTest::newRow("neither") << QVariantMap{} << false << int(Status::NotFound) << "" << "";
        // Regression: a failed read answered "nothing remembered".
        QTest::newRow("read failed") << QVariantMap{{"acc", "ann"}, {"pwd", "secret"}} << true
                                     << int(Status::Failed) << "" << "";
    }
    void readMemberInfo()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, failReads);
        QFETCH(int, status);
        QFETCH(QString, account);
        QFETCH(QString, password);
        for (auto it = stored.begin(); it != stored.end(); ++it)
            d.secureStore->values.insert(it.key(), it.value().toString());
        d.secureStore->failReads = failReads;
        const auto read = QCoro::waitFor(settings.readMemberInfo());
        QCOMPARE(int(read.status), status);
        QCOMPARE(read.value.has_value(), read.found());
        if (read.found()) {
            QCOMPARE(read.value->account, account);
            QCOMPARE(read.value->password, password);
            // Only the account and password come from the store; the other members of the result
            // keep their empty or zero defaults.
            QCOMPARE(read.value->nickname, QString());
            QVERIFY(!read.value->userInfo);
            QCOMPARE(read.value->createTime, 0);
            QCOMPARE(read.value->lastLoginTime, 0);
        }
        QCOMPARE(d.secureStore->count(test_doubles::FakeSecureStore::Call::Op::Remove), 0);
        QCOMPARE(d.secureStore->count(test_doubles::FakeSecureStore::Call::Op::Write), 0);
    }

    void failedWriteIsReported()
    {
        // The double records a write even when it refuses it, so the key list below shows which
        // writes were attempted and in what order.
        d.secureStore->failWrites = true;
        QVERIFY(!QCoro::waitFor(settings.addToken("T")));
        QVERIFY(!QCoro::waitFor(settings.addMemberInfo("a", "b")));
        // The password is not written after the account failed.
        QCOMPARE(d.secureStore->keysOf(test_doubles::FakeSecureStore::Call::Op::Write),
                 (QStringList{"token", "acc"}));
    }

    // A write the store refused is logged with the store's own error text; what was to be
    // written (a token, an account, a password) never reaches the log.
    void refusedWritesLogTheStoreErrorAlone_data()
    {
        QTest::addColumn<QString>("call");
        // Locked: every write and removal fails; else only writes of the password do.
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QStringList>("lines");
        const QString storeError = QStringLiteral(" the secure store is locked");
        QTest::newRow("token") << "token" << true << QStringList{"the session token could not be stored:" + storeError};
        // The account is written first and its failure ends the call, so there is no second line
        // about the password.
        QTest::newRow("account") << "pair" << true << QStringList{"the remembered account could not be stored:" + storeError};
        QTest::newRow("password") << "pair" << false
                                  << QStringList{"the remembered password could not be stored:" + storeError};
        // Only writes of "pwd" fail here, so the old password can still be removed after the new
        // one was refused. That leaves one line.
        QTest::newRow("changed password removed instead")
            << "changed" << false << QStringList{"the remembered password could not be replaced:" + storeError};
        // With everything refused, the removal that follows the failed replacement fails too. The
        // lines are compared in order, replacement first.
        QTest::newRow("changed password neither replaced nor removed")
            << "changed" << true
            << QStringList{"the remembered password could not be replaced:" + storeError,
                           "the remembered password could not be removed:" + storeError};
    }
    void refusedWritesLogTheStoreErrorAlone()
    {
        QFETCH(QString, call);
        QFETCH(bool, locked);
        QFETCH(QStringList, lines);
        // Each secret in this test contains the word SECRET, the stored one included, so one
        // search of the log covers them all.
        d.secureStore->values = {{"acc", "ann"}, {"pwd", "old-SECRET"}};
        // The log has to exist before the calls, as it is what gathers their messages.
        test_support::MessageLog log;
        d.secureStore->failWrites = locked;
        if (!locked)
            d.secureStore->failingWriteKeys.insert(QStringLiteral("pwd"));
        if (call == QLatin1String("token"))
            QVERIFY(!QCoro::waitFor(settings.addToken(QStringLiteral("tok-SECRET"))));
        else if (call == QLatin1String("pair"))
            QVERIFY(!QCoro::waitFor(settings.addMemberInfo(QStringLiteral("acc-SECRET"), QStringLiteral("pwd-SECRET"))));
        else
            QVERIFY(QCoro::waitFor(settings.rememberChangedPassword(QStringLiteral("ann"), QStringLiteral("new-SECRET")))
                    != Settings::PasswordKept::replaced);
        QStringList logged;
        // Keeps only the lines about refused writes, so other messages cannot upset the exact
        // comparison. The search for SECRET afterwards goes through the whole log, not just these
        // lines.
        for (const QString& line : log.lines())
            if (line.contains(QLatin1String("could not be")))
                logged.append(line);
        QCOMPARE(logged, lines);
        QVERIFY(!log.contains(QStringLiteral("SECRET")));
    }

    // --- grid or list ---

    void gameDisplayDefaultsToGridAndPersists()
    {
        QVERIFY(settings.isGameDisplayGrid());
        QSignalSpy changed(&settings, &Settings::gameDisplayGridChanged);
        settings.setGameDisplayGrid(false);
        QCOMPARE(d.preferences->values.value("gameDisplay").toBool(), false);
        // Drops what Settings holds in memory, so the next answer must come from the preferences.
        // Without it the check would pass on the remembered value alone.
        test_support::restartSettings();
        QVERIFY(!settings.isGameDisplayGrid());
        // Only the call to the setter signals; reading the saved value back after the restart does
        // not.
        QCOMPARE(changed.count(), 1);
    }

    // Each write raises the general signal with its key as the argument, and the grid key raises
    // its own signal in addition. Two writes therefore give 2 and 1, and the second general signal
    // names "tranSetting".
    void preferenceWritesAreSignalled()
    {
        QSignalSpy any(&PreferenceSignals::instance(), &PreferenceSignals::changed);
        QSignalSpy grid(&PreferenceSignals::instance(), &PreferenceSignals::gameDisplayChanged);
        settings.setGameDisplayGrid(false);
        settings.setTransVal("km", 3);
        QCOMPARE(any.count(), 2);
        QCOMPARE(any.at(1).at(0).toString(), QStringLiteral("tranSetting"));
        QCOMPARE(grid.count(), 1);
    }

    // --- saved themes ---

    // Regression: a saved theme text that was not an index of the list stopped start-up.
    void savedThemeIndex_data()
    {
        // An invalid QVariant means that nothing is saved, and the test then leaves the key out of
        // the preferences.
        QTest::addColumn<QVariant>("saved");
        QTest::addColumn<int>("index");  // -1: no theme
        QTest::newRow("none saved") << QVariant() << -1;
        QTest::newRow("index 3") << QVariant("3") << 3;
        // The list has 30 themes, so 0 to 29 are valid and 30 is the first index past it.
        QTest::newRow("last") << QVariant("29") << 29;
        QTest::newRow("past the list") << QVariant("30") << -1;
        QTest::newRow("negative") << QVariant("-1") << -1;
        QTest::newRow("not a number") << QVariant("blue") << -1;
        QTest::newRow("empty") << QVariant("") << -1;
        // The index is saved as text, and a value of another type is not converted: the number 2
        // gives no theme although "2" would be in range.
        QTest::newRow("stored as a number") << QVariant(qint64(2)) << -1;
    }
    void savedThemeIndex()
    {
        QFETCH(QVariant, saved);
        QFETCH(int, index);
        if (saved.isValid())
            d.preferences->values.insert("AppTheme", saved);
        const AppTheme* theme = AppPreference().getTheme();
        // getTheme() answers a pointer into the list or null, so the pointer is turned back into
        // its position, with -1 for null.
        QCOMPARE(theme ? int(allThemes().indexOf(theme)) : -1, index);
    }

    // A theme is saved as its position in the list, so the order of the list must not change or
    // saved choices would name other themes. Setting null leaves the earlier choice in place. The
    // T5 themes have their own key and a shorter list, where 1 is valid and 2 already gives none.
    void themeChoiceRoundTrips()
    {
        AppPreference().setTheme(allThemes().at(7));
        QCOMPARE(d.preferences->values.value("AppTheme").toString(), QStringLiteral("7"));
        QCOMPARE(AppPreference().getTheme(), allThemes().at(7));
        AppPreference().setTheme(nullptr);
        QCOMPARE(d.preferences->values.value("AppTheme").toString(), QStringLiteral("7"));
        AppPreference().setT5Theme(t5AllThemes().at(1));
        QCOMPARE(AppPreference().getT5Theme(), t5AllThemes().at(1));
        d.preferences->values.insert("T5AppTheme", "2");
        QCOMPARE(AppPreference().getT5Theme(), nullptr);
    }
};

// Creates a QCoreApplication without a GUI, which is enough here: waiting for the coroutines needs
// an event loop but no window.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
