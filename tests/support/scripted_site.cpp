/*
 * Serves HTTP on a loopback port with replies the test has scripted, and can deliver them badly on
 * purpose: held back, cut short, without a length or without an end. The Reply factories only fill
 * in fields; head() and deliver() turn those into bytes on the socket. For each connection
 * attach() gathers bytes into whole requests, records them, lets replyTo() choose the answer, and
 * then either delivers it or parks it in held_ until release() or releaseFirst(). Reading hangs on
 * socket signals, so the event loop has to turn before a request is seen.
 */
#include "support/scripted_site.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>
#include <memory>

namespace test_support {

Reply Reply::json(QByteArray body, int status)
{
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// Undefined data leaves the "data" key out altogether, while a JSON null is written as
// "data":null, so a test can tell a client's handling of the two apart.
Reply Reply::envelope(const QJsonValue& data, int code, const QString& message, int status)
{
    QJsonObject object{{"code", code}, {"message", message}};
    if (!data.isUndefined())
        object.insert("data", data);
    return json(QJsonDocument(object).toJson(QJsonDocument::Compact), status);
}

Reply Reply::text(QByteArray contentType, QByteArray body, int status)
{
    Reply reply;
    reply.status = status;
    reply.contentType = std::move(contentType);
    reply.body = std::move(body);
    return reply;
}

Reply Reply::stalled()
{
    Reply reply;
    reply.delivery = Delivery::Stall;
    return reply;
}

// The body is never sent itself: its size becomes the Content-Length, and the timer in deliver()
// writes one space per tick. With a tick of 10 ms the promised 1048576 bytes would take nearly
// three hours.
Reply Reply::dripping(std::chrono::milliseconds every)
{
    Reply reply;
    reply.delivery = Delivery::Drip;
    reply.dripEvery = every;
    // Long enough that the drip never ends within a test.
    reply.body = QByteArray(1 << 20, ' ');
    return reply;
}

// head() still announces the size of the whole body, so the client can tell that it was cut: a
// body of 100 bytes with sentBytes 40 promises 100 and closes after 40.
Reply Reply::brokenOff(QByteArray body, qsizetype sentBytes)
{
    Reply reply = json(std::move(body));
    reply.delivery = Delivery::BreakOff;
    reply.sentBytes = sentBytes;
    return reply;
}

Reply Reply::hangUp()
{
    Reply reply;
    reply.delivery = Delivery::HangUp;
    return reply;
}

Reply Reply::unsized(QByteArray body)
{
    Reply reply = json(std::move(body));
    reply.delivery = Delivery::Unsized;
    return reply;
}

// A negative sentBytes means the whole body. A smaller count still ends with the closing chunk, so
// the client sees a complete, shorter answer and not a broken one.
Reply Reply::chunked(QByteArray contentType, QByteArray body, qsizetype sentBytes)
{
    Reply reply = text(std::move(contentType), std::move(body), 200);
    reply.delivery = Delivery::Chunked;
    reply.sentBytes = sentBytes < 0 ? reply.body.size() : sentBytes;
    return reply;
}

Reply Reply::endless(QByteArray contentType, QByteArray body, qsizetype bytes, std::chrono::milliseconds every)
{
    Reply reply = text(std::move(contentType), std::move(body), 200);
    reply.delivery = Delivery::Endless;
    reply.floodBytes = bytes;
    reply.dripEvery = every;
    return reply;
}

Reply Reply::redirect(int status, QByteArray location)
{
    Reply reply;
    reply.status = status;
    // An empty type makes head() leave out the Content-Type line.
    reply.contentType.clear();
    reply.headers.append({QByteArrayLiteral("Location"), std::move(location)});
    return reply;
}

QByteArray Request::path() const
{
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? target : target.left(mark);
}

// Splits at the first question mark only, as path() does: "/a?b=c?d" gives the path "/a" and the
// query "b=c?d".
QByteArray Request::rawQuery() const
{
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? QByteArray() : target.mid(mark + 1);
}

QList<QPair<QString, QString>> Request::queryItems() const
{
    // Percent escapes are decoded but a plus sign stays a plus: "q=a%20b+c" gives the value "a
    // b+c".
    return QUrlQuery(QString::fromLatin1(rawQuery())).queryItems(QUrl::FullyDecoded);
}

// A body that is not JSON, or whose top level is not an object, gives an empty object.
QJsonObject Request::json() const { return QJsonDocument::fromJson(body).object(); }

namespace {

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

QByteArray head(const Reply& reply)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        out += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto& [name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    // With no length given, only the close of the connection ends the body. deliver() closes it
    // for Unsized and leaves it open for Endless, whose body therefore never ends.
    if (reply.delivery == Reply::Delivery::Unsized || reply.delivery == Reply::Delivery::Endless)
        return out + "Connection: close\r\n\r\n";
    if (reply.delivery == Reply::Delivery::Chunked)
        return out + "Transfer-Encoding: chunked\r\nConnection: keep-alive\r\n\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: keep-alive\r\n\r\n";
    return out;
}

}  // namespace

ScriptedSite::ScriptedSite()
{
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            attach(socket);
    });
    // Port 0 lets the system pick a free one; it is remembered because comeBack() must listen on
    // the same port for the client's old address to work again.
    server_.listen(QHostAddress::LocalHost, 0);
    listenedOn_ = server_.serverPort();
}

