// The outcome of a money order in every layout's deposit and withdrawal screen, against the
// scripted site: a deposit the site placed without an order that can be read is not told done,
// and an order whose screen closed while it was on its way is told all the same, over the
// navigator the screen was on (and nowhere once that has gone too).
#include "engine/localization.h"
#include "kit/card_pager.h"
#include "flows/money/deposit_flow.h"
#include "flows/money/deposit_type_view.h"
#include "flows/money/withdraw_view.h"
#include "kit_fixture.h"
#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/components/report/report_withdraw_points.h"
#include "kit/widgets/bank_card.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points.h"
#include "malaysia_app/widget/my_dialog.h"
#include "pages/game_point_center/deposit_point_page.h"
#include "pages/game_point_center/withdraw_points_page.h"
#include "support/client_requests.h"
#include "template5_app/components/setting/game_point_center/t5_deposit_point_page.h"
#include "template5_app/components/setting/game_point_center/t5_withdraw_points_page.h"
#include "util/route_util.h"
#include "util/theme/t5_theme_manager.h"
#include "util/user.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace kit_tests;
using test_support::Reply;

Q_DECLARE_METATYPE(test_support::Reply)

namespace {

// One channel type (a payment platform, not the bank transfer) with one channel.
const QByteArray kTypes =
    R"({"code":0,"message":"","data":[{"id":7,"title_lang":{"en":"E-wallet"},"isFirst":false,)"
    R"("data":[{"id":1,"bank_id":2,"pay_id":9,"title":"TNG","min_amount":100,"max_amount":5000}]}]})";

const QByteArray kBind =
    R"({"code":0,"message":"","data":{"amount":"900.00","min_amount":100,"max_amount":5000,"fee_waived_times":3,"fee":0,)"
    R"("turnover":{"general":"3000","unique":"500"},"sumTurnover":{"general":"1500","unique":"500"},)"
    R"("userBank":[{"id":5,"bank_id":1,"bank_name":"Maybank","bank_code":"MBB","bank_account":"Ali","bank_no":"5140","bank_branch":"KL"}]}})";

void retype(kit::FormField* field, const QString& text)
{
    field->edit()->selectAll();
    QTest::keyClicks(field->edit(), text);
}

// The layout's deposit or withdrawal screen, as the layout opens it: the report centre's tab in
// its dialog, or the point centre's page.
QWidget* openScreen(engine::Navigator* nav, AppVersion layout, bool deposit)
{
    QWidget* screen = nullptr;
    if (layout == AppVersion::my) {
        auto* dialog = new ReportDialog(deposit ? report_tab::deposit : report_tab::withdrawal);
        MyDialog::square(dialog, nav);
        QCoreApplication::processEvents();
        screen = dialog->tabView();
    } else if (deposit) {
        screen = layout == AppVersion::t5 ? new T5DepositPointPage : new DepositPointPage;
        nav->openPage(screen);
    } else {
        screen = layout == AppVersion::t5 ? new T5WithdrawPointsPage : new WithdrawPointsPage;
        nav->openPage(screen);
    }
    QCoreApplication::processEvents();
    return screen;
}

// The deposit screen with its channel chosen and an amount typed.
kit::DepositFlow* fillDeposit(QWidget* screen)
{
    auto* flow = screen ? screen->findChild<kit::DepositFlow*>() : nullptr;
    if (!flow || !QTest::qWaitFor([flow] { return !flow->isLoading(); }, 5000))
        return nullptr;
    if (auto* tab = qobject_cast<ReportDepositPoints*>(screen))
        tab->chooseType(0);
    else if (auto* page = qobject_cast<DepositPointPage*>(screen))
        page->chooseType(0);
    auto* form = screen->findChild<kit::DepositTypeView*>();
    if (!form)
        return nullptr;
    form->choose(0);
    retype(form->amount(), QStringLiteral("300"));
    return flow->canSubmit() ? flow : nullptr;
}

// The withdrawal screen with its account chosen, an amount and the PIN typed.
kit::WithdrawView* fillWithdrawal(QWidget* screen)
{
    auto* view = qobject_cast<kit::WithdrawView*>(screen);
    if (!view || !QTest::qWaitFor([view] { return view->cards()->count() > 0; }, 5000))
        return nullptr;
    view->chooseAccount(0);
    if (auto* tab = qobject_cast<ReportWithdrawPoints*>(view)) {
        retype(tab->amountField(), QStringLiteral("300"));
        retype(tab->pinField(), QStringLiteral("1234"));
    } else if (auto* page = qobject_cast<WithdrawPointsPage*>(view)) {
        retype(page->amountField(), QStringLiteral("300"));
        retype(page->pinField(), QStringLiteral("1234"));
    }
    return view->form().isComplete() ? view : nullptr;
}

// Closes the screen the way the player does: its route (the report centre's dialog, or the page).
bool closeScreen(QWidget* screen)
{
    QPointer<QWidget> gone(screen);
    engine::Route* route = route_util::routeOf(screen);
    if (!route || !route->close())
        return false;
    return QTest::qWaitFor([&gone] { return gone.isNull(); }, 5000);
}

}  // namespace

