// The default layout's main screens against the demo site, in every language at a phone and a
// tablet size: the log-in and sign-up pages, the home page, the settings drawer, the wallet, the
// deposit and withdrawal pages, the transfer settings and the mail box. No text of the client's
// may be cut, elided, broken inside a word or covered (see tour.h).

#include "tour.h"

#include "dialog/origin_layout_kit.h"
#include "kit/money/deposit_type_view.h"
#include "my_app.h"
#include "pages/game_point_center/deposit_point_page.h"
#include "pages/home_page.h"
#include "pages/origin_routes.h"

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

// Faults found and left for later (see the report of the change that made the tour).
const QList<Pending> kPending{};

}  // namespace

class TstOriginTour : public QObject {
    Q_OBJECT

    test_support::DemoSite site;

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
        site.stop();
        platform::services().resetForTesting();
    }

    void screens_data() { addRows(); }
    void screens()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        test_support::AppFixture f(test_support::AppFixture::Options{.timeout = 10s});
        useLayout(AppVersion::origin);
        QVERIFY(engine::Localization::instance().setLocale(language));
        HttpConnect::instance().setBaseUrl(QUrl(site.origin()));
        AuthManager::instance().setSiteInfo(test_await::awaitTask(HttpConnect::instance().getSiteInfo()));
        f.openWindow(&MyApp::setRoutes, size);
        engine::Navigator* nav = f.nav.get();
        nav->openPage(new QWidget, QStringLiteral("/"));
        Tour tour(QStringLiteral("origin"), language, size, kPending);

        nav->openNamed(QStringLiteral("/login"));
        tour.look(QStringLiteral("login"), nav, topOf(nav), kOptions);
        closeTop(nav);
        nav->openNamed(QStringLiteral("/register"));
        tour.look(QStringLiteral("register"), nav, topOf(nav), kOptions);
        closeTop(nav);

        QVERIFY(test_support::logInToDemo(site.origin()));
        AuthManager::instance().app().transferSettingsOn = true;
        engine::Route* homeRoute = nav->pushNamedAndRemoveUntil(QStringLiteral("/"), engine::routes::none());
        auto* home = qobject_cast<HomePage*>(homeRoute->content());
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
            QWidget* content = origin_routes::makePage(page);
            QVERIFY(content);
            nav->openPage(content);
            tour.look(screen, nav, topOf(nav), kOptions);
            if (auto* deposit = qobject_cast<DepositPointPage*>(content))
                lookAtDepositForms(tour, nav, deposit);
            closeTop(nav);
        }

        QWidget* settings = origin_routes::makePage(Page::setTrans);
        QVERIFY(settings);
        origin_layout::openDialog(settings, home, true);
        tour.look(QStringLiteral("transfer_settings"), nav, topOf(nav), kOptions);
        closeTop(nav);

        QVERIFY(tour.passes());
    }
};

QTEST_MAIN(TstOriginTour)
#include "tst_origin_tour.moc"
