#include "networking/rest_call.h"

#include "engine/localization.h"

namespace networking {

Envelope::Envelope(JsonDocument document)
    : document_(std::make_shared<JsonDocument>(std::move(document))), root_(document_->root())
{
}

Envelope Envelope::read(const HttpReply& reply)
{
    // Only a reply typed as JSON is decoded; any other body is text, and text is not an object.
    if (!reply.isJsonType())
        throw JsonReadError(JsonReadError::Kind::Type, "reply: expected map, got text");
    if (reply.body.isEmpty())
        throw JsonReadError(JsonReadError::Kind::Type, "reply: expected map, got nothing");
    Envelope envelope(JsonDocument::parse(reply.body));
    if (!envelope.root_.isMap())
        throw JsonReadError(JsonReadError::Kind::Type,
                            std::string("reply: expected map, got ") + jsonKindName(envelope.root_.kind()));
    return envelope;
}

bool Envelope::codeIsZero() const
{
    const auto value = code();
    return value && *value == 0;
}

std::optional<qint64> Envelope::code() const
{
    const JsonValue value = this->value("code");
    if (!value.isWhole())
        return std::nullopt;
    return value.toWhole("code");
}

std::optional<QString> Envelope::message() const
{
    const JsonValue value = this->value("message");
    if (!value.isText())
        return std::nullopt;
    return value.toText("message");
}

namespace {

[[noreturn]] void throwRefusal(const Envelope& envelope, FailureShape::EnvelopeVariant variant)
{
    switch (variant) {
    case FailureShape::EnvelopeVariant::Login:
        throw LoginFailedException(envelope.message());
    case FailureShape::EnvelopeVariant::Wallet:
        if (envelope.code() == 255)
            throw KickOutException();
        throw PlainException(envelope.message());
    case FailureShape::EnvelopeVariant::Bind:
        throw EnvelopeException(envelope.code().value_or(-1), envelope.message());
    case FailureShape::EnvelopeVariant::Plain:
        break;
    }
    throw PlainException(envelope.message());
}

bool isHtmlPage(const QByteArray& body)
{
    return body.trimmed().left(15).compare("<!DOCTYPE html>", Qt::CaseInsensitive) == 0;
}

}  // namespace

void throwIfRefused(const Envelope& envelope, FailureShape::EnvelopeVariant variant)
{
    if (!envelope.codeIsZero())
        throwRefusal(envelope, variant);
}

QString failureText(const char* key) { return i18n(key); }

void rethrowMapped(const TransportException& failure, const FailureShape& shape)
{
    if (shape.mapping == FailureShape::Mapping::PassThrough || shape.mapping == FailureShape::Mapping::Everything)
        throw failure;

    // 1. Time-out text.
    if (shape.timeOutText && failure.isTimeout())
        throw TimedOutException(failureText("timeOutError"));

    const std::optional<HttpReply>& reply = failure.reply();
    // 2. Session test.
    if (shape.sessionTest && reply && reply->status == 401)
        throw AuthFailedException();

    if (reply) {
        // An order the site may have placed all the same: the site broke down while working on it
        // (500), a gateway in front of it gave up waiting or got no proper answer from it (502,
        // 504), or the site sent it on elsewhere, which is not followed (a redirect: after a post
        // it usually says where to read the result).
        const int status = reply->status;
        const bool mayBePlaced = shape.order && (status == 500 || status == 502 || status == 504 ||
                                                 (status >= 300 && status < 400));
        // 3. Envelope test: an error body that is a JSON object whose "code" is not 0.
        if (shape.envelopeTest && reply->isJsonType() && !reply->body.isEmpty()) {
            std::optional<Envelope> envelope;
            try {
                envelope = Envelope::read(*reply);
            } catch (const JsonReadError&) {
                // Not an object: falls through to the later steps.
            }
            // Only the site's own "code" refuses such an order: a gateway or a server framework
            // answers with an object of its own, which says nothing of what the site did.
            const bool siteRefusal = envelope && envelope->code();
            if (envelope && !envelope->codeIsZero() && (!mayBePlaced || siteRefusal))
                throwRefusal(*envelope, shape.envelope);
        }
        if (mayBePlaced)
            throw OutcomeUnknownException(shape.pageTest && isHtmlPage(reply->body) ? failureText("unexpectedError")
                                                                                     : failure.message());
        // 4. Page test: an HTML page where JSON was expected (a proxy or server error page).
        if (shape.pageTest && !reply->isJsonType() && isHtmlPage(reply->body))
            throw PlainException(failureText("unexpectedError"));
    }
    // A money order that went out whole and got no reply, or a reply of success that broke off
    // (the connection closed or was reset, the network changed): the site may have placed it.
    // One that never went out (refused, host not found) is a plain failure.
    if (shape.order && !reply && failure.wasSent())
        throw OutcomeUnknownException(failure.message());
    // 5. The transport's own message.
    if (failure.isTimeout())
        throw TimedOutException(failure.message());
    // The site was away: whatever the request was to move is where it was.
    if (!reply && !failure.wasSent())
        throw NotSentException(failure.message());
    throw PlainException(failure.message());
}

void rethrowAsAppException()
{
    try {
        throw;
    } catch (const AppException&) {
        throw;
    } catch (const std::exception& e) {
        throw PlainException(QString::fromUtf8(e.what()));
    } catch (...) {
        throw PlainException(std::nullopt);
    }
}

}  // namespace networking
