// The deposit tab against a scripted site: the exact bodies of a bank transfer and of a channel
// with a serial and the order it shows, that a new payment type starts a new request, a failed
// load, a grey button, and the promotion path. What the amount field accepts, how the site's
// answers show and one deposit at a time are tried in every layout: money/tst_deposit.cpp.

#include "report/deposit_fixture.h"

#include "engine/localization.h"
#include "kit/card_pager.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/bank_card.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_bank.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_platform.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_serial_textfield.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_tile.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/dialog_square.h"
#include "util/route_util.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

using namespace report_test;

namespace {

void type(kit::FormField* field, const QString& text) { DepositFixture::typeOver(field, text); }

bool green(const kit::GradientButton* button) { return button->type() == CustomButtonType::green; }

}  // namespace

class TstReportDeposit : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void bankTransferBody()
    {
        DepositFixture f;
        ReportDepositPoints* tab = f.openTab();
        QVERIFY(tab);
        QVERIFY(!green(tab->submitButton()));
        DepositFixture::chooseType(tab, 1);
        auto* bank = qobject_cast<ReportDepositPointsBank*>(tab->typeWidget());
        QVERIFY(bank);
        QVERIFY(!bank->details()->isVisibleTo(bank));
        // A tap on the card in the row.
        QTest::mouseClick(bank->cards()->page(0), Qt::LeftButton);
        QVERIFY(bank->details()->isVisibleTo(bank));
        type(bank->nameField(), QStringLiteral("Ali"));
        QVERIFY(!green(tab->submitButton()));  // the name is optional, the amount is not
        type(bank->amountField(), QStringLiteral("500"));
        QVERIFY(green(tab->submitButton()));

        f.site.answer("/Deposit/apply", Reply::json(R"({"code":0,"message":"","data":{"order_id":"D1","amount":500,"bank_name":"MBB","bank_account":"X","bank_no":"123","url":""}})"));
        QSignalSpy settled(tab, &ReportDepositPoints::submitSettled);
        QTest::mouseClick(tab->submitButton(), Qt::LeftButton);
        QVERIFY(settled.wait());
        QCOMPARE(f.site.requestsTo("/Deposit/apply").first().body,
                 QByteArray(R"({"amount":500,"channel_id":1,"bank_id":3,"pay_id":7,"bank_name":"Ali","bank_no":"123","first":false})"));
        // No payment page: the order in its dialog, with its bank card.
        QVERIFY(f.onTop<DialogSquare>());
        auto* card = f.onTop<kit::BankCard>();
        QVERIFY(card);
        QVERIFY(card->showsOrderHeading());
        QCOMPARE(card->details().orderNumber, std::optional<QString>("D1"));
        QVERIFY(!tab->form().type());
        QVERIFY(!tab->typeWidget());
    }

    void serialChannelBody()
    {
        DepositFixture f;
        ReportDepositPoints* tab = f.openTab();
        QVERIFY(tab);
        DepositFixture::chooseType(tab, 6);
        auto* channels = qobject_cast<ReportDepositPointsPlatform*>(tab->typeWidget());
        QVERIFY(channels);
        QVERIFY(!channels->firstNameField());
        QTest::mouseClick(channels->tiles().first(), Qt::LeftButton);
        QVERIFY(channels->tiles().first()->isChosen());
        type(channels->amountField(), QStringLiteral("200"));
        ReportDepositSerialTextField* serial = channels->serialField();
        QVERIFY(serial);
        // Four full boxes; each passes the focus on to the next.
        serial->box(0)->edit()->setFocus();
        for (const QString& digits : {QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("9012")})
            QTest::keyClicks(serial->window()->focusWidget(), digits);
        QCOMPARE(serial->window()->focusWidget(), serial->box(3)->edit());
        QVERIFY(!green(tab->submitButton()));  // 12 digits are not a serial
        QTest::keyClicks(serial->box(3)->edit(), QStringLiteral("34567"));
        QCOMPARE(serial->box(3)->text(), QStringLiteral("3456"));
        QVERIFY(green(tab->submitButton()));

        QVERIFY(f.submitAnswered(tab, R"({"code":0,"message":"","data":""})"));
        QCOMPARE(f.site.requestsTo("/Deposit/apply").first().body,
                 QByteArray(R"({"amount":200,"channel_id":6,"bank_id":2,"pay_id":9,"pin_code":"1234567890123456","first":false})"));
    }

    // Regression: a new payment type kept the old request, so a serial typed for one type went
    // with a deposit of the next.
    void anotherTypeStartsANewRequest()
    {
        DepositFixture f;
        ReportDepositPoints* tab = f.openTab();
        QVERIFY(tab);
        auto* card = DepositFixture::channelForm(tab, 6, QStringLiteral("200"));
        QVERIFY(card);
        for (int box = 0; box < 4; ++box)
            QTest::keyClicks(card->serialField()->box(box)->edit(), QStringLiteral("1234"));
        QVERIFY(green(tab->submitButton()));

        DepositFixture::chooseType(tab, 2);
        auto* wallet = qobject_cast<ReportDepositPointsPlatform*>(tab->typeWidget());
        QVERIFY(wallet && wallet != card);
        QVERIFY(!wallet->serialField());
        QVERIFY(!wallet->details()->isVisibleTo(wallet));
        QVERIFY(!green(tab->submitButton()));
        wallet->choose(0);
        type(wallet->amountField(), QStringLiteral("200"));
        QVERIFY(f.submitAnswered(tab, R"({"code":0,"message":"","data":""})"));
        QCOMPARE(f.site.requestsTo("/Deposit/apply").first().body,
                 QByteArray(R"({"amount":200,"channel_id":2,"bank_id":2,"pay_id":9,"bank_name":null,"bank_no":null,"first":false})"));
    }

    void typesThatCannotLoadCloseTheDialog()
    {
        DepositFixture f;
        f.site.answer("/Deposit/channel", Reply::json(R"({"code":5,"message":"boom"})", 500));
        f.openDialog(report_tab::deposit);
        QTRY_VERIFY(f.onTop<DialogBunnyGirl>());
        auto* box = f.onTop<DialogBunnyGirl>();
        QCOMPARE(box->message(), QStringLiteral("Exception: boom"));
        QVERIFY(!f.nav->current()->barrierDismissible());
        QTest::keyClick(f.nav.get(), Qt::Key_Escape);
        QVERIFY(f.onTop<DialogBunnyGirl>());
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.onTop<ReportDialog>());
        QVERIFY(!f.onTop<DialogBunnyGirl>());
        QVERIFY(AuthManager::instance().isLogin());
    }

    void aGreyButtonSendsNothing()
    {
        DepositFixture f;
        ReportDepositPoints* tab = f.openTab();
        QVERIFY(tab);
        QVERIFY(DepositFixture::channelForm(tab, 2, QStringLiteral("50")));
        QTest::mouseClick(tab->submitButton(), Qt::LeftButton);
        QCOMPARE(requestsUnderWay(QStringLiteral("/Deposit/apply")), 0);
        QCOMPARE(f.site.count("/Deposit/apply"), 0);
        QVERIFY(!f.onTop<DialogBunnyGirl>());
    }

    // Regression: the frame took the tab's least height, worked out for tiles laid one under
    // another, so the dialog floated in a frame taller than itself with empty bands around it.
    void theFrameHugsTheDialog_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void theFrameHugsTheDialog()
    {
        QFETCH(QSize, size);
        DepositFixture f(size);
        // Three types, one under another taller than the dialog; side by side they fit.
        ReportDepositPoints* tab = f.openTab();
        QVERIFY(tab);
        QCOMPARE(tab->typeTiles().size(), 3);
        auto* dialog = f.onTop<ReportDialog>();
        QVERIFY(dialog);
        QScrollArea* body = nullptr;
        for (QWidget* w = dialog->parentWidget(); w && !body; w = w->parentWidget())
            body = qobject_cast<QScrollArea*>(w);
        QVERIFY(body);
        // The layouts take in the tiles, then the frame follows (both are posted).
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        // As much room above and below the dialog as beside it.
        QCOMPARE(body->height() - dialog->height(), 2 * dialog->mapTo(body, QPoint()).x());
    }

    void promotionPathShowsTheDepositTabAlone()
    {
        DepositFixture f;
        route_util::promoPathRouteTo(f.nav.get(), QStringLiteral("deposit"));
        QVERIFY(f.onTop<DialogSquare>());
        QVERIFY(f.onTop<ReportDepositPoints>());
        QVERIFY(!f.onTop<ReportDialog>());
        QTRY_COMPARE(f.site.count("/Deposit/channel"), 1);
    }
};

QTEST_MAIN(TstReportDeposit)
#include "tst_report_deposit.moc"
