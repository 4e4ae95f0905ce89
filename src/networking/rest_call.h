#pragma once
// How one REST operation runs: send the request, read the reply envelope with the operation's
// reader, and turn every failure into what the screens expect. All failure mapping of the REST
// client lives here (rethrowMapped); an operation only names its FailureShape and, where it has
// one, the default result that replaces failures.
//
// Partners: HttpClient (transport), the record readers of model/ (JsonObject/JsonValue), the
// exception classes of util/used_exception.h, and HttpConnect, whose every operation is one
// restCall.

#include "model/json_reader.h"
#include "networking/http_client.h"
#include "util/used_exception.h"

#include <QCoroTask>
#include <optional>

namespace networking {

// A decoded reply: the site's envelope {"code", "message", "data"} (or, for the version file,
// any JSON object). Reading a reply that is not a JSON object fails with JsonReadError.
class Envelope {
public:
    static Envelope read(const HttpReply& reply);

    // The whole reply, for the readers that take the envelope itself.
    JsonValue root() const { return root_; }
    JsonObject object() const { return JsonObject(root_.element().get_object().value_unsafe(), "reply"); }
    JsonValue value(std::string_view key) const { return object().value(key); }
    JsonValue data() const { return value("data"); }
    // True only for a "code" that is the whole number 0.
    bool codeIsZero() const;
    // "code" when it is a whole number.
    std::optional<qint64> code() const;
    // "message" when it is text; none otherwise.
    std::optional<QString> message() const;

private:
    explicit Envelope(JsonDocument document);
    std::shared_ptr<JsonDocument> document_;
    JsonValue root_;
};

// Which mapping steps an operation applies to a transport failure, in this order:
//   1 time-out text  -> TimedOutException(tr "timeOutError")
//   2 session test   -> AuthFailedException on status 401
//   3 envelope test  -> the error body is a JSON object whose "code" is not 0 (variant below)
//   4 page test      -> the error body is an HTML page: PlainException(tr "unexpectedError")
//   5 otherwise      -> PlainException(the transport's message); TimedOutException for a time-out,
//                       NotSentException when the request never reached the site whole
// A money order (`order`: a deposit or withdrawal, a transfer between the main wallet and a game
// wallet) also takes a site's breakdown or a gateway's time-out or bad-gateway answer (500, 502,
// 504) after step 3, a 2xx reply that cannot be read or that broke off, and a connection lost
// after the request went out, for an OutcomeUnknownException: the site behind may have placed
// the order. A 503 is the site not taking it: a refusal.
struct FailureShape {
    enum class EnvelopeVariant {
        Plain,   // PlainException(message)
        Login,   // LoginFailedException(message)
        Wallet,  // KickOutException for code 255, else PlainException(message)
        Bind,    // EnvelopeException(code, message): the envelope itself
    };
    enum class Mapping {
        Steps,       // the steps flagged below
        PassThrough, // nothing caught: the transport failure reaches the caller as it is
        Everything,  // any failure of any kind gives the default result
    };

    Mapping mapping = Mapping::Steps;
    bool timeOutText = false;
    bool sessionTest = false;
    bool envelopeTest = false;
    EnvelopeVariant envelope = EnvelopeVariant::Plain;
    bool pageTest = false;
    bool order = false;
};

namespace shape {
using V = FailureShape::EnvelopeVariant;
using M = FailureShape::Mapping;
// Every step: time-out text, 401, refusal, HTML page.
inline constexpr FailureShape allSteps{M::Steps, true, true, true, V::Plain, true};
// As allSteps, but a time-out keeps the transport's own message.
inline constexpr FailureShape noTimeOutText{M::Steps, false, true, true, V::Plain, true};
// Only a refusing envelope and an HTML page are mapped; a 401 or a time-out keep the transport's message.
inline constexpr FailureShape refusalOrPageOnly{M::Steps, false, false, true, V::Plain, true};
// As allSteps, but a refusing envelope reaches the caller whole (code and message).
inline constexpr FailureShape bindRefusal{M::Steps, true, true, true, V::Bind, true};
// As allSteps without the HTML-page step.
inline constexpr FailureShape noPageTest{M::Steps, true, true, true, V::Plain, false};
// Every step but the session's: the site's own content (the halls), whose 401 says nothing of
// the player's session.
inline constexpr FailureShape contentSteps{M::Steps, true, false, true, V::Plain, true};
// Time-out text and refusal only: a 401 is not a session end here.
inline constexpr FailureShape timeOutOrRefusalOnly{M::Steps, true, false, true, V::Plain, false};
// The log-in: time-out text, and a refusal becomes LoginFailedException.
inline constexpr FailureShape loginRefusal{M::Steps, true, false, true, V::Login, false};
// The main wallet: code 255 becomes KickOutException; refusal and HTML page only.
inline constexpr FailureShape walletRefusal{M::Steps, false, false, true, V::Wallet, true};
// Any failure of any kind gives the operation's default result.
inline constexpr FailureShape fallbackOnAnyFailure{M::Everything};
// A money order: as allSteps, and an answer that says neither done nor refused is an unknown
// outcome (see above).
inline constexpr FailureShape moneyOrder{M::Steps, true, true, true, V::Plain, true, true};
// As moneyOrder, but a time-out keeps the transport's own message.
inline constexpr FailureShape moneyOrderNoTimeOutText{M::Steps, false, true, true, V::Plain, true, true};
// Nothing is mapped: the transport failure reaches the caller as it is.
inline constexpr FailureShape passThrough{M::PassThrough};
}  // namespace shape

// Throws what `failure` becomes under `shape` (the failure itself for PassThrough).
[[noreturn]] void rethrowMapped(const TransportException& failure, const FailureShape& shape);

// The failure of a 2xx reply whose envelope refuses: the envelope step of `variant` applied to
// it (a refused transfer or deposit is never taken for done). Does nothing for code 0.
void throwIfRefused(const Envelope& envelope, FailureShape::EnvelopeVariant variant = FailureShape::EnvelopeVariant::Plain);

// The texts of the two translation keys the mapping uses, in the current language.
QString failureText(const char* key);

// Non-transport failures that are passed on reach the caller as AppException: a reading failure
// becomes a PlainException with the reader's message.
[[noreturn]] void rethrowAsAppException();

// One operation: send, read the envelope with `reader` (a plain function of const Envelope&),
// map failures. With a `fallback`, non-transport failures give it (and, for shape D, every
// failure does).
template <typename T, typename Reader>
QCoro::Task<T> restCall(HttpClient& client, HttpRequest request, FailureShape shape, Reader reader,
                        std::optional<T> fallback = std::nullopt)
{
    std::optional<T> result;
    // A money order is never sent again by the network layer on its own: the site may have read it.
    request.once = request.once || shape.order;
    try {
        const HttpReply reply = co_await client.send(std::move(request));
        result.emplace(reader(Envelope::read(reply)));
    } catch (const TransportException& failure) {
        if (!(fallback && shape.mapping == FailureShape::Mapping::Everything))
            rethrowMapped(failure, shape);
    } catch (const JsonReadError& unreadable) {
        // A reply of success the order's reader could not read (an empty or cut-off body, a
        // maintenance page): the site may well have placed it.
        if (shape.order)
            throw OutcomeUnknownException(QString::fromUtf8(unreadable.what()));
        if (!fallback)
            rethrowAsAppException();
    } catch (...) {
        if (!fallback)
            rethrowAsAppException();
    }
    if (!result)
        result = std::move(fallback);
    co_return std::move(*result);
}

}  // namespace networking
