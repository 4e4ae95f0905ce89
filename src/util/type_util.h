#pragma once
// Small conversions every layout uses: provider codes and everything derived from a provider
// (logos, settings keys, hint texts), epoch-second dates in local time, and labels chosen by
// language. Theme-name helpers of the same namespace live in util/theme/type_util_theme.h.

#include <QString>
#include <QStringView>
#include <optional>

#include "util/game_maker.h"

class QWidget;
struct Game;
struct TitleLang;

// The kinds of a feedback message; the feedback request sends index + 1.
enum class FeedbackType { game, agentFraud, login, dealerComplaint, other };
// The kinds of deposit and withdrawal records; bankDeposit is offered first and preselected.
enum class PointRecordType { bankDeposit, deposit, withdrawal };

namespace type_util {

// ---- providers ----
// The provider of a code as the server sends it; exact and case-sensitive; unknown otherwise.
GameMaker strToGM(QStringView code);
GameMaker strToGM(const QString& code);
GameMaker strToGM(const std::optional<QString>& code);  // none gives unknown
// The file-name part of the provider's logo pictures; "" for unknown.
QString gmLogoCode(GameMaker maker);
// The key under which the provider's transfer maximum is saved; "" for unknown.
QString gmToStrSettingsVer(GameMaker maker);
// "GameMaker.rich" and so on.
QString gmToText(GameMaker maker);
// Translated "b2bHintPrefixContent" + provider name + "b2bHintSuffixContent", in the current
// language at each call.
QString getReloadHintText(GameMaker maker);
// Providers whose games the Malaysia tiles offer as download-or-play.
bool gmInfoNewWindow(GameMaker maker);
bool gmInfoNewWindow(const Game& game);
// Providers whose games are offered outside the client (ForwardHintDialog, or the Malaysia tiles'
// hint box) instead of in the game screen: b2b, clubsuncity, b2bsportsbook, b2blottery, mega888.
bool isOutsideProvider(GameMaker maker);
// Site origin + "/static/game_maker/logo_" + logo code + ".png"; "" for unknown.
QString gmLogoUrl(GameMaker maker);
// The provider logo as a network picture `width` wide; an empty box for an unknown provider.
QWidget* stringToGameMakerLogo(const QString& code, int width, QWidget* parent = nullptr);
QWidget* gmToGameMakerLogo(GameMaker maker, QWidget* parent = nullptr);
// The picture name of a hall kind number ("slot" for 1 ... "hot" for 10); "" for 6 and others.
QString gameTypeIconName(int type);
// The ringed hall icon of a hall kind number; an empty box for numbers without one.
QWidget* intToGameTypeIcon(int type, QWidget* parent = nullptr);

// ---- dates ----
// Epoch seconds shown in the device's local time zone. Seconds beyond 8,640,000,000,000 on
// either side of 1970 throw std::out_of_range.
QString intToDateStr(qint64 seconds);          // "yyyy-MM-dd HH:mm"
QString intToDayStr(qint64 seconds);           // "yyyy-MM-dd"
QString intToMdhmDateStr(qint64 seconds);      // "MM-dd HH:mm"
QString intToMdhmDateStrToMy(qint64 seconds);  // "MM/dd HH : mm"

// ---- labels ----
// The payment-type title for the language of Settings: "zh" and "zh_CN" take cn, "ms_MY" ms,
// every other language en; "" when the chosen one is none (no fall-back).
QString getLocaleTitle(const TitleLang& title);
QString getLocaleTitle(const TitleLang& title, const QString& languageText);
// Translation key and translated title of a feedback kind.
QString feedbackTitleKey(FeedbackType type);
QString getFeedbackTitle(FeedbackType type);
QString feedbackTypeToText(FeedbackType type);        // "FeedbackType.game"
QString pointRecordTypeToText(PointRecordType type);  // "PointRecordType.bankDeposit"

}  // namespace type_util
