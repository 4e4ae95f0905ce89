// The main screens of the three layouts against the demo site, in every language at a phone and a
// tablet size: log-in and sign-up, the home page, the drawer, the wallet, the deposit (its bank
// and channel forms) and withdrawal, the transfer settings, the mail lists, the record lists
// (transactions, bets, deposit and withdrawal orders), the Malaysia rank list, and the kit's
// pickers: the birthday's day picker of each account-binding screen and the drawers' language
// and theme lists. No text of the client's may be cut, elided, broken inside a word or covered, in
// a widget, in a field's hint or in a row a list paints (see tour.h). A row is a layout, a screen,
// a language and a size; the rows of one layout, language and size walk one window (and log in
// once).

#include "tour.h"

#include "component/drop_down_picker.h"
#include "dialog/origin_layout_kit.h"
#include "kit/date_picker.h"
#include "flows/money/deposit_type_view.h"
#include "flows/money/profile_view.h"
#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/lobby/rank_dialog.h"
#include "malaysia_app/menu/msg_dialog.h"
#include "malaysia_app/menu/set_trans_max_dialog.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/login_dialog.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/register_dialog.h"
#include "pages/game_point_center/deposit_point_page.h"
#include "pages/home_page.h"
#include "pages/mail_box_page.h"
#include "pages/origin_page_table.h"
#include "pages/settings_page.h"
#include "support/demo_site.h"
#include "template5_app/components/home/t5_bottom_navigation_bar.h"
#include "template5_app/components/home/t5_login_widget.h"
#include "template5_app/components/home/t5_register_widget.h"
#include "template5_app/page/l5_settings_page.h"
#include "template5_app/page/t5_home_page.h"
#include "template5_app/page/t5_routes.h"

using namespace looks_tour;
using default_routes::Page;

