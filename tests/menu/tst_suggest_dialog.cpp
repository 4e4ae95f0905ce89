// The feedback dialog against the site: what a submit sends, what its fields keep, one request
// for a double tap, and every answer but success told with the form left as it was.
#include "menu_fixture.h"

#include "engine/localization.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/menu/suggest_dialog.h"
#include "malaysia_app/widget/dialog_lable.h"
#include "malaysia_app/widget/my_dialog.h"
#include "support/app_fixture.h"
#include "support/gallery.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QtTest>

using test_support::Reply;

class TstSuggestDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    SuggestDialog* open()
    {
        auto* dialog = new SuggestDialog;
        MyDialog::lable(dialog, app->nav.get(), i18n("feedbackTitle"), QMarginsF(2, 2, 2, 2));
        return dialog;
    }

private slots:
    void init()
    {
        app = menu_tests::loggedInWindow();
    }
    void cleanup() { app.reset(); }

    // The frame took the form's own least width, a narrow column in the middle of a tablet: the
    // form takes the titled frame's width, at most its 680.
    void asWideAsItsFrame_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("panel");
        QTest::newRow("phone: the window less the frame's insets") << QSize(390, 844) << 390 - 2 * 15 - 2 * 10;
        QTest::newRow("tablet: the frame's most") << QSize(1024, 768) << 680;
    }
    void asWideAsItsFrame()
    {
        QFETCH(QSize, window);
        QFETCH(int, panel);
        app = std::make_unique<test_support::AppFixture>(
            test_support::AppFixture::Options{.loggedIn = true, .window = true, .size = window});
        SuggestDialog* dialog = open();
        auto* frame = app->onTop<DialogLable>();
        QVERIFY(frame);
        QTRY_COMPARE(frame->panel()->width(), panel);
        QVERIFY(dialog->width() >= panel - 2 * 2 - 20);  // its padding and a scroll bar at most
    }

    // Fault: the headings, the kinds' boxes and the fields stood flush with the panel's left
    // edge, 2 from its border, and the boxes' right sides against the scroll bar: every part of
    // the form stands clear of both sides of the panel, on a phone and on a tablet.
    void clearOfThePanelsSides_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("tablet") << QSize(1024, 768);
    }
    void clearOfThePanelsSides()
    {
        QFETCH(QSize, window);
        app = std::make_unique<test_support::AppFixture>(
            test_support::AppFixture::Options{.loggedIn = true, .window = true, .size = window});
        SuggestDialog* dialog = open();
        auto* frame = app->onTop<DialogLable>();
        QVERIFY(frame);
        auto* area = dialog->findChild<QScrollArea*>();
        QVERIFY(area && area->widget());
        const QList<QWidget*> parts = area->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(parts.size() >= 5 + 3 + 3);  // the headings, the kinds and the fields at least
        QWidget* panel = frame->panel();
        const int clear = 8;
        const auto sides = [&] {
            QStringList off;
            for (QWidget* part : parts) {
                const QRect box(part->mapTo(panel, QPoint(0, 0)), part->size());
                if (box.left() < clear || box.right() > panel->width() - 1 - clear)
                    off << QStringLiteral("%1 %2..%3 of %4").arg(part->metaObject()->className()).arg(box.left()).arg(box.right()).arg(panel->width());
            }
            return off;
        };
        QTRY_VERIFY(frame->isVisible() && panel->width() > 2 * clear);
        QTRY_VERIFY2(sides().isEmpty(), qPrintable(sides().join(QStringLiteral(", "))));
    }

    void anEmptyFormSendsOther()
    {
        QPointer<SuggestDialog> dialog = open();
        QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(app->site.count("/Feedback/add"), 1);
        const QJsonObject sent = app->site.requestsTo("/Feedback/add").first().json();
        QCOMPARE(sent, QJsonDocument::fromJson(R"({"type":5,"remark":"",
                        "contact":{"phone":"","telegram":"","whatsapp":""}})").object());
        // Sent: the dialog goes and the player is thanked.
        QTRY_VERIFY(!dialog);
        QCOMPARE(menu_tests::messageShown(*app), i18n("fbSuccessContent"));
    }

    void theFormAsTyped()
    {
        SuggestDialog* dialog = open();
        QWidget* login = dialog->kindRow(FeedbackType::login);
        QTest::mouseClick(login, Qt::LeftButton, {}, login->rect().center());
        QTest::keyClicks(dialog->reportField(), "Cannot log in");
        QTest::keyClick(dialog->reportField(), Qt::Key_Return);
        QTest::keyClicks(dialog->reportField(), "since today");
        QTest::keyClicks(dialog->phoneField(), "+60ab12");
        QCOMPARE(dialog->phoneField()->text(), QStringLiteral("+6012"));
        QTest::keyClicks(dialog->telegramField(), "@ally");
        QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(app->site.count("/Feedback/add"), 1);
        const QJsonObject sent = app->site.requestsTo("/Feedback/add").first().json();
        QCOMPARE(sent.value("type").toInt(), 3);
        QCOMPARE(sent.value("remark").toString(), QStringLiteral("Cannot log in\nsince today"));
        QCOMPARE(sent.value("contact").toObject().value("phone").toString(), QStringLiteral("+6012"));
        QCOMPARE(sent.value("contact").toObject().value("telegram").toString(), QStringLiteral("@ally"));
    }

    void fieldsKeepTheirLimits()
    {
        SuggestDialog* dialog = open();
        for (QLineEdit* field : {dialog->phoneField(), dialog->telegramField(), dialog->whatsappField()}) {
            QTest::keyClicks(field, "12345678901234");
            QCOMPARE(field->text().size(), 13);
        }
        QTest::keyClicks(dialog->reportField(), QString(251, QLatin1Char('r')));
        QCOMPARE(dialog->reportField()->toPlainText().size(), 250);
    }

    void aDoubleTapSendsOneRequest()
    {
        app->site.hold("/Feedback/add");
        QPointer<SuggestDialog> dialog = open();
        QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(app->site.waiting("/Feedback/add"), 1);
        QVERIFY(dialog->sending());
        QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
        app->site.release("/Feedback/add");
        QTRY_VERIFY(!dialog);
        QCOMPARE(app->site.count("/Feedback/add"), 1);
    }

    // Fault: a refusal (the site's answer false) did nothing at all; the player is now told, and
    // the form keeps what was typed and the kind chosen.
    void answersOtherThanAcceptedAreTold_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("told");
        QTest::newRow("refused") << Reply::json(R"({"code":1})") << i18n("requestRefusedError");
        QTest::newRow("refused with the site's message") << Reply::json(R"({"code":1,"message":"M"})", 400)
                                                        << "Exception: M";
        // Fault: the site's reason for an empty feedback came with a reply of 200, and the player
        // read that the site did not accept it and should try again later.
        QTest::newRow("refused in the site's words")
            << Reply::json(R"({"code":1,"message":"Please choose a kind and write a remark","data":null})")
            << "Exception: Please choose a kind and write a remark";
        QTest::newRow("refused with blank words") << Reply::json(R"({"code":1,"message":"  ","data":null})")
                                                 << i18n("requestRefusedError");
    }
    void answersOtherThanAcceptedAreTold()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, told);
        app->site.answer("/Feedback/add", reply);
        QPointer<SuggestDialog> dialog = open();
        dialog->choose(FeedbackType::game);
        QTest::keyClicks(dialog->reportField(), "lag");
        QSignalSpy ended(dialog.data(), &SuggestDialog::submitted);
        QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
        QVERIFY(ended.wait());
        QTRY_COMPARE(menu_tests::messageShown(*app), told);
        QVERIFY(test_support::grabToGallery(app->nav.get(), QStringLiteral("menu"),
                                            QStringLiteral("suggest_told_") + QString::fromLatin1(QTest::currentDataTag())
                                                .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"))));
        QVERIFY(dialog);
        QVERIFY(!dialog->sending());
        QCOMPARE(dialog->chosenKind(), std::optional(FeedbackType::game));
        QCOMPARE(dialog->reportField()->toPlainText(), QStringLiteral("lag"));
    }
};

QTEST_MAIN(TstSuggestDialog)
#include "tst_suggest_dialog.moc"
