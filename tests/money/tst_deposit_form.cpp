// The deposit form without its look: the exact bodies sent for each kind of payment type, when
// a form counts as complete, that a new type starts a new map, and how the site's answer is
// read (only http and https payment pages are opened).

#include "flows/money/deposit_form.h"
#include "model/record_test_util.h"

#include <QtTest>

using kit::DepositAnswer;
using kit::DepositForm;
using kit::DepositFormRules;

namespace {

// The channels text goes unquoted between the brackets of "data", so a caller passes one JSON
// object, or several joined by commas. isFirst is written as the bare word true or false, because
// a quoted word would be a JSON string and not a boolean.
PTypeData paymentType(qint64 id, const QByteArray& channels, bool isFirst = false)
{
    return record_test::read<PTypeData>(R"({"id":)" + QByteArray::number(id) + R"(,"title_lang":{},"isFirst":)"
                                        + (isFirst ? "true" : "false") + R"(,"data":[)" + channels + "]}");
}

MyPChannel channel(const QByteArray& json) { return record_test::read<MyPChannel>(json); }

// The two samples differ on purpose. This one has a bank_number and no pay_id, the wallet has a
// pay_id and no bank_number. Both allow 100 to 5000, so 99 and 5001 are the nearest amounts
// outside the range.
const QByteArray mbb = R"({"id":7,"bank_id":3,"bank_number":"123","title":"MBB","min_amount":100,"max_amount":5000})";
const QByteArray wallet = R"({"id":1,"bank_id":2,"pay_id":9,"title":"TNG","min_amount":100,"max_amount":5000})";

// Bodies are compared as text, so the order of the keys counts, and so does the difference between
// a null entry and one that is left out.
QByteArray bodyOf(const DepositForm& form) { return form.body().toJsonText(); }

}  // namespace

// Each private slot is a test run by QtTest, and a slot whose name ends in _data fills the rows
// for the slot named before the suffix. The class has no members, so no form is carried from one
// test to the next.
class TstDepositForm : public QObject {
    Q_OBJECT

private slots:
    // For type 1 the channel's own id is sent as pay_id. The sample channel gives 7, while
    // channel_id is the id of the payment type, here 1. The channel's bank_number goes out as
    // bank_no and the depositor's name as bank_name.
    void bankTransferBody()
    {
        DepositForm form;
        form.setType(paymentType(1, mbb));
        // The channel is taken from the form's own type, so setType has to come first. It also has
        // to come first because a change of type drops the chosen channel.
        form.chooseChannel(form.type()->data.first());
        form.setDepositorName(QStringLiteral("Ali"));
        QVERIFY(form.setAmount(QStringLiteral("500")));
        QVERIFY(form.isComplete());
        QCOMPARE(bodyOf(form),
                 QByteArray(R"({"amount":500,"channel_id":1,"bank_id":3,"pay_id":7,"bank_name":"Ali","bank_no":"123","first":false})"));
    }

    // For type 6 pay_id is the channel's pay_id 9 and not its id 1, unlike the bank transfer. The
    // names bank_name and bank_no are absent altogether, not null, and pin_code stands in their
    // place.
    void serialChannelBody()
    {
        DepositForm form;
        form.setType(paymentType(6, wallet));
        QVERIFY(form.asksSerial());
        form.chooseChannel(form.type()->data.first());
        QVERIFY(form.setAmount(QStringLiteral("200")));
        // Four groups of four digits are joined without a separator, which gives the 16 digits
        // that a complete serial needs.
        form.setSerial(QStringLiteral("1234") + QStringLiteral("5678") + QStringLiteral("9012") + QStringLiteral("3456"));
        QVERIFY(form.isComplete());
        QCOMPARE(bodyOf(form),
                 QByteArray(R"({"amount":200,"channel_id":6,"bank_id":2,"pay_id":9,"pin_code":"1234567890123456","first":false})"));
    }

