#pragma once
// The sign-up dialog of the Malaysia layout: account, nickname, password and its confirmation,
// mobile number and referral code. Opened from the log-in dialog without a code (square, width
// 500) and from the home page with the code of the link (square, width 300).
//
// A successful sign-up logs the new account in, shows the server's message and, once the player
// has seen it, leaves one home page. The flow only ever closes what it opened itself: when the
// log-in after the sign-up fails, this dialog stays open under the message.
//
// Partners: session_flow::signUp, kit::site::info, AuthManager, Settings (token).

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <optional>

class QLineEdit;
namespace kit {
class OutlinedText;
class GradientButton;
}
namespace engine {
class Route;
}
namespace kit {
class Form;
class FormField;
}

class RegisterDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kWidthFromLogin = 500;
    static constexpr qreal kWidthFromHome = 300;

    explicit RegisterDialog(std::optional<QString> referralCode = std::nullopt, QWidget* parent = nullptr);
    ~RegisterDialog() override;

    // Opens a sign-up dialog in a square frame over `context` at `width`; the handle of its route.
    static engine::Route* open(QWidget* context, std::optional<QString> referralCode, qreal width);

    // In the order the form shows them.
    enum Field { Account, Nickname, Password, Confirmation, Mobile, Referral, FieldCount };
    QLineEdit* field(Field which) const;
    // The field's message ("" while it passes).
    QString errorOf(Field which) const;
    kit::GradientButton* registerButton() const { return m_registerButton; }
    std::optional<QString> referralCode() const { return m_code; }

    // Runs the sign-up (what the sign-up button does).
    void submit();

signals:
    // The referral field has its starting text (at once, or once the site information came).
    void referralReady();
    // The sign-up has finished: `ok` when the account was made and logged in.
    void submitted(bool ok);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // What the form hands its controller, trimmed.
    struct Input {
        QString account;
        QString nickname;
        QString password;
        QString confirmation;
        QString mobile;
        QString code;
    };
    Input read() const;
    QCoro::Task<void> fillReferral();
    QCoro::Task<void> runSubmit(Input input);
    void retranslate();

    std::optional<QString> m_code;
    kit::Form* m_form = nullptr;
    kit::FormField* m_fields[FieldCount] = {};
    kit::OutlinedText* m_title = nullptr;
    kit::GradientButton* m_registerButton = nullptr;
};
