// The REST client frame against a scripted local server: how every kind of failure comes out
// of each failure shape, and what the transport does with headers, queries, bodies and silence.

#include "networking/http_client.h"
#include "support/await_task.h"
#include "engine/network_access.h"
#include "networking/rest_call.h"
#include "support/scripted_site.h"

#include <QCoroTask>
#include <QtTest>

using namespace networking;
using namespace std::chrono_literals;

namespace {

// Flattens a call's result into two strings, so a result and an exception of any type can be
// compared with the same checks. An empty detail means the caught failure's text is not recorded
// or was empty.
struct Outcome {
    QString kind;    // "ok", "default", "plain", "timedout", "unknown", "auth", "login", "kick", "bind", "raw"
    QString detail;  // message (or a part of it) the failure must carry
};

// Runs one restCall and describes how it ended.
Outcome run(HttpClient& client, const FailureShape& shape, bool withDefault)
{
    // Takes the "data" field as text, so a reply of success with "data":"placed" ends as "ok" with
    // the detail "placed".
    auto reader = [](const Envelope& envelope) { return envelope.data().toText("data"); };
    // Left empty, it tells restCall that there is no default, and a failure has to come out as an
    // exception.
    std::optional<QString> fallback;
    if (withDefault)
        fallback = QStringLiteral("DEFAULT");
    auto task = restCall<QString>(client, HttpRequest{HttpVerb::Post, QStringLiteral("/op"), {}, QByteArray("{}"), {}},
                                  shape, reader, fallback);
    try {
        // The await is where a failure of the call surfaces, so it has to stand inside the try
        // together with the reading of the result.
        const QString result = test_await::awaitTask(std::move(task));
        // A default is recognised by its value alone. A scripted reply whose data is the text
        // "DEFAULT" would be reported as "default" too, so no case may use it.
        return {result == QLatin1String("DEFAULT") ? QStringLiteral("default") : QStringLiteral("ok"), result};
    } catch (const AuthFailedException&) {
        // Handlers are tried from top to bottom and the first match wins. A handler for a base
        // type placed above one for a type derived from it would swallow the more specific kind,
        // so keep the general ones last.
        return {QStringLiteral("auth"), {}};
    } catch (const KickOutException&) {
        return {QStringLiteral("kick"), {}};
    } catch (const LoginFailedException& e) {
        return {QStringLiteral("login"), e.message().value_or(QString())};
    } catch (const EnvelopeException& e) {
        // The code goes in front of the message, so code 1 with message "M" reads "1:M". The
        // matrix spells this "bind=1:M"; an object without a numeric code is expected as "-1:G".
        return {QStringLiteral("bind"), QString::number(e.code()) + QLatin1Char(':') + e.message().value_or(QString())};
    } catch (const TransportException& e) {
        // Reached when the transport's failure arrives unconverted, which the matrix expects for
        // shape N ("R").
        return {QStringLiteral("raw"), e.message()};
    } catch (const TimedOutException& e) {
        return {QStringLiteral("timedout"), e.message().value_or(QString())};
    } catch (const OutcomeUnknownException& e) {
        return {QStringLiteral("unknown"), e.message().value_or(QString())};
    } catch (const PlainException& e) {
        return {QStringLiteral("plain"), e.message().value_or(QString())};
    } catch (const std::exception& e) {
        // No row expects this kind, so an exception outside the types above fails the comparison
        // instead of ending the test run.
        return {QStringLiteral("foreign"), QString::fromUtf8(e.what())};
    }
}

// One scripted server behaviour. failureMatrix picks it by position, so the name helps the reader
// but does not take part in the matching.
struct Case {
    const char* name;
    test_support::Reply reply;
    // When true the reply is ignored and the server is closed before the call, so the client meets
    // a refused connection.
    bool noServer;
};

}  // namespace

// Lets a Reply be stored in a QVariant, which is how a test data column holds its values. The
// macro has to stand outside every namespace.
Q_DECLARE_METATYPE(test_support::Reply)

