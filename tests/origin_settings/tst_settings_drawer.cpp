// The default layout's settings drawer on the home page, against a scripted site: the rows a
// session and the build allow, what each row opens (pages that plugged in, the dialogs, the
// named app-download route), the unread badge and a count that comes too late, the language and
// theme lists, the log-out and the cache cleaning.

#include "component/drop_down_picker.h"
#include "dialog/change_pwd_dialog.h"
#include "dialog/contactus_dialog.h"
#include "dialog/feedback_dialog.h"
#include "dialog/model_dialog.h"
#include "engine/image_cache.h"
#include "kit/list_view.h"
#include "pages/origin_page_table.h"
#include "pages/settings_page.h"
#include "services/app_preference.h"
#include "services/settings.h"
#include "shell/shell_fixture.h"
#include "support/client_requests.h"
#include "util/theme/theme_manager.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <list>

using namespace shell_tests;
using namespace std::chrono_literals;
using Row = SettingsPage::Row;
using default_routes::Page;

Q_DECLARE_METATYPE(SettingsPage::Row)
Q_DECLARE_METATYPE(default_routes::Page)

namespace {

// A page that plugged in: a plain widget named after its page.
QWidget* fakePage(const QString& name)
{
    auto* page = new QLabel(name);
    page->setObjectName(name);
    return page;
}

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

}  // namespace

class TstSettingsDrawer : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    // Stand-ins for this test, taken out again newest first.
    std::list<origin_pages::ScopedPage> standIns;

    HomePage* openHome() { return shell_tests::openHome(*app); }
    SettingsPage* openDrawer(HomePage* home)
    {
        home->menuButton()->click();
        return app->onTop<SettingsPage>();
    }
    // A stand-in page for this test.
    void plug(Page page)
    {
        const QString name = QStringLiteral("page%1").arg(int(page));
        standIns.emplace_back(page, [name] { return fakePage(name); });
    }
    QWidget* topPage() const { return app->nav->current() ? app->nav->current()->content() : nullptr; }