namespace {

// The deposit-order kind chip of the online channels (after the bank transfers).
constexpr int kOnlineDeposits = 1;

// How a screen is opened on a walk: the widget to read, nullptr (with `why` said) when it did not
// open.
using Open = std::function<QWidget*(Walk& walk, QString& why)>;

struct Screen {
    QString name;
    Open open;
    // A check of the screen besides its texts; what is wrong, empty when nothing is.
    std::function<QString(Walk& walk)> also;
};

// A route opened by name over the page the window started with (the log-in and sign-up pages,
// before any log-in).
QWidget* named(Walk& walk, const QString& route)
{
    walk.nav()->openNamed(route);
    return topOf(walk.nav());
}

// A page of the layout's route table (`make`) pushed over the home page.
QWidget* page(Walk& walk, QString& why, std::function<QWidget*(Page)> make, Page which)
{
    if (!walk.home()) {
        why = QStringLiteral("no home page");
        return nullptr;
    }
    QWidget* content = make(which);
    if (!content) {
        why = QStringLiteral("no page");
        return nullptr;
    }
    walk.nav()->openPage(content);
    return topOf(walk.nav());
}

// A record list over the home page with the first page of what its filter names (of the kind of
// chip `kind` when one is given).
Open records(std::function<QWidget*(Page)> make, Page which, int kind = -1)
{
    return [make, which, kind](Walk& walk, QString& why) -> QWidget* {
        QWidget* shown = page(walk, why, make, which);
        if (shown && applyRecords(shown, kind) <= 0)
            why = QStringLiteral("no record listed");
        return why.isEmpty() ? shown : nullptr;
    };
}

// The deposit page with a payment type chosen: the bank-transfer form (its account cards and copy
// buttons), or the channel form with its last channel chosen (the longest names: "USDT (TRC20)").
Open depositForm(std::function<QWidget*(Page)> make, int type)
{
    return [make, type](Walk& walk, QString& why) -> QWidget* {
        QWidget* shown = page(walk, why, make, Page::depositPoints);
        auto* deposit = shown ? shown->findChild<DepositPointPage*>() : nullptr;
        if (!deposit && shown)
            deposit = qobject_cast<DepositPointPage*>(walk.nav()->current()->content());
        if (!deposit || !QTest::qWaitFor([deposit] { return !deposit->isLoading(); }, 10000)) {
            why = QStringLiteral("the deposit page did not load");
            return nullptr;
        }
        deposit->chooseType(type);
        if (type == 0)
            return shown;
        quiet(walk.nav());
        auto* channels = qobject_cast<kit::DepositTypeView*>(deposit->typeWidget());
        if (!channels || channels->tiles().isEmpty()) {
            why = QStringLiteral("no channel to choose");
            return nullptr;
        }
        channels->choose(int(channels->tiles().size()) - 1);
        return shown;
    };
}

// The mail page on its personal tab (it opens on the announcements).
Open personalMail(std::function<QWidget*(Page)> make)
{
    return [make](Walk& walk, QString& why) -> QWidget* {
        QWidget* shown = page(walk, why, make, Page::mailBox);
        auto* mail = qobject_cast<MailBoxPage*>(shown ? walk.nav()->current()->content() : nullptr);
        if (!mail) {
            why = QStringLiteral("no mail page");
            return nullptr;
        }
        mail->selectTab(MailType::mail);
        quiet(walk.nav());
        if (mail->entries().isEmpty())
            why = QStringLiteral("no mail listed");
        return why.isEmpty() ? shown : nullptr;
    };
}

// The day picker the birthday of an account-binding screen (`screen`) opens, once the screen has
// its profile (the demo player has bound nothing yet, so the birthday can be set).
Open birthdayPicker(Open screen)
{
    return [screen](Walk& walk, QString& why) -> QWidget* {
        QWidget* shown = screen(walk, why);
        engine::Route* route = walk.nav()->current();
        QWidget* holder = route ? (route->layer() ? route->layer() : route->content()) : nullptr;
        auto* view = qobject_cast<kit::ProfileView*>(route ? route->content() : nullptr);
        if (!view && holder)
            view = holder->findChild<kit::ProfileView*>();
        if (!shown || !view || !QTest::qWaitFor([view] { return view->form().loaded(); }, 10000)) {
            if (why.isEmpty())
                why = QStringLiteral("no account-binding screen");
            return nullptr;
        }
        view->setBirthday();
        if (!kit::datePicker(walk.nav()->current())) {
            why = QStringLiteral("the birthday opened no day picker");
            return nullptr;
        }
        return topOf(walk.nav());
    };
}

// A picker the open drawer (`drawer`) offers: `open` opens it from the drawer the layout shows.
template <typename Drawer>
Open drawerPicker(Open drawer, std::function<engine::Route*(Drawer*)> open)
{
    return [drawer, open](Walk& walk, QString& why) -> QWidget* {
        if (!drawer(walk, why))
            return nullptr;
        engine::Route* route = routeShowing<Drawer>(walk.nav());
        QWidget* holder = route ? (route->layer() ? route->layer() : route->content()) : nullptr;
        auto* shown = holder ? qobject_cast<Drawer*>(holder) : nullptr;
        if (!shown && holder)
            shown = holder->findChild<Drawer*>();
        engine::Route* picker = shown ? open(shown) : nullptr;
        if (!picker || walk.nav()->current() != picker) {
            why = QStringLiteral("the drawer opened no list");
            return nullptr;
        }
        return topOf(walk.nav());
    };
}

// The home route "/" alone on the stack, as every layout opens its home page.
engine::Route* openHomeRoute(engine::Navigator* nav)
{
    return nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
}

// The drawer of a home page that has one (the default and the template-5 layouts' own), opened.
template <typename Home>
QWidget* drawerOf(Walk& walk, QString& why)
{
    auto* home = qobject_cast<Home*>(walk.home());
    if (!home || !home->openDrawer()) {
        why = QStringLiteral("no drawer");
        return nullptr;
    }
    return topOf(walk.nav());
}

// The screens the default and the template-5 layouts share, as their route tables make them.
QList<Screen> defaultPages(std::function<QWidget*(Page)> make)
{
    const auto pushed = [make](Page which) -> Open {
        return [make, which](Walk& walk, QString& why) { return page(walk, why, make, which); };
    };
    return {
        {QStringLiteral("wallet"), pushed(Page::wallet), {}},
        {QStringLiteral("deposit"), pushed(Page::depositPoints), {}},
        {QStringLiteral("deposit_bank"), depositForm(make, 0), {}},
        {QStringLiteral("deposit_channel"), depositForm(make, 1), {}},
        {QStringLiteral("withdrawal"), pushed(Page::withdrawPoints), {}},
        {QStringLiteral("mail"), pushed(Page::mailBox), {}},
        {QStringLiteral("mail_personal"), personalMail(make), {}},
        {QStringLiteral("transactions"), records(make, Page::transRecord), {}},
        {QStringLiteral("bets"), records(make, Page::betRecord), {}},
        {QStringLiteral("orders"), records(make, Page::pointRecord), {}},
        {QStringLiteral("orders_online"), records(make, Page::pointRecord, kOnlineDeposits), {}},
        {QStringLiteral("birthday_picker"), birthdayPicker(pushed(Page::accountBinding)), {}},
    };
}

// ---- Malaysia ------------------------------------------------------------------------------------

// Texts the layout's description cuts with an ellipsis on purpose: the hall tabs' titles, and the
// date and title of a mail's bar (one line each).
bool myEllipsis(const QWidget* w)
{
    return within(w, "CatagoryTabBar") || (within(w, "MsgExpandable") && w->inherits("kit::OutlinedText"));
}

const Layout kMy{
    .name = QStringLiteral("my"),
    .version = AppVersion::my,
    .openHome = openHomeRoute,
    .options = {.ellipsisAllowed = myEllipsis, .rowEllipsisAllowed = rowEllipsisByDesign},
    .pending = {},
};

MalaysiaHomePage* myHome(Walk& walk, QString& why)
{
    auto* home = qobject_cast<MalaysiaHomePage*>(walk.home());
    if (!home)
        why = QStringLiteral("no home page");
    return home;
}

// A tab of the report centre over the home page; a record tab with its first page (of the kind of
// chip `kind` when one is given). Without a tab the centre opens with its list of tabs unfolded.
Open reportTab(std::optional<int> tab, bool listsRecords = false, int kind = -1)
{
    return [tab, listsRecords, kind](Walk& walk, QString& why) -> QWidget* {
        MalaysiaHomePage* home = myHome(walk, why);
        if (!home)
            return nullptr;
        MyDialog::square(new ReportDialog(tab), home);
        QWidget* shown = topOf(walk.nav());
        if (listsRecords && applyRecords(shown, kind) <= 0)
            why = QStringLiteral("no record listed");
        return why.isEmpty() ? shown : nullptr;
    };
}

QList<Screen> myScreens()
{
    return {
        {QStringLiteral("login"),
         [](Walk& walk, QString&) {
             LoginDialog::open(walk.nav());
             return topOf(walk.nav());
         },
         {}},
        {QStringLiteral("register"),
         [](Walk& walk, QString&) {
             RegisterDialog::open(walk.nav(), std::nullopt, RegisterDialog::kWidthFromLogin);
             return topOf(walk.nav());
         },
         {}},
        // As the home page opens it for a start link with a referral code: narrower, the code
        // locked in its field.
        {QStringLiteral("register_code"),
         [](Walk& walk, QString&) {
             RegisterDialog::open(walk.nav(), QStringLiteral("ABC123"), RegisterDialog::kWidthFromHome);
             return topOf(walk.nav());
         },
         {}},
        {QStringLiteral("home"), [](Walk& walk, QString& why) -> QWidget* { return myHome(walk, why); }, {}},
        {QStringLiteral("drawer"),
         [](Walk& walk, QString& why) -> QWidget* {
             MalaysiaHomePage* home = myHome(walk, why);
             if (!home)
                 return nullptr;
             home->openMenu();
             return topOf(walk.nav());
         },
         {}},
        {QStringLiteral("report_tabs"), reportTab(std::nullopt), {}},
        {QStringLiteral("wallet"), reportTab(report_tab::wallet), {}},
        {QStringLiteral("deposit"), reportTab(report_tab::deposit), {}},
        {QStringLiteral("withdrawal"), reportTab(report_tab::withdrawal), {}},
        {QStringLiteral("transactions"), reportTab(report_tab::tradeRecord, true), {}},
        {QStringLiteral("bets"), reportTab(report_tab::betRecord, true), {}},
        {QStringLiteral("orders"), reportTab(report_tab::inquiry, true), {}},
        {QStringLiteral("orders_online"), reportTab(report_tab::inquiry, true, kOnlineDeposits), {}},
        {QStringLiteral("account_binding"), reportTab(report_tab::accountBinding), {}},
        {QStringLiteral("activity"), reportTab(report_tab::activity), {}},
        {QStringLiteral("birthday_picker"), birthdayPicker(reportTab(report_tab::accountBinding)), {}},
        {QStringLiteral("transfer_settings"),
         [](Walk& walk, QString& why) -> QWidget* {
             MalaysiaHomePage* home = myHome(walk, why);
             if (!home)
                 return nullptr;
             MyDialog::square(new SetTransMaxDialog, home, std::nullopt, myStyles().menu.transMax.dialogWidth);
             return topOf(walk.nav());
         },
         {}},
        {QStringLiteral("mail"),
         [](Walk& walk, QString& why) -> QWidget* {
             MalaysiaHomePage* home = myHome(walk, why);
             if (!home)
                 return nullptr;
             MyDialog::lable(new MsgDialog, home, i18n("mailTitle"));
             return topOf(walk.nav());
         },
         {}},
        {QStringLiteral("rank"),
         [](Walk& walk, QString& why) -> QWidget* {
             MalaysiaHomePage* home = myHome(walk, why);
             if (!home)
                 return nullptr;
             MyDialog::dialogWithOffset(new RankDialog, home);
             if (!QTest::qWaitFor([&walk] {
                     auto* rank = walk.fixture().onTop<RankDialog>();
                     return rank && !rank->rows().isEmpty();
                 }, 10000)) {
                 why = QStringLiteral("no rank listed");
                 return nullptr;
             }
             return topOf(walk.nav());
         },
         {}},
    };
}

// ---- The default layout --------------------------------------------------------------------------

// What lies over a control on purpose in the default and template-5 layouts: the arrow buttons over
// the ends of a hall's provider row, and the site's floating buttons over the page.
bool coverByDesign(const QWidget*, const QWidget* cover)
{
    return within(cover, "AnimatedGmRow") || cover->objectName() == QLatin1String("siteFloatColumn");
}

const Layout kOrigin{
    .name = QStringLiteral("origin"),
    .version = AppVersion::origin,
    .openHome = openHomeRoute,
    .options = {.ellipsisAllowed = {}, .rowEllipsisAllowed = rowEllipsisByDesign,
                .underAllowed = coverByDesign},
    .pending = {},
};

const auto originDrawer = drawerOf<HomePage>;

QList<Screen> originScreens()
{
    QList<Screen> screens{
        {QStringLiteral("login"), [](Walk& walk, QString&) { return named(walk, QStringLiteral("/login")); }, {}},
        {QStringLiteral("register"), [](Walk& walk, QString&) { return named(walk, QStringLiteral("/register")); }, {}},
        {QStringLiteral("home"), [](Walk& walk, QString&) { return walk.home(); }, {}},
        {QStringLiteral("drawer"), originDrawer, {}},
        {QStringLiteral("drawer_languages"),
         drawerPicker<SettingsPage>(originDrawer, [](SettingsPage* d) { return d->languageList() ? d->languageList()->open() : nullptr; }),
         {}},
        {QStringLiteral("drawer_themes"),
         drawerPicker<SettingsPage>(originDrawer, [](SettingsPage* d) { return d->themeList() ? d->themeList()->open() : nullptr; }),
         {}},
    };
    screens += defaultPages(&origin_pages::makePage);
    screens.append({QStringLiteral("transfer_settings"),
                    [](Walk& walk, QString& why) -> QWidget* {
                        QWidget* home = walk.home();
                        QWidget* settings = origin_pages::makePage(Page::setTrans);
                        if (!home || !settings) {
                            why = QStringLiteral("no transfer settings");
                            return nullptr;
                        }
                        origin_layout::openDialog(settings, home, true);
                        return topOf(walk.nav());
                    },
                    {}});
    return screens;
}

// ---- Template-5 ----------------------------------------------------------------------------------

const Layout kT5{
    .name = QStringLiteral("t5"),
    .version = AppVersion::t5,
    .openHome = openHomeRoute,
    .options = {.ellipsisAllowed = {}, .rowEllipsisAllowed = rowEllipsisByDesign,
                .underAllowed = coverByDesign},
    .pending = {},
};

// The bottom bar's built-in entry that opens the transfer settings.
constexpr int kTransferSettingsEntry = 8;

// The form a start route opens over the home page, with what opened over it closed.
template <typename Form>
Open t5Form(QString route)
{
    return [route](Walk& walk, QString& why) -> QWidget* {
        engine::Navigator* nav = walk.nav();
        nav->pushNamedAndRemoveUntil(route, engine::routes::none());
        quiet(nav);
        if (!QTest::qWaitFor([nav] { return routeShowing<Form>(nav) != nullptr; }, 10000)) {
            why = QStringLiteral("the form did not open");
            return nullptr;
        }
        closeOver(nav, routeShowing<Form>(nav));
        return topOf(nav);
    };
}

// The transfer settings end above the bottom bar, which stays in sight under them (their save
// button lay over the bar's entries).
QString t5SettingsClearOfBar(Walk& walk)
{
    auto* home = qobject_cast<T5HomePage*>(walk.homePage());
    QWidget* dialog = walk.nav()->current()->content();
    if (!home || !home->bottomBar() || !dialog)
        return QStringLiteral("no bottom bar or dialog");
    const int dialogFoot = dialog->mapTo(walk.nav(), QPoint(0, dialog->height())).y();
    const int barTop = home->bottomBar()->mapTo(walk.nav(), QPoint(0, 0)).y();
    if (dialogFoot > barTop)
        return QStringLiteral("the dialog ends at %1, the bar begins at %2").arg(dialogFoot).arg(barTop);
    return {};
}

const auto t5Drawer = drawerOf<T5HomePage>;

QList<Screen> t5Screens()
{
    QList<Screen> screens{
        {QStringLiteral("login"), t5Form<T5LoginWidget>(QStringLiteral("/login")), {}},
        {QStringLiteral("register"), t5Form<T5RegisterWidget>(QStringLiteral("/register")), {}},
        {QStringLiteral("home"), [](Walk& walk, QString&) { return walk.home(); }, {}},
        {QStringLiteral("drawer"), t5Drawer, {}},
        {QStringLiteral("drawer_languages"),
         drawerPicker<L5SettingsPage>(t5Drawer, [](L5SettingsPage* d) { return d->openLanguages(); }), {}},
        {QStringLiteral("drawer_themes"),
         drawerPicker<L5SettingsPage>(t5Drawer, [](L5SettingsPage* d) { return d->themeList() ? d->themeList()->open() : nullptr; }),
         {}},
    };
    screens += defaultPages(&t5_routes::makePage);
    // From the bottom bar, as the player opens it: over the home page and its bar.
    screens.append({QStringLiteral("transfer_settings"),
                    [](Walk& walk, QString& why) -> QWidget* {
                        auto* home = qobject_cast<T5HomePage*>(walk.home());
                        const std::optional<T5BottomNavigationBar::Item> entry =
                            home && home->bottomBar() ? home->bottomBar()->builtIn(kTransferSettingsEntry) : std::nullopt;
                        if (!entry || !entry->action) {
                            why = QStringLiteral("no transfer settings on the bottom bar");
                            return nullptr;
                        }
                        entry->action();
                        return topOf(walk.nav());
                    },
                    t5SettingsClearOfBar});
    return screens;
}

// ---- The table -----------------------------------------------------------------------------------

struct Walked {
    const Layout* layout;
    QList<Screen> screens;
};

const QList<Walked>& layouts()
{
    static const QList<Walked> all{{&kMy, myScreens()}, {&kOrigin, originScreens()}, {&kT5, t5Screens()}};
    return all;
}

}  // namespace

