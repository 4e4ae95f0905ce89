// The push channel's wire format: what the client makes of every kind of frame a server (or a
// broken one) may send.

#include "networking/socketio/packet.h"

#include <QTest>

using namespace socketio;

// Lets an optional ack id travel inside a QVariant, which is how QTest stores a data column
// between addColumn and QFETCH. The declaration has to stand at global scope, ahead of the class
// that uses the type.
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestSocketIoPacket : public QObject {
    Q_OBJECT
private slots:
    // Each row splits one frame into its type character and the bytes after it. Rows marked
    // invalid carry '\0' and empty bytes only to fill the columns; engineFrame returns before it
    // reads them.
    void engineFrame_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<char>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("ping") << QByteArray("2") << true << '2' << QByteArray();
        QTest::newRow("ping with probe") << QByteArray("2probe") << true << '2' << QByteArray("probe");
        // Only the first digit is taken off: 42["a"] gives type '4' and data 2["a"], which is the
        // form parsePacket starts from.
        QTest::newRow("message") << QByteArray("42[\"a\"]") << true << '4' << QByteArray("2[\"a\"]");
        QTest::newRow("empty") << QByteArray() << false << '\0' << QByteArray();
        // Engine.IO types run from 0 to 6, so 7 is the first digit that must be refused.
        QTest::newRow("unknown type") << QByteArray("7x") << false << '\0' << QByteArray();
        QTest::newRow("text not a type") << QByteArray("hello") << false << '\0' << QByteArray();
    }
    void engineFrame()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, valid);
        const auto parsed = parseEngineFrame(frame);
        // QCOMPARE leaves the function on a mismatch, so the dereferences below are reached only
        // when a value is there.
        QCOMPARE(parsed.has_value(), valid);
        if (!valid)
            return;
        QFETCH(char, type);
        QFETCH(QByteArray, data);
        // The cast compares the type by its character on the wire, so the parsed type must hold
        // the ASCII digit '2' and not the number 2.
        QCOMPARE(char(parsed->type), type);
        QCOMPARE(parsed->data, data);
    }

    // Handshake JSON with the two times the client needs from it. Both have to be positive numbers
    // and the sid has to be there, or parseOpen gives nothing at all.
    void openPacket_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("interval");
        QTest::addColumn<qint64>("timeout");
        // The JSON names the timeout first while the columns take the interval first. The
        // differing values, 25000 and 20000, would show it if the two were swapped.
        QTest::newRow("python-socketio")
            << QByteArray(R"({"sid":"ymMrj5","upgrades":[],"pingTimeout":20000,"pingInterval":25000})")
            << true << qint64(25000) << qint64(20000);
        // A key the client does not read, maxPayload, must not make the handshake fail.
        QTest::newRow("with maxPayload")
            << QByteArray(R"({"sid":"a","upgrades":["websocket"],"pingInterval":300,"pingTimeout":200,"maxPayload":1000000})")
            << true << qint64(300) << qint64(200);
        QTest::newRow("no sid") << QByteArray(R"({"pingInterval":1,"pingTimeout":1})") << false
                                << qint64(0) << qint64(0);
        QTest::newRow("zero interval would ping-time-out at once")
            << QByteArray(R"({"sid":"a","pingInterval":0,"pingTimeout":1})") << false << qint64(0)
            << qint64(0);
        QTest::newRow("negative timeout")
            << QByteArray(R"({"sid":"a","pingInterval":1,"pingTimeout":-5})") << false << qint64(0)
            << qint64(0);
        // Digits in quotes are not converted to a number: the string "25000" is refused although
        // the number 25000 is accepted.
        QTest::newRow("interval as text")
            << QByteArray(R"({"sid":"a","pingInterval":"25000","pingTimeout":1})") << false
            << qint64(0) << qint64(0);
        QTest::newRow("not json") << QByteArray("{sid:") << false << qint64(0) << qint64(0);
        // Well-formed JSON is not enough; the root has to be an object.
        QTest::newRow("array") << QByteArray("[1,2]") << false << qint64(0) << qint64(0);
    }
    void openPacket()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        const auto info = parseOpen(json);
        QCOMPARE(info.has_value(), valid);
        if (!valid)
            return;
        QFETCH(qint64, interval);
        QFETCH(qint64, timeout);
        QCOMPARE(info->pingInterval, interval);
        QCOMPARE(info->pingTimeout, timeout);
        // There is no column for the sid, so the valid rows only check that one was read.
        QVERIFY(!info->sid.isEmpty());
    }

    // The messages here have already lost the Engine.IO '4'. What remains is read in a fixed
    // order: type digit, attachment count ending in '-', namespace ending in ',', ack id, then
    // JSON. Everything but the type can be absent, though a binary event needs its count.
    void socketIoPacket_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<char>("type");
        QTest::addColumn<QString>("nsp");
        QTest::addColumn<std::optional<qint64>>("ackId");
        QTest::addColumn<int>("attachments");
        QTest::addColumn<QByteArray>("data");
        // A row value must have exactly the column's type, so the missing ack id is a typed empty
        // optional; a bare std::nullopt would not fit. Plain literals such as "/" go in as
        // QString, which is why the byte columns spell out QByteArray.
        const std::optional<qint64> none;
        QTest::newRow("event") << QByteArray(R"(2["balance","1234.5"])") << true << '2' << "/"
                               << none << 0 << QByteArray(R"(["balance","1234.5"])");
        QTest::newRow("connect ack") << QByteArray(R"(0{"sid":"x"})") << true << '0' << "/" << none
                                     << 0 << QByteArray(R"({"sid":"x"})");
        // The comma only ends the namespace; it shows up neither in nsp nor in the data.
        QTest::newRow("event on a namespace")
            << QByteArray(R"(2/admin,["a"])") << true << '2' << "/admin" << none << 0
            << QByteArray(R"(["a"])");
        // Without a comma the namespace runs to the end of the message.
        QTest::newRow("connect on a namespace, no data")
            << QByteArray("0/admin") << true << '0' << "/admin" << none << 0 << QByteArray();
        // The type is a single digit, so 212 reads as type 2 with ack id 12.
        QTest::newRow("event asking an ack") << QByteArray(R"(212["a"])") << true << '2' << "/"
                                             << std::optional<qint64>(12) << 0 << QByteArray(R"(["a"])");
        QTest::newRow("namespace and ack") << QByteArray(R"(2/x,7["a"])") << true << '2' << "/x"
                                           << std::optional<qint64>(7) << 0 << QByteArray(R"(["a"])");
        // In 51- the 5 is the type and the 1 counts the attachments. The placeholder stays in the
        // data as it came, since parsePacket sees only the text part.
        QTest::newRow("binary event") << QByteArray(R"(51-["a",{"_placeholder":true,"num":0}])")
                                      << true << '5' << "/" << none << 1
                                      << QByteArray(R"(["a",{"_placeholder":true,"num":0}])");
        QTest::newRow("binary event without count") << QByteArray(R"(5-["a"])") << false << '\0'
                                                    << "/" << none << 0 << QByteArray();
        QTest::newRow("connect error") << QByteArray(R"(4{"message":"unauthorized"})") << true << '4'
                                       << "/" << none << 0 << QByteArray(R"({"message":"unauthorized"})");
        QTest::newRow("disconnect") << QByteArray("1") << true << '1' << "/" << none << 0 << QByteArray();
        QTest::newRow("unknown type") << QByteArray("9") << false << '\0' << "/" << none << 0 << QByteArray();
        QTest::newRow("empty") << QByteArray() << false << '\0' << "/" << none << 0 << QByteArray();
        // A qint64 holds at most 19 digits. The whole packet is refused, so an ack can never go
        // out under a wrapped or cut-off id.
        QTest::newRow("ack id too large") << QByteArray(R"(299999999999999999999999["a"])") << false
                                          << '\0' << "/" << none << 0 << QByteArray();
    }
    void socketIoPacket()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, valid);
        const auto parsed = parsePacket(message);
        QCOMPARE(parsed.has_value(), valid);
        if (!valid)
            return;
        QFETCH(char, type);
        QFETCH(QString, nsp);
        QFETCH(std::optional<qint64>, ackId);
        QFETCH(int, attachments);
        QFETCH(QByteArray, data);
        QCOMPARE(char(parsed->type), type);
        QCOMPARE(parsed->nsp, nsp);
        // Comparing the optionals checks both presence and value: an id of 0 would not pass for no
        // id.
        QCOMPARE(parsed->ackId, ackId);
        QCOMPARE(parsed->attachments, attachments);
        QCOMPARE(parsed->data, data);
    }

    // An event is a JSON array whose first element is the name. Each further element comes back as
    // its own compact JSON text, not as a decoded value.
    void eventPacket_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<QByteArray>>("args");
        // The argument keeps its quotes. They are what lets jsonText tell the text "1234.5" from
        // the number in the next row.
        QTest::newRow("text payload") << QByteArray(R"(["balance","1234.5"])") << true << "balance"
                                      << QList<QByteArray>{R"("1234.5")"};
        QTest::newRow("number payload keeps its digits")
            << QByteArray(R"(["balance",1234.5])") << true << "balance" << QList<QByteArray>{"1234.5"};
        QTest::newRow("no payload") << QByteArray(R"(["kickSession"])") << true << "kickSession"
                                    << QList<QByteArray>{};
        // Spaces between tokens go, so {"a" : 1} becomes {"a":1}. A null still counts as an
        // argument, and the quote inside the last string stays escaped.
        QTest::newRow("several payloads, compacted")
            << QByteArray("[\"e\", {\"a\" : 1}, [1, 2], null, \"x\\\"y\"]") << true << "e"
            << QList<QByteArray>{R"({"a":1})", "[1,2]", "null", "\"x\\\"y\""};
        // An empty array has no first element to serve as the name.
        QTest::newRow("empty array") << QByteArray("[]") << false << QString() << QList<QByteArray>{};
        QTest::newRow("name not text") << QByteArray("[1,2]") << false << QString() << QList<QByteArray>{};
        QTest::newRow("object") << QByteArray(R"({"balance":1})") << false << QString()
                                << QList<QByteArray>{};
        QTest::newRow("truncated") << QByteArray("[\"balance\",\"12") << false << QString()
                                   << QList<QByteArray>{};
    }
    void eventPacket()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        const auto parsed = parseEvent(json);
        QCOMPARE(parsed.has_value(), valid);
        if (!valid)
            return;
        QFETCH(QString, name);
        QFETCH(QList<QByteArray>, args);
        QCOMPARE(parsed->name, name);
        QCOMPARE(parsed->args, args);
    }

    // jsonText takes one argument in the form parseEvent hands out and gives a value for JSON
    // strings alone; numbers, null, objects and empty input give none.
    void jsonTextValue_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("isText");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal text") << QByteArray(R"("1234.5")") << true << "1234.5";
        QTest::newRow("escaped unicode") << QByteArray("\"caf\\u00e9\"") << true << QString::fromUtf8("café");
        // Empty text is still text: the optional holds a value. QString() serves as the expected
        // value because a null QString compares equal to an empty one.
        QTest::newRow("empty text") << QByteArray(R"("")") << true << QString();
        QTest::newRow("number") << QByteArray("1234.5") << false << QString();
        QTest::newRow("null") << QByteArray("null") << false << QString();
        QTest::newRow("object") << QByteArray(R"({"amount":"1"})") << false << QString();
        QTest::newRow("nothing") << QByteArray() << false << QString();
    }
    void jsonTextValue()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, isText);
        QFETCH(QString, text);
        const auto parsed = jsonText(json);
        QCOMPARE(parsed.has_value(), isText);
        if (isText)
            QCOMPARE(*parsed, text);
    }

    // The server's reason can come in several shapes. An object's message is preferred, then a
    // bare string; other JSON is passed on unchanged, so the reason is not lost.
    void connectErrorText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::newRow("object with message") << QByteArray(R"({"message":"unauthorized"})") << "unauthorized";
        QTest::newRow("bare text") << QByteArray(R"("Unable to connect")") << "Unable to connect";
        QTest::newRow("other json kept raw") << QByteArray(R"({"code":3})") << R"({"code":3})";
    }
    void connectErrorText()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        QCOMPARE(connectErrorMessage(json), message);
    }

    // Encoded frames are complete: the Engine.IO '4' for a message comes first, then the Socket.IO
    // type digit.
    void encoding()
    {
        QCOMPARE(encodeConnect("/"), QByteArray("40"));
        // The default namespace is left out, while a named one is closed by a comma even when
        // nothing follows it.
        QCOMPARE(encodeConnect("/admin"), QByteArray("40/admin,"));
        QCOMPARE(encodeDisconnect("/"), QByteArray("41"));
        QCOMPARE(encodeEvent("/", R"(["a",1])"), QByteArray(R"(42["a",1])"));
        QCOMPARE(encodeEvent("/x", R"(["a"])", 5), QByteArray(R"(42/x,5["a"])"));
        // Reads as 4 for message, 3 for ack, 12 for the id and [] for an ack without arguments.
        QCOMPARE(encodeAck("/", 12, "[]"), QByteArray("4312[]"));
        // What we send must read back as what we meant.
        const auto back = parsePacket(QByteArrayView(encodeEvent("/x", R"(["a"])", 5)).sliced(1));
        // The leading '4' was sliced off above because parsePacket starts at the Socket.IO digit;
        // in 42/x,5["a"] it begins at the 2.
        QVERIFY(back);
        QCOMPARE(back->nsp, QStringLiteral("/x"));
        QCOMPARE(back->ackId, std::optional<qint64>(5));
    }
};

// The parsers work on bytes alone, so no GUI application is created. The .moc include below is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSocketIoPacket)
#include "tst_socketio_packet.moc"
