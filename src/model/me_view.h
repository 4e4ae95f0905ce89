#pragma once
// The player's profile for the account-binding screens.

#include <QString>
#include <optional>

class JsonValue;

namespace me_view {
// The profile's role: "type" and "name" are required here. Nothing of it is kept.
struct Role {
    QString name;

    static Role fromJson(const JsonValue& value);
};
}  // namespace me_view

// The player's contact accounts.
struct Contact {
    std::optional<QString> wechat;
    std::optional<QString> skype;
    std::optional<QString> zalo;
    std::optional<QString> whatsapp;
    std::optional<QString> qq;
    std::optional<QString> facebook;
    std::optional<QString> telegram;
    std::optional<QString> email;
    std::optional<QString> other;
    std::optional<QString> mobile;

    static Contact fromJson(const JsonValue& value);
};

struct MeViewData {
    QString account;
    qint64 bindFlag = 0;
    std::optional<QString> realName;
    std::optional<QString> birthday;
    Contact contact;

    static MeViewData fromJson(const JsonValue& value);
};

// Read from the whole reply envelope of the user request.
struct MeView {
    MeViewData data;

    static MeView fromJson(const JsonValue& envelope);
};
