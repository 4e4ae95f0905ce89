/*
 * Turns the application's calls to the site into HTTP requests and reads the answers into records,
 * flags and amounts. A method checks its arguments where it must, builds a path, query or JSON
 * body with the small helpers, and gives restCall the shared client, the request, a failure shape,
 * a reader for the parsed Envelope and sometimes a fallback value. The site can refuse inside a
 * reply of status 200, so the reader decides whether a refusal throws, reads as false or gives an
 * empty result. One client is built on first use, and its settings are kept beside it, so they can
 * be set before or after that. Requests that must not reach the site twice are built with
 * postOnce, and those that belong to a longer flow get its end through within.
 */
#include "networking/http_connect.h"

#include "model/device_model.h"
#include "model/json_reader.h"
#include "model/record_locale.h"
#include "engine/network_access.h"
#include "networking/rest_call.h"
#include "networking/session_headers.h"
#include "platform/registry.h"
#include "util/constants.h"
#include "util/used_exception.h"

#include <cmath>
#include <variant>

using namespace networking;

namespace {

using Member = JsonData::Member;
// The result type of operations that have nothing to answer: restCall<T> needs a value type for
// its reader to return, and the void methods await a Done and drop it.
struct Done {};

// The members after the headers keep their defaults, so the request may be sent again by the
// network layer and has no end but the client's own deadline. The helpers below change one of
// these at a time.
HttpRequest get(QString path, QueryItems query = {})
{
    return HttpRequest{HttpVerb::Get, std::move(path), std::move(query), std::nullopt, {}};
}

// Without a body jsonBody stays absent: HttpClient then posts zero bytes and sets no JSON content
// type. That is not the same request as an empty JSON object, which depositChannel sends.
HttpRequest post(QString path, const std::optional<JsonData>& body)
{
    HttpRequest request{HttpVerb::Post, std::move(path), {}, std::nullopt, {}};
    if (body)
        request.jsonBody = body->toJsonText();
    return request;
}

// A request the site acts on (moves credit, claims something, or makes or changes a thing that a
// second copy would make twice or refuse): the network layer, which sends a request again by
// itself when its connection closes before the reply, must not, as the site may have acted on
// the first. One that cannot go out again fails instead.
HttpRequest postOnce(QString path, const std::optional<JsonData>& body)
{
    HttpRequest request = post(std::move(path), body);
    request.once = true;
    return request;
}

// The request as part of a flow that ends at `until`.
HttpRequest within(HttpRequest request, QDeadlineTimer until)
{
    // HttpClient sends nothing when this moment has already passed and fails with a connection
    // time-out marked as not sent. Otherwise the request gets the shorter of the client's deadline
    // and the time left: with 30 s allowed and 4 s left in the flow, it gets 4 s.
    request.until = until;
    return request;
}

JsonData text(const QString& value) { return JsonData::fromText(value); }
JsonData whole(qint64 value) { return JsonData::fromWhole(value); }
// An absent number becomes JSON null; the key it is stored under still goes out, so the site sees
// the field as empty and not as missing.
JsonData optWhole(const std::optional<qint64>& value) { return value ? JsonData::fromWhole(*value) : JsonData(); }

// A form value as JSON, keeping its kind; an absent or null value is JSON null.
JsonData fromVariant(const QVariant& value)
{
    // A key missing from the form arrives here as an invalid QVariant. A string variant that holds
    // empty text is not null and goes out as "", so a field the player cleared and a field the
    // form never had reach the site differently.
    if (!value.isValid() || value.isNull())
        return JsonData();
    // The kind decides the JSON type: true goes as a boolean, 5 as a whole number, 2.5 as a
    // decimal. Kinds without a case go as their text.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return JsonData::fromBool(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return JsonData::fromWhole(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return JsonData::fromDecimal(value.toDouble());
    default:
        return JsonData::fromText(value.toString());
    }
}

// The key list, not the form, decides what is sent: entries of the form under other names are
// dropped, listed keys the form lacks go as null, and the members follow the order of the list
// instead of the sorted order of a QVariantMap.
JsonData formBody(const QVariantMap& form, const QStringList& keys)
{
    QList<Member> members;
    members.reserve(keys.size());
    for (const QString& key : keys)
        members.append({key, fromVariant(form.value(key))});
    return JsonData::fromMap(members);
}

// Ignores the envelope, so a refusal inside it does not fail the operation here. Use
// refusalIsFailure where the caller must learn of one.
Done nothingToRead(const Envelope&) { return {}; }

Done refusalIsFailure(const Envelope& envelope)
{
    throwIfRefused(envelope);
    return {};
}

// The reader for yes-or-no operations: a refusal becomes false and the site's words are lost.
// takenOrRefusalWithReason is the one that keeps them.
bool codeIsZero(const Envelope& envelope) { return envelope.codeIsZero(); }

// Whether the site took a change; its refusal with a reason (a code other than 0 and words
// beyond blanks) fails with those words, which tell the player more than any text of ours.
bool takenOrRefusalWithReason(const Envelope& envelope)
{
    if (envelope.codeIsZero())
        return true;
    const std::optional<QString> reason = envelope.message();
    // code() is tested for presence, not for its value, since 0 has returned above. Code 5 with
    // "Wrong password" throws those words; code 5 with a message of blanks, or a reply without a
    // code, falls through to false, and the caller supplies its own text.
    if (envelope.code() && reason && !reason->trimmed().isEmpty())
        throw PlainException(reason);
    return false;
}

// The message of a claim the site granted (a join, a sign-in, a red packet); a refusal, which
// comes with a reply of 200 and its reason as the message, is a failure and never reads as done.
std::optional<QString> refusedOrMessage(const Envelope& envelope)
{
    // The check has to come before the message is read: a refusal carries its reason in the same
    // field, and without the check that reason would be shown as the success text. An empty result
    // therefore means granted without words.
    throwIfRefused(envelope);
    return envelope.message();
}

// The provider wallets of a reply that did not refuse: a refused collect often still carries an
// empty list, which would read as "all collected".
QList<PluginWallet> walletList(const Envelope& envelope)
{
    // Throws before the list is looked at, so an empty list from here means that the site accepted
    // the request and named no wallets.
    throwIfRefused(envelope);
    return readRecordList<PluginWallet>(envelope.data(), "data");
}

// "data" as records of T, in order; an absent "data" gives the empty list where allowed.
template <typename T>
QList<T> dataList(const Envelope& envelope)
{
    return readRecordList<T>(envelope.data(), "data");
}

