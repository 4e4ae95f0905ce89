#pragma once
// What the tests of the default withdrawal page share: the account pages' fixture with a site
// whose set-up lists two bound cards within a range of 100 to 5000, the bank list and an unbound
// user record; the page opened once its cards have come.

#include "origin_account/account_fixture.h"

#include "kit/card_pager.h"
#include "pages/game_point_center/withdraw_points_page.h"

namespace account_tests {

// The site's set-up of a withdrawal: its USDT least amount as given, and the bank of the first
// bound card.
inline QByteArray withdrawalSetUp(const QByteArray& usdtMin = R"("")", qint64 firstBankId = 1)
{
    return R"({"code":0,"message":"","data":{"amount":"900.00","min_amount":100,"max_amount":5000,"fee_waived_times":3,"fee":0,"usdtMinAmount":)" + usdtMin
           + R"(,"turnover":{"general":"3000","unique":"500"},"sumTurnover":{"general":"1500","unique":"500"},)"
             R"("userBank":[{"id":5,"bank_id":)" + QByteArray::number(firstBankId)
           + R"(,"bank_name":"Maybank","bank_code":"MBB","bank_account":"Ali","bank_no":"5140","bank_branch":"KL"},)"
             R"({"id":6,"bank_id":2,"bank_name":"CIMB","bank_code":"CIMB","bank_account":"Ali","bank_no":"7001","bank_branch":"PJ"}]}})";
}

// The site's answer to a withdrawal it has taken.
inline const QByteArray withdrawalApplied =
    R"({"code":0,"message":"","data":{"order_id":"W1","amount":300,"bank_name":"Maybank","bank_account":"Ali","bank_no":"5140"}})";

struct WithdrawFixture : Fixture {
    explicit WithdrawFixture(QSize size = {390, 844}) : Fixture(size)
    {
        site.answer("/Withdrawal/bind", Reply::json(withdrawalSetUp()));
        site.answer("/UserBank/bank", Reply::json(R"({"code":0,"message":"","data":[{"id":4,"title":"A","code":"A1"},{"id":2,"title":"B","code":"B1"}]})"));
        site.answer("/Me/View", Reply::json(R"({"code":0,"message":"","data":{"account":"alice","bind_flag":0,"contact":{}}})"));
    }

    WithdrawPointsPage* openPage()
    {
        auto* page = open(new WithdrawPointsPage);
        if (!QTest::qWaitFor([page] { return page->cards()->count() > 0; }, 5000))
            return nullptr;
        return page;
    }

    // Chooses the first card and types a valid amount and PIN.
    static void fillIn(WithdrawPointsPage* page, const QString& amount = QStringLiteral("300"))
    {
        QTest::mouseClick(page->cards()->page(0), Qt::LeftButton);
        retype(page->amountField(), amount);
        retype(page->pinField(), QStringLiteral("1234"));
    }
};

}  // namespace account_tests
