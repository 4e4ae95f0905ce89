/*
 * Translates between wire text and the structs the client works with. Incoming text is taken apart
 * in layers: parseEngineFrame strips the Engine.IO type, parsePacket splits the Socket.IO header
 * from its JSON, and parseEvent or connectErrorMessage reads that JSON. Malformed input gives an
 * empty optional instead of a partial result, except in connectErrorMessage, which falls back to
 * the raw text. The JSON readers share one parser whose results last until the next parse, so they
 * copy what they return into Qt types. The encode functions build outgoing frames on a common
 * prefix.
 */
#include "networking/socketio/packet.h"

#include <simdjson.h>

#include <string_view>

namespace socketio {
namespace {

// One parser for the UI thread, reused so that a steady stream of events allocates nothing.
simdjson::dom::parser& parser()
{
    static simdjson::dom::parser instance;
    return instance;
}

simdjson::simdjson_result<simdjson::dom::element> parseJson(QByteArrayView json)
{
    // simdjson reads past the end of its input and needs padding there. By default parse() copies
    // the bytes into a padded buffer of its own, so a plain view is enough.
    return parser().parse(json.data(), size_t(json.size()));
}

// The JSON's one value as T (an object, an array, a string's view); none when the bytes are not
// JSON or the value is of another kind. Valid until the next parse.
template <class T>
std::optional<T> parseAs(QByteArrayView json)
{
    T value;
    if (parseJson(json).get<T>().get(value) != simdjson::SUCCESS)
        return std::nullopt;
    return value;
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<EngineFrame> parseEngineFrame(QByteArrayView frame)
{
    if (frame.isEmpty())
        return std::nullopt;
    const char type = frame.front();
    // The enumerators have the digit characters themselves as values, so a character in this range
    // converts directly. The frame 42["a"] yields type '4' and the data 2["a"].
    if (type < '0' || type > '6')
        return std::nullopt;
    return EngineFrame{EngineType(type), frame.sliced(1).toByteArray()};
}

std::optional<OpenInfo> parseOpen(QByteArrayView json)
{
    const std::optional<simdjson::dom::object> object = parseAs<simdjson::dom::object>(json);
    if (!object)
        return std::nullopt;
    std::string_view sid;
    int64_t interval = 0;
    int64_t timeout = 0;
    if ((*object)["sid"].get_string().get(sid) != simdjson::SUCCESS || sid.empty())
        return std::nullopt;
    // Both times must be positive integers, because the client adds them up for its ping deadline
    // and a sum of zero would end the connection at once.
    if ((*object)["pingInterval"].get_int64().get(interval) != simdjson::SUCCESS || interval <= 0)
        return std::nullopt;
    if ((*object)["pingTimeout"].get_int64().get(timeout) != simdjson::SUCCESS || timeout <= 0)
        return std::nullopt;
    return OpenInfo{toQString(sid), interval, timeout};
}

std::optional<Packet> parsePacket(QByteArrayView message)
{
    if (message.isEmpty())
        return std::nullopt;
    // The header is read left to right, with i at the next unread character. In 51-/admin,13["a"]
    // the type is 5, there is 1 attachment, the namespace is /admin, the ack id is 13 and ["a"] is
    // left as data.
    Packet packet;
    const char type = message.front();
    if (type < '0' || type > '6')
        return std::nullopt;
    packet.type = PacketType(type);
    qsizetype i = 1;
    const qsizetype n = message.size();

    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        qsizetype start = i;
        while (i < n && isDigit(message[i]))
            ++i;
        // The count needs at least one digit and a closing '-'. Testing i >= n first keeps the
        // index within the message when it ends after the digits.
        if (i == start || i >= n || message[i] != '-')
            return std::nullopt;
        bool ok = false;
        packet.attachments = message.sliced(start, i - start).toInt(&ok);
        if (!ok)
            return std::nullopt;
        ++i;  // the '-'
    }

    if (i < n && message[i] == '/') {
        const qsizetype comma = message.indexOf(',', i);
        // A namespace runs to the comma; with nothing after it the packet may end right there.
        const qsizetype end = comma < 0 ? n : comma;
        packet.nsp = QString::fromUtf8(message.sliced(i, end - i));
        i = comma < 0 ? n : comma + 1;
    }

    // Digits in front of the payload are the ack id: 12["x"] gives 12 and ["x"]. With no digits
    // ackId stays unset, and an id too large for qint64 rejects the packet.
    const qsizetype ackStart = i;
    while (i < n && isDigit(message[i]))
        ++i;
    if (i > ackStart) {
        bool ok = false;
        const qint64 id = message.sliced(ackStart, i - ackStart).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        packet.ackId = id;
    }

    packet.data = message.sliced(i).toByteArray();
    return packet;
}

std::optional<Event> parseEvent(QByteArrayView json)
{
    const std::optional<simdjson::dom::array> array = parseAs<simdjson::dom::array>(json);
    if (!array)
        return std::nullopt;
    Event event;
    bool first = true;
    for (simdjson::dom::element element : *array) {
        if (first) {
            std::string_view name;
            if (element.get_string().get(name) != simdjson::SUCCESS)
                return std::nullopt;
            event.name = toQString(name);
            first = false;
            continue;
        }
        // Arguments are kept as JSON text, which outlives the parser's buffer. From
        // ["balance","12.50"] the one argument is "12.50" with its quotes, which jsonText removes
        // later.
        const std::string compact = simdjson::minify(element);
        event.args.append(QByteArray(compact.data(), qsizetype(compact.size())));
    }
    if (first)
        return std::nullopt;  // an empty array names no event
    return event;
}

std::optional<QString> jsonText(QByteArrayView json)
{
    // Only a JSON string counts as text: "12.50" in quotes gives 12.50, while the bare number
    // 12.50 gives none.
    const std::optional<std::string_view> text = parseAs<std::string_view>(json);
    if (!text)
        return std::nullopt;
    return toQString(*text);
}

QString connectErrorMessage(QByteArrayView json)
{
    // Accepts a bare JSON string or an object with a string "message": {"message":"unauthorized"}
    // gives unauthorized, the text SocketIOConnect::onRefused searches. Anything else is returned
    // as received, so the caller still has something to log.
    simdjson::dom::element root;
    if (parseJson(json).get(root) == simdjson::SUCCESS) {
        std::string_view text;
        if (root.get_string().get(text) == simdjson::SUCCESS)
            return toQString(text);
        simdjson::dom::object object;
        if (root.get_object().get(object) == simdjson::SUCCESS
            && object["message"].get_string().get(text) == simdjson::SUCCESS)
            return toQString(text);
    }
    return QString::fromUtf8(json);
}

namespace {

QByteArray prefix(char packetType, const QString& nsp)
{
    QByteArray out;
    out.append(char(EngineType::Message));
    out.append(packetType);
    // The default namespace is left out on the wire. A connect packet is 40 for "/" and 40/admin,
    // for "/admin", where the comma ends the name.
    if (!nsp.isEmpty() && nsp != QLatin1String("/")) {
        out.append(nsp.toUtf8());
        out.append(',');
    }
    return out;
}

}  // namespace

QByteArray encodeConnect(const QString& nsp)
{
    return prefix(char(PacketType::Connect), nsp);
}

QByteArray encodeDisconnect(const QString& nsp)
{
    return prefix(char(PacketType::Disconnect), nsp);
}

QByteArray encodeEvent(const QString& nsp, const QByteArray& jsonArray, std::optional<qint64> ackId)
{
    QByteArray out = prefix(char(PacketType::Event), nsp);
    // The id stands between the namespace and the array, where parsePacket looks for it: id 7 with
    // ["x"] gives 427["x"].
    if (ackId)
        out.append(QByteArray::number(*ackId));
    out.append(jsonArray);
    return out;
}

QByteArray encodeAck(const QString& nsp, qint64 ackId, const QByteArray& jsonArray)
{
    // Carries the id of the event it answers, so the server can match the two: id 7 with an empty
    // array gives 437[].
    QByteArray out = prefix(char(PacketType::Ack), nsp);
    out.append(QByteArray::number(ackId));
    out.append(jsonArray);
    return out;
}

}  // namespace socketio
