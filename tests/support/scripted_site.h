#pragma once
// The site's REST interface inside the test process. Every request is recorded in arrival order
// (method, target, lower-case headers, body) and answered from a script:
//   1. `queue`: the next replies whatever their path;
//   2. answerOnce(path, …): the next replies of one path;
//   3. answer(path, …): the standing reply of one path;
//   4. `handler`: a function of the request;
//   5. `fallback`: an empty success unless a test sets another.
// Built on QTcpServer so that a test decides every byte: a reply can stall, drip one byte at a
// time, break off before its declared length, hang up without a reply, never end, or redirect.
// A held path keeps its replies back until the test releases it, as a slow site would. The
// faulty peers a test needs are replies of these kinds: a site that never answers is one whose
// `fallback` stalls.

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <chrono>
#include <functional>
#include <utility>

namespace test_support {

struct Reply {
    enum class Delivery {
        Whole,      // status line, headers and body at once
        Stall,      // nothing, ever; the connection stays open
        Drip,       // the headers of a long body, then one byte of it every `dripEvery`
        BreakOff,   // the whole body declared, `sentBytes` of it sent, then the connection closed
        HangUp,     // the request read, then the connection closed without a byte of reply
        Unsized,    // no length declared: the body, then the connection closed to end it
        Endless,    // no length declared: the body, then `floodBytes` more every `dripEvery`, ever
        Chunked,    // chunked: `sentBytes` of the body in chunks, then the last chunk (a
                    // body ended short, as a proxy that lost the rest of it ends it)
    };

    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;  // further header lines
    Delivery delivery = Delivery::Whole;
    std::chrono::milliseconds dripEvery{50};
    qsizetype sentBytes = 0;
    qsizetype floodBytes = 0;

    static Reply json(QByteArray body, int status = 200);
    // The site's envelope {"code", "message", "data"}; an undefined `data` leaves the key out.
    static Reply envelope(const QJsonValue& data, int code = 0, const QString& message = {}, int status = 200);
    static Reply text(QByteArray contentType, QByteArray body, int status);
    static Reply stalled();
    static Reply dripping(std::chrono::milliseconds every = std::chrono::milliseconds(50));
    static Reply brokenOff(QByteArray body, qsizetype sentBytes);
    static Reply hangUp();
    static Reply unsized(QByteArray body);
    // `body` under `contentType` in chunks, ended after `sentBytes` of it (all of it when -1).
    static Reply chunked(QByteArray contentType, QByteArray body, qsizetype sentBytes = -1);
    // `body` under `contentType`, then zero bytes, `bytes` of them every `every`, as a reply that
    // never ends would send them.
    static Reply endless(QByteArray contentType, QByteArray body, qsizetype bytes,
                         std::chrono::milliseconds every = std::chrono::milliseconds(5));
    static Reply redirect(int status, QByteArray location);
};

struct Request {
    QByteArray method;
    QByteArray target;                     // path and query as sent
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;

    QByteArray path() const;
    QByteArray rawQuery() const;
    // The decoded query items, in order.
    QList<QPair<QString, QString>> queryItems() const;
    bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    // The session header as sent.
    QByteArray token() const { return header("x-token"); }
    QJsonObject json() const;
};

// The requests of a site, in arrival order. A request past the end reads as an empty one (no
// method, no target, no body), with a warning, where a plain list's would be undefined: a test
// that looks at a request which never came then fails on what it compares instead of crashing
// its program, and every test after it with it.
class Requests : public QList<Request> {
public:
    Requests() = default;
    Requests(QList<Request> list) : QList<Request>(std::move(list)) {}

    Request at(qsizetype i) const;
    Request operator[](qsizetype i) const { return at(i); }
    Request first() const { return at(0); }
    Request last() const { return at(size() - 1); }
};

class ScriptedSite {
public:
    ScriptedSite();
    ~ScriptedSite();

    QUrl baseUrl() const;
    QString origin() const { return baseUrl().toString(); }
    quint16 port() const { return server_.serverPort(); }
    // Closes the port: later connections are refused.
    void close() { server_.close(); }
    // The site goes away: the port is closed and every connection to it cut, as a site that
    // went down leaves them.
    void goAway();
    // Back on the port it had; false when the port is taken meanwhile.
    bool comeBack();

    void answer(const QByteArray& path, Reply reply) { standing_.insert(path, std::move(reply)); }
    void answerOnce(const QByteArray& path, Reply reply) { once_[path].enqueue(std::move(reply)); }

    // Requests of the path get their reply only at release(path).
    void hold(const QByteArray& path) { holding_.insert(path); }
    // Requests of the path waiting for their reply now.
    int waiting(const QByteArray& path) const;
    // Sends the replies the path kept back, in arrival order; later requests are answered at once.
    void release(const QByteArray& path);
    // Sends the oldest reply the path kept back; the others, and later requests, stay held.
    void releaseFirst(const QByteArray& path);
    // Requests of the path kept back whose client still holds the connection open (a client that
    // gave up on one has closed it).
    int stillConnected(const QByteArray& path) const;
    // The bytes of body the dripping replies of the path have sent so far. The drip runs on the
    // test's own event loop, so a busy machine only makes it slower, never faster: a count of its
    // bytes tells how long a client listened in the time of that loop.
    int dripped(const QByteArray& path) const { return dripped_.value(path); }

    QList<Reply> queue;
    std::function<Reply(const Request&)> handler;
    Reply fallback = Reply::json(R"({"code":0,"message":"","data":null})");

    Requests requests;
    // The paths of the requests, in order.
    QStringList paths() const;
    Requests requestsTo(const QByteArray& path) const;
    int count(const QByteArray& path) const { return int(requestsTo(path).size()); }
    // The targets (path and query as sent) of the requests of a path, in order; the last one, ""
    // when there was none.
    QStringList targets(const QByteArray& path) const;
    QString lastTarget(const QByteArray& path) const { return targets(path).value(targets(path).size() - 1); }

private:
    void attach(class QTcpSocket* socket);
    Reply replyTo(const Request& request);

    void deliver(class QTcpSocket* socket, const QByteArray& path, const Reply& reply);

    struct Held {
        QByteArray path;
        QPointer<QTcpSocket> socket;
        Reply reply;
    };

    QTcpServer server_;
    quint16 listenedOn_ = 0;
    QMap<QByteArray, Reply> standing_;
    QMap<QByteArray, QQueue<Reply>> once_;
    QSet<QByteArray> holding_;
    QList<Held> held_;
    QMap<QByteArray, int> dripped_;
};

}  // namespace test_support
