// Account and site records: the user, the profile, banners, mail, links and promotions.
#include <QtTest>

#include "model/account/user.h"
#include "model/announcement.h"
#include "model/me_view.h"
#include "model/promotion.h"
#include "model/site_content.h"
#include "model/site_info.h"
#include "model/slideshow.h"
#include "record_test_util.h"
#include "util/constants.h"

using record_test::failure;
using record_test::read;

namespace {
// The extra keys are pasted before the closing brace, so they must start with a comma; an empty
// extra still gives a complete reply. The withdrawal flag is already the text "1" here, so rows
// that need another value write out their own reply.
QByteArray userReply(const QByteArray& extra) {
    return R"({"account":"demo","nickname":"D","withdrawal_flag":"1","role":{"type":"member","name":"M"})" + extra + "}";
}
// Wraps the data in the code and message envelope that MeView reads. The data must be a complete
// JSON value, because it is pasted in as it stands.
QByteArray profile(const QByteArray& data) { return R"({"code":0,"message":"ok","data":)" + data + "}"; }
// profileFailures_data() cuts exact pieces out of this text. If the spacing or order of the role
// or nickname changes here, those replacements find nothing, the reply reads without an error and
// the rows fail. The contact has one key, so that profileReads() can check the absent ones.
const QByteArray kProfileData = R"({"account":"demo","bind_flag":1,"nickname":"D","create_time":1,"last_login_time":2,
    "role":{"type":"member","name":"M"},"contact":{"wechat":"w"}})";
// An empty game_url is included because a slide without that key is refused. As in userReply(),
// the extra keys start with a comma.
QByteArray slide(const QByteArray& extra) { return R"({"ImageUrl":"b.png","game_url":{})" + extra + "}"; }
}  // namespace

