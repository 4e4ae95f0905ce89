/*
 * Frames the default referral page and, when it is destroyed, allows every screen orientation
 * again.
 */
#include "template5_app/components/setting/t5_refer_friends_page.h"

#include "engine/localization.h"
#include "engine/system_chrome.h"
#include "template5_app/components/setting/t5_sub_page.h"

T5ReferFriendsPage::T5ReferFriendsPage(kit::ReferralModel* model, QWidget* parent) : ReferFriendsPage(model, parent)
{
    t5_sub_page::frame(scaffold(), i18n("referFriendsTitle"));
}

T5ReferFriendsPage::~T5ReferFriendsPage()
{
    // Sits in the destructor so that it happens however the page is closed.
    engine::systemChrome().setPreferredOrientations(engine::allOrientations());
}
