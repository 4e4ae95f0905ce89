// Loads that fail before anything was read, in every layout's wallet, inbox and promotion records,
// against the scripted site: the failure shows (the kit's failed state with its retry), never
// figures or lists that were not read, and the retry loads again.
#include "component/activity/promo_join_list_dialog.h"
#include "kit/page_scaffold.h"
#include "kit_fixture.h"
#include "malaysia_app/components/report/report_activity_detail_list.h"
#include "malaysia_app/components/report/report_wallet.h"
#include "malaysia_app/menu/msg_dialog.h"
#include "pages/mail_box_page.h"
#include "pages/wallet_page.h"
#include "template5_app/components/setting/t5_mail_box_page.h"
#include "template5_app/components/setting/t5_wallet_page.h"
#include "util/theme/t5_theme_manager.h"

#include <QAbstractButton>
#include <QtTest>

using namespace kit_tests;
using test_support::Reply;

namespace {

enum class Screen { wallet, mails, promotionRecords };

AppVersion layoutOf(const QString& name)
{
    return name == QLatin1String("my") ? AppVersion::my : name == QLatin1String("t5") ? AppVersion::t5 : AppVersion::origin;
}

// The layout's screen, and the scaffold whose failed state stands in for what it could not read.
struct Shown {
    QWidget* screen = nullptr;
    kit::PageScaffold* failed = nullptr;
};

Shown make(AppVersion layout, Screen screen)
{
    const bool my = layout == AppVersion::my, t5 = layout == AppVersion::t5;
    switch (screen) {
    case Screen::wallet:
        if (my) {
            auto* tab = new ReportWallet;
            return {tab, tab->failedState()};
        } else {
            auto* page = t5 ? new T5WalletPage : new WalletPage;
            return {page, page->scaffold()};
        }
    case Screen::mails:
        if (my) {
            auto* dialog = new MsgDialog;
            return {dialog, dialog->failedState()};
        } else {
            auto* page = t5 ? new T5MailBoxPage : new MailBoxPage;
            page->selectTab(MailType::mail);
            return {page, page->failedState()};
        }
    case Screen::promotionRecords:
        if (my) {
            auto* list = new ReportActivityDetailList;
            return {list, list->failedState()};
        } else {
            auto* dialog = new PromotionJoinListDialog;
            return {dialog, dialog->failedState()};
        }
    }
    return {};
}

QByteArray pathOf(Screen screen)
{
    switch (screen) {
    case Screen::wallet:
        return "/PluginApi/getAllBalance";
    case Screen::mails:
        return "/Inbox/list";
    case Screen::promotionRecords:
        return "/Promotion/view";
    }
    return {};
}

// What the screen shows once its load has been answered.
QByteArray answerOf(Screen screen)
{
    switch (screen) {
    case Screen::wallet:
        return R"({"code":0,"message":"","data":[{"title":"Jili","gm":"jili","balance":10,"game_platform_id":9}]})";
    case Screen::mails:
        return R"({"code":0,"message":"","data":[{"id":3,"title":"Hello","read_time":0,"create_time":1700000000,"inbox_id":103,)"
               R"("inbox":{"title":"Hello","content":"Hi","sender_account":"site"}}]})";
    case Screen::promotionRecords:
        return R"({"code":0,"message":"","data":[{"id":4,"bonus":"10.00","type_text":{"en":"Deposit"},"status_text":{"en":"Done"}}]})";
    }
    return {};
}

bool showsFailure(const Shown& shown)
{
    return shown.failed->state() == kit::PageScaffold::State::Failed && shown.failed->isVisibleTo(shown.screen)
           && shown.failed->retryButton()->isVisibleTo(shown.failed);
}

}  // namespace

Q_DECLARE_METATYPE(Screen)

class TstFailedLoads : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test_support::AppFixture> app_;

private slots:
    void cleanup()
    {
        app_.reset();
        T5ThemeManager::instance().clearForTesting();
    }
    void cleanupTestCase() { kit::resetLayoutKitForTesting(); }

    // Regression: a failed load showed as real values: the report centre's wallet as zeros, the
    // inbox and the promotion records as empty lists, so that "0.00" read as money gone.
    void aFailedFirstLoadShowsTheFailureAndRetries_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<int>("status");
        for (const char* layout : {"my", "origin", "t5"}) {
            const QString l = QString::fromLatin1(layout);
            QTest::addRow("%s: wallet", layout) << l << Screen::wallet << 500;
            QTest::addRow("%s: personal mails", layout) << l << Screen::mails << 500;
        }
        QTest::addRow("my: promotion records") << "my" << Screen::promotionRecords << 500;
        QTest::addRow("origin: promotion records") << "origin" << Screen::promotionRecords << 500;
        // Regression: the site's refusal, answered with status 200, read as a list with nothing in
        // it, so that the player was told "no mail" or "no records" when the site had said no.
        for (const char* layout : {"my", "origin", "t5"}) {
            const QString l = QString::fromLatin1(layout);
            QTest::addRow("%s: wallet refused", layout) << l << Screen::wallet << 200;
            QTest::addRow("%s: personal mails refused", layout) << l << Screen::mails << 200;
            QTest::addRow("%s: promotion records refused", layout) << l << Screen::promotionRecords << 200;
        }
    }
    void aFailedFirstLoadShowsTheFailureAndRetries()
    {
        QFETCH(QString, layout);
        QFETCH(Screen, screen);
        QFETCH(int, status);
        app_ = std::make_unique<test_support::AppFixture>(
            test_support::AppFixture::Options{.loggedIn = true});
        useLayout(layoutOf(layout));
        T5ThemeManager::instance().clearForTesting();
        engine::Navigator* nav = openWindow(*app_);
        const QByteArray path = pathOf(screen);
        app_->site.answer("/Me/wallet", Reply::json(R"({"code":0,"message":"","data":{"amount":"12.5"}})"));
        app_->site.answer(path, Reply::json(R"({"code":1,"message":"Service busy"})", status));

        const Shown shown = make(layoutOf(layout), screen);
        QVERIFY(shown.screen && shown.failed);
        nav->openPage(shown.screen);
        QTRY_VERIFY(showsFailure(shown));
        QVERIFY2(shown.failed->stateText().contains(QStringLiteral("Service busy")), qPrintable(shown.failed->stateText()));
        if (auto* wallet = qobject_cast<ReportWallet*>(shown.screen)) {
            QVERIFY(!wallet->walletBalanceText().contains(QLatin1Char('0')));
            QVERIFY(!wallet->gameBalanceText().contains(QLatin1Char('0')));
        }
        const int sent = app_->site.count(path);

        app_->site.answer(path, Reply::json(answerOf(screen)));
        QTest::mouseClick(shown.failed->retryButton(), Qt::LeftButton);
        QTRY_VERIFY(!showsFailure(shown) && !shown.failed->retryButton()->isVisibleTo(shown.screen));
        QTRY_VERIFY(app_->site.count(path) > sent);
        if (auto* wallet = qobject_cast<ReportWallet*>(shown.screen))
            QTRY_COMPARE(wallet->gameBalanceText(), ReportWallet::balanceText(10));
    }
};

QTEST_MAIN(TstFailedLoads)
#include "tst_failed_loads.moc"
