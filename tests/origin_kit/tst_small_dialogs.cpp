// The default layout's three small dialogs: what closes each (and what does not), the mail
// dialog's text and its box between 200 and two thirds of the window, the success sheet along
// the bottom edge.

#include "dialog/err_msg_dialog.h"
#include "dialog/mail_content_dialog.h"
#include "dialog/success_dialog.h"
#include "engine/localization.h"
#include "support/app_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

void tap(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A tap on the dimmed window beside the dialog.
void tapBarrier(engine::Route* route)
{
    // The point (4, 4) lies in the window's top left corner, which the centred dialogs and the
    // bottom sheet both leave free.
    QTest::mouseClick(route->layer(), Qt::LeftButton, {}, QPoint(4, 4));
}

QString longText()
{
    QStringList lines;
    for (int i = 1; i <= 80; ++i)
        lines << QStringLiteral("Line %1 of a long announcement from the site.").arg(i);
    // Eighty lines are enough to pass two thirds of both window sizes used below, so the box has
    // to scroll.
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

class TstSmallDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

private slots:
    // Runs before each data row, so a case starts with a fresh window and its first page. The
    // sizes expected below rest on that window being 390 by 844 until a test resizes it.
    void init() { app = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.window = true}); }
    void cleanup() { app.reset(); }

    void errorMessageClosesOnlyByOk()
    {
        // A QPointer turns null when the route is deleted, so the test can look at it after
        // closing without touching freed memory.
        QPointer<engine::Route> route = ErrMsgDialog::show(app->firstPage, QStringLiteral("Wrong password"));
        QVERIFY(route);
        auto* dialog = qobject_cast<ErrMsgDialog*>(route->content());
        QCOMPARE(dialog->message(), QStringLiteral("Wrong password"));
        QVERIFY(dialog->findChildren<QLabel*>().first()->text() == i18n("errorTitle"));
        QCOMPARE(dialog->okButton()->text(), QStringLiteral("OK"));
        QCOMPARE(dialog->okButton()->size(), QSize(200, 40));

        tapBarrier(route);
        QTest::keyClick(app->nav.get(), Qt::Key_Escape);
        // One check covers both attempts: neither the tap beside nor Escape may have closed the
        // dialog. The null test comes first because a closed route may be gone.
        QVERIFY(route && route->isActive());
        tap(dialog->okButton());
        // Closed may mean already deleted, or still there but no longer active; either will do.
        // The check is repeated because closing can finish in later events.
        QTRY_VERIFY(!route || !route->isActive());
        QCOMPARE(app->nav->depth(), 1);
    }

    void successSheetAlongTheBottom()
    {
        QPointer<engine::Route> route = SuccessDialog::show(app->firstPage, QStringLiteral("Password changed"));
        auto* sheet = qobject_cast<SuccessDialog*>(route->content());
        QVERIFY(sheet);
        // 844 - 243 = 601, so the sheet fills the bottom 243 of the window at its full width.
        QCOMPARE(sheet->geometry(), QRect(0, 844 - 243, 390, 243));
        QVERIFY(!sheet->picture()->pixmap().isNull());
        QCOMPARE(sheet->okButton()->size(), QSize(325, 43));
        // QRect::bottom() is the last row inside the button, y + height - 1, hence the extra - 1:
        // with that row at 219, 243 - 219 - 1 leaves 23 free under the button.
        QCOMPARE(sheet->height() - sheet->okButton()->geometry().bottom() - 1, 23);
        // It follows the window.
        app->nav->resize(1024, 768);
        QTRY_COMPARE(sheet->geometry(), QRect(0, 768 - 243, 1024, 243));
    }

    void successSheetCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("handle") << QStringLiteral("handle");
        QTest::newRow("OK") << QStringLiteral("ok");
        QTest::newRow("tap above it") << QStringLiteral("barrier");
    }
    void successSheetCloses()
    {
        QFETCH(QString, how);
        QPointer<engine::Route> route = SuccessDialog::show(app->firstPage, QStringLiteral("Password changed"));
        auto* sheet = qobject_cast<SuccessDialog*>(route->content());
        if (how == QLatin1String("handle"))
            tap(sheet->handle());
        else if (how == QLatin1String("ok"))
            tap(sheet->okButton());
        else
            tapBarrier(route);
        QTRY_VERIFY(!route || !route->isActive());
        QCOMPARE(app->nav->depth(), 1);
    }

    void mailText_data()
    {
        QTest::addColumn<std::optional<QString>>("content");
        QTest::addColumn<QString>("shown");
        // A mail with no content at all gets a notice, while an empty one shows an empty box, so
        // nullopt and an empty string must not be treated alike.
        QTest::newRow("no content says so") << std::optional<QString>() << i18n("mailContentNull");
        QTest::newRow("empty content, empty box") << std::optional<QString>(QString()) << QString();
        QTest::newRow("markup stays text") << std::optional<QString>(QStringLiteral("<b>Hi</b> & bye"))
                                           << QStringLiteral("<b>Hi</b> & bye");
    }
    void mailText()
    {
        QFETCH(std::optional<QString>, content);
        QFETCH(QString, shown);
        QPointer<engine::Route> route = MailContentDialog::show(app->firstPage, content, QStringLiteral("Welcome"));
        auto* dialog = qobject_cast<MailContentDialog*>(route->content());
        QCOMPARE(dialog->text()->text(), shown);
        // QLabel::text() returns the string as it was set, even for rich text, so the comparison
        // above would not notice markup being interpreted. The format check does.
        QCOMPARE(dialog->text()->textFormat(), Qt::PlainText);
        QCOMPARE(dialog->title(), QStringLiteral("Welcome"));
    }

    void mailBoxBetween200AndTwoThirds_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("short text, phone") << QStringLiteral("Hello") << QSize(390, 844) << 200 << false;
        // Two thirds of 844 is 562.7, cut to 562, and two thirds of 768 is exactly 512. The short
        // text stops at the lower bound of 200 instead.
        QTest::newRow("long text, phone") << longText() << QSize(390, 844) << 562 << true;
        QTest::newRow("long text, tablet") << longText() << QSize(1024, 768) << 512 << true;
    }
    void mailBoxBetween200AndTwoThirds()
    {
        QFETCH(QString, content);
        QFETCH(QSize, window);
        QFETCH(int, height);
        QFETCH(bool, scrolls);
        app->nav->resize(window);
        QPointer<engine::Route> route = MailContentDialog::show(app->firstPage, content, QStringLiteral("News"));
        auto* dialog = qobject_cast<MailContentDialog*>(route->content());
        QTRY_COMPARE(dialog->box()->height(), height);
        // The box is only part of the dialog, so the whole height gets a check of its own.
        QVERIFY(dialog->height() < window.height());
        QCOMPARE(dialog->box()->verticalScrollBar()->maximum() > 0, scrolls);
    }

    void mailBoxFollowsTheWindow()
    {
        QPointer<engine::Route> route = MailContentDialog::show(app->firstPage, longText(), QStringLiteral("News"));
        auto* dialog = qobject_cast<MailContentDialog*>(route->content());
        QTRY_COMPARE(dialog->box()->height(), 562);
        app->nav->resize(1024, 768);
        // The limit is worked out anew for a dialog that is already open, without showing it
        // again.
        QTRY_COMPARE(dialog->box()->height(), 512);
    }

    void mailTextCanBeSelected()
    {
        QPointer<engine::Route> route =
            MailContentDialog::show(app->firstPage, QStringLiteral("Code: AB12CD"), QStringLiteral("Gift"));
        auto* dialog = qobject_cast<MailContentDialog*>(route->content());
        // "Code: " takes positions 0 to 5, so six characters from 6 on are the code. A QLabel
        // ignores setSelection() unless its text is selectable, and selectedText() would then be
        // empty.
        dialog->text()->setSelection(6, 6);
        QCOMPARE(dialog->text()->selectedText(), QStringLiteral("AB12CD"));
    }

    void mailClosesByCrossAndBesideIt_data()
    {
        QTest::addColumn<bool>("cross");
        QTest::newRow("cross") << true;
        QTest::newRow("tap beside it") << false;
    }
    void mailClosesByCrossAndBesideIt()
    {
        QFETCH(bool, cross);
        QPointer<engine::Route> route = MailContentDialog::show(app->firstPage, QStringLiteral("Hi"), QStringLiteral("T"));
        auto* dialog = qobject_cast<MailContentDialog*>(route->content());
        if (cross)
            tap(dialog->closeButton());
        else
            tapBarrier(route);
        // Both ways out end the route, unlike the error dialog, which a tap beside leaves open.
        QTRY_VERIFY(!route || !route->isActive());
    }
};

QTEST_MAIN(TstSmallDialogs)
#include "tst_small_dialogs.moc"
