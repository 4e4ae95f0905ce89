#pragma once
// The log-in page of the default layout ("/login", and the money routes while nobody is logged
// in): the site logo, account and password, the keep-me switch, the log-in button, the jackpot
// panel and the link to sign-up, over the welcome backdrop.
//
// A layout that shows log-in as a form in a dialog gives the page another look: a plain form
// with a heading and without the page's frame (backdrop, logo, close button, jackpot panel), its
// own button, its own error box and its own way to sign-up. The steps stay the same.
//
// A log-in always remembers the account and password on the device; the token is kept while the
// keep-me switch is on and deleted when it is off. A successful log-in, and the close button,
// leave one home page: "/" opened and every other route removed.
//
// Partners: kit::logInFromForm (the one log-in step of these layouts), Settings (the token and
// the remembered pair read at start), ErrMsgDialog (refusals and failures), the jackpot panel
// (made by the layout's page table).

#include "kit/style.h"

#include <QCoroTask>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
namespace kit {
class Form;
class FormField;
class PageScaffold;
}

class LoginPage : public QWidget {
    Q_OBJECT
public:
    struct Look {
        // The page's frame; without it a plain form `formHeight` high under a heading.
        bool pageFrame = true;
        int formHeight = 0;
        kit::TextStyle heading;
        kit::FieldStyle field;
        QColor switchOn;
        QColor switchOff;
        // The log-in button.
        std::function<QAbstractButton*(const QString& text, std::function<void()> onTap)> button;
        kit::TextStyle footer;  // "not a member" and the keep-me text
        kit::TextStyle link;    // the sign-up link
        // Shows a refusal or a failure of the log-in over `context`.
        std::function<void(QWidget* context, const QString& text)> showError;
        // What the sign-up link does.
        std::function<void(LoginPage* page)> openRegister;
    };
    // The default layout's page.
    static Look pageLook();

    explicit LoginPage(QWidget* parent = nullptr);
    explicit LoginPage(Look look, QWidget* parent = nullptr);
    ~LoginPage() override;

    kit::FormField* accountField() const { return acc_; }
    kit::FormField* passwordField() const { return pwd_; }
    QAbstractButton* keepMeSwitch() const { return keepMe_; }
    bool keepMe() const;
    QAbstractButton* loginButton() const { return loginButton_; }
    // nullptr in a plain form.
    QAbstractButton* closeButton() const { return close_; }
    QLabel* heading() const { return heading_; }
    QAbstractButton* registerLink() const { return registerLink_; }
    QWidget* jackpotPanel() const { return jackpot_; }
    // Whether the stored token and the remembered pair have been read (storedRead() emitted).
    bool storedWasRead() const { return storedReads_ == 2; }

    // What the log-in button does.
    void submit();
    // What the close button does: a home page, and nothing else under it.
    void close();
    void openRegister();

signals:
    void storedRead();
    // The log-in has finished: `ok` when the player is logged in and home.
    void submitted(bool ok);

private:
    struct Input {
        QString account;
        QString password;
        bool keepSession = true;
    };
    QCoro::Task<void> readStoredToken();
    QCoro::Task<void> readRemembered();
    QCoro::Task<void> runSubmit(Input input);
    void noteRead();
    QHBoxLayout* keepRow(QWidget* parent);
    void arrangeAsPage();
    void arrangeAsForm();

    Look look_;
    kit::PageScaffold* scaffold_ = nullptr;
    kit::Form* form_ = nullptr;
    kit::FormField* acc_ = nullptr;
    kit::FormField* pwd_ = nullptr;
    QAbstractButton* keepMe_ = nullptr;
    QAbstractButton* loginButton_ = nullptr;
    QAbstractButton* close_ = nullptr;
    QAbstractButton* registerLink_ = nullptr;
    QWidget* jackpot_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* notMember_ = nullptr;
    int storedReads_ = 0;
};
