#pragma once
// The session's user record. Right after a log-in the screens store an empty one (all texts "",
// times 0) to mark a fresh session; it is replaced by User::info once the user has been fetched.
// The password is filled only for the remembered log-in that Settings::readMemberInfo reads back.

#include "model/account/user.h"

#include <QString>
#include <optional>

struct User {
    QString account;
    QString password;
    QString nickname;
    std::optional<UserInfo> userInfo;
    qint64 createTime = 0;     // epoch seconds, 0 when unknown
    qint64 lastLoginTime = 0;  // epoch seconds, 0 when unknown

    // The user as the server sent it: texts "" and times 0 where the record has none.
    static User info(const UserInfo& userInfo);

    // The nickname the site holds for the player; "" until the user has been fetched.
    QString siteNickname() const { return userInfo ? userInfo->nickname.value_or(QString()) : QString(); }
};
