#pragma once
// The logged-in user as the server describes it; the session's User record wraps it.

#include <QString>
#include <optional>

class JsonValue;

namespace user {
// The user's role. The user reply may leave out both keys; nothing of it is kept.
struct Role {
    std::optional<QString> name;

    static Role fromJson(const JsonValue& value);
};
}  // namespace user

struct UserInfo {
    std::optional<QString> account;
    std::optional<QString> nickname;
    bool onlineDepositWithdrawal = false;  // the number 1 only
    bool withdrawalFlag = false;           // text that parses as the whole number 1
    bool referralFlag = false;             // the number 1 only
    std::optional<qint64> createTime;      // epoch seconds
    std::optional<qint64> lastLoginTime;   // epoch seconds

    static UserInfo fromJson(const JsonValue& value);
};