template <typename T>
QList<T> dataListOrEmpty(const Envelope& envelope)
{
    // Only an absent or null "data" counts as an empty list. Data that is present still goes
    // through readRecordList, so a malformed list is not passed off as an empty one. The
    // envelope's code is not looked at here.
    const JsonValue data = envelope.data();
    if (data.isAbsentOrNull())
        return {};
    return readRecordList<T>(data, "data");
}

// The player's own list (mails, promotion records): a refusal, which comes with a reply of 200,
// fails with the site's reason, as an empty list would tell the player there is nothing.
template <typename T>
QList<T> ownList(const Envelope& envelope)
{
    // The order matters: a refusal usually has no "data", which the next step would turn into an
    // empty list.
    throwIfRefused(envelope);
    return dataListOrEmpty<T>(envelope);
}

// The list of a content area: empty for a refusal.
template <typename T>
QList<T> contentList(const Envelope& envelope)
{
    if (!envelope.codeIsZero())
        return {};
    return readRecordList<T>(envelope.data(), "data");
}

// The same, and empty for an answer that holds no list ("data" absent or null), for an operation
// that fails on a list it cannot read rather than give none.
template <typename T>
QList<T> contentListOrEmpty(const Envelope& envelope)
{
    if (!envelope.codeIsZero())
        return {};
    return dataListOrEmpty<T>(envelope);
}

// Money goes out only as a finite amount above 0: anything else (NaN, infinity, 0, a negative
// amount, text that is no number) is refused before a byte is sent.
void requireSendableAmount(double amount)
{
    // Both tests are needed. NaN compares false with everything, so "amount <= 0" alone would let
    // it through, and positive infinity is above 0; isfinite stops both.
    if (!std::isfinite(amount) || amount <= 0)
        throw PlainException(failureText("notValidNumber"));
}

// The amount of a money order, when the order has one.
void requireSendableOrderAmount(const std::optional<qint64>& amount)
{
    // An order without an amount passes, and what it sends is up to its own body(). The conversion
    // to double serves this check alone and does not change the amount that goes out.
    if (amount)
        requireSendableAmount(static_cast<double>(*amount));
}

// The day is taken in the time zone the QDateTime itself carries, and the time of day is dropped:
// 23:59 and 00:01 of one date give the same text.
QString dayText(const QDateTime& instant) { return instant.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace

HttpConnect& HttpConnect::instance()
{
    // Allocated and not freed, so no destructor runs at exit while other static objects are being
    // taken down. The static local makes the first call create the object and later calls return
    // the same one.
    static HttpConnect* connect = new HttpConnect();  // lives as long as the process
    return *connect;
}

// --- the client ----------------------------------------------------------------------------

networking::HttpClient& HttpConnect::client()
{
    // Built on first use, so settings made during start-up are in place before the client exists.
    // The setters and resetForTesting change this client instead of replacing it, which keeps
    // references handed out earlier valid.
    if (!client_)
        initClient();
    return *client_;
}

void HttpConnect::initClient()
{
    // Without a base URL set by setBaseUrl, the address is asked from Constants at this moment; a
    // later change of that constant's answer does not reach a client already built.
    client_ = std::make_unique<HttpClient>(engine::sharedNetworkAccessManager(),
                                           baseUrl_.value_or(QUrl(Constants::apiDomain())));
    // The optionals tell "not set" from a value, so HttpClient's own defaults stay in force for
    // settings nobody changed.
    if (timeouts_)
        client_->setTimeouts(timeouts_->first, timeouts_->second);
    if (deadline_)
        client_->setDeadline(*deadline_);
    if (maxReplyBytes_)
        client_->setMaxBodyBytes(*maxReplyBytes_);
    // Passed on even when no source has been set: HttpClient tests the function before calling it
    // and then sends no session headers.
    client_->setSessionHeaders(sessionHeaders_);
}

void HttpConnect::setSessionHeaders(HttpClient::SessionHeaders source)
{
    // Stored first and then handed on from the member: source is empty after the move, so giving
    // source to the client would remove its headers. The copy kept here is what initClient uses if
    // the client does not exist yet.
    sessionHeaders_ = std::move(source);
    if (client_)
        client_->setSessionHeaders(sessionHeaders_);
}

QString HttpConnect::getLocale()
{
    // Exactly two texts give Chinese, "zh" and "zh_CN"; others, "zh_TW" among them, give "en_US".
    // launchGame sends the result as the game's language, so that field has two possible values.
    const QString language = record_locale::languageText();
    return language == QLatin1String("zh") || language == QLatin1String("zh_CN") ? QStringLiteral("zh_CN")
                                                                                  : QStringLiteral("en_US");
}

void HttpConnect::setBaseUrl(const QUrl& url)
{
    // Kept for a client built later and passed to one that exists. HttpClient puts the address
    // together when a request is sent, so a request already on its way keeps the old one.
    baseUrl_ = url;
    if (client_)
        client_->setBaseUrl(url);
}

void HttpConnect::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds receive)
{
    // The two limits are stored as one pair because they are set together: there is no state in
    // which one is the caller's and the other the default.
    timeouts_ = std::make_pair(connect, receive);
    if (client_)
        client_->setTimeouts(connect, receive);
}

void HttpConnect::setDeadline(std::chrono::milliseconds deadline)
{
    deadline_ = deadline;
    if (client_)
        client_->setDeadline(deadline);
}

void HttpConnect::setMaxReplyBytes(qint64 bytes)
{
    maxReplyBytes_ = bytes;
    if (client_)
        client_->setMaxBodyBytes(bytes);
}

// Brings both copies of each setting back: the optionals here, so a client built later starts from
// the defaults, and the live client, which would otherwise keep the old values. The source of the
// session headers is left as it was set.
void HttpConnect::resetForTesting()
{
    baseUrl_.reset();
    timeouts_.reset();
    deadline_.reset();
    maxReplyBytes_.reset();
    if (client_) {
        client_->setBaseUrl(QUrl(Constants::apiDomain()));
        client_->setTimeouts(HttpClient::defaultTimeout, HttpClient::defaultTimeout);
        client_->setDeadline(HttpClient::defaultDeadline);
        client_->setMaxBodyBytes(HttpClient::defaultMaxBodyBytes);
    }
}

// --- request bodies ------------------------------------------------------------------------

