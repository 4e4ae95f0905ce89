// The template-5 layout's main screens against the demo site, in every language at a phone and a
// tablet size: the log-in and sign-up forms, the home page, the settings drawer, the wallet, the
// deposit and withdrawal pages, the transfer settings (from the bottom bar) and the mail box. No
// text of the client's may be cut, elided, broken inside a word or covered (see tour.h).

#include "tour.h"

#include "kit/money/deposit_type_view.h"
#include "my_app.h"
#include "pages/game_point_center/deposit_point_page.h"
#include "template5_app/components/home/t5_bottom_navigation_bar.h"
#include "template5_app/components/home/t5_login_widget.h"
#include "template5_app/components/home/t5_register_widget.h"
#include "template5_app/page/t5_home_page.h"
#include "template5_app/page/t5_routes.h"
#include "util/theme/t5_theme_manager.h"

#include <QLineEdit>

using namespace looks_tour;
using namespace std::chrono_literals;
using default_routes::Page;

namespace {

// Texts the layout's description cuts with an ellipsis on purpose.
bool ellipsisByDesign(const QWidget* w)
{
    Q_UNUSED(w);
    return false;
}

// What is read on no screen: the fields the player types into.
bool skipped(const QWidget* w) { return qobject_cast<const QLineEdit*>(w) != nullptr; }

const test_support::TextFaultOptions kOptions{.ellipsisAllowed = ellipsisByDesign, .skipped = skipped,
                                              .rowEllipsisAllowed = rowEllipsisByDesign};

// The bottom bar's built-in entry that opens the transfer settings.
constexpr int kTransferSettingsEntry = 8;

// Faults found and left for later (see the report of the change that made the tour).
const QList<Pending> kPending{};

}  // namespace

class TstT5Tour : public QObject {
    Q_OBJECT

    test_support::DemoSite site;

    // The form a start route opens over the home page, on the top of what it opened.
    template <typename Form>
    void lookAtForm(Tour& tour, engine::Navigator* nav, const QString& route, const QString& screen)
    {
        nav->pushNamedAndRemoveUntil(route, engine::routes::none());
        quiet(nav);
        QTRY_VERIFY_WITH_TIMEOUT(routeShowing<Form>(nav), 10000);
        engine::Route* form = routeShowing<Form>(nav);
        closeOver(nav, form);
        tour.look(screen, nav, topOf(nav), kOptions);
        closeTop(nav);
    }

    // The bank-transfer form (its account cards and copy buttons) and the channel form with its
    // last channel chosen (the longest names: "USDT (TRC20)").
    static void lookAtDepositForms(Tour& tour, engine::Navigator* nav, DepositPointPage* deposit)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!deposit->isLoading(), 10000);
        deposit->chooseType(0);
        tour.look(QStringLiteral("deposit_bank"), nav, topOf(nav), kOptions);
        deposit->chooseType(1);
        quiet(nav);
        auto* channels = qobject_cast<kit::DepositTypeView*>(deposit->typeWidget());
        QVERIFY(channels && !channels->tiles().isEmpty());
        channels->choose(int(channels->tiles().size()) - 1);
        tour.look(QStringLiteral("deposit_channel"), nav, topOf(nav), kOptions);
    }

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
        T5ThemeManager::instance().clearForTesting();
        site.stop();
        platform::services().resetForTesting();
    }

    void screens_data() { addRows(); }
    void screens()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        test_support::AppFixture f(test_support::AppFixture::Options{.timeout = 10s});
        useLayout(AppVersion::t5);
        T5ThemeManager::instance().clearForTesting();
        QVERIFY(engine::Localization::instance().setLocale(language));
        HttpConnect::instance().setBaseUrl(QUrl(site.origin()));
        AuthManager::instance().setSiteInfo(test_await::awaitTask(HttpConnect::instance().getSiteInfo()));
        f.openWindow(&MyApp::setRoutes, size);
        engine::Navigator* nav = f.nav.get();
        nav->openPage(new QWidget, QStringLiteral("/"));
        Tour tour(QStringLiteral("t5"), language, size, kPending);

        lookAtForm<T5LoginWidget>(tour, nav, QStringLiteral("/login"), QStringLiteral("login"));
        lookAtForm<T5RegisterWidget>(tour, nav, QStringLiteral("/register"), QStringLiteral("register"));

        QVERIFY(test_support::logInToDemo(site.origin()));
        AuthManager::instance().app().transferSettingsOn = true;
        engine::Route* homeRoute = nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        auto* home = qobject_cast<T5HomePage*>(homeRoute->content());
        QVERIFY(home);
        quiet(nav);
        // The pop-up announcements that open over a new home page are another screen.
        closeOver(nav, homeRoute);
        tour.look(QStringLiteral("home"), nav, home, kOptions);

        QVERIFY(home->openDrawer());
        tour.look(QStringLiteral("drawer"), nav, topOf(nav), kOptions);
        closeTop(nav);

        const QList<std::pair<QString, Page>> pages{{QStringLiteral("wallet"), Page::wallet},
                                                    {QStringLiteral("deposit"), Page::depositPoints},
                                                    {QStringLiteral("withdrawal"), Page::withdrawPoints},
                                                    {QStringLiteral("mail"), Page::mailBox}};
        for (const auto& [screen, page] : pages) {
            QWidget* content = t5_routes::makePage(page);
            QVERIFY(content);
            nav->openPage(content);
            tour.look(screen, nav, topOf(nav), kOptions);
            if (auto* deposit = qobject_cast<DepositPointPage*>(content))
                lookAtDepositForms(tour, nav, deposit);
            closeTop(nav);
        }

        // From the bottom bar, as the player opens it: over the home page and its bar.
        QVERIFY(home->bottomBar());
        const std::optional<T5BottomNavigationBar::Item> transfer = home->bottomBar()->builtIn(kTransferSettingsEntry);
        QVERIFY(transfer && transfer->action);
        transfer->action();
        tour.look(QStringLiteral("transfer_settings"), nav, topOf(nav), kOptions);
        // The dialog ends above the bar, which stays in sight under it (its save button lay over
        // the bar's entries).
        QWidget* dialog = nav->current()->content();
        const int dialogFoot = dialog->mapTo(nav, QPoint(0, dialog->height())).y();
        const int barTop = home->bottomBar()->mapTo(nav, QPoint(0, 0)).y();
        QVERIFY2(dialogFoot <= barTop, qPrintable(QStringLiteral("the dialog ends at %1, the bar begins at %2")
                                                      .arg(dialogFoot)
                                                      .arg(barTop)));
        closeTop(nav);

        QVERIFY(tour.passes());
    }
};

QTEST_MAIN(TstT5Tour)
#include "tst_t5_tour.moc"
