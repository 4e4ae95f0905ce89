#pragma once
// A minimal HTTP/1.1 server inside the test process: it records every request and answers each
// with what the test scripted (status, content type, body) or never answers at all (a stall).
// Built on QTcpServer so that a test controls every byte, including keep-alive and silence.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <functional>

namespace test_http {

struct Reply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    bool stall = false;  // keep the connection open and never answer

    static Reply json(QByteArray body, int status = 200) { return {status, "application/json", std::move(body), false}; }
    static Reply stalled() { return {200, {}, {}, true}; }
};

struct Request {
    QByteArray method;
    QByteArray target;                   // path and query as sent
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;

    QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
    QByteArray rawQuery() const { return target.indexOf('?') < 0 ? QByteArray() : target.mid(target.indexOf('?') + 1); }
    bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

class ScriptedServer {
public:
    ScriptedServer()
    {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                attach(socket);
        });
        server_.listen(QHostAddress::LocalHost, 0);
    }

    QUrl baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }
    quint16 port() const { return server_.serverPort(); }

    // Answers every request; replaces the queue.
    std::function<Reply(const Request&)> handler;
    // Answers the next requests in order, before `handler`; the default answers {"code":0}.
    QList<Reply> queue;
    QList<Request> requests;

    void close() { server_.close(); }

private:
    static QByteArray reason(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
        }
    }

    void attach(QTcpSocket* socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            for (;;) {
                const int end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                Request request;
                const QList<QByteArray> lines = buffer->left(end).split('\n');
                const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                request.method = first.value(0);
                request.target = first.value(1);
                for (int i = 1; i < lines.size(); ++i) {
                    const int colon = lines[i].indexOf(':');
                    if (colon > 0)
                        request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
                }
                const int length = request.headers.value("content-length", "0").toInt();
                if (buffer->size() < end + 4 + length)
                    return;
                request.body = buffer->mid(end + 4, length);
                buffer->remove(0, end + 4 + length);
                requests.append(request);
                Reply reply = !queue.isEmpty() ? queue.takeFirst()
                    : handler                 ? handler(request)
                                              : Reply::json(R"({"code":0,"message":"","data":null})");
                if (reply.stall)
                    continue;
                QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
                if (!reply.contentType.isEmpty())
                    out += "Content-Type: " + reply.contentType + "\r\n";
                out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
                out += "Connection: keep-alive\r\n\r\n";
                out += reply.body;
                socket->write(out);
            }
        });
    }

    QTcpServer server_;
};

// The decoded query items of a request, in order.
inline QList<QPair<QString, QString>> queryItems(const Request& request)
{
    QUrlQuery query(QString::fromLatin1(request.rawQuery()));
    return query.queryItems(QUrl::FullyDecoded);
}

}  // namespace test_http
