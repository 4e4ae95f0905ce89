// The default layout's feedback dialog against the site: what a submit sends, the chips that
// choose and clear a kind, the limits of the fields, one request at a time, and every answer
// told (a refusal too) with the form left as it was.
#include "dialog/feedback_dialog.h"
#include "dialog/model_dialog.h"
#include "engine/localization.h"
#include "services/auth_manager.h"
#include "support/app_fixture.h"
#include "support/client_requests.h"
#include "support/either_layout.h"
#include "support/gallery.h"
#include "../kit/kit_fixture.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using test_support::Reply;

Q_DECLARE_METATYPE(test_support::Reply)

class TstFeedbackDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    FeedbackDialog* open()
    {
        FeedbackDialog::show(app->nav.get());
        return app->onTop<FeedbackDialog>();
    }
    QJsonObject sent(int index = 0) const { return app->site.requestsTo("/Feedback/add").at(index).json(); }

private slots:
    void init()
    {
        app = std::make_unique<test_support::AppFixture>(test_support::AppFixture::Options{.loggedIn = true, .window = true});
    }
    void cleanup()
    {
        app.reset();
        kit::resetLayoutKitForTesting();
    }

    void anEmptyFormSendsOther()
    {
        QPointer<FeedbackDialog> dialog = open();
        QVERIFY(dialog);
        // Four fifths of the window wide, two thirds high, in its middle.
        QCOMPARE(dialog->geometry(), QRect(39, 140, 312, 563));
        QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(app->site.count("/Feedback/add"), 1);
        QCOMPARE(sent(), QJsonDocument::fromJson(R"({"type":5,"remark":"",
                        "contact":{"phone":"","telegram":"","whatsapp":""}})").object());
        // Sent: the dialog goes, a message thanks the player and its OK only closes it.
        QTRY_VERIFY(!dialog);
        QTRY_VERIFY(app->onTop<ModelDialog>());
        ModelDialog* thanks = app->onTop<ModelDialog>();
        QCOMPARE(thanks->title(), i18n("fbSuccessTitle"));
        QCOMPARE(thanks->message(), i18n("fbSuccessContent"));
        QVERIFY(thanks->popOnOk());
        thanks->ok();
        QTRY_COMPARE(app->nav->depth(), 1);
        QVERIFY(AuthManager::instance().isLogin());
    }

    // The chip of the chosen kind clears the choice; another chip moves it.
    void chipsChooseAndClear_data()
    {
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<int>("type");
        QTest::newRow("login") << QList<int>{int(FeedbackType::login)} << 3;
        QTest::newRow("login, then again") << QList<int>{int(FeedbackType::login), int(FeedbackType::login)} << 5;
        QTest::newRow("game, then agent fraud") << QList<int>{int(FeedbackType::game), int(FeedbackType::agentFraud)} << 2;
        QTest::newRow("dealer complaint") << QList<int>{int(FeedbackType::dealerComplaint)} << 4;
    }
    void chipsChooseAndClear()
    {
        QFETCH(QList<int>, taps);
        QFETCH(int, type);
        FeedbackDialog* dialog = open();
        for (int tap : taps)
            QTest::mouseClick(dialog->kindChip(FeedbackType(tap)), Qt::LeftButton);
        QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(app->site.count("/Feedback/add"), 1);
        QCOMPARE(sent().value("type").toInt(), type);
    }

    void theTextsAsTyped()
    {
        FeedbackDialog* dialog = open();
        QTest::keyClicks(dialog->reportField(), "Cannot log in");
        QTest::keyClick(dialog->reportField(), Qt::Key_Return);
        QTest::keyClicks(dialog->reportField(), " since today ");
        QTest::keyClicks(dialog->phoneField(), "+60ab1+2");
        QCOMPARE(dialog->phoneField()->text(), QStringLiteral("+601+2"));
        QTest::keyClicks(dialog->telegramField(), "@ally");
        QTest::keyClicks(dialog->whatsappField(), "60 12");
        QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(app->site.count("/Feedback/add"), 1);
        QCOMPARE(sent(), QJsonDocument::fromJson(R"({"type":5,"remark":"Cannot log in\n since today ",
                        "contact":{"phone":"+601+2","telegram":"@ally","whatsapp":"60 12"}})").object());
    }

    void fieldsKeepTheirLimits()
    {
        FeedbackDialog* dialog = open();
        for (QLineEdit* field : {dialog->phoneField(), dialog->telegramField(), dialog->whatsappField()}) {
            QTest::keyClicks(field, "12345678901234");
            QCOMPARE(field->text(), QStringLiteral("1234567890123"));
        }
        QCOMPARE(dialog->counterText(), QStringLiteral("0/250"));
        QTest::keyClicks(dialog->reportField(), QString(251, QLatin1Char('r')));
        QCOMPARE(dialog->reportField()->toPlainText().size(), 250);
        QCOMPARE(dialog->counterText(), QStringLiteral("250/250"));
    }

    // Regression: in Vietnamese the phone's label ("Điện thoại") was wider than its part of the row
    // and pushed its own field aside: the fields under it stood some 7 px out of line with it.
    void theContactFieldsStandInLine_data()
    {
        test_support::layoutAndLanguageRows({"origin", "t5"});
    }
    void theContactFieldsStandInLine()
    {
        QFETCH(QString, layout);
        QFETCH(QString, language);
        kit_tests::useLayout(layout == QLatin1String("t5") ? AppVersion::t5 : AppVersion::origin);
        QVERIFY(engine::Localization::instance().setLocale(language));
        FeedbackDialog* dialog = open();
        QVERIFY(dialog);
        for (auto* area : dialog->findChildren<QScrollArea*>())
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QVERIFY(test_support::grabToGallery(app->nav.get(), QStringLiteral("origin_settings"),
                                            QStringLiteral("feedback_%1_%2").arg(layout, language)));
        const auto leftOf = [dialog](const QWidget* w) { return w->mapTo(dialog, QPoint(0, 0)).x(); };
        const QList<QLineEdit*> fields{dialog->phoneField(), dialog->telegramField(), dialog->whatsappField()};
        for (QLineEdit* field : fields)
            QCOMPARE(leftOf(field), leftOf(fields.first()));
        // Each label whole, before the fields.
        const QStringList labels{i18n("feedbackPNTitle"), i18n("feedbackTelegramTitle"), i18n("feedbackWATitle")};
        int found = 0;
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!labels.contains(label->text()))
                continue;
            ++found;
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            QVERIFY2(leftOf(label) + label->width() <= leftOf(fields.first()), qPrintable(label->text()));
        }
        QCOMPARE(found, labels.size());
    }

    // A tap while the site is asked sends nothing more (the button shows it cannot be used).
    void oneRequestAtATime()
    {
        app->site.hold("/Feedback/add");
        FeedbackDialog* dialog = open();
        QSignalSpy ended(dialog, &FeedbackDialog::submitted);
        QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(app->site.waiting("/Feedback/add"), 1);
        QVERIFY(!dialog->submitButton()->isEnabled());
        dialog->submit();
        app->site.release("/Feedback/add");
        QVERIFY(ended.wait());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(app->site.count("/Feedback/add"), 1);
    }

    // Fault: a refusal showed nothing, as if the feedback had gone; it is told as a failure is,
    // and the form keeps the kind and the texts for another try.
    void answersOtherThanAcceptedAreTold_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("told");
        for (const char* layout : {"origin", "t5"}) {
            QTest::addRow("%s, failed with the site's message", layout)
                << layout << Reply::json(R"({"code":1,"message":"M"})", 400) << "Exception: M";
            QTest::addRow("%s, refused", layout) << layout << Reply::json(R"({"code":1})") << i18n("requestRefusedError");
            // Fault: the site's reason for an empty feedback came with a reply of 200, and the
            // player read that the site did not accept it and should try again later.
            QTest::addRow("%s, refused in the site's words", layout)
                << layout << Reply::json(R"({"code":1,"message":"Please choose a kind and write a remark","data":null})")
                << "Exception: Please choose a kind and write a remark";
            QTest::addRow("%s, refused with blank words", layout)
                << layout << Reply::json(R"({"code":1,"message":"  ","data":null})") << i18n("requestRefusedError");
        }
    }
    void answersOtherThanAcceptedAreTold()
    {
        QFETCH(QString, layout);
        QFETCH(Reply, reply);
        QFETCH(QString, told);
        kit_tests::useLayout(layout == QLatin1String("t5") ? AppVersion::t5 : AppVersion::origin);
        app->site.answer("/Feedback/add", reply);
        QPointer<FeedbackDialog> dialog = open();
        QTest::mouseClick(dialog->kindChip(FeedbackType::game), Qt::LeftButton);
        QTest::keyClicks(dialog->reportField(), "lost");
        QTest::keyClicks(dialog->phoneField(), "+6012");
        QSignalSpy ended(dialog.data(), &FeedbackDialog::submitted);
        QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
        QVERIFY(ended.wait());
        ModelDialog* box = app->onTop<ModelDialog>();
        QVERIFY(box);
        QCOMPARE(box->title(), i18n("fbFailedTitle"));
        QCOMPARE(box->message(), told);
        QVERIFY(test_support::grabToGallery(app->nav.get(), QStringLiteral("origin_settings"),
                                            QStringLiteral("feedback_told_") + QString::fromLatin1(QTest::currentDataTag())
                                                .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"))));
        box->ok();
        QTRY_COMPARE(app->onTop<FeedbackDialog>(), dialog.data());
        QVERIFY(AuthManager::instance().isLogin());
        QCOMPARE(dialog->chosenKind(), FeedbackType::game);
        QCOMPARE(dialog->reportField()->toPlainText(), QStringLiteral("lost"));
        QCOMPARE(dialog->phoneField()->text(), QStringLiteral("+6012"));
        QVERIFY(dialog->submitButton()->isEnabled());
    }

    // Closed before the answer came: nothing is shown for it.
    void anAnswerAfterTheDialogClosedChangesNothing()
    {
        app->site.hold("/Feedback/add");
        QPointer<FeedbackDialog> dialog = open();
        QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
        QTRY_COMPARE(app->site.waiting("/Feedback/add"), 1);
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        test_support::RepliesTakenIn answered(QStringLiteral("/Feedback/add"));
        app->site.release("/Feedback/add");
        QTRY_COMPARE(answered.count, 1);
        QCoreApplication::processEvents();
        QCOMPARE(app->nav->depth(), 1);
    }
};

QTEST_MAIN(TstFeedbackDialog)
#include "tst_feedback_dialog.moc"