JsonData HttpConnect::loginBody(const QString& account, const QString& password, const DeviceModel& device)
{
    // The user agent and the browser name may be absent from the device record. Their keys go out
    // all the same, with JSON null, so the shape of the body does not depend on the device.
    return JsonData::fromMap({
        {QStringLiteral("account"), text(account)},
        {QStringLiteral("password"), text(password)},
        {QStringLiteral("platform"), text(QStringLiteral("iosApp"))},
        {QStringLiteral("useragent"), device.userAgent ? text(*device.userAgent) : JsonData()},
        {QStringLiteral("browsername"), device.browserName ? text(*device.browserName) : JsonData()},
        {QStringLiteral("deviceModel"), text(device.deviceModel)},
        {QStringLiteral("version"), text(device.version)},
        {QStringLiteral("isPhysical"), JsonData::fromBool(device.isPhysical)},
    });
}

JsonData HttpConnect::setUserInfoBody(const QVariantMap& form)
{
    // The complete set of profile fields that can be sent: a new input of the form reaches the
    // site only once its key stands here. Since formBody sends null for listed keys the form
    // lacks, a form with nothing but "email" still sends the other keys, as null.
    static const QStringList keys = {
        QStringLiteral("bind_flag"), QStringLiteral("real_name"), QStringLiteral("birthday"),
        QStringLiteral("withdrawal_password"), QStringLiteral("mobile"), QStringLiteral("wechat"),
        QStringLiteral("qq"), QStringLiteral("skype"), QStringLiteral("zalo"), QStringLiteral("whatsapp"),
        QStringLiteral("facebook"), QStringLiteral("telegram"), QStringLiteral("email"), QStringLiteral("other"),
    };
    return formBody(form, keys);
}

// Absent filters leave no trace in the query. With page 2, kind 7 and a range of 1 to 3 May 2024
// it reads page=2, amounts_type_id=7, start=2024-05-01, end=2024-05-03.
QueryItems HttpConnect::transactionQuery(std::optional<qint64> kindId, std::optional<qint64> page,
                                         std::optional<QString> quickRange, std::optional<DateTimeRange> range)
{
    QueryItems query;
    if (page)
        query.append({QStringLiteral("page"), QString::number(*page)});
    if (kindId)
        query.append({QStringLiteral("amounts_type_id"), QString::number(*kindId)});
    // The quick range wins over the explicit one: when a caller gives both, start and end are not
    // sent, so the site does not receive two ranges that may disagree.
    if (quickRange) {
        query.append({QStringLiteral("quick_select"), *quickRange});
    } else if (range) {
        query.append({QStringLiteral("start"), dayText(range->start)});
        query.append({QStringLiteral("end"), dayText(range->end)});
    }
    return query;
}

QueryItems HttpConnect::betRecordQuery(qint64 platformId, qint64 page, qint64 range)
{
    QueryItems query = {{QStringLiteral("game_platform_id"), QString::number(platformId)},
                        {QStringLiteral("range"), QString::number(range)}};
    // Page 0 or a negative page means no page is named, and the site chooses what to answer.
    if (page > 0)
        query.append({QStringLiteral("page"), QString::number(page)});
    return query;
}

// Here the range goes as seconds since 1970, where transactionQuery sends calendar days, so the
// two query builders cannot stand in for each other.
QueryItems HttpConnect::pointRecordQuery(qint64 page, const DateTimeRange& range)
{
    // Whole seconds, the milliseconds dropped (toward the past for instants before 1970 too).
    const auto seconds = [](const QDateTime& instant) {
        const qint64 ms = instant.toMSecsSinceEpoch();
        // Integer division cuts toward zero, which for negative values is toward the future.
        // Adding 999 before dividing corrects this: -1500 ms gives -(2499 / 1000) = -2, while the
        // exact -2000 ms gives -(2999 / 1000) = -2 as well.
        return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    };
    return {{QStringLiteral("page"), QString::number(page)},
            {QStringLiteral("start"), QString::number(seconds(range.start))},
            {QStringLiteral("end"), QString::number(seconds(range.end))}};
}

QString HttpConnect::pointRecordPath(PointRecordType kind)
{
    switch (kind) {
    case PointRecordType::bankDeposit:
        return QStringLiteral("/BankDeposit/view");
    case PointRecordType::deposit:
        return QStringLiteral("/Deposit/view");
    case PointRecordType::withdrawal:
        return QStringLiteral("/Withdrawal/view");
    }
    // Reached only by a value outside the three enumerators. The switch has no default on purpose
    // of coverage: a compiler can then warn when a new enumerator has no case.
    return QStringLiteral("/Deposit/view");
}

// --- account -------------------------------------------------------------------------------

QCoro::Task<QString> HttpConnect::login(QString account, QString password)
{
    // Checked before the device is read or a request is made. As this is a coroutine, the
    // exception reaches the caller when it awaits the task and not at the call itself; the same
    // holds for the argument checks of the other tasks.
    if (account.isEmpty() || password.isEmpty())
        throw EmptyDataException();
    const DeviceModel device = device_util::getDeciceInfo();
    const QString token = co_await restCall<QString>(
        client(), post(QStringLiteral("/Auth/Login"), loginBody(account, password, device)), shape::loginRefusal,
        [](const Envelope& envelope) {
            // A refusal or a reply without a token is never a log-in.
            throwIfRefused(envelope, FailureShape::EnvelopeVariant::Login);
            // Read as optional so that an accepted reply with no token, or with an empty one,
            // fails as a log-in with the site's own message instead of as an unreadable reply.
            const std::optional<QString> token = envelope.data().toObject("login").optText("token");
            if (!token || token->isEmpty())
                throw LoginFailedException(envelope.message());
            // Unreadable as a token: never sent in a header (nor named in the failure).
            if (!isSessionToken(*token))
                throw JsonReadError(JsonReadError::Kind::Format, "login.token: not a session token");
            return *token;
        });
    co_return token;
}

QCoro::Task<QString> HttpConnect::registerAccount(QString account, QString nickname, QString password,
                                                  QString passwordAgain, QString referralCode, QString mobile)
{
    // The two passwords are not compared here; both go out and the site judges them. The request
    // is sent once at most, as a second copy could be refused for an account the first had just
    // created, and the player would read a success as a failure.
    const JsonData body = JsonData::fromMap({
        {QStringLiteral("account"), text(account)},
        {QStringLiteral("nickname"), text(nickname)},
        {QStringLiteral("password"), text(password)},
        {QStringLiteral("passwordChk"), text(passwordAgain)},
        {QStringLiteral("code"), text(referralCode)},
        {QStringLiteral("mobile"), text(mobile)},
    });
    co_return co_await restCall<QString>(client(), postOnce(QStringLiteral("/index/register"), body), shape::noTimeOutText,
                                         [](const Envelope& envelope) {
                                             throwIfRefused(envelope);
                                             return envelope.object().text("message");
                                         });
}

