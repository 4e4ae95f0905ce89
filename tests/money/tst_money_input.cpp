// The rules of what players type into the money forms, and the money figures the forms and
// cards write.

#include "util/money_input.h"
#include "util/money_text.h"
#include "flows/money/withdraw_form.h"
#include "kit/money/turnover_card.h"

#include <QtTest>

using Limits = AmountRule::WithoutLimits;

class TstMoneyInput : public QObject {
    Q_OBJECT

private slots:
    void amounts_data()
    {
        QTest::addColumn<std::optional<qint64>>("min");
        QTest::addColumn<std::optional<qint64>>("max");
        QTest::addColumn<int>("withoutLimits");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<qint64>>("amount");

        // This one value serves twice in the rows: as a limit that is missing and as the result of
        // an input that is refused.
        const std::optional<qint64> none;
        const std::optional<qint64> min = 100;
        const std::optional<qint64> max = 5000;
        const int refuse = int(Limits::refuseAll);
        const int accept = int(Limits::acceptAny);
        QTest::newRow("the minimum") << min << max << refuse << "100" << std::optional<qint64>(100);
        QTest::newRow("the maximum") << min << max << refuse << "5000" << std::optional<qint64>(5000);
        QTest::newRow("below") << min << max << refuse << "99" << none;
        QTest::newRow("above") << min << max << refuse << "5001" << none;
        QTest::newRow("letters") << min << max << refuse << "abc" << none;
        QTest::newRow("empty") << min << max << refuse << "" << none;
        QTest::newRow("0") << min << max << refuse << "0" << none;
        QTest::newRow("negative") << min << max << refuse << "-5" << none;
        // A decimal is refused as a whole and not cut down to 100, which would have been inside
        // the limits.
        QTest::newRow("a decimal") << min << max << refuse << "100.5" << none;
        QTest::newRow("blanks") << min << max << refuse << " 200" << none;
        // A leading plus is read as part of the number, although a leading blank in the row above
        // is refused.
        QTest::newRow("a sign") << min << max << refuse << "+200" << std::optional<qint64>(200);
        // This has 20 digits, more than a qint64 can hold, and must give no amount instead of a
        // wrapped one.
        QTest::newRow("too long for a number") << min << max << refuse << "99999999999999999999" << none;
        // Regression: without limits the bank transfer took 0 and negative amounts.
        QTest::newRow("no limits, accepting: 0") << none << none << accept << "0" << none;
        QTest::newRow("no limits, accepting: -5") << none << none << accept << "-5" << none;
        QTest::newRow("no limits, accepting: 7") << none << none << accept << "7" << std::optional<qint64>(7);
        // With either limit missing, the accepting rule ignores the one that is present: 7 is
        // taken although the minimum is 100.
        QTest::newRow("no maximum, accepting") << min << none << accept << "7" << std::optional<qint64>(7);
        QTest::newRow("no limits, refusing: 7") << none << none << refuse << "7" << none;
        // The refusing rule needs both limits. 200 is below the maximum of 5000 and is refused all
        // the same.
        QTest::newRow("no minimum, refusing") << none << max << refuse << "200" << none;
    }
    void amounts()
    {
        QFETCH(std::optional<qint64>, min);
        QFETCH(std::optional<qint64>, max);
        QFETCH(int, withoutLimits);
        QFETCH(QString, typed);
        QFETCH(std::optional<qint64>, amount);
        const AmountRule rule{min, max, Limits(withoutLimits)};
        QCOMPARE(rule.read(typed), amount);
        // The two ways of asking must give the same verdict, so a form can use either one.
        QCOMPARE(rule.accepts(typed), amount.has_value());
    }

