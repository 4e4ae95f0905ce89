#pragma once
// The log-in dialog of the Malaysia layout and the two buttons that open it.
//
// LoginDialog is the body of a square dialog (MyDialog::square, width 500): account and password,
// the remember box filled from the pair remembered on the device, the log-in button, the link to
// the sign-up dialog, the language flags and the app download panel. A successful log-in leaves
// one home page: "/" is pushed and every route below it removed, so home pages (each with its own
// link listener and timers) never pile up.

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QLabel;
class CustomCheckBox;
class CustomButton;
namespace engine {
class Route;
}

class LoginDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kDialogWidth = 500;

    explicit LoginDialog(QWidget* parent = nullptr);
    ~LoginDialog() override;

    // Opens the dialog in a square frame over `context`; the handle of its route.
    static engine::Route* open(QWidget* context);

    QLineEdit* accountField() const { return m_acc; }
    QLineEdit* passwordField() const { return m_pwd; }
    CustomCheckBox* rememberBox() const { return m_rememberBox; }
    bool remember() const { return m_remember; }
    CustomButton* loginButton() const { return m_loginButton; }
    // The underlined sign-up link; nullptr for a build that offers no sign-up.
    QLabel* registerLink() const { return m_registerLink; }
    // The messages shown under the two fields ("" when the field passes).
    QString accountError() const;
    QString passwordError() const;

    // Runs the log-in (what the log-in button does).
    void submit();
    // Opens the sign-up dialog over this one, which stays open beneath it.
    void openRegisterDialog();
    // A tap on a language flag.
    void chooseLanguage(const QString& code);

signals:
    // The log-in has finished: `ok` when the session was set up and "/" pushed.
    void submitted(bool ok);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    class Impl;
    friend class Impl;
    void build();
    bool validate();

    QLineEdit* m_acc = nullptr;
    QLineEdit* m_pwd = nullptr;
    QLabel* m_accError = nullptr;
    QLabel* m_pwdError = nullptr;
    CustomCheckBox* m_rememberBox = nullptr;
    CustomButton* m_loginButton = nullptr;
    QLabel* m_registerLink = nullptr;
    bool m_remember = false;
    bool m_busy = false;
};

// The large log-in button at the left of the home page's app bar (80 x 62).
class LoginButton : public QWidget {
    Q_OBJECT
public:
    explicit LoginButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The small log-in button under the app bar (90 x 28).
class SmallLoginButton : public QWidget {
    Q_OBJECT
public:
    explicit SmallLoginButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