QCoro::Task<void> HttpConnect::logout(QString token)
{
    // The token goes out twice under the same name, in the body and as a header. HttpClient lets a
    // request's own header replace the session's, comparing names without regard to case, so the
    // current session's token is not sent beside it.
    const QString header = QString::fromLatin1(kTokenHeader);
    HttpRequest request = post(QStringLiteral("/Auth/logout"), JsonData::fromMap({{header, text(token)}}));
    // The session being closed, never one that has started since.
    request.headers.append({header, token});
    // The envelope is not read, so a site that refuses the log-out in its reply does not make this
    // throw.
    co_await restCall<Done>(client(), std::move(request), shape::passThrough, nothingToRead);
}

QCoro::Task<std::optional<UserInfo>> HttpConnect::info()
{
    // An envelope without a readable user is the site saying there is none. A reply that is no
    // envelope at all (a maintenance page served with status 200, an empty or cut-off body)
    // says nothing about the session, so it fails: a restore must not take it for a refusal and
    // delete the kept token.
    co_return co_await restCall<std::optional<UserInfo>>(
        client(), get(QStringLiteral("/Me/View")), shape::noPageTest, [](const Envelope& envelope) {
            // Caught inside the reader, so the empty result stands for a user that could not be
            // read from the envelope and nothing else. No fallback is passed to restCall, which
            // leaves other failures as exceptions.
            try {
                return std::optional<UserInfo>(UserInfo::fromJson(envelope.data()));
            } catch (const JsonReadError&) {
                return std::optional<UserInfo>();
            }
        });
}

QCoro::Task<std::optional<MeView>> HttpConnect::meView()
{
    // The same address as info(), read from the root of the envelope. The fallback is an optional
    // within an optional: in_place makes an outer value that holds an empty inner one, meaning
    // "there is a fallback, and it is nothing". A plain nullopt would mean that there is no
    // fallback.
    co_return co_await restCall<std::optional<MeView>>(
        client(), get(QStringLiteral("/Me/View")), shape::noPageTest,
        [](const Envelope& envelope) { return std::optional<MeView>(MeView::fromJson(envelope.root())); },
        std::optional<std::optional<MeView>>(std::in_place));
}

QCoro::Task<bool> HttpConnect::setUserInfo(QVariantMap form)
{
    // A refusal reads as false without its reason, unlike updatePassword, which throws the site's
    // words.
    co_return co_await restCall<bool>(client(), post(QStringLiteral("/Me/setUserInfo"), setUserInfoBody(form)),
                                      shape::allSteps, codeIsZero);
}

QCoro::Task<bool> HttpConnect::updatePassword(QString oldPassword, QString newPassword)
{
    if (oldPassword.isEmpty() || newPassword.isEmpty())
        throw EmptyDataException();
    const JsonData body = JsonData::fromMap({{QStringLiteral("old_password"), text(oldPassword)},
                                             {QStringLiteral("new_password"), text(newPassword)}});
    // Sent once at most: a second copy would carry an old password that the first had already
    // replaced, and its refusal would hide the change that took place.
    co_return co_await restCall<bool>(client(), postOnce(QStringLiteral("/Me/updatePassword"), body), shape::timeOutOrRefusalOnly,
                                      takenOrRefusalWithReason);
}

QCoro::Task<std::optional<QString>> HttpConnect::getAvatar()
{
    // The "code" read here is the one inside the photo's data, not the result code of the
    // envelope. A photo without it gives an empty result.
    co_return co_await restCall<std::optional<QString>>(
        client(), get(QStringLiteral("/Me/getPhoto")), shape::allSteps,
        [](const Envelope& envelope) { return envelope.data().toObject("photo").optText("code"); });
}

QCoro::Task<bool> HttpConnect::chAvatar(QString code)
{
    const JsonData body = JsonData::fromMap({{QStringLiteral("code"), text(code)}});
    // The last argument is the fallback, so false can stand for a refusal as well as for a failure
    // the shape turns into the fallback. setUserInfo passes none.
    co_return co_await restCall<bool>(client(), post(QStringLiteral("/Me/setPhoto"), body), shape::allSteps, codeIsZero,
                                      std::optional<bool>(false));
}

QCoro::Task<Referral> HttpConnect::referral()
{
    co_return co_await restCall<Referral>(client(), get(QStringLiteral("/Me/referral")), shape::noTimeOutText,
                                          [](const Envelope& envelope) { return Referral::fromJson(envelope.data()); });
}

// --- site content --------------------------------------------------------------------------

QCoro::Task<SiteInfo> HttpConnect::getSiteInfo()
{
    // No fallback: the root is not created without this information, and start-up needs the
    // failure itself to show its page with the retry button.
    co_return co_await restCall<SiteInfo>(client(), get(QStringLiteral("/Site/info")), shape::allSteps,
                                          [](const Envelope& envelope) { return SiteInfo::fromJson(envelope.data()); });
}

QCoro::Task<QList<Slideshow>> HttpConnect::slideshowlist()
{
    // A refusal gives an empty list through contentList, and a failure gives one through the
    // fallback. The caller cannot tell either from a site that has no slides. The other decorative
    // lists of this section work the same way.
    co_return co_await restCall<QList<Slideshow>>(client(), get(QStringLiteral("/Site/slideshowList")), shape::fallbackOnAnyFailure,
                                                  contentList<Slideshow>, std::optional<QList<Slideshow>>(std::in_place));
}

QCoro::Task<QList<Announcement>> HttpConnect::announcementlist()
{
    co_return co_await restCall<QList<Announcement>>(client(), get(QStringLiteral("/Site/Announcement")), shape::fallbackOnAnyFailure,
                                                     contentList<Announcement>,
                                                     std::optional<QList<Announcement>>(std::in_place));
}

QCoro::Task<QList<Marq>> HttpConnect::marqueelist()
{
    co_return co_await restCall<QList<Marq>>(client(), get(QStringLiteral("/Site/marquee")), shape::fallbackOnAnyFailure,
                                             contentList<Marq>, std::optional<QList<Marq>>(std::in_place));
}

QCoro::Task<QList<PopupAnnouncement>> HttpConnect::popupList()
{
    // Neither the code is checked nor a fallback given, so a caller has to be ready for an
    // exception, unlike with the lists around it.
    co_return co_await restCall<QList<PopupAnnouncement>>(client(), get(QStringLiteral("/Site/popup")), shape::passThrough,
                                                          dataList<PopupAnnouncement>);
}

QCoro::Task<QList<SiteFloat>> HttpConnect::siteFloatlist()
{
    co_return co_await restCall<QList<SiteFloat>>(client(), get(QStringLiteral("/Site/floatList")), shape::fallbackOnAnyFailure,
                                                  contentList<SiteFloat>, std::optional<QList<SiteFloat>>(std::in_place));
}

