// Pictures of the template-5 money pages (the deposit page with its pills, a form and an order, the
// wallet, the game point centre, the withdrawal and account binding pages) at phone (390x844) and
// tablet (1024x768) size in both template-5 themes, with the checks that each is drawn inside the
// window's width.
//
// Files go to $PELLORIN_GALLERY_DIR/money, else to "gallery/money" beside the test program.

#include "t5_money_fixture.h"
#include "support/gallery.h"

#include "component/game_point_center/deposit_platform.h"
#include "component/game_point_center/game_point_textfield.h"
#include "kit/card_pager.h"
#include "kit/choice_tile.h"
#include "template5_app/components/setting/game_point_center/t5_account_bind_page.h"
#include "template5_app/components/setting/game_point_center/t5_deposit_point_page.h"
#include "template5_app/components/setting/game_point_center/t5_game_center_point_page.h"
#include "template5_app/components/setting/game_point_center/t5_withdraw_points_page.h"
#include "template5_app/components/setting/t5_wallet_page.h"

#include <QSignalSpy>

using namespace t5_money_tests;
using money_tests::fitsTheWidth;

namespace {

// Walks one navigator through the money pages in a fixed order: wallet, game point centre,
// deposit, withdrawal, account binding. Each row of size and theme starts from a new fixture. For
// a page that loads data, the site's answers are scripted first, then the page is pushed, waited
// on until its data is in, checked against the navigator's width and handed to save(). The
// constants hold the longer replies; the short ones stand where they are used. A failed check in
// pages() ends the row, so the pictures after it are not taken.
const QByteArray kTypes = R"({"code":0,"message":"","data":[)"
                          R"({"id":1,"title_lang":{"en":"Bank transfer"},"data":[)"
                          R"({"id":7,"bank_id":3,"bank_number":"5140 1234 5678","bank_account":"Pellorin Sdn Bhd","bank_code":"MBB","title":"Maybank","min_amount":100,"max_amount":5000}]},)"
                          R"({"id":7,"title_lang":{"en":"E-wallet"},"data":[)"
                          R"({"id":1,"bank_id":2,"pay_id":9,"title":"Touch n Go","min_amount":100,"max_amount":5000},)"
                          R"({"id":2,"bank_id":5,"pay_id":10,"title":"GrabPay","min_amount":100,"max_amount":5000}]},)"
                          R"({"id":9,"title_lang":{"en":"Online banking"},"data":[]},)"
                          R"({"id":10,"title_lang":{"en":"USDT"},"data":[]}]})";

const QByteArray kBind =
    R"({"code":0,"message":"","data":{"amount":"900.00","min_amount":100,"max_amount":5000,"fee_waived_times":3,"fee":0,"usdtMinAmount":"",)"
    R"("turnover":{"general":"3000","unique":"500"},"sumTurnover":{"general":"1500","unique":"500"},)"
    R"("userBank":[{"id":5,"bank_id":1,"bank_name":"Maybank","bank_code":"MBB","bank_account":"Ali","bank_no":"5140","bank_branch":"KL"},)"
    R"({"id":6,"bank_id":2,"bank_name":"CIMB","bank_code":"CIMB","bank_account":"Ali","bank_no":"7001","bank_branch":"PJ"}]}})";

const QByteArray kProfile =
    R"({"code":0,"message":"","data":{"account":"alice","bind_flag":0,"real_name":"Alice Tan","birthday":"1990-03-05","nickname":"Ally",)"
    R"("role":{"type":"member","name":"VIP 1"},"create_time":1700000000,"last_login_time":1700000000,"contact":{"mobile":"0123"}}})";

}  // namespace

class TstT5MoneyGallery : public QObject {
    Q_OBJECT

    void save(Fixture& f, const QString& name)
    {
        // QFETCH reads a column of the running data row, so save() works only when called from a
        // test with a theme column. With the name "wallet" and theme 1 the picture is called
        // t5_wallet_theme1. A failed QVERIFY here marks the test as failed but returns from save()
        // alone; pages() carries on with its next step.
        QFETCH(int, theme);
        QVERIFY(money_tests::grabScreen(f.nav.get(), QStringLiteral("t5_%1_theme%2").arg(name).arg(theme)));
    }

