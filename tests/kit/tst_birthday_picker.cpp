// The birthday of every layout's account-binding screen (the Malaysia report tab, the default
// page, the template-5 page) against the scripted site, and the kit's day picker it opens: a
// phone's picker where the year, the month and the day are each chosen with one tap, today
// chosen when it opens, no day that does not exist or lies past the last one, the day reaching
// the field once OK is tapped and nothing when cancelled; a column dragged, flung or turned with
// the wheel choosing the row it comes to rest on; the wheel over the field scrolls the form.

#include "engine/localization.h"
#include "kit/button.h"
#include "kit/date_picker.h"
#include "kit/list_view.h"
#include "flows/money/profile_view.h"
#include "kit_fixture.h"
#include "malaysia_app/components/report/report_account_binding.h"
#include "malaysia_app/components/report/report_dialog.h"
#include "malaysia_app/widget/my_dialog.h"
#include "pages/game_point_center/account_bind_page.h"
#include "support/day_taps.h"
#include "support/screens.h"
#include "template5_app/components/setting/game_point_center/t5_account_bind_page.h"
#include "util/user.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

using namespace kit_tests;
using test_support::Reply;
using Field = kit::ProfileForm::Field;
using Column = kit::DatePicker::Column;

Q_DECLARE_METATYPE(kit::DatePicker::Column)

namespace {

QByteArray profileReply(int bindFlag)
{
    return R"({"code":0,"message":"","data":{"account":"alice","bind_flag":)" + QByteArray::number(bindFlag)
           + R"(,"real_name":"Alice Tan","birthday":"","nickname":"Ally","role":{"type":"member","name":"VIP 1"},)"
             R"("create_time":1700000000,"last_login_time":1700000000,"contact":{"mobile":"0123"}}})";
}

// A layout's account-binding screen as the player meets it, once its profile has loaded.
struct Screen {
    kit::ProfileView* view = nullptr;
    std::function<kit::FormField*(Field)> field;
};

template <typename View>
Screen screenOf(View* view)
{
    if (!view || !QTest::qWaitFor([view] { return view->form().loaded(); }, test_support::kPatientMs))
        return {};
    return {view, [view](Field which) -> kit::FormField* { return view->field(which); }};
}

Screen open(test_support::AppFixture& app, AppVersion layout)
{
    switch (layout) {
    case AppVersion::my: {
        // The report centre's tab, in its square frame.
        UserInfo info;
        info.account = QStringLiteral("alice");
        info.onlineDepositWithdrawal = true;
        info.withdrawalFlag = true;
        AuthManager::instance().setUser(User::info(info));
        AuthManager::instance().chOdw(true);
        auto* dialog = new ReportDialog(report_tab::accountBinding);
        MyDialog::square(dialog, app.nav.get());
        QCoreApplication::processEvents();
        return screenOf(qobject_cast<ReportAccountBinding*>(dialog->tabView()));
    }
    case AppVersion::origin: {
        auto* page = new AccountBindPage;
        app.nav->openPage(page);
        return screenOf(page);
    }
    case AppVersion::t5: {
        auto* page = new T5AccountBindPage;
        app.nav->openPage(page);
        return screenOf(page);
    }
    }
    return {};
}

// The scroll area the widget lies in.
QScrollArea* scrollerOf(QWidget* widget)
{
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up))
            return area;
    return nullptr;
}

void tapBirthday(const Screen& screen)
{
    kit::FormField* birthday = screen.field(Field::birthday);
    // The tap lands on the cover over the field, never in its text.
    QWidget* cover = birthday->childAt(birthday->rect().center());
    QTest::mouseClick(cover ? cover : birthday, Qt::LeftButton, {}, QPoint(5, 5));
}

