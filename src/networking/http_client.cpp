#include "networking/http_client.h"

#include "engine/localization.h"

#include <QCoroSignal>
#include <QElapsedTimer>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace networking {

bool HttpReply::isJsonType() const
{
    QByteArray type = contentType;
    const int semicolon = type.indexOf(';');
    if (semicolon >= 0)
        type.truncate(semicolon);
    type = type.trimmed().toLower();
    return type == "application/json" || type == "text/json" || type.endsWith("+json");
}

bool TransportException::isTimeout() const
{
    return kind_ == Kind::ConnectionTimeout || kind_ == Kind::SendTimeout || kind_ == Kind::ReceiveTimeout;
}

QString TransportException::text() const { return QStringLiteral("Exception: ") + message_; }

namespace {

// Aborts a reply that stays silent too long, that is not complete by its deadline, or whose body
// grows past the size a reply may have, and remembers which phase it was in. Lives as a child of
// the reply, so it goes when the reply is deleted.
class ReplyWatch : public QObject {
public:
    ReplyWatch(QNetworkReply* reply, std::chrono::milliseconds connect, std::chrono::milliseconds receive,
               std::chrono::milliseconds deadline, qint64 maxBody)
        : QObject(reply), receive_(receive)
    {
        // A coarse timer may fire a few per cent early or late: a flow's last request would end
        // after the flow, or a reply in time be cut off.
        silence_.setTimerType(Qt::PreciseTimer);
        deadline_.setTimerType(Qt::PreciseTimer);
        silence_.setSingleShot(true);
        QObject::connect(&silence_, &QTimer::timeout, this, [this, reply] {
            timedOut_ = true;
            reply->abort();
        });
        deadline_.setSingleShot(true);
        QObject::connect(&deadline_, &QTimer::timeout, this, [this, reply] {
            timedOut_ = true;
            pastDeadline_ = true;
            reply->abort();
        });
        // The connect phase ends when the request is on the wire (or starts going out, for a
        // large body: there is no send time-out). From then on the receive time-out counts the
        // silence between the bytes of the reply.
        QObject::connect(reply, &QNetworkReply::requestSent, this, [this] {
            sent_ = true;
            enterReceive();
        });
        QObject::connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
            if (sent > 0 && !connected_) {
                connected_ = true;
                silence_.stop();
            }
        });
        // A reply's status or bytes also say the request got there (both signals come on a failure
        // to connect as well, without either).
        QObject::connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, maxBody] {
            sent_ = sent_ || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
            enterReceive();
            bool known = false;
            const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (known && declared > maxBody)
                breakOff(reply);
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, this, [this, reply, maxBody](qint64 received, qint64) {
            sent_ = sent_ || received > 0;
            enterReceive();
            if (received > maxBody)
                breakOff(reply);
        });
        // A finished reply is in hand, whatever time it is when the request's coroutine gets back
        // to it (one turn of the event loop later): no time-out may take its place.
        QObject::connect(reply, &QNetworkReply::finished, this, [this] {
            silence_.stop();
            deadline_.stop();
        });
        silence_.start(connect);
        deadline_.start(deadline);
    }

    bool timedOut() const { return timedOut_; }
    bool tooLarge() const { return tooLarge_; }
    bool pastDeadline() const { return pastDeadline_; }
    bool connected() const { return connected_; }
    // The whole request was written to the connection (not merely connected, nor part of a body
    // on its way): from here on the site may act on it whatever becomes of the reply.
    bool sent() const { return sent_; }

private:
    // Past the size a reply may have: what came is dropped with the reply.
    void breakOff(QNetworkReply* reply)
    {
        if (tooLarge_)
            return;
        tooLarge_ = true;
        silence_.stop();
        deadline_.stop();
        reply->abort();
    }

    void enterReceive()
    {
        if (tooLarge_)
            return;
        connected_ = true;
        silence_.start(receive_);
    }

    QTimer silence_;
    QTimer deadline_;
    std::chrono::milliseconds receive_;
    bool connected_ = false;
    bool sent_ = false;
    bool timedOut_ = false;
    bool pastDeadline_ = false;
    bool tooLarge_ = false;
};