// Literal replies go through read() when the values matter and through failure() when the error
// does. The expected errors are whole messages, made of the record, the key and what was wrong,
// with the outer record's part in front for nested records. Renaming a record or key in a message,
// or rewording it, therefore breaks these tests.
class TestAccountRecords : public QObject {
    Q_OBJECT
private slots:
    void userFlags_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("withdrawal");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("referral");
        QTest::newRow("text 1") << userReply("") << true << false << false;
        // The text is judged by its number and not letter by letter: "01" counts as 1 and sets the
        // flag, while "2" and "10" do not. A text that is no number, such as "yes", gives false
        // and no error.
        QTest::newRow("text 01") << QByteArray(R"({"withdrawal_flag":"01","role":{}})") << true << false << false;
        QTest::newRow("text 2") << QByteArray(R"({"withdrawal_flag":"2","role":{}})") << false << false << false;
        QTest::newRow("text 10") << QByteArray(R"({"withdrawal_flag":"10","role":{}})") << false << false << false;
        QTest::newRow("text yes") << QByteArray(R"({"withdrawal_flag":"yes","role":{}})") << false << false << false;
        QTest::newRow("numbers 1") << userReply(R"(,"online_deposit_withdrawal":1,"referral_flag":1)") << true << true << true;
        // The other two flags are set by the number 1 only. The text "1" leaves them false without
        // an error, the reverse of withdrawal_flag, which must be a text.
        QTest::newRow("text 1 for the number flags") << userReply(R"(,"online_deposit_withdrawal":"1","referral_flag":"1")") << true << false << false;
        // A referral_flag of 2 is false, so the test is for exactly 1 and not for any value other
        // than zero.
        QTest::newRow("number 0") << userReply(R"(,"online_deposit_withdrawal":0,"referral_flag":2)") << true << false << false;
    }
    void userFlags() {
        QFETCH(QByteArray, json);
        QFETCH(bool, withdrawal);
        QFETCH(bool, online);
        QFETCH(bool, referral);
        UserInfo u = read<UserInfo>(json);
        QCOMPARE(u.withdrawalFlag, withdrawal);
        QCOMPARE(u.onlineDepositWithdrawal, online);
        QCOMPARE(u.referralFlag, referral);
    }

    void userFailures_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // This row and the next keep two faults apart: an absent key is reported as missing, a
        // present one of the wrong type with the type found.
        QTest::newRow("no withdrawal_flag") << QByteArray(R"({"role":{}})") << "UserInfo.withdrawal_flag: missing (expected text)";
        QTest::newRow("withdrawal_flag a number") << QByteArray(R"({"withdrawal_flag":1,"role":{}})")
                                                  << "UserInfo.withdrawal_flag: expected text, got whole number";
        QTest::newRow("no role") << QByteArray(R"({"withdrawal_flag":"1"})") << "UserInfo.role: missing (expected map)";
        // An empty error means that the reply must read. The role map itself is required, but for
        // a user it may be empty; the profile is stricter and needs the role's type.
        QTest::newRow("empty role") << QByteArray(R"({"withdrawal_flag":"1","role":{}})") << "";
        // A fault inside the role is reported with both places, first the user's key and then the
        // role's own message.
        QTest::newRow("role name a number") << QByteArray(R"({"withdrawal_flag":"1","role":{"name":1}})")
                                            << "UserInfo.role: Role.name: expected text, got whole number";
        // The message tells a decimal from a whole number: 1.5 is called a number, and it is
        // refused instead of being cut to 1.
        QTest::newRow("create_time decimal") << QByteArray(R"({"withdrawal_flag":"1","role":{},"create_time":1.5})")
                                             << "UserInfo.create_time: expected whole number, got number";
    }
    void userFailures() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        // No error is turned into an empty text, so the rows that should read and those that
        // should fail share this one comparison.
        QCOMPARE(failure<UserInfo>(json).value_or(QString()), error);
    }

    void profileReads() {
        MeView m = read<MeView>(profile(kProfileData));
        QCOMPARE(m.data.account, QStringLiteral("demo"));
        QCOMPARE(m.data.bindFlag, 1);
        QCOMPARE(m.data.contact.wechat, std::optional<QString>("w"));
        // Contact keys absent from the reply stay without a value instead of becoming empty texts.
        QCOMPARE(m.data.contact.mobile, std::nullopt);
        QCOMPARE(m.data.contact.email, std::nullopt);
    }

    void profileFailures_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // A copy, so the replacement leaves the shared text whole for the rows after it. The comma
        // after the role goes with it, or the rest would not be valid JSON.
        QByteArray noRole = kProfileData;
        noRole.replace(R"("role":{"type":"member","name":"M"},)", "");
        QTest::newRow("no role") << profile(noRole) << "MeView.data: MeViewData.role: missing (expected map)";
        QByteArray emptyRole = kProfileData;
        emptyRole.replace(R"({"type":"member","name":"M"})", "{}");
        // The role is there but empty, so the error moves one level deeper than in the row above:
        // from the missing role to the type missing inside it.
        QTest::newRow("role without type") << profile(emptyRole) << "MeView.data: MeViewData.role: Role.type: missing (expected text)";
        QByteArray noNick = kProfileData;
        noNick.replace(R"("nickname":"D",)", "");
        QTest::newRow("no nickname") << profile(noNick) << "MeView.data: MeViewData.nickname: missing (expected text)";
        QTest::newRow("no data") << QByteArray(R"({"code":0,"message":"ok"})") << "MeView.data: missing (expected map)";
        // The data is complete here, so the missing message is the one fault and the error names
        // MeView itself, with no nested part.
        QTest::newRow("no message") << QByteArray(R"({"code":0,"data":)" + kProfileData + "}") << "MeView.message: missing (expected text)";
    }
    void profileFailures() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        QCOMPARE(failure<MeView>(json).value_or(QString()), error);
    }

    void siteInfo() {
        SiteInfo s = read<SiteInfo>(R"({"title":"Site","currency":"MYR","livechat_license":"123","domain":"d","default_lang":"en"})");
        QCOMPARE(s.currency, std::optional<QString>("MYR"));
        // A key that the reply lacks is no error for the site's texts, but one that is present
        // must be a text, as the number given for file_path shows.
        QCOMPARE(s.referralDefaultCode, std::nullopt);
        QCOMPARE(failure<SiteInfo>(R"({"file_path":3})").value_or(""), QStringLiteral("SiteInfo.file_path: expected text, got whole number"));
        QCOMPARE(read<Referral>(R"({"code":"R1","QrcodeUrl":"q"})").code, std::optional<QString>("R1"));
    }

    // The halls arrive as a map with the positions as keys, and only its values are kept:
    // {"0":3,"1":5} becomes the list 3, 5. The banner then shows in hall 5 and not in hall 4.
    void bannerHalls() {
        Slideshow s = read<Slideshow>(slide(R"(,"hall_id":{"0":3,"1":5})"));
        QCOMPARE(s.hallIds, QList<qint64>({3, 5}));
        QVERIFY(s.shouldShow(5));
        QVERIFY(!s.shouldShow(4));
        // An empty game_url map reads as no game at all, and so as no category either.
        QVERIFY(!s.gameUrl && !s.gameCatagory);
        // With no hall_id the banner shows in no hall, not in all of them; hall 0 is no exception.
        QVERIFY(!read<Slideshow>(slide("")).shouldShow(0));
        // A real JSON list is refused, although the field becomes a list. The next check shows
        // that a wrong value inside the map is reported under its key, here hall_id.0.
        QCOMPARE(failure<Slideshow>(slide(R"(,"hall_id":[3,5])")).value_or(""),
                 QStringLiteral("Slideshow.hall_id: expected map, got list"));
        QCOMPARE(failure<Slideshow>(slide(R"(,"hall_id":{"0":"3"})")).value_or(""),
                 QStringLiteral("Slideshow.hall_id.0: expected whole number, got text"));
    }

    // One game_url map fills two records: the game takes the code, the category takes the
    // platform's id, and both take the maker from gm. The title T is not passed on to the
    // category, and its list of platform details stays empty.
    void bannerGame() {
        Slideshow s = read<Slideshow>(R"({"game_url":{"game_platform_id":12,"gm":"pg","code":"G7","title":"T"}})");
        QCOMPARE(s.gameUrl->code, std::optional<QString>("G7"));
        QCOMPARE(s.gameUrl->maker, GameMaker::pg);
        QCOMPARE(s.gameCatagory->id, 12);
        QCOMPARE(s.gameCatagory->maker, GameMaker::pg);
        QVERIFY(s.gameCatagory->gamePlatformDetail.isEmpty());
        QVERIFY(!s.gameCatagory->title);
        // The key itself is required even though its map may be empty, which is why slide() always
        // includes it.
        QCOMPARE(failure<Slideshow>(R"({"ImageUrl":"b"})").value_or(""), QStringLiteral("Slideshow.game_url: missing (expected map)"));
        QCOMPARE(failure<Slideshow>(R"({"game_url":{"game_platform_id":"12"}})").value_or(""),
                 QStringLiteral("Slideshow.game_url.game_platform_id: expected whole number, got text"));
        // Once the map holds a game's key such as gm, the platform's id becomes required, unlike
        // in the empty map that bannerHalls() reads.
        QCOMPARE(failure<Slideshow>(R"({"game_url":{"gm":"pg"}})").value_or(""),
                 QStringLiteral("Slideshow.game_url.game_platform_id: missing (expected whole number)"));
    }

    // Neither key decides alone. Under target 1, type 2 gives originBrowser and type 0 gives
    // inappGame; under target 7, type 1 gives inappBrowser and type 3 gives inappGame. With type 1
    // kept, targets 0, 2 and 7 give three different methods.
    void bannerLinkMethod_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<OpenLinkMethod>("method");
        QTest::newRow("type 2 target 1") << QByteArray(R"(,"url_type":2,"target":1)") << OpenLinkMethod::originBrowser;
        QTest::newRow("type 0 target 1") << QByteArray(R"(,"url_type":0,"target":1)") << OpenLinkMethod::inappGame;
        QTest::newRow("type 1 target 7") << QByteArray(R"(,"url_type":1,"target":7)") << OpenLinkMethod::inappBrowser;
        QTest::newRow("type 3 target 7") << QByteArray(R"(,"url_type":3,"target":7)") << OpenLinkMethod::inappGame;
        QTest::newRow("type 1 target 2") << QByteArray(R"(,"url_type":1,"target":2)") << OpenLinkMethod::inappGameLobby;
        QTest::newRow("type 1 target 0") << QByteArray(R"(,"url_type":1,"target":0)") << OpenLinkMethod::inappPath;
        QTest::newRow("both absent") << QByteArray() << OpenLinkMethod::inappPath;
        // An explicit null is treated like an absent key, so neither is an error and both end in
        // inappPath.
        QTest::newRow("both null") << QByteArray(R"(,"url_type":null,"target":null)") << OpenLinkMethod::inappPath;
    }
    void bannerLinkMethod() {
        QFETCH(QByteArray, keys);
        QFETCH(OpenLinkMethod, method);
        QCOMPARE(read<Slideshow>(slide(keys)).openLinkMethod, method);
    }

    // The read mark comes from read_time: zero is unread, anything above it in these replies is
    // read. The 0.5 case shows that the value is compared as a decimal, since cutting it to a
    // whole number first would make the mail unread.
    void mail() {
        InboxMail m = read<InboxMail>(R"({"id":4,"inbox_id":9,"title":"Hi","read_time":1700000000,"inbox":{"content":"c","sender_account":"s","title":"t"}})");
        QVERIFY(m.isRead);
        QCOMPARE(m.inbox->content, std::optional<QString>("c"));
        QVERIFY(!read<InboxMail>(R"({"id":4,"inbox_id":9,"read_time":0,"inbox":{}})").isRead);
        QVERIFY(read<InboxMail>(R"({"id":4,"inbox_id":9,"read_time":0.5,"inbox":{}})").isRead);
        // read_time has no default: absent, null and text are each refused with a message of their
        // own, so a mail cannot pass as unread merely because the key is lost.
        QCOMPARE(failure<InboxMail>(R"({"id":4,"inbox_id":9,"inbox":{}})").value_or(""),
                 QStringLiteral("InboxMail.read_time: missing (expected number)"));
        QCOMPARE(failure<InboxMail>(R"({"id":4,"inbox_id":9,"read_time":null,"inbox":{}})").value_or(""),
                 QStringLiteral("InboxMail.read_time: null (expected number)"));
        QCOMPARE(failure<InboxMail>(R"({"id":4,"inbox_id":9,"read_time":"1","inbox":{}})").value_or(""),
                 QStringLiteral("InboxMail.read_time: expected number, got text"));
    }

    // An announcement becomes a mail with id 0, unread and without an inbox record. Its text is
    // therefore in the mail's own content, and code that shows such a mail must not reach for
    // inbox.
    void announcementAsMail() {
        Announcement a = read<Announcement>(R"({"title":"T","content":"C","create_time":5,"url":"u","image_path":"i","showtime_start":"x"})");
        InboxMail m = InboxMail::fromAnnouncement(a);
        QCOMPARE(m.id, 0);
        QVERIFY(!m.isRead);
        QVERIFY(!m.inbox);
        QCOMPARE(m.content, std::optional<QString>("C"));
        QCOMPARE(m.imagePath, std::optional<QString>("i"));
        QCOMPARE(m.createTime, std::optional<qint64>(5));
    }

    void serviceLinkQrCode_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("qr");
        // The url stands in when the path is null. When both are set the path wins, as the next
        // row shows.
        QTest::newRow("path null, url set") << QByteArray(R"({"qrcode_path":null,"qrcode_url":"u"})") << "u";
        QTest::newRow("both set") << QByteArray(R"({"qrcode_path":"p","qrcode_url":"u"})") << "p";
        QTest::newRow("only path") << QByteArray(R"({"qrcode_path":"p"})") << "p";
    }
    void serviceLinkQrCode() {
        QFETCH(QByteArray, json);
        QFETCH(QString, qr);
        // The choice is already made while reading, so qrcodePath holds the url u in the first row
        // and callers need not look at both keys.
        QCOMPARE(read<OnlineService>(json).qrcodePath, std::optional<QString>(qr));
    }

    void floatButton() {
        SiteFloat f = read<SiteFloat>(R"({"hall_id":1,"file_path":"up/a b.png","sort":2})");
        // The address is the image domain, a slash and the path just as sent; the space in the
        // name is not encoded here.
        QCOMPARE(f.imgUrl(), Constants::imgDomain() + "/up/a b.png");
        // Without a path the address is empty, not the bare domain, so a caller can tell that
        // there is no image.
        QCOMPARE(read<SiteFloat>(R"({"hall_id":1})").imgUrl(), QString());
        QCOMPARE(failure<SiteFloat>(R"({"url":"x"})").value_or(""), QStringLiteral("SiteFloat.hall_id: missing (expected whole number)"));
    }

    void bottomBar() {
        TabBarModel m = read<TabBarModel>(R"({"code":0,"message":"","data":[{"id":1,"img_url":"i","text":"Home"}]})");
        QCOMPARE(m.data[0].text, QStringLiteral("Home"));
        // A fault in a list entry is reported with its position, data[0], followed by the entry's
        // own message.
        QCOMPARE(failure<TabBarModel>(R"({"code":0,"message":"","data":[{"id":1,"img_url":"i"}]})").value_or(""),
                 QStringLiteral("TabBarModel.data[0]: TabBarData.text: missing (expected text)"));
    }

    void promotionButton_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<PromoButtonType>("type");
        QTest::newRow("2") << QByteArray(R"({"button_type":2})") << PromoButtonType::externalLink;
        QTest::newRow("3") << QByteArray(R"({"button_type":3})") << PromoButtonType::internalLink;
        // Type 1 and an absent type both give show, so a promotion without the key still reads.
        QTest::newRow("1") << QByteArray(R"({"button_type":1})") << PromoButtonType::show;
        QTest::newRow("absent") << QByteArray("{}") << PromoButtonType::show;
    }
    void promotionButton() {
        QFETCH(QByteArray, json);
        QFETCH(PromoButtonType, type);
        QCOMPARE(read<Promotion>(json).buttonType, type);
    }

    void promotionDetailsAndDailyBonus() {
        PromotionDetail d = read<PromotionDetail>(R"({"id":1,"bonus":"5","type_text":{"en":"T"},"status_text":{"cn":"成"},"p_id":2})");
        QCOMPARE(d.typeText.en, std::optional<QString>("T"));
        // An empty type_text is accepted, so the error is about the absent status_text alone: the
        // map is required, its languages are not.
        QCOMPARE(failure<PromotionDetail>(R"({"type_text":{}})").value_or(""),
                 QStringLiteral("PromotionDetail.status_text: missing (expected map)"));
        // The count of login days is a number, while the days, amount and turnover of a bonus are
        // texts in this reply.
        DailyLoginInfo i = read<DailyLoginInfo>(R"({"login_days":3,"bonus":[{"days":"1","amount":"2","turnover":"3"}]})");
        QCOMPARE(i.bonus.size(), 1);
        QCOMPARE(failure<DailyLoginInfo>(R"({"login_days":3})").value_or(""), QStringLiteral("DailyLoginInfo.bonus: missing (expected list)"));
        QCOMPARE(failure<Promotion>(R"({"balance":5})").value_or(""), QStringLiteral("Promotion.balance: expected text, got whole number"));
    }

    void simpleRecords() {
        QCOMPARE(read<Marq>(R"({"content":"c","title":"t"})").content, std::optional<QString>("c"));
        QCOMPARE(read<PopupAnnouncement>(R"({"image_path":"p"})").imagePath, std::optional<QString>("p"));
        QCOMPARE(read<AppDlUrls>(R"({"android_app_url":"a"})").androidAppUrl, std::optional<QString>("a"));
        QCOMPARE(read<RedPacket>(R"({"id":1,"images_path":"p","issued":0})").id, std::optional<qint64>(1));
        // Checks only that a text is refused where the line above reads a number; the wording of
        // the error is left open.
        QVERIFY(failure<RedPacket>(R"({"issued":"0"})").has_value());
    }
};

QTEST_MAIN(TestAccountRecords)
#include "tst_account_records.moc"
