#pragma once
// The Malaysia password change: the site's logo, the old password, the new one and the new one
// again, each field with its message under it, the mismatch in red over the button, and the
// button that turns into a spinner while the site is asked. The pop menu and the report centre's
// account-binding tab show it in the square frame, 280 wide.
//
// The logic is the kit's PasswordChange: the one password character set of the log-in and
// sign-up forms, the checks, one request per submit, and the remembered password replaced by the
// new one once the site has taken it. Every answer but success leaves the dialog open with what
// was typed, the button back and the reason shown.

#include "kit/form_submit.h"
#include "flows/password_change.h"

#include <QWidget>

class QLabel;
class QLineEdit;
namespace kit {
class GradientButton;
}
namespace engine {
class Route;
}
namespace kit {
class Form;
class FormField;
class Spinner;
}  // namespace kit

class ChangePwdDialog : public QWidget {
    Q_OBJECT
public:
    using Field = kit::PasswordChange::Field;

    // Without `send` the new password goes to the site.
    explicit ChangePwdDialog(kit::PasswordChange::Send send = {}, QWidget* parent = nullptr);
    ~ChangePwdDialog() override;

    // Opens it in the square frame over `context`.
    static engine::Route* open(QWidget* context);
    // The label box of the current language: Chinese 80 (its characters spread over it), English
    // 105, every other language 100.
    static int labelWidthFor(const QString& languageText);

    QLineEdit* field(Field which) const;
    // The message under a field ("" while it passes).
    QString fieldError(Field which) const;
    // The red line over the button; empty when it is not shown.
    QString errorText() const;
    bool busy() const;
    kit::GradientButton* button() const { return button_; }

    // The button's tap.
    void submit();

signals:
    // A submit has ended (not after a check stopped it before sending).
    void submitted(kit::SubmitResult::Status status);

private:
    // What was typed goes to the change; the red line clears while it is sent.
    void takeTyped();
    void showBusy(bool busy);
    void retranslate();

    kit::PasswordChange change_;
    kit::Form* form_;
    QList<kit::FormField*> fields_;
    QLabel* error_;
    kit::GradientButton* button_;
    kit::Spinner* spinner_;
};
