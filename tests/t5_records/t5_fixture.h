#pragma once
// What the tests of the template-5 records, mail, app download and referral pages and of the
// password form share: the common fixture with the template-5 layout and one of its themes in
// force, a window and a logged-in player, the template-5 message on top read off the window.

#include "engine/localization.h"
#include "engine/navigator.h"
#include "kit/kit_fixture.h"
#include "kit/layout_kit.h"
#include "support/app_fixture.h"
#include "template5_app/t5_dialog/dialog_msg.h"
#include "util/theme/t5_app_theme.h"
#include "util/theme/t5_theme_manager.h"

#include <QCoreApplication>
#include <optional>

namespace t5_tests {

using test_support::Reply;

struct Fixture : test_support::AppFixture {
    explicit Fixture(int theme = 0, QSize size = {390, 844})
        : AppFixture(Options{.loggedIn = true, .window = true, .size = size})
    {
        kit_tests::useLayout(AppVersion::t5);
        T5ThemeManager::instance().setCurrentTheme(*t5AllThemes().at(theme));
    }
    ~Fixture()
    {
        T5ThemeManager::instance().clearForTesting();
        kit::resetLayoutKitForTesting();
    }

    // Pushes the page over the first one, as the drawer does.
    template <typename Page>
    Page* open(Page* page)
    {
        nav->openPage(page);
        QCoreApplication::processEvents();
        return page;
    }

    // The template-5 message on top, if that is what is on top.
    std::optional<QString> message() const
    {
        if (auto* box = onTop<DialogMsg>())
            return box->message();
        return std::nullopt;
    }
};

inline QColor primary() { return T5ThemeManager::instance().primaryColor(); }

}  // namespace t5_tests
