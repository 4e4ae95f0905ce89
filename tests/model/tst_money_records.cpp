// Money records: payment types, applications, withdrawal set-up and bank cards, wallets, pages.
#include <QtTest>

#include "model/json_data.h"
#include "model/money/bank.h"
#include "model/money/p_apply.h"
#include "model/money/p_bind.h"
#include "model/money/p_type.h"
#include "model/money/plugin_wallet.h"
#include "model/money/records.h"
#include "record_test_util.h"
#include "util/constants.h"

using record_test::failure;
using record_test::read;

namespace {
// A complete card, with its keys in the same order that toJson() must write them. It carries the
// awkward values for the write-and-read-back test: null operators, and a nested remark with a
// whole number and a decimal.
const QByteArray kCard = R"({"id":11,"user_id":5,"bank_id":3,"bank_name":"Maybank","bank_code":"MBB",
    "bank_account":"Ali","bank_no":"1234","bank_branch":"KL","remark":{"note":[1,2.5]},"default":1,
    "status":1,"update_time":1700000000,"create_time":1690000000,"operator_id":null,"operator_ip":"10.0.0.1",
    "operator_account":null,"img_url":"m.png"})";

// Pastes fee into the JSON unquoted, so the caller chooses its kind: 5 becomes a number, while
// "5.5" with its own quotes becomes text. The rest is readable as it stands, so fee alone decides
// whether the record fails.
QByteArray bindData(const QByteArray& fee) {
    return R"({"amount":"100","min_amount":10,"max_amount":5000,"fee_waived_times":2,"fee":)" + fee +
           R"(,"turnover":{"general":"1.5","unique":2},"sumTurnover":{"general":3,"unique":"4"},"userBank":[)" + kCard + "]}";
}
}  // namespace

