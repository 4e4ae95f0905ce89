// Every dialog and form of the Malaysia layout in Malay and Vietnamese (the longest texts) at phone
// size, against the demo site: the log-in and sign-up dialogs (also as a referral link opens it),
// the share page, the pop menu and each dialog it opens (settings and languages, the member card
// and its avatars, the ranking, the password change with its messages, the transfer maxima, mail
// with a mail opened, feedback, contact, app download, the referral page), the lobby's search,
// bulletin and "more" menu, the report centre's tabs and forms (wallet, the deposit's three kinds
// of payment and a transfer's order, withdrawal with a new bank account's card, account binding
// with its birthday wheel, the record lists, the promotions and the player's promotion records, a
// promotion and the daily award), the message box, the game's transfer question and what a tile
// of an outside provider opens. No label may be cut, elided, broken inside a word or covered, and
// no field, button or tap may lie under another widget (tests/support/text_faults); the fields the
// player types into are read too. A row is a dialog and a language; the rows of one language walk
// one window, which logs in once.

#include "tour.h"

#include "kit/date_picker.h"
#include "kit/widgets/bank_card.h"
#include "kit/widgets/gradient_button.h"
#include "flows/money/profile_view.h"
#include "flows/share_page.h"
#include "malaysia_app/components/report/report_activity.h"
#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/components/report/report_withdraw_points.h"
#include "malaysia_app/components/report/widget/add_user_bank_widget.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_bank.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/lobby/more_button.h"
#include "malaysia_app/lobby/my_launch.h"
#include "malaysia_app/lobby/my_slot_page.h"
#include "malaysia_app/menu/change_pwd_dialog.h"
#include "malaysia_app/menu/msg_dialog.h"
#include "malaysia_app/menu/pop_menu.h"
#include "malaysia_app/menu/setting_dialog.h"
#include "malaysia_app/menu/share_dialog.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "malaysia_app/widget/login_dialog.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/register_dialog.h"
#include "malaysia_app/widget/user_info.h"
#include "model/game.h"
#include "model/money/money_order.h"
#include "support/demo_site.h"
#include "util/api_result.h"
#include "util/layout_seam.h"

#include <QLineEdit>
#include <QSignalSpy>

using namespace looks_tour;

namespace {

const QSize kPhone{390, 844};
const QStringList kDialogLanguages{QStringLiteral("ms_MY"), QStringLiteral("vi")};

// Texts the layout's description cuts with an ellipsis on purpose: the hall tabs' titles, and the
// date and title of a mail's bar (one line each).
bool myEllipsis(const QWidget* w)
{
    return within(w, "CatagoryTabBar") || (within(w, "MsgExpandable") && w->inherits("kit::OutlinedText"));
}

const Layout kMyDialogs{
    .name = QStringLiteral("my_dialogs"),
    .version = AppVersion::my,
    .openHome = [](engine::Navigator* nav) { return nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none()); },
    .options = {.ellipsisAllowed = myEllipsis, .skipped = {}, .rowEllipsisAllowed = rowEllipsisByDesign},
    .pending = {},
};

using Open = std::function<QWidget*(Walk& walk, QString& why)>;

struct Dialog {
    QString name;
    Open open;
};

MalaysiaHomePage* home(Walk& walk, QString& why)
{
    auto* page = qobject_cast<MalaysiaHomePage*>(walk.home());
    if (!page)
        why = QStringLiteral("no home page");
    return page;
}

// The entry of the pop menu, as a tap on its row runs it.
Open fromMenu(kit::MenuEntry entry)
{
    return [entry](Walk& walk, QString& why) -> QWidget* {
        MalaysiaHomePage* page = home(walk, why);
        if (!page)
            return nullptr;
        page->openMenu();
        quiet(walk.nav());
        auto* menu = walk.fixture().onTop<PopMenu>();
        if (!menu || !menu->row(entry)) {
            why = QStringLiteral("the menu does not offer the entry");
            return nullptr;
        }
        menu->run(entry);
        quiet(walk.nav());
        return topOf(walk.nav());
    };
}

