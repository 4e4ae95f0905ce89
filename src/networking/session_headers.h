#pragma once
// The two headers by which the site knows who is asking and in which language. The REST client,
// the push channel and the game view take their values from the session when they send; this is
// the one place that names them.

namespace networking {

inline constexpr char kTokenHeader[] = "x-token";
inline constexpr char kLanguageHeader[] = "Accept-Language";

}  // namespace networking