class TstRestFailures : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and first calls the slot of the same name ending in
    // _data, if there is one, to fill its table. Renaming one of a pair without the other breaks
    // the link.
    void failureMatrix_data();
    void failureMatrix();
    void defaultsReplaceOnlyNonTransportFailures_data();
    void defaultsReplaceOnlyNonTransportFailures();
    void refusedSuccessReplies_data();
    void refusedSuccessReplies();
    void plainTextForm();
    void sessionHeadersAreReadWhenSent();
    void aReplyInHandWhenItsDeadlinePassesIsNotATimeOut();
    void requestHeadersWinWhateverTheirCase();
    void queryIsEncodedInOrder();
    void postWithoutBodySendsNoContentType();
    void redirectToAnotherOriginIsNotFollowed();
};

// Builds one data row for each pair of server behaviour and failure shape: 20 behaviours times 11
// shapes give 220 rows. The rows carry indices into the tables in failureMatrix, so both functions
// must list behaviours and shapes in the same order.
void TstRestFailures::failureMatrix_data()
{
    QTest::addColumn<int>("caseIndex");
    QTest::addColumn<int>("shapeIndex");
    QTest::addColumn<QString>("expectedKind");
    QTest::addColumn<QString>("expectedDetail");

    // Expected outcome per shape, in the order F, Ft, Fta, B, E, Ea, L, W, D, N, O (a money order).
    // "T" is a PlainException carrying the transport's own message; "TO" a TimedOutException
    // carrying it (a time-out is told apart from a refusal whatever its text); "U" an
    // OutcomeUnknownException carrying it (the order may have been placed); "R" the raw
    // transport failure.
    const QString timeout = failureText("timeOutError");
    const QString page = failureText("unexpectedError");
    struct Row {
        const char* name;
        // Holds one entry per shape, in the order given above. An entry is a shorthand such as
        // "T", a bare kind, "kind=exact detail" or "kind~part of the detail"; the loop below
        // decodes it.
        QStringList outcomes;
        // Used by the shorthands T, U, TO and R. The unreadable body row can leave it empty
        // because none of its entries is one of these.
        QString transportDetail;  // part of the transport message
    };
    // The last column shows what a money order adds. Code 1 is the site's own refusal, so even
    // with status 500 or 504 it stays plain. Code 0, a missing code or the text code "BAD_GATEWAY"
    // is no refusal, so the result is unknown. An empty 502 is unknown as well, while an empty 503
    // and an unreachable server count as not placed and give a plain failure.
    const QList<Row> rows = {
        {"timeout", {"timedout=" + timeout, "TO", "TO", "timedout=" + timeout, "timedout=" + timeout,
                     "timedout=" + timeout, "timedout=" + timeout, "TO", "default", "R", "timedout=" + timeout}, "within"},
        {"401 with envelope", {"auth", "auth", "plain=M", "auth", "auth", "plain=M", "login=M", "plain=M", "default", "R",
                               "auth"}, "status 401"},
        {"401 without body", {"auth", "auth", "T", "auth", "auth", "T", "T", "T", "default", "R", "auth"}, "status 401"},
        {"500 with envelope", {"plain=M", "plain=M", "plain=M", "bind=1:M", "plain=M", "plain=M", "login=M", "plain=M",
                               "default", "R", "plain=M"}, "status 500"},
        // A site that broke down while working on an order may have placed it: only its own
        // refusal (the "code" above) says it did not.
        {"500 with envelope code 0", {"T", "T", "T", "T", "T", "T", "T", "T", "default", "R", "U"}, "status 500"},
        {"500 with html page", {"plain=" + page, "plain=" + page, "plain=" + page, "plain=" + page, "T", "T", "T",
                                "plain=" + page, "default", "R", "unknown=" + page}, "status 500"},
        {"500 without body", {"T", "T", "T", "T", "T", "T", "T", "T", "default", "R", "U"}, "status 500"},
        {"500 framework object", {"plain=G", "plain=G", "plain=G", "bind=-1:G", "plain=G", "plain=G", "login=G",
                                  "plain=G", "default", "R", "U"}, "status 500"},
        {"504 with html page", {"plain=" + page, "plain=" + page, "plain=" + page, "plain=" + page, "T", "T", "T",
                                "plain=" + page, "default", "R", "unknown=" + page}, "status 504"},
        {"504 refusing envelope", {"plain=M", "plain=M", "plain=M", "bind=1:M", "plain=M", "plain=M", "login=M", "plain=M",
                                   "default", "R", "plain=M"}, "status 504"},
        // A gateway's own error object, without the site's "code".
        {"504 gateway object", {"plain=G", "plain=G", "plain=G", "bind=-1:G", "plain=G", "plain=G", "login=G", "plain=G",
                                "default", "R", "U"}, "status 504"},
        {"502 gateway object", {"plain=G", "plain=G", "plain=G", "bind=-1:G", "plain=G", "plain=G", "login=G", "plain=G",
                                "default", "R", "U"}, "status 502"},
        {"502 without body", {"T", "T", "T", "T", "T", "T", "T", "T", "default", "R", "U"}, "status 502"},
        {"503 without body", {"T", "T", "T", "T", "T", "T", "T", "T", "default", "R", "T"}, "status 503"},
        {"400 refusing envelope", {"plain=M", "plain=M", "plain=M", "bind=1:M", "plain=M", "plain=M", "login=M",
                                   "plain=M", "default", "R", "plain=M"}, "status 400"},
        // A post sent on elsewhere is not sent again; after a post a redirect usually says where
        // to read the result of what was done.
        {"303 after the post", {"T", "T", "T", "T", "T", "T", "T", "T", "default", "R", "U"}, "elsewhere"},
        {"200 unreadable body", {"plain~reply", "plain~reply", "plain~reply", "plain~reply", "plain~reply", "plain~reply",
                                 "plain~reply", "plain~reply", "default", "plain~reply", "unknown~reply"}, ""},
        // A reply of success shorter than it said, or none at all once the request was out: the
        // site may have acted on it.
        {"200 broken off", {"T", "T", "T", "T", "T", "T", "T", "T", "default", "R", "U"}, "failed"},
        {"closed after the request", {"T", "T", "T", "T", "T", "T", "T", "T", "default", "R", "U"}, "failed"},
        {"server unreachable", {"T", "T", "T", "T", "T", "T", "T", "T", "default", "R", "T"}, "refused"},
    };
    // These appear in the row names and must keep the order of the outcomes columns and of the
    // shapes array in failureMatrix.
    const char* shapeNames[] = {"F", "F-t", "F-ta", "B", "E", "E-a", "L", "W", "D", "N", "O"};
    for (int c = 0; c < rows.size(); ++c) {
        // The bound is the number of shapes. A new shape needs a new entry in every outcomes list,
        // in shapeNames and in the shapes array, as well as a higher bound here.
        for (int s = 0; s < 11; ++s) {
            QString expected = rows[c].outcomes[s];
            QString kind;
            QString detail;
            // The shorthands are compared as whole strings before the separators are looked for.
            // The "~" put at the end of the kind tells failureMatrix to look for the detail as a
            // part of the message.
            if (expected == QLatin1String("T")) {
                kind = QStringLiteral("plain~");
                detail = rows[c].transportDetail;
            } else if (expected == QLatin1String("U")) {
                kind = QStringLiteral("unknown~");
                detail = rows[c].transportDetail;
            } else if (expected == QLatin1String("TO")) {
                kind = QStringLiteral("timedout~");
                detail = rows[c].transportDetail;
            } else if (expected == QLatin1String("R")) {
                kind = QStringLiteral("raw~");
                detail = rows[c].transportDetail;
            } else if (expected.contains(QLatin1Char('='))) {
                // Split at the first "=" alone: "bind=1:M" gives kind "bind" and detail "1:M", and
                // a further "=" inside a message stays in the detail. Testing "=" before "~" also
                // keeps a "~" in an exact message from changing its meaning.
                kind = expected.section(QLatin1Char('='), 0, 0);
                detail = expected.section(QLatin1Char('='), 1);
            } else if (expected.contains(QLatin1Char('~'))) {
                // The "~" is put back after the split, so "plain~reply" becomes kind "plain~" and
                // detail "reply".
                kind = expected.section(QLatin1Char('~'), 0, 0) + QLatin1Char('~');
                detail = expected.section(QLatin1Char('~'), 1);
            } else {
                // A bare kind such as "auth" or "default" leaves the detail empty, and then the
                // kind alone is checked.
                kind = expected;
            }
            // Gives names such as "401 with envelope / B", with which a single combination can be
            // picked on the command line.
            QTest::addRow("%s / %s", rows[c].name, shapeNames[s]) << c << s << kind << detail;
        }
    }
}

