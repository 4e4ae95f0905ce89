/*
 * Derives the deposit page's look from the default one, hands it to the base constructor and
 * frames the finished page.
 */
#include "template5_app/components/setting/game_point_center/t5_deposit_point_page.h"

#include "component/origin_style.h"
#include "engine/localization.h"
#include "kit/page_scaffold.h"
#include "template5_app/components/setting/game_point_center/t5_point_look.h"
#include "template5_app/components/setting/t5_sub_page.h"
#include "template5_app/t5_style.h"
#include "util/theme/theme_manager.h"

namespace {

DepositPointPage::Look look()
{
    const auto& gp = originStyles().gamePoint;
    DepositPointPage::Look l = DepositPointPage::Look::origin();
    l.page = t5_point_look::page(l.page);
    // page() replaces the background only, so the padding is set on its result and the rest of the
    // default frame stays.
    l.page.bodyPadding = t5Styles().pointPages.depositPadding;
    l.framed = false;
    // The default centre's top panel, as it is.
    l.balanceHeader = kit::variant(originStyles().pointHub.panel, [](PointPanel::Look& p) {
        // The nickname's colour is read from the theme in force when the page is built, while the
        // rest of the panel keeps its default style.
        p.nickname = ThemeManager::instance().amtNickNameColor();
    });
    l.pills = gp.typePill;
    l.logInWhenLoggedOut = false;
    return l;
}

}  // namespace

T5DepositPointPage::T5DepositPointPage(QWidget* parent) : DepositPointPage(look(), parent)
{
    t5_sub_page::frame(scaffold(), i18n("depositPointsTitle"));
}
