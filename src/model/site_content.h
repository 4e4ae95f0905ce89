#pragma once
// Floating site buttons, customer-service links, app download addresses, the template-5
// bottom bar and the red packet.

#include <QList>
#include <QString>
#include <optional>

class JsonValue;

struct SiteFloat {
    std::optional<qint64> position;
    std::optional<QString> url;
    qint64 hallId = 0;
    std::optional<qint64> target;
    std::optional<QString> filePath;

    static SiteFloat fromJson(const JsonValue& value);
    // Site origin + "/" + file path, nothing encoded or trimmed; "" without a file path.
    QString imgUrl() const;
};

struct OnlineService {
    std::optional<QString> type;
    std::optional<QString> title;
    std::optional<QString> link;
    std::optional<QString> qrcodePath;  // "qrcode_path", else "qrcode_url"
    std::optional<QString> iconUrl;

    static OnlineService fromJson(const JsonValue& value);
};

struct AppDlUrls {
    std::optional<QString> iosAppDownloadTips;
    std::optional<QString> iosAppServiceUrl;
    std::optional<QString> iosAppUrl;
    std::optional<QString> androidAppUrl;

    static AppDlUrls fromJson(const JsonValue& value);
};

struct TabBarData {
    qint64 id = 0;
    QString imgUrl;
    QString text;

    static TabBarData fromJson(const JsonValue& value);
};

// Read from the whole reply envelope.
struct TabBarModel {
    QList<TabBarData> data;

    static TabBarModel fromJson(const JsonValue& envelope);
};

struct RedPacket {
    std::optional<qint64> id;
    std::optional<QString> imagesPath;

    static RedPacket fromJson(const JsonValue& value);
};