class TstMoneyOutcomes : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test_support::AppFixture> app_;

    engine::Navigator* start(AppVersion layout)
    {
        app_ = std::make_unique<test_support::AppFixture>(
            test_support::AppFixture::Options{.loggedIn = true});
        useLayout(layout);
        T5ThemeManager::instance().clearForTesting();
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
        UserInfo user;
        user.account = QStringLiteral("alice");
        user.nickname = QStringLiteral("Ally");
        user.onlineDepositWithdrawal = true;
        user.withdrawalFlag = true;
        AuthManager::instance().setUser(User::info(user));
        AuthManager::instance().chOdw(true);
        test_support::ScriptedSite& site = app_->site;
        site.answer("/Deposit/channel", Reply::json(kTypes));
        site.answer("/Withdrawal/bind", Reply::json(kBind));
        site.answer("/UserBank/bank", Reply::json(R"({"code":0,"message":"","data":[{"id":4,"title":"A","code":"A1"}]})"));
        site.answer("/Me/View", Reply::json(R"({"code":0,"message":"","data":{"account":"alice","bind_flag":0,"contact":{}}})"));
        site.answer("/BankDeposit/view", Reply::json(R"({"code":0,"message":"","data":{"total":0,"per_page":10,"current_page":1,"last_page":1,"data":[]}})"));
        return openWindow(*app_);
    }

    // Waits until the top route is a message box of the layout; its text.
    std::optional<QString> boxText() const
    {
        if (!QTest::qWaitFor([this] { return boxOf(app_->nav->current()).has_value(); }, 5000))
            return std::nullopt;
        return boxOf(app_->nav->current())->text;
    }

    static AppVersion layoutOf(const QString& name)
    {
        return name == QLatin1String("my") ? AppVersion::my : name == QLatin1String("t5") ? AppVersion::t5 : AppVersion::origin;
    }

