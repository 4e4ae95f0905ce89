#include "kit/guarded.h"

#include "util/failure_text.h"

namespace kit::detail {

void logDropped(const std::exception_ptr& error)
{
    // Nobody wants the answer any more, but a failure is still worth a line.
    if (error)
        qCInfo(lcFailures).noquote() << QStringLiteral("a dropped request failed:") << failure_text::of(error);
}

}  // namespace kit::detail
