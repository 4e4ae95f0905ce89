/*
 * Builds the default withdrawal page from a look with two details switched off, then frames it and
 * sizes its balance card.
 */
#include "template5_app/components/setting/game_point_center/t5_withdraw_points_page.h"

#include "engine/localization.h"
#include "kit/page_scaffold.h"
#include "template5_app/components/setting/game_point_center/t5_point_look.h"
#include "template5_app/components/setting/t5_sub_page.h"
#include "template5_app/t5_style.h"

namespace {

WithdrawPointsPage::Look look()
{
    WithdrawPointsPage::Look l = WithdrawPointsPage::Look::origin();
    l.page = t5_point_look::page(l.page);
    l.balance = t5_point_look::whitePanel();
    l.turnover = false;
    l.usdtMinimum = false;
    return l;
}

}  // namespace

T5WithdrawPointsPage::T5WithdrawPointsPage(QWidget* parent) : WithdrawPointsPage(look(), parent)
{
    t5_sub_page::frame(scaffold(), i18n("withdrawPointsTitle"));
    // The panel look carries no height, so it is fixed on the card itself once the base has made
    // it.
    balanceCard()->setFixedHeight(t5Styles().pointPages.panelHeight);
}
