// The default layout's home page against a scripted site: the restore of a kept session (what a
// refusal and a time-out do to the kept token), the bar's inline log-in, links that reach the
// running app, the app going inactive, the pop-ups asked once per process, the marquee, the
// update prompt, and the push channel staying with the session when a home page goes.

#include "component/amount_card.h"
#include "component/marquee/marquee_row.h"
#include "kit/marquee_text.h"
#include "dialog/popup_dialog.h"
#include "dialog/update_dialog.h"
#include "flows/share_page.h"
#include "kit/button.h"
#include "kit/form_field.h"
#include "networking/socket_io_connect.h"
#include "pages/login_page.h"
#include "pages/origin_page_table.h"
#include "pages/register_page.h"
#include "pages/settings_page.h"
#include "services/version_updater.h"
#include "util/theme/theme_manager.h"
#include "shell_fixture.h"
#include "support/paint_watch.h"
#include "support/push_server.h"
#include "util/theme/theme_manager.h"

#include <QDir>
#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopeGuard>

using namespace shell_tests;
using namespace std::chrono_literals;

namespace {

// A marquee row that shows its text.
QWidget* marqueeRow(const QString& text)
{
    // Returned without a parent; whoever asks for the row has to take it over. A plain label lets
    // a test read the joined text back directly.
    auto* row = new QLabel(text);
    row->setObjectName(QStringLiteral("marquee"));
    return row;
}

using test_support::PaintWatch;

}  // namespace

// Opens the home page on a scripted site and checks what it does with the session, the bar, the
// tabs and the push channel. A test first sets the site's answers and the key store, then opens
// the page, because the page starts its loads as it opens. Results are read from the page's
// signals, the route stack, AuthManager and the fakes. The home page's parts are shared by the
// whole process: init puts in a label as marquee row, and tests that need other parts lay their
// own scoped set over it. Theme and language are shared as well and are put back by guards.
class TstHomeShell : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    // The parts as they were before init changed the marquee, for tests that need the layout's
    // real row.
    HomeParts saved;
    // Optional so that it can be built in init and ended in cleanup, around each test and each
    // data row.
    std::optional<origin_pages::ScopedHomeParts> marqueeStandIn;

    // The member hides the free function of the same name, so the call must name its namespace or
    // it would look for itself.
    HomePage* openHome(const QString& name = QStringLiteral("/")) { return shell_tests::openHome(*app, name); }

    // 1024 is past the 800 pixels from which the bar holds the account and password fields; at the
    // fixture's 390 those fields are null.
    void wide() { app->nav->resize(1024, 768); }

