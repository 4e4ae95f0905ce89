#pragma once
// Links into the client and the addresses it builds from their codes. A link opens the client
// with a referral code ("code", for sign-up) or a share code ("shareCode", for the share page);
// it comes at start-up (the start link) or while the client runs (from the deep-link service).
//
// Only the client's own links count: its own scheme, or the site's own address (the referral
// and share links that the site and the share page hand out). Any other link is ignored, so a
// page elsewhere cannot drive the client. A code is the player's text to the client and is put
// back into an address only percent-encoded: it can never add or change a query item.
//
// Partners: main_routine (start link), the home pages (running links), SharePage (the share and
// sign-up addresses), Constants (the site origin).

#include <QString>
#include <QUrl>
#include <optional>

namespace deep_link {

// The client's own link scheme ("pellorin://open?code=..." and the like).
inline constexpr char kScheme[] = "pellorin";

struct Codes {
    std::optional<QString> code;       // "code"
    std::optional<QString> shareCode;  // "shareCode"
    bool any() const { return code || shareCode; }
};

// When a link reached the client. The start link's referral code is cut before its last "#"
// (a code "a#b#c" counts as "a#b"), as the client has always read it; a link that reaches the
// running client keeps its code whole: "#" is a character of the code there like any other.
enum class Arrival { atStart, whileRunning };

// Whether the link is the client's own: its scheme, or the site's own address (the origin's
// scheme, host and port, with no path beyond "/").
bool isOwnLink(const QUrl& link);

// The codes of an own link, decoded; none for any other link or no link.
Codes codesOf(const std::optional<QUrl>& link, Arrival arrival);

// `origin` with the one query item key=value; the value is percent-encoded whatever it holds
// ("&", "=", "#", "+", "%" included), so the address carries exactly that item.
QString addressWith(const QString& origin, const QString& key, const QString& value);

// The site's own address with the one query item key=value, encoded as addressWith does.
QString siteAddress(const QString& key, const QString& value);

}  // namespace deep_link
