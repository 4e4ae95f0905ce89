// The template-5 home page against a scripted site: what a route opens (the log-in or sign-up
// form instead of the restore of a kept session, the member fetched when a session runs), the
// links that reach the running app, the frame its parts plug into (and the empty places they
// leave while they are not there), the drawer at the start edge, and the shared start flow
// seen from this page (the marquee, "/me" while logged out).

#include "component/marquee/marquee_row.h"
#include "kit/marquee_text.h"
#include "dialog/popup_dialog.h"
#include "flows/share_page.h"
#include "main.h"
#include "pages/home_flow.h"
#include "t5_shell_fixture.h"
#include "template5_app/components/home/t5_bottom_navigation_bar.h"
#include "template5_app/components/home/t5_home_app_bar.h"
#include "template5_app/page/l5_settings_page.h"
#include "util/theme/t5_theme_manager.h"

#include <QDir>
#include <QJsonArray>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using namespace t5_shell_tests;
using namespace std::chrono_literals;

class TstT5HomePage : public QObject {
    Q_OBJECT

    std::unique_ptr<T5App> t5;
    test_support::AppFixture& app() { return *t5->app; }

private slots:
    void init() { t5 = std::make_unique<T5App>(); }
    void cleanup() { t5.reset(); }
    void cleanupTestCase() { closeDatabases(); }