// Each test feeds JSON text to a record type through read, which gives the record, or failure,
// which gives the error text if there is one. Qt Test runs a slot once per row of the table filled
// by its _data twin. The tables use an empty error to mean that reading must succeed, since
// value_or turns "no failure" into an empty string. Error texts are compared whole, so rewording a
// message or renaming a record type in the model breaks rows here.
class TestMoneyRecords : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots. The expected date texts below are local
    // times at UTC+8, so without a fixed zone they would depend on the machine.
    void initTestCase() {
        qputenv("TZ", "Asia/Shanghai");
        // Makes the C library take up the TZ value just set, so it has to come after qputenv.
        tzset();
    }

    void paymentTypes() {
        // Three entries, from strict to sparse: the first has the usual kinds, the second uses
        // looser ones, and the third leaves most keys out.
        PType t = read<PType>(R"({"code":0,"message":"ok","data":[
            {"id":1,"title_lang":{"cn":"网银","en":"Bank","ms":"Bank","vi":"Ngân hàng"},"img_url":"i","isFirst":true,
             "firstMinAmount":100,"jump_flag":false,"data":[{"id":4,"bank_code":"MBB","max_amount":500,"channel_id":9,"title":"T"}]},
            {"id":2,"title_lang":{},"isFirst":1,"firstMinAmount":"100.50","data":""},
            {"id":3,"title_lang":{},"bonus_flag":null}]})");
        QCOMPARE(t.data.size(), 3);
        QCOMPARE(t.data[0].isFirst, true);
        // The amount is kept as text even when the JSON holds a number: 100 becomes "100", and the
        // text "100.50" below keeps its last zero.
        QCOMPARE(t.data[0].firstMinAmount, std::optional<QString>("100"));
        QCOMPARE(t.data[0].data.size(), 1);
        QCOMPARE(t.data[0].data[0].maxAmount, std::optional<qint64>(500));
        QCOMPARE(t.data[0].titleLang.cn, std::optional<QString>("网银"));
        QCOMPARE(t.data[1].isFirst, false);  // 1 is not the JSON true
        QCOMPARE(t.data[1].firstMinAmount, std::optional<QString>("100.50"));
        QVERIFY(t.data[1].data.isEmpty());  // "" means no channels
        // Here the key is absent altogether, which reads the same as "". The null bonus_flag in
        // this entry must not fail either.
        QVERIFY(t.data[2].data.isEmpty());
        QCOMPARE(t.data[2].firstMinAmount, std::nullopt);
        // The outer list follows the same rule: no data key gives an empty list, not an error.
        QVERIFY(read<PType>(R"({"code":0,"message":""})").data.isEmpty());
    }

    void paymentTypeFailures_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        QTest::newRow("envelope without code") << QByteArray(R"({"message":"","data":[]})") << "PType.code: missing (expected whole number)";
        QTest::newRow("envelope without message") << QByteArray(R"({"code":0})") << "PType.message: missing (expected text)";
        // Only the empty text stands for "no channels"; any other text is an error. The message
        // names the outer record and list index first, then the inner record and its field.
        QTest::newRow("channels a non-empty text") << QByteArray(R"({"code":0,"message":"","data":[{"id":1,"title_lang":{},"data":"x"}]})")
                                                   << "PType.data[0]: PTypeData.data: expected list, got text";
        // Unlike isFirst, which quietly reads 1 as false, jump_flag refuses a number.
        QTest::newRow("jump_flag a number") << QByteArray(R"({"code":0,"message":"","data":[{"id":1,"title_lang":{},"jump_flag":1}]})")
                                            << "PType.data[0]: PTypeData.jump_flag: expected bool, got whole number";
        // The map may be empty, as paymentTypes shows, but it may not be left out.
        QTest::newRow("no title_lang") << QByteArray(R"({"code":0,"message":"","data":[{"id":1}]})")
                                       << "PType.data[0]: PTypeData.title_lang: missing (expected map)";
        // Two lists deep, each level adds its own prefix with an index counted from 0. A decimal
        // is refused for a whole-number field, not rounded.
        QTest::newRow("channel max_amount decimal") << QByteArray(R"({"code":0,"message":"","data":[{"id":1,"title_lang":{},"data":[{"max_amount":5.5}]}]})")
                                                    << "PType.data[0]: PTypeData.data[0]: MyPChannel.max_amount: expected whole number, got number";
    }
    void paymentTypeFailures() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QCOMPARE(failure<PType>(json).value_or(QString()), error);
    }

    void application_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<QString>("error");
        // Has no url key, so that application() can check what an absent url turns into.
        const QByteArray data = R"({"order_id":"D1","amount":100,"bank_name":"B","bank_account":"A","bank_no":"N","giveaway":true})";
        QTest::newRow("map") << QByteArray(R"({"code":0,"message":"ok","data":)" + data + "}") << true << "";
        QTest::newRow("empty text") << QByteArray(R"({"code":0,"message":"ok","data":""})") << false << "";
        QTest::newRow("absent") << QByteArray(R"({"code":0,"message":"ok"})") << false << "";
        // A list or a number in place of the map counts as "no data" and does not fail; of the
        // kinds tried here, only non-empty text is rejected.
        QTest::newRow("list") << QByteArray(R"({"code":0,"message":"ok","data":[]})") << false << "";
        QTest::newRow("number") << QByteArray(R"({"code":0,"message":"ok","data":0})") << false << "";
        QTest::newRow("non-empty text") << QByteArray(R"({"code":0,"message":"ok","data":"pending"})") << false
                                        << "PApply.data: expected map or \"\", got text";
        // Once data is a map, its contents are checked strictly, and a bad field fails the whole
        // reply instead of leaving data empty.
        QTest::newRow("amount decimal") << QByteArray(R"({"code":0,"message":"ok","data":{"order_id":"D1","amount":1.5,"bank_name":"B","bank_account":"A","bank_no":"N"}})")
                                        << false << "PApply.data: ApplyData.amount: expected whole number, got number";
    }
    void application() {
        QFETCH(QByteArray, json);
        QFETCH(bool, hasData);
        QFETCH(QString, error);
        QCOMPARE(failure<PApply>(json).value_or(QString()), error);
        // Rows that expect an error end here, as they have no record to inspect.
        if (!error.isEmpty()) return;
        PApply a = read<PApply>(json);
        // A failed QCOMPARE leaves the slot, so the dereferences below are reached only when data
        // is present.
        QCOMPARE(a.data.has_value(), hasData);
        if (hasData) {
            QCOMPARE(a.data->orderId, QStringLiteral("D1"));
            QCOMPARE(a.data->url, QString());  // absent gives ""
        }
    }

    void withdrawalSetUp() {
        // The turnover figures mix numbers and number texts, so "1.5" must give 1.5 and "4" must
        // give 4.0.
        PBind p = read<PBind>(R"({"code":0,"message":"","data":)" + bindData("5") + "}");
        QVERIFY(p.data);
        QCOMPARE(p.data->turnover.general, 1.5);
        QCOMPARE(p.data->sumTurnover.unique, 4.0);
        QCOMPARE(p.data->userBank.size(), 1);
        QCOMPARE(p.data->userBank[0].bankId, 3);
        // A null data is accepted and leaves the optional empty.
        QVERIFY(!read<PBind>(R"({"code":0,"message":"","data":null})").data);
    }

    void fee_data() {
        QTest::addColumn<QByteArray>("fee");
        QTest::addColumn<QString>("error");
        QTest::newRow("whole number") << QByteArray("5") << "";
        QTest::newRow("decimal text") << QByteArray(R"("5.5")") << "";
        // The kind matters, not just the value: 5.5 passes as text but fails as a JSON number,
        // which must be whole.
        QTest::newRow("decimal number") << QByteArray("5.5") << "BindData.fee: expected whole number, got number";
        QTest::newRow("text no number") << QByteArray(R"("five")") << "BindData.fee: \"five\" is not a decimal number";
        QTest::newRow("null") << QByteArray("null") << "BindData.fee: null (expected whole number)";
    }
    void fee() {
        QFETCH(QByteArray, fee);
        QFETCH(QString, error);
        // BindData is read directly, without the PBind envelope, so the messages start at
        // BindData.
        QCOMPARE(failure<BindData>(bindData(fee)).value_or(QString()), error);
    }

    void turnover_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // Digit grouping is not stripped, so "1,000" is an error and is not read as 1 or 1000.
        QTest::newRow("grouped text") << QByteArray(R"({"general":"1,000","unique":1})") << "TurnOver.general: \"1,000\" is not a decimal number";
        QTest::newRow("unique missing") << QByteArray(R"({"general":1})") << "TurnOver.unique: missing (expected number)";
        // Turnover takes decimal JSON numbers, unlike fee, and number texts may have a sign and an
        // exponent: "-2e1" is -20.
        QTest::newRow("decimals") << QByteArray(R"({"general":1.25,"unique":"-2e1"})") << "";
    }
    void turnover() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QCOMPARE(failure<TurnOver>(json).value_or(QString()), error);
    }

    // Regression: the written card lacked "bank_id", so a card written and read back failed.
    void bankCardWrittenReadsBack() {
        UserBank card = read<UserBank>(kCard);
        JsonData written = card.toJson();
        QStringList keys;
        for (const auto& m : written.members()) keys << m.first;
        // Compares names and order together, so a key that is dropped, added or moved in toJson()
        // fails here.
        QCOMPARE(keys, QStringList({"id", "user_id", "bank_id", "bank_name", "bank_code", "bank_account", "bank_no",
                                    "bank_branch", "remark", "default", "status", "update_time", "create_time",
                                    "operator_id", "operator_ip", "operator_account", "img_url"}));
        // A null value is written out as null; the key is not left out.
        QCOMPARE(written.find(u"operator_id")->kind(), JsonData::Kind::Null);
        QCOMPARE(written.find(u"remark")->toJsonText(), QByteArray(R"({"note":[1,2.5]})"));

        JsonDocument doc = JsonDocument::parse(written.toJsonText());
        UserBank again = UserBank::fromJson(doc.root());
        QCOMPARE(again.bankId, card.bankId);
        // Comparing the full texts covers every written value at once. A key missing from both
        // texts would go unnoticed here, but the key list above catches that.
        QCOMPARE(again.toJson().toJsonText(), written.toJsonText());
    }

    void bankCardFailures_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // user_id is missing too, yet the error names bank_id. The last row also lacks user_id and
        // passes, so that key is optional.
        QTest::newRow("no bank_id") << QByteArray(R"({"id":1,"bank_name":"B","bank_code":"C","bank_account":"A","bank_no":"N","bank_branch":"R"})")
                                    << "UserBank.bank_id: missing (expected whole number)";
        // A null in a required field is reported as null, not as missing.
        QTest::newRow("branch null") << QByteArray(R"({"id":1,"bank_id":1,"bank_name":"B","bank_code":"C","bank_account":"A","bank_no":"N","bank_branch":null})")
                                     << "UserBank.bank_branch: null (expected text)";
        // Remark is free-form: the number 7 is as acceptable as the map in kCard.
        QTest::newRow("remark of any kind") << QByteArray(R"({"id":1,"bank_id":1,"bank_name":"B","bank_code":"C","bank_account":"A","bank_no":"N","bank_branch":"R","remark":7})")
                                            << "";
    }
    void bankCardFailures() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QCOMPARE(failure<UserBank>(json).value_or(QString()), error);
    }

    void banks() {
        Bank none = read<Bank>(R"({"code":0,"message":""})");
        QVERIFY(!none.data.has_value());  // none, not an empty list
        Bank some = read<Bank>(R"({"code":0,"message":"","data":[{"id":1,"title":"Maybank","code":"MBB"}]})");
        QCOMPARE(some.data->size(), 1);
        QCOMPARE(some.data->at(0).title, QStringLiteral("Maybank"));
        // One bad entry fails the whole list; it is not skipped.
        QCOMPARE(failure<Bank>(R"({"code":0,"message":"","data":[{"id":1,"title":"M"}]})").value_or(""),
                 QStringLiteral("Bank.data[0]: BankData.code: missing (expected text)"));
    }

    // The JSON key balance fills the field amount. Rows with hasAmount false give 0.0 only to fill
    // the column, as it is not compared for them.
    void wallet_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("hasAmount");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("error");
        // A zero balance is a real amount and must stay distinct from the absent one two rows
        // down.
        QTest::newRow("zero") << QByteArray(R"({"game_platform_id":1,"balance":0})") << true << 0.0 << "";
        QTest::newRow("decimal") << QByteArray(R"({"game_platform_id":1,"balance":12.34})") << true << 12.34 << "";
        QTest::newRow("absent") << QByteArray(R"({"game_platform_id":1})") << false << 0.0 << "";
        // Text is refused here even when it holds a number, whereas the turnover fields accept it.
        QTest::newRow("text") << QByteArray(R"({"game_platform_id":1,"balance":"0"})") << false << 0.0
                              << "PluginWallet.balance: expected number, got text";
        QTest::newRow("no platform id") << QByteArray(R"({"balance":1})") << false << 0.0
                                        << "PluginWallet.game_platform_id: missing (expected whole number)";
    }
    void wallet() {
        QFETCH(QByteArray, json);
        QFETCH(bool, hasAmount);
        QFETCH(double, amount);
        QFETCH(QString, error);
        QCOMPARE(failure<PluginWallet>(json).value_or(QString()), error);
        if (!error.isEmpty()) return;
        PluginWallet w = read<PluginWallet>(json);
        QCOMPARE(w.amount.has_value(), hasAmount);
        if (hasAmount) QCOMPARE(*w.amount, amount);
    }

    void walletIcon() {
        // The icon name is looked up from gm, not built from it: "rich" gives logo_rich88.png, and
        // the unknown "zzz" gives an empty string, not a broken URL.
        QCOMPARE(read<PluginWallet>(R"({"game_platform_id":1,"gm":"rich"})").iconUrl(),
                 Constants::imgDomain() + "/static/game_maker/logo_rich88.png");
        QCOMPARE(read<PluginWallet>(R"({"game_platform_id":1,"gm":"zzz"})").iconUrl(), QString());
    }

    void transactionKinds() {
        // The texts inside title_text are lifted into the record itself, so they are read as t.en
        // and not through a nested map.
        TransAmountType t = read<TransAmountType>(R"({"id":3,"title_text":{"en":"Deposit","cn":"存款"}})");
        QCOMPARE(t.en, std::optional<QString>("Deposit"));
        QCOMPARE(failure<TransAmountType>(R"({"id":3,"title_text":null})").value_or(""),
                 QStringLiteral("TransAmountType.title_text: null (expected map)"));
    }

    void transactionDates_data() {
        QTest::addColumn<QByteArray>("createDate");
        QTest::addColumn<QString>("shown");
        // Zero is a real time, not "no date": midnight UTC on 1 January 1970 is 08:00 at UTC+8.
        QTest::newRow("epoch zero") << QByteArray("0") << "1970-01-01 08:00";
        // These seconds are 06:07 UTC, shown eight hours later as 14:07.
        QTest::newRow("seconds") << QByteArray("1709618820") << "2024-03-05 14:07";
        // Text passes through unchanged, with no parsing or zone shift.
        QTest::newRow("already text") << QByteArray(R"("2023-01-02 10:00")") << "2023-01-02 10:00";
    }
    void transactionDates() {
        QFETCH(QByteArray, createDate);
        QFETCH(QString, shown);
        TransRecord r = read<TransRecord>(R"({"id":1,"create_date":)" + createDate + "}");
        QCOMPARE(r.createDate, std::optional<QString>(shown));
    }

    void transactionDateFailures() {
        // The message asks for text although whole numbers are accepted as well; only the decimal
        // is refused.
        QCOMPARE(failure<TransRecord>(R"({"create_date":1.5})").value_or(""),
                 QStringLiteral("TransRecord.create_date: expected text, got number"));
        // Taken as seconds, this lies roughly 285,000 years ahead, and it must give an error, not
        // a garbled date.
        QCOMPARE(failure<TransRecord>(R"({"create_date":9000000000000})").value_or(""),
                 QStringLiteral("TransRecord.create_date: time out of range"));
    }

    void pages() {
        TransBookmark page = read<TransBookmark>(R"({"total":2,"per_page":20,"current_page":1,"last_page":1,
            "data":[{"amount":"1.00"},{"amount":"2.00","remark":"r"}]})");
        QCOMPARE(page.total, 2);
        QCOMPARE(page.data.size(), 2);
        QCOMPARE(page.data[1].remark, std::optional<QString>("r"));
        // Items in a page are checked like any nested list, so one record without status_text
        // fails the page.
        QCOMPARE(failure<PointBookmark>(R"({"total":1,"per_page":20,"current_page":1,"last_page":1,"data":[{"status":1}]})").value_or(""),
                 QStringLiteral("PointBookmark.data[0]: PointRecord.status_text: missing (expected map)"));
        // The paging numbers are required even when the list is empty.
        QCOMPARE(failure<BetRecordBookMark>(R"({"total":1,"per_page":20,"current_page":1,"data":[]})").value_or(""),
                 QStringLiteral("BetRecordBookMark.last_page: missing (expected whole number)"));
    }

    void pointRecord() {
        // The two times arrive in different forms, seconds and ready text, and both end up as
        // text. The empty status_text is allowed and leaves en and cn unset.
        PointRecord r = read<PointRecord>(R"({"order_id":"W1","status":2,"status_text":{},"success_time":0,
                                               "create_time":"2024-01-01 00:00","pay_id":3,"player_bank_name":"B"})");
        QCOMPARE(r.en, std::nullopt);
        QCOMPARE(r.cn, std::nullopt);
        QCOMPARE(r.successTime, std::optional<QString>("1970-01-01 08:00"));
        QCOMPARE(r.createTime, std::optional<QString>("2024-01-01 00:00"));
    }

    void betRecord() {
        BetRecord b = read<BetRecord>(R"({"game_platform_id":1,"bet_time":10,"status":1,"reward_time":11,
                                           "status_text":{"en":"Won","cn":"赢"},"winlost":"5.00"})");
        QCOMPARE(b.en, std::optional<QString>("Won"));
        // Bet times stay plain numbers, unlike the times in PointRecord, which become text.
        QCOMPARE(b.betTime, 10);
        QCOMPARE(failure<BetRecord>(R"({"game_platform_id":1,"bet_time":10,"status":1,"status_text":{}})").value_or(""),
                 QStringLiteral("BetRecord.reward_time: missing (expected whole number)"));
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in
// this .cpp, and it must follow the class definition it refers to.
QTEST_MAIN(TestMoneyRecords)
#include "tst_money_records.moc"