QCoro::Task<std::optional<AppDlUrls>> HttpConnect::dlAppUrls()
{
    co_return co_await restCall<std::optional<AppDlUrls>>(
        client(), get(QStringLiteral("/Site/downloadApp")), shape::fallbackOnAnyFailure,
        [](const Envelope& envelope) -> std::optional<AppDlUrls> {
            // A refusal is turned away before the data is read, and it gives the same empty result
            // as the fallback.
            if (!envelope.codeIsZero())
                return std::nullopt;
            return AppDlUrls::fromJson(envelope.data());
        },
        std::optional<std::optional<AppDlUrls>>(std::in_place));
}

QCoro::Task<std::optional<QList<TabBarData>>> HttpConnect::getTabBar()
{
    // A POST without a body, though it only reads. The model is parsed from the root of the
    // envelope, and its data member is what the caller gets; the empty inner optional is the
    // fallback.
    co_return co_await restCall<std::optional<QList<TabBarData>>>(
        client(), post(QStringLiteral("/Site/tabBar"), std::nullopt), shape::noPageTest,
        [](const Envelope& envelope) {
            return std::optional<QList<TabBarData>>(TabBarModel::fromJson(envelope.root()).data);
        },
        std::optional<std::optional<QList<TabBarData>>>(std::in_place));
}

QCoro::Task<QList<OnlineService>> HttpConnect::getIm(bool beforeLogin, bool isMy)
{
    // isMy is tested first, so beforeLogin has no effect when both are true.
    const QString path = isMy ? QStringLiteral("/Site/Im")
        : beforeLogin         ? QStringLiteral("/Index/im")
                              : QStringLiteral("/Me/im");
    // dataListOrEmpty does not look at the code, so contacts that come with a code other than 0
    // are still shown; contentList would drop them.
    co_return co_await restCall<QList<OnlineService>>(client(), get(path), shape::fallbackOnAnyFailure, dataListOrEmpty<OnlineService>,
                                                      std::optional<QList<OnlineService>>(std::in_place));
}

QCoro::Task<QString> HttpConnect::appVersion(bool local)
{
    // The installed version comes from the platform, without a request, and does not go through
    // the fallback below.
    if (local)
        co_return platform::services().packageInfo().version();
    // The fallback is the four-letter text "null", not an empty string: a caller that tests for
    // emptiness will not notice a failed request. The version stands at the top level of the
    // reply, outside "data".
    co_return co_await restCall<QString>(client(), get(QStringLiteral("/index/version.json")), shape::fallbackOnAnyFailure,
                                         [](const Envelope& envelope) { return envelope.object().text("version"); },
                                         std::optional<QString>(QStringLiteral("null")));
}

QCoro::Task<QList<InboxMail>> HttpConnect::mailList()
{
    co_return co_await restCall<QList<InboxMail>>(client(), get(QStringLiteral("/Inbox/list")), shape::allSteps,
                                                  ownList<InboxMail>);
}

QCoro::Task<std::optional<QString>> HttpConnect::mailDetail(InboxMail mail)
{
    const JsonData body = JsonData::fromMap({{QStringLiteral("id"), whole(mail.id)}});
    co_return co_await restCall<std::optional<QString>>(
        client(), post(QStringLiteral("/Inbox/detail"), body), shape::timeOutOrRefusalOnly, [](const Envelope& envelope) {
            // A refusal comes with a reply of 200 and no "data": it is the site's reason, not an
            // empty mail.
            throwIfRefused(envelope);
            // Here "data" is the mail's text itself and not an object. With refusals already
            // thrown, an empty result means an accepted reply without a text.
            return envelope.object().optText("data");
        });
}

QCoro::Task<qint64> HttpConnect::unreadCount()
{
    co_return co_await restCall<qint64>(client(), get(QStringLiteral("/Inbox/unreadCount")), shape::fallbackOnAnyFailure,
                                        [](const Envelope& envelope) -> qint64 {
                                            // A refusal counts as no unread mail, and so does a
                                            // failure through the fallback. A 0 from here can
                                            // therefore mean "not known" and should not be taken
                                            // as proof of an empty inbox.
                                            if (!envelope.codeIsZero())
                                                return 0;
                                            return envelope.data().toWhole("data");
                                        },
                                        std::optional<qint64>(0));
}

QCoro::Task<bool> HttpConnect::sendFeedback(UserFeedback feedback)
{
    // The contact is a nested object whose three keys are sent whether or not the player filled
    // them in, and the kind goes as the number typeNumber gives it.
    const JsonData body = JsonData::fromMap({
        {QStringLiteral("type"), whole(UserFeedback::typeNumber(feedback.kind))},
        {QStringLiteral("remark"), text(feedback.remark)},
        {QStringLiteral("contact"), JsonData::fromMap({{QStringLiteral("phone"), text(feedback.phone)},
                                                       {QStringLiteral("telegram"), text(feedback.telegram)},
                                                       {QStringLiteral("whatsapp"), text(feedback.whatsapp)}})},
    });
    // The site says why it refuses a feedback ("Please choose a kind and write a remark"); its
    // words tell the player what to change, where ours could only say to try again later.
    co_return co_await restCall<bool>(client(), postOnce(QStringLiteral("/Feedback/add"), body), shape::allSteps,
                                      takenOrRefusalWithReason);
}

// --- games ---------------------------------------------------------------------------------

QCoro::Task<QList<GameHall>> HttpConnect::hallList()
{
    co_return co_await restCall<QList<GameHall>>(client(), get(QStringLiteral("/Game/hallList")), shape::fallbackOnAnyFailure,
                                                 contentList<GameHall>, std::optional<QList<GameHall>>(std::in_place));
}

QCoro::Task<QList<GameHall>> HttpConnect::lobbyHalls()
{
    // The same address as hallList, but without a fallback, so a caller can tell a failed request
    // from a lobby without halls. A refusal or an absent list still gives the empty list.
    co_return co_await restCall<QList<GameHall>>(client(), get(QStringLiteral("/Game/hallList")), shape::contentSteps,
                                                 contentListOrEmpty<GameHall>);
}

QCoro::Task<QList<GameCatagory>> HttpConnect::platformList(qint64 hallId)
{
    const QueryItems query = {{QStringLiteral("hall_id"), QString::number(hallId)}};
    co_return co_await restCall<QList<GameCatagory>>(client(), get(QStringLiteral("/Game/platformList"), query),
                                                     shape::passThrough, dataListOrEmpty<GameCatagory>);
}