// What `then` opens from the dialog `first` opened (its T found on top).
template <typename T>
Open andThen(Open first, std::function<bool(T*, Walk&)> then)
{
    return [first, then](Walk& walk, QString& why) -> QWidget* {
        if (!first(walk, why))
            return nullptr;
        T* shown = walk.fixture().onTop<T>();
        if (!shown) {
            if (QWidget* top = topOf(walk.nav()))
                shown = top->findChild<T*>();
        }
        if (!shown || !then(shown, walk)) {
            if (why.isEmpty())
                why = QStringLiteral("the next step did not open");
            return nullptr;
        }
        quiet(walk.nav());
        return topOf(walk.nav());
    };
}

// A tab of the report centre over the home page; a record tab with its first page.
Open reportTab(std::optional<int> tab, bool listsRecords = false)
{
    return [tab, listsRecords](Walk& walk, QString& why) -> QWidget* {
        MalaysiaHomePage* page = home(walk, why);
        if (!page)
            return nullptr;
        MyDialog::square(new ReportDialog(tab), page);
        QWidget* shown = topOf(walk.nav());
        if (listsRecords && applyRecords(shown) <= 0)
            why = QStringLiteral("no record listed");
        return why.isEmpty() ? shown : nullptr;
    };
}

// The deposit tab with the payment type at `type` chosen.
Open depositType(int type)
{
    return [type](Walk& walk, QString& why) -> QWidget* {
        QWidget* shown = reportTab(report_tab::deposit)(walk, why);
        auto* deposit = shown ? shown->findChild<ReportDepositPoints*>() : nullptr;
        if (!deposit || !QTest::qWaitFor([deposit] { return !deposit->isLoading(); }, 10000) ||
            deposit->typeTiles().size() <= type) {
            why = QStringLiteral("the deposit tab did not load its types");
            return nullptr;
        }
        deposit->chooseType(type);
        return shown;
    };
}

// The day wheel the birthday of the account-binding tab opens.
QWidget* birthdayWheel(Walk& walk, QString& why)
{
    QWidget* shown = reportTab(report_tab::accountBinding)(walk, why);
    auto* view = shown ? shown->findChild<kit::ProfileView*>() : nullptr;
    if (!view || !QTest::qWaitFor([view] { return view->form().loaded(); }, 10000)) {
        why = QStringLiteral("no account binding");
        return nullptr;
    }
    view->setBirthday();
    if (!kit::datePicker(walk.nav()->current())) {
        why = QStringLiteral("the birthday opened no wheel");
        return nullptr;
    }
    return topOf(walk.nav());
}

// The promotions of the activity tab, listed.
QWidget* promotions(Walk& walk, QString& why)
{
    QWidget* shown = reportTab(report_tab::activity)(walk, why);
    auto* activity = shown ? shown->findChild<ReportActivity*>() : nullptr;
    if (!activity || !QTest::qWaitFor([activity] { return !activity->cards().isEmpty(); }, 10000)) {
        why = QStringLiteral("no promotion listed");
        return nullptr;
    }
    return shown;
}

// A promotion's detail, as a tap on its card's picture opens it (`daily`: the daily log-in one).
Open promotion(bool daily)
{
    return [daily](Walk& walk, QString& why) -> QWidget* {
        QWidget* shown = promotions(walk, why);
        auto* activity = shown ? shown->findChild<ReportActivity*>() : nullptr;
        if (!activity)
            return nullptr;
        const QList<Promotion>& all = activity->promotions();
        const auto it = std::find_if(all.cbegin(), all.cend(), [daily](const Promotion& p) { return (p.type == 5) == daily; });
        if (it == all.cend()) {
            why = QStringLiteral("no such promotion");
            return nullptr;
        }
        activity->openPromotion(*it);
        quiet(walk.nav());
        return topOf(walk.nav());
    };
}

// What `open` opens from the lobby's hall page under the home page (its search, its bulletin, the
// "more" menu).
template <typename T>
Open fromLobby(std::function<engine::Route*(T*)> open)
{
    return [open](Walk& walk, QString& why) -> QWidget* {
        MalaysiaHomePage* page = home(walk, why);
        T* part = page ? page->findChild<T*>() : nullptr;
        if (!part || !QTest::qWaitFor([part, open] { return part->isVisible(); }, 10000) || !open(part)) {
            if (why.isEmpty())
                why = QStringLiteral("the lobby did not open it");
            return nullptr;
        }
        quiet(walk.nav());
        return topOf(walk.nav());
    };
}