    void pinAndDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");  // the PIN field keeps digits, at most four
        QTest::addColumn<bool>("isPin");
        QTest::newRow("four digits") << "1234" << "1234" << true;
        QTest::newRow("three digits") << "123" << "123" << false;
        QTest::newRow("a fifth digit is not taken") << "12345" << "1234" << true;
        QTest::newRow("letters are dropped") << "1a2b3c4" << "1234" << true;
        QTest::newRow("empty") << "" << "" << false;
        // QChar::isDigit counts these characters as digits, so the filter has to compare with 0 to
        // 9 itself.
        QTest::newRow("full-width digits are not digits") << "１２３４" << "" << false;
    }
    void pinAndDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(bool, isPin);
        QCOMPARE(money_input::digitsOnly(typed, money_input::pinLength), field);
        // The check runs on the filtered text and not on what was typed. "12345" therefore passes,
        // because the field has kept 1234.
        QCOMPARE(money_input::isPin(field), isPin);
    }

    void serialBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("moves");
        // Boxes are counted from 0, so 3 is the last of the four. A box is left when it holds four
        // digits, unless there is no box after it.
        QTest::newRow("first box full") << 0 << "1234" << true;
        QTest::newRow("third box full") << 2 << "9012" << true;
        QTest::newRow("the last box moves nowhere") << 3 << "3456" << false;
        QTest::newRow("three digits") << 1 << "567" << false;
        QTest::newRow("deleting does not move back") << 1 << "" << false;
    }
    void serialBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, moves);
        QCOMPARE(money_input::movesToNextBox(box, text), moves);
    }

    void wholeNumbersAtTheEdges()
    {
        QCOMPARE(money_input::readWhole(u"9223372036854775807"), std::optional<qint64>(std::numeric_limits<qint64>::max()));
        // The smallest value has no positive counterpart in a qint64, so reading the digits first
        // and negating the result afterwards would overflow here.
        QCOMPARE(money_input::readWhole(u"-9223372036854775808"), std::optional<qint64>(std::numeric_limits<qint64>::min()));
        QCOMPARE(money_input::readWhole(u"9223372036854775808"), std::nullopt);
        QCOMPARE(money_input::readWhole(u"-"), std::nullopt);
        // Leading zeros are skipped, and the number is read as decimal.
        QCOMPARE(money_input::readWhole(u"007"), std::optional<qint64>(7));
    }

    void amountTexts_data()
    {
        QTest::addColumn<std::optional<qint64>>("min");
        QTest::addColumn<std::optional<qint64>>("max");
        QTest::addColumn<QString>("cardRange");
        QTest::addColumn<QString>("formRange");
        const std::optional<qint64> none;
        QTest::newRow("both") << std::optional<qint64>(100) << std::optional<qint64>(5000) << "100 ~ 5000  MYR"
                              << "100 ~ 5000  MYR";
        QTest::newRow("no maximum") << std::optional<qint64>(100) << none << "100 ~   MYR" << "100 ~   MYR";
        // The two texts differ when the minimum is missing. The card then shows nothing, even
        // though a maximum exists, while the form keeps the pattern and leaves the unknown end
        // empty.
        QTest::newRow("no minimum") << none << std::optional<qint64>(5000) << "" << " ~ 5000  MYR";
        QTest::newRow("no limits yet") << none << none << "" << " ~   MYR";
    }
    void amountTexts()
    {
        QFETCH(std::optional<qint64>, min);
        QFETCH(std::optional<qint64>, max);
        QFETCH(QString, cardRange);
        QFETCH(QString, formRange);
        const QString myr = QStringLiteral("MYR");
        QCOMPARE(money_text::getAmountRange(min, max, myr), cardRange);
        QCOMPARE(money_text::limitsText(min, max, myr), formRange);
    }

    void amountWithCurrency()
    {
        QCOMPARE(money_text::getAmount(500, QStringLiteral("MYR")), QStringLiteral("500  MYR"));
        // The figure has no thousands separators, and the two blanks remain even when the currency
        // is empty.
        QCOMPARE(money_text::getAmount(1234567, QString()), QStringLiteral("1234567  "));
        // Without an amount the currency is dropped as well, so no lone MYR is shown.
        QCOMPARE(money_text::getAmount(std::nullopt, QStringLiteral("MYR")), QString());
    }

    void turnoverRows_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("required");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<double>("fill");
        QTest::addColumn<bool>("reached");
        QTest::newRow("met") << 3000.0 << 3000.0 << "3000.0/3000.0" << 1.0 << true;
        // 4500 over 3000 would be 1.5, but the fill stops at 1.0 while the figures keep the real
        // numbers.
        QTest::newRow("beyond") << 4500.0 << 3000.0 << "4500.0/3000.0" << 1.0 << true;
        QTest::newRow("nothing yet") << 0.0 << 3000.0 << "0.0/3000.0" << 0.0 << false;
        QTest::newRow("half") << 1500.0 << 3000.0 << "1500.0/3000.0" << 0.5 << false;
        QTest::newRow("decimals") << 0.1 << 2.5 << "0.1/2.5" << 0.04 << false;
        // With nothing required the fill is 0 instead of the result of a division by zero. The
        // turnover counts as reached only if there is some, so 0 over 0 is not reached and 10 over
        // 0 is, with the bar still empty.
        QTest::newRow("0 over 0") << 0.0 << 0.0 << "0.0/0.0" << 0.0 << false;
        QTest::newRow("10 over 0") << 10.0 << 0.0 << "10.0/0.0" << 0.0 << true;
    }
    void turnoverRows()
    {
        QFETCH(double, current);
        QFETCH(double, required);
        QFETCH(QString, figures);
        QFETCH(double, fill);
        QFETCH(bool, reached);
        const money_text::FlowRow row = money_text::flowRow(current, required);
        QCOMPARE(row.figures, figures);
        // QCOMPARE compares doubles with a relative tolerance, which lets 0.1 / 2.5 match 0.04. An
        // expected 0.0 is matched by zero alone.
        QCOMPARE(row.fill, fill);
        QCOMPARE(row.reached, reached);
    }

    void turnoverCardWithoutRecords()
    {
        // Without records the requirement is taken as 1 and not 0, so the row reads 0.0/1.0 and
        // stays unreached.
        const kit::TurnoverRows rows = kit::TurnoverRows::of(std::nullopt, std::nullopt);
        for (const money_text::FlowRow& row : {rows.general, rows.unique}) {
            QCOMPARE(row.figures, QStringLiteral("0.0/1.0"));
            QCOMPARE(row.fill, 0.0);
            QVERIFY(!row.reached);
        }
        // The first record gives the requirement and the second what has been played. The general
        // figures are 3000 in both, so only the unique row, 50 of 200, would reveal the two being
        // swapped.
        const kit::TurnoverRows some = kit::TurnoverRows::of(TurnOver{3000, 200}, SumTurnOver{3000, 50});
        QCOMPARE(some.general.figures, QStringLiteral("3000.0/3000.0"));
        QCOMPARE(some.unique.figures, QStringLiteral("50.0/200.0"));
    }
};

QTEST_GUILESS_MAIN(TstMoneyInput)
#include "tst_money_input.moc"
