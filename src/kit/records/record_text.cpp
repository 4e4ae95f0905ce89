/*
 * Turns the optional values of a record into the texts, signs and flags that a card shows. Each
 * function settles what a missing value means, so the cards need no tests of their own. Nothing is
 * kept between calls: the language is read anew each time unless the caller passes it in.
 */
#include "kit/records/record_text.h"

#include "engine/localization.h"
#include "model/json_reader.h"
#include "model/record_locale.h"

namespace kit::records {

QString pointRecordTypeKey(PointRecordType type)
{
    switch (type) {
    case PointRecordType::deposit:
        return QLatin1String(tk("depositTypeTitle"));
    case PointRecordType::withdrawal:
        return QLatin1String(tk("withdrawTypeTitle"));
    case PointRecordType::bankDeposit:
        // Leaves the switch for the return below, which also serves a value outside the
        // enumerators.
        break;
    }
    return QLatin1String(tk("bankDepositTypeTitle"));
}

QString getPointRecordType(PointRecordType type)
{
    return i18n(pointRecordTypeKey(type));
}

QString getTransAmtType(const std::optional<TransAmountType>& type)
{
    return getTransAmtType(type, record_locale::languageText());
}

QString getTransAmtType(const std::optional<TransAmountType>& type, const QString& languageText)
{
    if (!type)
        return {};
    return (record_text::isChinese(languageText) ? type->cn : type->en).value_or(QString());
}

QString getLocaleStatus(const PointRecord& record)
{
    return record_text::getLocaleStatus(record.en, record.cn, record_locale::languageText());
}

QString getLocaleStatus(const BetRecord& record)
{
    return record_text::getLocaleStatus(record.en, record.cn, record_locale::languageText());
}

bool showsSuccessTime(const PointRecord& record)
{
    // A missing status counts as 0, so the time stays hidden.
    return record.status.value_or(0) >= 2 && record.successTime && !record.successTime->isEmpty()
        && !record.successTimeUnset;
}

record_text::Sign amountSign(const std::optional<QString>& amount)
{
    if (!amount)
        return record_text::Sign::unreadable;
    return record_text::signOf(parseDecimalText(*amount));
}

record_text::Sign winLostSign(const std::optional<QString>& winLost)
{
    return amountSign(winLost.value_or(QStringLiteral("0")));
}

std::optional<QString> platformTitle(const std::optional<GamePlatformList>& platforms, qint64 gamePlatformId)
{
    if (!platforms)
        return std::nullopt;
    // The first platform with the id decides, even if it has no title; a later duplicate is not
    // tried.
    for (const GamePlatform& platform : platforms->data)
        if (platform.gameId == gamePlatformId)
            return platform.titleText.title();
    return std::nullopt;
}

QString betGameLine(const BetRecord& record, const std::optional<GamePlatformList>& platforms, UnknownPlatform unknown)
{
    const QString game = record.gameName.value_or(QString());
    const std::optional<QString> platform = platformTitle(platforms, record.gamePlatformId);
    if (!platform && unknown == UnknownPlatform::gameAlone)
        return game;
    // A missing game name still leaves the separator: platform "A" without a game gives "A - ".
    return platform.value_or(QString()) + QStringLiteral(" - ") + game;
}

}  // namespace kit::records
