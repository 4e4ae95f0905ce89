/*
 * Builds the default point centre from a changed copy of its look, then frames it; the look
 * carries behaviour too, since it names the function that makes the pages.
 */
#include "template5_app/components/setting/game_point_center/t5_game_center_point_page.h"

#include "engine/localization.h"
#include "kit/page_scaffold.h"
#include "template5_app/components/setting/game_point_center/t5_point_look.h"
#include "template5_app/page/t5_routes.h"
#include "template5_app/components/setting/t5_sub_page.h"
#include "template5_app/t5_style.h"

namespace {

GameCeterPointPage::Look look()
{
    GameCeterPointPage::Look l = GameCeterPointPage::Look::origin();
    l.page = t5_point_look::page(l.page);
    l.panel = t5_point_look::whitePanel();
    l.cardTitle = t5Styles().pointPages.cardTitle;
    // Leaving the default function here would make the cards open the default layout's pages.
    l.makePage = t5_routes::makePage;
    return l;
}

}  // namespace

T5GameCeterPointPage::T5GameCeterPointPage(QWidget* parent) : GameCeterPointPage(look(), parent)
{
    t5_sub_page::frame(scaffold(), i18n("gamePointCenterTitle"));
}
