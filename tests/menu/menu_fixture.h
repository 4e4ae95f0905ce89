#pragma once
// What the Malaysia menu's dialog tests share beyond the common fixture (tests/support): a
// logged-in player's window, and the message box that tells how a dialog's request ended.

#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "support/app_fixture.h"

#include <memory>

namespace menu_tests {

// The fixture of a logged-in player with a window.
inline std::unique_ptr<test_support::AppFixture> loggedInWindow()
{
    return std::make_unique<test_support::AppFixture>(
        test_support::AppFixture::Options{.loggedIn = true, .window = true});
}

// The text of the message box on top; empty when there is none.
inline QString messageShown(const test_support::AppFixture& app)
{
    auto* box = app.onTop<DialogBunnyGirl>();
    return box ? box->message() : QString();
}

}  // namespace menu_tests
