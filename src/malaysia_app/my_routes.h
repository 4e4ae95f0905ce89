#pragma once
// The Malaysia layout's page table (my_routes.cpp reads top to bottom). The layout has one page:
// every name it knows opens a new MalaysiaHomePage, and the row of the name only decides what the
// page opens over itself when it starts (the sign-up dialog with the start link's referral code,
// the report centre on a tab, the promotions). None needs a session: the page asks for the log-in
// itself. Names it does not know ("/login", "/share", "/app", ...) give no route, so a push of one
// changes nothing. The parts of the page (lobby, jackpot ticker, slides, report centre, pop menu,
// live chat) are made here as well, and the report centre's password change and the promotions'
// in-app screens are set from here, once.
//
// Adding a screen is its own source file and one row.

#include "engine/navigator.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "util/scoped_swap.h"

#include <QString>
#include <optional>
#include <vector>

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

struct Row {
    const char* route;
    HomeArguments arguments;
    // The referral code of the link that started the application goes to the page.
    bool takesStartCode = false;
    QWidget* (*make)(const HomeArguments&) = nullptr;
};

// Every row, in the order of the table.
const std::vector<Row>& rows();

// The arguments of a route name (its query part ignored); none when the branch has no such route.
// `startCode` is the referral code of the link that started the application.
std::optional<HomeArguments> argumentsOf(const QString& name, const std::optional<QString>& startCode);

// The branch as the route table calls it.
engine::PageBuilder generate(const engine::RouteSettings& settings);

// The parts every home page of the layout is built from.
const MalaysiaHomeParts& homeParts();

// For tests: the home pages are built from `parts` until this goes out of scope.
class ScopedHomeParts : public ScopedSwap<MalaysiaHomeParts> {
public:
    explicit ScopedHomeParts(MalaysiaHomeParts parts);
};

}  // namespace my_routes
