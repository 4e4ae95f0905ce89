#pragma once
// The template-5 log-in form: the default log-in (the same fields, switch, stored pair and steps)
// as a plain form under the heading "loginBtnTitle", in the template-5 colours, shown in the
// full-screen dialog (t5_forms::openLogIn). Refusals and failures show in the template-5 error
// message; the sign-up link closes this dialog, then opens the sign-up form in a new one.

#include "pages/login_page.h"

class T5LoginWidget : public LoginPage {
    Q_OBJECT
public:
    explicit T5LoginWidget(QWidget* parent = nullptr);

    static Look look();
    static constexpr int formHeight = 400;
};
