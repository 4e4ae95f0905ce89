// A withdrawal submitted from each layout's form against a scripted site: what a refused, an
// unanswered or a broken answer leaves behind (the PIN never outlives an answer), one withdrawal
// at a time, and a withdrawal on its way that holds the form opened again; and the add-bank
// card's number field. The rows are the layouts: "my", the report centre's withdrawal tab;
// "origin", the default point centre's page; "t5" (where a row names it), the template-5 page.

#include "origin_account/withdraw_fixture.h"
#include "report/withdraw_fixture.h"

#include "engine/localization.h"
#include "flows/add_bank_card.h"
#include "kit/form_field.h"
#include "util/used_exception.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "networking/http_connect.h"
#include "support/either_layout.h"
#include "template5_app/components/setting/game_point_center/t5_withdraw_points_page.h"
#include "util/theme/t5_theme_manager.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

using test_support::layoutRows;
using test_support::Reply;
using test_support::requestsUnderWay;

namespace {

// One layout's withdrawal form over its own fixture, as the scenarios below use it. The form is
// the shared withdrawal view; what differs is how a card is chosen, how the button shows that a
// tap would send, and the message box.
class WithdrawalScreen
    : public test_support::EitherLayout<report_test::WithdrawFixture, account_tests::WithdrawFixture> {
public:
    explicit WithdrawalScreen(const QString& layout) : EitherLayout(layout), t5_(layout == QLatin1String("t5")) {}
    ~WithdrawalScreen()
    {
        if (t5_)
            T5ThemeManager::instance().clearForTesting();
    }

    // Opens the form and waits for its cards; nullptr when they did not come.
    kit::WithdrawView* open()
    {
        if (my_)
            return my_->openTab();
        if (!t5_)
            return origin_->openPage();
        kit_tests::useLayout(AppVersion::t5);
        T5ThemeManager::instance().clearForTesting();
        WithdrawPointsPage* page = origin_->open(new T5WithdrawPointsPage);
        return QTest::qWaitFor([page] { return page->cards()->count() > 0; }, 5000) ? page : nullptr;
    }

    // Makes the form, lets `watch` see it before anything it asked for can have answered, then
    // opens it.
    kit::WithdrawView* openWatched(const std::function<void(kit::WithdrawView*)>& watch)
    {
        if (my_) {
            auto* dialog = new ReportDialog(report_tab::withdrawal);
            auto* view = qobject_cast<kit::WithdrawView*>(dialog->tabView());
            if (view)
                watch(view);
            MyDialog::square(dialog, my_->nav.get());
            return view;
        }
        WithdrawPointsPage* page = nullptr;
        if (t5_) {
            kit_tests::useLayout(AppVersion::t5);
            T5ThemeManager::instance().clearForTesting();
            page = new T5WithdrawPointsPage;
        } else {
            page = new WithdrawPointsPage;
        }
        watch(page);
        return origin_->open(page);
    }

    // The texts of the message boxes on the stack, bottom up.
    QStringList boxes() const
    {
        QStringList texts;
        for (const engine::Route* route : nav()->routes())
            if (const std::optional<kit_tests::Box> box = kit_tests::boxOf(route))
                texts.append(box->text);
        return texts;
    }

    // Chooses the bound card at `index`: the tab's chooser, the page's card tapped.
    void choose(kit::WithdrawView* view, int index)
    {
        if (my_)
            view->chooseAccount(index);
        else
            QTest::mouseClick(view->cards()->page(index), Qt::LeftButton);
    }

    kit::FormField* amountField(kit::WithdrawView* view) const
    {
        if (my_)
            return static_cast<ReportWithdrawPoints*>(view)->amountField();
        return static_cast<WithdrawPointsPage*>(view)->amountField();
    }
    kit::FormField* pinField(kit::WithdrawView* view) const
    {
        if (my_)
            return static_cast<ReportWithdrawPoints*>(view)->pinField();
        return static_cast<WithdrawPointsPage*>(view)->pinField();
    }
    kit::AddBankCard* addBank(kit::WithdrawView* view) const
    {
        if (my_)
            return static_cast<ReportWithdrawPoints*>(view)->addBank();
        return static_cast<WithdrawPointsPage*>(view)->addBank();
    }
    QAbstractButton* submitButton(kit::WithdrawView* view) const
    {
        if (my_)
            return static_cast<ReportWithdrawPoints*>(view)->submitButton();
        return static_cast<WithdrawPointsPage*>(view)->submitButton();
    }

    // Whether the button shows that a tap would send: green on the tab, enabled on the page.
    bool offersSubmit(kit::WithdrawView* view) const
    {
        if (my_)
            return static_cast<ReportWithdrawPoints*>(view)->submitButton()->type() == CustomButtonType::green;
        return submitButton(view)->isEnabled();
    }

    // The text of the message box on top; none when there is none.
    std::optional<QString> messageOnTop() const
    {
        if (origin_)
            return origin_->messageOnTop();
        if (auto* box = my_->onTop<DialogBunnyGirl>())
            return box->message();
        return std::nullopt;
    }

    // Chooses the card at `index` and types an amount of 300 and a PIN.
    void fillIn(kit::WithdrawView* view, int index = 0)
    {
        choose(view, index);
        type(amountField(view), QStringLiteral("300"));
        type(pinField(view), QStringLiteral("1234"));
    }

    static void type(kit::FormField* field, const QString& text)
    {
        field->edit()->selectAll();
        QTest::keyClicks(field->edit(), text);
    }

private:
    bool t5_;
};

// The site's answer to a withdrawal that went through.
Reply done(const QString& layout)
{
    return Reply::json(layout == QLatin1String("my") ? QByteArray(R"({"code":0,"message":"","data":""})")
                                                     : account_tests::withdrawalApplied);
}

}  // namespace

