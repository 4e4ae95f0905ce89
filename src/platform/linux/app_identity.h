#pragma once
// Which app this client is, and so where it keeps what it keeps. An app is one layout built for
// one site, as each brand is an app of its own on a phone: its running client's socket, its
// entries in the Secret Service (the session token, the remembered account and password), its
// preferences, its picture cache and its other folders are its own, and no client of another
// layout or site reads them. Shared, a build for one site sent the session token another site's
// client had stored to its own site, and two clients running at once swept each other's pictures.
//
// Before apps were kept apart every build kept its things in one place: the Secret Service
// entries of the service "com.pellorin.app" and the folders named "Pellorin". The shipped app
// (the Malaysia layout for the build's default site) alone takes over that place, once: its
// folders are moved, and each of its secrets is moved when it first reads it (see
// InheritingSecureStore). No other app ever reads it.
//
// The host names the app from its build (layout and site) and hands it to the device services.

#include "platform/linux/basic_services.h"

#include <QString>

namespace platform::desktop {

struct AppIdentity {
    QString layout;      // "my", "origin" or "t5"
    QString siteOrigin;  // as the build names it

    // "<layout>-<eight hex digits of the site>". The site is its server (platform::serverOf:
    // scheme and host in any case, its scheme's own port written out or not) and its path
    // without a final "/": https://h, HTTPS://H/ and https://h:443 are one site.
    QString key() const;
    // The service name of the app's entries in the Secret Service.
    QString secureStoreService() const;
    // The app's own folders, "pellorin-<key>" in the user's data and cache folders.
    DesktopAppDirectories::Roots folders() const;
    // The app that takes over the place all apps once shared.
    bool isShippedApp() const;
};

// The place all apps once shared: the service of their Secret Service entries and their folders.
inline constexpr char sharedSecureStoreService[] = "com.pellorin.app";
DesktopAppDirectories::Roots sharedFolders();

// The shipped app's folder, `own`, taking over `shared` when that exists and `own` does not yet:
// one rename in the same parent folder, so nothing is copied and nothing is lost part way. When
// the rename fails the shared folder is used as it is, and the move is tried again at the next
// start. An `own` already there is kept and `shared` left alone. Returns the folder to use.
QString takeOverFolder(const QString& shared, const QString& own);

}  // namespace platform::desktop
