// What a leader-board line shows in every layout: the masked player name, the medal and the
// number over it, and the platform logo of a board tab.
#include "util/rank_util.h"

#include <QtTest>

class TstRankUtil : public QObject {
    Q_OBJECT
private slots:
    void secretNameHidesAllButTheStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << "" << "*";
        QTest::newRow("1") << "a" << "*";
        QTest::newRow("2") << "ab" << "ab*";
        QTest::newRow("3") << "abc" << "ab*";
        QTest::newRow("4") << "abcd" << "abc**";
        QTest::newRow("5") << "abcde" << "abc***";
        QTest::newRow("7") << "abcdefg" << "abc***";
        // A long name shows nothing of its end, however long.
        QTest::newRow("20") << "player_with_long_nam" << "pla***";
        // Characters, not UTF-16 units: no half of a character is ever shown.
        QTest::newRow("4 characters beyond the basic plane")
            << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82\xF0\x9F\x98\x83")
            << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82**");
    }
    void secretNameHidesAllButTheStart()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(rank_util::secretName(name), shown);
    }

    void medalOfEachPlace_data()
    {
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("number");  // "-": none
        QTest::newRow("first") << 1 << "assets/ranklist/prize_01.png" << "-";
        QTest::newRow("third") << 3 << "assets/ranklist/prize_03.png" << "-";
        QTest::newRow("fourth") << 4 << "assets/ranklist/prize_other.png" << " 4";
        QTest::newRow("tenth") << 10 << "assets/ranklist/prize_other.png" << "10";
        QTest::newRow("125th") << 125 << "assets/ranklist/prize_other.png" << "125";
    }
    void medalOfEachPlace()
    {
        QFETCH(int, rank);
        QFETCH(QString, asset);
        QFETCH(QString, number);
        QCOMPARE(rank_util::medalAsset(rank), asset);
        QCOMPARE(rank_util::medalNumber(rank).value_or(QStringLiteral("-")), number);
    }

    void platformLogos_data()
    {
        QTest::addColumn<QVariant>("gameId");  // invalid: absent
        QTest::addColumn<QString>("logo");     // "-": none
        QTest::newRow("12") << QVariant(12) << "ds88";
        QTest::newRow("29") << QVariant(29) << "hacksaw";
        QTest::newRow("5 has none") << QVariant(5) << "-";
        QTest::newRow("absent") << QVariant() << "-";
    }
    void platformLogos()
    {
        QFETCH(QVariant, gameId);
        QFETCH(QString, logo);
        const std::optional<qint64> id = gameId.isValid() ? std::optional<qint64>(gameId.toLongLong()) : std::nullopt;
        QCOMPARE(rank_util::platformLogoCode(id).value_or(QStringLiteral("-")), logo);
    }
};

QTEST_GUILESS_MAIN(TstRankUtil)
#include "tst_rank_util.moc"