QCoro::Task<QList<CategoryMaker>> HttpConnect::gmList()
{
    // The path carries its own query. HttpClient keeps it as it stands when the query list is
    // empty, as here, and would append further items after an "&".
    co_return co_await restCall<QList<CategoryMaker>>(client(), get(QStringLiteral("/Game/getHallGameList?lang_flag=0")),
                                                      shape::allSteps, dataListOrEmpty<CategoryMaker>,
                                                      std::optional<QList<CategoryMaker>>(std::in_place));
}

QCoro::Task<std::optional<GamePlatformList>> HttpConnect::gamePlatform()
{
    co_return co_await restCall<std::optional<GamePlatformList>>(
        client(), get(QStringLiteral("/Game/gamePlatform")), shape::fallbackOnAnyFailure,
        [](const Envelope& envelope) { return std::optional<GamePlatformList>(GamePlatformList::fromJson(envelope.root())); },
        std::optional<std::optional<GamePlatformList>>(std::in_place));
}

QCoro::Task<HotGameSummary> HttpConnect::gameTab()
{
    co_return co_await restCall<HotGameSummary>(client(), get(QStringLiteral("/Game/gameTab")), shape::passThrough,
                                                [](const Envelope& envelope) { return HotGameSummary::fromJson(envelope.data()); });
}

QCoro::Task<QList<JackpotValue>> HttpConnect::jackpotVallue(std::optional<qint64> id, std::optional<qint64> jpDetailType)
{
    QueryItems query;
    // The type narrows one jackpot and is sent only along with an id: id 7 and type 3 give id=7
    // and type=3, while type 3 without an id gives an empty query, the same as asking with no
    // filter.
    if (id) {
        query.append({QStringLiteral("id"), QString::number(*id)});
        if (jpDetailType)
            query.append({QStringLiteral("type"), QString::number(*jpDetailType)});
    }
    co_return co_await restCall<QList<JackpotValue>>(client(), get(QStringLiteral("/Game/jackpot"), query), shape::fallbackOnAnyFailure,
                                                     contentList<JackpotValue>,
                                                     std::optional<QList<JackpotValue>>(std::in_place));
}

QCoro::Task<QList<JpWinner>> HttpConnect::jpWinner(qint64 id, std::optional<qint64> type)
{
    QueryItems query = {{QStringLiteral("id"), QString::number(id)}};
    if (type)
        query.append({QStringLiteral("type"), QString::number(*type)});
    co_return co_await restCall<QList<JpWinner>>(client(), get(QStringLiteral("/Game/jackpotWinner"), query), shape::fallbackOnAnyFailure,
                                                 contentList<JpWinner>, std::optional<QList<JpWinner>>(std::in_place));
}

QCoro::Task<QList<LeaderBoard>> HttpConnect::leaderBoard(qint64 platformId)
{
    const JsonData body = JsonData::fromMap({{QStringLiteral("game_platform_id"), whole(platformId)}});
    // No fallback, so a failed request reaches the caller as an exception and not as an empty
    // board. leaderBoardPlatform does the same.
    co_return co_await restCall<QList<LeaderBoard>>(client(), post(QStringLiteral("/Game/leaderBoard"), body),
                                                    shape::timeOutOrRefusalOnly, dataList<LeaderBoard>);
}

QCoro::Task<QList<LeaderBoardGame>> HttpConnect::leaderBoardPlatform()
{
    co_return co_await restCall<QList<LeaderBoardGame>>(client(), get(QStringLiteral("/Game/boardHaveGamePlatform")),
                                                        shape::timeOutOrRefusalOnly, dataList<LeaderBoardGame>);
}

// --- game wallets --------------------------------------------------------------------------

QCoro::Task<GameResponse> HttpConnect::launchGame(Game game, bool bigScreen, QDeadlineTimer until)
{
    // Both optionals are dereferenced for the body below, so a game without a code or a platform
    // has to stop here.
    if (!game.code)
        throw PlainException(QStringLiteral("No gamecode"));
    if (!game.gamePlatformId)
        throw PlainException(QStringLiteral("No gametype"));
    const JsonData body = JsonData::fromMap({
        {QStringLiteral("gameType"), whole(*game.gamePlatformId)},
        {QStringLiteral("gameCode"), text(*game.code)},
        {QStringLiteral("lang"), text(getLocale())},
    });
    const QString path = bigScreen ? QStringLiteral("/PluginApi/launchGame") : QStringLiteral("/PluginApi/launchGameMobile");
    // A refusal is thrown before the data is read; otherwise it would surface as a reply that
    // cannot be read, and the site's reason would be lost.
    co_return co_await restCall<GameResponse>(client(), within(post(path, body), until), shape::allSteps, [](const Envelope& envelope) {
        throwIfRefused(envelope);
        return GameResponse::fromJson(envelope.data());
    });
}

namespace {
JsonData transferBody(qint64 platformId, double amount)
{
    // Used for both directions, so that the two transfers differ in their address and not in their
    // body. The key "gameType" holds the platform's id.
    return JsonData::fromMap({{QStringLiteral("gameType"), whole(platformId)},
                              {QStringLiteral("amount"), JsonData::fromDecimal(amount)}});
}
JsonData gameTypeBody(qint64 platformId) { return JsonData::fromMap({{QStringLiteral("gameType"), whole(platformId)}}); }
}  // namespace

QCoro::Task<void> HttpConnect::transferIn(qint64 platformId, double amount, QDeadlineTimer until)
{
    // Runs before the request is built, so a bad amount fails with nothing sent and the caller
    // knows that no credit has moved.
    requireSendableAmount(amount);
    // The order goes out once at most and ends with its flow. If the flow is already over,
    // HttpClient sends nothing, and the failure says so through wasSent(). A refusal inside a 200
    // reply throws, so returning normally means that the site did not refuse.
    co_await restCall<Done>(client(),
                            within(postOnce(QStringLiteral("/PluginApi/transferIn"), transferBody(platformId, amount)), until),
                            shape::moneyOrderNoTimeOutText, refusalIsFailure);
}

QCoro::Task<void> HttpConnect::transferOut(qint64 platformId, double amount, QDeadlineTimer until)
{
    requireSendableAmount(amount);
    co_await restCall<Done>(client(),
                            within(postOnce(QStringLiteral("/PluginApi/transferOut"), transferBody(platformId, amount)), until),
                            shape::moneyOrder, refusalIsFailure);
}

