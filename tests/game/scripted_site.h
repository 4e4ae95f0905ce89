#pragma once
// A stand-in for the site's REST interface inside the test process: every request is recorded
// in arrival order with its path, body and headers, and answered from a per-path script (a queue
// of replies, then the path's standing reply). Only two-segment paths ("/Me/wallet",
// "/PluginApi/transferIn") are served, which is all the game session uses.

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QQueue>
#include <QTcpServer>

namespace game_tests {

struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";

    static Reply envelope(const QJsonValue& data, int code = 0, const QString& message = QStringLiteral("ok"),
                          int status = 200)
    {
        QJsonObject o{{"code", code}, {"message", message}};
        if (!data.isUndefined())
            o.insert("data", data);
        return Reply{status, QJsonDocument(o).toJson(QJsonDocument::Compact)};
    }
};

struct Recorded {
    QString path;
    QJsonObject body;
    QByteArray token;  // the "x-token" header as sent
};

class ScriptedSite {
public:
    ScriptedSite()
    {
        server_.route("/<arg>/<arg>", [this](const QString& a, const QString& b, const QHttpServerRequest& request) {
            const QString path = QStringLiteral("/%1/%2").arg(a, b);
            requests.append(Recorded{path, QJsonDocument::fromJson(request.body()).object(),
                                     request.value("x-token")});
            Reply reply;
            if (queued_.contains(path) && !queued_[path].isEmpty())
                reply = queued_[path].dequeue();
            else if (standing_.contains(path))
                reply = standing_.value(path);
            else
                reply = Reply{404, QByteArrayLiteral("{\"code\":404,\"message\":\"no such path\"}")};
            return QHttpServerResponse(reply.contentType, reply.body,
                                       static_cast<QHttpServerResponse::StatusCode>(reply.status));
        });
        port_ = server_.listen(QHostAddress::LocalHost, 0);
    }

    quint16 port() const { return port_; }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

    // The reply the path gives whenever nothing is queued for it.
    void answer(const QString& path, const Reply& reply) { standing_.insert(path, reply); }
    // A reply for the next request of the path only.
    void answerOnce(const QString& path, const Reply& reply) { queued_[path].enqueue(reply); }

    QStringList paths() const
    {
        QStringList out;
        for (const Recorded& r : requests)
            out.append(r.path);
        return out;
    }
    QList<Recorded> requestsTo(const QString& path) const
    {
        QList<Recorded> out;
        for (const Recorded& r : requests)
            if (r.path == path)
                out.append(r);
        return out;
    }

    QList<Recorded> requests;

private:
    QHttpServer server_;
    quint16 port_ = 0;
    QMap<QString, Reply> standing_;
    QMap<QString, QQueue<Reply>> queued_;
};

}  // namespace game_tests
