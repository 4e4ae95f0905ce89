#pragma once
// The two headers by which the site knows who is asking and in which language. The REST client,
// the push channel and the game view take their values from the session when they send; this is
// the one place that names them.

#include <QStringView>
#include <algorithm>

namespace networking {

inline constexpr char kTokenHeader[] = "x-token";
inline constexpr char kLanguageHeader[] = "Accept-Language";

// Whether a token can be the session's: visible ASCII characters only (0x21 to 0x7E). A line
// break would end the header and start another one the site reads as sent by the player; a blank,
// a control or a non-ASCII character would be bent or refused on the way.
inline bool isSessionToken(QStringView token)
{
    return std::all_of(token.begin(), token.end(), [](QChar c) { return c.unicode() >= 0x21 && c.unicode() <= 0x7E; });
}

}  // namespace networking
