// The Malaysia lobby's launches against the scripted site, through the lobby's own controls (a
// grid tile, a platform card, a slide): what each opens by provider and game address, and what
// the download-or-play dialog and the hint box open and move back. The tile's big-screen launch
// from 500 wide is checked with the other layouts' controls (origin_kit/tst_game_launch.cpp), a
// logged-out tap and an expired session with the launcher's other roads (kit/tst_game_launcher.cpp).

#include "dialog/forward_hint_dialog.h"
#include "kit/kit_fixture.h"
#include "lobby_controls.h"
#include "malaysia_app/lobby/game_views.h"
#include "malaysia_app/lobby/my_launch.h"
#include "malaysia_app/widget/dialog_square.h"
#include "pages/game_page.h"
#include "services/game_manager.h"
#include "support/game_session.h"
#include "util/type_util.h"

#include <QJsonObject>
#include <QtTest>

using namespace kit_tests;
using test_support::Reply;
using test_support::aGame;

namespace {

using lobby_controls::Control;

// A launch's answer with the provider's download; no address: none.
Reply launchReply(const QString& gameUrl)
{
    // An empty string becomes a JSON null, which stands for a launch without an address. The
    // qualified call is needed because this function hides the support function of the same name.
    return test_support::launchReply(gameUrl.isEmpty() ? QJsonValue() : QJsonValue(gameUrl), QStringLiteral("https://d/app"));
}

// What a launch opened on top of the stack.
QString openedOn(const engine::Route* route)
{
    // Turns the top route into a word the data rows can hold, so a failed comparison prints what
    // was opened instead. The checks run in turn and the first match wins.
    if (!route)
        return QStringLiteral("nothing");
    QWidget* content = route->content();
    if (qobject_cast<GamePage*>(content))
        return QStringLiteral("GamePage");
    if (qobject_cast<ForwardHintDialog*>(content))
        return QStringLiteral("ForwardHintDialog");
    // The square frame alone does not decide it: only one whose child is the download-or-play
    // choice gets this name, and other frames fall through to the box check.
    if (auto* frame = qobject_cast<DialogSquare*>(content); frame && qobject_cast<DownloadOrPlay*>(frame->child()))
        return QStringLiteral("download-or-play");
    // The box's text is part of the name, so a box with the wrong message fails the comparison
    // too.
    if (const std::optional<Box> box = boxOf(route))
        return QStringLiteral("box: ") + box->text;
    return QStringLiteral("something else");
}

}  // namespace

// Each test calls start(), scripts a launch answer if it needs its own, taps a control on the
// lobby page and then looks at the top route, the launched addresses or the site's request counts.
class TstGameLaunch : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> f;

    // Builds the fixture before anything that uses it, and opens the lobby before any control is
    // put on its page. A test that wants another launch answer sets it after this call and before
    // the tap, so that the default session answers do not replace it.
    void start(int width = 390, bool loggedIn = true)
    {
        f = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.loggedIn = loggedIn});
        useLayout(AppVersion::my);
        // These two flags are reached through instance() and not through the fixture, so they are
        // set for each test rather than trusted to hold their starting values.
        AuthManager::instance().app().transferSettingsOn = false;
        GameManager::instance().inGame = false;
        openWindow(*f, QSize(width, 800));
        f->nav->openNamed(QStringLiteral("/lobby"));
        // The provider balance of 120 is the amount the closing test later expects to see moved
        // back.
        test_support::answerGameSession(
            f->site, {.providerBalance = 120, .downloadUrl = QStringLiteral("https://d/app")});
    }

    // The control on the lobby page, holding the one game; then a tap on it.
    void tap(Control control, const Game& game) { lobby_controls::tap(lobby_controls::put(f->top(), control, game)); }

    // Adds both launch addresses, so a check for 1 also fails when a tap launches once through
    // each of them.
    int launches() const
    {
        return f->site.count("/PluginApi/launchGameMobile") + f->site.count("/PluginApi/launchGame");
    }

