// Loads that fail before anything was read, in every layout's wallet, inbox and promotion records,
// against the scripted site: the failure shows (the kit's failed state with its retry), never
// figures or lists that were not read, and the retry loads again.
#include "component/activity/promo_join_list_dialog.h"
#include "kit/page_scaffold.h"
#include "kit_fixture.h"
#include "support/contrast.h"
#include "support/gallery.h"
#include "malaysia_app/components/report/report_activity_detail_list.h"
#include "malaysia_app/components/report/report_wallet.h"
#include "malaysia_app/menu/msg_dialog.h"
#include "pages/mail_box_page.h"
#include "pages/wallet_page.h"
#include "template5_app/components/setting/t5_mail_box_page.h"
#include "template5_app/components/setting/t5_wallet_page.h"
#include "util/theme/t5_theme_manager.h"

#include <QAbstractButton>
#include <QLabel>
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

    // Regression: template-5's wallet (and its mail box) told a failure in the default pages' grey
    // on the theme's dark ground, 2.61:1 in the first theme and 1.78:1 in the second. The failure
    // reads on the page it lies on in either layout and every theme: 4.5:1, what body text asks
    // for. (The Malaysia screens are parts of the report centre and the mail dialog, on their
    // frames' ground, which a screen opened alone here does not have.)
    void theFailureReadsOnItsGround_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<int>("theme");
        QTest::addRow("origin: wallet") << "origin" << Screen::wallet << 0;
        QTest::addRow("origin: personal mails") << "origin" << Screen::mails << 0;
        for (int theme : {0, 1}) {
            QTest::addRow("t5: wallet, theme %d", theme) << "t5" << Screen::wallet << theme;
            QTest::addRow("t5: personal mails, theme %d", theme) << "t5" << Screen::mails << theme;
        }
    }
    void theFailureReadsOnItsGround()
    {
        QFETCH(QString, layout);
        QFETCH(Screen, screen);
        QFETCH(int, theme);
        app_ = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.loggedIn = true});
        useLayout(layoutOf(layout));
        T5ThemeManager::instance().setCurrentTheme(*t5AllThemes().at(theme));
        engine::Navigator* nav = openWindow(*app_);
        app_->site.answer("/Me/wallet", Reply::json(R"({"code":0,"message":"","data":{"amount":"12.5"}})"));
        app_->site.answer(pathOf(screen), Reply::json(R"({"code":1,"message":"Service busy"})", 500));
        const Shown shown = make(layoutOf(layout), screen);
        QVERIFY(shown.screen && shown.failed);
        nav->openPage(shown.screen);
        QTRY_VERIFY(showsFailure(shown));
        QVERIFY(test_support::grabToGallery(nav, QStringLiteral("kit"), QStringLiteral("failed_%1_%2_%3")
                                                                          .arg(layout).arg(int(screen)).arg(theme)));

        QLabel* told = nullptr;
        for (QLabel* label : shown.failed->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == shown.failed->stateText())
                told = label;
        QVERIFY(told);
        const QImage shot = nav->grab().toImage();
        const QColor ink = told->palette().color(told->foregroundRole());
        const QColor ground = test_support::groundUnder(told, shot, nav);
        QVERIFY(ground.isValid());
        const qreal ratio = test_support::contrastRatio(ink, ground);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(ink.name(), ground.name()).arg(ratio, 0, 'f', 2)));
    }
};

QTEST_MAIN(TstFailedLoads)
#include "tst_failed_loads.moc"
