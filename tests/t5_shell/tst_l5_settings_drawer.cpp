// The template-5 settings drawer on the template-5 home page, against a scripted site: its rows
// (no promotion row), what they open (the template-5 pages, forms and sheet; the app download
// as a page once the drawer has closed), the language row (its flag, the kit's picker it opens,
// a choice of the language in force changing nothing) and the template-5 theme list.

#include "component/drop_down_picker.h"
#include "dialog/feedback_dialog.h"
#include "engine/localization.h"
#include "services/settings.h"
#include "support/client_requests.h"
#include "kit/choice_picker.h"
#include "kit/list_view.h"
#include "support/screens.h"
#include "template5_app/page/l5_settings_page.h"
#include "template5_app/t5_dialog/t5_box.h"
#include "t5_shell_fixture.h"
#include "util/theme/t5_theme_manager.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace t5_shell_tests;
using default_routes::Page;
using Row = SettingsPage::Row;

Q_DECLARE_METATYPE(SettingsPage::Row)
Q_DECLARE_METATYPE(default_routes::Page)

class TstL5SettingsDrawer : public QObject {
    Q_OBJECT

    std::unique_ptr<T5App> t5;
    test_support::AppFixture& app() { return *t5->app; }

    L5SettingsPage* openDrawer(T5HomePage* home)
    {
        engine::Route* route = home ? home->openDrawer() : nullptr;
        return route ? qobject_cast<L5SettingsPage*>(route->content()) : nullptr;
    }
    QWidget* topPage() const { return t5->app->nav->current() ? t5->app->nav->current()->content() : nullptr; }

private slots:
    void init()
    {
        t5 = std::make_unique<T5App>(QSize(390, 844),
                                     QList<Page>{Page::wallet, Page::gamePointCentre, Page::transRecord, Page::betRecord,
                                                 Page::mailBox, Page::referFriends, Page::appDownload});
        T5ThemeManager::instance().clearForTesting();
    }
    void cleanup()
    {
        T5ThemeManager::instance().clearForTesting();
        engine::Localization::instance().setLocale(QStringLiteral("en"));
        t5.reset();
    }
    void cleanupTestCase() { closeDatabases(); }