private slots:
    void init()
    {
        app = shellApp({390, 844});
        ThemeManager::instance().clearForTesting();
    }
    void cleanupTestCase() { closeDatabases(); }
    void cleanup()
    {
        while (!standIns.empty())
            standIns.pop_back();
        ThemeManager::instance().clearForTesting();
        app.reset();
    }

    void rowsOfASessionAndABuild_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("version2");
        QTest::addColumn<bool>("transfers");
        QTest::addColumn<QList<Row>>("rows");
        const QList<Row> loggedOut{Row::contactUs, Row::cleanCache, Row::appDownload};
        QTest::newRow("logged out") << false << true << true << loggedOut;
        QTest::newRow("logged in, site version 2")
            << true << true << true
            << QList<Row>{Row::myWallet, Row::changePassword, Row::gamePointCenter, Row::promotion, Row::transRecord,
                          Row::betRecord, Row::mail, Row::referFriends, Row::contactUs, Row::transferSettings,
                          Row::cleanCache, Row::appDownload, Row::feedback, Row::logout};
        QTest::newRow("logged in, site version 1, no transfer settings")
            << true << false << false
            << QList<Row>{Row::myWallet, Row::changePassword, Row::promotion, Row::transRecord, Row::betRecord,
                          Row::mail, Row::referFriends, Row::contactUs, Row::cleanCache, Row::appDownload,
                          Row::feedback, Row::logout};
    }
    void rowsOfASessionAndABuild()
    {
        QFETCH(bool, loggedIn);
        QFETCH(bool, version2);
        QFETCH(bool, transfers);
        QFETCH(QList<Row>, rows);
        App& build = AuthManager::instance().app();
        build.siteVersion = version2 ? SiteVersion::version2 : SiteVersion::version1;
        build.transferSettingsOn = transfers;
        QCOMPARE(SettingsPage::rowsFor(loggedIn, build), rows);
        if (loggedIn)
            test_support::logIn();
        HomePage* home = openHome();
        test_support::RepliesTakenIn answered(QStringLiteral("/Inbox/unreadCount"));
        SettingsPage* drawer = openDrawer(home);
        QVERIFY(drawer);
        QCOMPARE(drawer->rowsShown(), rows);
        // Along the end edge, as high as the window.
        QCOMPARE(drawer->geometry(), QRect(390 - 304, 0, 304, 844));
        if (!loggedIn)
            QCOMPARE(app->site.count("/Inbox/unreadCount"), 0);
        else
            // Nothing left under way for the next test's count of answers.
            QTRY_COMPARE(answered.count, 1);
    }

    void theCloseButtonClosesIt()
    {
        HomePage* home = openHome();
        QPointer<SettingsPage> drawer = openDrawer(home);
        QTest::mouseClick(drawer->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!drawer);
        QCOMPARE(app->nav->depth(), 1);
    }

    void theUnreadCountOnTheMailRow_data()
    {
        QTest::addColumn<test_support::Reply>("reply");
        QTest::addColumn<QString>("badge");
        QTest::newRow("none unread") << ok(0) << QString();
        QTest::newRow("three unread") << ok(3) << QStringLiteral("3");
        QTest::newRow("a failure shows none") << test_support::Reply::json(R"({"code":1})", 500) << QString();
    }
    void theUnreadCountOnTheMailRow()
    {
        QFETCH(test_support::Reply, reply);
        QFETCH(QString, badge);
        app->site.answer("/Inbox/unreadCount", reply);
        test_support::logIn();
        HomePage* home = openHome();
        test_support::RepliesTakenIn answered(QStringLiteral("/Inbox/unreadCount"));
        SettingsPage* drawer = openDrawer(home);
        QTRY_COMPARE(answered.count, 1);
        QCoreApplication::processEvents();
        QCOMPARE(drawer->badgeText(Row::mail), badge);
        QCOMPARE(drawer->badgeText(Row::feedback), QString());
    }

    // A count that comes after the drawer closed is dropped; a new opening asks again.
    void aLateUnreadCountIsDropped()
    {
        app->site.hold("/Inbox/unreadCount");
        app->site.answer("/Inbox/unreadCount", ok(4));
        test_support::logIn();
        HomePage* home = openHome();
        QPointer<SettingsPage> drawer = openDrawer(home);
        QTRY_COMPARE(app->site.waiting("/Inbox/unreadCount"), 1);
        QTest::mouseClick(drawer->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!drawer);
        test_support::RepliesTakenIn answered(QStringLiteral("/Inbox/unreadCount"));
        app->site.release("/Inbox/unreadCount");
        QTRY_COMPARE(answered.count, 1);
        QCoreApplication::processEvents();
        QCOMPARE(app->nav->depth(), 1);
        SettingsPage* again = openDrawer(home);
        QTRY_COMPARE(again->badgeText(Row::mail), QStringLiteral("4"));
        QCOMPARE(app->site.count("/Inbox/unreadCount"), 2);
    }

    // Each page row closes the drawer first, then opens its page over the home page.
    void pageRowsOpenTheirPages_data()
    {
        QTest::addColumn<Row>("row");
        QTest::addColumn<Page>("page");
        QTest::newRow("wallet") << Row::myWallet << Page::wallet;
        QTest::newRow("game point centre") << Row::gamePointCenter << Page::gamePointCentre;
        QTest::newRow("promotions") << Row::promotion << Page::promotionList;
        QTest::newRow("transactions") << Row::transRecord << Page::transRecord;
        QTest::newRow("bets") << Row::betRecord << Page::betRecord;
        QTest::newRow("mail") << Row::mail << Page::mailBox;
        QTest::newRow("refer friends") << Row::referFriends << Page::referFriends;
    }
    void pageRowsOpenTheirPages()
    {
        QFETCH(Row, row);
        QFETCH(Page, page);
        AuthManager::instance().app().siteVersion = SiteVersion::version2;
        plug(page);
        test_support::logIn();
        HomePage* home = openHome();
        QPointer<SettingsPage> drawer = openDrawer(home);
        drawer->row(row)->click();
        QTRY_VERIFY(!drawer);
        QCOMPARE(app->nav->depth(), 2);
        QCOMPARE(topPage()->objectName(), QStringLiteral("page%1").arg(int(page)));
        QVERIFY(!app->nav->current()->isModal());
        // Only the wallet page has the home page fetch its balances again when it closes.
        AuthManager::instance().clearAmtNeedReload();
        app->nav->pop();
        QCOMPARE(AuthManager::instance().amtNeedReload(), row == Row::myWallet);
    }

    // A page that has not plugged in yet: the row closes the drawer and opens nothing.
    void aRowWhosePageIsNotThereOpensNothing()
    {
        standIns.emplace_back(Page::betRecord, origin_pages::Make{});
        test_support::logIn();
        HomePage* home = openHome();
        QPointer<SettingsPage> drawer = openDrawer(home);
        drawer->row(Row::betRecord)->click();
        QTRY_VERIFY(!drawer);
        QCOMPARE(app->nav->depth(), 1);
    }

    void theTransferSettingsShowAsADialog()
    {
        plug(Page::setTrans);
        test_support::logIn();
        HomePage* home = openHome();
        QPointer<SettingsPage> drawer = openDrawer(home);
        drawer->row(Row::transferSettings)->click();
        QTRY_VERIFY(!drawer);
        QVERIFY(app->nav->current()->isModal());
        QCOMPARE(topPage()->objectName(), QStringLiteral("page%1").arg(int(Page::setTrans)));
    }

    void dialogRowsCloseTheDrawerFirst()
    {
        test_support::logIn();
        HomePage* home = openHome();
        QPointer<SettingsPage> drawer = openDrawer(home);
        drawer->row(Row::changePassword)->click();
        QTRY_VERIFY(!drawer);
        QVERIFY(app->onTop<origin_dialog::ChangePwdDialog>());
        app->nav->pop();

        drawer = openDrawer(home);
        drawer->row(Row::feedback)->click();
        QTRY_VERIFY(!drawer);
        QVERIFY(app->onTop<FeedbackDialog>());
        app->nav->pop();

        drawer = openDrawer(home);
        drawer->row(Row::contactUs)->click();
        QTRY_VERIFY(!drawer);
        QVERIFY(app->onTop<ContactusDialog>());
        QCOMPARE(app->nav->depth(), 2);
    }

    // The app download opens its named route over the drawer, which stays beneath.
    void theAppDownloadOpensOverTheDrawer()
    {
        plug(Page::appDownload);
        HomePage* home = openHome();
        QPointer<SettingsPage> drawer = openDrawer(home);
        drawer->row(Row::appDownload)->click();
        QCOMPARE(app->nav->depth(), 3);
        QCOMPARE(topPage()->objectName(), QStringLiteral("page%1").arg(int(Page::appDownload)));
        QVERIFY(drawer);
    }

    void logOut()
    {
        test_support::logIn();
        HomePage* home = openHome();
        QVERIFY(home->showsLoggedInBar());
        QPointer<SettingsPage> drawer = openDrawer(home);
        drawer->row(Row::logout)->click();
        QTRY_VERIFY(!drawer);
        QVERIFY(!AuthManager::instance().isLogin());
        QTRY_COMPARE(app->site.count("/Auth/logout"), 1);
        QVERIFY(!home->showsLoggedInBar());
        QCOMPARE(app->nav->depth(), 1);
    }

    // The cache is what lies inside the app's temporary folder: all of it goes, the folder
    // stays, and nothing outside it is touched, not even through a link inside it.
    void cleaningTheCache()
    {
        const QString tmp = platform::services().appDirectories().temporaryDirectory();
        QTemporaryDir outside;
        touch(outside.filePath("keep.txt"));
        touch(tmp + "/a.png");
        touch(tmp + "/.hidden");
        QVERIFY(QDir(tmp).mkpath("nested/deeper"));
        touch(tmp + "/nested/deeper/b.json");
        QVERIFY(QFile::link(outside.path(), tmp + "/link"));

        // A picture kept from the network goes too: it would be served for a month.
        const QUrl picture(QStringLiteral("https://site.example/storage/logo/loading.png"));
        const QString kept = QDir(engine::ImageCache::shared().directory()).filePath(engine::ImageCache::fileNameFor(picture));
        QVERIFY(QDir().mkpath(engine::ImageCache::shared().directory()));
        touch(kept);

        HomePage* home = openHome();
        QPointer<SettingsPage> drawer = openDrawer(home);
        drawer->row(Row::cleanCache)->click();
        QVERIFY(!QFile::exists(kept));
        QVERIFY(QDir(tmp).exists());
        QCOMPARE(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), QStringList());
        QVERIFY(QFile::exists(outside.filePath("keep.txt")));

        // The drawer stays under the message, whose OK ends any session and starts at "/".
        QVERIFY(drawer);
        auto* done = app->onTop<ModelDialog>();
        QVERIFY(done);
        QCOMPARE(done->title(), i18n("cleanCacheTitle"));
        QCOMPARE(done->message(), i18n("cleanCacheFinTitle"));
        test_support::logIn();
        done->ok();
        QTRY_COMPARE(homePages(*app).size(), 1);
        QCOMPARE(app->nav->depth(), 1);
        QVERIFY(homePages(*app).first() != home);
        QVERIFY(!AuthManager::instance().isLogin());
    }

    // Opening stores the language in force again; the list shows it when it is one of its own.
    void theLanguageInForceIsStored_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("current");
        QTest::newRow("English") << "en" << 0;
        QTest::newRow("simplified Chinese") << "zh_CN" << 2;
        QTest::newRow("Malay, not in the list") << "ms_MY" << -1;
    }
    void theLanguageInForceIsStored()
    {
        QFETCH(QString, language);
        QFETCH(int, current);
        engine::Localization::instance().setLocale(language);
        app->doubles.preferences->values.remove(QStringLiteral("locale_key"));
        HomePage* home = openHome();
        SettingsPage* drawer = openDrawer(home);
        QCOMPARE(app->doubles.preferences->values.value(QStringLiteral("locale_key")).toString(), language);
        QCOMPARE(drawer->languageList()->current(), current);
        engine::Localization::instance().setLocale(QStringLiteral("en"));
    }

    // Any choice, the current one too, switches and starts again at "/" with the new language.
    void choosingALanguage_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("simplified Chinese") << 2 << "zh_CN" << QByteArray("zh-cn");
        QTest::newRow("Vietnamese") << 1 << "vi" << QByteArray("vi-VN");
        QTest::newRow("English, already in force") << 0 << "en" << QByteArray("en-us");
    }
    void choosingALanguage()
    {
        QFETCH(int, entry);
        QFETCH(QString, language);
        QFETCH(QByteArray, header);
        HomePage* home = openHome();
        SettingsPage* drawer = openDrawer(home);
        QVERIFY(drawer->languageList()->open());
        // Fault: the list dropped down as a desktop combo box's. It is the kit's picker: a list in
        // the layout's dialog, where one tap chooses.
        auto* list = qobject_cast<kit::ListView*>(drawer->languageList()->menu());
        QVERIFY(list);
        QCOMPARE(list->model()->rowCount(), 3);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(entry, 0)).center());
        QTRY_COMPARE(homePages(*app).size(), 1);
        QTRY_VERIFY(homePages(*app).first() != home);
        QCOMPARE(app->nav->depth(), 1);
        QCOMPARE(engine::Localization::instance().currentLocale().code(), language);
        QCOMPARE(app->doubles.preferences->values.value(QStringLiteral("locale_key")).toString(), language);
        // Requests speak it from now on.
        QCOMPARE(Settings::instance().getLocale().toLatin1(), header);
        engine::Localization::instance().setLocale(QStringLiteral("en"));
    }

    void theThemeList()
    {
        QCOMPARE(SettingsPage::themeLabel(0), QStringLiteral("00"));
        QCOMPARE(SettingsPage::themeLabel(9), QStringLiteral("09"));
        QCOMPARE(SettingsPage::themeLabel(10), QStringLiteral("010"));
        QCOMPARE(SettingsPage::themeLabel(29), QStringLiteral("029"));

        test_support::logIn();
        HomePage* home = openHome();
        SettingsPage* drawer = openDrawer(home);
        DropDownPicker* themes = drawer->themeList();
        QVERIFY(themes);
        QCOMPARE(themes->count(), 30);
        // None chosen: the built-in default is the current entry.
        QCOMPARE(themes->current(), 0);
        AuthManager::instance().clearAmtNeedReload();
        themes->open();
        themes->choose(7);
        QCOMPARE(ThemeManager::instance().currentTheme(), allThemes().at(7));
        QCOMPARE(app->doubles.preferences->values.value(QStringLiteral("AppTheme")).toString(), QStringLiteral("7"));
        QCOMPARE(themes->current(), 7);
        // The home page was told (its balances fetched again, drawn in the new theme); the drawer
        // stays open.
        QVERIFY(AuthManager::instance().amtNeedReload());
        QCOMPARE(app->onTop<SettingsPage>(), drawer);
    }

    void aFixedThemeHasNoList()
    {
        AuthManager::instance().app().fixedTheme = true;
        HomePage* home = openHome();
        SettingsPage* drawer = openDrawer(home);
        QVERIFY(!drawer->themeList());
        QVERIFY(drawer->languageList());
    }
};

QTEST_MAIN(TstSettingsDrawer)
#include "tst_settings_drawer.moc"