    void whatARouteOpens_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("startLink");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<int>("memberRequests");
        // A page opened for a form makes no restore, although a token is kept.
        QTest::newRow("log-in") << "/login" << "" << false << QStringList{"log-in"} << 0;
        QTest::newRow("sign-up with the start link's code")
            << "/register" << "pellorin://open?code=R42" << false << QStringList{"sign-up R42"} << 0;
        QTest::newRow("sign-up without a code") << "/register" << "" << false << QStringList{"sign-up"} << 0;
        QTest::newRow("money route logged out") << "/deposit" << "" << false << QStringList{"log-in"} << 0;
        // Logged in: no form, the member is fetched.
        QTest::newRow("log-in while logged in") << "/login" << "" << true << QStringList{} << 1;
        QTest::newRow("sign-up while logged in") << "/register" << "pellorin://open?code=R42" << true << QStringList{} << 1;
        // Nothing asked: the kept session is restored.
        QTest::newRow("home") << "/" << "" << false << QStringList{} << 1;
    }
    void whatARouteOpens()
    {
        QFETCH(QString, route);
        QFETCH(QString, startLink);
        QFETCH(bool, loggedIn);
        QFETCH(QStringList, forms);
        QFETCH(int, memberRequests);
        app().doubles.deepLinks->initial = startLink.isEmpty() ? QUrl() : QUrl(startLink);
        main_routine::getUrlSchemeCode();
        app().storeToken(QStringLiteral("kept"));
        app().site.answer("/Me/View", member(QStringLiteral("demo")));
        if (loggedIn)
            test_support::logIn();
        T5HomePage* home = t5->openHome(route);
        QVERIFY(home);
        QSignalSpy marquee(home->flow(), &HomeFlow::marqueeLoaded);
        QVERIFY(marquee.wait(5000));
        QTRY_COMPARE(app().site.count("/Me/View"), memberRequests);
        QCOMPARE(t5->asked.forms, forms);
    }

    // The first home page of the process runs the first-load step as the default one does (the
    // pop-ups) but reads no remembered account and password: its top bar has no fields for them,
    // and the secure store is not asked for the pair.
    void theFirstHomePageReadsNoRememberedAccount()
    {
        app().doubles.secureStore->values = {{"acc", "demo"}, {"pwd", "pw9"}};
        app().site.answer("/Site/popup", ok(QJsonArray{QJsonObject{{"title", "Hello"}, {"content", "First"}}}));
        T5HomePage* home = t5->openHome();
        QVERIFY(home);
        QSignalSpy restored(home->flow(), &HomeFlow::restoreFinished);
        QVERIFY(restored.wait(5000));
        QTRY_VERIFY(app().onTop<PopupDialog>());
        const QStringList read = app().doubles.secureStore->keysOf(test_doubles::FakeSecureStore::Call::Op::Read);
        // The kept session was looked for; the pair was not.
        QVERIFY(read.contains(QStringLiteral("token")));
        QVERIFY(!read.contains(QStringLiteral("acc")));
        QVERIFY(!read.contains(QStringLiteral("pwd")));
        QVERIFY(!AuthManager::instance().isLogin());
    }

    // Fault: the sign-up form a start link opened lay under the pop-up announcements and the
    // update prompt, which arrived after it. They wait until the form has closed.
    void theLinksFormStaysOverThePopUps()
    {
        const t5_pages::ScopedHomeParts real(t5->saved);  // the real form
        app().doubles.deepLinks->initial = QUrl(QStringLiteral("pellorin://open?code=R42"));
        main_routine::getUrlSchemeCode();
        app().site.answer("/Site/popup", ok(QJsonArray{QJsonObject{{"title", "Hello"}, {"content", "First"}}}));
        T5HomePage* home = t5->openHome(QStringLiteral("/register"));
        QVERIFY(home);
        QTRY_COMPARE(app().nav->depth(), 2);
        engine::Route* form = app().nav->current();
        QVERIFY(form->content() != home);
        QTRY_COMPARE(app().site.count("/Site/popup"), 1);
        QVERIFY(!QTest::qWaitFor([this] { return app().onTop<PopupDialog>() != nullptr; }, 500));
        QVERIFY(app().nav->grab().save(QDir::temp().filePath(QStringLiteral("t5_link_form_on_top.png"))));
        QCOMPARE(app().nav->current(), form);
        form->close();
        QTRY_VERIFY(app().onTop<PopupDialog>());
        QCOMPARE(app().nav->depth(), 2);
    }

    void linksWhileRunning()
    {
        T5HomePage* home = t5->openHome();
        QVERIFY(home);
        const int depth = app().nav->depth();
        // Both codes: the sign-up form only, over the home page.
        app().doubles.deepLinks->emitLink(QUrl(QStringLiteral("pellorin://open?code=C1&shareCode=S1")));
        QCOMPARE(t5->asked.forms, QStringList{"sign-up C1"});
        QCOMPARE(app().nav->depth(), depth);
        app().doubles.deepLinks->emitLink(QUrl(QStringLiteral("pellorin://share?shareCode=S2")));
        auto* share = qobject_cast<SharePage*>(app().top());
        QVERIFY(share);
        QCOMPARE(share->shareCode(), std::optional<QString>(QStringLiteral("S2")));
    }

    // Two home pages stacked (a "/login" over "/"): one link opens one form.
    void onlyTheTopHomePageAnswersALink()
    {
        QVERIFY(t5->openHome());
        QVERIFY(app().nav->openNamed(QStringLiteral("/login")));
        QCOMPARE(t5->homePages().size(), 2);
        QTRY_COMPARE(t5->asked.forms, QStringList{"log-in"});
        app().doubles.deepLinks->emitLink(QUrl(QStringLiteral("pellorin://open?code=C9")));
        QCOMPARE(t5->asked.forms, (QStringList{"log-in", "sign-up C9"}));
    }

    void meWhileLoggedOutOpensTheLogInForm()
    {
        T5HomePage* home = t5->openHome(QStringLiteral("/me"));
        QVERIFY(home);
        QCOMPARE(home->tab(), 4);
        // "/login" is another home page, with the form, over this one.
        QTRY_COMPARE(app().routeNames(), (QStringList{"/me", "/login"}));
        auto* top = qobject_cast<T5HomePage*>(app().top());
        QVERIFY(top && top != home);
        QVERIFY(top->opening().logIn);
        QTRY_COMPARE(t5->asked.forms, QStringList{"log-in"});
    }

    void theFrameHoldsItsParts()
    {
        T5HomeParts parts = T5HomePage::parts();
        QList<int> halls;
        parts.lobby = [&halls](int hall) {
            halls << hall;
            return HomeTab{new QLabel(QStringLiteral("lobby")), {}};
        };
        int barRebuilds = 0;
        std::function<void()> openDrawer;
        parts.appBar = [&](std::function<void()> open) {
            openDrawer = std::move(open);
            auto* bar = new QLabel(QStringLiteral("bar"));
            bar->setFixedHeight(80);
            return T5HomeBar{bar, [&barRebuilds] { ++barRebuilds; }};
        };
        parts.marquee = [](const QString& text) -> QWidget* {
            auto* row = new QLabel(text);
            row->setFixedHeight(30);
            return row;
        };
        const t5_pages::ScopedHomeParts standIns(parts);
        app().site.answer("/Site/marquee", ok(QJsonArray{QJsonObject{{"content", "One. "}}, QJsonObject{{"content", "Two."}}}));
        app().site.answer("/Site/tabBar", ok(QJsonArray{QJsonObject{{"id", 14}, {"img_url", ""}, {"text", "Home"}}}));

        // The gift tab is the default layout's page.
        T5HomePage* home = t5->openHome(QStringLiteral("/sale"));
        QVERIFY(home && home->tabPage());
        QCOMPARE(home->tabPage()->metaObject()->className(), "GiftPage");
        QVERIFY(halls.isEmpty());
        T5HomePage* lobbyHome = t5->openHome(QStringLiteral("/"));
        QVERIFY(lobbyHome);
        QCOMPARE(halls, QList<int>{0});
        QSignalSpy marquee(lobbyHome->flow(), &HomeFlow::marqueeLoaded);
        QVERIFY(marquee.wait(5000));
        QCOMPARE(qobject_cast<QLabel*>(lobbyHome->marquee())->text(), QStringLiteral("One. Two."));
        QVERIFY(barRebuilds > 0);
        // Bar, marquee, then the tab page down to the bottom, behind the bottom bar.
        QCOMPARE(lobbyHome->appBar()->geometry(), QRect(0, 0, 390, 80));
        const int stripHeight = T5ThemeManager::instance().appbarBottomBarColor() ? 10 : 0;
        QCOMPARE(lobbyHome->marquee()->geometry().top(), 80 + stripHeight);
        QCOMPARE(lobbyHome->tabPage()->geometry(), QRect(0, 110 + stripHeight, 390, 844 - 110 - stripHeight));
        QTRY_COMPARE(lobbyHome->bottomBar()->geometry(), QRect(0, 844 - 75, 390, 75));
        // The bar's menu opens the drawer at the start edge.
        QVERIFY(openDrawer);
        openDrawer();
        auto* drawer = app().onTop<L5SettingsPage>();
        QVERIFY(drawer);
        QCOMPARE(drawer->geometry().left(), 0);
    }

    void partsNotThereLeaveEmptyPlaces()
    {
        T5HomeParts parts = T5HomePage::parts();
        parts.appBar = {};
        parts.marquee = {};
        parts.lobby = {};
        const t5_pages::ScopedHomeParts without(parts);
        T5HomePage* home = t5->openHome();
        QVERIFY(home);
        QVERIFY(!home->appBar());
        QVERIFY(!home->tabPage());
        // An empty place of the marquee's height, nothing of another layout in it.
        QVERIFY(home->marquee());
        QCOMPARE(home->marquee()->height(), 30);
        QCOMPARE(home->marquee()->children().size(), 0);
    }

    void theDrawerFollowsTheScreen_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("width");
        QTest::newRow("phone") << QSize(390, 844) << 390;
        QTest::newRow("800 is not wider than 800") << QSize(800, 600) << 800;
        QTest::newRow("tablet") << QSize(1024, 768) << 600;
    }
    void theDrawerFollowsTheScreen()
    {
        QFETCH(QSize, window);
        QFETCH(int, width);
        app().nav->resize(window);
        T5HomePage* home = t5->openHome();
        QVERIFY(home);
        engine::Route* route = home->openDrawer();
        QVERIFY(route);
        auto* drawer = qobject_cast<L5SettingsPage*>(route->content());
        QVERIFY(drawer);
        QCOMPARE(drawer->geometry(), QRect(0, 0, width, window.height()));
    }

    // Fault pinned: a theme chosen in the drawer left the bar with the old theme's buttons and
    // menu symbol until a restart.
    void theBarTakesAThemeChosenInTheDrawer()
    {
        const auto firstTheme = qScopeGuard([] { T5ThemeManager::instance().clearForTesting(); });
        const auto buttonsOf = [](T5HomePage* page) {
            auto* bar = qobject_cast<T5HomeAppBar*>(page->appBar());
            QList<QImage> images;
            // The marquee at the start of its round.
            if (auto* marquee = qobject_cast<MarqueeRow*>(page->marquee())) {
                marquee->scroller()->advanceTo(0);
                images << marquee->grab().toImage();
            }
            for (QWidget* button : {static_cast<QWidget*>(bar->loginButton()), static_cast<QWidget*>(bar->registerButton()),
                                    static_cast<QWidget*>(bar->menuButton())})
                images << (button ? button->grab().toImage() : QImage());
            return images;
        };
        T5HomePage* home = t5->openHome();
        QVERIFY(home && qobject_cast<T5HomeAppBar*>(home->appBar()));
        QVERIFY(qobject_cast<MarqueeRow*>(home->marquee()));
        const QList<QImage> before = buttonsOf(home);
        engine::Route* route = home->openDrawer();
        QVERIFY(route);
        auto* drawer = qobject_cast<L5SettingsPage*>(route->content());
        QVERIFY(drawer);
        drawer->chooseTheme(1);
        QCOMPARE(&T5ThemeManager::instance().currentTheme(), t5AllThemes().at(1));
        const QList<QImage> switched = buttonsOf(home);
        route->close();
        QCOMPARE(buttonsOf(home), switched);

        // As a restart in that theme draws them.
        T5HomePage* restarted = t5->openHome();
        QVERIFY(restarted && restarted != home);
        QCOMPARE(buttonsOf(restarted), switched);
        QVERIFY(switched != before);
    }

    void closingTheDrawerRefreshesTheTabAndThePage()
    {
        T5HomeParts parts = T5HomePage::parts();
        int refreshed = 0;
        parts.lobby = [&refreshed](int) { return HomeTab{new QLabel, [&refreshed] { ++refreshed; }}; };
        const t5_pages::ScopedHomeParts counting(parts);
        test_support::logIn();
        T5HomePage* home = t5->openHome();
        QVERIFY(home);
        engine::Route* route = home->openDrawer();
        QVERIFY(route);
        QSignalSpy rebuilt(home, &T5HomePage::rebuilt);
        AuthManager::instance().clearAmtNeedReload();
        route->close();
        QCOMPARE(refreshed, 1);
        QCOMPARE(rebuilt.count(), 1);
        // Its refresh callback: the balances to be fetched again.
        home->backToHome();
        QVERIFY(AuthManager::instance().amtNeedReload());
    }
};

QTEST_MAIN(TstT5HomePage)
#include "tst_t5_home_page.moc"
