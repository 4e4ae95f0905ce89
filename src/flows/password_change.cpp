/*
 * Checks three typed passwords and sends the change. take() or direct assignment fills the fields
 * first, because submit() reads whatever they hold when it starts. Checks and request work on
 * trimmed copies, so the fields keep their blanks.
 */
#include "flows/password_change.h"

#include "engine/localization.h"
#include "networking/http_connect.h"
#include "services/auth_manager.h"
#include "services/settings.h"

namespace kit {

// An empty function also falls back to the site's request, so submit() never calls an empty send_.
PasswordChange::PasswordChange(Send send) : send_(send ? std::move(send) : siteSend()) {}

PasswordChange::Send PasswordChange::siteSend()
{
    return [](QString oldPassword, QString newPassword) {
        return HttpConnect::instance().updatePassword(std::move(oldPassword), std::move(newPassword));
    };
}

const char* PasswordChange::labelKey(Field field)
{
    switch (field) {
    case Field::old:
        return tk("oldPwdTitle");
    case Field::fresh:
        return tk("newPwdTitle");
    case Field::confirmation:
        return tk("confirmPwdTitle");
    }
    return tk("oldPwdTitle");
}

std::optional<QString> PasswordChange::fieldError(Field field, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return field == Field::confirmation ? i18n("emtyError") : i18n("passwordControllerChekNull");
    // The old password is exempt, so one shorter than kMinLength can still be replaced. "abc12 "
    // trims to 5 characters and fails as a new one.
    if (field != Field::old && trimmed.size() < kMinLength)
        return i18n("pwdNotLongEnough");
    return std::nullopt;
}

void PasswordChange::take(const std::function<QString(Field field)>& typed)
{
    oldPassword = typed(Field::old);
    newPassword = typed(Field::fresh);
    confirmation = typed(Field::confirmation);
}

std::optional<QString> PasswordChange::firstError() const
{
    const QString fresh = newPassword.trimmed();
    if (oldPassword.trimmed().isEmpty() || fresh.isEmpty() || confirmation.trimmed().isEmpty())
        return i18n("emtyError");
    // Compared before the length: "abc" against "abd" reports the mismatch. Once both are equal,
    // one length check covers both.
    if (fresh != confirmation.trimmed())
        return i18n("pwdNotMatchErr");
    if (fresh.size() < kMinLength)
        return i18n("pwdNotLongEnough");
    return std::nullopt;
}

QCoro::Task<SubmitResult> PasswordChange::submit()
{
    if (const std::optional<QString> error = firstError())
        co_return SubmitResult{SubmitResult::Status::invalid, *error, nullptr};
    // The new password and account are copied before the wait, so edits or a session change
    // meanwhile cannot alter which pair is remembered.
    const QString fresh = newPassword.trimmed();
    const std::optional<User>& user = AuthManager::instance().user();
    const QString account = user ? user->account : QString();
    std::function<QCoro::Task<bool>()> request = [send = send_, old = oldPassword.trimmed(), fresh] {
        return send(old, fresh);
    };
    SubmitResult result = co_await submitThrough(std::move(request));
    // Any other result leaves the remembered password untouched.
    if (result.sent())
        co_await Settings::instance().rememberChangedPassword(account, fresh);
    co_return result;
}

}  // namespace kit
