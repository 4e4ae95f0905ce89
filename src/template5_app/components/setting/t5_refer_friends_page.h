#pragma once
// The template-5 referral page: the default page (the player's referral link with copy and
// share, its QR code, over the page's picture) in the template-5 frame, on the theme's primary
// colour. The bar's back arrow closes it. Opened by the drawer and the bottom bar. Unlike the
// default page it gives every orientation back when it closes, upside-down portrait included.

#include "pages/refer_friends_page.h"

class T5ReferFriendsPage : public ReferFriendsPage {
    Q_OBJECT
public:
    // `model`, when given (a test's double), is taken over.
    explicit T5ReferFriendsPage(kit::ReferralModel* model = nullptr, QWidget* parent = nullptr);
    ~T5ReferFriendsPage() override;
};
