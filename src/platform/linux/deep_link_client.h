#pragma once
// What the host does with deep links before anything else is loaded: the link of this launch
// from the command line, the per-user name of the running client's socket, and handing the link
// to that client when one runs (one client of an app runs per user; the running one takes the
// link and the second launch ends without showing a window). Plain local sockets, so the host
// does not load QtNetwork before its launch frame is drawn; DesktopDeepLinks is the running
// client's side.
//
// An app is a build of one layout for one site, as each brand is an app of its own on a phone: a
// client of another layout or site has a name of its own and never takes this one's launches.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <sys/types.h>

namespace platform::desktop {

// The first argument after the program name that is an absolute URL, exactly as given.
std::optional<QUrl> linkFromArguments(const QStringList& arguments);
// The per-user name of the socket of the app's running client, "pellorin-<app key>-<uid>"
// (AppIdentity::key: the layout and a short hash of the site). PELLORIN_INSTANCE_NAME overrides
// it, and only it: the app's secrets and folders stay its own.
QString defaultInstanceName(const QString& layout, const QString& siteOrigin);
// The socket file of an instance name: the name itself when it is an absolute path, else a file
// of that name in the user's runtime folder (QStandardPaths::RuntimeLocation, which only the user
// may enter). Empty when there is no such folder.
QString instanceSocketPath(const QString& name);
// The user's own runtime folder the socket of a plain name is made in; empty when there is none.
QString instanceFolder();

// The user whose processes may hand links to this client or take them from a launch: the one
// this process runs as. Tests name another user to make every peer a stranger.
uid_t trustedPeerUser();
void setTrustedPeerUserForTesting(std::optional<uid_t> user);
// True when the process at the other end of the connected local socket `fd` runs as the trusted
// user, as the system tells it (SO_PEERCRED); false when it does not, or cannot be told.
bool peerIsTrusted(int fd);

// Hands the URL (or, without one, just "come to the front") to the client running under the
// name. True when that client took it; the caller then has nothing left to do. One message per
// connection: the URL in its encoded form and a newline ("\n" alone: no URL); the running client
// answers "ok\n" once the link is taken. A listener that runs as another user is no client of
// ours: it is told nothing and the launch goes on as the first.
bool forwardToRunningClient(const QString& name, const std::optional<QUrl>& url, int timeoutMs = 3000);

}  // namespace platform::desktop
