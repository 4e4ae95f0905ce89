/*
 * Builds the default wallet from a changed copy of its look, then frames it.
 */
#include "template5_app/components/setting/t5_wallet_page.h"

#include "engine/localization.h"
#include "kit/page_scaffold.h"
#include "template5_app/components/setting/game_point_center/t5_point_look.h"
#include "template5_app/page/t5_routes.h"
#include "template5_app/components/setting/t5_sub_page.h"

namespace {

WalletPage::Look look()
{
    WalletPage::Look l = WalletPage::Look::origin();
    l.page = t5_point_look::page(l.page);
    l.withdrawButton = false;
    // The deposit button gets its page from this function, which is what leads it to the
    // template-5 page.
    l.makePage = t5_routes::makePage;
    return l;
}

}  // namespace

T5WalletPage::T5WalletPage(QWidget* parent) : WalletPage(look(), parent)
{
    t5_sub_page::frame(scaffold(), i18n("myWalletTitle"));
}
