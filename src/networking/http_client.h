#pragma once
// The HTTP transport under HttpConnect: one base URL, a case-insensitive default header map that
// each request copies when it is issued, GET with a query or POST with a JSON body (or none),
// and a connect and a receive time-out. It knows nothing of the site's envelope: it answers the
// reply of a 2xx status or throws TransportException, which HttpConnect maps for the screens.
//
// Requests go through the process's one QNetworkAccessManager (engine/network_access.h).

#include "util/used_exception.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <chrono>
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
    HeaderList headers;                  // for this request only, over the default ones
};

struct HttpReply {
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    // "application/json", "text/json" or "…+json" (parameters such as charset ignored).
    bool isJsonType() const;
};

// A failure of the transport: a time-out, no connection, a cancelled request, or a reply whose
// status is not 2xx (then reply() holds it). message() is the client's own description; it never
// holds headers or request bodies.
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
        Unknown,
    };

    TransportException(Kind kind, std::optional<HttpReply> reply, QString message)
        : kind_(kind), reply_(std::move(reply)), message_(std::move(message))
    {
    }
    Kind kind() const { return kind_; }
    bool isTimeout() const;
    const std::optional<HttpReply>& reply() const { return reply_; }
    const QString& message() const { return message_; }
    QString text() const override;

private:
    Kind kind_;
    std::optional<HttpReply> reply_;
    QString message_;
};

class HttpClient {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{15000};

    HttpClient(QNetworkAccessManager& manager, QUrl baseUrl);

    const QUrl& baseUrl() const { return baseUrl_; }
    void setBaseUrl(const QUrl& url) { baseUrl_ = url; }

    // Connect: from issuing until the request is on the wire. Receive: the longest silence
    // while waiting for the reply's bytes.
    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds receive);
    std::chrono::milliseconds connectTimeout() const { return connectTimeout_; }
    std::chrono::milliseconds receiveTimeout() const { return receiveTimeout_; }

    // Default headers; names compare without regard to case, a set keeps the first spelling.
    void setHeader(const QString& name, const QString& value);
    void removeHeader(const QString& name);
    void clearHeaders() { headers_.clear(); }
    std::optional<QString> header(const QString& name) const;
    const HeaderList& headers() const { return headers_; }

    // The full address of a request: base URL, path and query.
    QUrl urlFor(const HttpRequest& request) const;

    // Issues the request with a copy of the current default headers and waits for it. Answers
    // the reply of a 2xx status; throws TransportException for anything else.
    QCoro::Task<HttpReply> send(HttpRequest request);

private:
    QNetworkAccessManager& manager_;
    QUrl baseUrl_;
    HeaderList headers_;
    std::chrono::milliseconds connectTimeout_{defaultTimeout};
    std::chrono::milliseconds receiveTimeout_{defaultTimeout};
};

}  // namespace networking