// Sets up the server for one behaviour, makes one call with one shape and compares the outcome.
// Each row gets a new server, so replies and recorded requests do not carry over from the row
// before.
void TstRestFailures::failureMatrix()
{
    QFETCH(int, caseIndex);
    QFETCH(int, shapeIndex);
    QFETCH(QString, expectedKind);
    QFETCH(QString, expectedDetail);

    // Position is what ties these to the rows of the data function: caseIndex 3 has to be "500
    // with envelope" in both. An entry inserted in one list alone shifts all the expectations
    // after it.
    const QList<Case> cases = {
        {"timeout", test_support::Reply::stalled(), false},
        {"401 with envelope", test_support::Reply::json(R"({"code":1,"message":"M","data":null})", 401), false},
        {"401 without body", test_support::Reply::text({}, {}, 401), false},
        {"500 with envelope", test_support::Reply::json(R"({"code":1,"message":"M"})", 500), false},
        {"500 with envelope code 0", test_support::Reply::json(R"({"code":0,"message":"fine"})", 500), false},
        {"500 with html page", test_support::Reply::text("text/html", "<!DOCTYPE html><html><body>Bad gateway</body></html>", 500), false},
        {"500 without body", test_support::Reply::text({}, {}, 500), false},
        {"500 framework object", test_support::Reply::json(R"({"error":"Internal Server Error","message":"G"})", 500), false},
        {"504 with html page", test_support::Reply::text("text/html", "<!DOCTYPE html><html><body>Gateway time-out</body></html>", 504), false},
        {"504 refusing envelope", test_support::Reply::json(R"({"code":1,"message":"M"})", 504), false},
        {"504 gateway object", test_support::Reply::json(R"({"message":"G"})", 504), false},
        {"502 gateway object", test_support::Reply::json(R"({"code":"BAD_GATEWAY","message":"G"})", 502), false},
        {"502 without body", test_support::Reply::text({}, {}, 502), false},
        {"503 without body", test_support::Reply::text({}, {}, 503), false},
        {"400 refusing envelope", test_support::Reply::json(R"({"code":1,"message":"M"})", 400), false},
        {"303 after the post", test_support::Reply::redirect(303, "/Order/result"), false},
        {"200 unreadable body", test_support::Reply::json("{\"code\":0,\"data\":"), false},
        {"200 broken off", test_support::Reply::brokenOff(R"({"code":0,"message":"","data":"placed"})", 12), false},
        {"closed after the request", test_support::Reply::hangUp(), false},
        {"server unreachable", {}, true},
    };
    // Must follow the order F to O of the data function. The checks below also rely on two
    // positions: 8 is the shape with a default and 10 is the money order.
    const FailureShape shapes[] = {shape::allSteps, shape::noTimeOutText, shape::refusalOrPageOnly, shape::bindRefusal, shape::noPageTest,
                                   shape::timeOutOrRefusalOnly, shape::loginRefusal, shape::walletRefusal, shape::fallbackOnAnyFailure, shape::passThrough,
                                   shape::moneyOrder};

    test_support::ScriptedSite server;
    // Read while the server is still listening, so the client has a real address to try even when
    // the server is closed next.
    QUrl base = server.baseUrl();
    if (cases[caseIndex].noServer)
        server.close();  // the port is now closed: the connection is refused
    else
        server.queue.append(cases[caseIndex].reply);
    // A site that hangs up hangs up on every request (the network layer sends some again).
    if (cases[caseIndex].reply.delivery == test_support::Reply::Delivery::HangUp)
        server.fallback = cases[caseIndex].reply;

    HttpClient client(engine::sharedNetworkAccessManager(), base);
    // Kept short because the stalled reply has to run into the limit once for each of the 11
    // shapes.
    client.setTimeouts(300ms, 300ms);
    // Of the shapes in the matrix, D alone is given a default. With one, other shapes could return
    // it where the rows expect a failure.
    const bool withDefault = shapeIndex == 8;
    const Outcome outcome = run(client, shapes[shapeIndex], withDefault);
    // A money order goes out once at most, whatever became of it: the network layer would send
    // a request again by itself when the connection closed before the reply.
    if (shapeIndex == 10)
        QVERIFY(server.requests.size() <= 1);

    if (expectedKind.endsWith(QLatin1Char('~'))) {
        // The marker is cut off before comparing, so "plain~" is checked as "plain". The detail is
        // then searched without regard to case, since the transport's message holds more than the
        // expected part.
        QCOMPARE(outcome.kind, expectedKind.chopped(1));
        QVERIFY2(outcome.detail.contains(expectedDetail, Qt::CaseInsensitive), qPrintable(outcome.detail));
    } else {
        // Without the marker the detail must match in full, unless the row left it empty, as the
        // "auth" and "default" rows do.
        QCOMPARE(outcome.kind, expectedKind);
        if (!expectedDetail.isEmpty())
            QCOMPARE(outcome.detail, expectedDetail);
    }
}

