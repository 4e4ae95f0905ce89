#pragma once
// The wire format of the push channel: Engine.IO 4 frames carried one per WebSocket text
// message, and the Socket.IO 5 packets inside their "message" frames. Pure functions, so the
// parsing of whatever a server sends can be checked without a server; socketio::Client drives
// the protocol with them.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace socketio {

// Engine.IO packet types, the first character of every frame.
enum class EngineType : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

struct EngineFrame {
    EngineType type;
    QByteArray data;  // everything after the type character
};

// Splits a text frame into its type and data; nullopt for an empty frame or an unknown type.
std::optional<EngineFrame> parseEngineFrame(QByteArrayView frame);

// The timing the server announces in its open packet, in milliseconds.
struct OpenInfo {
    QString sid;
    qint64 pingInterval = 0;
    qint64 pingTimeout = 0;
};

// Reads the JSON of an open packet. A server that does not give a session id and positive
// whole-number ping settings cannot be kept alive correctly, so that is a protocol error: nullopt.
std::optional<OpenInfo> parseOpen(QByteArrayView json);

// Socket.IO packet types, the first character of an Engine.IO message.
enum class PacketType : char {
    Connect = '0',
    Disconnect = '1',
    Event = '2',
    Ack = '3',
    ConnectError = '4',
    BinaryEvent = '5',
    BinaryAck = '6',
};

struct Packet {
    PacketType type = PacketType::Event;
    int attachments = 0;           // binary packets only
    QString nsp = QStringLiteral("/");
    std::optional<qint64> ackId;   // set when the sender wants an acknowledgement
    QByteArray data;               // the JSON that follows, may be empty
};

// Parses the data of an Engine.IO message frame; nullopt when it is not a Socket.IO packet.
std::optional<Packet> parsePacket(QByteArrayView message);

// An event: its name and each argument as compact JSON text, in order.
struct Event {
    QString name;
    QList<QByteArray> args;
};

// Reads the JSON array of an event packet; nullopt unless it is an array whose first element is
// a text (the event name).
std::optional<Event> parseEvent(QByteArrayView json);

// The text of a JSON string value; nullopt for any other JSON (numbers, null, objects, ...).
std::optional<QString> jsonText(QByteArrayView json);

// The message a server gives with a refused connection: {"message": "..."} or a bare string;
// anything else is passed on as the raw JSON text.
QString connectErrorMessage(QByteArrayView json);

// Outgoing packets, as Engine.IO message frames ready for the socket.
QByteArray encodeConnect(const QString& nsp);
QByteArray encodeDisconnect(const QString& nsp);
QByteArray encodeEvent(const QString& nsp, const QByteArray& jsonArray,
                       std::optional<qint64> ackId = std::nullopt);
QByteArray encodeAck(const QString& nsp, qint64 ackId, const QByteArray& jsonArray);

}  // namespace socketio
