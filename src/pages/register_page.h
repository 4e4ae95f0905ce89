#pragma once
// The sign-up page of the default layout ("/register" with the start link's referral code, the
// home page's link listener, the share page's "open in app"): account, nickname, password twice,
// mobile and referral code. A sign-up registers the account, logs in with it and keeps the token
// (it remembers no account and password), then confirms in a message whose OK returns to "/"
// alone, logged in.
//
// A layout that shows sign-up as a form in a dialog gives the page another look: a plain form
// under a heading, without the page's frame, its own buttons and boxes, and its own stricter
// checks (the mobile and the referral code always asked for). The steps stay the same.
//
// A code given to the page fills the referral field and locks it; an empty one leaves the field
// empty for the player to fill. Without one the site's default referral code fills it, when the
// site has one.
//
// Partners: session_flow::signUp (the requests and what is kept), the site information
// (AuthManager, fetched when missing), ModelDialog (check failures, failures, the success).

#include "kit/style.h"

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
namespace kit {
class Form;
class FormField;
class PageScaffold;
}

class RegisterPage : public QWidget {
    Q_OBJECT
public:
    struct Look {
        // The page's frame; without it a plain form `formHeight` high under a heading.
        bool pageFrame = true;
        int formHeight = 0;
        // The heading: the text of "registerTitle", `headingGap`, then the site's title.
        kit::TextStyle heading;
        kit::TextStyle siteTitle;
        QString headingGap;
        kit::FieldStyle field;
        int fieldWidth = 0;  // 0: the form's width
        // Whether the build's flags may hide the nickname and the mobile.
        bool buildHidesFields = true;
        bool codeRequired = false;
        std::function<QAbstractButton*(const QString& text, std::function<void()> onTap)> cancelButton;
        std::function<QAbstractButton*(const QString& text, std::function<void()> onTap)> submitButton;
        int buttonGap = 0;
        // A failed check, a refusal or a failure, shown over `context`.
        std::function<void(QWidget* context, const QString& text)> showError;
        // The site's words after a sign-up.
        std::function<void(QWidget* context, const QString& text)> showSuccess;
    };
    // The default layout's page.
    static Look pageLook();

    explicit RegisterPage(std::optional<QString> code, QWidget* parent = nullptr);
    RegisterPage(std::optional<QString> code, Look look, QWidget* parent = nullptr);
    ~RegisterPage() override;

    std::optional<QString> code() const { return code_; }

    kit::FormField* accountField() const { return acc_; }
    // nullptr while the build hides the nickname or the mobile.
    kit::FormField* nicknameField() const { return nickname_; }
    kit::FormField* passwordField() const { return pwd_; }
    kit::FormField* confirmField() const { return confirm_; }
    kit::FormField* mobileField() const { return mobile_; }
    kit::FormField* codeField() const { return referral_; }
    QAbstractButton* submitButton() const { return submit_; }
    QAbstractButton* cancelButton() const { return cancel_; }
    // nullptr in a plain form.
    QAbstractButton* closeButton() const { return close_; }
    QLabel* heading() const { return heading_; }
    QString headTitle() const;
    // Whether the referral field has its start value (the code given, or the site's).
    bool referralReady() const { return referralReady_; }

    // The translation key of the first check the entries fail, in the page's order; none when
    // they pass.
    struct Entries {
        QString account;
        QString password;
        QString passwordAgain;
        QString mobile;
        bool mobileHidden = false;
        QString code;
        bool codeRequired = false;
    };
    static std::optional<const char*> firstFailure(const Entries& entries);

    // What the sign-up button does.
    void submit();
    // What the close and cancel buttons do.
    void close();

signals:
    // The sign-up has finished: `ok` when the account exists and the player is logged in.
    void submitted(bool ok);
    // The site's default referral code has been looked for.
    void referralLookedUp();

private:
    struct Input {
        QString account;
        QString nickname;
        QString password;
        QString passwordAgain;
        QString mobile;
        QString code;
    };
    QCoro::Task<void> fillSiteReferral();
    QCoro::Task<void> runSubmit(Input input);
    void refreshHead();
    void arrangeAsPage(QWidget* body);
    void arrangeAsForm(QWidget* body);
    QString headText() const;

    Look look_;
    std::optional<QString> code_;
    kit::PageScaffold* scaffold_ = nullptr;
    kit::Form* form_ = nullptr;
    kit::FormField* acc_ = nullptr;
    kit::FormField* nickname_ = nullptr;
    kit::FormField* pwd_ = nullptr;
    kit::FormField* confirm_ = nullptr;
    kit::FormField* mobile_ = nullptr;
    kit::FormField* referral_ = nullptr;
    QAbstractButton* submit_ = nullptr;
    QAbstractButton* cancel_ = nullptr;
    QAbstractButton* close_ = nullptr;
    QLabel* heading_ = nullptr;
    bool referralReady_ = false;
};
