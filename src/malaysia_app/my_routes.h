#pragma once
// The Malaysia branch of the route table. Every name it knows opens a new MalaysiaHomePage; the
// name only decides what the page opens over itself when it starts (the sign-up dialog with the
// start link's referral code, the report centre on a tab, the promotions). Names it does not know
// ("/login", "/share", "/app", ...) give no route, so a push of one changes nothing.

#include "engine/navigator.h"

#include <QString>
#include <optional>

namespace my_routes {

// What a route hands to the home page it builds, in the page's constructor order.
struct HomeArguments {
    bool isRegister = false;
    std::optional<QString> code;
    std::optional<int> reportIndex;
    bool fromLink = false;
    bool openPromotion = false;

    bool operator==(const HomeArguments&) const = default;
};

// The arguments of a route name (its query part ignored); none when the branch has no such route.
// `startCode` is the referral code of the link that started the application.
std::optional<HomeArguments> argumentsOf(const QString& name, const std::optional<QString>& startCode);

// The branch as the route table calls it.
engine::PageBuilder generate(const engine::RouteSettings& settings);

// Plugs the lobby, the jackpot ticker and the promotion slides into the branch's home pages.
// Done when the library loads; a test that cleared the home page's parts plugs them in again.
void plugInLobby();

}  // namespace my_routes