// Closing the server only stops new connections, so those already accepted are aborted one by one,
// dropping whatever they had not yet sent.
void ScriptedSite::goAway()
{
    server_.close();
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>())
        socket->abort();
}

bool ScriptedSite::comeBack()
{
    return server_.isListening() || server_.listen(QHostAddress::LocalHost, listenedOn_);
}

ScriptedSite::~ScriptedSite()
{
    // The connections are children of the server and go with it; their handlers point here.
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>())
        socket->disconnect();
}

QUrl ScriptedSite::baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }

QStringList ScriptedSite::paths() const
{
    QStringList out;
    for (const Request& r : requests)
        out.append(QString::fromLatin1(r.path()));
    return out;
}

// An index out of range gives a warning and an empty request, so the test fails on its own
// comparison instead of stopping in QList. With two requests read, at(2) reports that number 3 is
// missing.
Request Requests::at(qsizetype i) const
{
    if (i >= 0 && i < size())
        return QList<Request>::at(i);
    qWarning("the site read no request number %lld (it read %lld)", qlonglong(i) + 1, qlonglong(size()));
    return {};
}

Requests ScriptedSite::requestsTo(const QByteArray& path) const
{
    Requests out;
    for (const Request& r : requests)
        if (r.path() == path)
            out.append(r);
    return out;
}

QStringList ScriptedSite::targets(const QByteArray& path) const
{
    QStringList out;
    for (const Request& r : requestsTo(path))
        out << QString::fromLatin1(r.target);
    return out;
}

// The first source that has an answer wins: the shared queue whatever the path, then the path's
// one-time replies, its standing reply, the handler, and last the fallback. A one-time list that
// has run empty stays in the map, hence the check for emptiness before falling through.
Reply ScriptedSite::replyTo(const Request& request)
{
    if (!queue.isEmpty())
        return queue.takeFirst();
    const QByteArray path = request.path();
    if (auto it = once_.find(path); it != once_.end() && !it->isEmpty())
        return it->dequeue();
    if (auto it = standing_.constFind(path); it != standing_.cend())
        return *it;
    if (handler)
        return handler(request);
    return fallback;
}

void ScriptedSite::attach(QTcpSocket* socket)
{
    // Shared by the handler's copies and freed with the connection; it keeps a request that
    // arrives in pieces until the rest has come.
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        // One read can bring several requests or only part of one, so this takes out whole
        // requests until what is left is incomplete.
        for (;;) {
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            Request request;
            // Splitting at the line feed leaves a carriage return on each line, which the trimming
            // below removes.
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.target = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            // The names were stored in lower case, so this finds the header however the client
            // wrote it. Without one the body counts as empty.
            const qsizetype length = request.headers.value("content-length", "0").toLongLong();
            // The 4 is the blank line's own bytes: with the head ending at 100 and a length of 20,
            // nothing is taken before 124 bytes are there.
            if (buffer->size() < end + 4 + length)
                return;
            request.body = buffer->mid(end + 4, length);
            buffer->remove(0, end + 4 + length);
            requests.append(request);

            // Chosen before the check for holding, so a held request uses up its scripted reply on
            // arrival, and the order of release does not change who gets which.
            const Reply reply = replyTo(request);
            if (holding_.contains(request.path())) {
                held_.append(Held{request.path(), socket, reply});
                continue;
            }
            deliver(socket, request.path(), reply);
            if (reply.delivery == Reply::Delivery::BreakOff || reply.delivery == Reply::Delivery::Drip
                || reply.delivery == Reply::Delivery::HangUp || reply.delivery == Reply::Delivery::Unsized
                || reply.delivery == Reply::Delivery::Endless)
                return;  // this connection is closing, or busy for good
        }
    });
}

