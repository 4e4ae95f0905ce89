#pragma once
// What the tests of the report centre's deposit tab share: the report-centre fixture with a
// player who sees every tab and a site that lists a bank transfer, a channel type and a type with
// a serial; the tab opened once its types have come, a type chosen, a channel form filled in.

#include "report/report_fixture.h"

#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_platform.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_tile.h"

#include <QSignalSpy>

namespace report_test {

// Bank transfer (1) with one account, a channel type (2) and the serial type (6), and two types
// whose channels lack a limit: a bank transfer (11 is not 1, so it is built below) and a channel.
inline QByteArray typesReply(const QByteArray& bankAccount = R"({"id":7,"bank_id":3,"bank_number":"123","title":"MBB","min_amount":100,"max_amount":5000})",
                             const QByteArray& channel = R"({"id":1,"bank_id":2,"pay_id":9,"title":"TNG","min_amount":100,"max_amount":5000})")
{
    return R"({"code":0,"message":"","data":[)"
           R"({"id":1,"title_lang":{"en":"Bank transfer"},"data":[)" + bankAccount + R"(]},)"
           R"({"id":2,"title_lang":{"en":"E-wallet"},"data":[)" + channel + R"(]},)"
           R"({"id":6,"title_lang":{"en":"Card"},"data":[{"id":1,"bank_id":2,"pay_id":9,"title":"Card","min_amount":100,"max_amount":5000}]}]})";
}

struct DepositFixture : Fixture {
    explicit DepositFixture(QSize size = {390, 844}) : Fixture(size)
    {
        everyTab();
        site.answer("/Deposit/channel", Reply::json(typesReply()));
    }

    ReportDepositPoints* openTab()
    {
        return Fixture::openTab<ReportDepositPoints>(report_tab::deposit, [](auto* tab) { return !tab->isLoading(); });
    }

    static void chooseType(ReportDepositPoints* tab, qint64 id)
    {
        for (int i = 0; i < tab->paymentTypes().size(); ++i)
            if (tab->paymentTypes().at(i).id == id)
                QTest::mouseClick(tab->typeTiles().at(i), Qt::LeftButton);
    }

    // The channel form of a type with its first channel chosen and `amount` typed.
    static ReportDepositPointsPlatform* channelForm(ReportDepositPoints* tab, qint64 typeId, const QString& amount)
    {
        chooseType(tab, typeId);
        auto* form = qobject_cast<ReportDepositPointsPlatform*>(tab->typeWidget());
        if (!form)
            return nullptr;
        form->choose(0);
        typeOver(form->amountField(), amount);
        return form;
    }

    // Types `text` over what a field holds; an empty `text` is an edit that leaves the box empty.
    static void typeOver(kit::FormField* field, const QString& text)
    {
        if (!text.isEmpty())
            return retype(field, text);
        retype(field, QStringLiteral("1"));
        QTest::keyClick(field->edit(), Qt::Key_Backspace);
    }

    // Submits with `reply` as the site's answer and waits for it.
    bool submitAnswered(ReportDepositPoints* tab, const QByteArray& reply)
    {
        return submitAnswered(tab, Reply::json(reply));
    }
    bool submitAnswered(ReportDepositPoints* tab, const Reply& reply)
    {
        site.answer("/Deposit/apply", reply);
        QSignalSpy settled(tab, &ReportDepositPoints::submitSettled);
        tab->submit();
        return settled.wait();
    }
};

}  // namespace report_test
