// The referral link: built from the origin and the code with the code encoded, offered (copy,
// share) only once the code has arrived, and a failure told and tried again.
#include "doubles/reply_gate.h"
#include "engine/localization.h"
#include "flows/referral.h"
#include "support/app_fixture.h"
#include "util/constants.h"
#include "util/used_exception.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

using kit::ReferralModel;

namespace {

// Stands in for the site. The model is given a function that points back into this object, so
// declare it before the model: it is then destroyed after it.
struct FakeReferral {
    std::optional<QString> code = QStringLiteral("AB12");
    bool fail = false;
    // Counts the requests that were started, including one still held at the gate.
    int asked = 0;
    test_doubles::ReplyGate gate;

    ReferralModel::Request request()
    {
        // Captures this, so the object must neither move nor go away while a model can still ask.
        return [this] { return answer(); };
    }

private:
    QCoro::Task<Referral> answer()
    {
        ++asked;
        // The values of fail and code are read only after the gate lets the request through, so a
        // test may change them while one is waiting.
        co_await gate.pass();
        if (fail)
            throw PlainException(QStringLiteral("down"));
        Referral r;
        r.code = code;
        co_return r;
    }
};

}  // namespace

class TstReferral : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> app;

private slots:
    void init() { app = std::make_unique<test_support::AppFixture>(); }
    void cleanup() { app.reset(); }

    // Each row has a character that means something in an address, or none at all; in every case
    // the code must come back unchanged when the value is decoded.
    void linkOf_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("link");
        QTest::newRow("letters and digits") << "AB12" << "https://host?code=AB12";
        // Left alone, the "&" would start another parameter; it becomes %26 and the "=" becomes
        // %3D.
        QTest::newRow("what would end the value") << "a&b=c" << "https://host?code=a%26b%3Dc";
        // A bare "#" would begin the fragment and cut the code down to "a". The blank is written
        // as %20, not as a plus.
        QTest::newRow("what would end the address") << "a#b c" << "https://host?code=a%23b%20c";
        // The character U+4E2D is three bytes in UTF-8, E4 B8 AD, and each is encoded by itself.
        QTest::newRow("non-ASCII") << u"\u4e2d"_qs << "https://host?code=%E4%B8%AD";
        // Fault: the link kept a "+" as it was (the site reads a blank) and took "%41" for "A".
        QTest::newRow("a plus") << "a+b" << "https://host?code=a%2Bb";
        // The percent sign itself turns into %25, which gives %2541. Decoding that once yields
        // "%41" again.
        QTest::newRow("a percent sign") << "%41" << "https://host?code=%2541";
        // linkOf() does not refuse an empty code; it is the model that treats one as a failure, as
        // tested further down.
        QTest::newRow("no code") << "" << "https://host?code=";
    }
    void linkOf()
    {
        QFETCH(QString, code);
        QFETCH(QString, link);
        QCOMPARE(ReferralModel::linkOf(QStringLiteral("https://host"), code), link);
    }

    // Fault: copy, share and the QR code used the link without its code before the code came.
    void nothingIsOfferedBeforeTheCode()
    {
        FakeReferral site;
        // Closed before load(), so the request stays open and the loading state can be looked at.
        site.gate.closed = true;
        ReferralModel model(site.request());
        // A known text on the clipboard shows whether a refused copy wrote anything to it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        model.load();
        model.load();  // one request at a time
        QCOMPARE(site.asked, 1);
        QCOMPARE(model.state(), ReferralModel::State::loading);
        QVERIFY(model.link().isEmpty());
        QVERIFY(!model.copy());
        QVERIFY(!model.share());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(app->doubles.shareSheet->shared.isEmpty());

        site.gate.release();
        // Checked without waiting: the held request is expected to finish within release().
        QVERIFY(model.ready());
        const QString link = Constants::domain() + QStringLiteral("?code=AB12");
        QCOMPARE(model.link(), link);
        QVERIFY(model.copy());
        QCOMPARE(QGuiApplication::clipboard()->text(), link);
        QCOMPARE(model.copiedText(), i18n("copiedTitle") + QLatin1Char(' ') + link);
        QVERIFY(model.share());
        QCOMPARE(app->doubles.shareSheet->shared.size(), 1);
        QCOMPARE(app->doubles.shareSheet->shared.first().text, link);
    }

    void failuresAreToldAndTriedAgain_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::addColumn<std::optional<QString>>("code");
        QTest::addColumn<QString>("told");
        // The fake has a valid code in this row, so the thrown exception alone must cause the
        // failure.
        QTest::newRow("the request failed") << true << std::optional<QString>("AB12") << "Exception: down";
        // No code and an empty code are answers that did arrive, so there is no exception text to
        // show and the general message is used.
        QTest::newRow("an answer without a code") << false << std::optional<QString>() << i18n("unexpectedError");
        QTest::newRow("an empty code") << false << std::optional<QString>("") << i18n("unexpectedError");
    }
    void failuresAreToldAndTriedAgain()
    {
        QFETCH(bool, fail);
        QFETCH(std::optional<QString>, code);
        QFETCH(QString, told);
        FakeReferral site;
        site.fail = fail;
        site.code = code;
        ReferralModel model(site.request());
        // Set up before the first load() so that the change to loading is recorded too.
        QSignalSpy states(&model, &ReferralModel::stateChanged);
        model.load();
        // The gate was never closed, so the answer is there when load() returns and no waiting is
        // needed.
        QCOMPARE(model.state(), ReferralModel::State::failed);
        QCOMPARE(model.failureText(), told);
        QVERIFY(!model.copy());
        QVERIFY(!model.share());

        site.fail = false;
        site.code = QStringLiteral("Z9");
        // A failed model accepts another load(), whereas one that is still loading ignores it.
        model.load();
        QVERIFY(model.ready());
        QVERIFY(model.failureText().isEmpty());
        QVERIFY(model.link().endsWith(QStringLiteral("?code=Z9")));
        QCOMPARE(states.size(), 4);  // loading, failed, loading, ready
    }

    void againstTheSite()
    {
        app->site.answer("/Me/referral", test_support::Reply::json(R"({"code":0,"data":{"code":"AB12"}})"));
        // Made without a request function, so the model uses its own, which goes to the test site
        // over the network layer. The answer therefore arrives through the event loop and has to
        // be waited for.
        ReferralModel model;
        model.load();
        QTRY_VERIFY(model.ready());
        QCOMPARE(model.code(), QStringLiteral("AB12"));
        QCOMPARE(app->site.count("/Me/referral"), 1);
    }
};

QTEST_MAIN(TstReferral)
#include "tst_referral.moc"
