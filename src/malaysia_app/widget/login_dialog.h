#pragma once
// The log-in dialog of the Malaysia layout and the two buttons that open it.
//
// LoginDialog is the body of a square dialog (MyDialog::square, width 500): account and password,
// the remember box filled from the pair remembered on the device, the log-in button, the link to
// the sign-up dialog, the language flags and the app download panel. A successful log-in leaves
// one home page: "/" is pushed and every route below it removed, so home pages (each with its own
// link listener and timers) never pile up.
//
// Partners: session_flow::logIn, AuthManager (token, user), Settings (remembered pair, token,
// language), SocketIOConnect (closed at a language switch), RegisterDialog, AppDlWidget.

#include "kit/tappable.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPainter;
namespace kit {
class GradientButton;
class CheckBox;
}
namespace engine {
class Route;
}
namespace kit {
class Form;
class FormField;
}

class LoginDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kDialogWidth = 500;

    explicit LoginDialog(QWidget* parent = nullptr);
    ~LoginDialog() override;

    // Opens a log-in dialog in a square frame over `context`; the handle of its route.
    static engine::Route* open(QWidget* context);

    QLineEdit* accountField() const;
    QLineEdit* passwordField() const;
    kit::CheckBox* rememberBox() const { return m_rememberBox; }
    bool remember() const { return m_remember; }
    // Whether the remembered pair has been read (rememberedLoaded() has been emitted).
    bool rememberedRead() const { return m_rememberedRead; }
    kit::GradientButton* loginButton() const { return m_loginButton; }
    // The underlined sign-up link; nullptr for a build that offers no sign-up.
    QLabel* registerLink() const { return m_registerLink; }
    // The language flags in their order, each named after its label ("EN", "Malaysia", ...).
    QList<QWidget*> flags() const { return m_flags; }
    // The messages shown under the two fields ("" when the field passes).
    QString accountError() const;
    QString passwordError() const;

    // Runs the log-in (what the log-in button does).
    void submit();
    // Opens the sign-up dialog over this one, which stays open beneath it.
    void openRegisterDialog();
    // A tap on a language flag.
    static void chooseLanguage(const QString& code);

    // The width of the fields' label box for a language text.
    static int labelWidthFor(const QString& languageText);

signals:
    // The remembered pair has been read (and, when one was found, put into the fields).
    void rememberedLoaded();
    // The log-in has finished: `ok` when the session was set up and "/" pushed.
    void submitted(bool ok);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // What the form hands its controller.
    struct Input {
        QString account;
        QString password;
        bool remember = false;
    };
    QCoro::Task<void> loadRemembered();
    QCoro::Task<void> runSubmit(Input input);
    void retranslate();

    kit::Form* m_form = nullptr;
    kit::FormField* m_acc = nullptr;
    kit::FormField* m_pwd = nullptr;
    QLabel* m_rememberText = nullptr;
    kit::CheckBox* m_rememberBox = nullptr;
    kit::GradientButton* m_loginButton = nullptr;
    QLabel* m_registerHint = nullptr;
    QLabel* m_registerLink = nullptr;
    QLabel* m_languageTitle = nullptr;
    QList<QWidget*> m_flags;
    bool m_remember = false;
    bool m_rememberedRead = false;
};

// What the two log-in buttons share: a tap opens the log-in dialog, the size is the button's
// own, and the title is drawn again when the language changes. Each paints its own look.
class LoginOpener : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    QSize sizeHint() const override;
    // The pixel size the title is written at in `room`: `wanted` while the title, broken between
    // words onto the lines the room's height holds, fits it; else the largest size that does.
    static int titleSize(const QString& title, QFont font, int wanted, QSizeF room);

protected:
    LoginOpener(QSize size, QWidget* parent);
    // The title ("loginBtnTitle") centred in `room`, whole: see titleSize.
    void drawTitle(QPainter& p, const QRect& room, int wantedSize) const;

private:
    QSize size_;
};

// The large log-in button at the left of the home page's app bar (80 x 62), in the outline and
// colours of the current theme.
class LoginButton : public LoginOpener {
    Q_OBJECT
public:
    explicit LoginButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The small log-in button under the app bar (90 x 28).
class SmallLoginButton : public LoginOpener {
    Q_OBJECT
public:
    explicit SmallLoginButton(QWidget* parent = nullptr);
    // Its title's font at the size asked, made from the font it has (`base`); a title too wide
    // for the button is written smaller (titleSize).
    static QFont textFont(QFont base);

protected:
    void paintEvent(QPaintEvent* event) override;
};