private slots:
    void cleanup()
    {
        app_.reset();
        T5ThemeManager::instance().clearForTesting();
    }
    void cleanupTestCase() { kit::resetLayoutKitForTesting(); }

    // Regression: a deposit the site placed (code 0) without an order that can be read was told
    // "Done." (or shown as an order with an empty card), so the player waited for money while no
    // payment page had opened. The player is told to check the records; the form is done with, so
    // a second tap sends nothing.
    void anUnreadableOrderIsNotTakenForDone_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QByteArray>("reply");
        const QList<QPair<const char*, QByteArray>> replies{
            {"no data", R"({"code":0,"message":""})"},
            {"null data", R"({"code":0,"message":"","data":null})"},
            {"empty text", R"({"code":0,"message":"","data":""})"},
            {"a number", R"({"code":0,"message":"","data":5})"},
            {"a list", R"({"code":0,"message":"","data":[]})"},
            {"a text", R"({"code":0,"message":"","data":"see you"})"},
            {"a map without the order", R"({"code":0,"message":"","data":{"url":""}})"},
        };
        for (const char* layout : {"my", "origin", "t5"})
            for (const auto& [name, reply] : replies)
                QTest::addRow("%s: %s", layout, name) << QString::fromLatin1(layout) << reply;
    }
    void anUnreadableOrderIsNotTakenForDone()
    {
        QFETCH(QString, layout);
        QFETCH(QByteArray, reply);
        engine::Navigator* nav = start(layoutOf(layout));
        QWidget* screen = openScreen(nav, layoutOf(layout), true);
        kit::DepositFlow* flow = fillDeposit(screen);
        QVERIFY(flow);
        app_->site.answer("/Deposit/apply", Reply::json(reply));
        QSignalSpy settled(flow, &kit::DepositFlow::submitSettled);
        flow->submit();
        QVERIFY(settled.wait());

        QCOMPARE(boxText(), i18n("depositOrderNotOpenedHint"));
        QVERIFY(nav->findChildren<kit::BankCard*>().isEmpty());  // no order shown
        QVERIFY(!flow->form().type());                             // the tiles, nothing chosen
        QVERIFY(app_->doubles.urlLauncher->launchedUrls().isEmpty());

        QTest::mouseClick(boxOf(nav->current())->ok, Qt::LeftButton);
        QTRY_VERIFY(!boxOf(nav->current()));
        flow->submit();
        QCoreApplication::processEvents();
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Deposit/apply")), 0);
        QCOMPARE(app_->site.count("/Deposit/apply"), 1);
    }

    // Regression: a deposit whose screen was closed while it was on its way never told its outcome,
    // so the player could not know whether money had moved. It is told over the navigator.
    void aDepositIsToldAfterItsScreenClosed_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("told");  // a part of the box's text
        QTest::addColumn<bool>("pageOpened");
        for (const char* layout : {"my", "origin", "t5"}) {
            const QString l = QString::fromLatin1(layout);
            QTest::addRow("%s: refused", layout)
                << l << Reply::json(R"({"code":1,"message":"No more deposits today"})") << "No more deposits today" << false;
            QTest::addRow("%s: no answer that can be read", layout)
                << l << Reply::hangUp() << i18n("mayHaveGoneThroughHint") << false;
            QTest::addRow("%s: an order", layout)
                << l
                << Reply::json(R"({"code":0,"message":"","data":{"order_id":"D77","amount":300,"bank_name":"MBB","bank_account":"Site","bank_no":"123","url":""}})")
                << "D77" << false;
            QTest::addRow("%s: an order that cannot be read", layout)
                << l << Reply::json(R"({"code":0,"message":"","data":""})") << i18n("depositOrderNotOpenedHint") << false;
            QTest::addRow("%s: a payment page", layout)
                << l
                // (not a raw string: the code generator reads its "//" as a comment)
                << Reply::json("{\"code\":0,\"message\":\"\",\"data\":{\"order_id\":\"D78\",\"amount\":300,\"bank_name\":\"\","
                               "\"bank_account\":\"\",\"bank_no\":\"\",\"url\":\"https://pay.example/78\"}}")
                << i18n("forwardingHint") << true;
        }
    }
    void aDepositIsToldAfterItsScreenClosed()
    {
        QFETCH(QString, layout);
        QFETCH(Reply, reply);
        QFETCH(QString, told);
        QFETCH(bool, pageOpened);
        engine::Navigator* nav = start(layoutOf(layout));
        QWidget* screen = openScreen(nav, layoutOf(layout), true);
        kit::DepositFlow* flow = fillDeposit(screen);
        QVERIFY(flow);
        app_->site.answer("/Deposit/apply", reply);
        app_->site.hold("/Deposit/apply");
        flow->submit();
        QTRY_COMPARE(app_->site.waiting("/Deposit/apply"), 1);
        QVERIFY(closeScreen(screen));
        QVERIFY(!boxOf(nav->current()));

        app_->site.release("/Deposit/apply");
        const std::optional<QString> text = boxText();
        QVERIFY(text);
        QVERIFY2(text->contains(told), qPrintable(*text));
        QCOMPARE(app_->doubles.urlLauncher->launchedUrls().size(), pageOpened ? 1 : 0);
        QCOMPARE(app_->site.count("/Deposit/apply"), 1);
    }

    void aWithdrawalIsToldAfterItsScreenClosed_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("told");
        for (const char* layout : {"my", "origin", "t5"}) {
            const QString l = QString::fromLatin1(layout);
            QTest::addRow("%s: done", layout)
                << l << Reply::json(R"({"code":0,"message":"","data":{"order_id":"W1","amount":300,"bank_name":"Maybank","bank_account":"Ali","bank_no":"5140"}})")
                << i18n("successHint");
            QTest::addRow("%s: refused", layout)
                << l << Reply::json(R"({"code":2,"message":"Turnover not reached"})") << "Turnover not reached";
            QTest::addRow("%s: no answer that can be read", layout)
                << l << Reply::hangUp() << i18n("mayHaveGoneThroughHint");
        }
    }
    void aWithdrawalIsToldAfterItsScreenClosed()
    {
        QFETCH(QString, layout);
        QFETCH(Reply, reply);
        QFETCH(QString, told);
        engine::Navigator* nav = start(layoutOf(layout));
        QWidget* screen = openScreen(nav, layoutOf(layout), false);
        kit::WithdrawView* view = fillWithdrawal(screen);
        QVERIFY(view);
        app_->site.answer("/Withdrawal/apply", reply);
        app_->site.hold("/Withdrawal/apply");
        view->submit();
        QTRY_COMPARE(app_->site.waiting("/Withdrawal/apply"), 1);
        QVERIFY(closeScreen(screen));

        app_->site.release("/Withdrawal/apply");
        const std::optional<QString> text = boxText();
        QVERIFY(text);
        QVERIFY2(text->contains(told), qPrintable(*text));
        QCOMPARE(app_->site.count("/Withdrawal/apply"), 1);
    }

    // The navigator torn down while the order is out (the window closed): nobody is left to tell,
    // and nothing breaks.
    void anOrderOutlivingItsNavigatorTellsNothing_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("deposit");
        for (const char* layout : {"my", "origin", "t5"}) {
            QTest::addRow("%s: deposit", layout) << QString::fromLatin1(layout) << true;
            QTest::addRow("%s: withdrawal", layout) << QString::fromLatin1(layout) << false;
        }
    }
    void anOrderOutlivingItsNavigatorTellsNothing()
    {
        QFETCH(QString, layout);
        QFETCH(bool, deposit);
        engine::Navigator* nav = start(layoutOf(layout));
        QWidget* screen = openScreen(nav, layoutOf(layout), deposit);
        const QByteArray path = deposit ? "/Deposit/apply" : "/Withdrawal/apply";
        app_->site.answer(path, Reply::json(R"({"code":1,"message":"Refused late"})"));
        app_->site.hold(path);
        if (deposit) {
            kit::DepositFlow* flow = fillDeposit(screen);
            QVERIFY(flow);
            flow->submit();
        } else {
            kit::WithdrawView* view = fillWithdrawal(screen);
            QVERIFY(view);
            view->submit();
        }
        QTRY_COMPARE(app_->site.waiting(path), 1);
        app_->nav.reset();

        test_support::RepliesTakenIn replies(QString::fromLatin1(path));
        app_->site.release(path);
        QTRY_COMPARE(replies.count, 1);
        QTest::qWait(50);
        QVERIFY(!engine::Navigator::root());
    }
};

QTEST_MAIN(TstMoneyOutcomes)
#include "tst_money_outcomes.moc"
