// The default layout's app download page: which cards show for the addresses the site gives, the
// update line, the demo build's note, what a download button opens, and the back arrow that
// returns to the home page alone.

#include "support/origin_page_fixture.h"

#include "engine/qr_view.h"
#include "pages/app_dl_page.h"
#include "kit/page_scaffold.h"
#include "services/version_updater.h"

#include <QAbstractButton>
#include <QLabel>

using namespace page_tests;

namespace {

// A null string leaves its key out of the data, while an empty one is sent as an empty value. So
// `{}` in a row stands for an address the site does not give, and `""` for one it gives blank.
Reply addresses(const QString& ios, const QString& android)
{
    QJsonObject data;
    if (!ios.isNull())
        data.insert("ios_app_url", ios);
    if (!android.isNull())
        data.insert("android_app_url", android);
    return Reply::envelope(data);
}

// Gives the page once `loaded` has come, or nullptr when the spy's wait runs out. The spy is set
// after the page is opened, so the signal must come later, from the event loop. A refused or
// failed answer must raise it too, since the tests check the returned page in those rows as well.
AppDlPage* openPage(test_support::AppFixture& f)
{
    auto* page = new AppDlPage;
    f.nav->openPage(page);
    QSignalSpy loaded(page, &AppDlPage::loaded);
    return loaded.wait() ? page : nullptr;
}

// Found by its translated title, so the language must not change between building the card and
// this search. The result is nullptr when no button bears that title.
QAbstractButton* downloadButton(QWidget* card)
{
    for (auto* button : card->findChildren<QAbstractButton*>())
        if (button->text() == i18n("dlTitle"))
            return button;
    return nullptr;
}

// The line of `card` that reads the text of `key`; nullptr when the card has none.
QLabel* lineOf(QWidget* card, const char* key)
{
    for (auto* line : card->findChildren<QLabel*>())
        if (line->text() == i18n(key))
            return line;
    return nullptr;
}

}  // namespace

class TstAppDlPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this by its name, once, after the last row of the last test. Under another
    // name it would run as a test of its own.
    void cleanupTestCase() { test_support::shutDown(); }

    void aCardForEachAddress_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ios");
        QTest::addColumn<bool>("android");
        const QString ios = QStringLiteral("https://apps.example/ios");
        const QString android = QStringLiteral("https://apps.example/app.apk");
        QTest::newRow("both") << addresses(ios, android) << true << true;
        QTest::newRow("iOS only") << addresses(ios, {}) << true << false;
        QTest::newRow("Android only") << addresses({}, android) << false << true;
        QTest::newRow("empty addresses") << addresses("", "") << false << false;
        // A reply in the usual envelope, but with code 2 and no data. The next row fails one level
        // lower, with status 500 and a body that has no envelope at all.
        QTest::newRow("refused") << Reply::envelope(QJsonValue::Null, 2, "No") << false << false;
        QTest::newRow("failed") << Reply::json("{}", 500) << false << false;
    }
    void aCardForEachAddress()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, ios);
        QFETCH(bool, android);
        Fixture f;
        // The answer has to stand before the page opens, because the page asks for the addresses
        // by itself.
        f.site.answer("/Site/downloadApp", reply);
        AppDlPage* page = openPage(f);
        QVERIFY(page);
        // A card that is not offered is a null pointer, not a hidden widget, so presence is
        // compared as a bool. For "iOS only" this reads true here and false on the next line.
        QCOMPARE(page->iosCard() != nullptr, ios);
        QCOMPARE(page->androidCard() != nullptr, android);
        if (ios)
            QCOMPARE(page->iosCard()->findChild<engine::QrView*>()->data(), QStringLiteral("https://apps.example/ios"));
        QVERIFY(!f.message());  // a failed load is not told
    }

    void updateLineAndDemoNote_data()
    {
        // Three states are told apart: a newer version, none, and an optional without a value when
        // nothing has been checked. The last must show no update line, just like false.
        QTest::addColumn<std::optional<bool>>("updateNeeded");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<bool>("note");
        QTest::newRow("newer version, demo build") << std::optional<bool>(true) << "dev" << true << true;
        QTest::newRow("up to date") << std::optional<bool>(false) << "dev" << false << true;
        QTest::newRow("not checked") << std::optional<bool>() << "brul" << false << false;
        // "Dev" differs from "dev" only in its capital, and the demo note must stay away. The
        // update line does not depend on the name and still shows.
        QTest::newRow("letter case counts") << std::optional<bool>(true) << "Dev" << true << false;
    }
    void updateLineAndDemoNote()
    {
        QFETCH(std::optional<bool>, updateNeeded);
        QFETCH(QString, appName);
        QFETCH(bool, hint);
        QFETCH(bool, note);
        Fixture f;
        // Both values live in singletons, outside the fixture, and are set before the page is
        // opened so that its cards are built from them.
        VersionUpdater::instance().updateNeeded = updateNeeded;
        AuthManager::instance().app().appName = appName;
        f.site.answer("/Site/downloadApp", addresses("https://apps.example/ios", "https://apps.example/a.apk"));
        AppDlPage* page = openPage(f);
        QVERIFY(page);
        // The update line belongs to both cards alike, so the same expectation is checked on each.
        for (QWidget* card : {page->iosCard(), page->androidCard()})
            QCOMPARE(lineOf(card, "updateHint") != nullptr, hint);
        // The demo note concerns the iOS card alone. The Android card must lack it in each row,
        // even where `note` is true.
        QCOMPARE(lineOf(page->iosCard(), "demoIsNoIpa") != nullptr, note);
        QVERIFY(!lineOf(page->androidCard(), "demoIsNoIpa"));
        // The singleton outlives this row's fixture, so the value goes back to "not checked" for
        // whatever runs next.
        VersionUpdater::instance().updateNeeded.reset();
    }

    // A store's own scheme opens in its app when the device has it; what may not leave the
    // client (a script) is refused and told.
    void aDownloadOpensItsAddressOutside_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("web") << "https://apps.example/app.apk" << true;
        QTest::newRow("a store the device opens") << "itms-services://?action=download" << true;
        QTest::newRow("a script") << "javascript:alert(1)" << false;
    }
    void aDownloadOpensItsAddressOutside()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        Fixture f;
        // Only this scheme is added to those the device can open. The script row has no such entry
        // and must end in the refusal.
        f.doubles.urlLauncher->launchableSchemes.insert(QStringLiteral("itms-services"));
        f.site.answer("/Site/downloadApp", addresses({}, address));
        AppDlPage* page = openPage(f);
        QVERIFY(page);
        QTest::mouseClick(downloadButton(page->androidCard()), Qt::LeftButton);
        // Read straight after the click with no wait, so the launch has to happen within the click
        // itself.
        const QList<QUrl> urls = f.doubles.urlLauncher->launchedUrls();
        QCOMPARE(urls.size(), opened ? 1 : 0);
        if (opened) {
            QCOMPARE(urls.first(), QUrl(address));
            // The address must be handed to another application, not shown in a view inside the
            // client.
            QCOMPARE(f.doubles.urlLauncher->launches.first().mode, platform::LaunchMode::ExternalApplication);
        }
        // An opened address must leave no message at all, and a refused one must give exactly this
        // text.
        QCOMPARE(f.message(), opened ? std::nullopt : std::optional<QString>(i18n("deviceNotSupport")));
    }

    void theBackArrowReturnsToTheHomePageAlone()
    {
        test_support::AppFixture f({.loggedIn = true});
        // The layout is chosen before the window opens, so that the home page and the routes above
        // it belong to it.
        kit_tests::useLayout(AppVersion::origin);
        engine::Navigator* nav = kit_tests::openWindow(f);
        nav->openNamed(QStringLiteral("/promotion"));
        auto* page = new AppDlPage;
        nav->openPage(page, QStringLiteral("/app"));
        // The stack is now the home page, "/promotion" and "/app". An ordinary step back would
        // leave the first two, so ending with "/" alone shows that the arrow clears the whole
        // stack.
        QCOMPARE(f.routeNames().size(), 3);
        QTRY_VERIFY(page->scaffold()->backButton()->isVisible());
        QTest::mouseClick(page->scaffold()->backButton(), Qt::LeftButton);
        QTRY_COMPARE(f.routeNames(), QStringList{QStringLiteral("/")});
        // A new home page, not the one the stack began with.
        QVERIFY(f.top()->objectName() == QStringLiteral("/"));
    }
};

QTEST_MAIN(TstAppDlPage)
#include "tst_app_dl_page.moc"