// A request body that cannot be read a second time: the network layer rewinds the body to send a
// request again, and fails the request (ContentReSendError) when it cannot.
class OnceBody : public QIODevice {
public:
    explicit OnceBody(QByteArray data) : data_(std::move(data)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return data_.size() - read_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* out, qint64 most) override
    {
        const qint64 count = std::min<qint64>(most, data_.size() - read_);
        std::copy_n(data_.constData() + read_, count, out);
        read_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 read_ = 0;
};

QString seconds(std::chrono::milliseconds value)
{
    return QString::number(double(value.count()) / 1000.0, 'g', 6);
}

// The time a request had, said the way a person reads it: to the tenth of a second.
QString roundSeconds(std::chrono::milliseconds value)
{
    return QString::number(double(std::max<qint64>(100, (value.count() + 50) / 100 * 100)) / 1000.0, 'g', 6);
}

TransportException::Kind kindOf(QNetworkReply::NetworkError error)
{
    using E = QNetworkReply::NetworkError;
    using K = TransportException::Kind;
    switch (error) {
    case E::OperationCanceledError:
        return K::Cancelled;
    case E::SslHandshakeFailedError:
        return K::BadCertificate;
    case E::ConnectionRefusedError:
    case E::RemoteHostClosedError:
    case E::HostNotFoundError:
    case E::TemporaryNetworkFailureError:
    case E::NetworkSessionFailedError:
    case E::ProxyConnectionRefusedError:
    case E::ProxyConnectionClosedError:
    case E::ProxyNotFoundError:
    case E::UnknownNetworkError:
    case E::UnknownProxyError:
    case E::ContentReSendError:  // the connection went before the reply; not sent again
        return K::ConnectionError;
    default:
        return K::Unknown;
    }
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(a.scheme() == QLatin1String("https") ? 443 : 80) == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// A reply shorter than the length it declared ended early, whatever the transport reported. (A
// compressed reply is unpacked on the way in: its declared length says nothing then.)
bool brokeOff(const QNetworkReply& reply, const QByteArray& body)
{
    bool known = false;
    const qint64 declared = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (!known || !(encoding.isEmpty() || encoding == "identity"))
        return false;
    return body.size() < declared;
}

}  // namespace

HttpClient::HttpClient(QNetworkAccessManager& manager, QUrl baseUrl)
    : manager_(manager), baseUrl_(std::move(baseUrl))
{
}

void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds receive)
{
    connectTimeout_ = connect;
    receiveTimeout_ = receive;
}

