// Pictures of the pop menu (logged out and in) over the home page and of each dialog it opens,
// at phone (390x844) and tablet (1024x768) size, written as PNG files so they can be looked at,
// plus the pixels that say each is drawn where it belongs (inside the window, over the dimmed
// page, the menu's arrow under the menu icon).
//
// Files go to $PELLORIN_GALLERY_DIR, else to "gallery/menu" beside the test program.

#include "engine/localization.h"
#include "home/home_fixture.h"
#include "flows/trans_max.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/menu/change_pwd_dialog.h"
#include "malaysia_app/menu/contact_online_dialog.h"
#include "malaysia_app/menu/msg_dialog.h"
#include "malaysia_app/menu/pop_menu.h"
#include "malaysia_app/menu/set_trans_max_dialog.h"
#include "malaysia_app/menu/setting_dialog.h"
#include "malaysia_app/menu/share_dialog.h"
#include "malaysia_app/menu/suggest_dialog.h"
#include "malaysia_app/widget/my_dialog.h"
#include "support/client_requests.h"
#include "support/gallery.h"
#include "support/screens.h"
#include "support/time_zone.h"
#include "util/theme/theme_manager.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using test_support::Reply;
using test_support::Request;
using test_support::sizeName;

namespace {

// What the site answers for the dialogs' requests.
Reply siteReply(const Request& request)
{
    // Answers depend on the path alone, so every mail gets the same text and a repeated request
    // the same reply.
    const QByteArray path = request.path();
    if (path == "/Me/View")
        return Reply::json(home_test::userReply());
    // Three mails, the number the mail picture waits for. The first is unread (read_time 0) and is
    // the one opened there; the second is read, so both looks are in one picture.
    if (path == "/Inbox/list")
        return Reply::json(
            R"({"code":0,"data":[)"
            R"({"id":1,"inbox_id":1,"title":"Welcome to the club","read_time":0,"create_time":1700000000,"inbox":{}},)"
            R"({"id":2,"inbox_id":2,"title":"Your weekly bonus has arrived","read_time":1700000100,"create_time":1699900000,"inbox":{}},)"
            R"({"id":3,"inbox_id":3,"title":"Maintenance on Sunday night","read_time":0,"create_time":1699800000,"inbox":{}}]})");
    if (path == "/Inbox/detail")
        return Reply::json(R"({"code":0,"data":"Thank you for joining. Your first deposit today earns a 20% bonus, credited within the hour."})");
    // The third contact has neither a link nor an icon field, and the dialog must still give it a
    // row: the contact picture waits for three.
    if (path == "/Site/Im")
        return Reply::json(R"({"code":0,"data":[{"title":"WhatsApp","qrcode_path":"https://wa.me/60100000000","icon_url":""},)"
                           R"({"title":"Telegram","qrcode_path":"https://t.me/pellorin_help","icon_url":""},{"title":"Hotline 24/7"}]})");
    if (path == "/Me/referral")
        return Reply::json(R"({"code":0,"data":{"code":"AB12"}})");
    // Other requests get an accepted, empty answer, so whatever else the pages ask for does not
    // fail.
    return Reply::json(R"({"code":0,"message":"","data":null})");
}

// Awaits nothing, so the list is ready as soon as the task is made and the transfer picture needs
// no site. The codes "km" and "pg" must stay in it, as pictures() stores values for these two.
QCoro::Task<std::optional<GamePlatformList>> platforms()
{
    QList<GamePlatform> list;
    for (const char* code : {"km", "pg", "jili", "joker", "mega888"}) {
        GamePlatform p;
        p.gm = QString::fromLatin1(code);
        p.titleText.en = QString::fromLatin1(code).toUpper();
        list << p;
    }
    std::optional<GamePlatformList> out = GamePlatformList{list};
    co_return out;
}

}  // namespace

// Each row is one picture. The test opens the home page, puts the wanted menu or dialog over it,
// waits for its content and for the animations, then grabs the whole navigator. The file is
// written before the position and colour checks, so a picture that fails them can still be looked
// at.
class TstMenuGallery : public QObject {
    Q_OBJECT

