// Whether the installed application is older than the one the site offers.
#include "services/version_updater.h"

#include <QtTest>

// Checks the version comparison with fixed pairs of strings, with no site or window involved.
// QtTest runs updateNeeded once for each row of updateNeeded_data, matching the columns by name,
// so the two must change together. Those rows pin the yes-or-no answer; compareIsAntisymmetric
// pins the three-way result and its empty value for unreadable text.
class TstVersionUpdater : public QObject {
    Q_OBJECT
private slots:
    void updateNeeded_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("needed");
        // As plain text "1.2.10" sorts before "1.2.3", which would hide this update.
        QTest::newRow("patch compared as number") << "1.2.3" << "1.2.10" << true;
        QTest::newRow("same version") << "1.2.3" << "1.2.3" << false;
        QTest::newRow("installed newer") << "1.3.0" << "1.2.9" << false;
        // Weighting the parts by 100 would turn both versions into 20000 and miss the update.
        QTest::newRow("major wins over large minor") << "1.100.0" << "2.0.0" << true;
        QTest::newRow("large minor is not the next major") << "2.0.0" << "1.100.0" << false;
        QTest::newRow("minor of 1000 stays inside its part") << "1.999.0" << "1.1000.0" << true;
        // Regression: a two-part installed version used to count as 0 and asked for any update.
        QTest::newRow("two parts equal three") << "1.2" << "1.2.0" << false;
        QTest::newRow("two parts older") << "1.2" << "1.2.1" << true;
        QTest::newRow("offered two parts") << "1.2.0" << "1.3" << true;
        // Regression: a suffix made the part unreadable and the check failed.
        QTest::newRow("pre-release installed same core") << "1.2.3-beta" << "1.2.3" << false;
        QTest::newRow("pre-release offered same core") << "1.2.3" << "1.2.3-beta" << false;
        QTest::newRow("build metadata ignored") << "1.2.3+4" << "1.2.3" << false;
        QTest::newRow("suffix on older version") << "1.2.3-rc.1" << "1.2.4" << true;
        QTest::newRow("fourth part counts") << "1.2.3.4" << "1.2.3.5" << true;
        QTest::newRow("leading zeros") << "01.02.003" << "1.2.3" << false;
        // The last part exceeds 64 bits, yet it must still count as readable: 2 against 3 in the
        // minor part decides.
        QTest::newRow("huge part does not overflow") << "1.2.99999999999999999999" << "1.3.0" << true;
        QTest::newRow("blanks around") << " 1.2.3 " << "1.2.4\n" << true;
        QTest::newRow("unreadable installed") << "abc" << "9.9.9" << false;
        QTest::newRow("unreadable offered") << "1.0.0" << "latest" << false;
        // An empty part spoils the whole version; read as 0, it would give 1.0.2 and ask for an
        // update.
        QTest::newRow("empty part") << "1..2" << "9.0.0" << false;
        QTest::newRow("empty text") << "" << "1.0.0" << false;
        QTest::newRow("server null") << "1.0.0" << "null" << false;
    }
    void updateNeeded()
    {
        QFETCH(QString, installed);
        QFETCH(QString, offered);
        QFETCH(bool, needed);
        QCOMPARE(VersionUpdater::isUpdateNeeded(installed, offered), needed);
    }

    void compareIsAntisymmetric()
    {
        // The result is exactly -1, not the difference 3 - 10 = -7.
        QCOMPARE(VersionUpdater::compareVersions("1.2.3", "1.2.10"), std::optional<int>(-1));
        QCOMPARE(VersionUpdater::compareVersions("1.2.10", "1.2.3"), std::optional<int>(1));
        // Missing parts count as zero, however many there are.
        QCOMPARE(VersionUpdater::compareVersions("1.2", "1.2.0.0"), std::optional<int>(0));
        QCOMPARE(VersionUpdater::compareVersions("x", "1.2"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TstVersionUpdater)
#include "tst_version_updater.moc"
