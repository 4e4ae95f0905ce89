#pragma once
// Where the picture of a player's avatar lives on the site's image server, for every layout's
// profile and member screens.

#include <QString>
#include <QUrl>
#include <optional>

namespace kit {

// The picture of an avatar code ("M-01" .. "M-55", "W-01" .. "W-55"); an absent code shows
// "M-01".
QUrl avatarUrl(const std::optional<QString>& code);

}  // namespace kit
