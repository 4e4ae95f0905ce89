// The default account binding page against a scripted site: what a bound and an unbound profile
// show and lock, the body a save sends, that a done save closes the page and says so over the page
// below while a refusal keeps the page and its entries, the copy note, the birthday picker, the
// further contacts, the password sheet, and an expired session.

#include "origin_account/account_fixture.h"

#include "component/game_point_center/game_point_button.h"
#include "component/game_point_center/game_point_textfield.h"
#include "dialog/change_pwd_dialog.h"
#include "engine/localization.h"
#include "kit/clip_box.h"
#include "kit/snack_bar.h"
#include "pages/game_point_center/account_bind_page.h"
#include "pages/origin_page_table.h"
#include "support/day_taps.h"
#include "support/either_layout.h"
#include "support/gallery.h"
#include "support/text_faults.h"
#include "template5_app/components/setting/game_point_center/t5_account_bind_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>

using namespace account_tests;
using Field = kit::ProfileForm::Field;

namespace {

// Drives the binding page with clicks and typed keys in a real window and checks what it shows and
// what it sends. profileReply() builds the profile answer, BindingFixture scripts it for
// "/Me/View" before a page exists, and openPage() hands the page over once its form has loaded.
// Where the order of events matters, a test holds a path at the site, acts while the request
// waits, and then releases it. The bind flag decides most of the outcome: 0 leaves the profile
// open to change, 1 and 2 lock it.
QByteArray profileReply(int bindFlag, const QByteArray& contact = R"({"mobile":"0123","wechat":"wx","facebook":"fb"})")
{
    // The contact text goes in as it stands, so it must be a whole JSON object. The default one
    // has just three keys; the contacts it lacks, such as qq, come out as empty fields.
    return R"({"code":0,"message":"","data":{"account":"alice","bind_flag":)" + QByteArray::number(bindFlag)
           + R"(,"real_name":"Alice Tan","birthday":"1990-03-05","nickname":"Ally","role":{"type":"member","name":"VIP 1"},)"
             R"("create_time":1700000000,"last_login_time":1700000000,"contact":)" + contact + "}}";
}

// The true in data is what makes a save count as done; the refused save further down answers false
// there.
const QByteArray saved = R"({"code":0,"message":"","data":true})";

// The base is built first, so the window, the logged-in player and the currency are there before
// the profile is scripted. The page asks for its profile by itself once opened, so the answer has
// to be in place by then.
struct BindingFixture : Fixture {
    explicit BindingFixture(int bindFlag = 0, QSize size = {390, 844}) : Fixture(size)
    {
        site.answer("/Me/View", Reply::json(profileReply(bindFlag)));
    }

    // Gives null when the profile has not loaded within five seconds. QVERIFY cannot be used here,
    // since it returns without a value, so each caller checks the pointer itself.
    AccountBindPage* openPage()
    {
        auto* page = open(new AccountBindPage);
        if (!QTest::qWaitFor([page] { return page->form().loaded(); }, 5000))
            return nullptr;
        return page;
    }
};

}  // namespace

