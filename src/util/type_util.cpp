// The pure parts of type_util: provider table, dates and label choice. The parts that draw or
// translate are in type_util_view.cpp.
#include "util/type_util.h"

#include <QDateTime>
#include <array>
#include <stdexcept>

#include "model/game.h"
#include "model/money/p_type.h"

namespace {

enum class HintName { upperLogo, b2b, mega888, pussy, kiss918, alibaba };

// One provider with its spellings for the different uses. Only wireAlt is null in some rows, and
// strToGM tests it before comparing.
struct ProviderRow {
    GameMaker maker;
    const char* name;         // enumeration value name
    const char* wire;         // wire code
    const char* wireAlt;      // second wire code, or nullptr
    // Becomes part of the logo's file name and, in upper case, the provider's name in most reload
    // hints.
    const char* logo;         // logo code
    // Amounts are looked up by this text, so changing it for a provider leaves an amount saved
    // under the old key unfound.
    const char* settingsKey;  // saved transfer-maximum key
    HintName hint;
    bool newWindow;
};

using H = HintName;
using G = GameMaker;
// The stored and wire formats depend on this table: rich takes two codes, shows "rich88" but
// saves under "rich"; kingmaker is "km" and kiss918 is "918kiss" throughout.
constexpr std::array<ProviderRow, kGameMakerCount - 1> kProviders{{
    {G::rich, "rich", "rich", "rich88", "rich88", "rich", H::upperLogo, false},
    {G::jili, "jili", "jili", nullptr, "jili", "jili", H::upperLogo, false},
    {G::fc, "fc", "fc", nullptr, "fc", "fc", H::upperLogo, false},
    {G::jdb, "jdb", "jdb", nullptr, "jdb", "jdb", H::upperLogo, false},
    {G::playstar, "playstar", "playstar", nullptr, "playstar", "playstar", H::upperLogo, false},
    {G::ae, "ae", "ae", nullptr, "ae", "ae", H::upperLogo, false},
    {G::acewin, "acewin", "acewin", nullptr, "acewin", "acewin", H::upperLogo, false},
    {G::wm, "wm", "wm", nullptr, "wm", "wm", H::upperLogo, false},
    {G::evolution, "evolution", "evolution", nullptr, "evolution", "evolution", H::upperLogo, false},
    {G::pg, "pg", "pg", nullptr, "pg", "pg", H::upperLogo, false},
    {G::betconstruc, "betconstruc", "betconstruc", nullptr, "betconstruc", "betconstruc", H::upperLogo, false},
    {G::kingmaker, "kingmaker", "km", nullptr, "km", "km", H::upperLogo, false},
    {G::ds, "ds", "ds", nullptr, "ds", "ds", H::upperLogo, false},
    {G::aesexy, "aesexy", "aesexy", nullptr, "aesexy", "aesexy", H::upperLogo, false},
    {G::dg, "dg", "dg", nullptr, "dg", "dg", H::upperLogo, false},
    {G::ezugi, "ezugi", "ezugi", nullptr, "ezugi", "ezugi", H::upperLogo, false},
    {G::ka, "ka", "ka", nullptr, "ka", "ka", H::upperLogo, false},
    {G::mg, "mg", "mg", nullptr, "mg", "mg", H::upperLogo, false},
    {G::yesbingo, "yesbingo", "yesbingo", nullptr, "yesbingo", "yesbingo", H::upperLogo, false},
    {G::pp, "pp", "pp", nullptr, "pp", "pp", H::upperLogo, false},
    {G::b2b, "b2b", "b2b", nullptr, "b2b", "b2b", H::b2b, false},
    {G::hacksaw, "hacksaw", "hacksaw", nullptr, "hacksaw", "hacksaw", H::upperLogo, false},
    {G::bti, "bti", "bti", nullptr, "bti", "bti", H::upperLogo, false},
    {G::t1, "t1", "t1", nullptr, "t1", "t1", H::upperLogo, false},
    {G::play8, "play8", "play8", nullptr, "play8", "play8", H::upperLogo, false},
    {G::spadegaming, "spadegaming", "spadegaming", nullptr, "spadegaming", "spadegaming", H::upperLogo, false},
    {G::a1, "a1", "a1", nullptr, "a1", "a1", H::upperLogo, false},
    {G::habanero, "habanero", "habanero", nullptr, "habanero", "habanero", H::upperLogo, false},
    {G::cq9, "cq9", "cq9", nullptr, "cq9", "cq9", H::upperLogo, false},
    {G::clubsuncity, "clubsuncity", "clubsuncity", nullptr, "clubsuncity", "clubsuncity", H::upperLogo, true},
    {G::rsgslot, "rsgslot", "rsgslot", nullptr, "rsgslot", "rsgslot", H::upperLogo, false},
    {G::bng, "bng", "bng", nullptr, "bng", "bng", H::upperLogo, false},
    {G::b2bsportsbook, "b2bsportsbook", "b2bsportsbook", nullptr, "b2bsportsbook", "b2bsportsbook", H::b2b, false},
    {G::b2blottery, "b2blottery", "b2blottery", nullptr, "b2blottery", "b2blottery", H::b2b, false},
    {G::playtech, "playtech", "playtech", nullptr, "playtech", "playtech", H::upperLogo, false},
    {G::dragoonsoft, "dragoonsoft", "dragoonsoft", nullptr, "dragoonsoft", "dragoonsoft", H::upperLogo, false},
    {G::mega888, "mega888", "mega888", nullptr, "mega888", "mega888", H::mega888, true},
    {G::marioclub, "marioclub", "marioclub", nullptr, "marioclub", "marioclub", H::upperLogo, false},
    {G::joker, "joker", "joker", nullptr, "joker", "joker", H::upperLogo, false},
    {G::advantplay, "advantplay", "advantplay", nullptr, "advantplay", "advantplay", H::upperLogo, false},
    {G::pussy, "pussy", "pussy", nullptr, "pussy", "pussy", H::pussy, true},
    {G::kiss918, "kiss918", "918kiss", nullptr, "918kiss", "918kiss", H::kiss918, true},
    {G::vr, "vr", "vr", nullptr, "vr", "vr", H::upperLogo, false},
    {G::iloveu, "iloveu", "iloveu", nullptr, "iloveu", "iloveu", H::upperLogo, false},
    {G::bigpot, "bigpot", "bigpot", nullptr, "bigpot", "bigpot", H::upperLogo, false},
    {G::eg, "eg", "eg", nullptr, "eg", "eg", H::upperLogo, false},
    {G::luckysport, "luckysport", "luckysport", nullptr, "luckysport", "luckysport", H::upperLogo, false},
    {G::fastspin, "fastspin", "fastspin", nullptr, "fastspin", "fastspin", H::upperLogo, false},
    {G::pgs, "pgs", "pgs", nullptr, "pgs", "pgs", H::upperLogo, false},
    {G::hrlive, "hrlive", "hrlive", nullptr, "hrlive", "hrlive", H::upperLogo, false},
    {G::marblesgaming, "marblesgaming", "marblesgaming", nullptr, "marblesgaming", "marblesgaming", H::upperLogo, false},
    {G::alibaba, "alibaba", "alibaba", nullptr, "alibaba", "alibaba", H::alibaba, true},
    {G::rg, "rg", "rg", nullptr, "rg", "rg", H::upperLogo, false},
    {G::oncasino, "oncasino", "oncasino", nullptr, "oncasino", "oncasino", H::upperLogo, false},
    {G::acewin2, "acewin2", "acewin2", nullptr, "acewin2", "acewin2", H::upperLogo, false},
    {G::allbetgmaing, "allbetgmaing", "allbetgmaing", nullptr, "allbetgmaing", "allbetgmaing", H::upperLogo, false},
}};

// Compares each row's maker with its index while compiling. row() indexes the table by the
// enumeration value without searching, so a row in the wrong place would give one provider the
// codes of another.
constexpr bool tableInEnumOrder() {
    for (size_t i = 0; i < kProviders.size(); ++i) {
        if (int(kProviders[i].maker) != int(i)) return false;
    }
    return true;
}
// A forgotten row is caught too: the array's size is fixed by kGameMakerCount, so the missing last
// element is filled with zeros and its maker value 0 does not match its index.
static_assert(tableInEnumOrder(), "provider rows must follow the GameMaker order");
// One more than the 56 rows, since unknown has none. Adding a provider means adding its row at the
// matching place and raising this number.
static_assert(kGameMakerCount == 57);

// Gives the provider's row, or nullptr for a value outside the table, unknown included. Callers
// must test the result; the ones here turn nullptr into an empty string, "unknown" or false.
const ProviderRow* row(GameMaker maker) {
    int i = int(maker);
    if (i < 0 || i >= int(kProviders.size())) return nullptr;
    return &kProviders[size_t(i)];
}

}  // namespace

