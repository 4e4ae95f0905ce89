#pragma once
// The sign-up dialog of the Malaysia layout: account, nickname, password and its confirmation,
// mobile number and referral code. Opened from the log-in dialog without a code (square, width
// 500) and from the home page with the code of the link (square, width 300). A successful sign-up
// logs the new account in, shows the server's message and then leaves one home page.

#include <QPointer>
#include <QWidget>
#include <optional>

class QLineEdit;
class QLabel;
class CustomButton;
namespace engine {
class Route;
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

    enum Field { Account, Nickname, Password, Confirmation, Mobile, Referral, FieldCount };
    QLineEdit* field(Field which) const { return m_fields[which]; }
    QString errorOf(Field which) const;
    CustomButton* registerButton() const { return m_registerButton; }
    std::optional<QString> referralCode() const { return m_code; }

    // Runs the sign-up (what the sign-up button does).
    void submit();

signals:
    // The sign-up has finished: `ok` when the account was made, logged in and "/" pushed.
    void submitted(bool ok);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    class Impl;
    friend class Impl;
    void build();
    bool validate();

    std::optional<QString> m_code;
    QLineEdit* m_fields[FieldCount] = {};
    QLabel* m_errors[FieldCount] = {};
    CustomButton* m_registerButton = nullptr;
    bool m_busy = false;
};
