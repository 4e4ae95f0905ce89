#pragma once
// What a screen asks of the session where it would otherwise speak to the site's clients itself:
// the headers a web view loads a page with (the session token goes to the site's own origin and
// nowhere else: never to a provider's host), and a new try of the push channel when the player
// asks for the balance again.
//
// Partners: AuthManager (the token), the site's origin (Constants::domain), the push channel
// (SocketIOConnect); the game screen and the wallet cards' balance line ask here.

#include <QByteArray>
#include <QMap>
#include <QUrl>

namespace site_session {

// Whether the address belongs to the site's own origin (scheme, host and port), the only place
// the session token may go.
bool sendsTokenTo(const QUrl& url);

// The extra headers of a web view's top-level load of `url`: the session token (empty while the
// session holds none) for the site's own origin, none for any other.
QMap<QByteArray, QByteArray> webHeadersFor(const QUrl& url);

// The player asked for the balance again (a reconnect link): the push channel opens anew, also
// once its own tries are spent.
void reconnectPush();

}  // namespace site_session
