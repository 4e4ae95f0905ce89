#pragma once
// The failures that HttpConnect hands to the screens. Every failure that leaves an HttpConnect
// operation is an AppException; screens tell the kinds apart by class (catch clauses) and show
// text() for the ones they do not treat specially. None of them ever carries a token or a
// password: messages come from the server's envelope, from translation tables or from the
// transport's own description of what went wrong.

#include <QByteArray>
#include <QString>
#include <exception>
#include <optional>

class AppException : public std::exception {
public:
    // What a screen shows for this failure.
    virtual QString text() const = 0;
    const char* what() const noexcept override;

private:
    mutable QByteArray what_;
};

// A general failure with one optional message; its text is "Exception: <message>", or
// "Exception" alone when there is no message.
class PlainException : public AppException {
public:
    PlainException() = default;
    explicit PlainException(std::optional<QString> message) : message_(std::move(message)) {}
    const std::optional<QString>& message() const { return message_; }
    QString text() const override;

private:
    std::optional<QString> message_;
};

// A request whose outcome the client could not read: the site may have acted on it all the same,
// so a money order that ends this way cannot be taken for refused. Every other caller reads it as
// the PlainException it is (same text, same catch clauses).
class OutcomeUnknownException : public PlainException {
public:
    using PlainException::PlainException;
};

// A request that got no answer in time (an outcome unknown).
class TimedOutException : public OutcomeUnknownException {
public:
    using OutcomeUnknownException::OutcomeUnknownException;
};

// A request that never reached the site whole (the connection refused, the host not found, the
// network down): the site did nothing with it, and whatever it was to move is where it was.
// Every other caller reads it as the PlainException it is (same text, same catch clauses).
class NotSentException : public PlainException {
public:
    using PlainException::PlainException;
};

// HTTP 401 in the operations that test for it: the session is no longer valid. Screens log out
// and show the session-expired message instead of this text.
class AuthFailedException : public AppException {
public:
    explicit AuthFailedException(QString message = {}) : message_(std::move(message)) {}
    const QString& message() const { return message_; }
    QString text() const override;

private:
    QString message_;
};

// An expired session met by a game's entry after the site had moved credit into the provider
// wallet, or may have (the launch answered 401 after a transfer answered done, or left without a
// clear answer): that credit stays there, where only the next session can collect it. Screens
// end the session as for any expiry and say where the credit is.
class SessionEndedInGameException : public AuthFailedException {
public:
    using AuthFailedException::AuthFailedException;
};

// A failure after which credit moved for it was left where the player does not see it (a game's
// provider wallet, when moving it back failed too): the failure's own text, then a paragraph that
// says where the credit is (failure_text::withNote).
class CreditLeftException : public AppException {
public:
    CreditLeftException(QString failureText, QString whereItIs)
        : failureText_(std::move(failureText)), whereItIs_(std::move(whereItIs)) {}
    QString text() const override;

private:
    QString failureText_;
    QString whereItIs_;
};

// The main-wallet request was refused with envelope code 255.
class KickOutException : public AppException {
public:
    QString text() const override;
};

// The server refused a log-in; message() is the server's text, shown as it is.
class LoginFailedException : public AppException {
public:
    explicit LoginFailedException(std::optional<QString> message) : message_(std::move(message)) {}
    const std::optional<QString>& message() const { return message_; }
    QString text() const override;

private:
    std::optional<QString> message_;
};

// A required input was empty; raised before anything is sent.
class EmptyDataException : public AppException {
public:
    QString text() const override;
};

// The refusal envelope of the withdrawal set-up, raised as it is so that the caller can branch
// on its "code".
class EnvelopeException : public AppException {
public:
    EnvelopeException(qint64 code, std::optional<QString> message) : code_(code), message_(std::move(message)) {}
    qint64 code() const { return code_; }
    const std::optional<QString>& message() const { return message_; }
    QString text() const override;

private:
    qint64 code_;
    std::optional<QString> message_;
};
