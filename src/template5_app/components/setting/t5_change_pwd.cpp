#include "template5_app/components/setting/t5_change_pwd.h"

#include "template5_app/components/t5_button.h"
#include "template5_app/page/t5_home_page.h"
#include "template5_app/t5_dialog/t5_dialog.h"
#include "util/theme/t5_theme_manager.h"

namespace {

constexpr qreal titleSize = 36;
constexpr int titleGap = 10;
constexpr QRgb fieldBorder = 0xFFB8BBBD;
constexpr QRgb error = 0xFFF44336;
constexpr qreal errorSize = 14;
constexpr qreal buttonHeight = 40;
constexpr qreal buttonTextSize = 14;
constexpr int spinnerRadius = 20;
constexpr qreal spinnerStroke = 4;

}  // namespace

T5ChangePwd::Look T5ChangePwd::look()
{
    // The default form's fields, labels and limits; the template-5 heading, outline and button.
    return kit::variant(sheetLook(), [](Look& l) {
        l.sheet = false;
        l.centred = true;
        l.columnWidth = 0;
        l.title = {.fontSize = titleSize, .color = T5ThemeManager::instance().secondaryColor()};
        l.titleGap = titleGap;
        l.field.border = QColor::fromRgba(fieldBorder);
        l.field.borderWidth = 1;
        l.error = {.fontSize = errorSize, .color = QColor::fromRgba(error)};
        l.button = [](std::function<void()> onTap) -> QAbstractButton* {
            return new T5Button({.onTap = std::move(onTap), .height = buttonHeight, .labelSize = buttonTextSize});
        };
        l.spinner = Qt::white;
        l.spinnerSize = 2 * spinnerRadius;
        l.spinnerStroke = spinnerStroke;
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

namespace {
const bool plugged =
    (T5HomePage::plugPart(&T5HomeParts::changePassword, [](QWidget* context) { T5ChangePwd::show(context); }), true);
}  // namespace
