#include "util/failure_text.h"

#include "util/used_exception.h"

namespace failure_text {

QString of(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const AppException& e) {
        return e.text();
    } catch (const std::exception& e) {
        // A reply that could not be read: shown the way a plain failure is.
        return QStringLiteral("Exception: ") + QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("Exception");
}

QString withNote(const QString& text, const QString& note)
{
    if (note.isEmpty())
        return text;
    return text + QStringLiteral("\n\n") + note;
}

}  // namespace failure_text
