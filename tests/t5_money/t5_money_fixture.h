#pragma once
// What the template-5 money-page tests share: the default money fixture (a logged-in player, a
// window on the application's route table over a plain "/" page, a scripted site) with the
// template-5 layout in force and the site's currency; a page plugged into the template-5 branch
// for the length of a test.

#include "origin_money/money_fixture.h"

#include "template5_app/page/t5_page_table.h"
#include "util/theme/t5_theme_manager.h"

#include <functional>

namespace t5_money_tests {

using money_tests::retype;
using test_support::Reply;

struct Fixture : money_tests::Fixture {
    explicit Fixture(QSize size = {390, 844}, bool loggedIn = true) : money_tests::Fixture(size, loggedIn)
    {
        kit_tests::useLayout(AppVersion::t5);
        T5ThemeManager::instance().clearForTesting();
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
    }
    ~Fixture() { T5ThemeManager::instance().clearForTesting(); }
};

// While it lives, `page` of the template-5 branch makes what `make` makes.
using PluggedPage = t5_pages::ScopedPage;

// A page that stands for another one.
inline QWidget* marker(const QString& name)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    return page;
}

}  // namespace t5_money_tests
