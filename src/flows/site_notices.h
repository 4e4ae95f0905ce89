#pragma once
// What the site tells every player, as the home pages, the lobby's hall pages and the inbox
// screens ask for it: the slides, the announcements, the marquee line, the pop-ups and the
// count of unread mails. How each is shown, and what a screen keeps when one cannot be had, is
// the screen's own.
//
// Partners: HttpConnect (slideshowlist, announcementlist, marqueelist, popupList, unreadCount),
// the home pages, the hall pages, the inbox screens and the settings drawer.

#include "model/announcement.h"
#include "model/slideshow.h"

#include <QCoroTask>
#include <QList>

namespace kit::notices {

// The slides in the site's order; empty when the site has none or cannot be asked.
QCoro::Task<QList<Slideshow>> slides();
// The announcements as the inbox lists them (each an entry like a mail), in the site's order;
// empty when the site has none or cannot be asked.
QCoro::Task<QList<InboxMail>> announcements();
// The marquee's entries; empty when the site has none or cannot be asked.
QCoro::Task<QList<Marq>> marquee();
// The pop-up announcements; fails when the site cannot be asked.
QCoro::Task<QList<PopupAnnouncement>> popups();
// How many of the player's mails are unread; 0 on any failure.
QCoro::Task<qint64> unreadMails();

}  // namespace kit::notices
