// Amount texts shown beside balances, jackpots and transfers.
#include "util/formatter.h"

#include <QtTest>
#include <limits>

// Checks two formatters that group thousands with commas and drop trailing zeros:
// formatAmountToStr keeps up to three decimals, formatDoubleToStr up to two. Qt Test runs each
// table-driven test once per row of the function with the same name plus "_data", so the two names
// must change together.
class TstFormatter : public QObject {
    Q_OBJECT
private slots:
    void amountToStr_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("one decimal kept") << 1234.5 << "1,234.5";
        QTest::newRow("million grouped") << 1000000.0 << "1,000,000";
        QTest::newRow("three decimals at most") << 0.12345 << "0.123";
        QTest::newRow("negative grouped") << -1500.25 << "-1,500.25";
        QTest::newRow("trailing zeros dropped") << 10.100 << "10.1";
        // Rounding to three decimals gives 1000.000, so the comma has to be placed after rounding,
        // not by the input's three integer digits.
        QTest::newRow("rounds up into the integer") << 999.9996 << "1,000";
        QTest::newRow("below three digits no comma") << 999.0 << "999";
        QTest::newRow("exactly four digits") << 1000.0 << "1,000";
        // The value rounds to zero, and the minus sign must go with it; "-0" would fail.
        QTest::newRow("tiny negative shows zero") << -0.0001 << "0";
        QTest::newRow("large") << 1234567890123.0 << "1,234,567,890,123";
        QTest::newRow("third decimal rounded") << 2.0006 << "2.001";
    }
    void amountToStr()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(formatter::formatAmountToStr(amount), text);
    }

    void doubleToStr_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("rounded to two decimals") << 1234.567 << "1,234.57";
        QTest::newRow("whole number") << 10.0 << "10";
        QTest::newRow("rounds up a hundredth") << 0.129 << "0.13";
        QTest::newRow("third decimal never shown") << 0.001 << "0";
        QTest::newRow("negative") << -2500.556 << "-2,500.56";
        // The nearest double to 1.005 lies slightly below it, so two decimals give 1.00, shown as
        // "1".
        QTest::newRow("double just below the half") << 1.005 << "1";
        QTest::newRow("grouping kept") << 1234567.891 << "1,234,567.89";
    }
    void doubleToStr()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(formatter::formatDoubleToStr(amount), text);
    }

    void absentAmountGivesEmptyText()
    {
        // QString compares a null string equal to an empty one, so either result passes.
        QCOMPARE(formatter::formatAmountToStr(std::nullopt), QString());
        QCOMPARE(formatter::formatDoubleToStr(std::nullopt), QString());
    }

    void nonFiniteValuesDoNotCrash()
    {
        QCOMPARE(formatter::formatAmountToStr(std::numeric_limits<double>::quiet_NaN()), "NaN");
        QCOMPARE(formatter::formatAmountToStr(std::numeric_limits<double>::infinity()), "∞");
        QCOMPARE(formatter::formatDoubleToStr(-std::numeric_limits<double>::infinity()), "-∞");
    }
};

// No widgets are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TstFormatter)
#include "tst_formatter.moc"
