// A tap on a field beside its text (its label, its icon, the rim of its box) on every dialog and
// page that takes a press on its background, in every layout that has one, in English and in
// Malay (whose labels are the widest): the cursor goes into the field, what the player types next
// lands there and the field passes its check; a press on the background itself still puts the
// keyboard away. Each screen is opened as the player meets it, over the scripted site, and
// tapped through the window at a point found from its widgets' places.

#include "component/game_point_center/game_point_add_bank_widget.h"
#include "dialog/change_pwd_dialog.h"
#include "dialog/feedback_dialog.h"
#include "engine/localization.h"
#include "flows/add_bank_card.h"
#include "flows/money/deposit_type_view.h"
#include "flows/password_change.h"
#include "kit/card_pager.h"
#include "kit/choice_tile.h"
#include "kit/form_field.h"
#include "kit_fixture.h"
#include "malaysia_app/components/report/report_account_binding.h"
#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/components/report/report_withdraw_points.h"
#include "malaysia_app/components/report/widget/add_user_bank_widget.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_tile.h"
#include "malaysia_app/lobby/my_search_page.h"
#include "malaysia_app/menu/suggest_dialog.h"
#include "malaysia_app/widget/login_dialog.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/register_dialog.h"
#include "pages/game_point_center/account_bind_page.h"
#include "pages/game_point_center/deposit_point_page.h"
#include "pages/game_point_center/withdraw_points_page.h"
#include "pages/login_page.h"
#include "pages/register_page.h"
#include "services/settings.h"
#include "support/screens.h"
#include "template5_app/components/home/t5_forms.h"
#include "template5_app/components/setting/game_point_center/t5_account_bind_page.h"
#include "template5_app/components/setting/game_point_center/t5_deposit_point_page.h"
#include "template5_app/components/setting/game_point_center/t5_withdraw_points_page.h"
#include "template5_app/components/setting/t5_change_pwd.h"
#include "template5_app/t5_dialog/dialog_full.h"
#include "util/user.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

using namespace kit_tests;
using test_support::Reply;