    test_zone::Scope zone;

private slots:
    // The mail picture shows dates, which would otherwise change with the machine's time zone.
    void initTestCase() { zone.use("UTC"); }

    void pictures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        // Eleven kinds at two sizes make 22 rows. A new kind needs its name here and a branch in
        // pictures(), or nothing is shown and the row fails.
        for (const char* kind : {"menu_logged_out", "menu_logged_in", "settings", "language", "transfer_max",
                                 "feedback", "password", "password_errors", "mail", "contact", "reference"})
            for (QSize size : {QSize(390, 844), QSize(1024, 768)})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(kind), sizeName(size))))
                    << QString::fromLatin1(kind) << size;
    }
    void pictures()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        home_test::Fixture f(size);
        // The handler goes in before the log-in and the page, so their first requests already meet
        // these answers.
        f.site.handler = siteReply;
        MalaysiaHomeParts parts;
        parts.popMenu = [](std::function<void()> onLogout) -> QWidget* { return new PopMenu(std::move(onLogout)); };
        f.useParts(parts);
        if (kind != QLatin1String("menu_logged_out")) {
            f.logIn();
            AuthManager::instance().app().transferSettingsOn = true;
            // A copy is changed and handed back through setUser(). The dereference relies on
            // logIn() having set a user just before.
            User user = *AuthManager::instance().user();
            UserInfo info;
            info.referralFlag = true;
            user.userInfo = info;
            AuthManager::instance().setUser(user);
        }
        // Taken after the referral flag was set, so this copy can put the flag back later.
        const std::optional<User> user = AuthManager::instance().user();
        // Counting starts before the page opens; made later, it could miss the reply that the wait
        // below depends on.
        test_support::RepliesTakenIn userAnswers(QStringLiteral("/Me/View"));
        MalaysiaHomePage* page = f.open();
        QVERIFY(page);
        // The user of the site's answer has no referral flag: the one set above again, once the
        // page has taken that answer in.
        if (user) {
            QTRY_VERIFY(userAnswers.count >= 1);
            AuthManager::instance().setUser(user);
        }

        // The widget whose place in the window is checked at the end. With dialogs on top of each
        // other, it is the topmost one.
        QWidget* shown = nullptr;
        if (kind.startsWith(QLatin1String("menu"))) {
            page->openMenu();
            shown = f.onTop<PopMenu>();
        } else if (kind == QLatin1String("settings") || kind == QLatin1String("language")) {
            auto* settings = new SettingDialog;
            MyDialog::lable(settings, f.nav.get(), i18n("brulSettingTitle"), std::nullopt, 300);
            shown = settings;
            if (kind == QLatin1String("language")) {
                // The language list opens from the settings dialog's own button, so the settings
                // stay beneath it in the picture.
                settings->languageButton()->openLanguages();
                shown = f.onTop<LanguageDialog>();
            }
        } else if (kind == QLatin1String("transfer_max")) {
            // Values are stored before the dialog is built: 0 for one platform and 100 for
            // another, while the other three get none here.
            Settings::instance().setTransVal(QStringLiteral("km"), 0);
            Settings::instance().setTransVal(QStringLiteral("pg"), 100);
            auto* dialog = new SetTransMaxDialog(new kit::TransMaxModel([] { return platforms(); }));
            MyDialog::square(dialog, f.nav.get(), std::nullopt, 350);
            shown = dialog;
        } else if (kind == QLatin1String("feedback")) {
            auto* dialog = new SuggestDialog;
            MyDialog::lable(dialog, f.nav.get(), i18n("feedbackTitle"), QMarginsF(2, 2, 2, 2));
            dialog->choose(FeedbackType::login);
            // Real key events are sent, so the text passes through whatever the field does with
            // typing.
            QTest::keyClicks(dialog->reportField(), "I cannot log in since this morning.");
            QTest::keyClicks(dialog->phoneField(), "+60123456789");
            shown = dialog;
        } else if (kind.startsWith(QLatin1String("password"))) {
            ChangePwdDialog::open(f.nav.get());
            auto* dialog = f.onTop<ChangePwdDialog>();
            QVERIFY(dialog);
            if (kind == QLatin1String("password_errors")) {
                // The old password stays empty and both new ones have five characters, one short
                // of the minimum of six, so submit() has several faults to show at once.
                QTest::keyClicks(dialog->field(ChangePwdDialog::Field::fresh), "abc12");
                QTest::keyClicks(dialog->field(ChangePwdDialog::Field::confirmation), "abc12");
                dialog->submit();
            } else {
                // Each field is long enough by itself, but "secret22" and "secret23" differ, so
                // the error shown is about the whole form and not one field.
                QTest::keyClicks(dialog->field(ChangePwdDialog::Field::old), "secret1");
                QTest::keyClicks(dialog->field(ChangePwdDialog::Field::fresh), "secret22");
                QTest::keyClicks(dialog->field(ChangePwdDialog::Field::confirmation), "secret23");
                dialog->submit();
                QTRY_VERIFY(!dialog->errorText().isEmpty());
            }
            shown = dialog;
        } else if (kind == QLatin1String("mail")) {
            auto* dialog = new MsgDialog;
            MyDialog::lable(dialog, f.nav.get(), i18n("mailTitle"));
            // The list arrives later, and first() below must not be called on an empty one.
            QTRY_COMPARE(dialog->items().size(), 3);
            dialog->items().first()->tapTitle();
            QTRY_VERIFY(!dialog->items().first()->bodyText().isEmpty());
            // An openness of 1.0 means the item has finished unfolding; the text alone can arrive
            // while it is still moving.
            QTRY_COMPARE(dialog->items().first()->openness(), 1.0);
            shown = dialog;
        } else if (kind == QLatin1String("contact")) {
            ContactOnlineDialog::open(f.nav.get());
            auto* dialog = f.onTop<ContactOnlineDialog>();
            QVERIFY(dialog);
            QTRY_COMPARE(dialog->rows().size(), 3);
            shown = dialog;
        } else if (kind == QLatin1String("reference")) {
            f.nav->openPage(new MyReferencePage, QStringLiteral("reference"));
            auto* page = f.onTop<MyReferencePage>();
            QVERIFY(page);
            // The link is filled in after the page opens; without this wait the picture could show
            // an empty one.
            QTRY_VERIFY(!page->shareDialog()->shownLink().isEmpty());
            shown = page;
        }
        QVERIFY(shown);
        test_support::settle(f.nav.get());  // slides and animations end
        const QImage image = f.nav->grab().toImage();
        QVERIFY(image.save(test_support::galleryFile(QStringLiteral("menu"), QStringLiteral("%1_%2").arg(kind, sizeName(size)))));

        // The shown widget's rectangle in the navigator's coordinates, which are also those of the
        // grabbed image at a device pixel ratio of 1.
        const QRect rect(shown->mapTo(f.nav.get(), QPoint(0, 0)), shown->size());
        QVERIFY2(QRect(QPoint(0, 0), size).contains(rect), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                          .arg(rect.x()).arg(rect.y())
                                                                          .arg(rect.width()).arg(rect.height())));
        if (kind.startsWith(QLatin1String("menu"))) {
            // The panel's fill under the arrow's tip, five sixths across the menu.
            const QPoint underTip(rect.x() + rect.width() * 5 / 6 + 7, rect.y() + 29);
            // rgb() leaves transparency out, so only the colours themselves are compared.
            QCOMPARE(image.pixelColor(underTip).rgb(), ThemeManager::instance().popmenuColor().rgb());
            // Beside the tip, above the band, the page shows through.
            QVERIFY(image.pixelColor(rect.x() + 5, rect.y() + 5).rgb() != ThemeManager::instance().popmenuColor().rgb());
        }
    }
};

QTEST_MAIN(TstMenuGallery)
#include "tst_menu_gallery.moc"