    // The two kinds of missing text differ in the body. No depositor name was set, so bank_name is
    // null, whereas setLastName was called with a null QString and still yields an empty string.
    void channelBodyWithNames()
    {
        DepositForm form(DepositFormRules::reportCentre(Project::brul));
        form.setType(paymentType(2, wallet));
        QVERIFY(form.asksNames());
        form.chooseChannel(form.type()->data.first());
        form.setAmount(QStringLiteral("300"));
        form.setFirstName(QStringLiteral("Ali"));
        form.setLastName(QString());
        QCOMPARE(bodyOf(form), QByteArray(R"({"amount":300,"channel_id":2,"bank_id":2,"pay_id":9,"bank_name":null,)"
                                          R"("bank_no":null,"first_name":"Ali","last_name":"","first":false})"));
    }

    // Both types carry isFirst as true, so the type id alone makes the difference: type 1 offers
    // the bonus and type 2 does not. For type 2 setBonus(true) must leave no trace in the body,
    // even though the caller asked for it.
    void bonusOnlyWhereOffered()
    {
        DepositForm report;
        report.setType(paymentType(1, mbb, true));
        QVERIFY(report.offersBonus());
        report.chooseChannel(report.type()->data.first());
        report.setAmount(QStringLiteral("500"));
        report.setBonus(true);
        // The check looks at the end of the text only, which works because "first" is the last key
        // of the body.
        QVERIFY(bodyOf(report).endsWith(R"("first":true})"));

        DepositForm channelForm;
        channelForm.setType(paymentType(2, wallet, true));
        QVERIFY(!channelForm.offersBonus());
        channelForm.chooseChannel(channelForm.type()->data.first());
        channelForm.setAmount(QStringLiteral("500"));
        channelForm.setBonus(true);
        QVERIFY(bodyOf(channelForm).endsWith(R"("first":false})"));
    }

    // Regression: a form counted as complete by the number of its entries, so a name alone
    // completed it, and an amount that turned invalid stayed in the request.
    void completeness_data()
    {
        // The template types must match those in QFETCH exactly, which is why the rows write
        // qint64(1) and not a plain 1.
        QTest::addColumn<qint64>("type");
        QTest::addColumn<bool>("chooseChannel");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("complete");
        QTest::newRow("bank: the name stays optional") << qint64(1) << true << "500" << "" << "" << true;
        // Account and name already fill several entries of the map, yet the form must stay
        // incomplete, since the amount is one of the required ones.
        QTest::newRow("bank: account and name, no amount") << qint64(1) << true << "" << "Ali" << "" << false;
        QTest::newRow("bank: an invalid amount") << qint64(1) << true << "99" << "Ali" << "" << false;
        QTest::newRow("bank: no account") << qint64(1) << false << "500" << "Ali" << "" << false;
        QTest::newRow("channel: channel and amount") << qint64(2) << true << "500" << "" << "" << true;
        QTest::newRow("channel: amount above the limit") << qint64(2) << true << "5001" << "" << "" << false;
        QTest::newRow("serial: 16 digits") << qint64(6) << true << "500" << "" << "1234567890123456" << true;
        // One digit short is enough to keep the form incomplete, although the channel and the
        // amount are in order.
        QTest::newRow("serial: 15 digits") << qint64(6) << true << "500" << "" << "123456789012345" << false;
        QTest::newRow("serial alone") << qint64(6) << true << "" << "" << "1234567890123456" << false;
    }
    void completeness()
    {
        QFETCH(qint64, type);
        QFETCH(bool, chooseChannel);
        QFETCH(QString, amount);
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QFETCH(bool, complete);
        DepositForm form;
        form.setType(paymentType(type, type == 1 ? mbb : wallet));
        if (chooseChannel)
            form.chooseChannel(form.type()->data.first());
        // The result is ignored because some rows hold amounts the form refuses. The outcome is
        // judged below by isComplete and the map.
        form.setAmount(amount);
        // An empty name stands for a field that was never touched, so the setter is not called at
        // all. The first row shows that a bank transfer is complete without it.
        if (!name.isEmpty())
            form.setDepositorName(name);
        // This runs for types 1 and 2 as well, with an empty text, and must not keep those forms
        // from being complete.
        form.setSerial(serial);
        QCOMPARE(form.isComplete(), complete);
        // The map and amount() must agree in every row. With "99" neither holds a value, so a
        // refused amount cannot be sent while the form reports none.
        QCOMPARE(form.map().contains("amount"), form.amount().has_value());
    }

