/*
 * Shows at most one message box per kind of failure and run. tellOnce marks the kind in flags
 * shared by the whole process, then leaves the showing to the event loop, where the text is
 * translated and put on the root navigator.
 */
#include "services/session_notice.h"

#include "engine/localization.h"
#include "engine/navigator.h"
#include "util/route_util.h"

#include <QCoreApplication>
#include <QTimer>
#include <array>
#include <utility>

namespace session_notice {

namespace {

// Indexed by the value of Failure, so both orders must match: notRemoved is 2 and picks
// sessionNotRemovedWarning.
constexpr std::array<const char*, 5> kTexts{tk("sessionNotKeptWarning"), tk("sessionNotReadWarning"),
                                            tk("sessionNotRemovedWarning"), tk("sessionNotForgottenWarning"),
                                            tk("accountNotRememberedWarning")};

std::array<bool, kTexts.size()>& told()
{
    static std::array<bool, kTexts.size()> flags{};
    return flags;
}

}  // namespace

void tellOnce(Failure failure)
{
    const auto index = std::size_t(failure);
    if (std::exchange(told()[index], true))
        return;
    QTimer::singleShot(0, qApp, [index] {
        if (engine::Navigator* navigator = engine::Navigator::root())
            route_util::showFailure(navigator, i18n(kTexts[index]));
    });
}

void resetForTesting() { told() = {}; }

}  // namespace session_notice
