/*
 * Builds the session's user from a fetched record, keeping the record itself and leaving the
 * password empty.
 */
#include "util/user.h"

User User::info(const UserInfo& userInfo)
{
    User user;
    user.account = userInfo.account.value_or(QString());
    user.nickname = userInfo.nickname.value_or(QString());
    user.userInfo = userInfo;
    user.createTime = userInfo.createTime.value_or(0);
    user.lastLoginTime = userInfo.lastLoginTime.value_or(0);
    return user;
}
