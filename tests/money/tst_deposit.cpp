// A deposit submitted from each layout's form against a scripted site: one deposit at a time,
// whatever is tapped while the first is on its way. The rows are the layouts: "my", the report
// centre's deposit tab; "origin", the default point centre's page.

#include "origin_money/deposit_fixture.h"
#include "report/deposit_fixture.h"

#include "kit/widgets/gradient_button.h"
#include "support/client_requests.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <optional>

using test_support::Reply;
using test_support::requestsUnderWay;

namespace {

// One layout's deposit form over its own fixture: how a channel form is filled in, how the
// button shows that a tap would send, and the form's own submit, left to the layout.
class DepositScreen {
public:
    explicit DepositScreen(const QString& layout)
    {
        if (layout == QLatin1String("my"))
            my_.emplace();
        else
            origin_.emplace();
    }

    test_support::ScriptedSite& site() { return my_ ? my_->site : origin_->site; }

    // Opens the form once its payment types have come; false when they did not.
    bool open()
    {
        if (my_)
            tab_ = my_->openTab();
        else
            page_ = origin_->open();
        return form() != nullptr;
    }
    QWidget* form() const { return tab_ ? static_cast<QWidget*>(tab_) : page_; }

    // The layout's e-wallet type with its first channel chosen and `amount` typed; false when the
    // form did not come.
    bool fillInAChannel(const QString& amount)
    {
        if (tab_)
            return report_test::DepositFixture::channelForm(tab_, 2, amount);
        return money_tests::DepositFixture::channelForm(page_, 7, amount);
    }

    QAbstractButton* submitButton() const
    {
        if (tab_)
            return tab_->submitButton();
        return page_->submitButton();
    }
    // Whether the button shows that a tap would send: green on the tab, enabled on the page.
    bool offersSubmit() const
    {
        if (tab_)
            return tab_->submitButton()->type() == CustomButtonType::green;
        return page_->submitButton()->isEnabled();
    }
    bool submitting() const { return tab_ ? tab_->submitting() : page_->submitting(); }
    void submit()
    {
        if (tab_)
            tab_->submit();
        else
            page_->submit();
    }
    // Watches for the end of a submit.
    std::unique_ptr<QSignalSpy> settledSpy() const
    {
        if (tab_)
            return std::make_unique<QSignalSpy>(tab_, &ReportDepositPoints::submitSettled);
        return std::make_unique<QSignalSpy>(page_, &DepositPointPage::submitSettled);
    }

private:
    std::optional<report_test::DepositFixture> my_;
    std::optional<money_tests::DepositFixture> origin_;
    ReportDepositPoints* tab_ = nullptr;
    DepositPointPage* page_ = nullptr;
};

}  // namespace

class TstDeposit : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // Fault: nothing stopped a second tap while a deposit was on its way, and each sent one more.
    void aSecondTapWhileOneRunsSendsNothing_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("my") << QStringLiteral("my");
        QTest::newRow("origin") << QStringLiteral("origin");
    }
    void aSecondTapWhileOneRunsSendsNothing()
    {
        QFETCH(QString, layout);
        DepositScreen s(layout);
        QVERIFY(s.open());
        QVERIFY(s.fillInAChannel(QStringLiteral("300")));
        s.site().hold("/Deposit/apply");
        QTest::mouseClick(s.submitButton(), Qt::LeftButton);
        QCOMPARE(requestsUnderWay(QStringLiteral("/Deposit/apply")), 1);  // sent at the tap
        QTRY_COMPARE(s.site().waiting("/Deposit/apply"), 1);
        QVERIFY(s.submitting());
        QVERIFY(!s.offersSubmit());
        // Neither a second tap nor a submit from elsewhere sends.
        QTest::mouseClick(s.submitButton(), Qt::LeftButton);
        s.submit();
        QCOMPARE(requestsUnderWay(QStringLiteral("/Deposit/apply")), 1);
        s.site().answer("/Deposit/apply", Reply::json(R"({"code":0,"message":"","data":""})"));
        const std::unique_ptr<QSignalSpy> settled = s.settledSpy();
        s.site().release("/Deposit/apply");
        QVERIFY(settled->wait());
        QCoreApplication::processEvents();
        QCOMPARE(requestsUnderWay(QStringLiteral("/Deposit/apply")), 0);
        QCOMPARE(s.site().count("/Deposit/apply"), 1);
    }
};

QTEST_MAIN(TstDeposit)
#include "tst_deposit.moc"