// Where the chosen year, month and day stand against the middle of their columns: empty when each
// stands on it, else which column is off and by how much.
QString offTheBand(kit::DatePicker* picker, QDate chosen)
{
    QStringList off;
    for (const auto& [column, value] : {std::pair{Column::year, chosen.year()}, std::pair{Column::month, chosen.month()},
                                        std::pair{Column::day, chosen.day()}}) {
        kit::ListView* list = picker->list(column);
        const QModelIndex index = picker->rowOf(column, value);
        if (!index.isValid()) {
            off << QStringLiteral("column %1 does not list %2").arg(int(column)).arg(value);
            continue;
        }
        const int middle = list->mapTo(picker, list->viewport()->geometry().center()).y();
        const int row = list->mapTo(picker, list->visualRect(index).center()).y() + list->viewport()->y();
        if (qAbs(row - middle) > 1)
            off << QStringLiteral("column %1: its row at %2, the middle at %3").arg(int(column)).arg(row).arg(middle);
    }
    return off.join(QStringLiteral("; "));
}

const char* nameOf(AppVersion layout)
{
    return layout == AppVersion::my ? "my" : layout == AppVersion::origin ? "origin" : "t5";
}

const QList<AppVersion> kLayouts{AppVersion::my, AppVersion::origin, AppVersion::t5};

}  // namespace

class TstBirthdayPicker : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    void layouts()
    {
        QTest::addColumn<AppVersion>("layout");
        for (AppVersion layout : kLayouts)
            QTest::newRow(nameOf(layout)) << layout;
    }

    void start(AppVersion layout, QSize size = {390, 844})
    {
        useLayout(layout);
        openWindow(*app, size);
        app->site.answer("/Me/View", Reply::json(profileReply(0)));
        SiteInfo info;
        info.currency = QStringLiteral("MYR");
        AuthManager::instance().setSiteInfo(info);
    }

    kit::DatePicker* pickerOnTop() const { return kit::datePicker(app->nav->current()); }

    // The layout's binding screen at a phone's size with its picker open, `from` tapped in and
    // standing in the middle band; nullptr when the screen or the picker did not come.
    kit::DatePicker* pickerAt(AppVersion layout, QDate from, Screen& screen)
    {
        start(layout);
        screen = open(*app, layout);
        if (!screen.view)
            return nullptr;
        tapBirthday(screen);
        kit::DatePicker* picker = pickerOnTop();
        if (!test_support::tapDay(picker, from)
            || !QTest::qWaitFor([picker, from] { return offTheBand(picker, from).isEmpty(); }))
            return nullptr;
        return picker;
    }

    // OK, then what the field holds once the picker has gone.
    QString confirm(kit::DatePicker* picker, const Screen& screen)
    {
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return !pickerOnTop(); }))
            return QStringLiteral("(the picker stays)");
        return screen.field(Field::birthday)->text();
    }