class TstTour : public QObject {
    Q_OBJECT

    test_support::DemoSite site;
    std::unique_ptr<Walk> walk;

private slots:
    void initTestCase()
    {
        test_doubles::installAll();
        if (!test_support::startForProgram(site))
            return;
        // Orders of the largest amounts a bank transfer and two channels take, so that the record
        // lists hold rows with long figures (the site approves each a little later, which adds
        // its transaction and its success time).
        test_support::AppFixture f(test_support::AppFixture::Options{.timeout = std::chrono::seconds(10)});
        QVERIFY(test_support::logInToDemo(site.origin()));
        const QList<DepositOrder> orders{
            {.amount = 30000, .channelId = 1, .bankId = 1, .payId = 10, .bankName = QStringLiteral("Maybank"),
             .bankNo = QStringLiteral("5140003700910000")},
            {.amount = 20000, .channelId = 2, .bankId = 43, .payId = 33},
            {.amount = 5000, .channelId = 2, .bankId = 40, .payId = 30},
        };
        for (const DepositOrder& order : orders)
            QVERIFY(test_await::awaitTask(HttpConnect::instance().depositApply(order)).has_value());
        // Every row of the tour shows them approved.
        QTRY_VERIFY_WITH_TIMEOUT(test_await::awaitTask(HttpConnect::instance().wallet()) >= 56000, 20000);
    }

