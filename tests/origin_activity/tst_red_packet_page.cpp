// The default layout's red packet page: the panel's size on a screen, the claim with the account
// as typed and the red packet's id, the answer or the failure in the message box, an empty field,
// one claim at a time, and the logo that returns home.

#include "support/origin_page_fixture.h"
#include "support/client_requests.h"

#include "component/linear_button.h"
#include "kit/form_field.h"
#include "pages/red_packet_page.h"

#include <QLineEdit>

using namespace page_tests;

namespace {

struct PacketFixture : Fixture {
    PacketFixture()
    {
        site.answer("/RedPacket/view", Reply::envelope(QJsonObject{{"id", 7}, {"images_path", ""}}));
        site.answer("/RedPacket/apply", Reply::envelope(QJsonValue::Null, 0, "You got 8.88!"));
    }

    RedPacketPage* openPage()
    {
        auto* page = open(new RedPacketPage);
        QSignalSpy loaded(page, &RedPacketPage::loaded);
        return loaded.wait() ? page : nullptr;
    }

    // Types and submits, and waits for the claim to end.
    bool claim(RedPacketPage* page, const QString& account)
    {
        page->accountField()->edit()->setText(account);
        QSignalSpy ended(page, &RedPacketPage::claimEnded);
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        return !ended.isEmpty() || ended.wait();
    }
};

}  // namespace

class TstRedPacketPage : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::shutDown(); }

    void panelSize_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QSize>("panel");
        QTest::newRow("narrower than 400: the whole width") << 320 << QSize(320, 447);
        QTest::newRow("a phone") << 390 << QSize(390, 544);
        QTest::newRow("430: less 30 is 400") << 430 << QSize(400, 558);
        QTest::newRow("a tablet: at most 600 high") << 1024 << QSize(994, 600);
    }
    void panelSize()
    {
        QFETCH(int, screen);
        QFETCH(QSize, panel);
        QCOMPARE(RedPacketPage::panelSize(screen), panel);
    }

    void aClaimSendsTheAccountAsTypedAndShowsTheAnswer_data()
    {
        QTest::addColumn<QString>("account");
        QTest::newRow("a name") << "alice";
        QTest::newRow("blanks are part of it") << "  ";
    }
    void aClaimSendsTheAccountAsTypedAndShowsTheAnswer()
    {
        QFETCH(QString, account);
        PacketFixture f;
        RedPacketPage* page = f.openPage();
        QVERIFY(page);
        QVERIFY(f.claim(page, account));
        QCOMPARE(f.site.count("/RedPacket/apply"), 1);
        const QJsonObject sent = f.site.requestsTo("/RedPacket/apply").first().json();
        QCOMPARE(sent.value("account").toString(), account);
        QCOMPARE(sent.value("id").toString(), QStringLiteral("7"));
        QCOMPARE(f.message(), std::optional<QString>("You got 8.88!"));
        f.tapOk();
        QTRY_COMPARE(f.onTop<RedPacketPage>(), page);
        QCOMPARE(page->accountField()->text(), account);  // kept after a claim
    }

    void aClaimBeforeTheRedPacketHasComeSendsNoId()
    {
        PacketFixture f;
        f.site.hold("/RedPacket/view");
        auto* page = f.open(new RedPacketPage);
        QVERIFY(f.claim(page, "alice"));
        QCOMPARE(f.site.requestsTo("/RedPacket/apply").first().json().value("id").toString(), QString());
        QVERIFY(!page->picture());
    }

    // Faults: a claim the site refused (a reply of 200 with a code) showed an empty box as if it
    // had gone through; an empty field logged the player out.
    void refusalsAndAnEmptyField_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("sent");
        QTest::newRow("refused with 200") << "alice" << Reply::envelope(QJsonValue::Null, 1, "This red packet is over")
                                          << "Exception: This red packet is over" << 1;
        QTest::newRow("refused with 500") << "alice" << Reply::json(R"({"code":1,"message":"Closed"})", 500)
                                          << "Exception: Closed" << 1;
        QTest::newRow("empty field") << "" << Reply::envelope(QJsonValue::Null) << i18n("accEmptyWarning") << 0;
    }
    void refusalsAndAnEmptyField()
    {
        QFETCH(QString, account);
        QFETCH(Reply, reply);
        QFETCH(QString, message);
        QFETCH(int, sent);
        PacketFixture f;
        f.site.answer("/RedPacket/apply", reply);
        RedPacketPage* page = f.openPage();
        QVERIFY(page);
        QVERIFY(f.claim(page, account));
        QCOMPARE(f.site.count("/RedPacket/apply"), sent);
        QCOMPARE(f.message(), std::optional<QString>(message));
        f.tapOk();
        QTRY_COMPARE(f.onTop<RedPacketPage>(), page);
        QVERIFY(AuthManager::instance().isLogin());
    }

    void aSecondTapWhileClaimingSendsNothing()
    {
        PacketFixture f;
        RedPacketPage* page = f.openPage();
        QVERIFY(page);
        page->accountField()->edit()->setText(QStringLiteral("alice"));
        f.site.hold("/RedPacket/apply");
        page->submit();
        QTRY_COMPARE(f.site.waiting("/RedPacket/apply"), 1);
        page->submit();
        // The first claim is held at the site, so the second tap lands while it is in flight. A
        // request is counted at the client as soon as it is asked: one the second tap sent is
        // seen here at once, whenever it would have reached the site.
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/RedPacket/apply")), 1);
        QSignalSpy ended(page, &RedPacketPage::claimEnded);
        f.site.release("/RedPacket/apply");
        QVERIFY(ended.wait());
        QCOMPARE(f.site.count("/RedPacket/apply"), 1);
        QCOMPARE(f.message(), std::optional<QString>("You got 8.88!"));
    }

    void theLogoReturnsHome()
    {
        test_support::AppFixture f;
        kit_tests::useLayout(AppVersion::origin);
        engine::Navigator* nav = kit_tests::openWindow(f);
        nav->openNamed(QStringLiteral("/share"));
        auto* page = new RedPacketPage;
        nav->openPage(page, QStringLiteral("/redpacket"));
        QTRY_VERIFY(page->logo()->isVisible());
        QTest::mouseClick(page->logo(), Qt::LeftButton);
        QTRY_COMPARE(f.routeNames(), QStringList{QStringLiteral("/")});
    }
};

QTEST_MAIN(TstRedPacketPage)
#include "tst_red_packet_page.moc"