// Each test keeps its fixture on the stack, so the window and the site go at its end, also when a
// failed check returns early.
class TstAccountBindPage : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void theHubOpensItThroughItsPlug()
    {
        BindingFixture f;
        // Nothing has been opened in the navigator here, so the test owns the page. Declared after
        // the fixture, it is destroyed before it.
        std::unique_ptr<QWidget> page(origin_pages::makePage(default_routes::Page::accountBinding));
        QVERIFY(qobject_cast<AccountBindPage*>(page.get()));
    }

    void boundAndUnboundProfiles_data()
    {
        QTest::addColumn<int>("bindFlag");
        QTest::addColumn<bool>("bound");
        QTest::newRow("not bound") << 0 << false;
        QTest::newRow("bound") << 1 << true;
        // Comparing the flag with 1 would fail this row: 2 counts as bound as well.
        QTest::newRow("bound, another flag") << 2 << true;
    }
    void boundAndUnboundProfiles()
    {
        QFETCH(int, bindFlag);
        QFETCH(bool, bound);
        BindingFixture f(bindFlag);
        AccountBindPage* page = f.openPage();
        QVERIFY(page);
        QCOMPARE(page->form().bound(), bound);
        for (Field field : {Field::realName, Field::birthday, Field::mobile}) {
            QCOMPARE(page->field(field)->isReadOnly(), bound);
        }
        // Account and currency never change; the further contacts only while their box is open.
        QVERIFY(page->field(Field::account)->isReadOnly());
        QVERIFY(page->field(Field::currency)->isReadOnly());
        QVERIFY(page->field(Field::wechat)->isReadOnly());
        // isVisibleTo() asks about the widget's state within the page, whether or not the window
        // is on screen. The PIN field and the mark take turns: one shows exactly when the other
        // does not.
        QCOMPARE(page->pinField()->isVisibleTo(page), !bound);
        QCOMPARE(page->pinSetMark()->isVisibleTo(page), bound);
        // The number is checked first, because the loop below would pass on an empty list.
        QCOMPARE(page->hintBlocks().size(), 4);
        for (QWidget* hints : page->hintBlocks())
            QCOMPARE(hints->isVisibleTo(page), !bound);

        QCOMPARE(page->field(Field::account)->text(), QStringLiteral("alice"));
        // The currency is not part of the profile; it comes from the SiteInfo that the fixture
        // set.
        QCOMPARE(page->field(Field::currency)->text(), QStringLiteral("MYR"));
        QCOMPARE(page->field(Field::realName)->text(), QStringLiteral("Alice Tan"));
        QCOMPARE(page->field(Field::mobile)->text(), QStringLiteral("0123"));
        QCOMPARE(page->field(Field::wechat)->text(), QStringLiteral("wx"));
        QCOMPARE(page->field(Field::qq)->text(), QString());
        QVERIFY(page->pinField()->text().isEmpty());
    }

    // A save sends the fourteen keys, the hidden Facebook as loaded and no PIN once bound; once
    // done the page closes and the message stands over the page below.
    void aDoneSaveClosesThePageAndSaysSo()
    {
        BindingFixture f(1);
        // A QPointer turns null when the page is deleted, which lets the test wait for the page's
        // end without touching a dead object.
        QPointer<AccountBindPage> page = f.openPage();
        QVERIFY(page);
        f.site.answer("/Me/setUserInfo", Reply::json(saved));
        // Made before the click, so a save that settles quickly is not missed.
        QSignalSpy settled(page.data(), &AccountBindPage::saveSettled);
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        QVERIFY(settled.wait());
        // The whole body is compared byte by byte, so the order of the keys counts too. Contacts
        // missing from the profile go out as empty texts, while the PIN goes out as null.
        QCOMPARE(f.site.requestsTo("/Me/setUserInfo").first().body,
                 QByteArray(R"({"bind_flag":1,"real_name":"Alice Tan","birthday":"1990-03-05","withdrawal_password":null,)"
                            R"("mobile":"0123","wechat":"wx","qq":"","skype":"","zalo":"","whatsapp":"","facebook":"fb",)"
                            R"("telegram":"","email":"","other":""})"));
        QTRY_VERIFY(!page);
        QCOMPARE(f.messageOnTop(), std::optional<QString>(i18n("successHint")));
        QCOMPARE(f.nav->routes().size(), 2);  // the first page and the message
    }

    // Fault: a save the site refused (it answered false) or that failed was reported as done and
    // closed the page with the player's entries.
    void aRefusedOrFailedSaveKeepsThePage_data()
    {
        // A Reply can be a test column because the fixture header declares it as a metatype.
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("message");
        // The server's own "No" is not shown for a refusal; the player reads the form's fixed
        // text.
        QTest::newRow("refused") << Reply::json(R"({"code":3,"message":"No","data":false})")
                                 << i18n(kit::ProfileForm::refusedKey());
        // Here the server's message does reach the player, with "Exception: " in front.
        QTest::newRow("failed") << Reply::json(R"({"code":3,"message":"Name taken"})", 500)
                                << QStringLiteral("Exception: Name taken");
    }
    void aRefusedOrFailedSaveKeepsThePage()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, message);
        BindingFixture f;
        QPointer<AccountBindPage> page = f.openPage();
        QVERIFY(page);
        // Differs from the loaded "Alice Tan", so the check at the end can tell a kept entry from
        // a profile filled in again.
        retype(page->field(Field::realName), QStringLiteral("Alice Lim"));
        retype(page->pinField(), QStringLiteral("4321"));
        f.site.answer("/Me/setUserInfo", reply);
        QSignalSpy settled(page.data(), &AccountBindPage::saveSettled);
        page->submit();
        QVERIFY(settled.wait());
        QVERIFY(f.site.requestsTo("/Me/setUserInfo").first().body.contains(R"("real_name":"Alice Lim")"));
        // The message stands on top while the page lives on below it, with its entry intact and
        // its button ready for another try.
        QCOMPARE(f.messageOnTop(), std::optional<QString>(message));
        QVERIFY(page);
        QCOMPARE(page->field(Field::realName)->text(), QStringLiteral("Alice Lim"));
        QVERIFY(page->saveButton()->isEnabled());
    }

    // Fault: a three-digit PIN was saved, locking the player out of withdrawals; a save before
    // the profile had loaded wrote empty texts over the player's data.
    void saveNeedsTheProfileAndAFullPin()
    {
        BindingFixture f;
        // Held before the page opens, so that the page stays in its unloaded state for the checks
        // that follow.
        f.site.hold("/Me/View");
        auto* page = f.open(new AccountBindPage);
        QTRY_COMPARE(f.site.waiting("/Me/View"), 1);
        QVERIFY(!page->saveButton()->isEnabled());
        // Called directly, since a click on a disabled button would do nothing: submit() has to
        // refuse by itself.
        page->submit();
        QSignalSpy loaded(page, &AccountBindPage::loaded);
        f.site.release("/Me/View");
        QVERIFY(loaded.wait());
        // The PIN field is still empty here, so an empty PIN does not block a save; a started one
        // such as "123" does.
        QVERIFY(page->saveButton()->isEnabled());
        retype(page->pinField(), QStringLiteral("123"));
        QVERIFY(page->pinField()->failing());
        QVERIFY(!page->saveButton()->isEnabled());
        page->submit();
        // Replaces "123" key by key: 1 and 2 are taken, a is dropped, 3 and 4 follow, which leaves
        // the full PIN "1234".
        retype(page->pinField(), QStringLiteral("12a34"));  // letters cannot be typed
        QCOMPARE(page->pinField()->text(), QStringLiteral("1234"));
        QVERIFY(page->saveButton()->isEnabled());
        // Covers both direct calls of submit(), the one before the profile came and the one with
        // the short PIN.
        QCOMPARE(f.site.count("/Me/setUserInfo"), 0);
    }

    void aSecondTapWhileSavingSendsNothing()
    {
        BindingFixture f;
        AccountBindPage* page = f.openPage();
        QVERIFY(page);
        // Keeps the first save under way for as long as the second attempt needs.
        f.site.hold("/Me/setUserInfo");
        QTest::mouseClick(page->saveButton(), Qt::LeftButton);
        // Counted on the client's side right after the click, before the site is asked what it has
        // received.
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Me/setUserInfo")), 1);  // sent at the tap
        QTRY_COMPARE(f.site.waiting("/Me/setUserInfo"), 1);
        QVERIFY(!page->saveButton()->isEnabled());
        // Goes past the disabled button, so it tests the guard in submit() itself.
        page->submit();
        QCOMPARE(test_support::requestsUnderWay(QStringLiteral("/Me/setUserInfo")), 1);
        QCOMPARE(f.site.count("/Me/setUserInfo"), 1);
        // The answer can still be set while the request is held; the release then sends it and the
        // first save ends as usual.
        f.site.answer("/Me/setUserInfo", Reply::json(saved));
        f.site.release("/Me/setUserInfo");
        QTRY_COMPARE(f.messageOnTop(), std::optional<QString>(i18n("successHint")));
    }

    void copyPutsTheAccountAloneIntoTheClipboard()
    {
        BindingFixture f;
        AccountBindPage* page = f.openPage();
        QVERIFY(page);
        QTest::mouseClick(page->copyButton(), Qt::LeftButton);
        // The clipboard gets "alice" without the title, while the note shows the title, a space
        // and then "alice".
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("alice"));
        kit::SnackBar* note = kit::SnackBar::current(f.nav.get());
        QVERIFY(note);
        QCOMPARE(note->text(), i18n("copiedTitle") + QStringLiteral(" alice"));
    }

    void birthdayPickerOnlyWhileNotBound_data()
    {
        QTest::addColumn<int>("bindFlag");
        QTest::newRow("not bound") << 0;
        QTest::newRow("bound") << 1;
    }
    void birthdayPickerOnlyWhileNotBound()
    {
        QFETCH(int, bindFlag);
        BindingFixture f(bindFlag);
        AccountBindPage* page = f.openPage();
        QVERIFY(page);
        // The tap reaches the cover over the field, never the field's text.
        QWidget* birthday = page->field(Field::birthday);
        // childAt() gives the topmost child at the field's centre, or null when there is none,
        // which the next check catches.
        QWidget* cover = birthday->childAt(birthday->rect().center());
        QVERIFY(cover && cover != page->field(Field::birthday)->edit());
        QTest::mouseClick(cover, Qt::LeftButton);
        // Focus in the text would let the player type a date by hand, past the picker.
        QCOMPARE(page->field(Field::birthday)->edit()->hasFocus(), false);
        kit::DatePicker* picker = kit::datePicker(f.nav->current());
        // On a bound profile the same tap must open nothing, and the rest of the test needs a
        // picker.
        if (bindFlag) {
            QVERIFY(!picker);
            return;
        }
        QVERIFY(picker);
        QCOMPARE(picker->offer().first, QDate(1900, 1, 1));
        QCOMPARE(picker->offer().last, QDate::currentDate());
        // The picker starts on today, not on the loaded birthday 1990-03-05.
        QCOMPARE(picker->chosen(), QDate::currentDate());
        QVERIFY(test_support::pickDay(picker, QDate(1990, 5, 7)));
        // Choosing a day also closes the picker, and this waits until it is gone before the field
        // is read.
        QTRY_VERIFY(!kit::datePicker(f.nav->current()));
        QCOMPARE(page->field(Field::birthday)->text(), QStringLiteral("1990-05-07"));
        // The form's map holds the date as text, year first, in the same shape as the field shows
        // it.
        QCOMPARE(page->form().map().value("birthday"), QVariant(QStringLiteral("1990-05-07")));
    }

    void furtherContactsOpenAndClose()
    {
        BindingFixture f;
        AccountBindPage* page = f.openPage();
        QVERIFY(page);
        QVERIFY(!page->arrowUp());
        // Measured rather than written down, and used again at the end to show that the box
        // returns to the same height.
        const int closed = page->othersBox()->height();
        page->openOther();
        QVERIFY(page->arrowUp());
        // The target is set at once, while the height gets there over time and is polled further
        // down.
        QCOMPARE(page->othersBox()->target(), 600);
        for (Field field : {Field::wechat, Field::qq, Field::skype, Field::zalo, Field::whatsapp, Field::telegram,
                            Field::email, Field::other})
            QVERIFY(!page->field(field)->isReadOnly());
        // With a target of 600 this can pass as long as the closed box is lower than 120.
        QTRY_VERIFY(page->othersBox()->height() > 5 * closed);
        retype(page->field(Field::telegram), QStringLiteral("@ally"));
        // Typing reaches the form's map without a save, so the map holds what the player sees.
        QCOMPARE(page->form().map().value("telegram"), QVariant(QStringLiteral("@ally")));
        // The same call closes the box again. Arrow and lock change at once; the height follows.
        page->openOther();
        QVERIFY(!page->arrowUp());
        QVERIFY(page->field(Field::telegram)->isReadOnly());
        QTRY_COMPARE(page->othersBox()->height(), closed);
    }

    void passwordButtonOpensThePasswordSheet()
    {
        BindingFixture f;
        AccountBindPage* page = f.openPage();
        QVERIFY(page);
        QTest::mouseClick(page->passwordButton(), Qt::LeftButton);
        QTRY_VERIFY(f.onTop<origin_dialog::ChangePwdDialog>());
        // Still the one request from opening the page: the sheet does not make it load its profile
        // again.
        QCOMPARE(f.site.count("/Me/View"), 1);  // the page itself stays as it was
    }

    void anExpiredSessionEndsIt()
    {
        BindingFixture f;
        // Takes the place of the fixture's answer. openPage() is no use here, as it waits for a
        // loaded form, which does not come, and would return null.
        f.site.answer("/Me/View", Reply::json("{}", 401));
        auto* page = f.open(new AccountBindPage);
        QSignalSpy loaded(page, &AccountBindPage::loaded);
        // The signal also comes when loading fails, so it says that the attempt is over;
        // form().loaded() tells whether there is a profile.
        QVERIFY(loaded.wait());
        QVERIFY(!AuthManager::instance().isLogin());
        auto* box = f.onTop<ModelDialog>();
        QVERIFY(box);
        QVERIFY(box->sessionExpired());
        QVERIFY(!page->form().loaded());
    }

    // An answer after the page has gone changes nothing and shows nothing.
    void aLateProfileAfterClosingShowsNothing()
    {
        BindingFixture f;
        f.site.hold("/Me/View");
        auto* page = f.open(new AccountBindPage);
        QTRY_COMPARE(f.site.waiting("/Me/View"), 1);
        f.nav->pop();
        QTRY_COMPARE(f.nav->routes().size(), 1);
        // Counts answers the client has taken in. Waiting for one makes sure the late profile has
        // been dealt with before the routes are checked, where an earlier look would prove
        // nothing.
        test_support::RepliesTakenIn replies(QStringLiteral("/Me/View"));
        f.site.release("/Me/View");
        QTRY_COMPARE(replies.count, 1);
        QCOMPARE(f.nav->routes().size(), 1);
        Q_UNUSED(page);
    }

    // Regression: in Malay the mark that the PIN is set read "Telah dit…": its button kept the
    // width of the English word. Whole in every language, in either layout's page.
    void theSetMarkReadsWhole_data()
    {
        test_support::layoutAndLanguageRows({"origin", "t5"});
    }
    void theSetMarkReadsWhole()
    {
        QFETCH(QString, layout);
        QFETCH(QString, language);
        // The mark shows on a bound profile only, hence flag 1.
        BindingFixture f(1);
        // Has to follow the fixture, whose constructor puts the origin layout in force.
        if (layout == QLatin1String("t5"))
            kit_tests::useLayout(AppVersion::t5);
        // Set before the page is built, so that the page is made with the texts of this language.
        QVERIFY(engine::Localization::instance().setLocale(language));
        AccountBindPage* page = f.open(layout == QLatin1String("t5") ? new T5AccountBindPage : new AccountBindPage);
        QTRY_VERIFY(page->form().loaded());
        QVERIFY(page->pinSetMark()->isVisibleTo(page));
        // The mark may lie below the visible part, so it is scrolled into view for the picture
        // where the page has a scroll area.
        if (auto* area = page->findChild<QScrollArea*>())
            area->ensureWidgetVisible(page->pinSetMark());
        QVERIFY(test_support::grabToGallery(f.nav.get(), QStringLiteral("origin_account"),
                                            QStringLiteral("set_mark_%1_%2").arg(layout, language)));
        // Gathered first and checked once, so that a failure lists each fault found and not just
        // the first.
        QStringList faults;
        for (const test_support::TextFault& fault : test_support::textFaults(page->pinSetMark()))
            faults << test_support::describe(fault);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void pictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bindFlag");
        QTest::newRow("phone, not bound") << QSize(390, 844) << 0;
        QTest::newRow("phone, bound") << QSize(390, 844) << 1;
        QTest::newRow("tablet") << QSize(1024, 768) << 0;
    }
    void pictures()
    {
        QFETCH(QSize, size);
        QFETCH(int, bindFlag);
        BindingFixture f(bindFlag, size);
        AccountBindPage* page = f.openPage();
        QVERIFY(page);
        // The further contacts are unfolded for the profiles that are not bound, so the pictures
        // show the box both open and closed.
        if (!bindFlag)
            page->openOther();
        QVERIFY(grabScreen(f.nav.get(), QStringLiteral("account_bind_%1").arg(bindFlag)));
    }
};

QTEST_MAIN(TstAccountBindPage)
#include "tst_account_bind_page.moc"