    void cleanupTestCase() { endWalks(walk, site); }

    void screens_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        // One layout's walk alone when PELLORIN_TOUR_LAYOUT names it: the suite runs each walk as
        // a test of its own, so that no run of the tour comes near a test's time limit however
        // busy the machine.
        const QString only = qEnvironmentVariable("PELLORIN_TOUR_LAYOUT");
        for (const Walked& walked : layouts()) {
            if (!only.isEmpty() && walked.layout->name != only)
                continue;
            for (const QString& language : kLanguages)
                for (QSize size : kSizes)
                    for (const Screen& screen : walked.screens)
                        QTest::addRow("%s %s %s %dx%d", qPrintable(walked.layout->name), qPrintable(screen.name),
                                      qPrintable(language), size.width(), size.height())
                            << walked.layout->name << screen.name << language << size;
        }
    }
    void screens()
    {
        QFETCH(QString, layout);
        QFETCH(QString, screen);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const Walked* walked = nullptr;
        for (const Walked& w : layouts())
            if (w.layout->name == layout)
                walked = &w;
        QVERIFY(walked);
        const Screen* shown = nullptr;
        for (const Screen& s : walked->screens)
            if (s.name == screen)
                shown = &s;
        QVERIFY(shown);

        // The screens before the log-in come first in each walk; one asked for alone after it
        // starts a walk of its own.
        const bool beforeLogIn = screen == QLatin1String("login") || screen == QLatin1String("register");
        if (!walk || !walk->matches(layout, language, size) || (beforeLogIn && walk->loggedIn())) {
            walk.reset();
            walk = std::make_unique<Walk>(*walked->layout, site.origin(), language, size);
        }
        QVERIFY(walk->ready());
        walk->back();

        Tour tour(layout, language, size, walked->layout->pending);
        QString why;
        QWidget* root = shown->open(*walk, why);
        QVERIFY2(root, qPrintable(why));
        tour.look(screen, walk->nav(), root, walked->layout->options);
        const QString also = shown->also ? shown->also(*walk) : QString();
        walk->back();
        QVERIFY(tour.passes());
        QVERIFY2(also.isEmpty(), qPrintable(also));
    }
};

QTEST_MAIN(TstTour)
#include "tst_tour.moc"