// The order the site answers a bank transfer with, in its card.
QWidget* depositOrder(Walk& walk, QString& why)
{
    QWidget* shown = depositType(0)(walk, why);
    auto* deposit = shown ? shown->findChild<ReportDepositPoints*>() : nullptr;
    auto* bank = deposit ? qobject_cast<ReportDepositPointsBank*>(deposit->typeWidget()) : nullptr;
    if (!bank) {
        why = QStringLiteral("no bank transfer form");
        return nullptr;
    }
    bank->choose(0);
    QTest::keyClicks(bank->nameField()->edit(), QStringLiteral("Demo Player"));
    QTest::keyClicks(bank->amountField()->edit(), QStringLiteral("100"));
    QSignalSpy deposited(deposit, &ReportDepositPoints::submitSettled);
    deposit->submit();
    if (!deposited.wait(10000) || !walk.fixture().onTop<kit::BankCard>()) {
        why = QStringLiteral("the transfer showed no order");
        return nullptr;
    }
    quiet(walk.nav());
    return topOf(walk.nav());
}

// The withdrawal tab with its card for a new bank account opened.
QWidget* addBank(Walk& walk, QString& why)
{
    QWidget* shown = reportTab(report_tab::withdrawal)(walk, why);
    auto* withdraw = shown ? shown->findChild<ReportWithdrawPoints*>() : nullptr;
    AddUserBankWidget* add = withdraw ? withdraw->addBank() : nullptr;
    if (!add || !QTest::qWaitFor([add] { return add->form().offersBanks(); }, 10000)) {
        why = QStringLiteral("no bank to add");
        return nullptr;
    }
    add->tapCard();
    if (!add->expanded()) {
        why = QStringLiteral("the card did not open");
        return nullptr;
    }
    quiet(walk.nav());
    return shown;
}

// The player's promotion records, as the activity tab's button opens them.
QWidget* promotionRecords(Walk& walk, QString& why)
{
    QWidget* shown = promotions(walk, why);
    auto* activity = shown ? shown->findChild<ReportActivity*>() : nullptr;
    if (!activity)
        return nullptr;
    QTest::mouseClick(activity->recordsButton(), Qt::LeftButton);
    quiet(walk.nav());
    return topOf(walk.nav());
}

// The mail box with its first mail opened.
QWidget* openedMail(Walk& walk, QString& why)
{
    QWidget* shown = fromMenu(kit::MenuEntry::mail)(walk, why);
    auto* box = shown ? shown->findChild<MsgDialog*>() : nullptr;
    if (!box || !QTest::qWaitFor([box] { return !box->showsLoading() && !box->items().isEmpty(); }, 10000)) {
        why = QStringLiteral("no mail listed");
        return nullptr;
    }
    MsgExpandable* mail = box->items().first();
    mail->tapTitle();
    if (!QTest::qWaitFor([mail] { return mail->openness() == 1; }, 10000)) {
        why = QStringLiteral("the mail did not open");
        return nullptr;
    }
    quiet(walk.nav());
    return shown;
}

// What a tile of a provider whose games run outside the client opens: the download-or-play
// choice (`outside`), or a b2b provider's hint box.
Open launchAnswer(bool outside)
{
    return [outside](Walk& walk, QString& why) -> QWidget* {
        MalaysiaHomePage* page = home(walk, why);
        if (!page)
            return nullptr;
        Game game;
        game.title = QStringLiteral("Treasure Quest");
        game.maker = outside ? GameMaker::mega888 : GameMaker::b2b;
        ApiResult result;
        result.response = GameResponse{.gameUrl = QStringLiteral("https://g/play"), .downloadUrl = QStringLiteral("https://d/app")};
        if (outside)
            DownloadOrPlay::open(page, game, result);
        else
            my_launch::openHintBox(page, game, result);
        quiet(walk.nav());
        return topOf(walk.nav());
    };
}

// The amount question a game's launch asks before it moves credit into the provider's wallet.
std::optional<QCoro::Task<std::optional<double>>> asked;

