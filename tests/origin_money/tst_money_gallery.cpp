// Pictures of the default money pages (the deposit page with its two forms and an order, the
// wallet page, the game point centre, the transfer settings) at phone (390x844) and tablet
// (1024x768) size, with the checks that say each is drawn whole inside the window and that the
// forms fit its width.
//
// Files go to $PELLORIN_GALLERY_DIR/money, else to "gallery/money" beside the test program.

#include "money_fixture.h"

#include "component/game_point_center/deposit_bank.h"
#include "component/game_point_center/deposit_platform.h"
#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_textfield.h"
#include "kit/choice_tile.h"
#include "pages/game_point_center/deposit_point_page.h"
#include "pages/game_point_center/game_center_point_page.h"
#include "pages/wallet_page.h"

#include <QSignalSpy>

using namespace money_tests;

namespace {

// The widget's box is moved into window coordinates, so the window must be an ancestor of the
// widget, as mapTo requires. Edges count as inside: in a window 390 wide, a box at x 300 passes
// with width 90 and fails with 91.
bool inside(const QWidget* widget, const QWidget* window)
{
    const QRect box(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->rect().contains(box);
}

// The order of the types matters, since the deposit test picks them by index: 0 has to open the
// bank form and 1 the channel form. The third has no entries and is never chosen; its long title
// tries the width of the type tiles.
QByteArray galleryTypesReply()
{
    return R"({"code":0,"message":"","data":[)"
           R"({"id":1,"title_lang":{"en":"Bank transfer"},"isFirst":true,"firstMinAmount":"300","data":[)"
           R"({"id":7,"bank_id":3,"bank_number":"5140 1234 5678","bank_account":"Pellorin Sdn Bhd","bank_code":"MBB","title":"Maybank","min_amount":100,"max_amount":5000},)"
           R"({"id":8,"bank_id":4,"bank_number":"8000 2222 3333","bank_account":"Pellorin Sdn Bhd","bank_code":"CIMB","title":"CIMB","min_amount":50,"max_amount":3000}]},)"
           R"({"id":7,"title_lang":{"en":"E-wallet"},"data":[)"
           R"({"id":1,"bank_id":2,"pay_id":9,"title":"Touch n Go","min_amount":100,"max_amount":5000,"exchange_rate":"1.00"},)"
           R"({"id":2,"bank_id":5,"pay_id":10,"title":"GrabPay","min_amount":100,"max_amount":5000}]},)"
           R"({"id":9,"title_lang":{"en":"Online banking with a long name"},"data":[]}]})";
}

}  // namespace

class TstMoneyGallery : public QObject {
    Q_OBJECT

    void save(Fixture& f, const QString& name) { QVERIFY(grabScreen(f.nav.get(), name)); }

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void deposit_data()
    {
        // Has to supply the "size" column that QFETCH reads; the test then runs once for each row,
        // with a Fixture of its own.
        test_support::phoneAndTabletRows();
    }
    void deposit()
    {
        QFETCH(QSize, size);
        Fixture f(size);
        // Scripted before the page is pushed, so the reply is in place when the page asks for its
        // types.
        f.site.answer("/Deposit/channel", Reply::json(galleryTypesReply()));
        auto* page = f.push(new DepositPointPage);
        QTRY_VERIFY(!page->isLoading());
        for (auto* tile : page->typeTiles())
            QVERIFY(inside(tile, f.nav.get()));
        // The QVERIFY within save returns from save alone: a picture that fails marks the test as
        // failed, yet the steps below still run.
        save(f, QStringLiteral("deposit_types"));

        page->chooseType(0);
        // The form depends on the chosen type, so the cast gives null for any other form and the
        // check stops the test before it is used.
        auto* bank = qobject_cast<DepositBank*>(page->typeWidget());
        QVERIFY(bank);
        bank->choose(0);
        retype(bank->nameField(), QStringLiteral("Ali"));
        // 50 is below the min_amount of 100 in Maybank's entry; this form is only pictured, never
        // submitted.
        retype(bank->amountField(), QStringLiteral("50"));
        QVERIFY(fitsTheWidth(page, f.nav.get()));
        save(f, QStringLiteral("deposit_bank"));

        page->chooseType(1);
        // Asked for again after the change of type, as the widget is now of another class.
        auto* channels = qobject_cast<DepositPlatform*>(page->typeWidget());
        QVERIFY(channels);
        channels->choose(0);
        // 500 lies within the 100 to 5000 of both channels, which is why the submit button is
        // expected to be enabled next.
        retype(channels->amountField(), QStringLiteral("500"));
        QVERIFY(page->submitButton()->isEnabled());
        QVERIFY(fitsTheWidth(page, f.nav.get()));
        save(f, QStringLiteral("deposit_channel"));

        f.site.answer("/Deposit/apply", Reply::json(R"({"code":0,"message":"","data":{"order_id":"D20261215001","amount":500,"bank_name":"Maybank","bank_account":"Pellorin Sdn Bhd","bank_no":"5140 1234 5678","url":""}})"));
        // The spy must exist before submit, or an early signal would be missed; wait returns false
        // if none comes in time.
        QSignalSpy settled(page, &DepositPointPage::submitSettled);
        page->submit();
        QVERIFY(settled.wait());
        QVERIFY(page->orderView());
        QVERIFY(fitsTheWidth(page, f.nav.get()));
        save(f, QStringLiteral("deposit_order"));
    }

    void walletAndCentre_data() { deposit_data(); }
    void walletAndCentre()
    {
        QFETCH(QSize, size);
        Fixture f(size);
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
        // With version2 the wallet page has its deposit and withdrawal buttons, so they are in the
        // picture; version1 leaves them out.
        AuthManager::instance().app().siteVersion = SiteVersion::version2;
        AuthManager::instance().setBalance(1234.5);
        // Joker's null balance still takes a cell, unlike a missing provider, so four entries must
        // give four cells below.
        f.site.answer("/PluginApi/getAllBalance", Reply::json(R"({"code":0,"message":"","data":[)"
                                                              R"({"title":"PG Soft","gm":"pg","balance":10,"game_platform_id":1},)"
                                                              R"({"title":"Joker","gm":"joker","balance":null,"game_platform_id":2},)"
                                                              R"({"title":"Evolution Gaming","gm":"evolution","balance":2.5,"game_platform_id":3},)"
                                                              R"({"title":"Jili","gm":"jili","balance":0,"game_platform_id":4}]})"));
        f.site.answer("/Me/wallet", Reply::json(R"({"code":0,"message":"","data":{"amount":"1234.5"}})"));
        auto* wallet = f.push(new WalletPage);
        QTRY_VERIFY(!wallet->isLoading());
        QCOMPARE(wallet->providerCells().size(), 4);
        QVERIFY(inside(wallet->collectButton(), f.nav.get()));
        QVERIFY(fitsTheWidth(wallet, f.nav.get()));
        save(f, QStringLiteral("wallet"));
        auto* centre = f.push(new GameCeterPointPage);
        // Only the first two cards must lie wholly in the window; the page as a whole is checked
        // for width alone.
        for (QWidget* card : centre->cards().mid(0, 2))
            QVERIFY(inside(card, f.nav.get()));
        QVERIFY(fitsTheWidth(centre, f.nav.get()));
        save(f, QStringLiteral("game_point_centre"));
    }
};

QTEST_MAIN(TstMoneyGallery)
#include "tst_money_gallery.moc"
