#pragma once
// The password change of every layout without its look (the Malaysia password dialog, the
// default layout's sheet, the template-5 form): the three fields with the one password
// character set of the log-in and sign-up forms, their checks, and the one request of a submit.
//
// The Malaysia dialog shows a message under each field (fieldError) and the mismatch above its
// button; the default sheet shows the first failed check alone (firstError). submit() sends
// nothing while either would stop it. After the site has taken the new password, a remembered
// password of this account is replaced by the new one, or removed when that write fails, so
// the next log-in does not offer the old one.

#include "kit/form_submit.h"
#include "kit/text_rules.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

namespace kit {

class PasswordChange : public FormSubmitter {
public:
    // HttpConnect::updatePassword or a double: true when the site took the new password.
    using Send = std::function<QCoro::Task<bool>(QString oldPassword, QString newPassword)>;

    enum class Field { old, fresh, confirmation };
    // The fields in the order every form shows them.
    static constexpr Field kFields[] = {Field::old, Field::fresh, Field::confirmation};
    // The label of a field (a translation key).
    static const char* labelKey(Field field);

    static constexpr int kMinLength = 6;
    // Every field: the password set of the log-in and sign-up forms, no length limit.
    static constexpr text_rules::Rule fieldRule{text_rules::CharSet::Password, 0};

    explicit PasswordChange(Send send = siteSend());
    static Send siteSend();

    QString oldPassword;
    QString newPassword;
    QString confirmation;
    // The three texts as the screen's fields hold them.
    void take(const std::function<QString(Field field)>& typed);

    // The message under one field of the Malaysia form (translated), none when it passes: an
    // empty field (blanks aside) names what is missing; the new password and its confirmation
    // need kMinLength characters.
    static std::optional<QString> fieldError(Field field, const QString& text);
    // The first failed check of the whole form, in the default sheet's order: an empty field,
    // the new password and its confirmation differing, the new password too short.
    std::optional<QString> firstError() const;

    // Sends the trimmed old and new password unless a check fails (invalid, with its text).
    // On sent, the remembered password has been dealt with before the result comes.
    QCoro::Task<SubmitResult> submit();

private:
    Send send_;
};

}  // namespace kit
