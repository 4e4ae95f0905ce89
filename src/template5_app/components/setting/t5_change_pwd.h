#pragma once
// The template-5 password change: the default layout's form (the old password, the new one and
// the new one again, each with its eye; the first reason that stops the change in red above the
// button; one request per tap, a ring in its place while the site is asked; the remembered
// password following the change) with the template-5 look, 400 high and centred, inside the
// template-5 full-screen dialog. Success closes the dialog and says so in the success sheet; a
// refusal or a failure (an expired session included: the player stays logged in) shows its
// reason in red and gives the form back as it was typed. The close mark discards it.
//
// The drawer and the bottom bar open it with T5ChangePwd::show.

#include "dialog/change_pwd_dialog.h"

namespace engine {
class Route;
}

class T5ChangePwd : public origin_dialog::ChangePwdDialog {
    Q_OBJECT
public:
    // Without `send` the new password goes to the site.
    explicit T5ChangePwd(kit::PasswordChange::Send send = {}, QWidget* parent = nullptr);

    // The form's look in the template-5 theme in force.
    static Look look();

    // Opens the form in the template-5 full-screen dialog over the window of `context`.
    static engine::Route* show(QWidget* context, kit::PasswordChange::Send send = {});

    static constexpr int formHeight = 400;
};