private slots:
    void init()
    {
        app = std::make_unique<test_support::AppFixture>(
            test_support::AppFixture::Options{.loggedIn = true});
    }
    void cleanup()
    {
        app.reset();
        engine::Localization::instance().setLocale(QStringLiteral("en"));
        kit::resetLayoutKitForTesting();
    }

    void aDayIsPickedWithATapInEachColumn_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("shown");
        for (AppVersion layout : kLayouts) {
            QTest::addRow("%s, 7 May 1990", nameOf(layout)) << layout << QDate(1990, 5, 7) << "1990-05-07";
            QTest::addRow("%s, the first day", nameOf(layout)) << layout << QDate(1900, 1, 1) << "1900-01-01";
            QTest::addRow("%s, 29 February 2000", nameOf(layout)) << layout << QDate(2000, 2, 29) << "2000-02-29";
        }
    }
    // Fault: the birthday opened a desktop calendar whose year was typed and whose day took a
    // second tap. Each column now takes one tap, and OK hands the day to the field.
    void aDayIsPickedWithATapInEachColumn()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QDate, day);
        QFETCH(QString, shown);
        start(layout);
        const Screen screen = open(*app, layout);
        QVERIFY(screen.view);
        tapBirthday(screen);
        kit::DatePicker* picker = pickerOnTop();
        QVERIFY(picker);
        QVERIFY(!screen.field(Field::birthday)->edit()->hasFocus());
        QVERIFY(test_support::pickDay(picker, day));
        QTRY_VERIFY(!pickerOnTop());
        QCOMPARE(screen.field(Field::birthday)->text(), shown);
        QCOMPARE(screen.view->form().map().value("birthday"), QVariant(shown));
    }

    void cancellingLeavesTheFieldAsItWas_data() { layouts(); }
    void cancellingLeavesTheFieldAsItWas()
    {
        QFETCH(AppVersion, layout);
        start(layout);
        const Screen screen = open(*app, layout);
        QVERIFY(screen.view);
        tapBirthday(screen);
        kit::DatePicker* picker = pickerOnTop();
        QVERIFY(picker);
        QVERIFY(test_support::tapValue(picker, Column::year, 1985));
        QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!pickerOnTop());
        QCOMPARE(screen.field(Field::birthday)->text(), QString());
        // Nor closed beside it.
        tapBirthday(screen);
        QVERIFY(pickerOnTop());
        tapBeside(app->nav.get());
        QTRY_VERIFY(!pickerOnTop());
        QCOMPARE(screen.field(Field::birthday)->text(), QString());
    }

    void itOpensOnTodayAndFitsTheWindow_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        for (AppVersion layout : kLayouts)
            for (const QSize size : {QSize(390, 844), QSize(768, 1024)})
                for (const char* language : {"en", "vi"})
                    QTest::addRow("%s, %dx%d, %s", nameOf(layout), size.width(), size.height(), language)
                        << layout << size << QString::fromLatin1(language);
    }
    // Today chosen and in view in every column, nothing after it offered; the picker inside the
    // window with every month's name whole in the player's language.
    void itOpensOnTodayAndFitsTheWindow()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QSize, size);
        QFETCH(QString, language);
        engine::Localization::instance().setLocale(language);
        start(layout, size);
        const Screen screen = open(*app, layout);
        QVERIFY(screen.view);
        tapBirthday(screen);
        kit::DatePicker* picker = pickerOnTop();
        QVERIFY(picker);
        const QDate today = QDate::currentDate();
        QCOMPARE(picker->chosen(), today);
        QCOMPARE(picker->headline()->text(), today.toString("yyyy-MM-dd"));
        QCOMPARE(picker->offer().first, QDate(1900, 1, 1));
        QVERIFY(!picker->rowOf(Column::year, today.year() + 1).isValid());
        QCOMPARE(picker->rowOf(Column::month, today.month() + 1).isValid(), false);
        QCOMPARE(picker->rowOf(Column::day, today.day() + 1).isValid(), false);
        for (const auto& [column, value] : {std::pair{Column::year, today.year()}, std::pair{Column::month, today.month()},
                                            std::pair{Column::day, today.day()}}) {
            kit::ListView* list = picker->list(column);
            QTRY_VERIFY(list->viewport()->rect().contains(list->visualRect(picker->rowOf(column, value))));
        }
        test_support::settle(app->nav.get());
        const QRect box(picker->mapTo(app->nav.get(), QPoint(0, 0)), picker->size());
        QVERIFY2(app->nav->rect().contains(box), qPrintable(QStringLiteral("the picker spans %1,%2 %3x%4")
                                                                .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        kit::ListView* months = picker->list(Column::month);
        const QFontMetrics metrics(kit::layoutKit().styles().picker.row.title.font());
        const QLocale locale(language);
        for (int month = 1; month <= 12; ++month) {
            const QString name = locale.standaloneMonthName(month, QLocale::ShortFormat);
            QVERIFY2(metrics.horizontalAdvance(name) <= months->viewport()->width() - 4,
                     qPrintable(name + QStringLiteral(" in ") + QString::number(months->viewport()->width())));
        }
        QVERIFY(test_support::grabScreen(app->nav.get(), QStringLiteral("birthday_picker_%1_%2").arg(nameOf(layout), language)));
    }

    void theChosenRowsStandLevelInTheMiddle_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QDate>("day");
        for (AppVersion layout : kLayouts) {
            QTest::addRow("%s, 15 June 2000", nameOf(layout)) << layout << QDate(2000, 6, 15);
            QTest::addRow("%s, the first day", nameOf(layout)) << layout << QDate(1900, 1, 1);
        }
    }
    // The year, the month and the day chosen stand on one line in the middle of their columns,
    // wherever each was tapped and on the first and the last rows too: each column left its row
    // where it happened to show, and the day's stood off the others' band (today, the last row of
    // every column, stood at their foot).
    void theChosenRowsStandLevelInTheMiddle()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QDate, day);
        start(layout);
        const Screen screen = open(*app, layout);
        QVERIFY(screen.view);
        tapBirthday(screen);
        kit::DatePicker* picker = pickerOnTop();
        QVERIFY(picker);
        const auto level = [picker](QDate chosen) { return offTheBand(picker, chosen); };
        QTRY_COMPARE(level(QDate::currentDate()), QString());
        QVERIFY(test_support::tapValue(picker, Column::year, day.year()));
        QVERIFY(test_support::tapValue(picker, Column::month, day.month()));
        QVERIFY(test_support::tapValue(picker, Column::day, day.day()));
        QCOMPARE(picker->chosen(), day);
        QTRY_COMPARE(level(day), QString());
    }

    void aTurnedColumnChoosesTheRowItRestsOn_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QDate>("from");  // tapped first
        QTest::addColumn<Column>("column");
        QTest::addColumn<bool>("wheel");  // else a drag
        QTest::addColumn<int>("rows");    // positive: towards the later rows
        QTest::addColumn<QDate>("rests");
        const QDate june(1990, 6, 15);
        for (AppVersion layout : kLayouts) {
            const char* l = nameOf(layout);
            QTest::addRow("%s, the year dragged 3 on", l) << layout << june << Column::year << false << 3 << QDate(1993, 6, 15);
            QTest::addRow("%s, the year dragged 4 back", l) << layout << june << Column::year << false << -4 << QDate(1986, 6, 15);
            QTest::addRow("%s, the month dragged 2 on", l) << layout << june << Column::month << false << 2 << QDate(1990, 8, 15);
            QTest::addRow("%s, the day dragged 5 back", l) << layout << june << Column::day << false << -5 << QDate(1990, 6, 10);
            QTest::addRow("%s, the year wheeled 2 back", l) << layout << june << Column::year << true << -2 << QDate(1988, 6, 15);
            QTest::addRow("%s, the month wheeled 1 back", l) << layout << june << Column::month << true << -1 << QDate(1990, 5, 15);
            QTest::addRow("%s, the day wheeled 4 on", l) << layout << june << Column::day << true << 4 << QDate(1990, 6, 19);
            // A day the month or year it comes to has not gives way to that month's last.
            QTest::addRow("%s, 31 January dragged to February", l)
                << layout << QDate(1990, 1, 31) << Column::month << false << 1 << QDate(1990, 2, 28);
            QTest::addRow("%s, 31 January wheeled to a leap February", l)
                << layout << QDate(2000, 1, 31) << Column::month << true << 1 << QDate(2000, 2, 29);
            QTest::addRow("%s, 29 February dragged to a common year", l)
                << layout << QDate(2000, 2, 29) << Column::year << false << 1 << QDate(2001, 2, 28);
            QTest::addRow("%s, 31 May wheeled to June", l)
                << layout << QDate(2010, 5, 31) << Column::month << true << 1 << QDate(2010, 6, 30);
        }
    }
    // Fault: a column dragged or turned with the wheel came to rest between rows, chose nothing,
    // and OK answered the day tapped before (at first today, bound for good once saved). It now
    // rests with a row in the band, that row is chosen and written over the columns at once, and
    // OK answers it.
    void aTurnedColumnChoosesTheRowItRestsOn()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QDate, from);
        QFETCH(Column, column);
        QFETCH(bool, wheel);
        QFETCH(int, rows);
        QFETCH(QDate, rests);
        Screen screen;
        kit::DatePicker* picker = pickerAt(layout, from, screen);
        QVERIFY(picker);
        kit::ListView* list = picker->list(column);
        if (wheel) {
            // A whole notch turns as many rows as the desktop scrolls lines; a fine wheel turns a
            // row at a time.
            const int perRow = 120 / QApplication::wheelScrollLines();
            for (int i = 0; i < qAbs(rows); ++i)
                test_support::turnColumn(picker, column, rows > 0 ? -perRow : perRow);
        } else {
            // Let go 2/5 of a row past the row: it glides back onto it.
            const int h = list->gridGeometry().rowHeight;
            test_support::dragColumn(picker, column, -(rows * h + (rows > 0 ? 1 : -1) * h * 2 / 5));
        }
        if (!wheel && column == Column::year && rows == 3) {
            QVERIFY(test_support::settle(app->nav.get()));
            QVERIFY(test_support::grabScreen(app->nav.get(), QStringLiteral("birthday_picker_dragged_%1").arg(nameOf(layout))));
        }
        const QString shown = rests.toString("yyyy-MM-dd");
        QTRY_COMPARE(picker->headline()->text(), shown);
        QCOMPARE(picker->chosen(), rests);
        QVERIFY(!list->isFlicking());
        QCOMPARE(offTheBand(picker, rests), QString());
        QCOMPARE(confirm(picker, screen), shown);
        QCOMPARE(screen.view->form().map().value("birthday"), QVariant(shown));
    }

    void aFlingRestsOnTheFirstOrLastYear_data()
    {
        QTest::addColumn<AppVersion>("layout");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("direction");  // positive: the finger goes down, towards 1900
        QTest::addColumn<QDate>("rests");
        const QDate today = QDate::currentDate();
        for (AppVersion layout : kLayouts) {
            QTest::addRow("%s, past 1900", nameOf(layout)) << layout << QDate(1990, 6, 15) << 1 << QDate(1900, 6, 15);
            QTest::addRow("%s, past this year", nameOf(layout)) << layout << QDate(1990, 1, 1) << -1 << QDate(today.year(), 1, 1);
        }
    }
    // A fling that would run past the first or the last year stops on it, and that year is chosen.
    void aFlingRestsOnTheFirstOrLastYear()
    {
        QFETCH(AppVersion, layout);
        QFETCH(QDate, from);
        QFETCH(int, direction);
        QFETCH(QDate, rests);
        Screen screen;
        kit::DatePicker* picker = pickerAt(layout, from, screen);
        QVERIFY(picker);
        kit::ListView* years = picker->list(Column::year);
        test_support::flingColumn(picker, Column::year, direction);
        QVERIFY(years->isFlicking());
        QTRY_VERIFY_WITH_TIMEOUT(!years->isFlicking(), test_support::kPatientMs);
        QTRY_COMPARE(picker->chosen(), rests);
        QCOMPARE(picker->headline()->text(), rests.toString("yyyy-MM-dd"));
        QCOMPARE(offTheBand(picker, rests), QString());
        QCOMPARE(confirm(picker, screen), rests.toString("yyyy-MM-dd"));
    }

    void okWhileAColumnTurnsAnswersWhatTheBandShows_data() { layouts(); }
    // OK tapped while a flung column still turns answers the year in the band then, not the one
    // chosen before the fling.
    void okWhileAColumnTurnsAnswersWhatTheBandShows()
    {
        QFETCH(AppVersion, layout);
        Screen screen;
        kit::DatePicker* picker = pickerAt(layout, QDate(1990, 6, 15), screen);
        QVERIFY(picker);
        kit::ListView* years = picker->list(Column::year);
        test_support::flingColumn(picker, Column::year, 1);
        // Ten rows on, well short of 1900.
        QTRY_VERIFY(years->visualRect(picker->rowOf(Column::year, 1980)).top() > 0);
        QVERIFY(years->isFlicking());
        const QModelIndex band = years->indexAt(years->viewport()->rect().center());
        QVERIFY(band.isValid());
        const int shown = band.data(Qt::UserRole).toInt();
        const QDate answered = QDate::fromString(confirm(picker, screen), "yyyy-MM-dd");
        QVERIFY2(answered.isValid() && qAbs(answered.year() - shown) <= 1 && answered.year() < 1990,
                 qPrintable(QStringLiteral("%1 answered, %2 in the band").arg(answered.toString("yyyy-MM-dd")).arg(shown)));
        QCOMPARE(QDate(answered.year(), 6, 15), answered);
    }

    void theWheelOverTheBirthdayScrollsTheForm_data() { layouts(); }
    // The wheel over the field is the form's: it opens nothing and changes nothing.
    void theWheelOverTheBirthdayScrollsTheForm()
    {
        QFETCH(AppVersion, layout);
        start(layout, QSize(390, 500));
        const Screen screen = open(*app, layout);
        QVERIFY(screen.view);
        kit::FormField* birthday = screen.field(Field::birthday);
        QScrollArea* form = scrollerOf(birthday);
        QVERIFY(form);
        QScrollBar* bar = form->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        form->ensureWidgetVisible(birthday);
        QWidget* cover = birthday->childAt(birthday->rect().center());
        QVERIFY(cover);
        const int before = bar->value();
        const bool up = before > 0;
        const QPoint at = cover->rect().center();
        QWheelEvent turn(at, cover->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(cover, &turn);
        // Left to the widgets under the field (the window system hands it on to the form).
        QVERIFY(!turn.isAccepted());
        QVERIFY(!pickerOnTop());
        QCOMPARE(birthday->text(), QString());
        QWheelEvent onForm(at, cover->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->viewport(), &onForm);
        QTRY_VERIFY(up ? bar->value() < before : bar->value() > before);
    }

    // ---- the picker itself, with a last day of its own

    void daysThatDoNotExistAreNeverOffered_data()
    {
        QTest::addColumn<QDate>("initial");
        QTest::addColumn<Column>("column");
        QTest::addColumn<int>("value");
        QTest::addColumn<QDate>("chosen");
        QTest::addColumn<int>("lastDayListed");
        QTest::newRow("31 January, then February") << QDate(1990, 1, 31) << Column::month << 2 << QDate(1990, 2, 28) << 28;
        QTest::newRow("29 February of a leap year, then a common one")
            << QDate(2000, 2, 29) << Column::year << 2001 << QDate(2001, 2, 28) << 28;
        QTest::newRow("28 February, then a leap year") << QDate(2001, 2, 28) << Column::year << 2004 << QDate(2004, 2, 28) << 29;
        QTest::newRow("31 March, then April") << QDate(2010, 3, 31) << Column::month << 4 << QDate(2010, 4, 30) << 30;
        // The last day offered is 15 March 2026: nothing after it.
        QTest::newRow("31 December, then the last year")
            << QDate(2025, 12, 31) << Column::year << 2026 << QDate(2026, 3, 15) << 15;
        QTest::newRow("the last month's day past the last day")
            << QDate(2026, 2, 20) << Column::month << 3 << QDate(2026, 3, 15) << 15;
    }
    void daysThatDoNotExistAreNeverOffered()
    {
        QFETCH(QDate, initial);
        QFETCH(Column, column);
        QFETCH(int, value);
        QFETCH(QDate, chosen);
        QFETCH(int, lastDayListed);
        const kit::PickerStyle look;
        kit::DatePicker picker({.first = QDate(1900, 1, 1), .last = QDate(2026, 3, 15), .initial = initial,
                                .locale = QLocale(QLocale::English)},
                               look, 300);
        picker.resize(300, picker.sizeHint().height());
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QVERIFY(test_support::tapValue(&picker, column, value));
        QCOMPARE(picker.chosen(), chosen);
        QCOMPARE(picker.list(Column::day)->model()->rowCount(), lastDayListed);
        QVERIFY(picker.rowOf(Column::day, lastDayListed).isValid());
        QVERIFY(!picker.rowOf(Column::day, lastDayListed + 1).isValid());
        // A day that is not listed cannot be chosen.
        picker.choose(Column::day, lastDayListed + 1);
        QCOMPARE(picker.chosen(), chosen);
        if (chosen.year() == 2026)
            QCOMPARE(picker.list(Column::month)->model()->rowCount(), 3);
    }
};

QTEST_MAIN(TstBirthdayPicker)
#include "tst_birthday_picker.moc"
