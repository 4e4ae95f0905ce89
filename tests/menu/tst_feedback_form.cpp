// The feedback form: the body the site gets, the field rules, one request at a time, and every
// answer but an accepted one told as a failure.
#include "doubles/reply_gate.h"
#include "engine/localization.h"
#include "flows/feedback_form.h"
#include "support/app_fixture.h"
#include "support/await_task.h"

#include <QJsonDocument>
#include <QtTest>

using kit::FeedbackForm;
using kit::SubmitResult;
using test_support::Reply;
using Status = SubmitResult::Status;

class TstFeedbackForm : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

    // Waits for the submission to end, then reads the newest request to /Feedback/add. At least
    // one must have been made, since last() may not be called on an empty list. A result other
    // than sent is logged and does not end the test here.
    QJsonObject sentBody(FeedbackForm& form)
    {
        const SubmitResult result = test_await::awaitTask(form.submit());
        if (!result.sent())
            qWarning() << "not sent:" << result.text;
        return app->site.requestsTo("/Feedback/add").last().json();
    }

private slots:
    void init()
    {
        app = std::make_unique<test_support::AppFixture>();
        app->site.answer("/Feedback/add", Reply::json(R"({"code":0,"message":"","data":null})"));
    }
    // Destroys the app before the next init() builds another; the assignment there alone would
    // create the new fixture while the old one still lived.
    void cleanup() { app.reset(); }

    void anEmptyFormSendsOther()
    {
        FeedbackForm form;
        // Whole objects are compared, so a missing or an extra key fails too: with no kind chosen
        // the type goes out as 5, and empty contacts are sent as empty strings rather than left
        // out.
        const QJsonObject expected =
            QJsonDocument::fromJson(R"({"type":5,"remark":"","contact":{"phone":"","telegram":"","whatsapp":""}})").object();
        QCOMPARE(sentBody(form), expected);
    }

    void theFormAsTyped()
    {
        FeedbackForm form;
        form.choose(FeedbackType::login);
        // The outer blanks and the line break must reach the site as they are, so submit() may not
        // trim the remark.
        form.remark = QStringLiteral(" slow \n log-in ");
        form.phone = QStringLiteral("+6012");
        form.telegram = QStringLiteral("@me");
        form.whatsapp = QStringLiteral("0123");
        const QJsonObject body = sentBody(form);
        QCOMPARE(body.value("type").toInt(), 3);
        QCOMPARE(body.value("remark").toString(), QStringLiteral(" slow \n log-in "));
        QCOMPARE(body.value("contact").toObject().value("phone").toString(), QStringLiteral("+6012"));
        QCOMPARE(body.value("contact").toObject().value("telegram").toString(), QStringLiteral("@me"));
        QCOMPARE(body.value("contact").toObject().value("whatsapp").toString(), QStringLiteral("0123"));
    }

    // The default layout's chips: a second tap on the chosen one clears it.
    void aChipTappedTwiceSendsOther()
    {
        FeedbackForm form;
        form.toggle(FeedbackType::game);
        QCOMPARE(form.kind, std::optional(FeedbackType::game));
        // Another chip replaces the choice, so game gives way to agentFraud; the next tap finds
        // agentFraud already chosen and clears it, which leaves no kind and sends 5.
        form.toggle(FeedbackType::agentFraud);
        form.toggle(FeedbackType::agentFraud);
        QVERIFY(!form.kind);
        QCOMPARE(sentBody(form).value("type").toInt(), 5);
    }

    // Each row is one edit: the text before it, the text it would leave, and what the rule lets
    // stand.
    void fieldRules_data()
    {
        QTest::addColumn<text_rules::Rule>("rule");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("kept");
        const QString thirteen(13, QLatin1Char('1'));
        // Just the a and the b go, so an edit with some bad characters is filtered, not refused as
        // a whole.
        QTest::newRow("phone drops letters") << FeedbackForm::phoneRule << "" << "+60ab12" << "+6012";
        QTest::newRow("phone takes a plus anywhere") << FeedbackForm::phoneRule << "60" << "60+1" << "60+1";
        QTest::newRow("phone refuses a 14th character") << FeedbackForm::phoneRule << thirteen << thirteen + "2" << thirteen;
        QTest::newRow("telegram refuses a 14th character")
            << FeedbackForm::contactRule << "abcdefghijklm" << "abcdefghijklmn" << "abcdefghijklm";
        QTest::newRow("telegram takes any character") << FeedbackForm::contactRule << "" << "@a b!" << "@a b!";
        QTest::newRow("the report refuses a 251st character")
            << FeedbackForm::remarkRule << QString(250, 'r') << QString(251, 'r') << QString(250, 'r');
        QTest::newRow("the report keeps its lines") << FeedbackForm::remarkRule << "" << "a\nb" << "a\nb";
    }
    void fieldRules()
    {
        QFETCH(text_rules::Rule, rule);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, kept);
        QCOMPARE(text_rules::afterEdit(before, after, rule), kept);
    }

    void aSecondTapWhileSendingSendsNothing()
    {
        // Closed, the gate holds the first submission inside the sender, so the second is sure to
        // meet it under way. Gate and counter are declared before the form because its sender
        // refers to both.
        test_doubles::ReplyGate gate;
        gate.closed = true;
        int sent = 0;
        // Not a coroutine lambda: the coroutine is a free function of its own.
        struct Site {
            // The pointer is a parameter, so it is copied into the coroutine's frame and outlives
            // the call; a lambda's captures would stay in the lambda object instead.
            static QCoro::Task<bool> answer(test_doubles::ReplyGate* gate)
            {
                co_await gate->pass();
                co_return true;
            }
        };
        FeedbackForm form([&gate, &sent](UserFeedback) {
            ++sent;
            return Site::answer(&gate);
        });
        QList<bool> busy;
        form.setOnSendingChanged([&busy](bool on) { busy << on; });
        auto first = form.submit();
        // No event loop has run since submit(), so the form must mark itself as sending before it
        // first waits.
        QVERIFY(form.sending());
        // Awaited while the gate is still shut: it can end because the form turns the call away
        // without asking the sender.
        const SubmitResult second = test_await::awaitTask(form.submit());
        QCOMPARE(second.status, Status::alreadySending);
        gate.release();
        QCOMPARE(test_await::awaitTask(std::move(first)).status, Status::sent);
        QCOMPARE(sent, 1);
        QVERIFY(!form.sending());
        // The call turned away must report nothing, or a listener would see sending end while the
        // first request is still out.
        QCOMPARE(busy, (QList<bool>{true, false}));
    }

    // QtTest runs this before init(), so the expected texts are translated before the row's app
    // exists; the language must be the same here as when the form is submitted.
    void answersOtherThanAcceptedAreTold_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("refused without a transport failure")
            << Reply::json(R"({"code":1})") << Status::refused << i18n("requestRefusedError");
        QTest::newRow("refused with the site's message")
            << Reply::json(R"({"code":1,"message":"M"})", 400) << Status::failed << "Exception: M";
        // The site's reason with a reply of 200 is told in its words, as the password change does.
        QTest::newRow("refused in the site's words")
            << Reply::json(R"({"code":1,"message":"Please choose a kind and write a remark","data":null})")
            << Status::failed << "Exception: Please choose a kind and write a remark";
        // A message of blanks counts as none: the result is refused with the general text, not
        // failed with an empty reason.
        QTest::newRow("refused with blank words")
            << Reply::json(R"({"code":1,"message":" ","data":null})") << Status::refused << i18n("requestRefusedError");
        QTest::newRow("an HTML page") << Reply::text("text/html", "<!DOCTYPE html><p>x</p>", 502) << Status::failed
                                      << "Exception: " + i18n("unexpectedError");
    }
    void answersOtherThanAcceptedAreTold()
    {
        QFETCH(Reply, reply);
        QFETCH(Status, status);
        QFETCH(QString, text);
        app->site.answer("/Feedback/add", reply);
        FeedbackForm form;
        form.choose(FeedbackType::dealerComplaint);
        form.remark = QStringLiteral("kept");
        const SubmitResult result = test_await::awaitTask(form.submit());
        QCOMPARE(result.status, status);
        QCOMPARE(result.text, text);
        // A failure comes with the failed status alone; a refused result has just its text to
        // tell.
        QCOMPARE(bool(result.failure), status == Status::failed);
        // What was typed and chosen outlives the failure, and the form is free again, so the user
        // can send it once more.
        QCOMPARE(form.remark, QStringLiteral("kept"));
        QCOMPARE(form.kind, std::optional(FeedbackType::dealerComplaint));
        QVERIFY(!form.sending());
    }
};

QTEST_MAIN(TstFeedbackForm)
#include "tst_feedback_form.moc"