private slots:
    void init()
    {
        app = shellApp({390, 844});
        saved = HomePage::parts();
        // A copy is changed, so that saved keeps the original row.
        HomeParts parts = saved;
        parts.marquee = marqueeRow;
        marqueeStandIn.emplace(parts);
    }
    void cleanupTestCase() { closeDatabases(); }
    void cleanup()
    {
        // Undone in the reverse order of init. QtTest calls cleanup after a failed test too, so a
        // replaced row does not reach the next one.
        marqueeStandIn.reset();
        app.reset();
    }

    void restoreOfAKeptSession_data()
    {
        QTest::addColumn<test_support::Reply>("reply");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("tokenKept");
        QTest::newRow("a member") << member(QStringLiteral("alice")) << true << true;
        QTest::newRow("refused") << test_support::Reply::json(envelope(401, "expired"), 401) << false << false;
        // The site did answer, but with no member, so this counts as a refusal and the token goes.
        // In the row below nothing was answered, which says nothing about the token, and it stays.
        QTest::newRow("no member") << ok(QJsonValue::Null) << false << false;
        // Fault pinned: a time-out deleted the kept token, so a slow site logged the player out for good.
        QTest::newRow("no answer") << test_support::Reply::stalled() << false << true;
    }
    void restoreOfAKeptSession()
    {
        QFETCH(test_support::Reply, reply);
        QFETCH(bool, loggedIn);
        QFETCH(bool, tokenKept);
        wide();
        // Filled before the page opens, since the restore reads the token as the page starts. The
        // account and password are there for the rows that end logged out.
        app->doubles.secureStore->values = {{"token", "T"}, {"acc", "demo"}, {"pwd", "pw9"}};
        app->site.answer("/Me/View", reply);
        // The restore asks as the page starts, beside the page's other loads: a give-up they could
        // meet only while the process stood still that long.
        if (reply.delivery == test_support::Reply::Delivery::Stall)
            app->timeOutSoon(std::chrono::seconds(1));
        HomePage* home = openHome();
        QVERIFY(home);
        QSignalSpy restored(home, &HomePage::restoreFinished);
        QVERIFY(restored.wait(5000));
        QCOMPARE(restored.first().first().toBool(), loggedIn);
        QCOMPARE(AuthManager::instance().isLogin(), loggedIn);
        QCOMPARE(home->showsLoggedInBar(), loggedIn);
        // The key store is changed after the restore has reported, so the result is waited for.
        QTRY_COMPARE(app->tokenStored(), tokenKept);
        if (!loggedIn) {
            // The first home page puts the remembered pair into the bar.
            QTRY_COMPARE(home->inlineAccount()->text(), QStringLiteral("demo"));
            // Read without waiting: the password has to be in its field as soon as the account is.
            QCOMPARE(home->inlinePassword()->text(), QStringLiteral("pw9"));
        }
    }

    // Reading the key store loads its library, and the restore and the remembered pair read it
    // before the page's first frame, which waited for the library: the page is drawn first.
    void theKeyStoreIsReadOnceThePageIsDrawn()
    {
        wide();
        app->doubles.secureStore->values = {{"token", "T"}, {"acc", "demo"}, {"pwd", "pw9"}};
        app->site.answer("/Me/View", member(QStringLiteral("alice")));
        // A window that is not yet exposed gets no paint events, and the first paint is what this
        // test measures.
        QVERIFY(QTest::qWaitForWindowExposed(app->nav.get()));
        // -1 stands for not painted yet. The first paint replaces it with the number of reads so
        // far and later paints leave it alone. The test wants exactly 0, so a page that was never
        // painted fails as well.
        int readsAtFirstPaint = -1;
        PaintWatch watch([&] {
            if (readsAtFirstPaint < 0)
                readsAtFirstPaint = app->doubles.secureStore->count(test_doubles::FakeSecureStore::Call::Op::Read);
        });
        HomePage* home = openHome();
        QVERIFY(home);
        home->installEventFilter(&watch);
        QSignalSpy restored(home, &HomePage::restoreFinished);
        QVERIFY(restored.wait(5000));
        QCOMPARE(restored.first().first().toBool(), true);
        QCOMPARE(readsAtFirstPaint, 0);
        const QStringList read = app->doubles.secureStore->keysOf(test_doubles::FakeSecureStore::Call::Op::Read);
        QVERIFY(read.contains(QStringLiteral("token")));
        // The restore needs only the token, so the remembered account may be read after it has
        // finished; this read is waited for.
        QTRY_VERIFY(app->doubles.secureStore->keysOf(test_doubles::FakeSecureStore::Call::Op::Read).contains(
            QStringLiteral("acc")));
    }

    void theBarFollowsTheWidth()
    {
        HomePage* home = openHome();
        QVERIFY(home);
        // At 390 pixels the bar has buttons only, and the field accessors return null.
        QVERIFY(!home->inlineAccount());
        QVERIFY(home->loginButton() && home->registerButton() && home->menuButton());
        home->loginButton()->click();
        QCOMPARE(app->routeNames(), (QStringList{"/", "/login"}));
        app->nav->pop();
        // The two sides of the limit: 800 is the first width with the fields, 799 the last without
        // them. The open page has to change its bar both ways.
        app->nav->resize(800, 600);
        QTRY_VERIFY(home->inlineAccount());
        app->nav->resize(799, 600);
        QTRY_VERIFY(!home->inlineAccount());
    }

    // The bar's log-in and sign-up buttons write their titles at the theme's size, both alike and
    // whole, in every language: the Vietnamese "Đăng nhập" was written smaller than "Đăng ký".
    void theBarsButtonsWriteTheirTitlesAlike_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        // Four languages at two sizes give eight rows; the narrow size shows the buttons alone,
        // the wide one beside the account fields.
        for (const char* language : {"en", "ms_MY", "vi", "zh_CN"}) {
            QTest::addRow("%s, phone", language) << QString::fromLatin1(language) << QSize(390, 844);
            QTest::addRow("%s, tablet", language) << QString::fromLatin1(language) << QSize(1024, 768);
        }
    }
    void theBarsButtonsWriteTheirTitlesAlike()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        engine::Localization::instance().setLocale(language);
        // The language belongs to the whole process. The guard puts English back even when a
        // failed check leaves the test early; later tests compare translated messages.
        const auto english = qScopeGuard([] { engine::Localization::instance().setLocale(QStringLiteral("en")); });
        app->nav->resize(size);
        HomePage* home = openHome();
        QVERIFY(home);
        auto* login = qobject_cast<kit::Button*>(home->loginButton());
        auto* signUp = qobject_cast<kit::Button*>(home->registerButton());
        QVERIFY(login && signUp);
        QCOMPARE(login->text(), i18n("loginBtnTitle"));
        QCOMPARE(login->look().text.effectiveSize(), ThemeManager::instance().btnTitleSize());
        QCOMPARE(signUp->look().text.effectiveSize(), ThemeManager::instance().btnTitleSize());
        // The look holds the size that was asked for, the font the size in use. Comparing the
        // fonts too catches a title that was shrunk to fit after the look was set.
        QCOMPARE(login->font().pixelSize(), signUp->font().pixelSize());
        for (kit::Button* button : {login, signUp}) {
            const int needs = QFontMetrics(button->font()).horizontalAdvance(button->text());
            // Strictly less: a title 80 pixels wide in a button of 80 fails. The check is repeated
            // for a while because the button's width can still change as the layout settles.
            QTRY_VERIFY2(needs < button->width(),
                         qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3")
                                        .arg(button->text()).arg(needs).arg(button->width())));
        }
    }

    void inlineLogInChecksItsFields_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        // QtTest fills the table before init runs for its rows, so i18n answers in the language
        // the tests before have left. It must be the language the page shows later.
        QTest::newRow("no account") << "" << "pw" << i18n("accEmptyWarning");
        QTest::newRow("no password") << "demo" << "" << i18n("pwdEmptyWarning");
    }
    void inlineLogInChecksItsFields()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(QString, message);
        wide();
        HomePage* home = openHome();
        QVERIFY(home && home->inlineAccount());
        home->inlineAccount()->setText(account);
        home->inlinePassword()->setText(password);
        home->loginButton()->click();
        QCOMPARE(errorOnTop(*app), std::optional<QString>(message));
        // The fields are checked before anything is sent, so the site must not have seen a request
        // at all.
        QCOMPARE(app->site.count("/Auth/Login"), 0);
    }

    void inlineLogInLeavesOneHomeWithItsMember()
    {
        wide();
        app->site.answer("/Auth/Login", loginOk(QStringLiteral("T7")));
        app->site.answer("/Me/View", member(QStringLiteral("demo")));
        HomePage* home = openHome();
        QVERIFY(home);
        home->inlineAccount()->setText(QStringLiteral("demo"));
        home->inlinePassword()->setText(QStringLiteral("demo1234"));
        // Becomes null when the page is destroyed. That is the sign that the log-in put a new home
        // page in place of this one, and home must not be used after it.
        QPointer<HomePage> old = home;
        home->login();
        QTRY_VERIFY(!old);
        QCOMPARE(homePages(*app).size(), 1);
        QCOMPARE(app->routeNames(), QStringList{QStringLiteral("/")});
        QVERIFY(AuthManager::instance().isLogin());
        QCOMPARE(AuthManager::instance().user()->account, QStringLiteral("demo"));
        QTRY_COMPARE(app->doubles.secureStore->values.value("token"), QStringLiteral("T7"));
        QCOMPARE(app->doubles.secureStore->values.value("acc"), QStringLiteral("demo"));
    }

    // Fault pinned: the bar's log-in kept the token (in the session and on the device) when the
    // member could not be fetched, and told the player nothing.
    void inlineLogInWithoutItsMemberKeepsNothing()
    {
        wide();
        app->site.answer("/Auth/Login", loginOk(QStringLiteral("T8")));
        // The log-in itself succeeds and only the fetch of the member hangs, so a token has
        // already been handed out when the failure comes.
        app->site.answer("/Me/View", test_support::Reply::stalled());
        HomePage* home = openHome();
        QVERIFY(home);
        home->inlineAccount()->setText(QStringLiteral("demo"));
        home->inlinePassword()->setText(QStringLiteral("demo1234"));
        QSignalSpy done(home, &HomePage::loginFinished);
        // Set after the page has opened, so that the shorter time-out is meant for the log-in's
        // requests and not for the page's opening.
        app->timeOutSoon();
        home->login();
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(errorOnTop(*app), std::optional<QString>(QStringLiteral("Exception: ") + i18n("timeOutError")));
        QVERIFY(!AuthManager::instance().isLogin());
        QVERIFY(!AuthManager::instance().token());
        QVERIFY(!app->tokenStored());
        // Compares the pointer and not just the number: a failed log-in must leave this same page
        // standing, not a new one.
        QCOMPARE(homePages(*app), QList<HomePage*>{home});
    }

    void linksWhileRunning_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("code");
        // The link carries two codes, yet the depth may grow by one only: the sign-up page opens
        // with C1 and S1 opens nothing.
        QTest::newRow("both codes: sign-up only") << "pellorin://open?code=C1&shareCode=S1" << "RegisterPage" << "C1";
        QTest::newRow("share code") << "pellorin://share?shareCode=S2" << "SharePage" << "S2";
        // An empty page name marks a link that must change nothing.
        QTest::newRow("someone else's link") << "https://elsewhere.example/?code=X" << "" << "";
    }
    void linksWhileRunning()
    {
        QFETCH(QString, link);
        QFETCH(QString, page);
        QFETCH(QString, code);
        HomePage* home = openHome();
        QVERIFY(home);
        const int before = app->nav->depth();
        app->doubles.deepLinks->emitLink(QUrl(link));
        if (page.isEmpty()) {
            QCOMPARE(app->nav->depth(), before);
            return;
        }
        // Checked without waiting, so the page has to open while the link is being delivered.
        QCOMPARE(app->nav->depth(), before + 1);
        QWidget* top = app->top();
        QCOMPARE(QString::fromLatin1(top->metaObject()->className()), page);
        if (auto* signUp = qobject_cast<RegisterPage*>(top))
            QCOMPARE(signUp->code(), std::optional<QString>(code));
        if (auto* share = qobject_cast<SharePage*>(top))
            QCOMPARE(share->shareCode(), std::optional<QString>(code));
    }

    void goingInactiveMarksTheBalancesForReload()
    {
        test_support::logIn();
        HomePage* home = openHome();
        QVERIFY(home);
        // Cleared once the page is open, so that a flag seen later comes from the state change
        // alone.
        AuthManager::instance().clearAmtNeedReload();
        QSignalSpy rebuilt(home, &HomePage::rebuilt);
        // The signal is sent by hand, as no real window changes state here. Becoming active must
        // neither set the flag nor rebuild the page; becoming inactive does both, with one
        // rebuild.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(!AuthManager::instance().amtNeedReload());
        QCOMPARE(rebuilt.count(), 0);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(AuthManager::instance().amtNeedReload());
        QCOMPARE(rebuilt.count(), 1);
    }

    void popUpsOncePerProcess()
    {
        const QJsonArray list{QJsonObject{{"title", "Hello"}, {"content", "First"}}};
        app->site.answer("/Site/popup", ok(list));
        HomePage* first = openHome();
        QVERIFY(first);
        QTRY_VERIFY(app->onTop<PopupDialog>());
        QCOMPARE(app->onTop<PopupDialog>()->pageCount(), 1);
        // A second home page in the same process. Its marquee request, the second in all, shows
        // that its loads have begun; only then does a pop-up count of 1 mean that it did not ask.
        openHome(QStringLiteral("/sale"));
        QTRY_COMPARE(app->site.count("/Site/marquee"), 2);
        QCOMPARE(app->site.count("/Site/popup"), 1);
    }

    void theMarqueeIsTheEntriesJoined()
    {
        // The middle entry has no content and adds nothing. No separator is put in either: the
        // space in "One. Two." is the one that ends the first entry.
        app->site.answer("/Site/marquee",
                         ok(QJsonArray{QJsonObject{{"content", "One. "}}, QJsonObject{}, QJsonObject{{"content", "Two."}}}));
        HomePage* home = openHome();
        QVERIFY(home);
        QSignalSpy loaded(home, &HomePage::marqueeLoaded);
        QVERIFY(loaded.wait(5000));
        QCOMPARE(AuthManager::instance().marqueeText(), QStringLiteral("One. Two."));
        // The cast works because init put a label in place of the real row.
        QCOMPARE(qobject_cast<QLabel*>(home->marquee())->text(), QStringLiteral("One. Two."));
    }

    void meLoggedOutOpensTheLogInPage()
    {
        HomePage* home = openHome(QStringLiteral("/me"));
        QVERIFY(home);
        QCOMPARE(home->tab(), 4);
        // The home page stays under the log-in page, on the tab that was asked for.
        QTRY_COMPARE(app->routeNames(), (QStringList{"/me", "/login"}));
        QVERIFY(qobject_cast<LoginPage*>(app->top()));
    }

    void theTabPagePlugsIn()
    {
        HomeParts parts = HomePage::parts();
        // Starts at a value no hall has, so the 0 expected below proves that the lobby was really
        // asked for.
        int hallAsked = -1;
        parts.lobby = [&hallAsked](int hall) {
            hallAsked = hall;
            auto* lobby = new QLabel(QStringLiteral("lobby"));
            // The second member is the tab's refresh; this lobby has none.
            return HomeTab{lobby, {}};
        };
        // Declared after hallAsked, which the lobby's lambda holds by reference, so this set ends
        // first.
        const origin_pages::ScopedHomeParts lobbyStandIn(parts);
        HomePage* home = openHome();
        QVERIFY(home);
        QCOMPARE(hallAsked, 0);
        QCOMPARE(qobject_cast<QLabel*>(home->tabPage())->text(), QStringLiteral("lobby"));
        QVERIFY(home->tabPage()->isVisible());
        QVERIFY(home->tabPage()->geometry().top() >= home->topBar()->geometry().bottom());
    }

    // Fault: the marquee row keeps a fixed height but hinted at its children's few pixels, so
    // the tab page began under the bar and the row hid the top of the lobby's hall tabs.
    void theTabPageStartsUnderTheMarqueeRow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("tablet") << QSize(768, 1024);
    }
    void theTabPageStartsUnderTheMarqueeRow()
    {
        QFETCH(QSize, size);
        app->nav->resize(size);
        const origin_pages::ScopedHomeParts own(saved);  // the layout's own marquee row
        HomePage* home = openHome();
        QVERIFY(home);
        QVERIFY(home->marquee() && home->tabPage());
        // The row's geometry is compared only after it is shown, when the layout has given it a
        // place.
        QTRY_VERIFY(home->marquee()->isVisible());
        QVERIFY(home->marquee()->geometry().top() > home->topBar()->geometry().bottom());
        // QRect's bottom() is the last pixel row inside the rectangle. A marquee with top 60 and
        // height 30 has bottom 89, and the tab page must start at 90, with neither a gap nor an
        // overlap.
        QCOMPARE(home->tabPage()->geometry().top(), home->marquee()->geometry().bottom() + 1);
        QVERIFY(home->marquee()->height() > 0);
        QVERIFY(app->nav->grab().save(QDir::temp().filePath(
            QStringLiteral("home_under_marquee_%1x%2.png").arg(size.width()).arg(size.height()))));
    }

    void theDrawerRefreshesTheTabWhenItCloses()
    {
        HomeParts parts = HomePage::parts();
        int refreshed = 0;
        // The count goes up only through the tab's own refresh, which the home page calls.
        parts.lobby = [&refreshed](int) { return HomeTab{new QLabel, [&refreshed] { ++refreshed; }}; };
        std::function<void()> drawerRefresh;
        parts.drawer = [&drawerRefresh](std::function<void()> backToHome) {
            // Keeps the callback the home page hands to its drawer, so that the test can call it
            // as a real drawer would.
            drawerRefresh = std::move(backToHome);
            auto* drawer = new QLabel(QStringLiteral("drawer"));
            drawer->setMinimumSize(300, 200);
            return drawer;
        };
        const origin_pages::ScopedHomeParts drawerStandIn(parts);
        test_support::logIn();
        HomePage* home = openHome();
        QVERIFY(home);
        home->menuButton()->click();
        QCOMPARE(app->nav->depth(), 2);
        QVERIFY(drawerRefresh);
        // The drawer's refresh (after its wallet page closed): balances to be fetched again.
        AuthManager::instance().clearAmtNeedReload();
        // Must mark the balances by itself, while the drawer is still open.
        drawerRefresh();
        QVERIFY(AuthManager::instance().amtNeedReload());
        // Logged out in the drawer: closing it shows the log-in controls.
        AuthManager::instance().logout();
        app->nav->pop();
        // One refresh over the whole test, the callback above and the close taken together. A
        // second would mean that the tab loads twice.
        QCOMPARE(refreshed, 1);
        QVERIFY(!home->showsLoggedInBar());
        QVERIFY(home->loginButton());
    }

    void anUpdateIsOffered()
    {
        // The installed version is set below the site's 1.2.0, and both are in place before the
        // page opens, because the page asks for the version by itself.
        app->doubles.packageInfo->versionValue = QStringLiteral("1.0.0");
        app->site.answer("/index/version.json", test_support::Reply::json(R"({"version":"1.2.0"})"));
        HomePage* home = openHome();
        QVERIFY(home);
        QTRY_VERIFY(app->onTop<UpdateDialog>());
        QCOMPARE(app->onTop<UpdateDialog>()->message(), i18n("hasNewVersion") + QStringLiteral(": 1.2.0"));
    }

    // Fault pinned: a theme chosen in the drawer left the bar with the old theme's buttons (their
    // fills, gradients and outlines) until a restart.
    void theBarTakesAThemeChosenInTheDrawer_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("log-in buttons") << false;
        QTest::newRow("wallet card") << true;
    }
    void theBarTakesAThemeChosenInTheDrawer()
    {
        QFETCH(bool, loggedIn);
        // The theme is shared by the whole process; without the guard a failed check would leave
        // the other theme to the tests that follow.
        const auto firstTheme = qScopeGuard([] { ThemeManager::instance().clearForTesting(); });
        // A theme whose log-in button and refresh button look unlike the first theme's.
        const QList<const AppTheme*>& themes = allThemes();
        // Theme 0 is the one the page starts in, so the search begins at 1. It stops at the first
        // theme that differs in both values, one for each row of the table; if there is none,
        // other stays -1 and the test fails below.
        int other = -1;
        for (int i = 1; i < themes.size() && other < 0; ++i) {
            if (themes[i]->loginBtnLg.has_value() != themes[0]->loginBtnLg.has_value() &&
                themes[i]->refreshBtnColor != themes[0]->refreshBtnColor)
                other = i;
        }
        QVERIFY(other > 0);
        // Takes the pictures in a fixed order, so two lists can be compared entry by entry. Logged
        // in there are three (marquee, menu, refresh), logged out four (marquee, menu, log-in,
        // sign-up).
        const auto buttonsOf = [](HomePage* page) {
            QList<QImage> images;
            // The marquee at the start of its round.
            if (auto* marquee = qobject_cast<MarqueeRow*>(page->marquee())) {
                // The text moves with time. Without a common starting point two pictures in the
                // same theme could differ.
                marquee->scroller()->advanceTo(0);
                images << marquee->grab().toImage();
            }
            QList<QWidget*> buttons{page->menuButton()};
            if (auto* card = qobject_cast<AmountCard*>(page->amountCard()))
                buttons << card->refreshButton();
            else
                buttons << page->loginButton() << page->registerButton();
            // A missing button gives an empty picture instead of a crash, and the list keeps its
            // length.
            for (QWidget* button : buttons)
                images << (button ? button->grab().toImage() : QImage());
            return images;
        };
        // The layout's own marquee row.
        const origin_pages::ScopedHomeParts ownParts(saved);
        // Before the page opens, since the session decides whether the bar gets the wallet card or
        // the buttons.
        if (loggedIn)
            test_support::logIn();
        HomePage* home = openHome();
        QVERIFY(home);
        QCOMPARE(home->showsLoggedInBar(), loggedIn);
        QVERIFY(qobject_cast<MarqueeRow*>(home->marquee()));
        const QList<QImage> before = buttonsOf(home);

        engine::Route* drawer = home->openDrawer();
        QVERIFY(drawer);
        auto* settings = drawer->content()->findChild<SettingsPage*>();
        // findChild looks only at descendants, so a drawer whose content is the settings page
        // itself has to be tried separately.
        if (!settings)
            settings = qobject_cast<SettingsPage*>(drawer->content());
        QVERIFY(settings);
        settings->chooseTheme(other);
        QCOMPARE(ThemeManager::instance().currentTheme(), themes[other]);
        // Taken while the drawer is still open: the bar has to change with the choice itself, and
        // closing the drawer may not alter it again.
        const QList<QImage> switched = buttonsOf(home);
        drawer->close();
        QTRY_COMPARE(app->nav->depth(), 1);
        QCOMPARE(buttonsOf(home), switched);

        // As a restart in that theme draws them.
        HomePage* restarted = openHome();
        // A page built from nothing in the new theme shows how the bar should look, so the page
        // that was switched is measured against it.
        QVERIFY(restarted && restarted != home);
        QCOMPARE(buttonsOf(restarted), switched);
        // Without this the comparisons above would also pass if the theme had changed nothing.
        QVERIFY(switched != before);
    }

    // Fault pinned: a home page that went (a log-in leaves a new one) closed the push channel,
    // so the new page's wallet showed no balance pushed after the log-in.
    void thePushChannelFollowsTheSessionNotThePage()
    {
        PushServer push;
        QVERIFY(push.start());
        // The server has to know the token before the log-in, because the channel then connects
        // with it.
        QVERIFY(push.command("token tok-demo demo"));
        SocketIOConnect& channel = SocketIOConnect::instance();
        // The channel is one object for the whole process, so its address and time-out are set
        // before a session can start it.
        channel.setOrigin(push.origin());
        channel.setConnectTimeout(std::chrono::milliseconds(test_support::kPatientMs));
        app->site.answer("/Auth/Login", loginOk(QStringLiteral("tok-demo")));

        HomePage* first = openHome();
        QVERIFY(first);
        QPointer<HomePage> old = first;
        engine::Route* route = app->nav->openNamed(QStringLiteral("/login"));
        auto* page = qobject_cast<LoginPage*>(route->content());
        QVERIFY(page);
        page->accountField()->edit()->setText(QStringLiteral("demo"));
        page->passwordField()->edit()->setText(QStringLiteral("demo1234"));
        page->submit();
        QTRY_VERIFY(!old);
        // The card is there only in the logged-in bar, so waiting for it also waits until the new
        // page has taken up the session.
        QTRY_VERIFY(homePages(*app).size() == 1 && homePages(*app).first()->amountCard());
        QVERIFY(push.waitFor(QStringLiteral("connect demo tok-demo")));
        HomePage* fresh = homePages(*app).first();
        // Sent only after the server has seen the connection and the old page is gone, so the
        // balance can reach the new page alone.
        QVERIFY(push.command(R"(emit demo balance "512.25")"));
        auto* card = qobject_cast<AmountCard*>(fresh->amountCard());
        QVERIFY(card);
        // Only the end of the text is compared, leaving open what the card writes before the
        // number.
        QTRY_VERIFY_WITH_TIMEOUT(card->balanceText().endsWith(QStringLiteral("512.25")), 5000);
        QVERIFY(channel.isConnected());
        // Being connected is not enough, as a channel that was closed and opened again would be
        // too. The server's count shows that it was never dropped.
        QCOMPARE(push.count(QStringLiteral("disconnect demo")), 0);
    }
};

QTEST_MAIN(TstHomeShell)
#include "tst_home_shell.moc"
