// The template-5 withdrawal and account binding pages against a scripted site: the withdrawal
// page's plain balance card without the turnover and its amount label without a USDT card's least
// amount; the binding page without an e-mail field, whose save sends back the e-mail the site
// holds. An unbound player sent to the default binding page is tried beside the default page's:
// origin_account/tst_withdraw_points_page.cpp.

#include "t5_money_fixture.h"

#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_textfield.h"
#include "kit/card_pager.h"
#include "kit/clip_box.h"
#include "kit/money/turnover_card.h"
#include "template5_app/components/setting/game_point_center/t5_account_bind_page.h"
#include "template5_app/components/setting/game_point_center/t5_withdraw_points_page.h"

#include <QPointer>
#include <QSignalSpy>

using namespace t5_money_tests;
using Field = kit::ProfileForm::Field;

namespace {

// Cards, limits, a USDT least amount and the turnover; the first card of the USDT bank.
const QByteArray kBind =
    R"({"code":0,"message":"","data":{"amount":"900.00","min_amount":100,"max_amount":5000,"fee_waived_times":3,"fee":0,"usdtMinAmount":"50",)"
    R"("turnover":{"general":"3000","unique":"500"},"sumTurnover":{"general":"1500","unique":"500"},)"
    R"("userBank":[{"id":5,"bank_id":89,"bank_name":"USDT","bank_code":"USDT","bank_account":"Ali","bank_no":"T9x","bank_branch":""},)"
    R"({"id":6,"bank_id":2,"bank_name":"CIMB","bank_code":"CIMB","bank_account":"Ali","bank_no":"7001","bank_branch":"PJ"}]}})";

QByteArray profileReply(const QByteArray& contact)
{
    return R"({"code":0,"message":"","data":{"account":"alice","bind_flag":0,"real_name":"","birthday":"","nickname":"Ally",)"
           R"("role":{"type":"member","name":"VIP 1"},"create_time":1700000000,"last_login_time":1700000000,"contact":)"
           + contact + "}}";
}

struct AccountFixture : Fixture {
    AccountFixture()
    {
        site.answer("/Withdrawal/bind", Reply::json(kBind));
        site.answer("/UserBank/bank", Reply::json(R"({"code":0,"message":"","data":[]})"));
        site.answer("/Me/View", Reply::json(profileReply(R"({"mobile":"0123","email":"ally@example.com","facebook":"fb"})")));
    }

    T5WithdrawPointsPage* openWithdrawal()
    {
        auto* page = push(new T5WithdrawPointsPage);
        if (!QTest::qWaitFor([page] { return page->cards()->count() > 0; }, 5000))
            return nullptr;
        return page;
    }

    T5AccountBindPage* openBinding()
    {
        auto* page = push(new T5AccountBindPage);
        if (!QTest::qWaitFor([page] { return page->form().loaded(); }, 5000))
            return nullptr;
        return page;
    }
};

}  // namespace

class TstT5AccountPages : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // The site sends the turnover; the plain card shows none of it.
    void theBalanceCardHasNoTurnover()
    {
        AccountFixture f;
        AuthManager::instance().setBalance(1234.5);
        T5WithdrawPointsPage* page = f.openWithdrawal();
        QVERIFY(page);
        QVERIFY(!page->flowCard());
        QVERIFY(!page->findChild<kit::TurnoverCard*>());
        QCOMPARE(page->nickname(), QStringLiteral("Ally"));
        QCOMPARE(page->balanceText(), QStringLiteral("MYR 1,234.5"));
        QCOMPARE(page->balanceCard()->height(), 100);
    }

    // A USDT card chosen and a least amount sent: the label is the range alone all the same.
    void theAmountLabelNeverCarriesTheUsdtMinimum()
    {
        AccountFixture f;
        T5WithdrawPointsPage* page = f.openWithdrawal();
        QVERIFY(page);
        QTest::mouseClick(page->cards()->page(0), Qt::LeftButton);
        QVERIFY(page->amountSection()->isVisibleTo(page));
        QCOMPARE(page->form().usdtMinimum(), std::optional<QString>(QStringLiteral("50")));
        const QString label = page->amountLabel();
        QVERIFY(!label.contains(QLatin1Char('\n')));
        QVERIFY(label.endsWith(QStringLiteral("( 100 ~ 5000  MYR )")));
    }

    // The further contacts without the e-mail: seven fields, in order.
    void theBindingPageHasNoEmailField()
    {
        AccountFixture f;
        T5AccountBindPage* page = f.openBinding();
        QVERIFY(page);
        QVERIFY(!page->field(Field::email));
        QList<GamePointTextFeild*> shown;
        for (auto* field : page->othersBox()->findChildren<GamePointTextFeild*>())
            shown.append(field);
        const QList<GamePointTextFeild*> expected{page->field(Field::wechat),   page->field(Field::qq),
                                                  page->field(Field::skype),    page->field(Field::zalo),
                                                  page->field(Field::whatsapp), page->field(Field::telegram),
                                                  page->field(Field::other)};
        QCOMPARE(shown.size(), expected.size());
        for (GamePointTextFeild* field : expected)
            QVERIFY(shown.contains(field));
        const auto top = [page](QWidget* w) { return w->mapTo(page, QPoint()).y(); };
        for (int i = 1; i < expected.size(); ++i)
            QVERIFY(top(expected.at(i)) > top(expected.at(i - 1)));
    }

    // Fault: the page has no e-mail field, and a save from it sent the e-mail empty, wiping the
    // one the player gave the site. It goes back as loaded, as the Facebook contact does.
    void aSaveKeepsTheEmailTheSiteHolds()
    {
        AccountFixture f;
        QPointer<T5AccountBindPage> page = f.openBinding();
        QVERIFY(page);
        retype(page->field(Field::realName), QStringLiteral("Alice Tan"));
        f.site.answer("/Me/setUserInfo", Reply::json(R"({"code":0,"message":"","data":true})"));
        QSignalSpy settled(page.data(), &AccountBindPage::saveSettled);
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QVERIFY(settled.wait());
        QCOMPARE(f.site.requestsTo("/Me/setUserInfo").first().body,
                 QByteArray(R"({"bind_flag":0,"real_name":"Alice Tan","birthday":"","withdrawal_password":null,)"
                            R"("mobile":"0123","wechat":"","qq":"","skype":"","zalo":"","whatsapp":"","facebook":"fb",)"
                            R"("telegram":"","email":"ally@example.com","other":""})"));
        QTRY_VERIFY(!page);
    }
};

QTEST_MAIN(TstT5AccountPages)
#include "tst_t5_account_pages.moc"