QWidget* transferQuestion(Walk& walk, QString& why)
{
    MalaysiaHomePage* page = home(walk, why);
    if (!page)
        return nullptr;
    Game game;
    game.title = QStringLiteral("Treasure Quest");
    game.maker = GameMaker::rich;
    asked.emplace(layout_seam::current().askTransferAmount(game, page));
    quiet(walk.nav());
    return topOf(walk.nav());
}

QList<Dialog> dialogs()
{
    using kit::MenuEntry;
    return {
        {QStringLiteral("login"),
         [](Walk& walk, QString&) {
             LoginDialog::open(walk.nav());
             return topOf(walk.nav());
         }},
        {QStringLiteral("register"),
         [](Walk& walk, QString&) {
             RegisterDialog::open(walk.nav(), std::nullopt, RegisterDialog::kWidthFromLogin);
             return topOf(walk.nav());
         }},
        {QStringLiteral("register_with_code"),
         [](Walk& walk, QString& why) -> QWidget* {
             MalaysiaHomePage* page = home(walk, why);
             if (!page)
                 return nullptr;
             RegisterDialog::open(page, QStringLiteral("ABC123"), RegisterDialog::kWidthFromHome);
             return topOf(walk.nav());
         }},
        {QStringLiteral("share_page"),
         [](Walk& walk, QString&) {
             walk.nav()->openPage(new SharePage(QStringLiteral("S4")), QStringLiteral("share"));
             return topOf(walk.nav());
         }},
        {QStringLiteral("message"),
         [](Walk& walk, QString& why) -> QWidget* {
             MalaysiaHomePage* page = home(walk, why);
             if (!page)
                 return nullptr;
             layout_seam::current().message(page, i18n("fbSuccessContent"));
             return topOf(walk.nav());
         }},
        {QStringLiteral("menu"),
         [](Walk& walk, QString& why) -> QWidget* {
             MalaysiaHomePage* page = home(walk, why);
             if (!page)
                 return nullptr;
             page->openMenu();
             return topOf(walk.nav());
         }},
        {QStringLiteral("settings"), fromMenu(MenuEntry::settings)},
        {QStringLiteral("languages"),
         andThen<SettingDialog>(fromMenu(MenuEntry::settings),
                                [](SettingDialog* d, Walk&) { return d->languageButton()->openLanguages() != nullptr; })},
        {QStringLiteral("member_card"), fromMenu(MenuEntry::myAccount)},
        {QStringLiteral("avatars"),
         andThen<UserInfoDialog>(fromMenu(MenuEntry::myAccount), [](UserInfoDialog* d, Walk&) { return d->changeAvatar() != nullptr; })},
        {QStringLiteral("password"), fromMenu(MenuEntry::changePassword)},
        {QStringLiteral("password_messages"),
         andThen<ChangePwdDialog>(fromMenu(MenuEntry::changePassword),
                                  [](ChangePwdDialog* d, Walk&) {
                                      QTest::keyClicks(d->field(ChangePwdDialog::Field::fresh), "abc12");
                                      QTest::keyClicks(d->field(ChangePwdDialog::Field::confirmation), "abc12");
                                      d->submit();
                                      return !d->fieldError(ChangePwdDialog::Field::old).isEmpty();
                                  })},
        {QStringLiteral("transfer_max"), fromMenu(MenuEntry::transferSettings)},
        {QStringLiteral("mail"), fromMenu(MenuEntry::mail)},
        {QStringLiteral("mail_opened"), openedMail},
        {QStringLiteral("feedback"), fromMenu(MenuEntry::feedback)},
        {QStringLiteral("contact"), fromMenu(MenuEntry::contact)},
        {QStringLiteral("app_download"), fromMenu(MenuEntry::appDownload)},
        {QStringLiteral("referral"),
         [](Walk& walk, QString&) {
             walk.nav()->openPage(new MyReferencePage, QStringLiteral("reference"));
             return topOf(walk.nav());
         }},
        {QStringLiteral("rank"), fromMenu(MenuEntry::rank)},
        {QStringLiteral("search"), fromLobby<MySlotPage>([](MySlotPage* p) { return p->openSearch(); })},
        {QStringLiteral("bulletin"), fromLobby<MySlotPage>([](MySlotPage* p) { return p->openBulletin(); })},
        {QStringLiteral("more"), fromLobby<MyIndexMoreBtn>([](MyIndexMoreBtn* b) { return b->openDialog(); })},
        {QStringLiteral("transfer_question"), transferQuestion},
        {QStringLiteral("download_or_play"), launchAnswer(true)},
        {QStringLiteral("hint_box"), launchAnswer(false)},
        {QStringLiteral("report_tabs"), reportTab(std::nullopt)},
        {QStringLiteral("wallet"), reportTab(report_tab::wallet)},
        {QStringLiteral("deposit_bank"), depositType(0)},
        {QStringLiteral("deposit_channel"), depositType(1)},
        {QStringLiteral("deposit_card"), depositType(2)},
        {QStringLiteral("deposit_order"), depositOrder},
        {QStringLiteral("withdrawal"), reportTab(report_tab::withdrawal)},
        {QStringLiteral("add_bank"), addBank},
        {QStringLiteral("account_binding"), reportTab(report_tab::accountBinding)},
        {QStringLiteral("birthday_wheel"), birthdayWheel},
        {QStringLiteral("orders"), reportTab(report_tab::inquiry, true)},
        {QStringLiteral("transactions"), reportTab(report_tab::tradeRecord, true)},
        {QStringLiteral("bets"), reportTab(report_tab::betRecord, true)},
        {QStringLiteral("promotions"), promotions},
        {QStringLiteral("promotion_records"), promotionRecords},
        {QStringLiteral("promotion"), promotion(false)},
        {QStringLiteral("daily_award"), promotion(true)},
    };
}

}  // namespace