// Uses a shape that is not meant to replace every failure, but gives it a default. The rows mark
// the border: a success that cannot be read yields the default, while a 401 and a refusal still
// come out as failures.
void TstRestFailures::defaultsReplaceOnlyNonTransportFailures_data()
{
    QTest::addColumn<test_support::Reply>("reply");
    QTest::addColumn<QString>("expectedKind");
    // The body is valid JSON but an array, not the object an envelope needs. Without a default,
    // the matrix expects a plain failure from this shape for an unreadable success.
    QTest::newRow("unreadable success gives the default") << test_support::Reply::json("[1,2]") << "default";
    QTest::newRow("401 still ends the session") << test_support::Reply::json(R"({"code":1,"message":"M"})", 401) << "auth";
    QTest::newRow("refusal envelope is still shown") << test_support::Reply::json(R"({"code":4,"message":"M"})", 500)
                                                     << "plain";
}

void TstRestFailures::defaultsReplaceOnlyNonTransportFailures()
{
    QFETCH(test_support::Reply, reply);
    QFETCH(QString, expectedKind);
    test_support::ScriptedSite server;
    server.queue.append(reply);
    HttpClient client(engine::sharedNetworkAccessManager(), server.baseUrl());
    // Compares the kind alone; the messages for this shape are covered by the matrix.
    QCOMPARE(run(client, shape::noPageTest, true).kind, expectedKind);
}

