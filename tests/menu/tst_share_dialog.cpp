// The referral card and page against the site: the link and its QR code once the code has
// arrived (the QR code read back with zbar), nothing offered before, a failure told in the card
// and asked again, and the page's back button.
#include "menu_fixture.h"

#include "engine/localization.h"
#include "engine/qr_view.h"
#include "kit/snack_bar.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/menu/share_dialog.h"
#include "platform/linux/basic_services.h"
#include "kit/widgets/soft_button.h"
#include "support/app_fixture.h"
#include "support/qr_decode.h"
#include "support/screens.h"
#include "support/text_faults.h"
#include "util/constants.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using test_support::Reply;

using test_qr::decode;

class TstShareDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    // The page is looked up again through the navigation, so a test works with the one that is
    // really on top. Answers for the site must be set before this call, because the page asks for
    // the code on its own.
    MyReferencePage* openPage()
    {
        app->nav->openPage(new MyReferencePage, QStringLiteral("reference"));
        return app->onTop<MyReferencePage>();
    }

private slots:
    void init()
    {
        // A fresh, logged-in window for each test, so the counts of requests and shares start from
        // nothing.
        app = menu_tests::loggedInWindow();
    }
    void cleanup() { app.reset(); }

    void theLinkAndItsCodeOnceTheCodeHasArrived()
    {
        // The answer is held back so that the card can be examined while it waits for the code.
        app->site.hold("/Me/referral");
        app->site.answer("/Me/referral", Reply::json(R"({"code":0,"data":{"code":"AB12"}})"));
        MyReferencePage* page = openPage();
        ShareDialog* share = page->shareDialog();
        // Makes sure that the request has reached the site; otherwise the checks below might run
        // before anything was asked.
        QTRY_COMPARE(app->site.waiting("/Me/referral"), 1);

        // Fault: copy, share and the QR code used the link without its code before it came.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(share->copyButton(), Qt::LeftButton);
        // Both buttons can be clicked at this point, but without a code neither may have an
        // effect.
        QTest::mouseClick(share->shareButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(app->doubles.shareSheet->shared.isEmpty());
        QVERIFY(share->shownLink().isEmpty());
        // isHidden() asks about the widget's own state, whatever its parents are doing, so it
        // shows that the card itself holds the QR code back.
        QVERIFY(share->qrCode()->isHidden());
        QCOMPARE(share->statusText(), i18n("loading"));

        app->site.release("/Me/referral");
        const QString link = Constants::domain() + QStringLiteral("?code=AB12");
        QTRY_COMPARE(share->shownLink(), link);
        QVERIFY(share->statusText().isEmpty());
        QVERIFY(!share->qrCode()->isHidden());
        // Decodes the widget as drawn, not the text it was given. The result must be exactly one
        // code, holding the same link as the one shown.
        QCOMPARE(decode(share->qrCode()->grab().toImage()), QList<QByteArray>{link.toUtf8()});

        QTest::mouseClick(share->copyButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), link);
        kit::SnackBar* note = kit::SnackBar::current(share->window());
        QVERIFY(note);
        QCOMPARE(note->text(), i18n("copiedTitle") + QLatin1Char(' ') + link);
        QTest::mouseClick(share->shareButton(), Qt::LeftButton);
        // One in total, which also shows that the tap made before the code arrived was not kept
        // and carried out later.
        QCOMPARE(app->doubles.shareSheet->shared.size(), 1);
        QCOMPARE(app->doubles.shareSheet->shared.first().text, link);
    }

    // The note of a copy rests on the share button, in every language: laid over the window's
    // foot it hid the button (in Vietnamese, on two lines, half of it).
    void theCopiedNoteLeavesTheShareButtonFree_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "ms_MY", "vi"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void theCopiedNoteLeavesTheShareButtonFree()
    {
        QFETCH(QString, language);
        // The language is set before the page is opened, so its texts are laid out in that
        // language from the start.
        QVERIFY(engine::Localization::instance().setLocale(language));
        // A longer code than in the other tests, which makes the link, and with it the note,
        // longer.
        app->site.answer("/Me/referral", Reply::json(R"({"code":0,"data":{"code":"AB12CD34EF56"}})"));
        MyReferencePage* page = openPage();
        ShareDialog* share = page->shareDialog();
        QTRY_VERIFY(!share->shownLink().isEmpty());
        share->copy();
        kit::SnackBar* note = kit::SnackBar::current(page->window());
        QVERIFY(note);
        QWidget* window = page->window();
        // The note and the button are both mapped into the window's coordinates; positions
        // relative to different parents could not be compared.
        const QRect noteBox(note->mapTo(window, QPoint(0, 0)), note->size());
        const QRect buttonBox(share->shareButton()->mapTo(window, QPoint(0, 0)), share->shareButton()->size());
        QStringList faults;
        for (const test_support::TextFault& fault : test_support::textFaults(page))
            if (fault.kind == test_support::TextFault::Kind::Under)
                faults << test_support::describe(fault);
        // The picture is taken and English restored before the two checks below, because a failing
        // check leaves the function at once.
        QVERIFY(test_support::grabScreen(app->nav.get(), QStringLiteral("referral_copied_%1").arg(language)));
        engine::Localization::instance().setLocale(QStringLiteral("en"));
        // QRect::bottom() is top + height - 1. A note at 700 with a height of 40 ends at 739, so a
        // button that starts at 740 touches it without intersecting.
        QVERIFY2(!noteBox.intersects(buttonBox), qPrintable(QStringLiteral("the note %1 to %2, the button %3 to %4")
                                                               .arg(noteBox.top()).arg(noteBox.bottom())
                                                               .arg(buttonBox.top()).arg(buttonBox.bottom())));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Regression: the desktop's note that the link was copied for sharing stood over the share
    // button at the page's foot, where the player had just tapped. It rests on the button.
    void theSharedNoteLeavesTheShareButtonFree_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "ms_MY", "vi"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void theSharedNoteLeavesTheShareButtonFree()
    {
        QFETCH(QString, language);
        QVERIFY(engine::Localization::instance().setLocale(language));
        platform::desktop::DesktopShareSheet desktop;
        // The double still records the share and also hands it to the real desktop sheet, which
        // puts up the note. The sheet lives on this function's stack and the double in the
        // fixture, so the pointer is taken back further down.
        app->doubles.shareSheet->passOn = &desktop;
        app->site.answer("/Me/referral", Reply::json(R"({"code":0,"data":{"code":"AB12CD34EF56"}})"));
        MyReferencePage* page = openPage();
        ShareDialog* share = page->shareDialog();
        QTRY_VERIFY(!share->shownLink().isEmpty());
        // The page must have come to rest, or the click and the positions measured later would
        // belong to a button still on the move.
        test_support::settle(app->nav.get());
        QTest::mouseClick(share->shareButton(), Qt::LeftButton);
        QCOMPARE(app->doubles.shareSheet->shared.size(), 1);
        // The share carries the button it was started from, which tells the sheet what its note
        // has to keep clear of.
        QCOMPARE(app->doubles.shareSheet->shared.first().origin.data(), share->shareButton());
        QLabel* note = desktop.notice();
        QVERIFY(note);
        QWidget* window = page->window();
        // mapTo() needs the window to be an ancestor of the note, so this is settled before the
        // positions are worked out.
        QCOMPARE(note->window(), window);
        const QRect noteBox(note->mapTo(window, QPoint(0, 0)), note->size());
        const QRect buttonBox(share->shareButton()->mapTo(window, QPoint(0, 0)), share->shareButton()->size());
        // A note pushed outside the window would not cover the button either, so it must also lie
        // fully inside.
        QVERIFY(window->rect().contains(noteBox));
        QStringList faults;
        // Searches the whole window and not just the page, so that the note is included wherever
        // in the window it was placed.
        for (const test_support::TextFault& fault : test_support::textFaults(window))
            if (fault.kind == test_support::TextFault::Kind::Under)
                faults << test_support::describe(fault);
        QVERIFY(test_support::grabScreen(app->nav.get(), QStringLiteral("referral_shared_%1").arg(language)));
        // Done before the final checks, which may end the function early while the double lives
        // on.
        app->doubles.shareSheet->passOn = nullptr;
        QVERIFY2(!noteBox.intersects(buttonBox), qPrintable(QStringLiteral("the note %1 to %2, the button %3 to %4")
                                                               .arg(noteBox.top()).arg(noteBox.bottom())
                                                               .arg(buttonBox.top()).arg(buttonBox.bottom())));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void aFailureIsToldAndAskedAgain()
    {
        // The first request gets this error and later ones the standing answer below, so the card
        // fails once and then succeeds.
        app->site.answerOnce("/Me/referral", Reply::json(R"({"code":1,"message":"down"})", 500));
        app->site.answer("/Me/referral", Reply::json(R"({"code":0,"data":{"code":"Z9"}})"));
        ShareDialog* share = openPage()->shareDialog();
        QTRY_VERIFY(!share->retryButton()->isHidden());
        // The message in the site's error reply reaches the player, with the exception's prefix in
        // front.
        QCOMPARE(share->statusText(), QStringLiteral("Exception: down"));
        QVERIFY(share->qrCode()->isHidden());
        QTest::mouseClick(share->retryButton(), Qt::LeftButton);
        QTRY_VERIFY(share->shownLink().endsWith(QStringLiteral("?code=Z9")));
        QVERIFY(share->retryButton()->isHidden());
        // The failed request and the one from the retry button: the card did not ask again by
        // itself.
        QCOMPARE(app->site.count("/Me/referral"), 2);
    }

    void theBackButtonClosesThePage()
    {
        // Recorded before the page is opened, so that equal names at the end mean the back button
        // removed this page and nothing else.
        const QStringList before = app->routeNames();
        // A QPointer, since the test waits for the page to be deleted, not merely hidden.
        QPointer<MyReferencePage> page = openPage();
        QTest::mouseClick(page->backButton(), Qt::LeftButton);
        QTRY_VERIFY(!page);
        QCOMPARE(app->routeNames(), before);
    }
};

QTEST_MAIN(TstShareDialog)
#include "tst_share_dialog.moc"
