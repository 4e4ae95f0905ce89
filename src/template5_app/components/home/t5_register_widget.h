#pragma once
// The template-5 sign-up form: the default sign-up (the same fields, referral rule, requests and
// stores) as a plain form under the heading "registerTitle" and the site's title, in the
// template-5 colours, shown in the full-screen dialog (t5_forms::openSignUp). The nickname and
// the mobile are always there, the mobile and the referral code always asked for. Check
// failures, refusals and the site's welcome show in the template-5 message; a sign-up leaves the
// form open, the player logged in.

#include "pages/register_page.h"

class T5RegisterWidget : public RegisterPage {
    Q_OBJECT
public:
    explicit T5RegisterWidget(std::optional<QString> code = std::nullopt, QWidget* parent = nullptr);

    static Look look();
    static constexpr int formHeight = 600;
};