class TstWithdrawal : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // Fault: a refusal was reported as done, or showed nothing of itself and kept the PIN. It is
    // shown; the card and the amount stay, the PIN goes, and typed again makes the form whole.
    // Regression: a withdrawal that got no answer in time read as refused and kept the card and
    // the amount, so that the PIN typed again sent a second withdrawal although the first may have
    // gone through. It is cleared as a done one, the set-up is read again, and the player is told
    // to check the records.
    void aWithdrawalNotDone_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("card");  // the bound card chosen: 0 is account 5, 1 account 6
        QTest::addColumn<QByteArray>("refusal");
        QTest::addColumn<QString>("told");  // what a refusal says
        const struct {
            const char* layout;
            int card;
            QByteArray refusal;
            QString told;
        } layouts[] = {
            {"my", 1, R"({"code":1,"message":"M"})", QStringLiteral("Exception: M")},
            {"origin", 0, R"({"code":7,"message":"Turnover not met","data":null})",
             QStringLiteral("Exception: Turnover not met")},
        };
        const char* answers[] = {
            "refused: shown, the card kept",
            "no answer in time: cleared, told to check the records",
            "a gateway's time-out page: cleared, told to check the records",
            "a reply of success cut short: cleared, told to check the records",
            "the connection closed after the request: cleared, told to check the records",
        };
        for (const auto& l : layouts) {
            for (int answer = 0; answer < 5; ++answer) {
                QTest::addRow("%s: %s", l.layout, answers[answer])
                    << QString::fromLatin1(l.layout) << answer << l.card << l.refusal << l.told;
            }
        }
    }
    void aWithdrawalNotDone()
    {
        QFETCH(QString, layout);
        QFETCH(int, answer);
        QFETCH(int, card);
        QFETCH(QByteArray, refusal);
        QFETCH(QString, told);
        const bool answered = answer == 0;  // refused: the site said so
        const qint64 account = card == 0 ? 5 : 6;
        WithdrawalScreen s(layout);
        kit::WithdrawView* view = s.open();
        QVERIFY(view);
        s.fillIn(view, card);
        const int setUps = s.site().count("/Withdrawal/bind");
        switch (answer) {
        case 0:
            s.site().answer("/Withdrawal/apply", Reply::json(refusal));
            break;
        case 1:
            s.site().answer("/Withdrawal/apply", Reply::stalled());
            break;
        case 2:
            s.site().answer("/Withdrawal/apply",
                            Reply::text("text/html", "<!DOCTYPE html><html><body>Gateway Time-out</body></html>", 504));
            break;
        case 3:
            s.site().answer("/Withdrawal/apply", Reply::json("{\"code\":0,\"data\":"));
            break;
        default:
            s.site().answer("/Withdrawal/apply", Reply::hangUp());
            break;
        }
        QSignalSpy settled(view, &kit::WithdrawView::submitSettled);
        // The withdrawal alone gives up soon: it goes out at the tap, and the set-up read again
        // after it does not.
        if (answer == 1)
            s.app().timeOutSoon();
        view->submit();
        if (answer == 1)
            s.app().timeOutLateOnceRead("/Withdrawal/apply", 1);
        QVERIFY(settled.wait());
        QCOMPARE(s.site().requestsTo("/Withdrawal/apply").first().body,
                 QByteArray(R"({"id":)" + QByteArray::number(account) + R"(,"amount":300,"password":"1234"})"));
        QCOMPARE(s.messageOnTop(), std::optional<QString>(answered ? told : i18n("mayHaveGoneThroughHint")));
        QVERIFY(s.pinField(view)->text().isEmpty());
        QVERIFY(!s.offersSubmit(view));
        if (answered) {
            QCOMPARE(view->form().account(), std::optional<qint64>(account));
            QVERIFY(view->amountSection()->isVisibleTo(view));
            QCOMPARE(s.amountField(view)->text(), QStringLiteral("300"));
            // The PIN typed again makes it whole once more.
            WithdrawalScreen::type(s.pinField(view), QStringLiteral("1234"));
            QVERIFY(s.offersSubmit(view));
        } else {
            QVERIFY(!view->form().account());
            QVERIFY(!view->amountSection()->isVisibleTo(view));
            QVERIFY(s.amountField(view)->text().isEmpty());
            QTRY_COMPARE(s.site().count("/Withdrawal/bind"), setUps + 1);
        }
        QCOMPARE(s.site().count("/Withdrawal/apply"), 1);
    }

    // Fault: a second tap while a withdrawal was on its way sent a second withdrawal.
    void aSecondTapWhileOneRunsSendsNothing_data() { layoutRows(); }
    void aSecondTapWhileOneRunsSendsNothing()
    {
        QFETCH(QString, layout);
        WithdrawalScreen s(layout);
        kit::WithdrawView* view = s.open();
        QVERIFY(view);
        s.fillIn(view);
        s.site().hold("/Withdrawal/apply");
        QTest::mouseClick(s.submitButton(view), Qt::LeftButton);
        QCOMPARE(requestsUnderWay(QStringLiteral("/Withdrawal/apply")), 1);  // sent at the tap
        QTRY_COMPARE(s.site().waiting("/Withdrawal/apply"), 1);
        QVERIFY(!s.offersSubmit(view));
        // Neither a second tap nor a submit from elsewhere sends.
        QTest::mouseClick(s.submitButton(view), Qt::LeftButton);
        view->submit();
        QCOMPARE(requestsUnderWay(QStringLiteral("/Withdrawal/apply")), 1);
        QCOMPARE(s.site().count("/Withdrawal/apply"), 1);
        QSignalSpy settled(view, &kit::WithdrawView::submitSettled);
        s.site().answer("/Withdrawal/apply", done(layout));
        s.site().release("/Withdrawal/apply");
        QVERIFY(settled.wait());
        QCOMPARE(requestsUnderWay(QStringLiteral("/Withdrawal/apply")), 0);
        QCOMPARE(s.site().count("/Withdrawal/apply"), 1);
    }

    // Fault: the bank-card number of the add-bank card took the keyboard's default hints, so that
    // a keyboard could suggest, learn and keep it like any word. It gets the hints of a secret
    // and stays shown.
    void theCardNumberStaysOutOfTheKeyboard_data()
    {
        layoutRows();
        QTest::newRow("t5") << QStringLiteral("t5");
    }
    void theCardNumberStaysOutOfTheKeyboard()
    {
        QFETCH(QString, layout);
        WithdrawalScreen s(layout);
        kit::WithdrawView* view = s.open();
        QVERIFY(view && s.addBank(view));
        QLineEdit* number = s.addBank(view)->number()->edit();
        const Qt::InputMethodHints hints = number->inputMethodQuery(Qt::ImHints).value<Qt::InputMethodHints>();
        QVERIFY(hints.testFlags(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase));
        QVERIFY(!hints.testFlag(Qt::ImhHiddenText));
        QCOMPARE(number->echoMode(), QLineEdit::Normal);
        QTest::keyClicks(number, QStringLiteral("5140"));
        QCOMPARE(number->displayText(), QStringLiteral("5140"));
    }

    // Regression: the guard of a withdrawal went with its form, so that the form closed while one
    // was on its way and opened again sent a second withdrawal before the first had its answer
    // (which, the form gone, nobody read). The form opened again sends nothing until then, and
    // the answer of the one that has gone is told over it.
    void aWithdrawalOnItsWayHoldsTheFormOpenedAgain_data() { layoutRows(); }
    void aWithdrawalOnItsWayHoldsTheFormOpenedAgain()
    {
        QFETCH(QString, layout);
        WithdrawalScreen s(layout);
        kit::WithdrawView* view = s.open();
        QVERIFY(view);
        s.fillIn(view);
        s.site().answer("/Withdrawal/apply", done(layout));
        s.site().hold("/Withdrawal/apply");
        QTest::mouseClick(s.submitButton(view), Qt::LeftButton);
        QTRY_COMPARE(s.site().waiting("/Withdrawal/apply"), 1);
        QPointer<kit::WithdrawView> gone(view);
        s.nav()->pop();
        QTRY_VERIFY(!gone);

        view = s.open();
        QVERIFY(view);
        s.fillIn(view);
        QVERIFY(view->form().isComplete());
        QVERIFY(!s.offersSubmit(view));
        view->submit();
        QCOMPARE(requestsUnderWay(QStringLiteral("/Withdrawal/apply")), 1);

        s.site().release("/Withdrawal/apply");
        QTRY_VERIFY(s.offersSubmit(view));
        QCOMPARE(s.site().count("/Withdrawal/apply"), 1);
        QTRY_COMPARE(s.messageOnTop(), std::optional<QString>(i18n("successHint")));
        s.nav()->pop();
        QSignalSpy settled(view, &kit::WithdrawView::submitSettled);
        view->submit();
        QVERIFY(settled.wait());
        QCOMPARE(s.site().count("/Withdrawal/apply"), 2);
    }

    // Fault: with the site away the withdrawal screen raised two failure boxes, one over the
    // other: its set-up and the add-bank card's banks load side by side, and each told the same
    // failure. The screen tells it once.
    void theSiteAwayIsToldOnce_data()
    {
        layoutRows();
        QTest::newRow("t5") << QStringLiteral("t5");
    }
    void theSiteAwayIsToldOnce()
    {
        QFETCH(QString, layout);
        WithdrawalScreen s(layout);
        s.site().close();
        std::unique_ptr<QSignalSpy> setUp;
        std::unique_ptr<QSignalSpy> banks;
        kit::WithdrawView* view = s.openWatched([&](kit::WithdrawView* made) {
            setUp = std::make_unique<QSignalSpy>(made, &kit::WithdrawView::bindSettled);
            banks = std::make_unique<QSignalSpy>(s.addBank(made), &kit::AddBankCard::banksSettled);
        });
        QVERIFY(view && setUp && banks);
        QTRY_VERIFY_WITH_TIMEOUT(setUp->count() == 1 && banks->count() == 1, test_support::kPatientMs);
        QCOMPARE(s.boxes(), QStringList{PlainException(i18n("transportRefused")).text()});
    }
};

QTEST_MAIN(TstWithdrawal)
#include "tst_withdrawal.moc"
