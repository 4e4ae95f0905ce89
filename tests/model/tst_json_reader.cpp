// The reading layer's key rules, tested once through a probe record that uses every rule kind.
#include <QtTest>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "model/json_data.h"
#include "model/json_parsers.h"
#include "model/json_reader.h"
#include "record_test_util.h"

using record_test::failure;
using record_test::read;

namespace {

struct Probe {
    qint64 id = 0;                 // required whole number
    std::optional<qint64> count;   // optional whole number
    QString name;                  // text, "" when absent or null
    double amount = 0;             // required number
    std::optional<bool> on;        // optional bool

    static Probe fromJson(const JsonValue& value) {
        JsonObject o = value.toObject("Probe");
        Probe p;
        p.id = o.whole("id");
        p.count = o.optWhole("count");
        p.name = o.textOr("name", QString());
        p.amount = o.number("amount");
        p.on = o.optBool("on");
        o.expect("status", JsonKind::Whole, Presence::Required);
        o.expect("note", JsonKind::Text, Presence::Optional);
        return p;
    }
};

struct Outer {
    Probe inner;
    QList<Probe> items;

    static Outer fromJson(const JsonValue& value) {
        JsonObject o = value.toObject("Outer");
        return Outer{o.record<Probe>("inner"), o.recordList<Probe>("items")};
    }
};

const QByteArray kGood = R"({"id":7,"amount":1.5,"status":1})";

}  // namespace

class TestJsonReader : public QObject {
    Q_OBJECT
private slots:
    void keyRules_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");  // "" when the record reads

