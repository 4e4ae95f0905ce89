/*
 * Restyles the default password form through its look and opens it in the full-screen dialog; the
 * fields, checks and request stay with the base class.
 */
#include "template5_app/components/setting/t5_change_pwd.h"

#include "template5_app/components/t5_button.h"
#include "template5_app/t5_dialog/t5_dialog.h"
#include "template5_app/t5_style.h"
#include "util/theme/t5_theme_manager.h"

T5ChangePwd::Look T5ChangePwd::look()
{
    // The default form's fields, labels and limits; the template-5 heading, outline and button.
    return kit::variant(sheetLook(), [](Look& l) {
        const auto& cs = t5Styles().passwordForm;
        l.sheet = false;
        l.centred = true;
        l.columnWidth = 0;
        l.title = cs.title;
        // Has to follow the line above, which replaces the whole title style, colour included.
        l.title.color = T5ThemeManager::instance().secondaryColor();
        l.titleGap = cs.titleGap;
        l.field.border = cs.fieldBorder;
        l.field.borderWidth = cs.fieldBorderWidth;
        l.error = cs.error;
        l.button = [](std::function<void()> onTap) -> QAbstractButton* {
            // Fetched again instead of captured, because the button is made after the enclosing
            // function has returned and its local reference is gone.
            const auto& cs = t5Styles().passwordForm;
            return new T5Button({.onTap = std::move(onTap), .height = cs.buttonHeight, .labelSize = cs.buttonTextSize});
        };
        l.spinner = cs.spinner;
        // The style holds a radius and the form wants the full side: a radius of 10 gives 20.
        l.spinnerSize = 2 * cs.spinnerRadius;
        l.spinnerStroke = cs.spinnerStroke;
    });
}

T5ChangePwd::T5ChangePwd(kit::PasswordChange::Send send, QWidget* parent)
    : ChangePwdDialog(look(), std::move(send), parent)
{
    setFixedHeight(formHeight);
}

engine::Route* T5ChangePwd::show(QWidget* context, kit::PasswordChange::Send send)
{
    return T5Dialog::full(new T5ChangePwd(std::move(send)), context);
}
