// The money orders' request bodies as the site receives them: which of the deposit's three key
// sets an order takes, that every key of the set is sent (an empty entry as null) in the site's
// order, and the withdrawal's fixed three keys.

#include "model/money/money_order.h"

#include <QtTest>

// Pins the exact JSON text that deposit and withdrawal orders turn into. Each slot ending in _data
// fills a table of orders and expected bodies, and Qt Test runs the slot of the same name once per
// row. The metatype declarations let the order types travel through the table's columns, which
// hold their values as QVariant. The comparison is byte for byte, so a key moved, added, dropped
// or sent as "" instead of null fails a row.
Q_DECLARE_METATYPE(DepositOrder)
Q_DECLARE_METATYPE(WithdrawalOrder)

class TstMoneyOrder : public QObject {
    Q_OBJECT

private slots:
    void depositBody_data()
    {
        QTest::addColumn<DepositOrder>("order");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("bank transfer")
            << DepositOrder{.amount = 500, .channelId = 1, .bankId = 3, .payId = 7, .bankName = QStringLiteral("Ali"),
                            .bankNo = QStringLiteral("123")}
            << QByteArray(R"({"amount":500,"channel_id":1,"bank_id":3,"pay_id":7,"bank_name":"Ali","bank_no":"123","first":false})");
        QTest::newRow("channel with the bonus")
            << DepositOrder{.amount = 100, .channelId = 2, .bankId = 2, .payId = 9, .first = true}
            << QByteArray(R"({"amount":100,"channel_id":2,"bank_id":2,"pay_id":9,"bank_name":null,"bank_no":null,"first":true})");
        // bankName and firstName are set here but appear nowhere in the expected body: channel 6
        // sends pin_code in place of the bank and name keys, so an entry outside the channel's key
        // set is dropped.
        QTest::newRow("serial: no bank or name keys")
            << DepositOrder{.amount = 100, .channelId = 6, .bankId = 2, .payId = 9, .bankName = QStringLiteral("Ali"),
                            .firstName = QStringLiteral("A"), .pinCode = QStringLiteral("1234567812345678")}
            << QByteArray(R"({"amount":100,"channel_id":6,"bank_id":2,"pay_id":9,"pin_code":"1234567812345678","first":false})");
        QTest::newRow("names")
            << DepositOrder{.amount = 100, .channelId = 2, .bankId = 2, .payId = 9, .firstName = QStringLiteral("A"),
                            .lastName = QStringLiteral("B")}
            << QByteArray(R"({"amount":100,"channel_id":2,"bank_id":2,"pay_id":9,"bank_name":null,"bank_no":null,"first_name":"A","last_name":"B","first":false})");
        // An empty QString is still a set value, unlike a firstName left out. It goes as "" and
        // brings last_name with it, which is null because nothing was set.
        QTest::newRow("an empty first name still asks for both names")
            << DepositOrder{.amount = 100, .channelId = 2, .firstName = QString()}
            << QByteArray(R"({"amount":100,"channel_id":2,"bank_id":null,"pay_id":null,"bank_name":null,"bank_no":null,"first_name":"","last_name":null,"first":false})");
        // The first name alone decides whether the name keys are sent, so "B" is dropped without
        // one.
        QTest::newRow("a last name alone is not sent")
            << DepositOrder{.amount = 100, .channelId = 2, .lastName = QStringLiteral("B")}
            << QByteArray(R"({"amount":100,"channel_id":2,"bank_id":null,"pay_id":null,"bank_name":null,"bank_no":null,"first":false})");
        // Even without a channel the bank keys are sent, as null; first is a plain flag and goes
        // as false.
        QTest::newRow("nothing entered") << DepositOrder{}
                                         << QByteArray(R"({"amount":null,"channel_id":null,"bank_id":null,"pay_id":null,"bank_name":null,"bank_no":null,"first":false})");
    }
    void depositBody()
    {
        QFETCH(DepositOrder, order);
        QFETCH(QByteArray, body);
        QCOMPARE(order.body().toJsonText(), body);
    }

    void withdrawalBody_data()
    {
        QTest::addColumn<WithdrawalOrder>("order");
        QTest::addColumn<QByteArray>("body");
        // The password travels as a string, which keeps the leading zero of "0123".
        QTest::newRow("complete") << WithdrawalOrder{.accountId = 5, .amount = 300, .password = QStringLiteral("0123")}
                                  << QByteArray(R"({"id":5,"amount":300,"password":"0123"})");
        QTest::newRow("nothing entered") << WithdrawalOrder{} << QByteArray(R"({"id":null,"amount":null,"password":null})");
    }
    void withdrawalBody()
    {
        QFETCH(WithdrawalOrder, order);
        QFETCH(QByteArray, body);
        QCOMPARE(order.body().toJsonText(), body);
    }
};

QTEST_MAIN(TstMoneyOrder)
#include "tst_money_order.moc"