QUrl HttpClient::urlFor(const HttpRequest& request) const
{
    QString base = baseUrl_.toString(QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QUrl url(base + request.path, QUrl::TolerantMode);
    if (!request.query.isEmpty()) {
        // Encoded by hand: QUrlQuery leaves '+' as it is, which servers read as a space.
        QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
        for (const auto& [key, value] : request.query) {
            if (!query.isEmpty())
                query += '&';
            query += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
        }
        url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    }
    return url;
}

QCoro::Task<HttpReply> HttpClient::send(HttpRequest request)
{
    QNetworkRequest networkRequest(urlFor(request));
    // Redirects are decided here, not by the network layer: a request that is not a GET never
    // follows one (it would send its body again: a transfer or a deposit could arrive twice),
    // and a GET follows a few hops on its own origin only (the token travels in a header).
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    HeaderList headers = sessionHeaders_ ? sessionHeaders_() : HeaderList();
    for (const auto& [name, value] : request.headers) {
        headers.removeIf([&](const auto& entry) { return entry.first.compare(name, Qt::CaseInsensitive) == 0; });
        headers.append({name, value});
    }
    bool hasContentType = false;
    for (const auto& [name, value] : headers) {
        networkRequest.setRawHeader(name.toUtf8(), value.toUtf8());
        hasContentType = hasContentType || name.compare(QLatin1String("Content-Type"), Qt::CaseInsensitive) == 0;
    }
    if (request.jsonBody && !hasContentType)
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));

    // The request's whole time: the client's deadline, or what is left of its flow when that ends
    // sooner. A flow that has already ended sends nothing more.
    std::chrono::milliseconds window = deadline_;
    if (!request.until.isForever()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(request.until.remainingTimeAsDuration());
        if (left <= std::chrono::milliseconds(0))
            throw TransportException(TransportException::Kind::ConnectionTimeout, std::nullopt,
                                     QStringLiteral("No time was left to send the request"));
        window = std::min(window, left);
    }
    QElapsedTimer sinceSent;
    sinceSent.start();
    int hops = 0;
    QString redirectRefused;
    QNetworkReply* reply = nullptr;
    bool timedOut = false;
    bool pastDeadline = false;
    bool tooLarge = false;
    bool connected = false;
    bool sent = false;
    if (request.once && request.verb == HttpVerb::Post) {
        // Unbuffered, the body is read from the device as it goes out; that needs its length.
        networkRequest.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, request.jsonBody.value_or(QByteArray()).size());
    }
    for (;;) {
        if (request.verb == HttpVerb::Get) {
            reply = manager_.get(networkRequest);
        } else if (request.once) {
            auto* body = new OnceBody(request.jsonBody.value_or(QByteArray()));
            reply = manager_.post(networkRequest, body);
            body->setParent(reply);
        } else {
            reply = manager_.post(networkRequest, request.jsonBody.value_or(QByteArray()));
        }
        // The deadline counts from the first send, over every hop.
        const auto left = std::max(std::chrono::milliseconds(0),
                                   window - std::chrono::milliseconds(sinceSent.elapsed()));
        QPointer<ReplyWatch> watch = new ReplyWatch(reply, connectTimeout_, receiveTimeout_, left, maxBodyBytes_);

        if (!reply->isFinished())
            co_await qCoro(reply, &QNetworkReply::finished);

        reply->deleteLater();
        timedOut = watch && watch->timedOut();
        pastDeadline = watch && watch->pastDeadline();
        tooLarge = watch && watch->tooLarge();
        connected = watch && watch->connected();
        sent = watch && watch->sent();
        delete watch.data();

        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (timedOut || tooLarge || !isRedirect(status))
            break;
        if (request.verb != HttpVerb::Get) {
            redirectRefused = i18n("transportRedirectNotResent");
            break;
        }
        const QUrl target = networkRequest.url().resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        if (!sameOrigin(target, networkRequest.url())) {
            redirectRefused = i18n("transportRedirectOtherSite");
            break;
        }
        if (hops == maxRedirects) {
            redirectRefused = i18n("transportRedirectTooMany");
            break;
        }
        ++hops;
        networkRequest.setUrl(target);
    }

    if (tooLarge) {
        // The request got there (the reply's head came): an order may have been placed.
        throw TransportException(TransportException::Kind::TooLarge, std::nullopt, i18n("replyTooLargeError"), true);
    }
    if (timedOut) {
        const auto kind = connected ? TransportException::Kind::ReceiveTimeout : TransportException::Kind::ConnectionTimeout;
        if (pastDeadline) {
            throw TransportException(kind, std::nullopt,
                                     i18n("transportNoCompleteReply",
                                          {window == deadline_ ? seconds(deadline_) : roundSeconds(window)}),
                                     sent);
        }
        if (connected) {
            throw TransportException(kind, std::nullopt,
                                     i18n("transportNoReply", {seconds(receiveTimeout_)}), sent);
        }
        throw TransportException(kind, std::nullopt,
                                 i18n("transportUnreachable", {seconds(connectTimeout_)}));
    }

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (statusAttribute.isValid()) {
        HttpReply answer;
        answer.status = statusAttribute.toInt();
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        answer.body = reply->readAll();
        const bool success = answer.status >= 200 && answer.status <= 299;
        if (success && error == QNetworkReply::NoError) {
            if (!brokeOff(*reply, answer.body))
                co_return answer;
        } else if (!success) {
            const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            QString message = reason.isEmpty()
                ? i18n("transportStatus", {QString::number(answer.status)})
                : i18n("transportStatusReason", {QString::number(answer.status), reason});
            if (!redirectRefused.isEmpty())
                message += QStringLiteral(": ") + redirectRefused;
            throw TransportException(TransportException::Kind::BadStatus, std::move(answer), message);
        }
        // A 2xx whose body broke off: nothing trustworthy arrived, but the request got there.
        if (error == QNetworkReply::NoError)
            throw TransportException(TransportException::Kind::ConnectionError, std::nullopt,
                                     i18n("transportBrokeOff"), true);
        sent = true;
    }
    if (error == QNetworkReply::TimeoutError) {
        throw TransportException(connected ? TransportException::Kind::ReceiveTimeout
                                           : TransportException::Kind::ConnectionTimeout,
                                 std::nullopt, i18n("transportTimedOut"), sent);
    }
    const TransportException::Kind kind = kindOf(error);
    QString message;
    switch (kind) {
    case TransportException::Kind::Cancelled:
        message = i18n("transportCancelled");
        break;
    case TransportException::Kind::BadCertificate:
        message = i18n("transportBadCertificate");
        break;
    case TransportException::Kind::ConnectionError:
        switch (error) {
        case QNetworkReply::ConnectionRefusedError:
            message = i18n("transportRefused");
            break;
        case QNetworkReply::HostNotFoundError:
            message = i18n("transportHostNotFound");
            break;
        case QNetworkReply::ContentReSendError:
            message = i18n("transportFailedBeforeReply");
            break;
        default:
            message = i18n("transportFailed");
            break;
        }
        break;
    default:
        message = i18n("transportNetworkError", {QString::number(int(error))});
        break;
    }
    throw TransportException(kind, std::nullopt, message, sent);
}

}  // namespace networking