    // The second amount, 50, is below the minimum of 100. Returning false is not enough: the 500
    // accepted before must also leave the map, or the request would carry an amount the player has
    // since replaced.
    void anInvalidAmountLeavesTheMap()
    {
        DepositForm form;
        form.setType(paymentType(1, mbb));
        form.chooseChannel(form.type()->data.first());
        QVERIFY(form.setAmount(QStringLiteral("500")));
        QVERIFY(!form.setAmount(QStringLiteral("50")));
        QVERIFY(!form.map().contains("amount"));
        QVERIFY(!form.isComplete());
    }

    void amountIsCheckedAgainstTheChosenChannel()
    {
        const QByteArray small = R"({"id":1,"bank_id":5,"pay_id":8,"title":"Small","min_amount":10,"max_amount":50})";
        DepositForm form;
        // The comma joins the two objects into one array, so the type has two channels with ranges
        // that do not overlap: 100 to 5000 and 10 to 50.
        form.setType(paymentType(2, wallet + "," + small));
        form.chooseChannel(form.type()->data.at(0));
        QVERIFY(form.setAmount(QStringLiteral("300")));
        // Choosing a channel has to check the amount already entered again. 300 fitted the first
        // channel but is above the 50 of this one, so it leaves the map without setAmount being
        // called.
        form.chooseChannel(form.type()->data.at(1));
        QVERIFY(!form.isComplete());
        QVERIFY(!form.map().contains("amount"));
    }

    void limitsByForm_data()
    {
        QTest::addColumn<bool>("pointCentre");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("accepted");
        // The first three rows share form and type. A bank transfer without limits accepts 7, but
        // an amount must still be above zero, so 0 and -5 are refused.
        QTest::newRow("report bank transfer without limits: 7") << false << qint64(1) << "7" << true;
        QTest::newRow("report bank transfer without limits: 0") << false << qint64(1) << "0" << false;
        QTest::newRow("report bank transfer without limits: -5") << false << qint64(1) << "-5" << false;
        QTest::newRow("channel without limits refuses 7") << false << qint64(2) << "7" << false;
        // This differs from the first row in the rules alone: the same type and amount are
        // accepted by the report centre and refused by the point centre.
        QTest::newRow("point centre bank transfer without limits refuses 7") << true << qint64(1) << "7" << false;
    }
    void limitsByForm()
    {
        QFETCH(bool, pointCentre);
        QFETCH(qint64, type);
        QFETCH(QString, amount);
        QFETCH(bool, accepted);
        DepositForm form(pointCentre ? DepositFormRules::pointCentre() : DepositFormRules::reportCentre(Project::xaq));
        // Only min_amount is missing here, and the maximum of 5000 is present. One missing end is
        // enough for the rules for channels without limits to apply, so 7 is not judged by the
        // maximum alone.
        form.setType(paymentType(type, R"({"id":4,"bank_id":1,"pay_id":2,"title":"Open","max_amount":5000})"));
        form.chooseChannel(form.type()->data.first());
        QCOMPARE(form.setAmount(amount), accepted);
    }

