// The template-5 dialog kit: which taps and back requests close each dialog, where the frames
// stand at phone and tablet widths, what OK does, and the kit the shared flows reach in this
// layout.

#include "../kit/kit_fixture.h"
#include "dialog/contactus_dialog.h"
#include "engine/localization.h"
#include "kit/layout_kit.h"
#include "template5_app/t5_dialog/dialog_full.h"
#include "template5_app/t5_dialog/dialog_loading.h"
#include "template5_app/t5_dialog/dialog_msg.h"
#include "template5_app/t5_dialog/t5_box.h"
#include "template5_app/t5_dialog/t5_dialog.h"
#include "support/gallery.h"
#include "support/scroll_bar_option.h"
#include "util/theme/t5_theme_manager.h"
#include "util/used_exception.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace kit_tests;
using t5_dialog::DialogLoading;

namespace {

// Whether the route has left the stack (its object goes a little later).
bool gone(const QPointer<engine::Route>& route) { return !route || !route->isActive(); }

}  // namespace

class TstT5Dialog : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;
    engine::Navigator* nav = nullptr;

    void window(QSize size = {390, 844})
    {
        useLayout(AppVersion::t5);
        nav = openWindow(*app, size);
    }

    // A tap at a point of the window, on whatever is there.
    void tapAt(QPoint at)
    {
        QWidget* target = nav->childAt(at);
        if (!target)
            target = nav;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(nav, at));
    }

