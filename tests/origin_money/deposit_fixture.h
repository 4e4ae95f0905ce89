#pragma once
// What the tests of the default deposit page share: the money fixture with a site that lists a
// bank transfer with one account, a channel type and the type with a serial; the page opened once
// its types have come, a type chosen, a form filled in, a submit answered.

#include "origin_money/money_fixture.h"

#include "component/game_point_center/deposit_bank.h"
#include "component/game_point_center/deposit_platform.h"
#include "component/game_point_center/game_point_button.h"
#include "kit/card_pager.h"
#include "pages/game_point_center/deposit_point_page.h"

#include <QSignalSpy>

namespace money_tests {

inline const QByteArray kAccount = R"({"id":7,"bank_id":3,"bank_number":"123","bank_account":"Site","title":"MBB","min_amount":100,"max_amount":5000})";
inline const QByteArray kChannel = R"({"id":1,"bank_id":2,"pay_id":9,"title":"TNG","min_amount":100,"max_amount":5000})";

// Bank transfer (1) with one account, a channel type (7), and the type that has a serial in the
// report centre (6).
inline QByteArray typesReply(const QByteArray& account = kAccount, const QByteArray& channel = kChannel,
                             const QByteArray& firstDeposit = R"("isFirst":false)")
{
    return R"({"code":0,"message":"","data":[)"
           R"({"id":1,"title_lang":{"en":"Bank transfer"},)" + firstDeposit + R"(,"data":[)" + account + R"(]},)"
           R"({"id":7,"title_lang":{"en":"E-wallet"},)" + firstDeposit + R"(,"data":[)" + channel + R"(]},)"
           R"({"id":6,"title_lang":{"en":"Card"},"data":[)" + channel + R"(]}]})";
}

inline const QByteArray kOrder =
    R"({"code":0,"message":"","data":{"order_id":"D1","amount":500,"bank_name":"MBB","bank_account":"Site","bank_no":"123","url":""}})";

struct DepositFixture : Fixture {
    explicit DepositFixture(QSize size = {390, 844}, bool loggedIn = true) : Fixture(size, loggedIn)
    {
        site.answer("/Deposit/channel", Reply::json(typesReply()));
    }

    // The page pushed as the other pages push it, once its types are there.
    DepositPointPage* open()
    {
        auto* page = push(new DepositPointPage);
        if (!QTest::qWaitFor([page] { return !page->isLoading(); }, 5000))
            return nullptr;
        return page;
    }

    static void chooseType(DepositPointPage* page, qint64 id)
    {
        for (int i = 0; i < page->paymentTypes().size(); ++i)
            if (page->paymentTypes().at(i).id == id)
                QTest::mouseClick(page->typeTiles().at(i), Qt::LeftButton);
    }

    // The bank-transfer form with its account chosen, the name and the amount typed.
    static DepositBank* bankForm(DepositPointPage* page, const QString& name, const QString& amount)
    {
        chooseType(page, 1);
        auto* bank = qobject_cast<DepositBank*>(page->typeWidget());
        if (!bank)
            return nullptr;
        QTest::mouseClick(bank->cards()->page(0), Qt::LeftButton);
        retype(bank->nameField(), name);
        retype(bank->amountField(), amount);
        return bank;
    }

    static DepositPlatform* channelForm(DepositPointPage* page, qint64 typeId, const QString& amount)
    {
        chooseType(page, typeId);
        auto* form = qobject_cast<DepositPlatform*>(page->typeWidget());
        if (!form)
            return nullptr;
        QTest::mouseClick(form->tiles().first(), Qt::LeftButton);
        retype(form->amountField(), amount);
        return form;
    }

    bool submitAnswered(DepositPointPage* page, const QByteArray& reply)
    {
        return submitAnswered(page, Reply::json(reply));
    }
    bool submitAnswered(DepositPointPage* page, const Reply& reply)
    {
        site.answer("/Deposit/apply", reply);
        QSignalSpy settled(page, &DepositPointPage::submitSettled);
        QTest::mouseClick(page->submitButton(), Qt::LeftButton);
        return settled.wait();
    }
};

}  // namespace money_tests