    // Regression: a new type kept the old map, so a serial typed for type 6 travelled with a
    // later deposit of type 2, and the old channel with a type that has other channels.
    void aNewTypeStartsANewMap()
    {
        DepositForm form;
        form.setType(paymentType(6, wallet));
        form.chooseChannel(form.type()->data.first());
        form.setAmount(QStringLiteral("200"));
        form.setSerial(QStringLiteral("1234567890123456"));
        QVERIFY(form.isComplete());

        // The new type has the very same channel as the old one, so a form that merely looked for
        // a matching channel would keep it. The change of type id alone has to clear everything.
        form.setType(paymentType(2, wallet));
        QVERIFY(!form.channel());
        QVERIFY(form.amountText().isEmpty());
        QVERIFY(!form.isComplete());
        // Channel and amount are entered exactly as before, so a pin_code in the map could only be
        // left over from type 6.
        form.chooseChannel(form.type()->data.first());
        form.setAmount(QStringLiteral("200"));
        QVERIFY(form.isComplete());
        QVERIFY(!form.map().contains("pin_code"));
        QCOMPARE(bodyOf(form), QByteArray(R"({"amount":200,"channel_id":2,"bank_id":2,"pay_id":9,"bank_name":null,)"
                                          R"("bank_no":null,"first":false})"));

        // The same type chosen again keeps what was entered.
        form.setType(paymentType(2, wallet));
        QVERIFY(form.isComplete());
    }

    void chosenFrames()
    {
        // These two agree in bank_id and title and differ in id, bank_account and bank_number,
        // which separates the looser comparison from the stricter one.
        const MyPChannel a = channel(R"({"id":1,"bank_id":3,"title":"MBB","bank_account":"X","bank_number":"1"})");
        const MyPChannel sameBankAndTitle = channel(R"({"id":2,"bank_id":3,"title":"MBB","bank_account":"Y","bank_number":"2"})");
        DepositForm report;
        report.setType(paymentType(1, mbb));
        // This channel is not in the list of the type, whose only channel has id 7. The test is
        // about the comparison with the chosen channel, not about membership in the list.
        report.chooseChannel(a);
        QVERIFY(report.isChosen(sameBankAndTitle));  // both framed, as the report centre compares bank and title

        DepositForm point(DepositFormRules::pointCentre());
        point.setType(paymentType(1, mbb));
        point.chooseChannel(a);
        QVERIFY(!point.isChosen(sameBankAndTitle));
        QVERIFY(point.isChosen(a));
    }

    void answers_data()
    {
        QTest::addColumn<QString>("url");
        // The kind travels as an int, so the enum needs no registration as a metatype to serve as
        // test data.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("page");
        const int page = int(DepositAnswer::Kind::paymentPage);
        const int order = int(DepositAnswer::Kind::order);
        const int refused = int(DepositAnswer::Kind::refusedAddress);
        QTest::newRow("https page") << "https://pay.x/1" << page << "https://pay.x/1";
        QTest::newRow("http page") << "http://pay.x/1" << page << "http://pay.x/1";
        QTest::newRow("blanks around") << " https://pay.x/1 " << page << "https://pay.x/1";
        QTest::newRow("script address") << "javascript:x" << refused << "";
        QTest::newRow("file address") << "file:///etc/passwd" << refused << "";
        // The scheme is an allowed one, so the missing host must be a separate reason to refuse
        // the address.
        QTest::newRow("no host") << "https://" << refused << "";
        QTest::newRow("an order") << "" << order << "";
    }
    void answers()
    {
        QFETCH(QString, url);
        QFETCH(int, kind);
        QFETCH(QString, page);
        ApplyData data;
        // The order id is set in every row, so a filled url takes precedence over it: even a
        // refused address does not fall back to showing the order.
        data.orderId = QStringLiteral("D9");
        data.url = url;
        const DepositAnswer answer = DepositAnswer::read(data);
        QCOMPARE(int(answer.kind), kind);
        // An empty QUrl gives an empty text, so the refused rows also check that the address is
        // not handed on in paymentPage.
        QCOMPARE(answer.paymentPage.toString(), page);
        QCOMPARE(answer.order.has_value(), kind == int(DepositAnswer::Kind::order));
        // A reply without order data has neither a page nor an order to show.
        QCOMPARE(DepositAnswer::read(std::nullopt).kind, DepositAnswer::Kind::notOpened);
    }
};

// The guiless main runs the tests with a QCoreApplication and needs no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstDepositForm)
#include "tst_deposit_form.moc"