namespace type_util {

// Searches the rows in order and compares both wire codes. "rich" and "rich88" both give rich;
// "km" gives kingmaker, while the enumeration name "kingmaker" is no wire code and gives unknown.
// The same holds for "918kiss" and "kiss918".
GameMaker strToGM(QStringView code) {
    if (code.isEmpty()) return GameMaker::unknown;
    for (const ProviderRow& r : kProviders) {
        if (code == QLatin1StringView(r.wire)) return r.maker;
        if (r.wireAlt && code == QLatin1StringView(r.wireAlt)) return r.maker;
    }
    return GameMaker::unknown;
}

// A QString converts to a QStringView as well as to an optional, so without this exact match such
// a call would be ambiguous.
GameMaker strToGM(const QString& code) { return strToGM(QStringView(code)); }

GameMaker strToGM(const std::optional<QString>& code) {
    return code ? strToGM(QStringView(*code)) : GameMaker::unknown;
}

// The logo code can differ from the code the server sent: "rich" leads to the rich row, whose logo
// code is "rich88". gmLogoUrl takes an empty result as the sign that there is no logo.
QString gmLogoCode(GameMaker maker) {
    const ProviderRow* r = row(maker);
    return r ? QString::fromLatin1(r->logo) : QString();
}

// For rich this gives "rich" even when the server's code was "rich88", so both codes share one
// saved amount.
QString gmToStrSettingsVer(GameMaker maker) {
    const ProviderRow* r = row(maker);
    return r ? QString::fromLatin1(r->settingsKey) : QString();
}

// Uses the enumeration name and not the wire code, so kingmaker gives "GameMaker.kingmaker", not
// "GameMaker.km". A maker without a row still gives a full text, "GameMaker.unknown".
QString gmToText(GameMaker maker) {
    const ProviderRow* r = row(maker);
    return QStringLiteral("GameMaker.") + (r ? QString::fromLatin1(r->name) : QStringLiteral("unknown"));
}

// True for clubsuncity, mega888, pussy, kiss918 and alibaba, as set in the table; false for a
// maker without a row.
bool gmInfoNewWindow(GameMaker maker) {
    const ProviderRow* r = row(maker);
    return r && r->newWindow;
}

bool gmInfoNewWindow(const Game& game) { return gmInfoNewWindow(game.maker); }

// A different set from gmInfoNewWindow: the three b2b makers are only here, pussy, kiss918 and
// alibaba only there, clubsuncity and mega888 in both. A provider added later counts as false
// until it is listed.
bool isOutsideProvider(GameMaker maker) {
    switch (maker) {
    case GameMaker::b2b:
    case GameMaker::clubsuncity:
    case GameMaker::b2bsportsbook:
    case GameMaker::b2blottery:
    case GameMaker::mega888:
        return true;
    default:
        return false;
    }
}

// The name becomes part of the icon's file name in intToGameTypeIcon, so it must match the picture
// in the assets. An empty result makes that method return an empty box.
QString gameTypeIconName(int type) {
    switch (type) {
    case 1: return QStringLiteral("slot");
    case 2: return QStringLiteral("live");
    case 3: return QStringLiteral("sports");
    case 4: return QStringLiteral("lottery");
    case 5: return QStringLiteral("rngtable");
    case 7: return QStringLiteral("cockfight");
    case 8: return QStringLiteral("arcade");
    case 9: return QStringLiteral("fish");
    case 10: return QStringLiteral("hot");
    default: return QString();
    }
}

// ---- dates ----

namespace {
// 100,000,000 days of 86,400 seconds each.
constexpr qint64 kMaxSeconds = 8'640'000'000'000;

QString formatLocal(qint64 seconds, QStringView pattern) {
    // Tested before the multiplication below: at the limit the product is 8.64e15 milliseconds,
    // well within qint64, while an unchecked value could overflow. Both limits themselves are
    // accepted. The exception passes through the four date methods to their caller.
    if (seconds > kMaxSeconds || seconds < -kMaxSeconds) {
        throw std::out_of_range("epoch seconds out of range: " + std::to_string(seconds));
    }
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::LocalTime).toString(pattern);
}
}  // namespace