        QTest::newRow("all rules met") << kGood << "";
        QTest::newRow("unknown keys ignored") << QByteArray(R"({"id":7,"amount":1,"status":1,"x":[{}]})") << "";
        QTest::newRow("required missing") << QByteArray(R"({"amount":1,"status":1})")
                                          << "Probe.id: missing (expected whole number)";
        QTest::newRow("required null") << QByteArray(R"({"id":null,"amount":1,"status":1})")
                                       << "Probe.id: null (expected whole number)";
        QTest::newRow("required of the wrong kind") << QByteArray(R"({"id":"7","amount":1,"status":1})")
                                                    << "Probe.id: expected whole number, got text";
        QTest::newRow("3.0 is not a whole number") << QByteArray(R"({"id":3.0,"amount":1,"status":1})")
                                                   << "Probe.id: expected whole number, got number";
        QTest::newRow("1e2 is not a whole number") << QByteArray(R"({"id":1e2,"amount":1,"status":1})")
                                                   << "Probe.id: expected whole number, got number";
        QTest::newRow("whole number beyond 64 bits")
            << QByteArray(R"({"id":18446744073709551615,"amount":1,"status":1})") << "Probe.id: whole number out of range";
        QTest::newRow("optional absent") << kGood << "";
        QTest::newRow("optional null") << QByteArray(R"({"id":7,"amount":1,"status":1,"count":null,"on":null})") << "";
        QTest::newRow("optional of the wrong kind") << QByteArray(R"({"id":7,"amount":1,"status":1,"count":"2"})")
                                                    << "Probe.count: expected whole number, got text";
        QTest::newRow("optional bool given 1") << QByteArray(R"({"id":7,"amount":1,"status":1,"on":1})")
                                               << "Probe.on: expected bool, got whole number";
        QTest::newRow("defaulted of the wrong kind") << QByteArray(R"({"id":7,"amount":1,"status":1,"name":5})")
                                                     << "Probe.name: expected text, got whole number";
        QTest::newRow("number given as text") << QByteArray(R"({"id":7,"amount":"1.5","status":1})")
                                              << "Probe.amount: expected number, got text";
        QTest::newRow("read-not-kept required missing") << QByteArray(R"({"id":7,"amount":1})")
                                                        << "Probe.status: missing (expected whole number)";
        QTest::newRow("read-not-kept of the wrong kind") << QByteArray(R"({"id":7,"amount":1,"status":true})")
                                                         << "Probe.status: expected whole number, got bool";
        QTest::newRow("read-not-kept optional wrong kind") << QByteArray(R"({"id":7,"amount":1,"status":1,"note":[]})")
                                                           << "Probe.note: expected text, got list";
        QTest::newRow("reply not a map") << QByteArray("[1]") << "Probe: expected map, got list";
        QTest::newRow("reply null") << QByteArray("null") << "Probe: null (expected map)";
    }
    void keyRules() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QCOMPARE(failure<Probe>(json).value_or(QString()), error);
    }

    void valuesAsRead() {
        Probe p = read<Probe>(R"({"id":-9007199254740993,"amount":1500,"status":0,"name":null,"on":false,"count":2})");
        QCOMPARE(p.id, Q_INT64_C(-9007199254740993));  // beyond a double's exact range, kept exactly
        QCOMPARE(p.amount, 1500.0);
        QCOMPARE(p.name, QString());
        QCOMPARE(p.on, std::optional<bool>(false));
        QCOMPARE(p.count, std::optional<qint64>(2));
        Probe q = read<Probe>(R"({"id":1,"amount":1,"status":0,"name":"\u00e9\ud83d\ude00"})");
        QCOMPARE(q.name, QString::fromUtf8("é😀"));
    }

    // A nested failure names the whole path, so a log line shows which element broke.
    void nestedFailuresNameThePath_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        QTest::newRow("sub-record") << QByteArray(R"({"inner":{"amount":1,"status":1},"items":[]})")
                                    << "Outer.inner: Probe.id: missing (expected whole number)";
        QTest::newRow("list element") << QByteArray(R"({"inner":)" + kGood + R"(,"items":[)" + kGood +
                                                    R"(,{"id":"x","amount":1,"status":1}]})")
                                      << "Outer.items[1]: Probe.id: expected whole number, got text";
        QTest::newRow("list element not a map") << QByteArray(R"({"inner":)" + kGood + R"(,"items":[3]})")
                                                << "Outer.items[0]: Probe: expected map, got whole number";
        QTest::newRow("list not a list") << QByteArray(R"({"inner":)" + kGood + R"(,"items":{}})")
                                         << "Outer.items: expected list, got map";
    }
    void nestedFailuresNameThePath() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QCOMPARE(failure<Outer>(json).value_or(QString()), error);
    }

    // A record that reads several keys finds them in one pass over the map; each must come out
    // exactly as its own lookup finds it: the first member of that name, absent when there is none.
    void onePassFindsWhatALookupFinds_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("every key once") << QByteArray(R"({"id":1,"gm":"pg","code":"c","title":"t","":0})");
        QTest::newRow("a repeated key counts once, first")
            << QByteArray(R"({"code":"first","id":1,"code":5,"id":"x"})");
        QTest::newRow("keys of one length told apart") << QByteArray(R"({"gm":"pg","ix":2,"id":1})");
        QTest::newRow("prefixes and longer names") << QByteArray(R"({"codes":1,"cod":2,"code":3,"titles":[]})");
        QTest::newRow("nulls and absent keys") << QByteArray(R"({"title":null,"other":{"id":9}})");
        QTest::newRow("long keys share a length class")
            << QByteArray(R"({")" + QByteArray(41, 'k') + R"(":41,")" + QByteArray(40, 'k') + R"(":40})");
        QTest::newRow("keys beyond plain text") << QByteArray(R"({"tïtle":1,"title":"é"})");
        QTest::newRow("empty map") << QByteArray("{}");
    }
    void onePassFindsWhatALookupFinds() {
        QFETCH(QByteArray, json);
        static const std::string longer(41, 'k');
        static const std::string shorter(40, 'k');
        static const std::array<std::string_view, 7> keys{"id", "gm", "code", "title", "", longer, shorter};
        JsonDocument doc = JsonDocument::parse(json);
        JsonObject o = doc.root().toObject("Probe");
        const std::array<JsonField, 7> found = o.fields(keys);
        for (size_t i = 0; i < keys.size(); ++i) {
            const JsonValue one = found[i].value();
            const JsonValue lookup = o.value(keys[i]);
            QCOMPARE(found[i].key(), keys[i]);
            QCOMPARE(one.isAbsent(), lookup.isAbsent());
            QVERIFY2(JsonData::copyOf(one) == JsonData::copyOf(lookup), keys[i].data());
        }
    }

    void syntaxErrors_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << QByteArray(R"({"id":1)");
        QTest::newRow("trailing bytes") << QByteArray("{} x");
        QTest::newRow("html page") << QByteArray("<!DOCTYPE html><html></html>");
        QTest::newRow("bad utf-8") << QByteArray("{\"a\":\"\xff\"}");
        QTest::newRow("number too large") << QByteArray("[1e400]");
    }
    void syntaxErrors() {
        QFETCH(QByteArray, bytes);
        try {
            JsonDocument::parse(bytes);
            QFAIL("parsed");
        } catch (const JsonReadError& e) {
            QCOMPARE(e.kind(), JsonReadError::Kind::Syntax);
        }
    }

    // Kept raw JSON keeps the server's key order and the whole/decimal distinction.
    void copiedValuesKeepOrderAndKinds() {
        // (Plain literals: the escaped quote inside would trip the meta-object compiler in a raw one.)
        const QByteArray text = "{\"b\":1,\"a\":2.0,\"c\":[1,\"x\\\"y\\n\",null,true],\"d\":{\"z\":1e2,\"y\":-0.5}}";
        JsonDocument doc = JsonDocument::parse(text);
        JsonData data = JsonData::copyOf(doc.root());
        QCOMPARE(data.toJsonText(),
                 QByteArray("{\"b\":1,\"a\":2.0,\"c\":[1,\"x\\\"y\\n\",null,true],\"d\":{\"z\":100.0,\"y\":-0.5}}"));
        QCOMPARE(data.members().at(0).first, QStringLiteral("b"));
        QCOMPARE(data.find(u"a")->kind(), JsonData::Kind::Decimal);
        QCOMPARE(data.find(u"b")->kind(), JsonData::Kind::Whole);
        // Reading the written text again gives an equal value.
        JsonDocument again = JsonDocument::parse(data.toJsonText());
        QVERIFY(JsonData::copyOf(again.root()) == data);
    }

    // A reply read in place (its array has room past the end) must end where its size says:
    // bytes left past the end from an earlier, longer content are never part of it.
    void bytesPastTheEndAreNotRead_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("pastTheEnd");
        QTest::addColumn<bool>("reads");
        const QByteArray blanks(80, ' ');
        QTest::newRow("text cut short") << QByteArray(R"({"a":"abc)") << QByteArray(R"("})") + blanks << false;
        QTest::newRow("map cut short") << QByteArray(R"({"a":1)") << QByteArray("}") + blanks << false;
        QTest::newRow("number cut short") << QByteArray("[12") << QByteArray("3]") + blanks << false;
        QTest::newRow("whole reply") << QByteArray(R"({"a":1})") << QByteArray(R"(,"b":2})") + blanks << true;
    }
    void bytesPastTheEndAreNotRead() {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, pastTheEnd);
        QFETCH(bool, reads);
        QByteArray inPlace = reply + pastTheEnd;
        inPlace.truncate(reply.size());  // keeps the allocation and the bytes behind the end
        QVERIFY(inPlace.capacity() - inPlace.size() >= qsizetype(simdjson::SIMDJSON_PADDING));
        const QByteArray copied(reply.constData(), reply.size());
        for (const QByteArray& bytes : {inPlace, copied}) {
            try {
                JsonDocument doc = JsonDocument::parse(bytes);
                QVERIFY2(reads, "a cut-short reply was read");
                JsonObject o = doc.root().toObject("Reply");
                QCOMPARE(o.whole("a"), 1);
                QVERIFY(o.value("b").isAbsent());
            } catch (const JsonReadError& e) {
                QVERIFY2(!reads, qPrintable(e.message()));
                QCOMPARE(e.kind(), JsonReadError::Kind::Syntax);
            }
        }
    }

    // Parsers are handed from finished documents to new ones; a document must keep its own
    // values whatever is parsed, fails or is destroyed after it.
    void documentsKeepTheirValues() {
        JsonDocument first = JsonDocument::parse(QByteArray(R"({"v":"first","n":1})"));
        {
            JsonDocument second = JsonDocument::parse(QByteArray(R"({"v":"second","n":2})"));
            QCOMPARE(second.root().toObject("R").text("v"), QStringLiteral("second"));
        }
        QVERIFY_THROWS_EXCEPTION(JsonReadError, JsonDocument::parse(QByteArray(R"({"v":)")));
        JsonDocument third = JsonDocument::parse(QByteArray(R"({"v":"third","n":3})"));
        // A reply larger than a parser is kept for, and one more after it.
        QByteArray big = "[\"" + QByteArray(5 << 20, 'x') + "\"]";
        { JsonDocument large = JsonDocument::parse(big); QCOMPARE(large.root().toArray("R").size(), 1); }
        JsonDocument fourth = JsonDocument::parse(std::string_view(R"({"v":"fourth","n":4})"));
        JsonDocument moved = std::move(first);
        QCOMPARE(moved.root().toObject("R").text("v"), QStringLiteral("first"));
        QCOMPARE(moved.root().toObject("R").whole("n"), 1);
        QCOMPARE(third.root().toObject("R").text("v"), QStringLiteral("third"));
        QCOMPARE(fourth.root().toObject("R").text("v"), QStringLiteral("fourth"));
    }

    // A parser grown for a large reply (a hall list of tens of thousands of games) is kept apart
    // for the next large one: ordinary replies read in between have a parser of their own, and
    // reading the large reply again does not grow a parser anew (which cost 50 times the read).
    void aLargeReplysParserOutlivesOrdinaryReplies() {
        const QByteArray ordinary("{\"code\":0,\"data\":{\"balance\":\"12.50\"}}");
        QByteArray large("[");
        for (int i = 0; i < 400000; ++i) large += "{\"id\":" + QByteArray::number(i) + ",\"title\":\"game title " + QByteArray::number(i) + "\"},";
        large += "{}]";
        QVERIFY(size_t(large.size()) > (size_t(4) << 20) && size_t(large.size()) < json_parsers::kLargestKeptReplyBytes);
        {
            JsonDocument doc = JsonDocument::parse(large);
            QCOMPARE(doc.root().toArray("R").size(), 400001);
        }
        const size_t grown = json_parsers::kept().large;
        QVERIFY2(grown >= size_t(large.size()), qPrintable(QString::number(grown)));
        for (int i = 0; i < 3; ++i) {
            JsonDocument doc = JsonDocument::parse(ordinary);
            QCOMPARE(doc.root().toObject("R").whole("code"), 0);
        }
        const json_parsers::Kept kept = json_parsers::kept();
        QCOMPARE(kept.large, grown);
        QVERIFY(kept.ordinary > 0 && kept.ordinary < (size_t(1) << 20));
        {
            JsonDocument doc = JsonDocument::parse(large);
            QCOMPARE((*doc.root().toArray("R").begin()).toObject("R").whole("id"), 0);
            // In use by this document: not spare.
            QCOMPARE(json_parsers::kept().large, size_t(0));
        }
        QCOMPARE(json_parsers::kept().large, grown);
    }

    // A reply past the largest kept size is read with a parser of its own, which goes with its
    // document: its memory goes back to the system, and the parser kept for large replies stays.
    void aReplyPastTheBoundKeepsNoParser() {
        auto residentMb = [] {
#ifdef __GLIBC__
            malloc_trim(0);  // what was freed goes back to the system, wherever it lay
#endif
            QFile statm(QStringLiteral("/proc/self/statm"));
            if (!statm.open(QIODevice::ReadOnly)) return -1.0;
            const QList<QByteArray> fields = statm.readAll().split(' ');
            return fields.size() > 1 ? fields.at(1).toDouble() * double(getpagesize()) / (1 << 20) : -1.0;
        };
        { JsonDocument doc = JsonDocument::parse(QByteArray("[\"" + QByteArray(6 << 20, 'x') + "\"]")); }
        const size_t keptLarge = json_parsers::kept().large;
        QVERIFY(keptLarge > 0);
        // Mostly blanks, which the parser reads but stores nothing for: its buffers are what it holds.
        const double before = residentMb();
        if (before < 0) QSKIP("no resident size to read here");
        {
            const QByteArray huge = "[\"" + QByteArray(1 << 20, 'y') + "\"," +
                                    QByteArray(qsizetype(json_parsers::kLargestKeptReplyBytes), ' ') + "1]";
            JsonDocument doc = JsonDocument::parse(huge);
            QCOMPARE(doc.root().toArray("R").size(), 2);
        }
        const double after = residentMb() - before;
        QVERIFY2(after < 4, qPrintable(QStringLiteral("%1 MB still held after a reply past the bound").arg(after)));
        QCOMPARE(json_parsers::kept().large, keptLarge);
    }

    // Kept maps share the text of their keys between replies; each key must still read as
    // itself once its reply is gone, including keys that are not shared.
    void keptMapKeys_data() {
        QTest::addColumn<QByteArray>("jsonKey");
        QTest::addColumn<QString>("key");
        QTest::newRow("short") << QByteArray("jp") << "jp";
        QTest::newRow("empty") << QByteArray("") << "";
        QTest::newRow("longer than the shared ones") << QByteArray(40, 'k') << QString(40, u'k');
        QTest::newRow("not ascii") << QByteArray("金額") << QString::fromUtf8("金額");
        QTest::newRow("escaped") << QByteArray(R"(a\"b\u00e9)") << QString::fromUtf8("a\"bé");
    }
    void keptMapKeys() {
        QFETCH(QByteArray, jsonKey);
        QFETCH(QString, key);
        JsonData kept[2];
        for (JsonData& k : kept) {  // the second read finds the key already shared
            JsonDocument doc = JsonDocument::parse("{\"" + jsonKey + "\":7}");
            k = JsonData::copyOf(doc.root());
        }
        for (const JsonData& k : kept) {
            QCOMPARE(k.members().size(), 1);
            QCOMPARE(k.members().at(0).first, key);
            QVERIFY(k.find(key) != nullptr);
            QCOMPARE(k.find(key)->toWhole(), 7);
        }
    }

    // Many different keys, far more than are remembered at once, each paired with its own value.
    void manyKeptMapKeys() {
        QByteArray json = "{";
        for (int i = 0; i < 3000; ++i) json += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":" + QByteArray::number(i);
        json += "}";
        JsonData first;
        {
            JsonDocument doc = JsonDocument::parse(json);
            first = JsonData::copyOf(doc.root());
        }
        JsonDocument doc = JsonDocument::parse(json);
        const JsonData again = JsonData::copyOf(doc.root());
        for (const JsonData& data : {first, again}) {
            QCOMPARE(data.members().size(), 3000);
            for (int i = 0; i < 3000; ++i) {
                const auto& m = data.members().at(i);
                if (m.first != u'k' + QString::number(i) || m.second.toWhole() != i) {
                    QFAIL(qPrintable(QStringLiteral("member %1 read as %2").arg(i).arg(m.first)));
                }
            }
        }
    }

    void decimalText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "12.5" << true << 12.5;
        QTest::newRow("negative whole") << "-3" << true << -3.0;
        QTest::newRow("plus sign") << "+4.25" << true << 4.25;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("negative exponent") << "25E-2" << true << 0.25;
        QTest::newRow("blanks around") << " 7 " << true << 7.0;
        QTest::newRow("grouping") << "1,000" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("words") << "abc" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("NaN") << "NaN" << false << 0.0;
        QTest::newRow("Infinity") << "Infinity" << false << 0.0;
        QTest::newRow("overflow") << "1e999" << false << 0.0;
        QTest::newRow("hex") << "0x10" << false << 0.0;
        QTest::newRow("bare sign") << "-" << false << 0.0;
        QTest::newRow("bare exponent") << "1e" << false << 0.0;
        QTest::newRow("other digits") << QString::fromUtf8("١٢") << false << 0.0;
    }
    void decimalText() {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        std::optional<double> parsed = parseDecimalText(text);
        QCOMPARE(parsed.has_value(), isNumber);
        if (isNumber) QCOMPARE(*parsed, value);
    }

    void numberText_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << QByteArray("[100]") << "100";
        QTest::newRow("decimal without fraction") << QByteArray("[100.0]") << "100.0";
        QTest::newRow("decimal") << QByteArray("[100.50]") << "100.5";
        QTest::newRow("large decimal") << QByteArray("[1e21]") << "1e+21";
        QTest::newRow("negative") << QByteArray("[-7]") << "-7";
    }
    void numberText() {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        JsonDocument doc = JsonDocument::parse(json);
        JsonValue first = *doc.root().toArray("list").begin();
        QCOMPARE(first.numberText(), text);
    }

    // The server's flags count only as the JSON true, and its "" stands for a list or map with
    // nothing in it; every other value of any kind is neither.
    void trueAndEmptyText_data() {
        QTest::addColumn<QByteArray>("json");  // the value of "v"; empty: no "v" at all
        QTest::addColumn<bool>("isTrue");
        QTest::addColumn<bool>("isEmptyText");
        QTest::newRow("true") << QByteArray("true") << true << false;
        QTest::newRow("false") << QByteArray("false") << false << false;
        QTest::newRow("one") << QByteArray("1") << false << false;
        QTest::newRow("text true") << QByteArray(R"("true")") << false << false;
        QTest::newRow("empty text") << QByteArray(R"("")") << false << true;
        QTest::newRow("blank text") << QByteArray(R"(" ")") << false << false;
        QTest::newRow("empty list") << QByteArray("[]") << false << false;
        QTest::newRow("empty map") << QByteArray("{}") << false << false;
        QTest::newRow("zero") << QByteArray("0") << false << false;
        QTest::newRow("null") << QByteArray("null") << false << false;
        QTest::newRow("absent") << QByteArray() << false << false;
    }
    void trueAndEmptyText() {
        QFETCH(QByteArray, json);
        QFETCH(bool, isTrue);
        QFETCH(bool, isEmptyText);
        JsonDocument doc = JsonDocument::parse(json.isEmpty() ? QByteArray("{}") : "{\"v\":" + json + "}");
        const JsonValue v = doc.root().toObject("Flags").value("v");
        QCOMPARE(v.isTrue(), isTrue);
        QCOMPARE(v.isEmptyText(), isEmptyText);
    }

    // Texts carved from shared blocks must be the texts fromUtf8 gives, nul-terminated like any
    // QString's, whatever the bytes.
    void pooledTextIsTheDecodedText_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("ascii") << QByteArray("Fortune Dragon 88");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("one character") << QByteArray("x");
        QTest::newRow("chinese") << QByteArray("\xe5\xb9\xb3\xe5\x8f\xb0 Platform");
        QTest::newRow("ascii then not") << QByteArray("https://img.example.com/\xc3\xa9t\xc3\xa9.png");
        QTest::newRow("outside the basic plane") << QByteArray("win \xf0\x9f\x8e\xb0 big");
        QTest::newRow("leading byte-order mark") << QByteArray("\xef\xbb\xbf" "code");
        QTest::newRow("longer than a share of a block") << QByteArray(3000, 'a');
        QTest::newRow("long and not ascii") << QByteArray(2000, 'b') + "\xe5\xb9\xb3";
    }
    void pooledTextIsTheDecodedText() {
        QFETCH(QByteArray, utf8);
        JsonTextPool pool;
        pool.text("before");  // not at the start of its block
        const QString text = pool.text(std::string_view(utf8.constData(), size_t(utf8.size())));
        const QString after = pool.text("after");
        QCOMPARE(text, QString::fromUtf8(utf8));
        QCOMPARE(text.utf16()[text.size()], u'\0');
        QCOMPARE(after, QStringLiteral("after"));
    }

    // Each text holds its block for exactly as long as it lives: texts outlive the pool, a text
    // changed while others share its block does not change them, and once only one text of a
    // block is left it is the block's sole holder (a hold counted twice would leak the block, one
    // missing would free it under the other texts).
    void pooledTextsHoldTheirBlocks() {
        QList<QString> texts;
        {
            JsonTextPool pool;
            for (int i = 0; i < 3000; ++i)  // several blocks' worth
                texts.push_back(pool.text(QByteArray("game title number " + QByteArray::number(i)).toStdString()));
        }
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(texts[i], QStringLiteral("game title number %1").arg(i));

        QString changed = texts[1];
        changed.append(QStringLiteral(" and more"));
        changed[0] = u'G';
        QCOMPARE(texts[1], QStringLiteral("game title number 1"));
        QCOMPARE(texts[2], QStringLiteral("game title number 2"));

        const QString last = texts.back();
        QString first = texts.front();
        texts.clear();
        changed.clear();
        QVERIFY(last.isDetached());
        QVERIFY(first.isDetached());
        QCOMPARE(first, QStringLiteral("game title number 0"));

        first.append(QStringLiteral(" grown"));  // the sole holder may grow over texts now gone
        QCOMPARE(first, QStringLiteral("game title number 0 grown"));
    }
};

QTEST_GUILESS_MAIN(TestJsonReader)
#include "tst_json_reader.moc"
