// What the record cards of every layout show for a record's values: colours by sign and
// status, status texts by language, the success time, titles and platform names.

#include "kit/records/record_text.h"
#include "engine/localization.h"
#include "model/record_test_util.h"
#include "support/app_fixture.h"
#include "services/settings.h"

#include "support/time_zone.h"

#include <QtTest>

using namespace kit::records;
using record_text::SignColors;
using record_test::read;

// Checks how a record's values become what its card shows: a colour, a picture name, a line of
// text, or whether the success time appears at all. Every test but transactionKindTitles is
// table-driven: a _data function lists inputs with the expected result, and the function of the
// same name runs once per row. Records are parsed from JSON where the form of the input matters
// and otherwise built by hand. Language and time zone are not arguments of the calls under test,
// so a row has to set them first.
class TstRecordText : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object. successTime switches it for each row, which is why every
    // row there names its zone instead of relying on the one before.
    test_zone::Scope timeZone;

private slots:
    void initTestCase()
    {
        test_support::freshProcess();
    }
    // QtTest calls this before every data row, not just once per function, so a language chosen by
    // one row of statusTextByLanguage is followed by a new freshProcess before the next.
    void init() { test_support::freshProcess(); }

    void amountColours_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<std::optional<QString>>("amount");
        QTest::addColumn<QRgb>("colour");
        // QtTest checks a streamed value against the type of its column, so a bare literal would
        // not fit a column of optional strings.
        const auto text = [](const char* t) { return std::optional<QString>(QString::fromLatin1(t)); };
        // Order cards: below 0 white, above 0 red, 0 green.
        QTest::newRow("order -10") << "order" << text("-10") << QRgb(0xFFFFFFFF);
        QTest::newRow("order 10") << "order" << text("10") << QRgb(0xFFF3564A);
        QTest::newRow("order 0") << "order" << text("0") << QRgb(0xFF39C870);
        // Report centre's win/loss and transaction amounts.
        QTest::newRow("win/loss -12.50") << "winLost" << text("-12.50") << QRgb(0xFFF3564A);
        // Written with decimals, zero must still count as zero: the sign comes from the number,
        // not from comparing the text with "0".
        QTest::newRow("win/loss 0.00") << "winLost" << text("0.00") << QRgb(0xFF000000);
        QTest::newRow("win/loss 3") << "winLost" << text("3") << QRgb(0xFF39C870);
        QTest::newRow("a missing win/loss counts as 0") << "winLost" << std::optional<QString>() << QRgb(0xFF000000);
        // Default bet card.
        QTest::newRow("bet card -1") << "betCard" << text("-1") << QRgb(0xFFF44336);
        QTest::newRow("bet card 0") << "betCard" << text("0") << QRgb(0xFF000000);
        // A fraction has to keep its sign. Cut to a whole number, 0.01 would become 0 and turn
        // black instead of green.
        QTest::newRow("bet card 0.01") << "betCard" << text("0.01") << QRgb(0xFF4CAF50);
        // Default transaction card.
        QTest::newRow("transaction 12") << "transCard" << text("12") << QRgb(0xFF81C784);
        QTest::newRow("transaction -3") << "transCard" << text("-3") << QRgb(0xFF900E0E);
        QTest::newRow("transaction 0") << "transCard" << text("0") << QRgb(0xFF000000);
        QTest::newRow("transaction missing") << "transCard" << std::optional<QString>() << QRgb(0xFF000000);
        // The grouping comma keeps this from being read as a number, so it gets the colour of 0
        // and not that of a positive amount.
        QTest::newRow("transaction not a number") << "transCard" << text("1,000") << QRgb(0xFF000000);
    }
    void amountColours()
    {
        QFETCH(QString, palette);
        QFETCH(std::optional<QString>, amount);
        QFETCH(QRgb, colour);
        // Orders and transactions take their sign from amountSign, win/loss figures from
        // winLostSign. The last branch serves "transCard", but a misspelt palette name in a row
        // would land there too.
        if (palette == "order")
            QCOMPARE(record_text::orderActualAmount.of(amountSign(amount)), colour);
        else if (palette == "winLost")
            QCOMPARE(record_text::reportWinLost.of(winLostSign(amount)), colour);
        else if (palette == "betCard")
            QCOMPARE(record_text::betCardWinLost.of(winLostSign(amount)), colour);
        else
            QCOMPARE(record_text::transCardAmount.of(amountSign(amount)), colour);
    }

    // Regression: the success time was hidden by comparing its text with "1970-01-01 08:00",
    // which only holds at UTC+8; elsewhere "no time yet" was shown as a 1970 date.
    void successTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("shown");
        const QByteArray kl = "Asia/Kuala_Lumpur";
        const QByteArray berlin = "Europe/Berlin";
        QTest::newRow("0 with status 2") << kl << QByteArray(R"({"status":2,"status_text":{},"success_time":0})") << false;
        // Zero seconds is 01:00 on 1970-01-01 in Berlin, so this row fails if the check leans on
        // the local text of the epoch.
        QTest::newRow("0 with status 2 in Berlin")
            << berlin << QByteArray(R"({"status":2,"status_text":{},"success_time":0})") << false;
        // The site's time may come as a number or as text, and a textual zero means "no time yet"
        // just as the number does.
        QTest::newRow("the text 0") << berlin << QByteArray(R"({"status":3,"status_text":{},"success_time":"0"})") << false;
        QTest::newRow("absent") << kl << QByteArray(R"({"status":2,"status_text":{}})") << false;
        QTest::newRow("null") << kl << QByteArray(R"({"status":2,"status_text":{},"success_time":null})") << false;
        QTest::newRow("empty text") << kl << QByteArray(R"({"status":2,"status_text":{},"success_time":""})") << false;
        // 1715756400 is 07:00 UTC on 2024-05-15, which is 09:00 in Berlin and 15:00 in Kuala
        // Lumpur. A real time shows in either zone.
        QTest::newRow("a time with status 2") << berlin << QByteArray(R"({"status":2,"status_text":{},"success_time":1715756400})")
                                              << true;
        QTest::newRow("a time with status 3") << kl << QByteArray(R"({"status":3,"status_text":{},"success_time":"2024-05-15 15:00"})")
                                              << true;
        // Having a time is not enough: with status 1, or with no status at all as in the next row,
        // a real time stays hidden.
        QTest::newRow("a time with status 1") << kl << QByteArray(R"({"status":1,"status_text":{},"success_time":1715756400})")
                                              << false;
        QTest::newRow("a time without status") << kl << QByteArray(R"({"status_text":{},"success_time":1715756400})") << false;
    }
    void successTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QByteArray, record);
        QFETCH(bool, shown);
        // The zone is switched before the record is read, so parsing and checking both run under
        // the row's zone.
        timeZone.use(zone);
        QCOMPARE(showsSuccessTime(read<PointRecord>(record)), shown);
    }

    void statusColours_data()
    {
        QTest::addColumn<std::optional<qint64>>("status");
        QTest::addColumn<QRgb>("promotion");
        QTest::addColumn<QRgb>("order");
        QTest::newRow("1") << std::optional<qint64>(1) << QRgb(0xFF88B253) << QRgb(0xFF70CB45);
        QTest::newRow("2") << std::optional<qint64>(2) << QRgb(0xFFF05036) << QRgb(0xFF000000);
        // The caller passes in the order colour for statuses other than 1 and 2. The same constant
        // is expected here, so the row proves that the fallback comes back unchanged, whatever its
        // value.
        QTest::newRow("0") << std::optional<qint64>(0) << QRgb(0xFFFFFFFF) << record_text::reportOrderOtherStatus;
        QTest::newRow("3") << std::optional<qint64>(3) << QRgb(0xFFFFFFFF) << record_text::reportOrderOtherStatus;
        QTest::newRow("none") << std::optional<qint64>() << QRgb(0xFFFFFFFF) << record_text::reportOrderOtherStatus;
    }
    void statusColours()
    {
        QFETCH(std::optional<qint64>, status);
        QFETCH(QRgb, promotion);
        QFETCH(QRgb, order);
        QCOMPARE(record_text::promoStatusColor(status), promotion);
        QCOMPARE(record_text::orderStatusColor(status, record_text::reportOrderOtherStatus), order);
    }

    void betStatusLook_data()
    {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QString>("picture");
        QTest::newRow("4 won") << qint64(4) << QRgb(0xFFE38B38) << "winningBg";
        QTest::newRow("2 tie") << qint64(2) << QRgb(0xFF496EA9) << "tieBg";
        QTest::newRow("1 settled") << qint64(1) << QRgb(0xFF367572) << "settledBg";
        // Colour and picture fall back differently: status 3 has no colour of its own and turns
        // black, yet shares the picture of status 1.
        QTest::newRow("3") << qint64(3) << QRgb(0xFF000000) << "settledBg";
    }
    void betStatusLook()
    {
        QFETCH(qint64, status);
        QFETCH(QRgb, colour);
        QFETCH(QString, picture);
        QCOMPARE(record_text::betStatusColor(status), colour);
        QCOMPARE(record_text::betStatusPicture(status), picture);
    }

    void statusTextByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("zh") << "zh" << "已完成";
        QTest::newRow("zh_CN") << "zh_CN" << "已完成";
        // The records below carry only "en" and "cn" texts, so languages other than Chinese,
        // Vietnamese and Malay included, show the English one.
        QTest::newRow("vi") << "vi" << "Done";
        QTest::newRow("ms_MY") << "ms_MY" << "Done";
        QTest::newRow("en") << "en" << "Done";
    }
    void statusTextByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        // getLocaleStatus is given only the record, so the language has to be in the settings
        // before the call.
        Settings::instance().locale(language);
        const auto bet = read<BetRecord>(R"({"game_platform_id":1,"bet_time":10,"status":1,"reward_time":11,
                                             "status_text":{"en":"Done","cn":"已完成"}})");
        QCOMPARE(getLocaleStatus(bet), text);
        const auto order = read<PointRecord>(R"({"status_text":{"en":"Done","cn":"已完成"}})");
        QCOMPARE(getLocaleStatus(order), text);
        // A missing text of the chosen language is empty, not the other language's.
        const auto cnOnly = read<PointRecord>(R"({"status_text":{"cn":"已完成"}})");
        // With zh the Chinese text is there, so isEmpty() is false and matches !true. With en it
        // is empty and matches !false.
        QCOMPARE(getLocaleStatus(cnOnly).isEmpty(), !record_text::isChinese(language));
    }

    void transactionKindTitles()
    {
        const TransAmountType enOnly{7, QStringLiteral("Deposit"), std::nullopt};
        QCOMPARE(getTransAmtType(enOnly, QStringLiteral("en")), QStringLiteral("Deposit"));
        // The kind has no Chinese title, and the English one must not stand in for it. A missing
        // kind, next, also gives an empty title.
        QCOMPARE(getTransAmtType(enOnly, QStringLiteral("zh_CN")), QString());
        QCOMPARE(getTransAmtType(std::nullopt, QStringLiteral("en")), QString());
        // Comparing with i18n instead of a fixed word keeps this check independent of the active
        // language.
        QCOMPARE(getPointRecordType(PointRecordType::withdrawal), i18n("withdrawTypeTitle"));
    }

    void betCardNamesThePlatform_data()
    {
        QTest::addColumn<qint64>("platformId");
        // The enum travels through the table as an int and is cast back in
        // betCardNamesThePlatform.
        QTest::addColumn<int>("unknown");
        QTest::addColumn<QString>("line");
        const int keep = int(UnknownPlatform::keepSeparator);
        const int alone = int(UnknownPlatform::gameAlone);
        QTest::newRow("known") << qint64(12) << keep << "PG Soft - Fortune Ox";
        QTest::newRow("known, default card") << qint64(12) << alone << "PG Soft - Fortune Ox";
        // With keepSeparator only the name is missing: the line still starts with the space and
        // dash that would follow it.
        QTest::newRow("unknown id, report centre") << qint64(99) << keep << " - Fortune Ox";
        QTest::newRow("unknown id, default card") << qint64(99) << alone << "Fortune Ox";
    }
    void betCardNamesThePlatform()
    {
        QFETCH(qint64, platformId);
        QFETCH(int, unknown);
        QFETCH(QString, line);
        // The list holds platform 12 alone, so id 99 in the rows finds no match.
        GamePlatform pg;
        pg.gameId = 12;
        pg.titleText.en = QStringLiteral("PG Soft");
        BetRecord bet;
        bet.gamePlatformId = platformId;
        bet.gameName = QStringLiteral("Fortune Ox");
        QCOMPARE(betGameLine(bet, GamePlatformList{{pg}}, UnknownPlatform(unknown)), line);
    }
};

// The Q_OBJECT class is declared in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TstRecordText)
#include "tst_record_text.moc"