// Writes the reply the way its delivery asks. It serves both fresh requests and released ones, so
// a held reply can still break off, drip or hang up.
void ScriptedSite::deliver(QTcpSocket* socket, const QByteArray& path, const Reply& reply)
{
    switch (reply.delivery) {
    case Reply::Delivery::Stall:
        // Nothing is written and the connection stays open, so the client is left to its own
        // deadline.
        break;
    case Reply::Delivery::Whole:
        // On its way at once, not at the event loop's next turn: a test may keep that from coming.
        socket->write(head(reply) + reply.body);
        socket->flush();
        break;
    case Reply::Delivery::BreakOff:
        socket->write(head(reply) + reply.body.left(reply.sentBytes));
        socket->flush();
        // Closes only once the bytes already written have gone out, so the client does receive the
        // part before the break.
        socket->disconnectFromHost();
        break;
    case Reply::Delivery::HangUp:
        socket->disconnectFromHost();
        break;
    case Reply::Delivery::Unsized:
        socket->write(head(reply) + reply.body);
        socket->disconnectFromHost();
        break;
    case Reply::Delivery::Chunked: {
        // In chunks of 1 KB, as a server streaming a file sends them.
        QByteArray out = head(reply);
        const QByteArray sent = reply.body.left(reply.sentBytes);
        // The size before each chunk is in hexadecimal: 2500 bytes go out as chunks of 400, 400
        // and 1c4, then the zero chunk that ends the body.
        for (qsizetype at = 0; at < sent.size(); at += 1024) {
            const QByteArray chunk = sent.mid(at, 1024);
            out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        socket->write(out + "0\r\n\r\n");
        socket->flush();
        break;
    }
    case Reply::Delivery::Drip: {
        socket->write(head(reply));
        // A child of the socket, so the ticking ends when the connection is deleted and never
        // writes to a dead one.
        auto* drip = new QTimer(socket);
        QObject::connect(drip, &QTimer::timeout, socket, [this, socket, path] {
            socket->write(" ");
            ++dripped_[path];
        });
        drip->start(reply.dripEvery);
        break;
    }
    case Reply::Delivery::Endless: {
        socket->write(head(reply) + reply.body);
        auto* flood = new QTimer(socket);
        QObject::connect(flood, &QTimer::timeout, socket,
                         [socket, more = QByteArray(reply.floodBytes, '\0')] { socket->write(more); });
        flood->start(reply.dripEvery);
        break;
    }
    }
}

int ScriptedSite::waiting(const QByteArray& path) const
{
    return int(std::count_if(held_.cbegin(), held_.cend(), [&](const Held& h) { return h.path == path; }));
}

// Unlike waiting(), leaves out held requests whose client has closed the connection since, so a
// test can see whether a request was given up.
int ScriptedSite::stillConnected(const QByteArray& path) const
{
    return int(std::count_if(held_.cbegin(), held_.cend(), [&](const Held& h) {
        return h.path == path && h.socket && h.socket->state() == QAbstractSocket::ConnectedState;
    }));
}

// Lifts the hold first, so later requests to the path are answered on arrival, then delivers the
// parked replies in the order they came.
void ScriptedSite::release(const QByteArray& path)
{
    holding_.remove(path);
    // The list is emptied before the walk, and entries of other paths are put back in their old
    // order. Entries of this path without a socket are dropped unanswered.
    const QList<Held> held = std::exchange(held_, {});
    for (const Held& h : held) {
        if (h.path != path)
            held_.append(h);
        else if (h.socket)
            deliver(h.socket, h.path, h.reply);
    }
}

// Lets only the oldest held reply go; the path stays on hold, so further requests to it are still
// parked. Does nothing when none is held.
void ScriptedSite::releaseFirst(const QByteArray& path)
{
    const auto first = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.path == path; });
    if (first == held_.end())
        return;
    // Copied out because erasing the entry invalidates the iterator.
    const Held h = *first;
    held_.erase(first);
    if (h.socket)
        deliver(h.socket, h.path, h.reply);
}

}  // namespace test_support
