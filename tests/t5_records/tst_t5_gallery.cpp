// Pictures of the template-5 record pages (a page of records each), the mail box, the app
// download and referral pages and the password form with a reason in red, at phone (390x844)
// and tablet (1024x768) size in both themes, with the checks that say the form and the pager are
// drawn whole inside the window. Files go to "screens" beside the test program.

#include "t5_records/t5_fixture.h"

#include "engine/qr_view.h"
#include "flows/records/record_frame.h"
#include "flows/referral.h"
#include "origin_records/records_fixture.h"
#include "support/gallery.h"
#include "pages/app_dl_page.h"
#include "pages/bet_record_page.h"
#include "pages/mail_box_page.h"
#include "pages/point_record_page.h"
#include "pages/refer_friends_page.h"
#include "pages/trans_record_page.h"
#include "template5_app/components/setting/t5_change_pwd.h"
#include "template5_app/page/t5_routes.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QtTest>

using default_routes::Page;
using records_test::pageReply;
using t5_tests::Fixture;
using test_support::grabScreen;
using test_support::Reply;

namespace {

// Takes the record, mail, app download, referral and password pages through one navigator for each
// data row. The site's answers are scripted before the first page opens, so a page finds its reply
// whenever it asks. push() builds the pages through the template-5 routes, while the password form
// opens itself; pictures() then waits for a sign that the content has arrived and grabs the
// window. inside() is used in the two places where a late layout could leave something outside:
// the pager of the bet records and the button of the password form.
bool inside(const QWidget* widget, const QWidget* window)
{
    // mapTo() needs the window to be an ancestor of the widget and gives the widget's corner in
    // the window's coordinates. The whole box must lie within: in a window 844 high, a button 40
    // high placed at y 810 would end at 849 and fail.
    const QRect box(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->rect().contains(box);
}

// Gives null, with nothing opened, when the route makes a page of another type than T. Callers
// check the result before using it, which also proves that the route leads to the expected page.
template <typename T>
T* push(Fixture& f, Page page)
{
    auto* shown = qobject_cast<T*>(t5_routes::makePage(page));
    if (shown)
        f.open(shown);
    return shown;
}

}  // namespace

class TstT5Gallery : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void pictures_data()
    {
        // The rows must supply the columns size and theme, which pictures() fetches by name; 0 and
        // 1 are theme indexes.
        test_support::phoneAndTabletRows({0, 1});
    }
    void pictures()
    {
        QFETCH(QSize, size);
        QFETCH(int, theme);
        // The fixture's constructor puts the template-5 layout and the theme in force, so it has
        // to come before any page is built.
        Fixture f(theme, size);
        const QString suffix = QStringLiteral("_theme%1").arg(theme);
        f.site.answer("/Game/gamePlatform", Reply::json(R"({"code":0,"message":"","data":[
            {"game_id":12,"title_text":{"en":"Joker","cn":"小丑","ms":"Joker"},"gm":"joker"}]})"));
        f.site.answer("/History/list", Reply::json(pageReply(1, 3, records_test::bet() + "," + records_test::bet())));
        // The two rows agree with each other: 1,500.00 less 120.00 leaves 1,380.00, and the second
        // is dated 3600 seconds after the first.
        f.site.answer("/Transaction/list", Reply::json(pageReply(1, 5, R"(
            {"amount_type":"Deposit","amount":"500.00","after_amount":"1,500.00","create_date":1715740000},
            {"amount_type":"Game transfer","amount":"-120.00","after_amount":"1,380.00","create_date":1715743600})")));
        f.site.answer("/BankDeposit/view", Reply::json(pageReply(1, 1, R"({"order_id":"D1","amount":"100","fee":"0",
            "actual_amount":"100","status":1,"status_text":{"en":"Done"},"create_time":1715740000,"success_time":0,
            "level_title":"VIP 1","bank_name":"Maybank","bank_account":"Pellorin Sdn Bhd","bank_no":"5140 1234 5678"})")));
        // One mail has a read_time of 0 and the other a time, so the list has both cases. The wait
        // on the mail page below counts these two entries, so change both together.
        f.site.answer("/Inbox/list", Reply::json(R"({"code":0,"message":"","data":[
            {"id":5,"title":"Welcome to the site","read_time":0,"create_time":1700018000,"inbox_id":105,
             "inbox":{"content":"Your account is ready to play.","sender_account":"service"}},
            {"id":6,"title":"Bonus credited","read_time":1700030000,"create_time":1700021600,"inbox_id":106,
             "inbox":{"content":"20.00 was added to your wallet.","sender_account":"promotion"}}]})"));
        f.site.answer("/Site/downloadApp", Reply::envelope(QJsonObject{{"ios_app_url", "https://apps.example/ios"},
                                                                       {"android_app_url", "https://apps.example/a.apk"}}));
        f.site.answer("/Me/referral", Reply::envelope(QJsonObject{{"code", "R7Q2KD"}}));

        auto* bets = push<BetRecordPage>(f, Page::betRecord);
        QVERIFY(bets);
        // The bet and transaction pages are asked for their records by applying the filter; the
        // pager is then awaited, since the pointer is null until there is one.
        bets->frame()->tapApply();
        QTRY_VERIFY(bets->frame()->pager());
        QVERIFY(records_test::settled(bets->frame()));
        // The pager takes its place once the page has laid out the records it took in.
        QTRY_VERIFY(inside(bets->frame()->pager(), f.nav.get()));
        QVERIFY(grabScreen(f.nav.get(), "bet_records" + suffix));

        auto* trans = push<TransRecordPage>(f, Page::transRecord);
        QVERIFY(trans);
        trans->frame()->tapApply();
        QTRY_VERIFY(trans->frame()->pager());
        QVERIFY(records_test::settled(trans->frame()));
        QVERIFY(grabScreen(f.nav.get(), "trans_records" + suffix));

        auto* orders = push<PointRecordPage>(f, Page::pointRecord);
        QVERIFY(orders);
        // Unlike the two pages before it, this one gets its pager without tapApply().
        QTRY_VERIFY(orders->frame()->pager());
        QVERIFY(records_test::settled(orders->frame()));
        QVERIFY(grabScreen(f.nav.get(), "point_records" + suffix));

        auto* mails = push<MailBoxPage>(f, Page::mailBox);
        QVERIFY(mails);
        QTest::mouseClick(mails->tab(MailType::mail), Qt::LeftButton);
        // Both conditions must hold at once: loading() alone could already be false before the
        // tab's request has begun.
        QTRY_VERIFY(!mails->loading() && mails->entries().size() == 2);
        QVERIFY(grabScreen(f.nav.get(), "mail" + suffix));

        auto* apps = push<AppDlPage>(f, Page::appDownload);
        QVERIFY(apps);
        // The card may not exist yet, so the pointer is tested before its visibility on each try.
        QTRY_VERIFY(apps->androidCard() && apps->androidCard()->isVisible());
        QVERIFY(grabScreen(f.nav.get(), "app_download" + suffix));

        auto* refer = push<ReferFriendsPage>(f, Page::referFriends);
        QVERIFY(refer);
        QTRY_VERIFY(refer->model()->ready());
        QTRY_VERIFY(refer->qrCode()->isVisible());
        QVERIFY(grabScreen(f.nav.get(), "referral" + suffix));

        // The form is opened on the navigator and then looked up as what is on top, which also
        // checks that it did open.
        T5ChangePwd::show(f.nav.get());
        auto* form = f.onTop<T5ChangePwd>();
        QVERIFY(form);
        QTest::keyClicks(form->field(T5ChangePwd::Field::old), "old123");
        QTest::keyClicks(form->field(T5ChangePwd::Field::fresh), "abcdef");
        // The confirmation is left empty on purpose: the click then brings up the emtyError text,
        // and no answer for a password change is scripted here.
        QTest::mouseClick(form->button(), Qt::LeftButton);
        QTRY_COMPARE(form->errorText(), i18n("emtyError"));
        // The reason in red moves the button down once the form has laid itself out again.
        QTRY_VERIFY(inside(form->button(), f.nav.get()));
        QVERIFY(grabScreen(f.nav.get(), "change_password" + suffix));
    }
};

QTEST_MAIN(TstT5Gallery)
#include "tst_t5_gallery.moc"
