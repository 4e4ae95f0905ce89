/*
 * Holds the profile's texts and editing rules between the loaded member view and the body of a
 * save, with no widgets involved. load() copies the view into view_ and the texts; the bind flag
 * kept there then decides, through bound(), what may be edited and whether a PIN counts. canSave()
 * has to hold before map() is sent, because map() does not refuse an unloaded profile or a bad PIN
 * but merely leaves those keys out.
 */
#include "flows/money/profile_form.h"

#include "engine/localization.h"
#include "networking/http_connect.h"
#include "util/money_input.h"

namespace kit {

void ProfileForm::load(const MeViewData& view, const QString& currency)
{
    view_ = view;
    // An absent value is written as an empty text, so a second load also clears what an earlier
    // one put there.
    const auto put = [this](Field field, const std::optional<QString>& value) { setText(field, value.value_or(QString())); };
    setText(Field::account, view.account);
    setText(Field::currency, currency);
    put(Field::realName, view.realName);
    put(Field::birthday, view.birthday);
    const Contact& c = view.contact;
    put(Field::mobile, c.mobile);
    put(Field::wechat, c.wechat);
    put(Field::qq, c.qq);
    put(Field::skype, c.skype);
    put(Field::zalo, c.zalo);
    put(Field::whatsapp, c.whatsapp);
    put(Field::facebook, c.facebook);
    put(Field::telegram, c.telegram);
    put(Field::email, c.email);
    put(Field::other, c.other);
}

bool ProfileForm::editable(Field field) const
{
    switch (field) {
    case Field::account:
    case Field::currency:
    // Named here because the default branch would open it along with the other contacts.
    case Field::facebook:
        return false;
    case Field::realName:
    case Field::birthday:
    case Field::mobile:
        return !bound();
    default:
        return othersOpen_;
    }
}

bool ProfileForm::pinInError() const
{
    // An untouched or emptied PIN is no error, while "12" is one until two more digits follow.
    return !bound() && pin_ && !pin_->isEmpty() && !money_input::isPin(*pin_);
}

QString ProfileForm::birthdayText(QDate day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

bool ProfileForm::canSave() const { return loaded() && !pinInError(); }

QVariantMap ProfileForm::map() const
{
    // Account and currency are shown but not sent.
    QVariantMap form;
    if (view_)
        form.insert(QStringLiteral("bind_flag"), view_->bindFlag);
    form.insert(QStringLiteral("real_name"), text(Field::realName));
    form.insert(QStringLiteral("birthday"), text(Field::birthday));
    if (!bound() && pin_ && money_input::isPin(*pin_))
        form.insert(QStringLiteral("withdrawal_password"), *pin_);
    form.insert(QStringLiteral("mobile"), text(Field::mobile));
    form.insert(QStringLiteral("wechat"), text(Field::wechat));
    form.insert(QStringLiteral("qq"), text(Field::qq));
    form.insert(QStringLiteral("skype"), text(Field::skype));
    form.insert(QStringLiteral("zalo"), text(Field::zalo));
    form.insert(QStringLiteral("whatsapp"), text(Field::whatsapp));
    form.insert(QStringLiteral("facebook"), text(Field::facebook));
    form.insert(QStringLiteral("telegram"), text(Field::telegram));
    form.insert(QStringLiteral("email"), text(Field::email));
    form.insert(QStringLiteral("other"), text(Field::other));
    return form;
}

JsonData ProfileForm::body() const { return HttpConnect::setUserInfoBody(map()); }

QString ProfileForm::refusedKey() { return QLatin1String(tk("profileSaveRefused")); }

}  // namespace kit
