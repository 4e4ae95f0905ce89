#pragma once
// HttpConnect: the one client through which the application talks to the site's REST interface.
// Every server operation is one coroutine written the same way (verb, path, body, reader) on top
// of restCall (networking/rest_call.h), which maps failures for the screens. Results are the
// records of model/; failures are the exception classes of util/used_exception.h.
//
// It only sends and answers: what an answer means for the session (a token, the user's money
// functions, the site information, the platform list) is kept by its callers, the session flow
// and the site service (services/), never here.
//
// Partners: the owner of the session (in the services), which installs the source of the session
// headers; the record locale (model/record_locale.h), the language of a game launch.
//
// Every operation runs on the UI thread; several may be in flight at once. Each request carries
// the session headers ("Accept-Language", and "x-token" while the session holds one) as the
// installed source gives them at the moment it is sent: nothing here keeps a copy of them.

#include "model/account/user.h"
#include "model/announcement.h"
#include "model/game.h"
#include "model/game_catagory.h"
#include "model/game_platform.h"
#include "model/hot_game.h"
#include "model/jackpot.h"
#include "model/json_data.h"
#include "model/leader_board.h"
#include "model/me_view.h"
#include "model/money/bank.h"
#include "model/money/money_order.h"
#include "model/money/p_apply.h"
#include "model/money/p_bind.h"
#include "model/money/p_type.h"
#include "model/money/plugin_wallet.h"
#include "model/money/records.h"
#include "model/promotion.h"
#include "model/site_content.h"
#include "model/site_info.h"
#include "model/slideshow.h"
#include "model/user_feedback.h"
#include "networking/http_client.h"
#include "util/date_range.h"
#include "util/type_util.h"

#include <QCoroTask>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <chrono>
#include <memory>
#include <optional>

class HttpConnect {
public:
    static HttpConnect& instance();

    // --- the client -----------------------------------------------------------------------
    // The HTTP client, made at first use.
    networking::HttpClient& client();
    void initClient();
    // What the client asks, each time it sends a request, for the headers of the session
    // ("Accept-Language", "x-token"). The session's owner installs it at its start; until then
    // requests carry none.
    void setSessionHeaders(networking::HttpClient::SessionHeaders source);
    // The "lang" of a game launch: "zh_CN" for the Chinese languages, else "en_US".
    static QString getLocale();

