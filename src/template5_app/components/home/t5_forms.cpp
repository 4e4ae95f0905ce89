/*
 * Opens the log-in and sign-up forms in the full-screen dialog and gives the two shared form pages
 * their template-5 look. Each widget hands its base constructor a Look: sizes and colours read
 * from styles and theme at that moment, plus callbacks the form uses later to make buttons and
 * show messages. The log-in form's way to sign-up closes its own dialog first and then goes
 * through openSignUp() like other callers.
 */
#include "template5_app/components/home/t5_forms.h"

#include "component/origin_style.h"
#include "engine/localization.h"
#include "engine/navigator.h"
#include "template5_app/components/home/t5_login_widget.h"
#include "template5_app/components/home/t5_register_widget.h"
#include "template5_app/components/t5_button.h"
#include "template5_app/t5_dialog/t5_dialog.h"
#include "template5_app/t5_style.h"
#include "util/route_util.h"
#include "util/theme/t5_theme_manager.h"

#include <QPointer>

namespace {

const T5ThemeManager& theme() { return T5ThemeManager::instance(); }

// A text of the forms in the theme's second colour.
kit::TextStyle accented(kit::TextStyle text, const QColor& accent)
{
    // Works on a copy, so the shared style keeps its own colour.
    text.color = accent;
    return text;
}

}  // namespace

namespace t5_forms {

engine::Route* openLogIn(QWidget* context) { return T5Dialog::full(new T5LoginWidget, context); }

engine::Route* openSignUp(QWidget* context, std::optional<QString> referralCode)
{
    // The optional is passed on whole, because no code and an empty code mean different things to
    // the form.
    return T5Dialog::full(new T5RegisterWidget(std::move(referralCode)), context);
}

}  // namespace t5_forms

// look() runs before the base class exists, so it may read styles and theme but nothing of the
// form itself.
T5LoginWidget::T5LoginWidget(QWidget* parent) : LoginPage(look(), parent) {}

LoginPage::Look T5LoginWidget::look()
{
    const auto& fs = t5Styles().forms;
    const QColor accent = theme().secondaryColor();
    // The named fields must follow the order in which the struct declares them; C++20 rejects any
    // other order.
    return {.pageFrame = false,
            .formHeight = formHeight,
            .heading = accented(fs.loginHeading, accent),
            .field = kit::variant(originStyles().loginPage.field, [&](kit::FieldStyle& s) { s.focusBorder = accent; }),
            .switchOn = accent,
            .switchOff = fs.switchOff,
            .button = [](const QString& text, std::function<void()> onTap) -> QAbstractButton* {
                // Runs after look() has returned, so it fetches the styles itself and does not
                // hold on to the local reference.
                const auto& fs = t5Styles().forms;
                return new T5Button(
                    {.title = text, .onTap = std::move(onTap), .height = fs.buttonHeight, .labelSize = fs.labelSize});
            },
            .footer = fs.footer,
            .link = accented(fs.link, accent),
            .showError = [](QWidget* context, const QString& text) { T5Dialog::errorMsg(context, text); },
            .openRegister = [](LoginPage* page) {
                // Never both forms at once: closing the sign-up returns to the page under them.
                QPointer<engine::Navigator> navigator = engine::Navigator::of(page);
                // The navigator was looked up first because closing the route may take the page
                // with it. From here on the page is not used again.
                if (engine::Route* route = route_util::routeOf(page))
                    route->close();
                // The QPointer turns null if the navigator is destroyed while the dialog closes;
                // no sign-up is opened then. The navigator, not the closed form, serves as the
                // context.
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
    const auto& fs = t5Styles().forms;
    const QColor accent = theme().secondaryColor();
    // The cancel button's text and border take the first colour of the button gradient.
    const QList<QColor>& buttonColors = theme().btnColor().colors;
    // A gradient from red to blue gives a red cancel button. An empty list has no first colour to
    // read, so the accent is used.
    const QColor cancelColor = buttonColors.isEmpty() ? accent : buttonColors.first();
    return {.pageFrame = false,
            .formHeight = formHeight,
            .heading = fs.signUpHeading,
            .siteTitle = accented(fs.siteTitle, accent),
            .headingGap = QStringLiteral(" "),
            .field = kit::variant(originStyles().registerPage.field,
                                  [&](kit::FieldStyle& s) {
                                      // Only these three values differ from the default sign-up
                                      // field; the rest of its style is kept.
                                      s.height = fs.signUpFieldHeight;
                                      s.focusBorder = accent;
                                      s.focusBorderWidth = fs.focusBorder;
                                  }),
            .fieldWidth = 0,
            .buildHidesFields = false,
            .codeRequired = true,
            .cancelButton = [cancelColor](const QString& text, std::function<void()> onTap) -> QAbstractButton* {
                const auto& fs = t5Styles().forms;
                // Both gradient ends are transparent, which leaves just the border and the label
                // visible. The colour is captured by value since the button is made after look()
                // has ended.
                return new T5Button({.title = text,
                                     .onTap = std::move(onTap),
                                     .height = fs.buttonHeight,
                                     .width = fs.signUpButtonWidth,
                                     .labelSize = fs.labelSize,
                                     .labelColor = cancelColor,
                                     .borderColor = cancelColor,
                                     .gradient = ThemeGradient::topToBottom({Qt::transparent, Qt::transparent})});
            },
            .submitButton = [](const QString& text, std::function<void()> onTap) -> QAbstractButton* {
                const auto& fs = t5Styles().forms;
                // Same height and width as the cancel button, so the pair matches; with no colours
                // given, T5Button's own defaults apply.
                return new T5Button({.title = text,
                                     .onTap = std::move(onTap),
                                     .height = fs.buttonHeight,
                                     .width = fs.signUpButtonWidth,
                                     .labelSize = fs.labelSize});
            },
            .buttonGap = fs.signUpButtonGap,
            .showError = [](QWidget* context, const QString& text) {
                // The title is translated when the message is shown, not when the form is made.
                // Sign-up passes a title for failure and for success, whereas log-in uses the
                // dialog's error message without one.
                T5Dialog::msg(context, text, i18n("registerErrorTitle"));
            },
            .showSuccess = [](QWidget* context, const QString& text) {
                T5Dialog::msg(context, text, i18n("regSucessTitle"));
            }};
}
