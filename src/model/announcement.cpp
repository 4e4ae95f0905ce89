/*
 * Turns server JSON into announcements, inbox mail, marquee texts and pop-ups. Each fromJson opens
 * its value as an object under the type's name, copies the wanted members and, for most types,
 * checks the kind of some members it does not keep. InboxMail has a second source:
 * fromAnnouncement builds an entry straight from an Announcement that was read before.
 */
#include "model/announcement.h"

#include "model/json_reader.h"

Announcement Announcement::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("Announcement");
    Announcement a;
    a.title = o.optText("title");
    a.content = o.optText("content");
    a.createTime = o.optWhole("create_time");
    a.url = o.optText("url");
    a.imagePath = o.optText("image_path");
    o.expect("showtime_start", JsonKind::Text, Presence::Optional);
    return a;
}

Inbox Inbox::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("Inbox");
    Inbox i{o.optText("content"), o.optText("sender_account")};
    o.expect("title", JsonKind::Text, Presence::Optional);
    return i;
}

InboxMail InboxMail::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("InboxMail");
    InboxMail m;
    m.id = o.whole("id");
    m.title = o.optText("title");
    // The time itself is not kept: a read_time of 0 gives unread, 1700000000 gives read.
    m.isRead = o.number("read_time") > 0;
    m.createTime = o.optWhole("create_time");
    m.inbox = o.record<Inbox>("inbox");
    o.expect("inbox_id", JsonKind::Whole, Presence::Required);
    return m;
}

// Leaves inbox unset, so the text sits in content here, but in inbox->content for mail read by
// fromJson.
InboxMail InboxMail::fromAnnouncement(const Announcement& announcement) {
    InboxMail m;
    m.id = 0;
    m.isRead = false;
    m.title = announcement.title;
    m.createTime = announcement.createTime;
    m.content = announcement.content;
    m.url = announcement.url;
    m.imagePath = announcement.imagePath;
    return m;
}

Marq Marq::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("Marq");
    Marq m{o.optText("content")};
    o.expect("title", JsonKind::Text, Presence::Optional);
    return m;
}

PopupAnnouncement PopupAnnouncement::fromJson(const JsonValue& value) {
    JsonObject o = value.toObject("PopupAnnouncement");
    return PopupAnnouncement{o.optText("title"), o.optText("content"), o.optText("image_path"), o.optText("url")};
}