QCoro::Task<double> HttpConnect::userBalance(qint64 platformId, QDeadlineTimer until)
{
    co_return co_await restCall<double>(
        client(), within(post(QStringLiteral("/PluginApi/userBalance"), gameTypeBody(platformId)), until), shape::allSteps,
        [](const Envelope& envelope) -> double {
            throwIfRefused(envelope);
            // The amount lies two levels down: the envelope's "data" holds an object with a "data"
            // of its own, and that one holds "balance".
            const JsonObject inner = envelope.data().toObject("balance reply").map("data", "balance");
            const JsonValue balance = inner.value("balance");
            // The balance may come as text or as a number: "12.50" and 12.5 both give 12.5. Text
            // that is no decimal number throws instead of giving 0, which would read as an empty
            // game wallet.
            if (balance.isText()) {
                const std::optional<double> parsed = parseDecimalText(balance.toText("balance"));
                if (!parsed)
                    throw JsonReadError(JsonReadError::Kind::Format, "balance: not a decimal number");
                return *parsed;
            }
            return inner.number("balance");
        });
}

QCoro::Task<void> HttpConnect::logoutGame(qint64 platformId, QDeadlineTimer until)
{
    // A refused log-out throws here, in contrast to logout(), which does not read the answer.
    co_await restCall<Done>(client(), within(post(QStringLiteral("/PluginApi/logoutGame"), gameTypeBody(platformId)), until),
                            shape::refusalOrPageOnly, refusalIsFailure);
}

QCoro::Task<double> HttpConnect::wallet(QDeadlineTimer until)
{
    co_return co_await restCall<double>(client(), within(get(QStringLiteral("/Me/wallet")), until), shape::walletRefusal,
                                        [](const Envelope& envelope) -> double {
                                            throwIfRefused(envelope, FailureShape::EnvelopeVariant::Wallet);
                                            // The amount is taken as text and then parsed, and
                                            // unreadable text throws instead of showing the player
                                            // a balance of 0. Unlike userBalance, this reader has
                                            // no branch for an amount sent as a number.
                                            const QString amount = envelope.data().toObject("wallet").text("amount");
                                            const std::optional<double> parsed = parseDecimalText(amount);
                                            if (!parsed)
                                                throw JsonReadError(JsonReadError::Kind::Format,
                                                                    "wallet.amount: not a decimal number");
                                            return *parsed;
                                        });
}

QCoro::Task<QList<PluginWallet>> HttpConnect::pluginWallet()
{
    co_return co_await restCall<QList<PluginWallet>>(client(), post(QStringLiteral("/PluginApi/getAllBalance"), std::nullopt),
                                                     shape::allSteps, walletList);
}

QCoro::Task<QList<PluginWallet>> HttpConnect::walletCollect()
{
    // Collecting moves credit, so it goes out once at most, where pluginWallet merely reads the
    // balances and may be repeated. Both answer through walletList, so a refusal throws in either.
    co_return co_await restCall<QList<PluginWallet>>(client(), postOnce(QStringLiteral("/PluginApi/walletCollect"), std::nullopt),
                                                     shape::allSteps, walletList);
}

// --- money and promotions ------------------------------------------------------------------

QCoro::Task<QList<PTypeData>> HttpConnect::depositChannel()
{
    // An empty JSON object and not an absent body, so the request has the JSON content type and
    // "{}" as its content.
    const JsonData body = JsonData::fromMap({});
    co_return co_await restCall<QList<PTypeData>>(client(), post(QStringLiteral("/Deposit/channel"), body),
                                                  shape::allSteps,
                                                  [](const Envelope& envelope) { return PType::fromJson(envelope.root()).data; });
}

namespace {

// The answer to a money order: refused, or placed with the order's details. An order the site
// says it placed (code 0) whose details cannot be read is placed all the same, without them.
// Only the site's own refusal, a whole "code" other than 0, says that no order was placed; an
// answer that says neither (a "code" of 0.0 or "1" as text, none at all) is an outcome unknown:
// taken for a refusal, it would leave the form filled in for a second order.
std::optional<ApplyData> orderPlaced(const Envelope& envelope)
{
    std::optional<qint64> code;
    // A failure to read the code must not leave this function as a read error: the catch keeps
    // code empty, and the next test then reports the outcome as unknown.
    try {
        code = envelope.code();
    } catch (const JsonReadError&) {
        // A whole number too large for any code the site uses.
    }
    // Has to stand before throwIfRefused, so that an answer without a readable whole code is
    // settled as unknown first. Code 0 and code 7 both pass here; "1" as text does not.
    if (!code)
        throw OutcomeUnknownException(envelope.message());
    throwIfRefused(envelope);
    // From here on the order is placed. Letting a read error out would report a failure for an
    // order that exists, and the player might place it again.
    try {
        return PApply::fromJson(envelope.root()).data;
    } catch (const JsonReadError&) {
        return std::nullopt;
    }
}

}  // namespace

QCoro::Task<std::optional<ApplyData>> HttpConnect::depositApply(DepositOrder order)
{
    // Tested before the order's body is built, so an amount of 0 or -5 fails with nothing sent. An
    // order without an amount is let through.
    requireSendableOrderAmount(order.amount);
    // An empty result is a success: the order was placed, but its details could not be shown.
    // Callers must not treat it as a refusal, which arrives as an exception. The same holds for
    // withdrawalApply.
    co_return co_await restCall<std::optional<ApplyData>>(
        client(), postOnce(QStringLiteral("/Deposit/apply"), order.body()), shape::moneyOrder, orderPlaced);
}

QCoro::Task<PBind> HttpConnect::withdrawalBind()
{
    co_return co_await restCall<PBind>(client(), post(QStringLiteral("/Withdrawal/bind"), std::nullopt), shape::bindRefusal,
                                       [](const Envelope& envelope) { return PBind::fromJson(envelope.root()); });
}

QCoro::Task<std::optional<ApplyData>> HttpConnect::withdrawalApply(WithdrawalOrder order)
{
    requireSendableOrderAmount(order.amount);
    co_return co_await restCall<std::optional<ApplyData>>(
        client(), postOnce(QStringLiteral("/Withdrawal/apply"), order.body()), shape::moneyOrder, orderPlaced);
}

QCoro::Task<std::optional<QList<BankData>>> HttpConnect::getBank()
{
    // An empty optional and an empty list differ: the first is also what the fallback gives when
    // the banks could not be fetched, so it does not show that the player has none.
    co_return co_await restCall<std::optional<QList<BankData>>>(
        client(), get(QStringLiteral("/UserBank/bank")), shape::noPageTest,
        [](const Envelope& envelope) { return Bank::fromJson(envelope.root()).data; },
        std::optional<std::optional<QList<BankData>>>(std::in_place));
}

