/*
 * Builds the text of each failure kind. what() goes through the virtual text(), so code that
 * catches std::exception gets the same words in UTF-8.
 */
#include "util/used_exception.h"

#include "util/failure_text.h"

const char* AppException::what() const noexcept
{
    // Kept in a member because the returned pointer must stay valid after the call; the next
    // what() on the same object replaces it.
    what_ = text().toUtf8();
    return what_.constData();
}

namespace {
QString exceptionText(const std::optional<QString>& message)
{
    return message ? QStringLiteral("Exception: ") + *message : QStringLiteral("Exception");
}
}  // namespace

QString PlainException::text() const { return exceptionText(message_); }

QString AuthFailedException::text() const
{
    return message_.isEmpty() ? QStringLiteral("AuthFailedException")
                              : QStringLiteral("AuthFailedException: ") + message_;
}

QString CreditLeftException::text() const { return failure_text::withNote(failureText_, whereItIs_); }

QString KickOutException::text() const { return QStringLiteral("KickOutException"); }

// Without a server message the text is empty.
QString LoginFailedException::text() const { return message_.value_or(QString()); }

QString EmptyDataException::text() const { return QStringLiteral("EmptyDataException"); }

QString EnvelopeException::text() const { return exceptionText(message_); }
