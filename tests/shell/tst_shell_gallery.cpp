// Pictures of the default layout's log-in and sign-up pages, the home page logged out and in
// (the inline log-in on the wide bar), the pop-up announcements and the update prompt, at phone
// (390x844) and tablet (1024x768) size, with the checks that say each is drawn whole inside the
// window.
//
// Files go to $PELLORIN_GALLERY_DIR/shell, else to "gallery/shell" beside the test program.

#include "dialog/popup_dialog.h"
#include "kit/form_field.h"
#include "dialog/update_dialog.h"
#include "pages/login_page.h"
#include "pages/origin_page_table.h"
#include "pages/register_page.h"
#include "services/version_updater.h"
#include "shell_fixture.h"
#include "support/gallery.h"
#include "support/screens.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>

using namespace shell_tests;
using test_support::inside;

namespace {

// The wallet card's place in the bar, until the card itself plugs in.
QWidget* cardStandIn()
{
    auto* card = new QLabel(QStringLiteral("MYR 1,000.00"));
    card->setAutoFillBackground(true);
    QPalette pal = card->palette();
    pal.setColor(QPalette::Window, QColor(0x33, 0x33, 0x33));
    pal.setColor(QPalette::WindowText, Qt::white);
    card->setPalette(pal);
    card->setContentsMargins(8, 4, 8, 4);
    return card;
}

QWidget* marqueeStandIn(const QString& text)
{
    auto* row = new QLabel(text);
    row->setContentsMargins(8, 4, 8, 4);
    QPalette pal = row->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    row->setPalette(pal);
    return row;
}

}  // namespace

class TstShellGallery : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    HomeParts saved;
    std::optional<origin_pages::ScopedHomeParts> standIns;

    void open(QSize size)
    {
        app = shellApp(size);
        SiteInfo site;
        site.title = QStringLiteral("Pellorin Demo");
        AuthManager::instance().setSiteInfo(site);
        AuthManager::instance().setMarqueeText(QStringLiteral("Welcome to the demo site."));
        app->site.answer("/Site/marquee", ok(QJsonArray{QJsonObject{{"content", "Welcome to the demo site."}}}));
    }

    void save(const QString& name, QSize size)
    {
        QVERIFY(test_support::grabToGallery(app->nav.get(), QStringLiteral("shell"), name, size));
    }

private slots:
    void initTestCase()
    {
        saved = HomePage::parts();
        HomeParts parts = saved;
        if (!parts.amountCard)
            parts.amountCard = cardStandIn;
        if (!parts.marquee)
            parts.marquee = marqueeStandIn;
        standIns.emplace(parts);
    }
    void cleanupTestCase() {
        closeDatabases(); standIns.reset(); }
    void cleanup() { app.reset(); }

    void pictures_data()
    {
        test_support::phoneAndTabletRows();
    }
    void pictures()
    {
        QFETCH(QSize, size);
        open(size);
        app->doubles.secureStore->values = {{"acc", "demo"}, {"pwd", "demo1234"}};

        // The home page logged out (wide: with the inline fields, filled from the device).
        auto* home = openHome(*app);
        QVERIFY(home);
        QTRY_COMPARE(AuthManager::instance().marqueeText(), QStringLiteral("Welcome to the demo site."));
        if (size.width() >= 800)
            QTRY_COMPARE(home->inlineAccount()->text(), QStringLiteral("demo"));
        QVERIFY(inside(home->loginButton(), app->nav.get()));
        QVERIFY(inside(home->menuButton(), app->nav.get()));
        save(QStringLiteral("home_logged_out"), size);

        // The log-in page with a failed attempt's messages.
        auto* login = qobject_cast<LoginPage*>(app->nav->openNamed(QStringLiteral("/login"))->content());
        QVERIFY(login);
        QSignalSpy read(login, &LoginPage::storedRead);
        QVERIFY(login->storedWasRead() || read.wait(5000));
        QVERIFY(inside(login->loginButton(), app->nav.get()));
        QVERIFY(inside(login->closeButton(), app->nav.get()));
        save(QStringLiteral("login"), size);
        login->accountField()->edit()->clear();
        login->passwordField()->edit()->clear();
        login->submit();
        save(QStringLiteral("login_errors"), size);
        app->nav->pop();

        // The sign-up page with a code from a link.
        auto* signUp = new RegisterPage(QStringLiteral("R42"));
        app->nav->openPage(signUp, QStringLiteral("register"));
        QVERIFY(inside(signUp->closeButton(), app->nav.get()));
        save(QStringLiteral("register"), size);
        app->nav->pop();

        // The pop-up announcements, one with words only.
        PopupAnnouncement a;
        a.title = QStringLiteral("Weekend bonus");
        a.content = QStringLiteral("Deposit on Saturday or Sunday and get 10% more, up to 500.");
        engine::Route* popup = PopupDialog::show(home, {a, a});
        QVERIFY(inside(qobject_cast<PopupDialog*>(popup->content())->okButton(), app->nav.get()));
        save(QStringLiteral("popup"), size);
        popup->close();

        // The update prompt.
        VersionUpdater::instance().version = QStringLiteral("2.1.0");
        engine::Route* update = UpdateDialog::show(home);
        QVERIFY(inside(update->content(), app->nav.get()));
        save(QStringLiteral("update"), size);
        update->close();

        // Logged in: the wallet card and the menu in the bar.
        test_support::logIn();
        auto* in = openHome(*app);
        QVERIFY(in && in->showsLoggedInBar());
        QVERIFY(in->amountCard() && inside(in->amountCard(), app->nav.get()));
        save(QStringLiteral("home_logged_in"), size);
    }
};

QTEST_MAIN(TstShellGallery)
#include "tst_shell_gallery.moc"
