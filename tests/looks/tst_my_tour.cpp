// The Malaysia layout's main screens against the demo site, in every language at a phone and a
// tablet size: the log-in and sign-up dialogs, the home page, the pop menu, the report centre's
// wallet, deposit and withdrawal tabs, the transfer maximum, the mail box and the rank list. No
// text of the client's may be cut, elided, broken inside a word or covered (see tour.h).

#include "tour.h"

#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/lobby/rank_dialog.h"
#include "malaysia_app/menu/menu_style.h"
#include "malaysia_app/menu/msg_dialog.h"
#include "malaysia_app/menu/pop_menu.h"
#include "malaysia_app/menu/set_trans_max_dialog.h"
#include "malaysia_app/pages/malaysia_home_page.h"
#include "malaysia_app/widget/login_dialog.h"
#include "malaysia_app/widget/my_dialog.h"
#include "malaysia_app/widget/register_dialog.h"
#include "my_app.h"

#include <QLineEdit>

using namespace looks_tour;
using namespace std::chrono_literals;

namespace {

// Texts the layout's description cuts with an ellipsis on purpose: the hall tabs' titles, and the
// date and title of a mail's bar (one line each).
bool ellipsisByDesign(const QWidget* w)
{
    return within(w, "CatagoryTabBar") || (within(w, "MsgExpandable") && w->inherits("BorderText"));
}

// What is read on no screen: the fields the player types into.
bool skipped(const QWidget* w) { return qobject_cast<const QLineEdit*>(w) != nullptr; }

const test_support::TextFaultOptions kOptions{.ellipsisAllowed = ellipsisByDesign, .skipped = skipped,
                                              .rowEllipsisAllowed = rowEllipsisByDesign};

// Faults found and left for later (see the report of the change that made the tour).
const QList<Pending> kPending{};

}  // namespace

class TstMyTour : public QObject {
    Q_OBJECT

    test_support::DemoSite site;

private slots:
    void initTestCase()
    {
        test_doubles::installAll();
        if (!test_support::DemoSite::available())
            QSKIP("/usr/bin/python3 is not installed");
        QVERIFY2(site.start(), qPrintable(site.error()));
    }

    void cleanupTestCase()
    {
        engine::Localization::instance().setLocale(QStringLiteral("en"));
        site.stop();
        platform::services().resetForTesting();
    }

    void screens_data() { addRows(); }
    void screens()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        test_support::AppFixture f(test_support::AppFixture::Options{.timeout = 10s});
        useLayout(AppVersion::my);
        QVERIFY(engine::Localization::instance().setLocale(language));
        HttpConnect::instance().setBaseUrl(QUrl(site.origin()));
        AuthManager::instance().setSiteInfo(test_await::awaitTask(HttpConnect::instance().getSiteInfo()));
        f.openWindow(&MyApp::setRoutes, size);
        engine::Navigator* nav = f.nav.get();
        auto* first = new QWidget;
        nav->openPage(first, QStringLiteral("/"));
        Tour tour(QStringLiteral("my"), language, size, kPending);

        LoginDialog::open(nav);
        tour.look(QStringLiteral("login"), nav, topOf(nav), kOptions);
        closeTop(nav);
        RegisterDialog::open(nav, std::nullopt, RegisterDialog::kWidthFromLogin);
        tour.look(QStringLiteral("register"), nav, topOf(nav), kOptions);
        closeTop(nav);

        QVERIFY(test_support::logInToDemo(site.origin()));
        AuthManager::instance().app().transferSettingsOn = true;
        engine::Route* homeRoute = nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        auto* home = qobject_cast<MalaysiaHomePage*>(homeRoute->content());
        QVERIFY(home);
        quiet(nav);
        // The slides and announcements that open over a new home page are other screens.
        closeOver(nav, homeRoute);
        tour.look(QStringLiteral("home"), nav, home, kOptions);

        home->openMenu();
        tour.look(QStringLiteral("drawer"), nav, topOf(nav), kOptions);
        closeTop(nav);

        const QList<std::pair<QString, int>> tabs{{QStringLiteral("wallet"), report_tab::wallet},
                                                 {QStringLiteral("deposit"), report_tab::deposit},
                                                 {QStringLiteral("withdrawal"), report_tab::withdrawal}};
        for (const auto& [screen, tab] : tabs) {
            MyDialog::square(new ReportDialog(tab), home);
            tour.look(screen, nav, topOf(nav), kOptions);
            closeTop(nav);
        }

        MyDialog::square(new SetTransMaxDialog, home, std::nullopt, menu_style::trans_max::dialogWidth);
        tour.look(QStringLiteral("transfer_settings"), nav, topOf(nav), kOptions);
        closeTop(nav);

        MyDialog::lable(new MsgDialog, home, i18n("mailTitle"));
        tour.look(QStringLiteral("mail"), nav, topOf(nav), kOptions);
        closeTop(nav);

        MyDialog::dialogWithOffset(new RankDialog, home);
        QTRY_VERIFY_WITH_TIMEOUT(f.onTop<RankDialog>() && !f.onTop<RankDialog>()->rows().isEmpty(), 10000);
        tour.look(QStringLiteral("rank"), nav, topOf(nav), kOptions);
        closeTop(nav);

        QVERIFY(tour.passes());
    }
};

QTEST_MAIN(TstMyTour)
#include "tst_my_tour.moc"