// Covers refusals that arrive with a successful status, where the envelope's code decides. Code 0
// passes; 1, -1 and a missing code refuse. The variant selects the kind of failure, so 255 under
// Wallet gives "kick" and 3 under Login gives "login".
void TstRestFailures::refusedSuccessReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    // Holds the enum as an int, which a data column can store without registering another type;
    // the test casts it back.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("expectedKind");
    using V = FailureShape::EnvelopeVariant;
    QTest::newRow("code 0 passes") << QByteArray(R"({"code":0,"message":"ok"})") << int(V::Plain) << "ok";
    QTest::newRow("code 1 refuses with the message") << QByteArray(R"({"code":1,"message":"No credit"})")
                                                     << int(V::Plain) << "plain=No credit";
    QTest::newRow("negative code refuses") << QByteArray(R"({"code":-1,"message":"Odd"})") << int(V::Plain)
                                           << "plain=Odd";
    QTest::newRow("missing code refuses") << QByteArray(R"({"message":"What"})") << int(V::Plain) << "plain=What";
    QTest::newRow("wallet code 255 kicks out") << QByteArray(R"({"code":255,"message":"Other device"})")
                                               << int(V::Wallet) << "kick";
    QTest::newRow("login refusal") << QByteArray(R"({"code":3,"message":"Wrong password"})") << int(V::Login)
                                   << "login=Wrong password";
}

void TstRestFailures::refusedSuccessReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(int, variant);
    QFETCH(QString, expectedKind);
    test_support::Reply reply = test_support::Reply::json(body);
    // Stays "ok" unless a handler below changes it, so a refusal that is not raised shows up as a
    // mismatch.
    QString kind = QStringLiteral("ok");
    try {
        test_support::ScriptedSite server;
        server.queue.append(reply);
        HttpClient client(engine::sharedNetworkAccessManager(), server.baseUrl());
        auto reader = [variant](const Envelope& envelope) {
            // The refusal is raised inside the reader, so this also checks that restCall lets such
            // a failure through with its type and message intact.
            throwIfRefused(envelope, FailureShape::EnvelopeVariant(variant));
            // The value is of no interest; the reader just has to return something when the
            // envelope is not refused.
            return 0;
        };
        test_await::awaitTask(restCall<int>(client, HttpRequest{HttpVerb::Get, QStringLiteral("/x")}, shape::allSteps, reader));
    } catch (const KickOutException&) {
        kind = QStringLiteral("kick");
    } catch (const LoginFailedException& e) {
        kind = QStringLiteral("login=") + e.message().value_or(QString());
    } catch (const PlainException& e) {
        kind = QStringLiteral("plain=") + e.message().value_or(QString());
    }
    QCOMPARE(kind, expectedKind);
}