private slots:
    // The order matters: the navigator goes first, while the site is still there to answer, then
    // any leave a game page has begun is waited for, and only then is the fixture destroyed. If
    // the wait fails the macro returns, and f stays until the next start() replaces it.
    void cleanup()
    {
        if (f)
            f->nav.reset();
        QTRY_COMPARE(GamePage::leavesInFlight(), 0);
        f.reset();
    }
    // start() switches the layout kit to the Malaysia layout; this puts it back before the
    // shutdown.
    void cleanupTestCase()
    {
        kit::resetLayoutKitForTesting();
        test_support::shutDown();
    }

    // Three controls, two addresses and three providers give 18 rows, and the three single rows at
    // the end make 21. Controls and providers travel as ints and are cast back in the test.
    void whatALaunchOpens_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("maker");
        QTest::addColumn<QString>("gameUrl");
        QTest::addColumn<QString>("opens");
        const QString page = "GamePage", hint = "ForwardHintDialog", choice = "download-or-play";
        // The expected text comes from the function that supplies the hint, so a change of wording
        // does not break these rows.
        const QString box = QStringLiteral("box: ") + type_util::getReloadHintText(GameMaker::b2b);
        struct Row {
            Control control;
            const char* name;
        };
        // The control decides as much as the provider does: jili opens the game page from all
        // three, while the other two providers split between the tile and the rest.
        for (Row c : {Row{Control::tile, "tile"}, Row{Control::list, "list"}, Row{Control::slider, "slider"}}) {
            const bool tile = c.control == Control::tile;
            for (const QString& url : {QStringLiteral("https://g"), QString()}) {
                const char* with = url.isEmpty() ? "no address" : "an address";
                QTest::addRow("%s, jili, %s", c.name, with) << int(c.control) << int(GameMaker::jili) << url << page;
                // The tile offers the choice with or without an address. From the list or a slide,
                // mega888 opens the hint dialog when there is an address and the game page when
                // there is none.
                QTest::addRow("%s, mega888, %s", c.name, with)
                    << int(c.control) << int(GameMaker::mega888) << url
                    << (tile ? choice : url.isEmpty() ? page : hint);
                QTest::addRow("%s, b2b, %s", c.name, with)
                    << int(c.control) << int(GameMaker::b2b) << url << (tile ? box : url.isEmpty() ? page : hint);
            }
        }
        // A provider of the window set that is not an outside provider: the list and slides show it
        // in the client.
        QTest::addRow("tile, pussy") << int(Control::tile) << int(GameMaker::pussy) << "https://g" << choice;
        QTest::addRow("list, pussy") << int(Control::list) << int(GameMaker::pussy) << "https://g" << page;
        QTest::addRow("slider, kiss918") << int(Control::slider) << int(GameMaker::kiss918) << "https://g" << page;
    }
    void whatALaunchOpens()
    {
        QFETCH(int, control);
        QFETCH(int, maker);
        QFETCH(QString, gameUrl);
        QFETCH(QString, opens);
        start();
        // Replaces the default answer from start(), so it has to come after it and before the tap.
        f->site.answer("/PluginApi/launchGameMobile", launchReply(gameUrl));
        tap(Control(control), aGame(GameMaker(maker)));
        // Waits for the request first and the opened route second, since the route can only follow
        // the answer. By then the credit must have been moved in exactly once, whatever was
        // opened.
        QTRY_COMPARE(launches(), 1);
        QTRY_COMPARE(openedOn(f->nav->current()), opens);
        QCOMPARE(f->site.count("/PluginApi/transferIn"), 1);
    }

    // The download address comes first in each list because its button is clicked first. The
    // script row lets the device open everything, so its refusal does not come from the launcher.
    void downloadOrPlayOpensOutsideAndStaysOpen_data()
    {
        QTest::addColumn<QString>("gameUrl");
        QTest::addColumn<bool>("deviceOpensApps");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("refused");
        QTest::newRow("web game") << "https://g/play" << false << QStringList{"https://d/app", "https://g/play"} << false;
        QTest::newRow("app the device has") << "mega888://play" << true << QStringList{"https://d/app", "mega888://play"} << false;
        QTest::newRow("app the device lacks") << "mega888://play" << false << QStringList{"https://d/app"} << true;
        QTest::newRow("script") << "javascript:alert(1)" << true << QStringList{"https://d/app"} << true;
    }
    void downloadOrPlayOpensOutsideAndStaysOpen()
    {
        QFETCH(QString, gameUrl);
        QFETCH(bool, deviceOpensApps);
        QFETCH(QStringList, opened);
        QFETCH(bool, refused);
        start();
        f->doubles.urlLauncher->canLaunchAnswer = [deviceOpensApps](const QUrl& url) {
            return url.scheme().startsWith(QLatin1String("http")) || deviceOpensApps;
        };
        f->site.answer("/PluginApi/launchGameMobile", launchReply(gameUrl));
        tap(Control::tile, aGame(GameMaker::mega888));
        QTRY_VERIFY(f->onTop<DownloadOrPlay>());
        // The pointer is kept so that the end of the test can tell that this same dialog is still
        // on top, and not a new one like it.
        DownloadOrPlay* dialog = f->onTop<DownloadOrPlay>();
        QTest::mouseClick(dialog->downloadButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->playButton(), Qt::LeftButton);
        // The addresses are read straight after the clicks, with no wait, so both buttons must
        // reach the launcher within the click itself.
        QStringList launched;
        for (const QUrl& url : f->doubles.urlLauncher->launchedUrls())
            launched.append(url.toString());
        QCOMPARE(launched, opened);
        if (refused)
            QCOMPARE(openedOn(f->nav->current()), QStringLiteral("box: This device cannot open it."));
        else
            QCOMPARE(f->onTop<DownloadOrPlay>(), dialog);
    }

    // Its close button moves the provider wallet's credit back before both boxes close.
    void closingTheChoiceBringsTheCreditBack()
    {
        // Uses the session answers from start() unchanged, so the provider wallet holds 120.
        start();
        tap(Control::tile, aGame(GameMaker::mega888));
        QTRY_VERIFY(f->onTop<DownloadOrPlay>());
        DownloadOrPlay* dialog = f->onTop<DownloadOrPlay>();
        const QStringList before = f->routeNames();
        // The spy has to exist before close() is called, or a signal sent at once would be lost.
        QSignalSpy closed(dialog, &DownloadOrPlay::closed);
        dialog->close();
        dialog->close();  // a second tap sends nothing more
        QVERIFY(closed.wait(5000));
        QCOMPARE(f->site.count("/PluginApi/transferOut"), 1);
        QCOMPARE(f->site.requestsTo("/PluginApi/transferOut").first().json().value("amount").toDouble(), 120.0);
        // Exactly one route may go, the top one: three names before would leave the first two.
        QCOMPARE(f->routeNames(), before.mid(0, before.size() - 1));
    }

    // A tile with b2b opens the hint box whether or not there is an address, so the rows differ
    // only in what its OK button does. When the device lacks the app, the download address is
    // opened in its place.
    void hintBoxOpensTheGameOutside_data()
    {
        QTest::addColumn<QString>("gameUrl");
        QTest::addColumn<bool>("deviceOpensApps");
        QTest::addColumn<QString>("opened");  // empty: nothing
        QTest::newRow("web game: the browser") << "https://g/play" << false << "https://g/play";
        QTest::newRow("the provider's app") << "b2b://play" << true << "b2b://play";
        QTest::newRow("no app: the download in the browser") << "b2b://play" << false << "https://d/app";
        QTest::newRow("no address: nothing") << "" << true << "";
    }
    void hintBoxOpensTheGameOutside()
    {
        QFETCH(QString, gameUrl);
        QFETCH(bool, deviceOpensApps);
        QFETCH(QString, opened);
        start();
        f->doubles.urlLauncher->canLaunchAnswer = [deviceOpensApps](const QUrl& url) {
            return url.scheme().startsWith(QLatin1String("http")) || deviceOpensApps;
        };
        f->site.answer("/PluginApi/launchGameMobile", launchReply(gameUrl));
        tap(Control::tile, aGame(GameMaker::b2b));
        // The box has to be on top before the lines below read its title and button, as they use
        // the optional without checking it again.
        QTRY_VERIFY(boxOf(f->nav->current()));
        QCOMPARE(boxOf(f->nav->current())->title, QStringLiteral("Notice"));
        QTest::mouseClick(boxOf(f->nav->current())->ok, Qt::LeftButton);
        // Only the last launched address is compared. For an empty list value() is asked for index
        // -1 and gives an empty QUrl, so the comparison fails without reading outside the list.
        const QList<QUrl> launched = f->doubles.urlLauncher->launchedUrls();
        if (opened.isEmpty())
            QVERIFY(launched.isEmpty());
        else
            QCOMPARE(launched.value(launched.size() - 1).toString(), opened);
    }
};

QTEST_MAIN(TstGameLaunch)
#include "tst_game_launch.moc"