namespace {

enum class Where {
    myLogIn,
    mySignUp,
    mySuggestion,
    myDeposit,
    myWithdrawal,
    myAddBank,
    myBinding,
    mySearch,
    originChangePwd,
    originFeedback,
    originDeposit,
    originWithdrawal,
    originAddBank,
    originBinding,
    t5LogIn,
    t5SignUp,
    t5ChangePwd,
    t5Feedback,
    t5Deposit,
    t5Withdrawal,
    t5AddBank,
    t5Binding,
};

AppVersion layoutOf(Where where)
{
    switch (where) {
    case Where::myLogIn:
    case Where::mySignUp:
    case Where::mySuggestion:
    case Where::myDeposit:
    case Where::myWithdrawal:
    case Where::myAddBank:
    case Where::myBinding:
    case Where::mySearch:
        return AppVersion::my;
    case Where::originChangePwd:
    case Where::originFeedback:
    case Where::originDeposit:
    case Where::originWithdrawal:
    case Where::originAddBank:
    case Where::originBinding:
        return AppVersion::origin;
    default:
        return AppVersion::t5;
    }
}

// The site's replies the money screens read when they open: payment types with a channel (2 in
// the report centre, 7 on the default pages), a withdrawal's set-up with two bound cards and the
// bank list, an unbound profile whose name and phone are still to be given.
const QByteArray kMyTypes =
    R"({"code":0,"message":"","data":[)"
    R"({"id":1,"title_lang":{"en":"Bank transfer"},"data":[{"id":7,"bank_id":3,"bank_number":"123","title":"MBB","min_amount":100,"max_amount":5000}]},)"
    R"({"id":2,"title_lang":{"en":"E-wallet"},"data":[{"id":1,"bank_id":2,"pay_id":9,"title":"TNG","min_amount":100,"max_amount":5000}]}]})";
const QByteArray kOriginTypes =
    R"({"code":0,"message":"","data":[)"
    R"({"id":1,"title_lang":{"en":"Bank transfer"},"data":[{"id":7,"bank_id":3,"bank_number":"123","bank_account":"Site","title":"MBB","min_amount":100,"max_amount":5000}]},)"
    R"({"id":7,"title_lang":{"en":"E-wallet"},"data":[{"id":1,"bank_id":2,"pay_id":9,"title":"TNG","min_amount":100,"max_amount":5000}]}]})";
const QByteArray kWithdrawalSetUp =
    R"({"code":0,"message":"","data":{"amount":"900.00","min_amount":100,"max_amount":5000,"fee_waived_times":3,"fee":0,)"
    R"("turnover":{"general":"3000","unique":"500"},"sumTurnover":{"general":"1500","unique":"500"},)"
    R"("userBank":[{"id":5,"bank_id":1,"bank_name":"Maybank","bank_code":"MBB","bank_account":"Ali","bank_no":"5140","bank_branch":"KL"},)"
    R"({"id":6,"bank_id":2,"bank_name":"CIMB","bank_code":"CIMB","bank_account":"Ali","bank_no":"7001","bank_branch":"PJ"}]}})";
const QByteArray kBanks = R"({"code":0,"message":"","data":[{"id":4,"title":"A","code":"A1"},{"id":2,"title":"B","code":"B1"}]})";
const QByteArray kProfile =
    R"({"code":0,"message":"","data":{"account":"alice","bind_flag":0,"real_name":"","birthday":"","nickname":"Ally",)"
    R"("role":{"type":"member","name":"VIP 1"},"create_time":1700000000,"last_login_time":1700000000,"contact":{}}})";
const QByteArray kNoDeposits = R"({"code":0,"message":"","data":{"total":0,"per_page":10,"current_page":1,"last_page":1,"data":[]}})";

// The widget of type T in a route's content (the content itself, or inside its frame).
template <typename T>
T* contentOf(engine::Route* route)
{
    if (!route || !route->content())
        return nullptr;
    if (auto* direct = qobject_cast<T*>(route->content()))
        return direct;
    return route->content()->findChild<T*>();
}

// The visible field of `scope` whose label reads `label`; with no label, the first visible one
// that takes typing.
kit::FormField* fieldIn(QWidget* scope, const QString& label)
{
    for (kit::FormField* field : scope->findChildren<kit::FormField*>()) {
        if (!field->isVisible())
            continue;
        if (label.isEmpty()) {
            if (field->edit()->focusPolicy() != Qt::NoFocus && !field->edit()->isReadOnly())
                return field;
            continue;
        }
        for (QLabel* text : field->findChildren<QLabel*>())
            if (text->isVisible() && text->text().contains(label))
                return field;
    }
    return nullptr;
}

// Where a player taps `field` beside its text, in the field's coordinates: the middle of its
// label (the one reading `label`, else any it shows), or, for a field without one, the middle of
// the room between the box's left edge and the text (a field's icon stands there).
QPoint besideTheText(QWidget* field, QWidget* input, const QString& label)
{
    for (QLabel* text : field->findChildren<QLabel*>())
        if (text->isVisible() && !text->text().isEmpty() && text->text().contains(label))
            return text->mapTo(field, text->rect().center());
    const QPoint left = input->mapTo(field, QPoint(0, input->height() / 2));
    return QPoint(left.x() / 2, left.y());
}

// A point beside `field` where nothing but the screen's own background lies (the room between
// the field and what stands next to it), in the window's coordinates.
std::optional<QPoint> besideTheField(QWidget* scope, QWidget* field)
{
    QWidget* window = scope->window();
    const QRect box(field->mapTo(window, QPoint(0, 0)), field->size());
    for (int away = 1; away <= 16; ++away)
        for (const QPoint at : {QPoint(box.center().x(), box.top() - away), QPoint(box.center().x(), box.bottom() + away),
                                QPoint(box.left() - away, box.center().y()), QPoint(box.right() + away, box.center().y())}) {
            QWidget* under = window->childAt(at);
            if (window->rect().contains(at) && under && (under == scope || scope->isAncestorOf(under)) &&
                under->isAncestorOf(field))
                return at;
        }
    return std::nullopt;
}

// A tap as the window delivers one: to the widget under the point (a label that lets presses
// through leaves them to what lies under it).
void tapAt(QWidget* window, QPoint at)
{
    QWidget* target = window->childAt(at);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
}

QString textOf(const QWidget* input)
{
    if (auto* line = qobject_cast<const QLineEdit*>(input))
        return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(input))
        return plain->toPlainText();
    return QString();
}

QString nameOf(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
}

}  // namespace

Q_DECLARE_METATYPE(Where)

