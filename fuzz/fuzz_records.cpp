// Feeds arbitrary bytes to every record reader. A reader may refuse input (JsonReadError) but
// must never crash, hang or trip a sanitizer; kept raw JSON must write back to equal JSON.
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "model/account/user.h"
#include "model/announcement.h"
#include "model/game.h"
#include "model/game_catagory.h"
#include "model/game_platform.h"
#include "model/hot_game.h"
#include "model/jackpot.h"
#include "model/json_data.h"
#include "model/json_reader.h"
#include "model/lang_title.h"
#include "model/leader_board.h"
#include "model/me_view.h"
#include "model/money/bank.h"
#include "model/money/p_apply.h"
#include "model/money/p_bind.h"
#include "model/money/p_type.h"
#include "model/money/plugin_wallet.h"
#include "model/money/records.h"
#include "model/promotion.h"
#include "model/site_content.h"
#include "model/site_info.h"
#include "model/slideshow.h"

namespace {

template <typename T, typename... Extra>
void tryRead(const JsonValue& v, Extra... extra) {
    try {
        T record = T::fromJson(v, extra...);
        (void)record;
    } catch (const JsonReadError&) {
    }
}

void readAll(const JsonValue& v) {
    tryRead<Game>(v, GameMaker::pg);
    tryRead<ImgURL>(v);
    tryRead<GameResponse>(v);
    tryRead<GameCatagory>(v);
    tryRead<GameHall>(v);
    tryRead<CategoryMaker>(v);
    tryRead<GamePlatform>(v);
    tryRead<GamePlatformList>(v);
    tryRead<HotGameSummary>(v);
    tryRead<HotGameTabContent>(v);
    tryRead<HotGame>(v);
    tryRead<JpGameArr>(v);
    tryRead<LocaleString>(v);
    tryRead<JackpotValue>(v);
    tryRead<JpWinner>(v);
    tryRead<LeaderBoard>(v);
    tryRead<LeaderBoardGame>(v);
    tryRead<LangTitle>(v);
    tryRead<PType>(v);
    tryRead<PTypeData>(v);
    tryRead<MyPChannel>(v);
    tryRead<TitleLang>(v);
    tryRead<PApply>(v);
    tryRead<ApplyData>(v);
    tryRead<PBind>(v);
    tryRead<BindData>(v);
    tryRead<TurnOver>(v);
    tryRead<SumTurnOver>(v);
    tryRead<Bank>(v);
    tryRead<BankData>(v);
    tryRead<PluginWallet>(v);
    tryRead<TransAmountType>(v);
    tryRead<TransBookmark>(v);
    tryRead<PointBookmark>(v);
    tryRead<BetRecordBookMark>(v);
    tryRead<UserInfo>(v);
    tryRead<MeView>(v);
    tryRead<MeViewData>(v);
    tryRead<Contact>(v);
    tryRead<SiteInfo>(v);
    tryRead<Referral>(v);
    tryRead<Slideshow>(v);
    tryRead<Announcement>(v);
    tryRead<InboxMail>(v);
    tryRead<Marq>(v);
    tryRead<PopupAnnouncement>(v);
    tryRead<SiteFloat>(v);
    tryRead<OnlineService>(v);
    tryRead<AppDlUrls>(v);
    tryRead<TabBarModel>(v);
    tryRead<RedPacket>(v);
    tryRead<Promotion>(v);
    tryRead<PromotionDetail>(v);
    tryRead<DailyLoginInfo>(v);
    try {
        UserBank card = UserBank::fromJson(v);
        // A card written and read back is the same card.
        JsonDocument again = JsonDocument::parse(card.toJson().toJsonText());
        if (!(UserBank::fromJson(again.root()).toJson() == card.toJson())) std::abort();
    } catch (const JsonReadError&) {
    }
}

// The members a record finds in one pass over a map are those its lookups would find.
void onePassMatchesLookups(const JsonValue& v) {
    if (!v.isMap()) return;
    static constexpr std::array<std::string_view, 9> keys{"title", "code", "game_platform_id", "other_info", "img",
                                                          "id", "hall_id", "gm", "game_platform_detail"};
    const JsonObject o = v.toObject("Probe");
    const std::array<JsonField, 9> found = o.fields(keys);
    for (size_t i = 0; i < keys.size(); ++i) {
        const JsonValue lookup = o.value(keys[i]);
        if (found[i].value().isAbsent() != lookup.isAbsent()) std::abort();
        try {
            if (!(JsonData::copyOf(found[i].value()) == JsonData::copyOf(lookup))) std::abort();
        } catch (const JsonReadError&) {
        }
    }
}

void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(dropMessages);  // the hot-game reader logs each title
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    parseDecimalText(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
    JsonDocument doc;
    try {
        doc = JsonDocument::parse(bytes);
    } catch (const JsonReadError&) {
        return 0;
    }
    const JsonValue root = doc.root();
    readAll(root);
    onePassMatchesLookups(root);
    // The reply's "data", and each element of a list, as the REST client hands them on.
    if (root.isMap()) {
        JsonValue inner = root.toObject("envelope").value("data");
        readAll(inner);
        if (inner.isList()) {
            for (JsonValue e : inner.toArray("data")) readAll(e);
        }
    } else if (root.isList()) {
        for (JsonValue e : root.toArray("list")) readAll(e);
    }
    // Kept raw JSON writes back to JSON that reads as the same value.
    try {
        JsonData copy = JsonData::copyOf(root);
        JsonDocument again = JsonDocument::parse(copy.toJsonText());
        if (!(JsonData::copyOf(again.root()) == copy)) std::abort();
    } catch (const JsonReadError& e) {
        if (e.kind() != JsonReadError::Kind::Range) std::abort();  // only "nested too deeply" may refuse
    }
    return 0;
}