    // The theme is an index into t5AllThemes() and has to be in range for at(); the data rows use
    // 0 and 1.
    static void useTheme(int theme) { T5ThemeManager::instance().setCurrentTheme(*t5AllThemes().at(theme)); }

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void pages_data()
    {
        test_support::phoneAndTabletRows({0, 1});
    }
    void pages()
    {
        QFETCH(QSize, size);
        QFETCH(int, theme);
        Fixture f(size);
        // Set before the first push, so that the pages are built with the row's theme already in
        // force.
        useTheme(theme);
        // version2 is a site with online deposit, which gives the wallet its deposit button; under
        // version1 the picture would lack it.
        AuthManager::instance().app().siteVersion = SiteVersion::version2;
        AuthManager::instance().setBalance(1234.5);

        f.site.answer("/PluginApi/getAllBalance", Reply::json(R"({"code":0,"message":"","data":[)"
                                                              R"({"title":"PG Soft","gm":"pg","balance":10,"game_platform_id":1},)"
                                                              R"({"title":"Evolution Gaming","gm":"evolution","balance":2.5,"game_platform_id":3}]})"));
        f.site.answer("/Me/wallet", Reply::json(R"({"code":0,"message":"","data":{"amount":"1234.5"}})"));
        auto* wallet = f.push(new T5WalletPage);
        // The reply arrives through the event loop, which QTRY_VERIFY keeps running. A picture
        // taken straight after the push could show the page still loading.
        QTRY_VERIFY(!wallet->isLoading());
        QVERIFY(fitsTheWidth(wallet, f.nav.get()));
        save(f, QStringLiteral("wallet"));

        auto* centre = f.push(new T5GameCeterPointPage);
        QVERIFY(fitsTheWidth(centre, f.nav.get()));
        save(f, QStringLiteral("game_point_centre"));

        f.site.answer("/Deposit/channel", Reply::json(kTypes));
        auto* deposit = f.push(new T5DepositPointPage);
        QTRY_VERIFY(!deposit->isLoading());
        QVERIFY(fitsTheWidth(deposit, f.nav.get()));
        save(f, QStringLiteral("deposit_types"));
        // A type has to be chosen before typeWidget() can be the channel form. The cast gives null
        // for any other kind of form, and the check after it ends the row before channels is used.
        deposit->chooseType(1);
        auto* channels = qobject_cast<DepositPlatform*>(deposit->typeWidget());
        QVERIFY(channels);
        channels->choose(0);
        // 500 lies within the 100 to 5000 that every channel in kTypes allows, and the order reply
        // below repeats it.
        retype(channels->amountField(), QStringLiteral("500"));
        QVERIFY(fitsTheWidth(deposit, f.nav.get()));
        save(f, QStringLiteral("deposit_channel"));
        f.site.answer("/Deposit/apply", Reply::json(R"({"code":0,"message":"","data":{"order_id":"D20261215001","amount":500,"bank_name":"Maybank","bank_account":"Pellorin Sdn Bhd","bank_no":"5140 1234 5678","url":""}})"));
        // The spy has to exist before submit(), as it records only what is emitted after its
        // construction. wait() then runs the event loop until submitSettled arrives, or gives
        // false after its default five seconds.
        QSignalSpy settled(deposit, &DepositPointPage::submitSettled);
        deposit->submit();
        QVERIFY(settled.wait());
        QVERIFY(deposit->orderView());
        save(f, QStringLiteral("deposit_order"));

        f.site.answer("/Withdrawal/bind", Reply::json(kBind));
        f.site.answer("/UserBank/bank", Reply::json(R"({"code":0,"message":"","data":[{"id":4,"title":"A","code":"A1"}]})"));
        auto* withdrawal = f.push(new T5WithdrawPointsPage);
        // There is no account to choose until the bind reply has filled the pager, so
        // chooseAccount(0) waits for a first card; kBind sends two.
        QTRY_VERIFY(withdrawal->cards()->count() > 0);
        withdrawal->chooseAccount(0);
        QVERIFY(fitsTheWidth(withdrawal, f.nav.get()));
        save(f, QStringLiteral("withdraw"));

        // The contact in kProfile holds the mobile number alone, so the page's further contact
        // fields get no value from the site.
        f.site.answer("/Me/View", Reply::json(kProfile));
        auto* binding = f.push(new T5AccountBindPage);
        QTRY_VERIFY(binding->form().loaded());
        QVERIFY(fitsTheWidth(binding, f.nav.get()));
        save(f, QStringLiteral("account_binding"));
    }
};

QTEST_MAIN(TstT5MoneyGallery)
#include "tst_t5_money_gallery.moc"
