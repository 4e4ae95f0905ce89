// The account binding tab against a scripted site: a bound profile locks its fields and saves
// back exactly what it loaded; Save waits for the profile; an unbound player's PIN must be the
// four digits withdrawals ask for; refusals keep every entry; one save at a time; the birthday.

#include "report/report_fixture.h"

#include "engine/localization.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/components/report/report_account_binding.h"
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_textfield.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "malaysia_app/widget/dialog_square.h"
#include "support/day_taps.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace report_test;
using Field = kit::ProfileForm::Field;

namespace {

// The contact argument is spliced in unquoted, as raw JSON, so "{}" stands for a player with no
// contacts. The other values stay the same whatever the bind flag: even an unbound reply carries a
// real name and a birthday.
QByteArray profileReply(int bindFlag, const QByteArray& contact = R"({"mobile":"1","wechat":"2","facebook":"fb"})")
{
    return R"({"code":0,"message":"","data":{"account":"alice","bind_flag":)" + QByteArray::number(bindFlag)
           + R"(,"real_name":"Alice Tan","birthday":"1990-03-05","nickname":"Ally","role":{"type":"member","name":"VIP 1"},)"
             R"("create_time":1700000000,"last_login_time":1700000000,"contact":)" + contact + "}}";
}

struct BindingFixture : Fixture {
    explicit BindingFixture(QSize size = {390, 844}) : Fixture(size)
    {
        everyTab();
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
        // An unbound player without contacts is the default. The tab asks for the profile as it
        // opens, so a test that needs another profile has to script it before openTab().
        site.answer("/Me/View", Reply::json(profileReply(0, "{}")));
    }

    // With waitForProfile the tab counts as ready only once its form has loaded. Pass false when
    // the site holds "/Me/View", since the form cannot load until the test releases it.
    ReportAccountBinding* openTab(bool waitForProfile = true)
    {
        return Fixture::openTab<ReportAccountBinding>(report_tab::accountBinding,
                                                      [waitForProfile](auto* tab) { return !waitForProfile || tab->form().loaded(); });
    }
};

void type(kit::FormField* field, const QString& text) { retype(field, text); }

// The colour is how these tests read whether Save is open: it is not green before the profile has
// loaded, with a PIN of the wrong length, or while a save runs.
bool green(const kit::GradientButton* button) { return button->type() == CustomButtonType::green; }

}  // namespace