class TstFieldTaps : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    // The screen of `where` open in a window at phone size, once what it reads has come: the
    // dialog or page that takes the presses on its background.
    QWidget* open(Where where)
    {
        useLayout(layoutOf(where));
        openWindow(*app);
        SiteInfo site;
        site.currency = QStringLiteral("MYR");
        site.referralDefaultCode = QStringLiteral("SITE1");
        AuthManager::instance().setSiteInfo(site);
        UserInfo info;
        info.account = QStringLiteral("alice");
        info.nickname = QStringLiteral("Ally");
        info.onlineDepositWithdrawal = true;
        info.withdrawalFlag = true;
        AuthManager::instance().setUser(User::info(info));
        AuthManager::instance().chOdw(true);
        app->site.answer("/Deposit/channel", Reply::json(layoutOf(where) == AppVersion::my ? kMyTypes : kOriginTypes));
        app->site.answer("/Withdrawal/bind", Reply::json(kWithdrawalSetUp));
        app->site.answer("/UserBank/bank", Reply::json(kBanks));
        app->site.answer("/Me/View", Reply::json(kProfile));
        app->site.answer("/BankDeposit/view", Reply::json(kNoDeposits));
        QWidget* context = app->top();

        switch (where) {
        case Where::myLogIn: {
            auto* dialog = contentOf<LoginDialog>(LoginDialog::open(context));
            if (dialog && !dialog->rememberedRead())
                QSignalSpy(dialog, &LoginDialog::rememberedLoaded).wait(test_support::kPatientMs);
            return dialog;
        }
        case Where::mySignUp:
            return contentOf<RegisterDialog>(RegisterDialog::open(context, QStringLiteral("R1"), RegisterDialog::kWidthFromHome));
        case Where::mySuggestion: {
            auto* dialog = new SuggestDialog;
            MyDialog::lable(dialog, app->nav.get(), i18n("feedbackTitle"), QMarginsF(2, 2, 2, 2));
            return dialog;
        }
        case Where::myDeposit:
            return depositForm(reportTab<ReportDepositPoints>(report_tab::deposit, [](auto* tab) { return !tab->isLoading(); }), 2);
        case Where::myWithdrawal:
            return cardChosen(reportTab<ReportWithdrawPoints>(report_tab::withdrawal, [](auto* tab) { return tab->cards()->count() > 0; }));
        case Where::myAddBank:
            return openAddBank(reportTab<ReportWithdrawPoints>(report_tab::withdrawal, [](auto* tab) { return tab->cards()->count() > 0; }));
        case Where::myBinding:
            return loadedProfile(reportTab<ReportAccountBinding>(report_tab::accountBinding, [](auto* tab) { return tab->form().loaded(); }));
        case Where::mySearch: {
            Game game;
            game.title = QStringLiteral("Lucky Koi");
            auto* page = new MySearchPage({game}, {}, false);
            app->nav->openPage(page, QStringLiteral("search"));
            return page;
        }
        case Where::originChangePwd:
            return contentOf<origin_dialog::ChangePwdDialog>(origin_dialog::ChangePwdDialog::show(context));
        case Where::originFeedback:
        case Where::t5Feedback:
            return contentOf<FeedbackDialog>(FeedbackDialog::show(context));
        case Where::originDeposit:
            return depositForm(page(new DepositPointPage, [](auto* page) { return !page->isLoading(); }), 7);
        case Where::t5Deposit:
            return depositForm(page(new T5DepositPointPage, [](auto* page) { return !page->isLoading(); }), 7);
        case Where::originWithdrawal:
            return cardChosen(page(new WithdrawPointsPage, [](auto* page) { return page->cards()->count() > 0; }));
        case Where::t5Withdrawal:
            return cardChosen(page(new T5WithdrawPointsPage, [](auto* page) { return page->cards()->count() > 0; }));
        case Where::originAddBank:
            return openAddBank(page(new WithdrawPointsPage, [](auto* page) { return page->cards()->count() > 0; }));
        case Where::t5AddBank:
            return openAddBank(page(new T5WithdrawPointsPage, [](auto* page) { return page->cards()->count() > 0; }));
        case Where::originBinding:
            return loadedProfile(page(new AccountBindPage, [](auto* page) { return page->form().loaded(); }));
        case Where::t5Binding:
            return loadedProfile(page(new T5AccountBindPage, [](auto* page) { return page->form().loaded(); }));
        case Where::t5LogIn: {
            auto* frame = contentOf<DialogFull>(t5_forms::openLogIn(context));
            auto* form = frame ? qobject_cast<LoginPage*>(frame->content()) : nullptr;
            if (form && !form->storedWasRead())
                QSignalSpy(form, &LoginPage::storedRead).wait(test_support::kPatientMs);
            return form ? frame : nullptr;
        }
        case Where::t5SignUp: {
            auto* frame = contentOf<DialogFull>(t5_forms::openSignUp(context, QStringLiteral("R1")));
            auto* form = frame ? qobject_cast<RegisterPage*>(frame->content()) : nullptr;
            if (form && !form->referralReady())
                QSignalSpy(form, &RegisterPage::referralLookedUp).wait(test_support::kPatientMs);
            return form ? frame : nullptr;
        }
        case Where::t5ChangePwd:
            return contentOf<DialogFull>(T5ChangePwd::show(context));
        }
        return nullptr;
    }

    // A tab of the report centre, in its square frame, once `ready` has come true.
    template <typename Tab, typename Ready>
    Tab* reportTab(int id, Ready ready)
    {
        auto* dialog = new ReportDialog(id);
        MyDialog::square(dialog, app->nav.get());
        QCoreApplication::processEvents();
        auto* tab = qobject_cast<Tab*>(dialog->tabView());
        if (!tab || !QTest::qWaitFor([tab, &ready] { return ready(tab); }, test_support::kPatientMs))
            return nullptr;
        return tab;
    }

    // A page pushed as the drawer and the centre push it, once `ready` has come true.
    template <typename Page, typename Ready>
    Page* page(Page* page, Ready ready)
    {
        app->nav->openPage(page);
        if (!QTest::qWaitFor([page, &ready] { return ready(page); }, test_support::kPatientMs))
            return nullptr;
        return page;
    }

    // The deposit screen with the type `typeId` and its first channel chosen: the amount to type.
    template <typename Screen>
    static Screen* depositForm(Screen* screen, qint64 typeId)
    {
        if (!screen)
            return nullptr;
        for (int i = 0; i < screen->paymentTypes().size(); ++i)
            if (screen->paymentTypes().at(i).id == typeId)
                QTest::mouseClick(screen->typeTiles().at(i), Qt::LeftButton);
        auto* form = qobject_cast<kit::DepositTypeView*>(screen->typeWidget());
        if (!form)
            return nullptr;
        form->choose(0);
        return screen;
    }

    // The withdrawal screen with its first bound card chosen: the amount and the PIN to type.
    template <typename Screen>
    static Screen* cardChosen(Screen* screen)
    {
        if (!screen)
            return nullptr;
        QTest::mouseClick(screen->cards()->page(0), Qt::LeftButton);
        return screen;
    }

    // The withdrawal screen with its add-bank card open, once the card has its banks.
    template <typename Screen>
    Screen* openAddBank(Screen* screen)
    {
        kit::AddBankCard* card = screen ? screen->addBank() : nullptr;
        if (!card)
            return nullptr;
        card->tapCard();
        if (!QTest::qWaitFor([card] { return card->payee()->isVisible(); }, test_support::kPatientMs))
            return nullptr;
        test_support::settle(card->window());
        return screen;
    }

    template <typename View>
    static View* loadedProfile(View* view)
    {
        return view && view->form().loaded() ? view : nullptr;
    }