void TstRestFailures::plainTextForm()
{
    QCOMPARE(PlainException(QStringLiteral("No gamecode")).text(), QStringLiteral("Exception: No gamecode"));
    // With no message the colon goes as well, so the text is the bare word and not "Exception: ".
    QCOMPARE(PlainException(std::nullopt).text(), QStringLiteral("Exception"));
}

void TstRestFailures::aReplyInHandWhenItsDeadlinePassesIsNotATimeOut()
{
    // The whole reply reaches the client, then the GUI thread is busy past the deadline: the reply
    // is handed over and the deadline passes in the same turn of the event loop, before the
    // request's coroutine resumes. The reply is complete: a money order the site carried out must
    // not come back as "no complete reply".
    test_support::ScriptedSite server;
    server.answer("/op", test_support::Reply::json(R"({"code":0,"message":"","data":"done"})"));
    // Keeps the answer back until release is called, so the test decides when the reply is sent.
    server.hold("/op");
    HttpClient client(engine::sharedNetworkAccessManager(), server.baseUrl());
    // The pause below must be clearly longer than this, or the deadline would not have passed when
    // the event loop runs again.
    client.setDeadline(300ms);
    auto task = restCall<QString>(client, HttpRequest{HttpVerb::Post, QStringLiteral("/op"), {}, QByteArray("{}"), {}},
                                  shape::moneyOrder, [](const Envelope& envelope) { return envelope.data().toText("data"); });
    // Runs the event loop until the request has arrived at the server. Releasing or sleeping
    // earlier would test a request that had not gone out yet.
    QTRY_COMPARE(server.waiting("/op"), 1);
    server.release("/op");
    // Blocks the thread without running its event loop. 600 ms is twice the deadline, so the reply
    // and the expired deadline are both pending when awaitTask starts the loop again.
    QThread::msleep(600);
    try {
        QCOMPARE(test_await::awaitTask(std::move(task)), QStringLiteral("done"));
    } catch (const std::exception& failure) {
        QFAIL(qPrintable(QStringLiteral("the completed reply ended in a failure: %1").arg(QString::fromUtf8(failure.what()))));
    }
}

void TstRestFailures::sessionHeadersAreReadWhenSent()
{
    test_support::ScriptedSite server;
    HttpClient client(engine::sharedNetworkAccessManager(), server.baseUrl());
    QString token = QStringLiteral("first");
    // The token is captured by reference, so each call of the function sees its value at that
    // moment. The variable has to outlive the requests, which are all awaited before the test
    // returns.
    client.setSessionHeaders([&token] { return HeaderList{{QStringLiteral("x-token"), token}}; });
    // The task is kept and not awaited yet, so that the token can change between the sending and
    // the reply.
    auto task = client.send(HttpRequest{HttpVerb::Get, QStringLiteral("/a")});
    // A change after the request went out does not reach it; the next request has it.
    token = QStringLiteral("second");
    test_await::awaitTask(std::move(task));
    test_await::awaitTask(client.send(HttpRequest{HttpVerb::Get, QStringLiteral("/b")}));
    QCOMPARE(server.requests.size(), 2);
    // The server's record shows what really went out: "first" for the request started before the
    // change and "second" for the one after it.
    QCOMPARE(server.requests[0].header("x-token"), QByteArray("first"));
    QCOMPARE(server.requests[1].header("x-token"), QByteArray("second"));
}