// Each test builds its own BindingFixture, scripts the site's replies, opens the tab and then
// drives it through its fields, its buttons or submit(). Results are read from three places: the
// widgets, the request bodies the site received, and the dialog on top. A save is followed through
// the saveSettled signal, and its spy is created before the reply can arrive so that the signal is
// not missed.
class TstReportBinding : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { test_support::endProcess(); }

    void aBoundProfileIsLockedAndSavedBackUnchanged()
    {
        BindingFixture f;
        // Replaces the fixture's unbound reply before the tab loads. Here flag 2 gives a bound
        // form, while the default flag 0 gives an unbound one.
        f.site.answer("/Me/View", Reply::json(profileReply(2)));
        ReportAccountBinding* tab = f.openTab();
        QVERIFY(tab);
        QVERIFY(tab->form().bound());
        QVERIFY(tab->pinSetMark()->isVisibleTo(tab));
        QVERIFY(!tab->pinField()->isVisibleTo(tab));
        for (Field locked : {Field::account, Field::currency, Field::realName, Field::birthday, Field::mobile})
            QVERIFY(tab->field(locked)->isReadOnly());
        QCOMPARE(tab->field(Field::account)->text(), QStringLiteral("alice"));
        QCOMPARE(tab->field(Field::currency)->text(), QStringLiteral("MYR"));
        QCOMPARE(tab->field(Field::mobile)->text(), QStringLiteral("1"));
        QCOMPARE(tab->field(Field::wechat)->text(), QStringLiteral("2"));
        // The birthday opens no picker once bound.
        tab->setBirthday();
        // setBirthday() is called directly, so this shows that the method itself declines for a
        // bound profile, not merely that the field is read-only.
        QVERIFY(!kit::datePicker(f.nav->current()));

        f.site.answer("/Me/setUserInfo", Reply::json(R"({"code":0,"message":"","data":true})"));
        QSignalSpy saved(tab, &ReportAccountBinding::saveSettled);
        QTest::mouseClick(tab->saveButton(), Qt::LeftButton);
        QVERIFY(saved.wait());
        // The body is compared byte for byte, key order included. No PIN was entered, so
        // withdrawal_password is null, while contacts the profile did not have, such as qq and
        // skype, go out as empty strings.
        QCOMPARE(f.site.requestsTo("/Me/setUserInfo").first().body,
                 QByteArray(R"({"bind_flag":2,"real_name":"Alice Tan","birthday":"1990-03-05","withdrawal_password":null,)"
                            R"("mobile":"1","wechat":"2","qq":"","skype":"","zalo":"","whatsapp":"","facebook":"fb",)"
                            R"("telegram":"","email":"","other":""})"));
        QCOMPARE(f.onTop<DialogBunnyGirl>()->message(), i18n("successHint"));
        QTRY_COMPARE(f.site.count("/Me/View"), 2);  // loaded again after the save
    }

    // Fault: a save before the profile had loaded wrote empty texts over the player's data.
    void saveWaitsForTheProfile()
    {
        BindingFixture f;
        // The held request stays unanswered until release(), which keeps the tab in its unloaded
        // state for the checks below.
        f.site.hold("/Me/View");
        ReportAccountBinding* tab = f.openTab(false);
        QVERIFY(tab);
        QTRY_COMPARE(f.site.waiting("/Me/View"), 1);
        QVERIFY(!green(tab->saveButton()));
        QTest::mouseClick(tab->saveButton(), Qt::LeftButton);
        // The click tries the button and this call goes past it, so submit() has to refuse by
        // itself as well.
        tab->submit();
        // A save shows up here the moment it is sent, so no wait is needed. The site's own count
        // could still be 0 merely because the request had not reached it yet.
        QCOMPARE(requestsUnderWay(QStringLiteral("/Me/setUserInfo")), 0);
        QCOMPARE(f.site.count("/Me/setUserInfo"), 0);
        QSignalSpy loaded(tab, &ReportAccountBinding::loaded);
        f.site.release("/Me/View");
        QVERIFY(loaded.wait());
        QVERIFY(green(tab->saveButton()));
    }

    // Fault: an unbound player could save a PIN shorter than the withdrawal form asks for and so
    // lock themselves out of withdrawals.
    void anUnboundPinMustBeFourDigits_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<QByteArray>("sent");
        // Leaving the PIN empty is allowed: the save goes through and carries null in place of a
        // PIN.
        QTest::newRow("not typed") << "" << true << QByteArray("null");
        // The last column is not read for this row, because the test returns before it looks at a
        // body.
        QTest::newRow("two digits") << "12" << false << QByteArray();
        QTest::newRow("four digits") << "1234" << true << QByteArray(R"("1234")");
    }
    // Runs once for each row above. The saves column decides the field's failing state, the
    // button's colour and whether a request leaves, so the three have to agree.
    void anUnboundPinMustBeFourDigits()
    {
        QFETCH(QString, pin);
        QFETCH(bool, saves);
        QFETCH(QByteArray, sent);
        BindingFixture f;
        ReportAccountBinding* tab = f.openTab();
        QVERIFY(tab);
        QVERIFY(!tab->form().bound());
        QVERIFY(tab->pinField()->isVisibleTo(tab));
        QCOMPARE(tab->pinField()->edit()->echoMode(), QLineEdit::Password);
        QVERIFY(!tab->field(Field::realName)->isReadOnly());
        if (!pin.isEmpty())
            type(tab->pinField(), pin);
        // For the untyped row this also checks that an empty PIN field is not marked as failing.
        QCOMPARE(tab->pinField()->failing(), !saves);
        QCOMPARE(green(tab->saveButton()), saves);
        f.site.answer("/Me/setUserInfo", Reply::json(R"({"code":0,"message":"","data":true})"));
        tab->submit();
        // A save is sent at once (see aSecondSaveWhileOneRunsSendsNothing).
        QCOMPARE(requestsUnderWay(QStringLiteral("/Me/setUserInfo")), saves ? 1 : 0);
        if (!saves) {
            QCOMPARE(f.site.count("/Me/setUserInfo"), 0);
            return;
        }
        QTRY_COMPARE(f.site.count("/Me/setUserInfo"), 1);
        // The closing comma pins the whole value: for the last row the text looked for is
        // "withdrawal_password":"1234", with the PIN as a JSON string and not a number.
        QVERIFY(f.site.requestsTo("/Me/setUserInfo").first().body.contains(R"("withdrawal_password":)" + sent + ","));
    }

    // Fault: a save the site refused (it answered false) was reported as done.
    void aRefusedSaveKeepsTheEntries()
    {
        BindingFixture f;
        ReportAccountBinding* tab = f.openTab();
        QVERIFY(tab);
        type(tab->field(Field::realName), QStringLiteral("Alice Tan"));
        type(tab->field(Field::mobile), QStringLiteral("60123"));
        // The refusal carries its own message, "No", but the dialog is expected to show the
        // translated text of refusedKey() instead.
        f.site.answer("/Me/setUserInfo", Reply::json(R"({"code":3,"message":"No","data":false})"));
        QSignalSpy saved(tab, &ReportAccountBinding::saveSettled);
        tab->submit();
        QVERIFY(saved.wait());
        QCOMPARE(f.onTop<DialogBunnyGirl>()->message(), i18n(kit::ProfileForm::refusedKey()));
        QCOMPARE(tab->field(Field::realName)->text(), QStringLiteral("Alice Tan"));
        QCOMPARE(tab->field(Field::mobile)->text(), QStringLiteral("60123"));
        // Only the load from opening the tab: a refused save does not set off the reload that
        // follows a successful one.
        QCOMPARE(f.site.count("/Me/View"), 1);
    }

    // Fault: a second tap while a save ran sent it again.
    void aSecondSaveWhileOneRunsSendsNothing()
    {
        BindingFixture f;
        ReportAccountBinding* tab = f.openTab();
        QVERIFY(tab);
        // Holding the reply keeps the first save running while the second tap is made.
        f.site.hold("/Me/setUserInfo");
        QTest::mouseClick(tab->saveButton(), Qt::LeftButton);
        QCOMPARE(requestsUnderWay(QStringLiteral("/Me/setUserInfo")), 1);  // sent at the tap
        QTRY_COMPARE(f.site.waiting("/Me/setUserInfo"), 1);
        QVERIFY(!green(tab->saveButton()));
        QTest::mouseClick(tab->saveButton(), Qt::LeftButton);
        QCOMPARE(requestsUnderWay(QStringLiteral("/Me/setUserInfo")), 1);
        QSignalSpy saved(tab, &ReportAccountBinding::saveSettled);
        // The reply is scripted before the release, so that the held save has an answer to settle
        // with.
        f.site.answer("/Me/setUserInfo", Reply::json(R"({"code":0,"message":"","data":true})"));
        f.site.release("/Me/setUserInfo");
        QVERIFY(saved.wait());
        QCOMPARE(requestsUnderWay(QStringLiteral("/Me/setUserInfo")), 0);
        // Counts everything the site received during the test, so a second save that was sent and
        // had already finished would show here too.
        QCOMPARE(f.site.count("/Me/setUserInfo"), 1);
    }

    void furtherContactsAreEditableOnlyWhileOpen()
    {
        BindingFixture f;
        ReportAccountBinding* tab = f.openTab();
        QVERIFY(tab);
        QVERIFY(tab->field(Field::wechat)->isReadOnly());
        // The folded height is the yardstick for the check below, so it must be read before
        // openOther() is called.
        const int closed = tab->othersBox()->height();
        tab->openOther();
        QVERIFY(!tab->field(Field::wechat)->isReadOnly());
        QVERIFY(!tab->field(Field::other)->isReadOnly());
        // The fields unlock at once, but the box may take time to grow, hence the retrying check.
        QTRY_VERIFY(tab->othersBox()->height() > 5 * closed);
        // openOther() is a toggle: this second call closes the box, and the fields are locked
        // again without any wait.
        tab->openOther();
        QVERIFY(tab->field(Field::telegram)->isReadOnly());
    }

    void birthdayFromThePicker()
    {
        BindingFixture f;
        ReportAccountBinding* tab = f.openTab();
        QVERIFY(tab);
        tab->setBirthday();
        kit::DatePicker* picker = kit::datePicker(f.nav->current());
        QVERIFY(picker);
        // The picker offers days from 1 January 1900 up to today, so a birthday in the future
        // cannot be chosen.
        QCOMPARE(picker->offer().first, QDate(1900, 1, 1));
        QCOMPARE(picker->offer().last, QDate::currentDate());
        QVERIFY(test_support::pickDay(picker, QDate(1990, 3, 5)));
        QTRY_VERIFY(!kit::datePicker(f.nav->current()));
        QCOMPARE(tab->field(Field::birthday)->text(), QStringLiteral("1990-03-05"));
        // The form holds the same year-month-day text as the field, which is also the format the
        // save body uses.
        QCOMPARE(tab->form().map().value("birthday"), QVariant(QStringLiteral("1990-03-05")));
    }

    // The password button opens the dialog plugged in for it, over the tab; with none it opens
    // nothing (and does not fail).
    void passwordButtonOpensThePluggedInDialog()
    {
        BindingFixture f;
        ReportAccountBinding* tab = f.openTab();
        QVERIFY(tab);
        // The opener is static and belongs to the class, not to a tab, so it outlasts each
        // fixture. Clearing it here makes sure the first tap finds none.
        ReportAccountBinding::setPasswordChangeOpener({});
        const int routes = int(f.nav->routes().size());
        QTest::mouseClick(tab->passwordButton(), Qt::LeftButton);
        QCOMPARE(int(f.nav->routes().size()), routes);

        QList<QWidget*> contexts;
        ReportAccountBinding::setPasswordChangeOpener([&contexts](QWidget* context) { contexts.append(context); });
        QTest::mouseClick(tab->passwordButton(), Qt::LeftButton);
        // The opener refers to the local list, so it must be unplugged before that list goes away.
        // It is done ahead of the comparison because a failing QCOMPARE returns from the test at
        // once.
        ReportAccountBinding::setPasswordChangeOpener({});
        // One tap calls the opener exactly once and hands it the tab as context.
        QCOMPARE(contexts, QList<QWidget*>{tab});
        QCOMPARE(f.site.count("/Me/View"), 1);  // the tab itself stays as it was
    }
};

QTEST_MAIN(TstReportBinding)
#include "tst_report_binding.moc"
