// The three dialogs the default home page and its drawer open: the update prompt (opens only a
// usable store address, and closes then), the contacts sheet (QR codes, links it may open) and
// the pop-up carousel (turns by itself and wraps from the last page to the first).

#include "component/linear_button.h"
#include "component/origin_style.h"
#include "dialog/contactus_dialog.h"
#include "dialog/popup_dialog.h"
#include "dialog/update_dialog.h"
#include "doubles/manual_clock.h"
#include "engine/network_image.h"
#include "engine/qr_view.h"
#include "kit/button.h"
#include "kit/page_cycle.h"
#include "kit/panel.h"
#include "services/version_updater.h"
#include "shell_fixture.h"

#include <QDir>
#include <QAbstractButton>
#include <QAbstractScrollArea>

using namespace shell_tests;

// Opens each dialog over the fixture's first page, acts on it as a player would and reads the
// effect from test doubles: the scripted site counts or holds requests, the launcher records the
// addresses it is given, and a manual clock turns the carousel. Each dialog's static show returns
// its route, whose content is cast back to the dialog type. The signals updateAnswered and loaded
// tell when a site's answer has been handled. Where the ground behind the words matters, the tests
// grab a picture and read single pixels.
class TstShellDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

private slots:
    void init()
    {
        // A window is asked for because isVisible, which the sheet and panel tests check, is true
        // only for widgets whose parents are shown too.
        app = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = true});
        useDefaultLayout();
    }
    void cleanupTestCase() { closeDatabases(); }
    void cleanup() { app.reset(); }

    void updateOpensTheStore_data()
    {
        QTest::addColumn<QJsonValue>("addresses");
        QTest::addColumn<QString>("opened");
        QTest::newRow("store address") << QJsonValue(QJsonObject{{"ios_app_url", "https://store.example/app"}})
                                       << "https://store.example/app";
        // Only ios_app_url counts in this test, so a record that holds just the Android address is
        // treated as having none.
        QTest::newRow("no store address") << QJsonValue(QJsonObject{{"android_app_url", "https://x"}}) << "";
        QTest::newRow("empty store address") << QJsonValue(QJsonObject{{"ios_app_url", ""}}) << "";
        // A null answer must end like a record without the address: nothing is opened and the
        // prompt stays.
        QTest::newRow("no record") << QJsonValue(QJsonValue::Null) << "";
        // A file or script address is never opened, whatever the site names.
        QTest::newRow("file address") << QJsonValue(QJsonObject{{"ios_app_url", "file:///etc/passwd"}}) << "";
        QTest::newRow("script address") << QJsonValue(QJsonObject{{"ios_app_url", "javascript:alert(1)"}}) << "";
    }
    void updateOpensTheStore()
    {
        QFETCH(QJsonValue, addresses);
        QFETCH(QString, opened);
        // Set before show, because the prompt's message is made from it and must end in ": 2.1.0".
        VersionUpdater::instance().version = QStringLiteral("2.1.0");
        app->site.answer("/Site/downloadApp", ok(addresses));
        // A QPointer, since the route may be deleted once it closes and then reads as null. The
        // last check accepts either a null or an inactive route as closed.
        QPointer<engine::Route> route = UpdateDialog::show(app->firstPage);
        auto* dialog = qobject_cast<UpdateDialog*>(route->content());
        QVERIFY(dialog);
        QCOMPARE(dialog->message(), i18n("hasNewVersion") + QStringLiteral(": 2.1.0"));
        QSignalSpy answered(dialog, &UpdateDialog::updateAnswered);
        dialog->okButton()->click();
        QVERIFY(answered.wait(5000));
        const QList<QUrl> launched = app->doubles.urlLauncher->launchedUrls();
        // An empty column means that nothing may be launched. The prompt must then still be the
        // active route, ready for another tap.
        if (opened.isEmpty()) {
            QVERIFY(launched.isEmpty());
            QVERIFY(route && route->isActive());
            // Every tap asks again.
            dialog->okButton()->click();
            QTRY_COMPARE(app->site.count("/Site/downloadApp"), 2);
        } else {
            QCOMPARE(launched, QList<QUrl>{QUrl(opened)});
            // The address alone would also match if the store were opened inside the app, so the
            // mode is checked with it.
            QCOMPARE(app->doubles.urlLauncher->launches.first().mode, platform::LaunchMode::ExternalApplication);
            QTRY_VERIFY(!route || !route->isActive());
        }
    }

    // An answer after the prompt was dismissed still opens the store.
    void aLateAnswerStillOpensTheStore()
    {
        // Held before the tap, so that the request goes out but stays unanswered until release.
        // The prompt can be dismissed in between.
        app->site.hold("/Site/downloadApp");
        app->site.answer("/Site/downloadApp", ok(QJsonObject{{"ios_app_url", "https://store.example/a"}}));
        QPointer<engine::Route> route = UpdateDialog::show(app->firstPage);
        qobject_cast<UpdateDialog*>(route->content())->okButton()->click();
        // The request must have reached the site before the prompt is dismissed; otherwise the
        // test could pass over a request that was still to be sent.
        QTRY_COMPARE(app->site.waiting("/Site/downloadApp"), 1);
        tapBeside(app->nav.get());
        // A null pointer shows that the route is destroyed and not merely inactive, so the answer
        // released next arrives with the prompt gone.
        QTRY_VERIFY(!route);
        app->site.release("/Site/downloadApp");
        QTRY_COMPARE(app->doubles.urlLauncher->launchedUrls(), QList<QUrl>{QUrl("https://store.example/a")});
    }

    void isLink_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("link");
        QTest::newRow("https") << "https://x" << true;
        QTest::newRow("http") << "http://x.example/chat" << true;
        QTest::newRow("capital scheme") << "HTTP://x" << false;
        QTest::newRow("no scheme") << "www.x" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
    }
    void isLink()
    {
        QFETCH(QString, text);
        QFETCH(bool, link);
        QCOMPARE(ContactusDialog::isLink(text), link);
    }

    void contactRows_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("visitor") << false << QByteArray("/Index/im");
        QTest::newRow("member") << true << QByteArray("/Me/im");
    }
    void contactRows()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QByteArray, path);
        // The login comes before show, because the sheet asks the site as it opens and the login
        // state decides which of the two addresses is asked.
        if (loggedIn)
            test_support::logIn();
        // One contact for each case. The first has a web link and gets a QR code and an underlined
        // text that opens it, the second has a link that is no web address and gets the QR code
        // only, and the third has no link and gets neither.
        const QJsonArray contacts{
            QJsonObject{{"type", "Line"}, {"title", "Desk"}, {"link", "https://chat.example/desk"}},
            QJsonObject{{"type", "WeChat"}, {"title", "Agent"}, {"link", "www.x"}},
            QJsonObject{{"type", "Phone"}, {"title", "Call us"}},
        };
        app->site.answer(path, ok(contacts));
        engine::Route* route = ContactusDialog::show(app->firstPage);
        auto* sheet = qobject_cast<ContactusDialog*>(route->content());
        QVERIFY(sheet);
        // Busy means that the answer is still to come, so the spy attached next cannot miss the
        // loaded signal.
        QVERIFY(sheet->busy());
        QSignalSpy loaded(sheet, &ContactusDialog::loaded);
        QVERIFY(loaded.wait(5000));
        QCOMPARE(app->site.count(path), 1);
        const QList<QWidget*> rows = sheet->rows();
        QCOMPARE(rows.size(), 3);
        // A QR code for every contact with a link, web address or not.
        QVERIFY(rows[0]->findChild<engine::QrView*>());
        QCOMPARE(rows[1]->findChild<engine::QrView*>()->data(), QStringLiteral("www.x"));
        QVERIFY(!rows[2]->findChild<engine::QrView*>());
        const auto link = [&](int row) { return rows[row]->findChild<kit::Button*>(); };
        QVERIFY(link(0)->look().text.underline);
        QVERIFY(!link(1)->look().text.underline);
        // The two dead rows are clicked before the live one, so a launch caused by either would
        // show in the empty list check.
        link(1)->click();
        link(2)->click();
        QVERIFY(app->doubles.urlLauncher->launches.isEmpty());
        link(0)->click();
        QCOMPARE(app->doubles.urlLauncher->launchedUrls(), QList<QUrl>{QUrl("https://chat.example/desk")});
    }

    // Regression: the rows' holder cleared its ground to transparent, so the page beneath showed
    // through the sheet, undimmed, with the contacts' white texts and QR codes over it.
    void contactsSheetIsDarkBehindItsRows()
    {
        app->site.answer("/Index/im", ok(QJsonArray{QJsonObject{{"type", "Line"}, {"title", "Desk"}, {"link", "https://x"}}}));
        engine::Route* route = ContactusDialog::show(app->firstPage);
        auto* sheet = qobject_cast<ContactusDialog*>(route->content());
        QSignalSpy loaded(sheet, &ContactusDialog::loaded);
        QVERIFY(loaded.wait(5000));
        auto* rows = sheet->findChild<QAbstractScrollArea*>();
        QVERIFY(rows && rows->isVisible());
        // The whole navigator is grabbed, with the page beneath the sheet in it, so a see-through
        // ground would give other colours than the panel's.
        const QImage image = app->nav->grab().toImage();
        // Below the one row and beside it, inside the scrolling part of the sheet.
        const QRect area(rows->mapTo(app->nav.get(), QPoint(0, 0)), rows->size());
        // Three points just inside the scrolling area: its two bottom corners, and its left edge
        // level with a spot 5 pixels below the top of the row. The offsets of 2 pixels keep them
        // off the border.
        for (const QPoint at : {area.bottomLeft() + QPoint(2, -2), area.bottomRight() + QPoint(-2, -2),
                                QPoint(area.left() + 2, sheet->rows().first()->mapTo(app->nav.get(), QPoint(0, 5)).y())})
            QCOMPARE(image.pixelColor(at), originStyles().contact.panel);
    }

    void popUpsTurnAndWrap()
    {
        // The carousel is timed by this clock, so no real time has to pass, and each advance of
        // 5000 brings one turn.
        test_doubles::ManualClock clock;
        QList<PopupAnnouncement> list;
        for (const char* title : {"One", "Two", "Three"}) {
            PopupAnnouncement a;
            a.title = QString::fromLatin1(title);
            a.content = QStringLiteral("text");
            list.append(a);
        }
        engine::Route* route = PopupDialog::show(app->firstPage, list, clock);
        auto* popup = qobject_cast<PopupDialog*>(route->content());
        QVERIFY(popup);
        QCOMPARE(popup->pageCount(), 3);
        QCOMPARE(popup->currentPage(), 0);
        clock.advance(5000);
        QCOMPARE(popup->currentPage(), 1);
        clock.advance(5000);
        QCOMPARE(popup->currentPage(), 2);
        // Page 2 is the last of three, so the third turn has to give 0.
        clock.advance(5000);
        QCOMPARE(popup->currentPage(), 0);
        // A swipe with false goes back one page, and from page 0 that wraps to 2.
        popup->swipe(false);
        QCOMPARE(popup->currentPage(), 2);
        // OK closes it, and nothing turns any more.
        popup->okButton()->click();
        // A depth of 1 is the first page alone, so the pop-up's route has left the navigator.
        QTRY_COMPARE(app->nav->depth(), 1);
        // The clock is a local of this test, so no timer of the dialog may still be running on it
        // when the test returns.
        QTRY_COMPARE(clock.activeTimers(), 0);
    }

    void markupIsShownAsItsWords()
    {
        PopupAnnouncement a;
        // The title is shown as written, so "<5%>" must survive. The content is read as markup:
        // its p and b tags vanish and "Double your deposit" is left.
        a.title = QStringLiteral("Bonus <5%>");
        a.content = QStringLiteral("<p>Double <b>your</b> deposit</p>");
        engine::Route* route = PopupDialog::show(app->firstPage, {a});
        auto* popup = qobject_cast<PopupDialog*>(route->content());
        QStringList shown;
        for (auto* text : popup->page(0)->findChildren<OutlinedText*>())
            shown << text->text();
        QCOMPARE(shown, (QStringList{"Bonus <5%>", "Double your deposit"}));
    }

    // Fault: the announcement had no ground: its picture, its outlined words and its OK lay
    // straight on the lobby's tiles and could not be read.
    void theAnnouncementLiesOnAPanel_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::newRow("with a picture") << true;
        QTest::newRow("words only") << false;
    }
    void theAnnouncementLiesOnAPanel()
    {
        QFETCH(bool, picture);
        PopupAnnouncement a;
        a.title = QStringLiteral("Welcome Bonus");
        a.content = QStringLiteral("Double your first deposit today!");
        if (picture)
            a.imagePath = QStringLiteral("https://img.example/a.png");
        engine::Route* route = PopupDialog::show(app->firstPage, {a});
        auto* popup = qobject_cast<PopupDialog*>(route->content());
        QVERIFY(popup);
        kit::Panel* panel = popup->panel();
        QVERIFY(panel && panel->isVisible());
        QVERIFY(panel->look().fill);
        // Lets posted layout requests run, so that the positions and sizes read below are settled.
        QCoreApplication::processEvents();
        // Gives a widget's rectangle in the navigator's coordinates, so that widgets with
        // different parents can be compared. The contains check accepts shared edges.
        const auto box = [this](const QWidget* w) { return QRect(w->mapTo(app->nav.get(), QPoint(0, 0)), w->size()); };
        for (const QWidget* part : {static_cast<const QWidget*>(popup->page(0)), static_cast<const QWidget*>(popup->okButton())})
            QVERIFY2(box(panel).contains(box(part)), part->metaObject()->className());
        // Its ground is opaque beside the words and between them and the button.
        const QImage shot = panel->grab().toImage();
        // The page is mapped to the panel because the picture holds the panel alone. In a grab of
        // the navigator the lobby behind would fill a see-through spot and make it read as opaque.
        const QRect page = QRect(popup->page(0)->mapTo(panel, QPoint(0, 0)), popup->page(0)->size());
        // One point is 2 pixels inside the page's left edge at half its height, the other 4 pixels
        // below the page at half its width.
        for (const QPoint at : {QPoint(page.left() + 2, page.center().y()), QPoint(page.center().x(), page.bottom() + 4)})
            QCOMPARE(shot.pixelColor(at).alpha(), 255);
        // Leaves a picture of each row in the temporary directory, popup_panel_1.png with the
        // image and popup_panel_0.png without, so neither row overwrites the other. A failed save
        // fails the test.
        QVERIFY(app->nav->grab().save(QDir::temp().filePath(QStringLiteral("popup_panel_%1.png").arg(picture))));
        route->close();
        QTRY_COMPARE(app->nav->depth(), 1);
    }

    void aPictureOpensItsAddress()
    {
        PopupAnnouncement withLink;
        withLink.imagePath = QStringLiteral("https://img.example/a.png");
        withLink.url = QStringLiteral("https://promo.example/");
        PopupAnnouncement textOnly;
        textOnly.title = QStringLiteral("Only words");
        engine::Route* route = PopupDialog::show(app->firstPage, {withLink, textOnly});
        auto* popup = qobject_cast<PopupDialog*>(route->content());
        QWidget* picture = popup->page(0)->findChild<engine::NetworkImage*>();
        QVERIFY(picture);
        // An announcement without an image path gets no picture widget at all, so there is nothing
        // on its page to click for an address.
        QVERIFY(!popup->page(1)->findChild<engine::NetworkImage*>());
        // A mouse event is sent to the picture itself, so the widget has to react to the click and
        // not only the page around it.
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        QCOMPARE(app->doubles.urlLauncher->launchedUrls(), QList<QUrl>{QUrl("https://promo.example/")});
    }
};

QTEST_MAIN(TstShellDialogs)
#include "tst_shell_dialogs.moc"
