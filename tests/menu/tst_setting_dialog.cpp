// The settings dialog and its language dialog: the language button, the version once it has
// arrived, and a language picked from the dialog (saved, spoken by the next request, the
// navigation restarted at "/" for a language the translations know).
#include "engine/localization.h"
#include "kit/widgets/gradient_button.h"
#include "kit/widgets/outlined_text.h"
#include "malaysia_app/menu/setting_dialog.h"
#include "malaysia_app/widget/my_dialog.h"
#include "networking/http_connect.h"
#include "services/settings.h"
#include "support/app_fixture.h"
#include "support/await_task.h"

#include <QtTest>

using test_support::Reply;

class TstSettingDialog : public QObject {
    Q_OBJECT

    QByteArray nextRequestLanguage(test_support::AppFixture& app)
    {
        // Which request is made does not matter; it only has to be finished, so that the last one
        // recorded by the site is this one and carries the current language header.
        test_await::awaitTask(HttpConnect::instance().hallList());
        return app.site.requests.last().header("accept-language");
    }

private slots:
    // The language is held in a singleton and would carry over into the next test, where English
    // is expected at the start.
    void cleanup() { engine::Localization::instance().setLocale(QStringLiteral("en")); }

    void showsTheLanguageAndTheVersion()
    {
        test_support::AppFixture app(test_support::AppFixture::Options{.window = true});
        // Set before the dialog is created, so the dialog cannot pick up another version.
        app.doubles.packageInfo->versionValue = QStringLiteral("2.4.1");
        auto* dialog = new SettingDialog;
        MyDialog::lable(dialog, app.nav.get(), i18n("brulSettingTitle"), std::nullopt, 300);
        QCOMPARE(dialog->languageButton()->text(), QStringLiteral("English"));
        // Looks at the label inside the button too, since that is what the player reads.
        QCOMPARE(dialog->languageButton()->button()->label()->text(), QStringLiteral("English"));
        // The version comes later than the dialog itself, so the comparison is repeated until it
        // is there.
        QTRY_COMPARE(dialog->versionText(), QStringLiteral("2.4.1"));
    }

    void pickingALanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("requestLanguage");
        QTest::addColumn<bool>("restarts");
        // The code is saved as ms_MY but sent in lower case with a hyphen. An unknown code is sent
        // as en-us.
        QTest::newRow("Malay") << "ms_MY" << QByteArray("ms-my") << true;
        QTest::newRow("a code the translations do not know") << "xx" << QByteArray("en-us") << false;
    }
    void pickingALanguage()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, requestLanguage);
        QFETCH(bool, restarts);
        test_support::AppFixture app(test_support::AppFixture::Options{.window = true});
        auto* settings = new SettingDialog;
        MyDialog::lable(settings, app.nav.get(), i18n("brulSettingTitle"), std::nullopt, 300);
        // Taken with the settings open and the language dialog not yet, so finding it again later
        // means that only the language dialog has closed.
        const QStringList withSettings = app.routeNames();
        QTest::mouseClick(settings->languageButton()->button(), Qt::LeftButton);
        QPointer<LanguageDialog> languages = app.onTop<LanguageDialog>();
        QVERIFY(languages);
        QStringList codes;
        for (QWidget* card : languages->cards())
            codes << card->objectName();
        // The order counts as well: the card test below takes Vietnamese by its position, 3.
        QCOMPARE(codes, (QStringList{"en", "zh_CN", "ms_MY", "vi"}));

        // Called directly because "xx" has no card to tap.
        languages->setLocal(code);
        // The code is stored as given, even when the translations do not know it.
        QCOMPARE(app.doubles.preferences->getString(QStringLiteral("locale_key")), std::optional<QString>(code));
        QCOMPARE(nextRequestLanguage(app), requestLanguage);
        if (restarts) {
            QTRY_COMPARE(app.routeNames(), QStringList{QStringLiteral("/")});
            // The first page also has the route "/", so the names alone could not tell a restart
            // from a return; the page on top must be a different one.
            QVERIFY(app.top() != app.firstPage);
        } else {
            // The dialog closes; the settings stay, in the language they had.
            QTRY_VERIFY(!languages);
            QCOMPARE(app.routeNames(), withSettings);
            QCOMPARE(engine::Localization::instance().currentCode(), QStringLiteral("en"));
            // The button shows the stored code as it is, while the language in use stays English.
            QCOMPARE(settings->languageButton()->button()->label()->text(), QStringLiteral("xx"));
        }
    }

    // A tap on a card is what switches.
    void aCardTapSwitches()
    {
        test_support::AppFixture app(test_support::AppFixture::Options{.window = true});
        LanguageDialog::open(app.nav.get());
        LanguageDialog* languages = app.onTop<LanguageDialog>();
        QVERIFY(languages);
        QWidget* vietnamese = languages->cards().at(3);
        QTest::mouseClick(vietnamese, Qt::LeftButton, {}, vietnamese->rect().center());
        // Holds as soon as the tap is over; only the restart of the navigation takes time and is
        // waited for.
        QCOMPARE(Settings::instance().currentLocale(), QStringLiteral("vi"));
        QTRY_COMPARE(app.routeNames(), QStringList{QStringLiteral("/")});
    }
};

QTEST_MAIN(TstSettingDialog)
#include "tst_setting_dialog.moc"
