#pragma once
// The HTTP transport under HttpConnect: one base URL, GET with a query or POST with a JSON body
// (or none), a connect and a receive time-out and an overall deadline. The session's headers
// (token, language) are asked from their owner at the moment each request is sent; nothing here
// keeps a copy of them. It knows nothing of the site's envelope: it answers the reply of a 2xx
// status or throws TransportException, which HttpConnect maps for the screens.
//
// Money must never go out twice: a request that is not a GET never follows a redirect (the
// redirect is a failure), a GET follows at most a few hops on the same origin, and a request
// marked `once` is not sent again when its connection closes before the reply.
//
// Requests go through the process's one QNetworkAccessManager (engine/network_access.h).

#include "util/used_exception.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace networking {

enum class HttpVerb { Get, Post };

// Query keys in the order they are sent; values in their decimal or text form.
using QueryItems = QList<QPair<QString, QString>>;
using HeaderList = QList<QPair<QString, QString>>;

struct HttpRequest {
    HttpVerb verb = HttpVerb::Get;
    QString path;                        // begins with "/"; may carry a query of its own
    QueryItems query;
    std::optional<QByteArray> jsonBody;  // a JSON object as text; absent sends no body
    HeaderList headers;                  // for this request only, over the session's
    // Goes out once at most: the network layer, which sends a request again by itself when the
    // connection closes before any reply (it takes that for a kept connection the server had
    // dropped), fails it instead. For a request the site acts on (a money order, a transfer, a
    // claim, a sign-up), which a site that read it and then lost the connection would otherwise
    // act on twice.
    bool once = false;
    // The end of the flow the request belongs to (a game entry, a leave): the request ends by
    // then, or by the client's own deadline when that comes first; once it has passed, the
    // request is not sent at all.
    QDeadlineTimer until{QDeadlineTimer::Forever};
};

struct HttpReply {
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    // "application/json", "text/json" or "…+json" (parameters such as charset ignored).
    bool isJsonType() const;
};

// A failure of the transport: a time-out, no connection, a cancelled request, or a reply whose
// status is not 2xx (then reply() holds it). message() is the client's own description, in the
// player's language (the translation tables' "transport..." keys); it never holds headers or
// request bodies. wasSent() tells a failure after the whole request went out (the
// site may have acted on it: the connection closed before the reply, or a reply broke off) from
// one before (no connection, host not found, nothing written).
class TransportException : public AppException {
public:
    enum class Kind {
        ConnectionTimeout,
        SendTimeout,
        ReceiveTimeout,
        BadStatus,
        Cancelled,
        BadCertificate,
        ConnectionError,
        TooLarge,  // a reply's body past the size a reply may have (declared, or as it came)
        Unknown,
    };

    TransportException(Kind kind, std::optional<HttpReply> reply, QString message, bool wasSent = false)
        : kind_(kind), reply_(std::move(reply)), message_(std::move(message)), wasSent_(wasSent || reply_)
    {
    }
    Kind kind() const { return kind_; }
    bool isTimeout() const;
    bool wasSent() const { return wasSent_; }
    const std::optional<HttpReply>& reply() const { return reply_; }
    const QString& message() const { return message_; }
    QString text() const override;

private:
    Kind kind_;
    std::optional<HttpReply> reply_;
    QString message_;
    bool wasSent_;
};

class HttpClient {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{15000};
    // From the send to the last byte of the reply: twice the silence limit, so a server that
    // keeps a request alive with a byte now and then cannot hold it for ever.
    static constexpr std::chrono::milliseconds defaultDeadline{30000};
    // The largest body a reply may have: room for the longest game lists (some 18 MB for 50,000
    // games). A reply declared larger, or growing past it, is broken off and fails.
    static constexpr qint64 defaultMaxBodyBytes = 64LL * 1024 * 1024;
    // Same-origin hops a GET may follow.
    static constexpr int maxRedirects = 3;

    // Answers the headers of the session at the moment a request is sent.
    using SessionHeaders = std::function<HeaderList()>;

    HttpClient(QNetworkAccessManager& manager, QUrl baseUrl);

    const QUrl& baseUrl() const { return baseUrl_; }
    void setBaseUrl(const QUrl& url) { baseUrl_ = url; }

    // Connect: from issuing until the request is on the wire. Receive: the longest silence
    // while waiting for the reply's bytes.
    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds receive);
    std::chrono::milliseconds connectTimeout() const { return connectTimeout_; }
    std::chrono::milliseconds receiveTimeout() const { return receiveTimeout_; }
    void setDeadline(std::chrono::milliseconds deadline) { deadline_ = deadline; }
    std::chrono::milliseconds deadline() const { return deadline_; }

    void setMaxBodyBytes(qint64 bytes) { maxBodyBytes_ = bytes; }
    qint64 maxBodyBytes() const { return maxBodyBytes_; }

    void setSessionHeaders(SessionHeaders headers) { sessionHeaders_ = std::move(headers); }

    // The full address of a request: base URL, path and query.
    QUrl urlFor(const HttpRequest& request) const;

    // Sends the request with the session's headers of this moment (the request's own headers
    // win; names compare without regard to case) and waits for it. Answers the reply of a 2xx
    // status whose body arrived whole; throws TransportException for anything else (a
    // connection time-out, not sent, when the request's `until` has already passed).
    QCoro::Task<HttpReply> send(HttpRequest request);

private:
    QNetworkAccessManager& manager_;
    QUrl baseUrl_;
    SessionHeaders sessionHeaders_;
    std::chrono::milliseconds connectTimeout_{defaultTimeout};
    std::chrono::milliseconds receiveTimeout_{defaultTimeout};
    std::chrono::milliseconds deadline_{defaultDeadline};
    qint64 maxBodyBytes_ = defaultMaxBodyBytes;
};

}  // namespace networking
