#include "template5_app/components/home/t5_forms.h"

#include "component/origin_style.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "template5_app/components/home/t5_login_widget.h"
#include "template5_app/components/home/t5_register_widget.h"
#include "template5_app/components/t5_button.h"
#include "template5_app/page/t5_home_page.h"
#include "template5_app/t5_dialog/t5_dialog.h"
#include "util/route_util.h"
#include "util/theme/t5_theme_manager.h"

#include <QPointer>

namespace {

constexpr QRgb switchOff = 0xFF9498A1;
constexpr qreal loginHeadingSize = 36;
constexpr qreal signUpHeadingSize = 18;
constexpr qreal siteTitleSize = 24;
constexpr qreal footerSize = 14;
constexpr qreal linkSize = 18;
constexpr qreal labelSize = 14;
constexpr qreal buttonHeight = 39;
constexpr qreal signUpButtonWidth = 120;
constexpr int signUpButtonGap = 20;
constexpr int signUpFieldHeight = 40;
constexpr qreal focusBorder = 2;

const T5ThemeManager& theme() { return T5ThemeManager::instance(); }

}  // namespace

namespace t5_forms {

engine::Route* openLogIn(QWidget* context) { return T5Dialog::full(new T5LoginWidget, context); }

engine::Route* openSignUp(QWidget* context, std::optional<QString> referralCode)
{
    return T5Dialog::full(new T5RegisterWidget(std::move(referralCode)), context);
}

}  // namespace t5_forms

namespace {

// The home page opens the forms and the contacts sheet through these.
const bool plugged = (T5HomePage::plugPart(&T5HomeParts::logIn, [](QWidget* context) { t5_forms::openLogIn(context); }),
                      T5HomePage::plugPart(&T5HomeParts::signUp,
                                           [](QWidget* context, const std::optional<QString>& code) {
                                               t5_forms::openSignUp(context, code);
                                           }),
                      T5HomePage::plugPart(&T5HomeParts::contacts, [](QWidget* context) { T5Dialog::bottomSheet(context); }),
                      true);

}  // namespace

T5LoginWidget::T5LoginWidget(QWidget* parent) : LoginPage(look(), parent) {}

LoginPage::Look T5LoginWidget::look()
{
    const QColor accent = theme().secondaryColor();
    return {.pageFrame = false,
            .formHeight = formHeight,
            .heading = {.fontSize = loginHeadingSize, .color = accent},
            .field = kit::variant(origin_style::login_page::field(), [&](kit::FieldStyle& s) { s.focusBorder = accent; }),
            .switchOn = accent,
            .switchOff = QColor::fromRgba(switchOff),
            .button = [](const QString& text, std::function<void()> onTap) -> QAbstractButton* {
                return new T5Button({.title = text, .onTap = std::move(onTap), .height = buttonHeight, .labelSize = labelSize});
            },
            .footer = {.fontSize = footerSize, .color = Qt::white},
            .link = {.fontSize = linkSize, .color = accent},
            .showError = [](QWidget* context, const QString& text) { T5Dialog::errorMsg(context, text); },
            .openRegister = [](LoginPage* page) {
                // Never both forms at once: closing the sign-up returns to the page under them.
                QPointer<engine::Navigator> navigator = engine::Navigator::of(page);
                if (engine::Route* route = route_util::routeOf(page))
                    route->close();
                if (navigator)
                    t5_forms::openSignUp(navigator);
            }};
}

T5RegisterWidget::T5RegisterWidget(std::optional<QString> code, QWidget* parent)
    : RegisterPage(std::move(code), look(), parent)
{
}

RegisterPage::Look T5RegisterWidget::look()
{
    const QColor accent = theme().secondaryColor();
    // The cancel button's text and border take the first colour of the button gradient.
    const QList<QColor>& buttonColors = theme().btnColor().colors;
    const QColor cancelColor = buttonColors.isEmpty() ? accent : buttonColors.first();
    return {.pageFrame = false,
            .formHeight = formHeight,
            .heading = {.fontSize = signUpHeadingSize, .color = Qt::white},
            .siteTitle = {.fontSize = siteTitleSize, .weight = QFont::Bold, .color = accent},
            .headingGap = QStringLiteral(" "),
            .field = kit::variant(origin_style::register_page::field(),
                                  [&](kit::FieldStyle& s) {
                                      s.height = signUpFieldHeight;
                                      s.focusBorder = accent;
                                      s.focusBorderWidth = focusBorder;
                                  }),
            .fieldWidth = 0,
            .buildHidesFields = false,
            .codeRequired = true,
            .cancelButton = [cancelColor](const QString& text, std::function<void()> onTap) -> QAbstractButton* {
                return new T5Button({.title = text,
                                     .onTap = std::move(onTap),
                                     .height = buttonHeight,
                                     .width = signUpButtonWidth,
                                     .labelSize = labelSize,
                                     .labelColor = cancelColor,
                                     .borderColor = cancelColor,
                                     .gradient = ThemeGradient::topToBottom({Qt::transparent, Qt::transparent})});
            },
            .submitButton = [](const QString& text, std::function<void()> onTap) -> QAbstractButton* {
                return new T5Button({.title = text,
                                     .onTap = std::move(onTap),
                                     .height = buttonHeight,
                                     .width = signUpButtonWidth,
                                     .labelSize = labelSize});
            },
            .buttonGap = signUpButtonGap,
            .showError = [](QWidget* context, const QString& text) {
                T5Dialog::msg(context, text, i18n("registerErrorTitle"));
            },
            .showSuccess = [](QWidget* context, const QString& text) {
                T5Dialog::msg(context, text, i18n("regSucessTitle"));
            }};
}