    void rowsOfASession_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QList<Row>>("rows");
        QTest::newRow("logged out") << false << QList<Row>{Row::contactUs, Row::cleanCache, Row::appDownload};
        QTest::newRow("logged in")
            << true
            << QList<Row>{Row::myWallet, Row::changePassword, Row::gamePointCenter, Row::transRecord, Row::betRecord,
                          Row::mail, Row::referFriends, Row::contactUs, Row::transferSettings, Row::cleanCache,
                          Row::appDownload, Row::feedback, Row::logout};
    }
    void rowsOfASession()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QList<Row>, rows);
        AuthManager::instance().app().siteVersion = SiteVersion::version2;
        if (loggedIn)
            test_support::logIn();
        L5SettingsPage* drawer = openDrawer(t5->openHome());
        QVERIFY(drawer);
        QCOMPARE(drawer->rowsShown(), rows);
        // The language row under the rows, its picker closed.
        QVERIFY(drawer->languageHeader());
        QVERIFY(!drawer->languagePicker());
        QVERIFY(!drawer->languageList());
    }

    void theCrossClosesItAndTheHomePageFollows()
    {
        test_support::logIn();
        T5HomePage* home = t5->openHome();
        QPointer<L5SettingsPage> drawer = openDrawer(home);
        QVERIFY(drawer);
        // Over the column, 30 from the top and end edges.
        QCOMPARE(drawer->closeButton()->geometry(), QRect(390 - 30 - 30, 30, 30, 30));
        // Logged out in the drawer: the home page draws itself again once it has closed.
        drawer->row(Row::logout)->click();
        QTRY_VERIFY(!drawer);
        QVERIFY(!AuthManager::instance().isLogin());
        drawer = openDrawer(home);
        QSignalSpy rebuilt(home, &T5HomePage::rebuilt);
        QTest::mouseClick(drawer->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!drawer);
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(app().nav->depth(), 1);
    }

    void pageRowsOpenTheTemplate5Pages_data()
    {
        QTest::addColumn<Row>("row");
        QTest::addColumn<Page>("page");
        QTest::newRow("wallet") << Row::myWallet << Page::wallet;
        QTest::newRow("game point centre") << Row::gamePointCenter << Page::gamePointCentre;
        QTest::newRow("mail") << Row::mail << Page::mailBox;
        // Closes the drawer and pushes the page (not the default layout's route over the drawer).
        QTest::newRow("app download") << Row::appDownload << Page::appDownload;
    }
    void pageRowsOpenTheTemplate5Pages()
    {
        QFETCH(Row, row);
        QFETCH(Page, page);
        AuthManager::instance().app().siteVersion = SiteVersion::version2;
        test_support::logIn();
        T5HomePage* home = t5->openHome();
        QPointer<L5SettingsPage> drawer = openDrawer(home);
        QVERIFY(drawer);
        drawer->row(row)->click();
        QTRY_VERIFY(!drawer);
        QCOMPARE(app().nav->depth(), 2);
        QCOMPARE(topPage()->objectName(), T5App::nameOf(page));
        // Only the wallet page has the home page fetch its balances again when it closes.
        AuthManager::instance().clearAmtNeedReload();
        app().nav->pop();
        QCOMPARE(AuthManager::instance().amtNeedReload(), row == Row::myWallet);
    }

    void formRowsCloseTheDrawerFirst()
    {
        test_support::logIn();
        T5HomePage* home = t5->openHome();
        QPointer<L5SettingsPage> drawer = openDrawer(home);
        drawer->row(Row::changePassword)->click();
        QTRY_VERIFY(!drawer);
        drawer = openDrawer(home);
        drawer->row(Row::contactUs)->click();
        QTRY_VERIFY(!drawer);
        QCOMPARE(t5->asked.forms, (QStringList{"password", "contacts"}));
        drawer = openDrawer(home);
        drawer->row(Row::feedback)->click();
        QTRY_VERIFY(!drawer);
        QVERIFY(app().onTop<FeedbackDialog>());
    }

    void theFlagOfTheSavedLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("flag");
        QTest::newRow("none saved") << "" << "EN";
        QTest::newRow("English") << "en" << "EN";
        QTest::newRow("simplified Chinese") << "zh_CN" << "CN";
        QTest::newRow("Vietnamese") << "vi" << "VI";
        QTest::newRow("Malay") << "ms_MY" << "Malaysia";
        QTest::newRow("Malay, older spelling") << "ms_My" << "Malaysia";
        // Not offered by the list, still flagged.
        QTest::newRow("Chinese") << "zh" << "HK";
        QTest::newRow("anything else") << "fr" << "";
    }
    void theFlagOfTheSavedLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, flag);
        QCOMPARE(L5SettingsPage::flagOf(stored), flag);
    }

    // Fault: the languages folded open under their row, a list of the drawer's own. The row's tap
    // offers them in the kit's picker, the language in force marked, in the template-5 dialog; a
    // tap beside it closes it with nothing changed.
    void theLanguagesOpenInTheKitsPicker()
    {
        engine::Localization::instance().setLocale(QStringLiteral("vi"));
        test_support::logIn();
        T5HomePage* home = t5->openHome();
        L5SettingsPage* drawer = openDrawer(home);
        QVERIFY(drawer);
        const int depth = app().nav->depth();
        QTest::mouseClick(drawer->languageHeader(), Qt::LeftButton);
        engine::Route* picker = drawer->languagePicker();
        QVERIFY(picker);
        QCOMPARE(app().nav->current(), picker);
        QVERIFY(qobject_cast<T5Box*>(picker->content()) || picker->content()->findChild<T5Box*>());
        kit::ListView* list = kit::pickerList(picker);
        QVERIFY(list);
        QCOMPARE(list->model()->rowCount(), 4);
        // The whole list in the window, the language in force on screen.
        const QRect box(list->mapTo(app().nav.get(), QPoint(0, 0)), list->size());
        QVERIFY(app().nav->rect().contains(box));
        QCOMPARE(list->model()->rowCount() * list->visualRect(list->model()->index(0, 0)).height(), list->height());
        // A second tap while it is open opens no second one.
        QCOMPARE(drawer->openLanguages(), picker);
        QVERIFY(test_support::grabScreen(app().nav.get(), QStringLiteral("t5_drawer_language_picker_vi")));
        kit_tests::tapBeside(app().nav.get());
        QTRY_VERIFY(!drawer->languagePicker());
        QCOMPARE(app().nav->depth(), depth);
        QCOMPARE(t5->homePages(), QList<T5HomePage*>{home});
        QCOMPARE(engine::Localization::instance().currentLocale().code(), QStringLiteral("vi"));
    }

    void aHiddenDrawerOpensNoPicker()
    {
        L5SettingsPage drawer({});
        QVERIFY(!drawer.openLanguages());
    }

    // The language in force changes nothing: no restart, nothing stored again.
    void choosingALanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("Malay from English") << "en" << "ms_MY" << true;
        QTest::newRow("English, in force") << "en" << "en" << false;
        QTest::newRow("Vietnamese, in force") << "vi" << "vi" << false;
    }
    void choosingALanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        QFETCH(bool, restarts);
        engine::Localization::instance().setLocale(stored);
        T5HomePage* home = t5->openHome();
        L5SettingsPage* drawer = openDrawer(home);
        QVERIFY(drawer);
        QCOMPARE(Settings::instance().currentLocale(), stored);
        const int entry = L5SettingsPage::languages().indexOf(chosen);
        QVERIFY(entry >= 0);
        QTest::mouseClick(drawer->languageHeader(), Qt::LeftButton);
        kit::ListView* list = kit::pickerList(drawer->languagePicker());
        QVERIFY(list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(entry, 0)).center());
        if (restarts) {
            QTRY_COMPARE(t5->homePages().size(), 1);
            QTRY_VERIFY(t5->homePages().first() != home);
            QCOMPARE(app().nav->depth(), 1);
        } else {
            QCoreApplication::processEvents();
            // The drawer left open over the home page.
            QCOMPARE(app().nav->depth(), 2);
            QCOMPARE(t5->homePages(), QList<T5HomePage*>{home});
        }
        QCOMPARE(engine::Localization::instance().currentLocale().code(), chosen);
        QCOMPARE(Settings::instance().currentLocale(), chosen);
    }

    void theThemeList()
    {
        // Shown whatever the build says about a fixed theme.
        AuthManager::instance().app().fixedTheme = true;
        test_support::logIn();
        T5HomePage* home = openDrawer(t5->openHome()) ? t5->homePages().first() : nullptr;
        QVERIFY(home);
        auto* drawer = app().onTop<L5SettingsPage>();
        DropDownPicker* themes = drawer->themeList();
        QVERIFY(themes);
        QCOMPARE(themes->count(), 2);
        QCOMPARE(themes->current(), 0);
        QSignalSpy rebuilt(home, &T5HomePage::rebuilt);
        AuthManager::instance().clearAmtNeedReload();
        themes->open();
        themes->choose(1);
        QCOMPARE(&T5ThemeManager::instance().currentTheme(), t5AllThemes().at(1));
        QCOMPARE(themes->current(), 1);
        QTRY_COMPARE(app().doubles.preferences->values.value(QStringLiteral("T5AppTheme")).toString(), QStringLiteral("1"));
        // The home page draws itself again with its balances to be fetched.
        QVERIFY(AuthManager::instance().amtNeedReload());
        QVERIFY(rebuilt.count() >= 1);
        AuthManager::instance().app().fixedTheme = false;
    }
};

QTEST_MAIN(TstL5SettingsDrawer)
#include "tst_l5_settings_drawer.moc"
