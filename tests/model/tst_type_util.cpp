// Provider mappings, dates in a fixed time zone and the language-chosen labels.
#include <QtTest>

#include "doubles/test_doubles.h"
#include "support/app_fixture.h"
#include "engine/localization.h"
#include "model/game.h"
#include "model/money/p_type.h"
#include "util/type_util.h"

// Checks the type_util conversions against fixed expectations and, for the provider codes, against
// one another over the whole enum. Qt Test runs initTestCase first and cleanupTestCase last, and a
// slot with a _data partner runs once per row of that partner's table, fetching its columns by
// name. The time zone and the doubles set up at the start are shared by the entire run: the date
// rows rely on the first, the logo widgets on the second.
class TestTypeUtil : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The zone has to be set before a date is formatted, and tzset makes the C library read
        // the changed variable. Without it the expected hours would depend on the machine running
        // the test.
        qputenv("TZ", "Asia/Shanghai");  // UTC+8
        tzset();
        // The logos are network pictures: their shared cache lives in the app's cache folder and
        // its SQLite index, both device services that the host registers before any screen.
        test_doubles::installAll();
    }
    // The SQLite double closes its connections when it goes; that has to happen while Qt's
    // database registry still exists, not in the static teardown after main().
    void cleanupTestCase() { test_support::endProcess(); }

    // Codes match exactly and by case, so "RICH" is unknown. Two codes lead to rich, while
    // kingmaker and kiss918 are reached only through "km" and "918kiss", not through their
    // enumerator names.
    void providerCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<GameMaker>("maker");
        QTest::newRow("rich88") << "rich88" << GameMaker::rich;
        QTest::newRow("rich") << "rich" << GameMaker::rich;
        QTest::newRow("RICH") << "RICH" << GameMaker::unknown;
        QTest::newRow("kingmaker") << "kingmaker" << GameMaker::unknown;
        QTest::newRow("km") << "km" << GameMaker::kingmaker;
        QTest::newRow("918kiss") << "918kiss" << GameMaker::kiss918;
        QTest::newRow("kiss918") << "kiss918" << GameMaker::unknown;
        QTest::newRow("empty") << "" << GameMaker::unknown;
        QTest::newRow("allbetgmaing") << "allbetgmaing" << GameMaker::allbetgmaing;
    }
    void providerCodes() {
        QFETCH(QString, code);
        QFETCH(GameMaker, maker);
        QCOMPARE(type_util::strToGM(code), maker);
    }

    // An absent code is a different input from the empty string in the rows above, yet gives the
    // same result.
    void noCodeIsUnknown() { QCOMPARE(type_util::strToGM(std::optional<QString>()), GameMaker::unknown); }

    // Every provider's logo code maps back to it (kiss918's and kingmaker's are their wire codes),
    // and the settings key equals the logo code except for rich.
    void tableIsConsistent() {
        // The loop below takes unknown as its end, so it visits values 0 to 55. A provider added
        // before unknown shifts this number, which then has to be updated here.
        QCOMPARE(int(GameMaker::unknown), 56);
        for (int i = 0; i < int(GameMaker::unknown); ++i) {
            auto maker = GameMaker(i);
            QCOMPARE(type_util::strToGM(type_util::gmLogoCode(maker)), maker);
            if (maker != GameMaker::rich) QCOMPARE(type_util::gmToStrSettingsVer(maker), type_util::gmLogoCode(maker));
        }
        QCOMPARE(type_util::gmToStrSettingsVer(GameMaker::rich), QStringLiteral("rich"));
        QCOMPARE(type_util::gmLogoCode(GameMaker::rich), QStringLiteral("rich88"));
        QCOMPARE(type_util::gmToStrSettingsVer(GameMaker::unknown), QString());
        QCOMPARE(type_util::gmLogoCode(GameMaker::unknown), QString());
        QCOMPARE(type_util::gmToText(GameMaker::kiss918), QStringLiteral("GameMaker.kiss918"));
    }

    // The loop includes unknown itself, hence <=. Comparing the whole collected list also proves
    // that no other provider qualifies, and it must be written in enum order.
    void newWindowProviders() {
        QList<GameMaker> yes;
        for (int i = 0; i <= int(GameMaker::unknown); ++i) {
            if (type_util::gmInfoNewWindow(GameMaker(i))) yes << GameMaker(i);
        }
        QCOMPARE(yes, QList<GameMaker>({GameMaker::clubsuncity, GameMaker::mega888, GameMaker::pussy, GameMaker::kiss918,
                                        GameMaker::alibaba}));
        Game g;
        g.maker = GameMaker::mega888;
        QVERIFY(type_util::gmInfoNewWindow(g));
    }

    void hintTexts() {
        const QString prefix = i18n("b2bHintPrefixContent");
        const QString suffix = i18n("b2bHintSuffixContent");
        // The comparisons below call the same lookup on both sides, so they would still match if
        // it merely handed back the key. This line rules that out for the prefix.
        QVERIFY(!prefix.isEmpty() && prefix != QStringLiteral("b2bHintPrefixContent"));
        QCOMPARE(type_util::getReloadHintText(GameMaker::rich), prefix + "RICH88" + suffix);
        QCOMPARE(type_util::getReloadHintText(GameMaker::b2blottery), prefix + i18n("b2bGameName") + suffix);
        QCOMPARE(type_util::getReloadHintText(GameMaker::kiss918), prefix + i18n("kiss918gn") + suffix);
        // An unknown provider adds no name, so the prefix runs straight into the suffix.
        QCOMPARE(type_util::getReloadHintText(GameMaker::unknown), prefix + suffix);
    }

    void logos() {
        // An unrecognised code yields an empty 0 by 0 widget rather than a null pointer. No parent
        // is passed, so the unique_ptr deletes it.
        std::unique_ptr<QWidget> unknown(type_util::stringToGameMakerLogo("nope", 40));
        QCOMPARE(unknown->size(), QSize(0, 0));
        std::unique_ptr<QWidget> known(type_util::stringToGameMakerLogo("pg", 40));
        QCOMPARE(known->width(), 40);
        QVERIFY(type_util::gmLogoUrl(GameMaker::pg).endsWith("/static/game_maker/logo_pg.png"));
        std::unique_ptr<QWidget> unknownMaker(type_util::gmToGameMakerLogo(GameMaker::unknown));
        QCOMPARE(unknownMaker->size(), QSize(0, 0));
    }

    // An empty name stands for a type without an icon. Type 6 shows that such gaps also occur
    // between valid numbers, not just at 0 and 11.
    void hallIcons_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("3") << 3 << "sports";
        QTest::newRow("10") << 10 << "hot";
        QTest::newRow("6") << 6 << "";
        QTest::newRow("0") << 0 << "";
        QTest::newRow("11") << 11 << "";
    }
    void hallIcons() {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(type_util::gameTypeIconName(type), name);
        std::unique_ptr<QWidget> icon(type_util::intToGameTypeIcon(type));
        QCOMPARE(icon->size(), name.isEmpty() ? QSize(0, 0) : QSize(30, 30));
    }

    void dates_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("monthDay");
        QTest::addColumn<QString>("malaysia");
        // Second 0 is midnight UTC, so eight hours ahead it reads 08:00. Likewise 1709618820 is
        // 06:07 UTC and reads 14:07.
        QTest::newRow("epoch zero") << Q_INT64_C(0) << "1970-01-01 08:00" << "1970-01-01" << "01-01 08:00" << "01/01 08 : 00";
        QTest::newRow("example") << Q_INT64_C(1709618820) << "2024-03-05 14:07" << "2024-03-05" << "03-05 14:07" << "03/05 14 : 07";
        // Negative seconds count back from 1970: one day less keeps the 08:00 and moves the date
        // to 31 December 1969.
        QTest::newRow("before 1970") << Q_INT64_C(-86400) << "1969-12-31 08:00" << "1969-12-31" << "12-31 08:00" << "12/31 08 : 00";
    }
    void dates() {
        QFETCH(qint64, seconds);
        QFETCH(QString, full);
        QFETCH(QString, day);
        QFETCH(QString, monthDay);
        QFETCH(QString, malaysia);
        QCOMPARE(type_util::intToDateStr(seconds), full);
        QCOMPARE(type_util::intToDayStr(seconds), day);
        QCOMPARE(type_util::intToMdhmDateStr(seconds), monthDay);
        QCOMPARE(type_util::intToMdhmDateStrToMy(seconds), malaysia);
    }

    // The upper limit is inclusive: 8640000000000 still formats, and one second more throws. The
    // negative side is checked one second past the same magnitude, through the day format.
    void datesOutOfRange() {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, type_util::intToDateStr(Q_INT64_C(8640000000001)));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, type_util::intToDayStr(Q_INT64_C(-8640000000001)));
        QVERIFY(!type_util::intToDateStr(Q_INT64_C(8640000000000)).isEmpty());
    }

    // The title under test has only en and ms filled in. Chinese gets an empty string instead of
    // falling back to English, whereas Vietnamese does receive the English text.
    void localeTitle_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("zh without cn") << "zh" << "";
        QTest::newRow("zh_CN without cn") << "zh_CN" << "";
        QTest::newRow("vi") << "vi" << "Bank";
        QTest::newRow("en") << "en" << "Bank";
        QTest::newRow("ms_MY") << "ms_MY" << "Bank MS";
    }
    void localeTitle() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        TitleLang t;
        t.en = "Bank";
        t.ms = "Bank MS";
        QCOMPARE(type_util::getLocaleTitle(t, language), title);
    }

    void feedbackTitles() {
        QCOMPARE(type_util::feedbackTitleKey(FeedbackType::other), QStringLiteral("typeOtherTitle"));
        QCOMPARE(type_util::getFeedbackTitle(FeedbackType::other), i18n("typeOtherTitle"));
        // Guards the comparison above, which would also hold if the lookup returned the bare key.
        QVERIFY(type_util::getFeedbackTitle(FeedbackType::other) != QStringLiteral("typeOtherTitle"));
        QCOMPARE(type_util::feedbackTypeToText(FeedbackType::agentFraud), QStringLiteral("FeedbackType.agentFraud"));
        QCOMPARE(type_util::pointRecordTypeToText(PointRecordType::bankDeposit), QStringLiteral("PointRecordType.bankDeposit"));
    }
};

// The logo and icon tests create widgets, which need a QApplication; this macro's main supplies
// one when Qt Widgets is linked in.
QTEST_MAIN(TestTypeUtil)
#include "tst_type_util.moc"