    // Where the client points, how long it waits and how large a reply may be (tests and
    // tooling; the build's origin, 15 s of silence, 30 s in all and 64 MB otherwise). Take
    // effect on the existing client as well.
    void setBaseUrl(const QUrl& url);
    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds receive);
    void setDeadline(std::chrono::milliseconds deadline);
    void setMaxReplyBytes(qint64 bytes);
    // Back to the build's origin and the default time-outs.
    void resetForTesting();

    // --- account --------------------------------------------------------------------------
    // The session token, for the session flow to keep. Refused log-ins (any "code" but 0, or no
    // token) raise LoginFailedException with the server's message; a token that is not one
    // (networking::isSessionToken) makes the reply unreadable, as any reply the reader cannot read
    // (a PlainException); an empty account or password raises EmptyDataException before anything
    // is sent.
    QCoro::Task<QString> login(QString account, QString password);
    // The server's message; a refusal ("code" not 0) is a PlainException with it.
    QCoro::Task<QString> registerAccount(QString account, QString nickname, QString password, QString passwordAgain,
                                         QString referralCode, QString mobile);
    // Tells the server that the session of `token` ends; the request carries that token (the
    // session has usually let go of it already).
    QCoro::Task<void> logout(QString token);
    // The user of the session's token; none when the site's envelope holds no readable user. A
    // reply that is no envelope at all fails (PlainException), as a transport failure does.
    QCoro::Task<std::optional<UserInfo>> info();
    QCoro::Task<std::optional<MeView>> meView();
    QCoro::Task<bool> setUserInfo(QVariantMap form);
    // True when the site took the new password. A refusal that says why (a wrong old password)
    // fails with the site's words (PlainException); one without words answers false.
    QCoro::Task<bool> updatePassword(QString oldPassword, QString newPassword);
    QCoro::Task<std::optional<QString>> getAvatar();
    QCoro::Task<bool> chAvatar(QString code);
    QCoro::Task<Referral> referral();

    // --- site content ---------------------------------------------------------------------
    QCoro::Task<SiteInfo> getSiteInfo();
    QCoro::Task<QList<Slideshow>> slideshowlist();
    QCoro::Task<QList<Announcement>> announcementlist();
    QCoro::Task<QList<Marq>> marqueelist();
    QCoro::Task<QList<PopupAnnouncement>> popupList();
    QCoro::Task<QList<SiteFloat>> siteFloatlist();
    QCoro::Task<std::optional<AppDlUrls>> dlAppUrls();
    QCoro::Task<std::optional<QList<TabBarData>>> getTabBar();
    QCoro::Task<QList<OnlineService>> getIm(bool beforeLogin = true, bool isMy = false);
    QCoro::Task<QString> appVersion(bool local = true);
    // The player's mails; a refusal ("code" not 0) fails with the site's message rather than
    // reading as an empty inbox.
    QCoro::Task<QList<InboxMail>> mailList();
    // The mail's text (none when the site gives none); a refusal ("code" not 0) fails with the
    // site's message.
    QCoro::Task<std::optional<QString>> mailDetail(InboxMail mail);
    QCoro::Task<qint64> unreadCount();
    // True when the site took the feedback; a refusal that says why fails with the site's words
    // (PlainException), one without words answers false.
    QCoro::Task<bool> sendFeedback(UserFeedback feedback);

    // --- games ----------------------------------------------------------------------------
    // The halls; any failure gives none.
    QCoro::Task<QList<GameHall>> hallList();
    // The halls as the lobby asks for them: a failure to ask the site (away, a time-out, a server
    // error, an answer it cannot read) fails, so that the lobby can say so and ask again; a
    // refusal is no halls.
    QCoro::Task<QList<GameHall>> lobbyHalls();
    QCoro::Task<QList<GameCatagory>> platformList(qint64 hallId);
    QCoro::Task<QList<CategoryMaker>> gmList();
    // Asked anew at every call; the site service keeps the first answer.
    QCoro::Task<std::optional<GamePlatformList>> gamePlatform();
    QCoro::Task<HotGameSummary> gameTab();
    QCoro::Task<QList<JackpotValue>> jackpotVallue(std::optional<qint64> id = std::nullopt,
                                                   std::optional<qint64> jpDetailType = std::nullopt);
    QCoro::Task<QList<JpWinner>> jpWinner(qint64 id, std::optional<qint64> type = std::nullopt);
    QCoro::Task<QList<LeaderBoard>> leaderBoard(qint64 platformId);
    QCoro::Task<QList<LeaderBoardGame>> leaderBoardPlatform();

    // --- game wallets ---------------------------------------------------------------------
    // A refusal of any of these ("code" not 0) is a failure with the server's message: a
    // transfer that the server refused never counts as done, nor a collect that answered an
    // empty list with its refusal. A transfer is a money order: an answer that says neither done
    // nor refused raises OutcomeUnknownException, as for the deposit and withdrawal orders
    // below. An amount that is not finite and above 0 is refused before
    // anything is sent (PlainException with "notValidNumber"), here and in the deposit and
    // withdrawal forms. `until` is the end of the game flow a request belongs to (see
    // HttpRequest::until): past it, nothing is sent and the request fails as timed out.
    QCoro::Task<GameResponse> launchGame(Game game, bool bigScreen = false, QDeadlineTimer until = QDeadlineTimer::Forever);
    QCoro::Task<void> transferIn(qint64 platformId, double amount, QDeadlineTimer until = QDeadlineTimer::Forever);
    QCoro::Task<void> transferOut(qint64 platformId, double amount, QDeadlineTimer until = QDeadlineTimer::Forever);
    QCoro::Task<double> userBalance(qint64 platformId, QDeadlineTimer until = QDeadlineTimer::Forever);
    QCoro::Task<void> logoutGame(qint64 platformId, QDeadlineTimer until = QDeadlineTimer::Forever);
    // The main wallet; a refusal with "code" 255 raises KickOutException.
    QCoro::Task<double> wallet(QDeadlineTimer until = QDeadlineTimer::Forever);
    QCoro::Task<QList<PluginWallet>> pluginWallet();
    QCoro::Task<QList<PluginWallet>> walletCollect();

    // --- money and promotions -------------------------------------------------------------
    QCoro::Task<QList<PTypeData>> depositChannel();
    // A deposit or withdrawal order is placed only by a reply whose "code" is the whole number 0,
    // and refused only by another whole number; any other reply of success (a "code" of 0.0,
    // text, none) raises OutcomeUnknownException, as a reply that never came does. The order's
    // body is its own (DepositOrder::body, WithdrawalOrder::body).
    QCoro::Task<std::optional<ApplyData>> depositApply(DepositOrder order);
    // A refusal raises EnvelopeException carrying the envelope's "code" and "message".
    QCoro::Task<PBind> withdrawalBind();
    QCoro::Task<std::optional<ApplyData>> withdrawalApply(WithdrawalOrder order);
    QCoro::Task<std::optional<QList<BankData>>> getBank();
    QCoro::Task<bool> addBank(QString account, QString branch, qint64 bankId, QString accountNumber);
    QCoro::Task<QList<TransAmountType>> transAmountTypeList();
    QCoro::Task<TransBookmark> transactionList(std::optional<qint64> kindId, std::optional<qint64> page,
                                               std::optional<QString> quickRange,
                                               std::optional<DateTimeRange> range);
    QCoro::Task<BetRecordBookMark> betRecordList(qint64 platformId, qint64 page, qint64 range);
    QCoro::Task<PointBookmark> pointRecordList(qint64 page, DateTimeRange range, PointRecordType kind);
    QCoro::Task<std::optional<QList<Promotion>>> promotionList();
    // The player's promotion records; a refusal fails with the site's message, while a reply
    // that cannot be read gives the empty list.
    QCoro::Task<QList<PromotionDetail>> promotionDetailList();
    // A join, a sign-in and a red-packet claim answer the site's message; a refusal (a reply of
    // 200 with a code other than 0) fails with the site's reason, as any other failure.
    QCoro::Task<std::optional<QString>> promotionApply(Promotion promotion);
    QCoro::Task<DailyLoginInfo> loginInfo();
    QCoro::Task<std::optional<QString>> dailyBonusLogin(Promotion promotion);
    QCoro::Task<std::optional<RedPacket>> redpacket();
    QCoro::Task<std::optional<QString>> rpapply(QString account, QString redPacketId);

    // The request bodies, built the way the operations send them (tables of the tests).
    static JsonData loginBody(const QString& account, const QString& password, const struct DeviceModel& device);
    static JsonData setUserInfoBody(const QVariantMap& form);
    static networking::QueryItems transactionQuery(std::optional<qint64> kindId, std::optional<qint64> page,
                                                   std::optional<QString> quickRange,
                                                   std::optional<DateTimeRange> range);
    static networking::QueryItems betRecordQuery(qint64 platformId, qint64 page, qint64 range);
    static networking::QueryItems pointRecordQuery(qint64 page, const DateTimeRange& range);
    static QString pointRecordPath(PointRecordType kind);

private:
    HttpConnect() = default;
    std::unique_ptr<networking::HttpClient> client_;
    std::optional<QUrl> baseUrl_;
    std::optional<std::pair<std::chrono::milliseconds, std::chrono::milliseconds>> timeouts_;
    std::optional<std::chrono::milliseconds> deadline_;
    std::optional<qint64> maxReplyBytes_;
    networking::HttpClient::SessionHeaders sessionHeaders_;
};
