#pragma once
// Announcements, inbox mail, marquee texts and pop-up announcements.

#include <QString>
#include <optional>

class JsonValue;

struct Announcement {
    std::optional<QString> title;
    std::optional<QString> content;
    std::optional<qint64> createTime;  // epoch seconds
    std::optional<QString> url;
    std::optional<QString> imagePath;

    static Announcement fromJson(const JsonValue& value);
};

// The message of an inbox entry.
struct Inbox {
    std::optional<QString> content;
    std::optional<QString> senderAccount;

    static Inbox fromJson(const JsonValue& value);
};

// One inbox entry, read from the mail list or made from an announcement.
struct InboxMail {
    qint64 id = 0;
    std::optional<QString> title;
    bool isRead = false;
    std::optional<qint64> createTime;
    std::optional<QString> content;    // only for an entry made from an announcement
    std::optional<Inbox> inbox;        // none for an entry made from an announcement
    std::optional<QString> url;        // only for an entry made from an announcement
    std::optional<QString> imagePath;  // only for an entry made from an announcement

    static InboxMail fromJson(const JsonValue& value);
    // Id 0 and unread, so the mail screens can list announcements beside personal mail.
    static InboxMail fromAnnouncement(const Announcement& announcement);
};

struct Marq {
    std::optional<QString> content;

    static Marq fromJson(const JsonValue& value);
};

struct PopupAnnouncement {
    std::optional<QString> title;
    std::optional<QString> content;
    std::optional<QString> imagePath;
    std::optional<QString> url;

    static PopupAnnouncement fromJson(const JsonValue& value);
};
