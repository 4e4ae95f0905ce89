/*
 * Joins the image server's base, "/avatar/", the code and ".png"; only an absent code becomes
 * "M-01", an empty one stays empty.
 */
#include "kit/avatar_address.h"

#include "util/constants.h"

namespace kit {

QUrl avatarUrl(const std::optional<QString>& code)
{
    return QUrl(Constants::imgServer() + QStringLiteral("/avatar/") + code.value_or(QStringLiteral("M-01")) +
                QStringLiteral(".png"));
}

}  // namespace kit