class TstDialogsMy : public QObject {
    Q_OBJECT

    test_support::DemoSite site;
    std::unique_ptr<Walk> walk;

private slots:
    void initTestCase()
    {
        test_doubles::installAll();
        QVERIFY(test_support::startForProgram(site));
        // An order to list among the deposit and withdrawal records.
        test_support::AppFixture f(test_support::AppFixture::Options{.timeout = std::chrono::seconds(10)});
        QVERIFY(test_support::logInToDemo(site.origin()));
        const DepositOrder order{.amount = 100, .channelId = 1, .bankId = 1, .payId = 10,
                                 .bankName = QStringLiteral("Maybank"), .bankNo = QStringLiteral("5140003700910000")};
        QVERIFY(test_await::awaitTask(HttpConnect::instance().depositApply(order)).has_value());
    }

    void cleanupTestCase()
    {
        walk.reset();
        asked.reset();
        engine::Localization::instance().setLocale(QStringLiteral("en"));
        site.stop();
        test_support::endProcess();
    }

    void shows_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("language");
        for (const QString& language : kDialogLanguages)
            for (const Dialog& dialog : dialogs())
                QTest::addRow("%s %s", qPrintable(dialog.name), qPrintable(language)) << dialog.name << language;
    }
    void shows()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, language);
        const QList<Dialog> all = dialogs();
        const auto it = std::find_if(all.cbegin(), all.cend(), [&](const Dialog& d) { return d.name == dialog; });
        QVERIFY(it != all.cend());

        // The dialogs before the log-in come first in each language; one asked for alone after it
        // starts a walk of its own.
        const bool beforeLogIn = dialog == QLatin1String("login") || dialog == QLatin1String("register");
        if (!walk || !walk->matches(kMyDialogs.name, language, kPhone) || (beforeLogIn && walk->loggedIn())) {
            walk.reset();
            walk = std::make_unique<Walk>(kMyDialogs, site.origin(), language, kPhone);
        }
        QVERIFY(walk->ready());
        walk->back();

        Tour tour(kMyDialogs.name, language, kPhone);
        QString why;
        QWidget* root = it->open(*walk, why);
        QVERIFY2(root, qPrintable(why));
        tour.look(dialog, walk->nav(), root, kMyDialogs.options);
        walk->back();
        QVERIFY(tour.passes());
    }
};

QTEST_MAIN(TstDialogsMy)
#include "tst_dialogs_my.moc"