private slots:
    void init() { app = std::make_unique<test_support::AppFixture>(); }
    void cleanup()
    {
        app.reset();
        kit::resetLayoutKitForTesting();
    }

    // The waiting box is left only by its opener: a tap beside it or a back request would let the
    // player act on a screen whose request is still running.
    void waitingBoxClosesOnlyByItsHandle()
    {
        window();
        QPointer<engine::Route> box = T5Dialog::loading(app->top());
        QVERIFY(qobject_cast<DialogLoading*>(box->content()));
        QCOMPARE(static_cast<DialogLoading*>(box->content())->fill(), T5ThemeManager::instance().dialogBgColor());
        tapBeside(nav);
        backRequest(nav);
        QVERIFY(box && box->isCurrent());
        QCOMPARE(box->content()->size(), QSize(80, 80));
        QCOMPARE(box->content()->geometry().center(), QRect(QPoint(0, 0), nav->size()).center());
        kit::closeWaiting(box);
        QCOMPARE(app->routeNames(), QStringList{"/"});
    }

    void messageCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("okRan");
        QTest::newRow("OK") << "ok" << true << true << true;
        QTest::newRow("tap beside") << "beside" << true << true << false;
        QTest::newRow("back") << "back" << true << true << false;
        QTest::newRow("tap beside, not dismissible") << "beside" << false << false << false;
        QTest::newRow("back, not dismissible") << "back" << false << false << false;
        QTest::newRow("OK, not dismissible") << "ok" << false << true << true;
    }
    void messageCloses()
    {
        QFETCH(QString, how);
        QFETCH(bool, dismissible);
        QFETCH(bool, closed);
        QFETCH(bool, okRan);
        window();
        // OK's action runs on the screen below: the message has gone by then.
        QStringList stackWhenOkRan;
        QPointer<engine::Route> box = T5Dialog::msg(app->top(), "Saved", "Done",
                                                    {.dismissible = dismissible, .onOk = [&] { stackWhenOkRan = app->routeNames(); }});
        auto* shown = qobject_cast<DialogMsg*>(box->content());
        QVERIFY(shown);
        QCOMPARE(shown->title(), QString("Done"));
        QCOMPARE(shown->message(), QString("Saved"));
        if (how == "ok")
            QTest::mouseClick(shown->okButton(), Qt::LeftButton);
        else if (how == "beside")
            tapBeside(nav);
        else
            backRequest(nav);
        QCOMPARE(gone(box), closed);
        QCOMPARE(!stackWhenOkRan.isEmpty(), okRan);
        if (okRan)
            QCOMPARE(stackWhenOkRan, QStringList{"/"});
    }

    void errorMessageHasTheErrorTitle()
    {
        window();
        engine::Route* box = T5Dialog::errorMsg(app->top(), "Exception: down");
        QCOMPARE(boxOf(box)->title, i18n("errorTitle"));
        QCOMPARE(boxOf(box)->text, QString("Exception: down"));
    }

    void messageBoxSize_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("one line") << 1 << false;
        QTest::newRow("longer than the window") << 120 << true;
    }
    void messageBoxSize()
    {
        QFETCH(int, lines);
        QFETCH(bool, scrolls);
        window();
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("line %1").arg(i);
        engine::Route* box = T5Dialog::msg(app->top(), text.join('\n'), "T");
        auto* shown = qobject_cast<DialogMsg*>(box->content());
        QTRY_VERIFY(shown->isVisible());
        QCoreApplication::processEvents();
        // A short text still gets a block 130 high; a long one keeps the box in the window, 5 from
        // its edges, and scrolls.
        QVERIFY(shown->textBlock()->height() >= DialogMsg::blockMinHeight);
        QVERIFY(shown->textBlock()->width() <= DialogMsg::blockMaxWidth);
        const QRect room = QRect(QPoint(0, 0), nav->size()).adjusted(5, 5, -5, -5);
        QVERIFY(room.contains(shown->geometry()));
        QCOMPARE(shown->scrollArea()->verticalScrollBar()->maximum() > 0, scrolls);
        QCOMPARE(shown->geometry().height() == room.height(), scrolls);
        // What scrolls does as a phone's screen does: a thin bar without arrow buttons, never
        // the desktop's.
        QScrollBar* bar = shown->scrollArea()->verticalScrollBar();
        const QStyleOptionSlider option = test_support::sliderOption(bar);
        for (QStyle::SubControl arrow : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
            QVERIFY(bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).isEmpty());
        if (scrolls)
            QVERIFY2(bar->isVisible() && bar->width() < 10, qPrintable(QString::number(bar->width())));
    }

    // Regression: in Malay the message that the credit moved for a game stayed in its provider's
    // wallet ran past its box, which scrolled it behind a desktop scroll bar, though the window
    // had room for all of it. A message box grows to hold its text.
    void aMessageGrowsToHoldItsText_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "zh_CN", "ms_MY", "vi"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void aMessageGrowsToHoldItsText()
    {
        QFETCH(QString, language);
        window();
        QVERIFY(engine::Localization::instance().setLocale(language));
        const QString text =
            CreditLeftException(QStringLiteral("Exception: ") + i18n("transportRefused"), i18n("creditLeftInGameWalletHint")).text();
        engine::Route* box = T5Dialog::msg(app->top(), text, QString());
        auto* shown = qobject_cast<DialogMsg*>(box->content());
        QTRY_VERIFY(shown->isVisible());
        QVERIFY(test_support::grabToGallery(nav, QStringLiteral("t5_kit"), QStringLiteral("credit_left_%1").arg(language)));
        QCOMPARE(shown->message(), text);
        auto* lines = shown->textBlock()->findChildren<QLabel*>().last();
        QCOMPARE(lines->text(), text);
        QCOMPARE(shown->scrollArea()->verticalScrollBar()->maximum(), 0);
        QVERIFY(!shown->scrollArea()->verticalScrollBar()->isVisible());
        // Every line of it in the box.
        QVERIFY(lines->height() >= lines->heightForWidth(lines->width()));
        const QRect inBox(lines->mapTo(shown, QPoint(0, 0)), lines->size());
        QVERIFY(shown->rect().contains(inBox));
    }

    // The full-screen frame fills a phone's window but for its margin; beside a wide window's
    // frame (and in that margin) a tap closes it.
    void fullFrameStands_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("frame");  // an empty height: as high as its content
        QTest::addColumn<QPoint>("beside");
        QTest::newRow("phone") << QSize(390, 844) << QRect(5, 5, 380, 834) << QPoint(2, 400);
        QTest::newRow("800 wide") << QSize(800, 600) << QRect(5, 5, 790, 590) << QPoint(797, 300);
        QTest::newRow("801 wide") << QSize(801, 600) << QRect(5, 0, 791, 0) << QPoint(3, 3);
        QTest::newRow("tablet") << QSize(1024, 768) << QRect(62, 0, 900, 0) << QPoint(30, 384);
    }
    void fullFrameStands()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, frame);
        QFETCH(QPoint, beside);
        this->window(window);
        auto* content = new QWidget;
        content->setFixedHeight(200);
        QPointer<engine::Route> route = T5Dialog::full(content, app->top());
        auto* shown = qobject_cast<DialogFull*>(route->content());
        QVERIFY(shown);
        QTRY_VERIFY(content->isVisible());
        const QRect at = shown->geometry();
        QCOMPARE(at.x(), frame.x());
        QCOMPARE(at.width(), frame.width());
        if (frame.height() > 0) {
            QCOMPARE(at.y(), frame.y());
            QCOMPARE(at.height(), frame.height());
        } else {
            // Centred, as high as the content with its 35 above and 8 around.
            QCOMPARE(at.height(), 200 + 35 + 16 + 2);
            QCOMPARE(at.center().y(), QRect(QPoint(0, 0), window).center().y());
        }
        QCOMPARE(content->mapTo(shown, QPoint(0, 0)), QPoint(1 + 8, 1 + 35 + 8));
        tapAt(beside);
        QVERIFY(gone(route));
    }

    void fullFrameContentGrowsTheWideFrame()
    {
        window({1024, 768});
        auto* content = new QWidget;
        content->setFixedHeight(100);
        engine::Route* route = T5Dialog::full(content, app->top());
        QTRY_VERIFY(content->isVisible());
        content->setFixedHeight(300);
        QTRY_COMPARE(route->content()->height(), 300 + 35 + 16 + 2);
    }

    void fullFrameCloseMarkAndFocus()
    {
        window();
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        auto* edit = new QLineEdit(content);
        column->addWidget(edit);
        QPointer<engine::Route> route = T5Dialog::full(content, app->top());
        auto* shown = qobject_cast<DialogFull*>(route->content());
        nav->activateWindow();
        QTRY_VERIFY(edit->isVisible());
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // A tap on the frame that no control takes puts the keyboard away, and closes nothing.
        const QPoint empty = shown->mapTo(nav, QPoint(shown->width() / 2, shown->height() - 40));
        tapAt(empty);
        QVERIFY(!edit->hasFocus());
        QVERIFY(route);
        // The close mark: 20 from the right, 10 from the top.
        const QRect mark = shown->closeButton()->geometry();
        QCOMPARE(mark.topRight(), QPoint(shown->width() - 20 - 1, 10));
        QTest::mouseClick(shown->closeButton(), Qt::LeftButton);
        QVERIFY(gone(route));
    }

    void contactsSheetAlongTheBottom()
    {
        window();
        QPointer<engine::Route> route = T5Dialog::bottomSheet(app->top());
        auto* sheet = qobject_cast<ContactusDialog*>(route->content());
        QVERIFY(sheet);
        const int high = ContactusDialog::sheetHeight(nav->size());
        QCOMPARE(sheet->geometry(), QRect(0, 844 - high, 390, high));
        tapAt({200, 100});
        QVERIFY(gone(route));
    }

    // The shared flows reach the template-5 dialogs in this layout.
    void layoutKitShowsTheTemplate5Dialogs()
    {
        window();
        QPointer<engine::Route> waiting = kit::layoutKit().waiting(app->top());
        QVERIFY(qobject_cast<DialogLoading*>(waiting->content()));
        kit::closeWaiting(waiting);
        bool ran = false;
        engine::Route* box =
            kit::layoutKit().message(app->top(), "m", {.title = QString("t"), .dismissible = false, .onOk = [&] { ran = true; }});
        QVERIFY(qobject_cast<DialogMsg*>(box->content()));
        tapBeside(nav);
        QVERIFY(!ran);
        QTest::mouseClick(boxOf(box)->ok, Qt::LeftButton);
        QVERIFY(ran);
        QPointer<engine::Route> framed = kit::layoutKit().framed(new QLabel("x"), app->top(), {.width = 300});
        QCOMPARE(framed->content()->width(), 300);
        QVERIFY(qobject_cast<T5Box*>(framed->content()));
        tapBeside(nav);
        QVERIFY(gone(framed));
    }
};

QTEST_MAIN(TstT5Dialog)
#include "tst_t5_dialog.moc"
