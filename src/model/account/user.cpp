#include "model/account/user.h"

#include "model/json_reader.h"

user::Role user::Role::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("Role");
    o.expect("type", JsonKind::Text, Presence::Optional);
    return Role{o.optText("name")};
}

namespace {
// True only for the number 1; any other value of any kind, absence included, is false.
bool isNumberOne(const JsonValue& v) { return v.isNumber() && v.toNumber("flag") == 1.0; }

// Text read as a whole number (optional sign, decimal digits, blanks around) equal to 1.
bool textIsWholeOne(const QString& text) {
    QStringView t = QStringView(text).trimmed();
    if (t.startsWith(u'+') || t.startsWith(u'-')) {
        if (t.startsWith(u'-')) return false;  // no negative number is 1
        t = t.mid(1);
    }
    if (t.isEmpty()) return false;
    bool sawOne = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        QChar c = t[i];
        if (c < u'0' || c > u'9') return false;
        if (c == u'0') {
            if (sawOne) return false;
        } else if (c == u'1' && !sawOne) {
            sawOne = true;
        } else {
            return false;
        }
    }
    return sawOne;
}
}  // namespace

UserInfo UserInfo::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("UserInfo");
    UserInfo u;
    u.account = o.optText("account");
    u.nickname = o.optText("nickname");
    u.onlineDepositWithdrawal = isNumberOne(o.value("online_deposit_withdrawal"));
    u.withdrawalFlag = textIsWholeOne(o.text("withdrawal_flag"));
    u.referralFlag = isNumberOne(o.value("referral_flag"));
    u.createTime = o.optWhole("create_time");
    u.lastLoginTime = o.optWhole("last_login_time");
    o.record<user::Role>("role");
    return u;
}