QCoro::Task<bool> HttpConnect::addBank(QString account, QString branch, qint64 bankId, QString accountNumber)
{
    // account goes as "bank_account" and accountNumber as "bank_no". Both are QString, as is
    // branch, so swapped arguments would compile and bind the wrong details.
    const JsonData body = JsonData::fromMap({
        {QStringLiteral("bank_id"), whole(bankId)},
        {QStringLiteral("bank_account"), text(account)},
        {QStringLiteral("bank_branch"), text(branch)},
        {QStringLiteral("bank_no"), text(accountNumber)},
    });
    co_return co_await restCall<bool>(client(), postOnce(QStringLiteral("/UserBank/add"), body), shape::allSteps, codeIsZero);
}

QCoro::Task<QList<TransAmountType>> HttpConnect::transAmountTypeList()
{
    co_return co_await restCall<QList<TransAmountType>>(client(), get(QStringLiteral("/Transaction/showamountstype")),
                                                        shape::allSteps, dataList<TransAmountType>);
}

QCoro::Task<TransBookmark> HttpConnect::transactionList(std::optional<qint64> kindId, std::optional<qint64> page,
                                                        std::optional<QString> quickRange,
                                                        std::optional<DateTimeRange> range)
{
    co_return co_await restCall<TransBookmark>(
        client(), get(QStringLiteral("/Transaction/list"), transactionQuery(kindId, page, quickRange, range)), shape::allSteps,
        [](const Envelope& envelope) { return TransBookmark::fromJson(envelope.data()); });
}

QCoro::Task<BetRecordBookMark> HttpConnect::betRecordList(qint64 platformId, qint64 page, qint64 range)
{
    co_return co_await restCall<BetRecordBookMark>(
        client(), get(QStringLiteral("/History/list"), betRecordQuery(platformId, page, range)), shape::noTimeOutText,
        [](const Envelope& envelope) { return BetRecordBookMark::fromJson(envelope.data()); });
}

QCoro::Task<PointBookmark> HttpConnect::pointRecordList(qint64 page, DateTimeRange range, PointRecordType kind)
{
    // The kind of record chooses nothing but the address; the three kinds share one query format
    // and one record type.
    co_return co_await restCall<PointBookmark>(client(), get(pointRecordPath(kind), pointRecordQuery(page, range)),
                                               shape::allSteps,
                                               [](const Envelope& envelope) { return PointBookmark::fromJson(envelope.data()); });
}

QCoro::Task<std::optional<QList<Promotion>>> HttpConnect::promotionList()
{
    // dataList does not look at the code. The empty optional is the fallback and means that no
    // list was obtained, while an empty list is an answer of the site.
    co_return co_await restCall<std::optional<QList<Promotion>>>(
        client(), get(QStringLiteral("/Promotion/hall")), shape::noPageTest,
        [](const Envelope& envelope) { return std::optional<QList<Promotion>>(dataList<Promotion>(envelope)); },
        std::optional<std::optional<QList<Promotion>>>(std::in_place));
}

QCoro::Task<QList<PromotionDetail>> HttpConnect::promotionDetailList()
{
    // A reply that cannot be read still gives the empty list; the site's refusal is not such a
    // reply, and has to pass the fallback that would hide it.
    struct Read {
        // Either the records or the refusal is filled in. The fallback, a Read made in place, has
        // neither: it comes out as an empty list with no error.
        QList<PromotionDetail> records;
        std::optional<PlainException> refusal;
    };
    const Read read = co_await restCall<Read>(
        client(), get(QStringLiteral("/Promotion/view")), shape::noPageTest,
        [](const Envelope& envelope) -> Read {
            // Only PlainException is caught and carried out as a value. A JsonReadError is left to
            // restCall, whose fallback turns it into the empty list.
            try {
                return {ownList<PromotionDetail>(envelope), std::nullopt};
            } catch (const PlainException& refusal) {
                return {{}, refusal};
            }
        },
        std::optional<Read>(std::in_place));
    // Thrown after restCall has returned, where its fallback can no longer replace the refusal.
    if (read.refusal)
        throw *read.refusal;
    co_return read.records;
}

QCoro::Task<std::optional<QString>> HttpConnect::promotionApply(Promotion promotion)
{
    // A promotion without an id sends "p_id" as null; nothing here stops such a request, so the
    // site has to answer it.
    const JsonData body = JsonData::fromMap({{QStringLiteral("p_id"), optWhole(promotion.id)}});
    co_return co_await restCall<std::optional<QString>>(client(), postOnce(QStringLiteral("/Promotion/apply"), body), shape::allSteps, refusedOrMessage);
}

QCoro::Task<DailyLoginInfo> HttpConnect::loginInfo()
{
    co_return co_await restCall<DailyLoginInfo>(client(), get(QStringLiteral("/Promotion/loginInfo")), shape::allSteps,
                                                [](const Envelope& envelope) { return DailyLoginInfo::fromJson(envelope.data()); });
}

QCoro::Task<std::optional<QString>> HttpConnect::dailyBonusLogin(Promotion promotion)
{
    // The same body as promotionApply, sent to the daily sign-in. It goes out once at most, as the
    // first copy may already have claimed the day and a second could come back refused.
    const JsonData body = JsonData::fromMap({{QStringLiteral("p_id"), optWhole(promotion.id)}});
    co_return co_await restCall<std::optional<QString>>(client(), postOnce(QStringLiteral("/Promotion/login"), body), shape::allSteps, refusedOrMessage);
}

QCoro::Task<std::optional<RedPacket>> HttpConnect::redpacket()
{
    // The code is not checked in the reader, and the fallback is an empty inner optional, so a
    // caller gets "no red packet" where the shape applies the fallback.
    co_return co_await restCall<std::optional<RedPacket>>(
        client(), get(QStringLiteral("/RedPacket/view")), shape::noPageTest,
        [](const Envelope& envelope) { return std::optional<RedPacket>(RedPacket::fromJson(envelope.data())); },
        std::optional<std::optional<RedPacket>>(std::in_place));
}

QCoro::Task<std::optional<QString>> HttpConnect::rpapply(QString account, QString redPacketId)
{
    // The id goes as text here, not as a whole number as in the promotion calls. The parameters
    // come in the other order, account first, and both are QString, so a swap would go unnoticed
    // by the compiler.
    const JsonData body = JsonData::fromMap({{QStringLiteral("id"), text(redPacketId)},
                                             {QStringLiteral("account"), text(account)}});
    co_return co_await restCall<std::optional<QString>>(
        client(), postOnce(QStringLiteral("/RedPacket/apply"), body), shape::timeOutOrRefusalOnly,
        refusedOrMessage);
}
