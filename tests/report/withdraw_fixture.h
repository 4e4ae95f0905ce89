#pragma once
// What the tests of the report centre's withdrawal tab share: the report-centre fixture with a
// player who sees every tab, a site whose set-up lists two bound cards (the first with its bank's
// logo), a bank list of three (two of one title) and an empty inquiry; the tab opened once its
// cards have come.

#include "report/report_fixture.h"

#include "kit/card_pager.h"
#include "kit/choice_picker.h"
#include "malaysia_app/components/report/report_withdraw_points.h"
#include "malaysia_app/components/report/widget/add_user_bank_widget.h"

namespace report_test {

// The site's set-up of a withdrawal.
inline const QByteArray withdrawalSetUp =
    R"({"code":0,"message":"","data":{"amount":"900.00","min_amount":100,"max_amount":5000,"fee_waived_times":3,"fee":0,)"
    R"("turnover":{"general":"3000","unique":"500"},"sumTurnover":{"general":"1500","unique":"500"},)"
    R"("userBank":[{"id":5,"bank_id":1,"bank_name":"Maybank","bank_code":"MBB","bank_account":"Ali","bank_no":"5140","bank_branch":"KL","img_url":"http://127.0.0.1:1/mbb.png"},)"
    R"({"id":6,"bank_id":2,"bank_name":"CIMB","bank_code":"CIMB","bank_account":"Ali","bank_no":"7001","bank_branch":"PJ"}]}})";

struct WithdrawFixture : Fixture {
    explicit WithdrawFixture(QSize size = {390, 844}) : Fixture(size)
    {
        everyTab();
        site.answer("/Withdrawal/bind", Reply::json(withdrawalSetUp));
        // The inquiry tab that a set-up shows lists today's deposits at once.
        site.answer("/BankDeposit/view", Reply::json(R"({"code":0,"message":"","data":{"total":0,"per_page":10,"current_page":1,"last_page":1,"data":[]}})"));
        site.answer("/UserBank/bank", Reply::json(R"({"code":0,"message":"","data":[{"id":4,"title":"A","code":"A1"},{"id":9,"title":"A","code":"A2"},{"id":2,"title":"B","code":"B1"}]})"));
    }

    ReportWithdrawPoints* openTab()
    {
        return Fixture::openTab<ReportWithdrawPoints>(report_tab::withdrawal,
                                                      [](auto* tab) { return tab->cards()->count() > 0; });
    }

    // The add-bank card, open, once it has its banks.
    AddUserBankWidget* openAddBank()
    {
        ReportWithdrawPoints* tab = openTab();
        AddUserBankWidget* add = tab ? tab->addBank() : nullptr;
        if (!add || !QTest::qWaitFor([add] { return add->bankDropDown()->count() == 3; }, test_support::kPatientMs))
            return nullptr;
        add->tapCard();
        return add;
    }
};

}  // namespace report_test
