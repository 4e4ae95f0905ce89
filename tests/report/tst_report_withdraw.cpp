// The withdrawal tab against a scripted site: the exact body, what a done and a grey submit
// leave behind, what a failed set-up shows; the add-bank card's body and its refusals; and the
// turnover card's rows and bars. What a withdrawal that is not done leaves (the PIN never
// outlives an answer), and one withdrawal at a time, are the same in every layout:
// money/tst_withdrawal.cpp.

#include "report/withdraw_fixture.h"

#include "kit/choice_picker.h"
#include "kit/list_view.h"

#include "engine/localization.h"
#include "kit/card_pager.h"
#include "kit/money/turnover_card.h"
#include "malaysia_app/components/report/report_withdraw_points.h"
#include "malaysia_app/components/report/widget/add_user_bank_widget.h"
#include "kit/widgets/bank_card.h"
#include "malaysia_app/components/report/widget/report_card_frame.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace report_test;

namespace {

void type(kit::FormField* field, const QString& text) { retype(field, text); }

// Chooses the first account and types an amount and `pin`.
void fillIn(ReportWithdrawPoints* tab, const QString& pin = QStringLiteral("1234"))
{
    tab->chooseAccount(0);
    type(tab->amountField(), QStringLiteral("300"));
    type(tab->pinField(), pin);
}

bool green(const kit::GradientButton* button) { return button->type() == CustomButtonType::green; }

}  // namespace

