#pragma once
// What the record cards and headers of every layout show for a record's values: titles of the
// record kinds, the status text in the player's language, whether an order shows its success
// time, the colour rule of amounts and the platform named on a bet card. Colours come from the
// palettes of util/record_text.h; the cards choose the palette of their look.

#include "model/game_platform.h"
#include "model/money/records.h"
#include "util/record_text.h"
#include "util/type_util.h"

#include <QString>
#include <optional>

namespace kit::records {

// "bankDepositTypeTitle", "depositTypeTitle", "withdrawTypeTitle".
QString pointRecordTypeKey(PointRecordType type);
// Its translation.
QString getPointRecordType(PointRecordType type);

// The kind's cn title for a Chinese language, its en title otherwise; "" for no kind or a
// missing title. The language is that of Settings unless given.
QString getTransAmtType(const std::optional<TransAmountType>& type);
QString getTransAmtType(const std::optional<TransAmountType>& type, const QString& languageText);

// The status text of an order or a bet in the language of Settings.
QString getLocaleStatus(const PointRecord& record);
QString getLocaleStatus(const BetRecord& record);

// An order shows its success time once it is processed (status 2 or more) and only when it
// has one: a missing or empty time, or the 0 the server writes for "none", hides it (in every
// time zone, not only where 0 reads "1970-01-01 08:00").
bool showsSuccessTime(const PointRecord& record);

// The sign of an amount text read as a decimal number (unreadable when it is not one).
record_text::Sign amountSign(const std::optional<QString>& amount);
// A win/loss: a missing one counts as 0.
record_text::Sign winLostSign(const std::optional<QString>& winLost);

// The title of the bet's platform in the request language: none when there is no list, no
// platform with that id, or no title in that language.
std::optional<QString> platformTitle(const std::optional<GamePlatformList>& platforms, qint64 gamePlatformId);
// The second line of a bet card: "<platform> - <game>". The report centre keeps " - " when the
// platform is unknown (" - <game>"); the default card then shows the game alone.
enum class UnknownPlatform { keepSeparator, gameAlone };
QString betGameLine(const BetRecord& record, const std::optional<GamePlatformList>& platforms, UnknownPlatform unknown);

}  // namespace kit::records
