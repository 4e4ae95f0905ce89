#pragma once
// Promotions, the player's promotion join records and the daily log-in bonus.

#include <QList>
#include <QString>
#include <optional>

#include "model/lang_title.h"
#include "util/constants.h"

class JsonValue;

struct Promotion {
    std::optional<qint64> id;
    std::optional<QString> title;
    std::optional<qint64> type;
    std::optional<qint64> startTime;  // epoch seconds
    std::optional<qint64> endTime;    // epoch seconds
    std::optional<QString> buttonTitle;
    std::optional<QString> content;
    PromoButtonType buttonType = PromoButtonType::show;
    std::optional<QString> buttonUrl;
    std::optional<QString> subtitle;
    std::optional<QString> imagesPath;
    std::optional<qint64> distributionType;

    static Promotion fromJson(const JsonValue& value);
};

// One promotion join record of the player.
struct PromotionDetail {
    std::optional<qint64> id;
    std::optional<QString> bonus;
    LangTitle typeText;
    std::optional<qint64> status;
    LangTitle statusText;
    std::optional<qint64> successTime;  // epoch seconds

    static PromotionDetail fromJson(const JsonValue& value);
};

// One day of the daily bonus.
struct DailyBonus {
    std::optional<QString> days;
    std::optional<QString> amount;

    static DailyBonus fromJson(const JsonValue& value);
};

struct DailyLoginInfo {
    std::optional<QString> loginDate;
    std::optional<qint64> loginDays;
    std::optional<QString> dailyAmount;
    std::optional<QString> allDays;
    QList<DailyBonus> bonus;

    static DailyLoginInfo fromJson(const JsonValue& value);
};