private slots:
    void init() { app = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.loggedIn = true}); }
    void cleanup()
    {
        app.reset();
        kit::resetLayoutKitForTesting();
    }
    void cleanupTestCase() { test_support::endProcess(); }

    void aTapBesideTheTextPutsTheCursorInTheField_data()
    {
        QTest::addColumn<Where>("where");
        QTest::addColumn<QString>("language");
        // The label of the field tapped; none for the first field that takes typing, tapped
        // between its box's edge and its text.
        QTest::addColumn<QString>("labelKey");
        QTest::addColumn<QString>("typed");
        const char* oldPassword = kit::PasswordChange::labelKey(kit::PasswordChange::Field::old);
        const struct {
            const char* name;
            Where where;
            const char* labelKey;
            const char* typed;
        } rows[] = {
            {"my log-in, account", Where::myLogIn, "usernameHint", "alice9"},
            {"my log-in, password", Where::myLogIn, "pwdHint", "Pw12345"},
            {"my sign-up, account", Where::mySignUp, "usernameHint", "newbie9"},
            {"my sign-up, mobile", Where::mySignUp, "mobileHint", "0123456789"},
            {"my suggestion, phone", Where::mySuggestion, "", "0123456789"},
            {"my deposit, amount", Where::myDeposit, "", "300"},
            {"my withdrawal, PIN", Where::myWithdrawal, "withdrawalPassword", "1234"},
            {"my add bank, payee", Where::myAddBank, "payee", "Ali"},
            {"my binding, name", Where::myBinding, "name", "Alice"},
            {"my search", Where::mySearch, "", "koi"},
            {"origin change password, old", Where::originChangePwd, oldPassword, "old123"},
            {"origin feedback, phone", Where::originFeedback, "", "0123456789"},
            {"origin deposit, amount", Where::originDeposit, "", "300"},
            {"origin withdrawal, PIN", Where::originWithdrawal, "withdrawalPassword", "1234"},
            {"origin add bank, payee", Where::originAddBank, "payee", "Ali"},
            {"origin binding, name", Where::originBinding, "name", "Alice"},
            {"t5 log-in, account", Where::t5LogIn, "", "alice9"},
            {"t5 sign-up, account", Where::t5SignUp, "usernameHint", "newbie9"},
            {"t5 change password, old", Where::t5ChangePwd, oldPassword, "old123"},
            {"t5 feedback, phone", Where::t5Feedback, "", "0123456789"},
            {"t5 deposit, amount", Where::t5Deposit, "", "300"},
            {"t5 withdrawal, PIN", Where::t5Withdrawal, "withdrawalPassword", "1234"},
            {"t5 add bank, payee", Where::t5AddBank, "payee", "Ali"},
            {"t5 binding, name", Where::t5Binding, "name", "Alice"},
        };
        for (const auto& row : rows)
            for (const char* language : {"en", "ms_MY"})
                QTest::addRow("%s, %s", row.name, language)
                    << row.where << QString::fromLatin1(language) << QString::fromLatin1(row.labelKey)
                    << QString::fromLatin1(row.typed);
    }
    // Fault: in the Malaysia log-in a tap on "Account" / "Akaun" put the cursor in the field, and
    // the dialog, taking the same press for one on its background, took the cursor away again:
    // what was typed went nowhere and the form said the field was empty. Every screen that puts
    // the keyboard away at a tap on its background did the same to a tap on a field's label or
    // icon; a field's icon took the tap and gave the cursor nothing.
    void aTapBesideTheTextPutsTheCursorInTheField()
    {
        QFETCH(Where, where);
        QFETCH(QString, language);
        QFETCH(QString, labelKey);
        QFETCH(QString, typed);
        Settings::instance().locale(language);
        engine::Localization::instance().setLocale(language);
        QPointer<QWidget> scope = open(where);
        QVERIFY(scope);
        QWidget* window = scope->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        test_support::settle(window);

        const QString label = labelKey.isEmpty() ? QString() : i18n(labelKey);
        QPointer<QWidget> field;
        QPointer<QWidget> input;
        if (auto* search = qobject_cast<MySearchPage*>(scope.data())) {
            input = search->field();
            field = input->parentWidget();
        } else if (kit::FormField* found = fieldIn(scope, label)) {
            field = found;
            input = found->edit();
        }
        QVERIFY2(field, qPrintable(QStringLiteral("no field labelled \"%1\"").arg(label)));
        for (QWidget* up = field->parentWidget(); up; up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                area->ensureWidgetVisible(field, 10, 40);
                test_support::settle(window);
            }

        const QPoint at = field->mapTo(window, besideTheText(field, input, label));
        QVERIFY2(!input->rect().contains(input->mapFrom(window, at)), "the tap is to miss the text");
        QVERIFY(field->rect().contains(field->mapFrom(window, at)));
        QVERIFY2(field->isAncestorOf(window->childAt(at)) || window->childAt(at) == field,
                 qPrintable(nameOf(window->childAt(at)) + " lies over the field"));
        tapAt(window, at);
        QWidget* typing = QApplication::focusWidget();
        QVERIFY2(typing == input, qPrintable(QStringLiteral("the typing goes to ") + nameOf(typing)));
        QTest::keyClicks(typing, typed);
        QCOMPARE(textOf(input), typed);
        if (auto* formField = qobject_cast<kit::FormField*>(field.data()))
            QVERIFY2(formField->validate(), qPrintable(formField->error()));
        // For a person to look at: the field focused, holding what was typed.
        QString picture = QStringLiteral("field_tap_") + QString::fromLatin1(QTest::currentDataTag());
        picture.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
        QVERIFY(test_support::grabScreen(window, picture));

        // A press on the background itself still puts the keyboard away.
        const std::optional<QPoint> beside = besideTheField(scope, field);
        QVERIFY2(beside, "no background beside the field");
        tapAt(window, *beside);
        QVERIFY(scope);
        QVERIFY(!input->hasFocus());
        QCOMPARE(textOf(input), typed);
    }
};

QTEST_MAIN(TstFieldTaps)
#include "tst_field_taps.moc"
