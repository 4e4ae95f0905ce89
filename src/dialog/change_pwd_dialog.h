#pragma once
// The default layout's password change, a sheet along the bottom edge: a grab handle, the title,
// the old password, the new one and the new one again (each with an eye that shows its text),
// the first reason that stops the change in red, and the update button, which gives way to a
// waiting ring while the site is asked. The settings drawer's password row and the account
// binding pages open it.
//
// The logic is the kit's PasswordChange: the one password character set of the log-in and
// sign-up forms, the checks in their order (a blank field, the two new texts differing, a new
// password too short), one request per tap, and the remembered password following the change.
// A refusal or a failure leaves the sheet open with what was typed and the reason on its red
// line. Success closes the sheet and says so in the success sheet, also when the player closed
// it while the site was asked: the password has changed either way.
//
// The Malaysia layout's dialog of the same name is another form; this one lives in its own
// namespace. The template-5 layout shows the same form with its own look (Look) inside a frame
// of its own.

#include "kit/form_submit.h"
#include "flows/password_change.h"
#include "kit/style.h"

#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
namespace engine {
class Route;
}
namespace kit {
class FormField;
class Spinner;
}  // namespace kit

namespace origin_dialog {

class ChangePwdDialog : public QWidget {
    Q_OBJECT
public:
    using Field = kit::PasswordChange::Field;

    // How the form is drawn.
    struct Look {
        // A sheet along the bottom edge: the grab handle over the form, on the sheet's panel
        // with rounded upper corners. Otherwise the bare form, for a frame of the caller's.
        bool sheet = true;
        // The form in the middle of its height (else at its top).
        bool centred = false;
        int columnWidth = 0;  // at most
        kit::TextStyle title;
        int titleGap = 0;
        kit::FieldStyle field;
        int rowHeight = 0;  // a label over its field
        int maxLength = 0;
        QString eyeWhileHidden;
        QString eyeWhileShown;
        kit::TextStyle error;
        // The update button, made with its tap (its text is set by the form).
        std::function<QAbstractButton*(std::function<void()> onTap)> button;
        QColor spinner;
        int spinnerSize = 0;
        qreal spinnerStroke = 0;
    };
    // The default layout's sheet.
    static Look sheetLook();

    // Without `send` the new password goes to the site.
    explicit ChangePwdDialog(kit::PasswordChange::Send send = {}, QWidget* parent = nullptr);
    ChangePwdDialog(Look look, kit::PasswordChange::Send send, QWidget* parent = nullptr);
    ~ChangePwdDialog() override;

    // Opens the sheet along the bottom edge of the window of `context`.
    static engine::Route* show(QWidget* context, kit::PasswordChange::Send send = {});

    QLineEdit* field(Field which) const;
    // The eye at the field's end.
    QAbstractButton* revealButton(Field which) const;
    // The red line; empty while it is not shown.
    QString errorText() const;
    bool busy() const;
    QAbstractButton* button() const { return button_; }
    // The sheet's grab handle; none for a form without the sheet.
    QAbstractButton* handle() const { return handle_; }

    // The update button's tap.
    void submit();

signals:
    // A submit has ended (also one a check stopped before sending).
    void submitted(kit::SubmitResult::Status status);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // What was typed goes to the change; the red line clears while it is sent.
    void takeTyped();
    void showBusy(bool busy);
    void retranslate();
    void dismiss();

    Look look_;
    kit::PasswordChange change_;
    QAbstractButton* handle_ = nullptr;
    QWidget* form_;
    QLabel* title_;
    QList<kit::FormField*> fields_;
    QLabel* error_;
    QAbstractButton* button_;
    kit::Spinner* spinner_;
};

}  // namespace origin_dialog
