/*
 * Adjusts a copy of the default binding page's look, builds the page from it and then puts on the
 * template-5 frame.
 */
#include "template5_app/components/setting/game_point_center/t5_account_bind_page.h"

#include "engine/localization.h"
#include "kit/page_scaffold.h"
#include "template5_app/components/setting/game_point_center/t5_point_look.h"
#include "template5_app/components/setting/t5_sub_page.h"

namespace {

AccountBindPage::Look look()
{
    AccountBindPage::Look l = AccountBindPage::Look::origin();
    l.page = t5_point_look::page(l.page);
    l.emailField = false;
    return l;
}

}  // namespace

T5AccountBindPage::T5AccountBindPage(QWidget* parent) : AccountBindPage(look(), parent)
{
    // frame() works on the scaffold, so it has to wait until the base page is built.
    t5_sub_page::frame(scaffold(), i18n("accountBindingTitle"));
}