class TstReportWithdraw : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    // Fault: the PIN stayed in its field (and in the form) after the answer.
    // A bound card shows its bank's logo when the record has one, and its empty logo box when not.
    void boundCardsShowTheirBanksLogo()
    {
        WithdrawFixture f;
        ReportWithdrawPoints* tab = f.openTab();
        QVERIFY(tab);
        QCOMPARE(tab->cards()->count(), 2);
        const auto cardAt = [tab](int i) {
            return static_cast<kit::BankCard*>(static_cast<ReportCardFrame*>(tab->cards()->page(i))->card());
        };
        QCOMPARE(cardAt(0)->details().imageUrl, std::optional<QString>("http://127.0.0.1:1/mbb.png"));
        QCOMPARE(cardAt(1)->details().imageUrl, std::optional<QString>());
        QCOMPARE(cardAt(1)->details().bankCode, std::optional<QString>("CIMB"));
    }

    void doneWithdrawalClearsTheAccountAndThePin()
    {
        WithdrawFixture f;
        ReportWithdrawPoints* tab = f.openTab();
        QVERIFY(tab);
        QVERIFY(!tab->amountSection()->isVisibleTo(tab));
        QTest::mouseClick(tab->cards()->page(0), Qt::LeftButton);
        QVERIFY(static_cast<ReportCardFrame*>(tab->cards()->page(0))->isChosen());
        QVERIFY(!static_cast<ReportCardFrame*>(tab->cards()->page(1))->isChosen());
        QVERIFY(tab->amountSection()->isVisibleTo(tab));
        type(tab->amountField(), QStringLiteral("300"));
        type(tab->pinField(), QStringLiteral("1234"));
        QCOMPARE(tab->pinField()->edit()->echoMode(), QLineEdit::Password);
        QVERIFY(green(tab->submitButton()));

        f.site.answer("/Withdrawal/apply", Reply::json(R"({"code":0,"message":"","data":{"order_id":"W1","amount":300,"bank_name":"Maybank","bank_account":"Ali","bank_no":"5140"}})"));
        QSignalSpy settled(tab, &ReportWithdrawPoints::submitSettled);
        QTest::mouseClick(tab->submitButton(), Qt::LeftButton);
        QVERIFY(settled.wait());
        QCOMPARE(f.site.requestsTo("/Withdrawal/apply").first().body, QByteArray(R"({"id":5,"amount":300,"password":"1234"})"));
        auto* box = f.onTop<DialogBunnyGirl>();
        QVERIFY(box);
        QCOMPARE(box->message(), i18n("successHint"));
        QVERIFY(!tab->form().account());
        QVERIFY(!static_cast<ReportCardFrame*>(tab->cards()->page(0))->isChosen());
        QVERIFY(!tab->amountSection()->isVisibleTo(tab));
        QVERIFY(tab->pinField()->text().isEmpty());
        QVERIFY(!green(tab->submitButton()));
    }

    void aShortPinGreysTheButtonAndSendsNothing()
    {
        WithdrawFixture f;
        ReportWithdrawPoints* tab = f.openTab();
        QVERIFY(tab);
        fillIn(tab, QStringLiteral("123"));
        QVERIFY(tab->pinField()->failing());
        QVERIFY(!green(tab->submitButton()));
        QTest::mouseClick(tab->submitButton(), Qt::LeftButton);
        QCOMPARE(requestsUnderWay(QStringLiteral("/Withdrawal/apply")), 0);
        QCOMPARE(f.site.count("/Withdrawal/apply"), 0);
        QVERIFY(!f.onTop<DialogBunnyGirl>());
        // A fifth digit and letters do not go in.
        type(tab->pinField(), QStringLiteral("12a345"));
        QCOMPARE(tab->pinField()->text(), QStringLiteral("1234"));
        QVERIFY(green(tab->submitButton()));
    }

    // Fault: a refused set-up whose "code" was not 1 showed nothing.
    void setUpFailures_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("tabShown");
        QTest::newRow("not bound yet: the inquiry, then the message")
            << QByteArray(R"({"code":1,"message":"M"})") << 500 << "M" << report_tab::inquiry;
        QTest::newRow("another refusal") << QByteArray(R"({"code":2,"message":"N"})") << 500 << "Exception: N"
                                         << report_tab::withdrawal;
    }
    void setUpFailures()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, tabShown);
        WithdrawFixture f;
        f.site.answer("/Withdrawal/bind", Reply::json(reply, status));
        ReportDialog* dialog = f.openDialog(report_tab::withdrawal);
        QTRY_VERIFY(f.onTop<DialogBunnyGirl>());
        QCOMPARE(f.onTop<DialogBunnyGirl>()->message(), message);
        QCOMPARE(dialog->selectedId(), std::optional<int>(tabShown));
        QVERIFY(AuthManager::instance().isLogin());
    }

    // The tab's two loads (the set-up and the bank list) both meet the expired session: the
    // player is logged out and told once, not once per request.
    void anExpiredSessionIsToldOnce()
    {
        WithdrawFixture f;
        f.site.answer("/Withdrawal/bind", Reply::json(R"({"code":0})", 401));
        f.site.answer("/UserBank/bank", Reply::json(R"({"code":0})", 401));
        ReportWithdrawPoints* tab = qobject_cast<ReportWithdrawPoints*>(f.openDialog(report_tab::withdrawal)->tabView());
        QVERIFY(tab);
        QSignalSpy bind(tab, &ReportWithdrawPoints::bindSettled);
        QSignalSpy banks(tab->addBank(), &AddUserBankWidget::banksSettled);
        QVERIFY(bind.count() || bind.wait());
        QVERIFY(banks.count() || banks.wait());
        QVERIFY(!AuthManager::instance().isLogin());
        int boxes = 0;
        for (engine::Route* route : f.nav->routes()) {
            QWidget* holder = route->layer() ? route->layer() : route->content();
            if (holder && (qobject_cast<DialogBunnyGirl*>(holder) || holder->findChild<DialogBunnyGirl*>()))
                ++boxes;
        }
        QCOMPARE(boxes, 1);
        QCOMPARE(f.onTop<DialogBunnyGirl>()->message(), i18n("authOutOfDate"));
    }

    // Fault: the bank was a desktop combo box: the mouse wheel over it changed the bank instead
    // of scrolling the form. The wheel scrolls the form; a tap opens the kit's picker, where one
    // tap chooses.
    void theWheelOverTheBankScrollsTheForm()
    {
        WithdrawFixture f;
        AddUserBankWidget* add = f.openAddBank();
        QVERIFY(add);
        kit::ChoiceBox* bank = add->bankDropDown();
        QTRY_VERIFY(bank->isVisible() && bank->height() > 0);
        QScrollArea* form = nullptr;
        for (QWidget* up = bank->parentWidget(); up && !form; up = up->parentWidget())
            form = qobject_cast<QScrollArea*>(up);
        QVERIFY(form);
        QScrollBar* bar = form->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        form->ensureWidgetVisible(bank);
        const int before = bar->value();
        const int chosen = bank->currentIndex();
        const QPoint at(bank->width() / 2, bank->height() / 2);
        // Towards whichever end the form can still go.
        const bool up = before > 0;
        QWheelEvent turn(at, bank->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(bank, &turn);
        // Left to the widgets under the box (the window system hands it on to the form), the
        // choice as it was.
        QVERIFY(!turn.isAccepted());
        QCOMPARE(bank->currentIndex(), chosen);
        // Handed on, it scrolls the form.
        QWheelEvent onForm(at, bank->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->viewport(), &onForm);
        QTRY_VERIFY(up ? bar->value() < before : bar->value() > before);

        QTest::mouseClick(bank, Qt::LeftButton);
        kit::ListView* list = kit::pickerList(f.nav->current());
        QVERIFY(list);
        QVERIFY(f.nav->grab().save(QDir::temp().filePath(QStringLiteral("my_bank_picker.png"))));
        QCOMPARE(list->model()->rowCount(), 3);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
        QTRY_VERIFY(!kit::pickerList(f.nav->current()));
        QCOMPARE(bank->currentText(), QStringLiteral("B"));
        QCOMPARE(add->form().chosenBank(), std::optional<QString>(QStringLiteral("B")));
    }

    void addBankBodyAndRefusal()
    {
        WithdrawFixture f;
        AddUserBankWidget* add = f.openAddBank();
        QVERIFY(add);
        QVERIFY(add->expanded());
        add->bankDropDown()->setCurrentIndex(1);
        emit add->bankDropDown()->activated(1);  // the second "A": still the first bank of that title
        type(add->payeeField(), QStringLiteral("Ali"));
        type(add->branchField(), QStringLiteral(" "));
        QTest::mouseClick(add->addButton(), Qt::LeftButton);
        QCOMPARE(requestsUnderWay(QStringLiteral("/UserBank/add")), 0);  // the account number is missing
        QCOMPARE(f.site.count("/UserBank/add"), 0);
        type(add->numberField(), QStringLiteral("123"));

        // Refused: said so, every entry and the open card kept.
        f.site.answer("/UserBank/add", Reply::json(R"({"code":2,"message":"Duplicate","data":false})"));
        QSignalSpy settled(add, &AddUserBankWidget::addSettled);
        QTest::mouseClick(add->addButton(), Qt::LeftButton);
        QVERIFY(settled.wait());
        QCOMPARE(f.site.requestsTo("/UserBank/add").first().body,
                 QByteArray(R"({"bank_id":4,"bank_account":"Ali","bank_branch":" ","bank_no":"123"})"));
        QVERIFY(f.onTop<DialogBunnyGirl>());
        QCOMPARE(f.onTop<DialogBunnyGirl>()->message(), i18n(kit::BankBindingForm::refusedKey()));
        QVERIFY(add->expanded());
        QCOMPARE(add->payeeField()->text(), QStringLiteral("Ali"));
        QCOMPARE(add->branchField()->text(), QStringLiteral(" "));
        QCOMPARE(add->numberField()->text(), QStringLiteral("123"));
        QCOMPARE(f.site.count("/Withdrawal/bind"), 1);

        // Accepted: the card closes empty and the tab loads its cards again.
        f.nav->current()->close();
        f.site.answer("/UserBank/add", Reply::json(R"({"code":0,"message":"","data":true})"));
        QTest::mouseClick(add->addButton(), Qt::LeftButton);
        QVERIFY(settled.wait());
        QVERIFY(!f.onTop<DialogBunnyGirl>());
        QVERIFY(!add->expanded());
        QVERIFY(add->payeeField()->text().isEmpty());
        QTRY_COMPARE(f.site.count("/Withdrawal/bind"), 2);
    }

    // Fault: a second tap while the add ran sent the card twice.
    void aSecondAddWhileOneRunsSendsNothing()
    {
        WithdrawFixture f;
        AddUserBankWidget* add = f.openAddBank();
        QVERIFY(add);
        type(add->payeeField(), QStringLiteral("Ali"));
        type(add->branchField(), QStringLiteral("KL"));
        type(add->numberField(), QStringLiteral("123"));
        f.site.hold("/UserBank/add");
        add->create();
        QCOMPARE(requestsUnderWay(QStringLiteral("/UserBank/add")), 1);  // sent at the tap
        QTRY_COMPARE(f.site.waiting("/UserBank/add"), 1);
        add->create();
        QTest::mouseClick(add->addButton(), Qt::LeftButton);
        QCOMPARE(requestsUnderWay(QStringLiteral("/UserBank/add")), 1);
        QSignalSpy settled(add, &AddUserBankWidget::addSettled);
        f.site.answer("/UserBank/add", Reply::json(R"({"code":0,"message":"","data":true})"));
        f.site.release("/UserBank/add");
        QVERIFY(settled.wait());
        QCOMPARE(requestsUnderWay(QStringLiteral("/UserBank/add")), 0);
        QCOMPARE(f.site.count("/UserBank/add"), 1);
    }

    void cancelEmptiesTheFieldsAndKeepsTheBank()
    {
        WithdrawFixture f;
        AddUserBankWidget* add = f.openAddBank();
        QVERIFY(add);
        emit add->bankDropDown()->activated(2);
        type(add->payeeField(), QStringLiteral("Ali"));
        QTest::mouseClick(add->cancelButton(), Qt::LeftButton);
        QVERIFY(!add->expanded());
        QVERIFY(add->payeeField()->text().isEmpty());
        QCOMPARE(add->form().chosenBank(), std::optional<QString>("B"));
    }

    void turnoverCard_data()
    {
        QTest::addColumn<bool>("records");
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("required");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<int>("barEnd");  // the colour at the bar's right end: 0 track, 1 green, 2 red
        QTest::addColumn<int>("barStart");
        QTest::newRow("met") << true << 3000.0 << 3000.0 << "3000.0/3000.0" << 1 << 1;
        QTest::newRow("beyond") << true << 4500.0 << 3000.0 << "4500.0/3000.0" << 1 << 1;
        QTest::newRow("half") << true << 1500.0 << 3000.0 << "1500.0/3000.0" << 0 << 2;
        QTest::newRow("nothing yet") << true << 0.0 << 3000.0 << "0.0/3000.0" << 0 << 0;
        QTest::newRow("nothing required") << true << 10.0 << 0.0 << "10.0/0.0" << 0 << 0;
        QTest::newRow("no records") << false << 0.0 << 0.0 << "0.0/1.0" << 0 << 0;
    }
    void turnoverCard()
    {
        QFETCH(bool, records);
        QFETCH(double, current);
        QFETCH(double, required);
        QFETCH(QString, figures);
        QFETCH(int, barEnd);
        QFETCH(int, barStart);
        std::optional<TurnOver> needed;
        std::optional<SumTurnOver> reached;
        if (records) {
            needed = TurnOver{required, required};
            reached = SumTurnOver{current, current};
        }
        kit::TurnoverCard card(needed, reached, Qt::black);
        card.resize(300, card.sizeHint().height());
        QCOMPARE(card.rows().general.figures, figures);
        QCOMPARE(card.rows().unique.figures, figures);
        const QImage picture = card.grab().toImage();
        const QList<QColor> colours{QColor(QColor(Qt::white).red() / 4, QColor(Qt::white).green() / 4, QColor(Qt::white).blue() / 4),
                                    QColor(0x66BB6A), QColor(0xE53935)};
        const auto near = [](QColor a, QColor b) {
            return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
        };
        for (int row : {0, 1}) {
            const QRectF bar = card.barRect(row);
            const QColor start = picture.pixelColor(QPointF(bar.left() + 4, bar.center().y()).toPoint());
            const QColor end = picture.pixelColor(QPointF(bar.right() - 4, bar.center().y()).toPoint());
            QVERIFY2(near(start, colours[barStart]), qPrintable(start.name()));
            QVERIFY2(near(end, colours[barEnd]), qPrintable(end.name()));
        }
    }
};

QTEST_MAIN(TstReportWithdraw)
#include "tst_report_withdraw.moc"
