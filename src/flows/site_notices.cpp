/*
 * Forwards the screens' requests to the one HTTP client; only the announcements are reshaped on
 * the way, into the entry type the inbox lists.
 */
#include "flows/site_notices.h"

#include "networking/http_connect.h"

namespace kit::notices {

QCoro::Task<QList<Slideshow>> slides()
{
    return HttpConnect::instance().slideshowlist();
}

QCoro::Task<QList<InboxMail>> announcements()
{
    // Waits for the whole answer before converting it, so entry i stands for announcement i and an
    // empty answer gives an empty list.
    const QList<Announcement> announcements = co_await HttpConnect::instance().announcementlist();
    QList<InboxMail> entries;
    entries.reserve(announcements.size());
    for (const Announcement& announcement : announcements)
        entries.append(InboxMail::fromAnnouncement(announcement));
    co_return entries;
}

QCoro::Task<QList<Marq>> marquee()
{
    return HttpConnect::instance().marqueelist();
}

QCoro::Task<QList<PopupAnnouncement>> popups()
{
    return HttpConnect::instance().popupList();
}

QCoro::Task<qint64> unreadMails()
{
    return HttpConnect::instance().unreadCount();
}

}  // namespace kit::notices
