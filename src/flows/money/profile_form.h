#pragma once
// The player's profile as the account-binding screens edit it, without their look: the member
// view's values in fourteen fields, which of them the player may change, the withdrawal PIN
// set once, and the body of HttpConnect::setUserInfo with its fourteen keys.
//
// Saving waits for the profile: before it has loaded, a save would write empty texts over the
// player's data. Until the account is bound the PIN may be left out, but once typed it must be
// the four digits the withdrawal form asks for; a shorter one would lock the player out of
// withdrawals.

#include "kit/birthday_picker.h"
#include "model/json_data.h"
#include "model/me_view.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <array>
#include <optional>

namespace kit {

class ProfileForm {
public:
    enum class Field {
        account,
        currency,
        realName,
        birthday,
        mobile,
        wechat,
        qq,
        skype,
        zalo,
        whatsapp,
        facebook,  // kept and sent back; no screen shows it
        telegram,
        email,
        other,
    };
    static constexpr int fieldCount = 14;

    // The loaded member view fills every field (an absent value gives ""); the PIN is left
    // as it is.
    void load(const MeViewData& view, const QString& currency);
    bool loaded() const { return view_.has_value(); }
    // Bound once the site says so ("bind_flag" other than 0).
    bool bound() const { return view_ && view_->bindFlag != 0; }

    const QString& text(Field field) const { return texts_.at(static_cast<int>(field)); }
    void setText(Field field, const QString& text) { texts_.at(static_cast<int>(field)) = text; }
    // Account and currency never change; name, birthday and mobile only until bound; the
    // further contacts only while their section is open.
    bool editable(Field field) const;

    // The section of further contacts (WeChat to others).
    bool othersOpen() const { return othersOpen_; }
    void toggleOthers() { othersOpen_ = !othersOpen_; }

    // The withdrawal PIN field (shown until bound): the text as typed.
    void setPin(const QString& text) { pin_ = text; }
    // The PIN field's red border: a PIN typed but not four digits.
    bool pinInError() const;

    // The date picked for the birthday, as "yyyy-MM-dd".
    static QString birthdayText(QDate day);
    // The picker's days: from 1 January 1900 to today.
    static QDate firstBirthday() { return kit::firstBirthday(); }

    // Save is on once the profile has loaded and the PIN, if typed, is four digits.
    bool canSave() const;
    // The fourteen keys; "withdrawal_password" only while not bound and a valid PIN is typed.
    QVariantMap map() const;
    JsonData body() const;

    // The translation key of the message for a refused save.
    static QString refusedKey();

private:
    std::optional<MeViewData> view_;
    std::array<QString, fieldCount> texts_;
    bool othersOpen_ = false;
    std::optional<QString> pin_;
};

}  // namespace kit