// Seconds are cut off, not rounded, so 10:15:59 shows as 10:15. In these patterns MM is the month
// and mm the minute, so letter case matters.
QString intToDateStr(qint64 seconds) { return formatLocal(seconds, u"yyyy-MM-dd HH:mm"); }
QString intToDayStr(qint64 seconds) { return formatLocal(seconds, u"yyyy-MM-dd"); }
QString intToMdhmDateStr(qint64 seconds) { return formatLocal(seconds, u"MM-dd HH:mm"); }
QString intToMdhmDateStrToMy(qint64 seconds) { return formatLocal(seconds, u"MM/dd HH : mm"); }

// ---- labels ----

QString getLocaleTitle(const TitleLang& title, const QString& languageText) {
    // Points into title instead of copying a text, which holds because title outlives the call.
    // Starting from en covers every language the tests below do not name. The choice is made by
    // language alone, so a "zh" title without cn gives "" even when en is filled.
    const std::optional<QString>* chosen = &title.en;
    if (languageText == u"zh" || languageText == u"zh_CN") chosen = &title.cn;
    else if (languageText == u"ms_MY") chosen = &title.ms;
    return chosen->value_or(QString());
}

QString feedbackTitleKey(FeedbackType type) {
    switch (type) {
    case FeedbackType::game: return QStringLiteral("typeGameTitle");
    case FeedbackType::agentFraud: return QStringLiteral("typeAFTitle");
    case FeedbackType::login: return QStringLiteral("typeLoginTitle");
    case FeedbackType::dealerComplaint: return QStringLiteral("typeDealerTitle");
    case FeedbackType::other: return QStringLiteral("typeOtherTitle");
    }
    // Reached only by a value outside the enumeration. Without a default case the compiler can
    // warn when a new kind has no key.
    return QString();
}

QString feedbackTypeToText(FeedbackType type) {
    // Indexed by the enumeration value, so the names must stay in the order of FeedbackType and a
    // new kind needs its name at the same position. The index is not checked: type must be one of
    // the enumerators.
    static const char* const names[] = {"game", "agentFraud", "login", "dealerComplaint", "other"};
    return QStringLiteral("FeedbackType.") + QLatin1StringView(names[int(type)]);
}

QString pointRecordTypeToText(PointRecordType type) {
    // Follows the order of PointRecordType under the same rule: value 0 is bankDeposit and gives
    // "PointRecordType.bankDeposit".
    static const char* const names[] = {"bankDeposit", "deposit", "withdrawal"};
    return QStringLiteral("PointRecordType.") + QLatin1StringView(names[int(type)]);
}

}  // namespace type_util