void TstRestFailures::requestHeadersWinWhateverTheirCase()
{
    test_support::ScriptedSite server;
    HttpClient client(engine::sharedNetworkAccessManager(), server.baseUrl());
    // Gives one header that the request replaces and one it leaves alone, so the test can tell
    // replacing a single header from dropping the whole session list.
    client.setSessionHeaders([] {
        return HeaderList{{QStringLiteral("x-token"), QStringLiteral("current")},
                          {QStringLiteral("Accept-Language"), QStringLiteral("en-us")}};
    });
    HttpRequest request{HttpVerb::Post, QStringLiteral("/Auth/logout"), {}, QByteArray("{}")};
    // Spelled in capitals on purpose: header names do not depend on case, so a comparison by exact
    // spelling would send the token twice.
    request.headers = {{QStringLiteral("X-TOKEN"), QStringLiteral("closing")}};
    test_await::awaitTask(client.send(request));
    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(server.requests[0].header("x-token"), QByteArray("closing"));
    QCOMPARE(server.requests[0].header("accept-language"), QByteArray("en-us"));
}

void TstRestFailures::queryIsEncodedInOrder()
{
    test_support::ScriptedSite server;
    HttpClient client(engine::sharedNetworkAccessManager(), server.baseUrl());
    // The path brings a query of its own, which has to be kept and joined with the list below, not
    // replaced by it.
    HttpRequest request{HttpVerb::Get, QStringLiteral("/Game/getHallGameList?lang_flag=0")};
    // "zeta" stands before "alpha" so that sorting would be noticed. The values hold characters
    // with a meaning in a query, a space and a letter outside ASCII.
    request.query = {{QStringLiteral("zeta"), QStringLiteral("a+b&c=d")}, {QStringLiteral("alpha"), QStringLiteral("é 1")}};
    test_await::awaitTask(client.send(request));
    QCOMPARE(server.requests.size(), 1);
    const test_support::Request& seen = server.requests[0];
    QCOMPARE(seen.path(), QByteArray("/Game/getHallGameList"));
    const auto items = seen.queryItems();
    // One item from the path and two from the list. An unescaped "&" in "a+b&c=d" would split that
    // value and give four.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0], qMakePair(QStringLiteral("lang_flag"), QStringLiteral("0")));
    QCOMPARE(items[1], qMakePair(QStringLiteral("zeta"), QStringLiteral("a+b&c=d")));
    QCOMPARE(items[2], qMakePair(QStringLiteral("alpha"), QStringLiteral("é 1")));
    QVERIFY(!seen.rawQuery().contains('+'));  // '+' would read as a space on the server
}

// Sends one post without a body and one with "{}", so the missing content type is tied to the
// missing body and not to the verb.
void TstRestFailures::postWithoutBodySendsNoContentType()
{
    test_support::ScriptedSite server;
    HttpClient client(engine::sharedNetworkAccessManager(), server.baseUrl());
    test_await::awaitTask(client.send(HttpRequest{HttpVerb::Post, QStringLiteral("/PluginApi/getAllBalance")}));
    test_await::awaitTask(client.send(HttpRequest{HttpVerb::Post, QStringLiteral("/Deposit/channel"), {}, QByteArray("{}")}));
    QCOMPARE(server.requests.size(), 2);
    QCOMPARE(server.requests[0].method, QByteArray("POST"));
    QVERIFY(server.requests[0].body.isEmpty());
    QVERIFY(!server.requests[0].hasHeader("content-type"));
    // A body of two bytes is enough to bring the JSON content type, although the request sets no
    // header itself.
    QCOMPARE(server.requests[1].header("content-type"), QByteArray("application/json"));
    QCOMPARE(server.requests[1].body, QByteArray("{}"));
}

void TstRestFailures::redirectToAnotherOriginIsNotFollowed()
{
    // Fault pinned: a redirect would carry the session header to whatever host it names.
    test_support::ScriptedSite other;
    test_support::ScriptedSite first;
    // Set as the fallback, so every request to the first site is redirected, however many the
    // client makes.
    first.fallback = test_support::Reply::redirect(302, other.baseUrl().toString().toLatin1() + "/steal");
    HttpClient client(engine::sharedNetworkAccessManager(), first.baseUrl());
    client.setSessionHeaders([] { return HeaderList{{QStringLiteral("x-token"), QStringLiteral("secret")}}; });
    // Whether the refused redirect ends in a transport failure or in a returned reply is left open
    // here; the test is decided by what reached the other site.
    try {
        test_await::awaitTask(client.send(HttpRequest{HttpVerb::Get, QStringLiteral("/Me/View")}));
    } catch (const TransportException&) {
    }
    QVERIFY(other.requests.isEmpty());
}

// Supplies main with the application object and event loop the network code needs. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TstRestFailures)
#include "tst_rest_failures.moc"
