// The QtWebEngine view, headless: a page posts on a named channel, the top-level request carries
// the extra headers and nothing else does (no redirect hop, sub-resource or later navigation),
// and local files stay out of reach.
#include "platform/linux/web_view.h"
#include "support/free_port.h"
#include "support/scripted_site.h"

#include <QDesktopServices>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>

using platform::desktop::DesktopWebView;

// What the desktop was asked to open with the program the test stands in for.
class ProgramLinks : public QObject {
    Q_OBJECT
public:
    QList<QUrl> links;
public slots:
    void open(const QUrl& url) { links.append(url); }
};

class WebViewTest : public QObject {
    Q_OBJECT
private:
    QHttpServer server_;
    quint16 port_ = 0;
    QMap<QString, QList<QByteArray>> tokenSeen_;  // path -> x-token header of every request (empty: none)
    QStringList requests_;                        // "host/path token" of every request, in order
    QList<QByteArray> cookies_;                   // the Cookie header of every request, in order

    QUrl url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path)); }
    // The same server under another host name: another origin to the view.
    QUrl otherHostUrl(const QString& path) const
    {
        QUrl other = url(path);
        other.setHost(QStringLiteral("localhost"));
        return other;
    }
    void record(const QString& path, const QHttpServerRequest& request)
    {
        QByteArray token;
        for (const auto& h : request.headers())
            if (h.first.compare("x-token", Qt::CaseInsensitive) == 0)
                token = h.second;
        tokenSeen_[path].append(token);
        cookies_.append(request.value("Cookie"));
        requests_.append(request.url().host() + path + QLatin1Char(' ') + QString::fromUtf8(token));
    }
    // Where /hop and /refresh send the view: another host, this host, or through /hop on another host.
    QUrl target(const QString& to) const
    {
        if (to == QLatin1String("same"))
            return url(QStringLiteral("/next"));
        if (to == QLatin1String("chain"))
            return otherHostUrl(QStringLiteral("/hop?code=302&to=same"));
        if (to == QLatin1String("dead"))
            return QUrl(QStringLiteral("http://localhost:%1/next").arg(closedPort_));
        return otherHostUrl(QStringLiteral("/next"));
    }
    quint16 closedPort_ = 0;

private slots:
    void initTestCase()
    {
        server_.route(QStringLiteral("/page"), [this](const QHttpServerRequest& request) {
            record(QStringLiteral("/page"), request);
            return QHttpServerResponse(
                "text/html",
                "<html><head><script src='/sub.js'></script></head><body>"
                "<script>bridge.postMessage('early ' + (typeof bridge));</script>"
                "<a id='next' href='/next'>next</a></body></html>");
        });
        server_.route(QStringLiteral("/sub.js"), [this](const QHttpServerRequest& request) {
            record(QStringLiteral("/sub.js"), request);
            return QHttpServerResponse("application/javascript",
                                       "window.addEventListener('load', function () { bridge.postMessage('loaded'); });");
        });
        server_.route(QStringLiteral("/next"), [this](const QHttpServerRequest& request) {
            record(QStringLiteral("/next"), request);
            return QHttpServerResponse("text/html", "<html><body><script>bridge.postMessage('next');</script></body></html>");
        });
        // /hop?code=302&to=other: a server redirect with that status to target(to).
        server_.route(QStringLiteral("/hop"), [this](const QHttpServerRequest& request) {
            record(QStringLiteral("/hop"), request);
            const QUrlQuery q = request.query();
            QHttpServerResponse response(
                static_cast<QHttpServerResponder::StatusCode>(q.queryItemValue(QStringLiteral("code")).toInt()));
            response.setHeader("Location", target(q.queryItemValue(QStringLiteral("to"))).toEncoded());
            if (q.hasQueryItem(QStringLiteral("cookie")))
                response.addHeader("Set-Cookie", q.queryItemValue(QStringLiteral("cookie")).toUtf8() + "; Path=/");
            return response;
        });
        // A page that moves on by itself as soon as it is read.
        server_.route(QStringLiteral("/refresh"), [this](const QHttpServerRequest& request) {
            record(QStringLiteral("/refresh"), request);
            return QHttpServerResponse("text/html", "<html><head><meta http-equiv='refresh' content='0;url="
                                                        + target(request.query().queryItemValue(QStringLiteral("to"))).toEncoded()
                                                        + "'></head><body></body></html>");
        });
        // A page with two frames of other origins (another host, and a sandboxed frame of no
        // origin). Each frame tries every way to the bridge, then tells the page it is done; the
        // page then posts, with markup in its text.
        server_.route(QStringLiteral("/framed"), [this](const QHttpServerRequest& request) {
            record(QStringLiteral("/framed"), request);
            return QHttpServerResponse("text/html", QStringLiteral(
                "<html><body><script>var done = 0;"
                "window.addEventListener('message', function (e) {"
                "  if (e.data === 'done' && ++done === 2) bridge.postMessage('<b>main</b> <img src=x>'); });"
                "</script><iframe src='%1'></iframe>"
                "<iframe sandbox='allow-scripts' src='%2'></iframe></body></html>")
                .arg(otherHostUrl(QStringLiteral("/inner")).toString(), url(QStringLiteral("/inner")).toString())
                .toUtf8());
        });
        server_.route(QStringLiteral("/inner"), [this](const QHttpServerRequest& request) {
            record(QStringLiteral("/inner"), request);
            return QHttpServerResponse("text/html",
                "<html><head><script src='/qwebchannel.js'></script></head><body><script>"
                "function done() { parent.postMessage('done', '*'); }"
                "if (window.bridge) bridge.postMessage('own bridge of a frame');"
                "try { parent.bridge.postMessage('page bridge from a frame'); } catch (e) {}"
                "try { top.bridge.postMessage('top bridge from a frame'); } catch (e) {}"
                "if (typeof qt !== 'undefined' && qt.webChannelTransport) {"
                "  new QWebChannel(qt.webChannelTransport, function (channel) {"
                "    if (channel.objects.bridge) channel.objects.bridge.postMessage('channel of a frame');"
                "    done(); });"
                "} else { done(); }"
                "</script></body></html>");
        });
        // The channel's script, as a frame could bring its own copy.
        server_.route(QStringLiteral("/qwebchannel.js"), [] {
            QFile script(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
            return QHttpServerResponse("application/javascript",
                                       script.open(QIODevice::ReadOnly) ? script.readAll() : QByteArray());
        });
        port_ = server_.listen(QHostAddress::LocalHost);
        QVERIFY(port_ != 0);
        closedPort_ = test_support::freePort();
        QVERIFY(closedPort_ != 0);
    }

    void init()
    {
        tokenSeen_.clear();
        requests_.clear();
        cookies_.clear();
    }

    void channelMessagesAndTopLevelHeaders()
    {
        DesktopWebView view;
        view.resize(390, 844);
        view.addJavaScriptChannel(QStringLiteral("bridge"));
        QSignalSpy messages(&view, &DesktopWebView::javaScriptMessage);
        QSignalSpy finished(&view, &DesktopWebView::pageFinished);
        view.show();
        view.loadUrl(url(QStringLiteral("/page")), {{"x-token", "tok-123"}});
        QTRY_VERIFY_WITH_TIMEOUT(messages.size() >= 2, 60000);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("bridge"));
        QCOMPARE(messages.at(0).at(1).toString(), QStringLiteral("early object"));
        QCOMPARE(messages.at(1).at(1).toString(), QStringLiteral("loaded"));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
        QVERIFY(finished.last().at(1).toBool());
        QCOMPARE(tokenSeen_.value(QStringLiteral("/page")), QList<QByteArray>{"tok-123"});
        QCOMPARE(tokenSeen_.value(QStringLiteral("/sub.js")), QList<QByteArray>{QByteArray()});

        // A later navigation inside the page goes without the header.
        view.runJavaScript(QStringLiteral("document.getElementById('next').click();"));
        QTRY_VERIFY_WITH_TIMEOUT(messages.size() >= 3, 30000);
        QCOMPARE(messages.at(2).at(1).toString(), QStringLiteral("next"));
        QCOMPARE(tokenSeen_.value(QStringLiteral("/next")), QList<QByteArray>{QByteArray()});
        // And so does a reload.
        view.reload();
        QTRY_VERIFY_WITH_TIMEOUT(tokenSeen_.value(QStringLiteral("/next")).size() == 2, 30000);
        QCOMPARE(tokenSeen_.value(QStringLiteral("/next")).last(), QByteArray());
        view.grab().save(QDir::temp().filePath(QStringLiteral("pellorin-web-view.png")));
    }

    // The token was leaked to the redirect's target: the engine sent the hop with the load's
    // header before the request interceptor could stop it (about one load in two). Each row runs
    // repeatedly: the hop must never go out with the token, not even once, and must go out once.
    void redirectNeverCarriesTheHeader_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected");  // every request of the load, in order
        QTest::addColumn<int>("finishes");          // loads the app hears of, the last one at /next
        const QString first = QStringLiteral("127.0.0.1%1 tok-9");
        const QStringList toOther{QStringLiteral("localhost/next ")};
        for (int code : {301, 302, 303, 307, 308})
            QTest::addRow("%d to another host", code)
                << QStringLiteral("/hop?code=%1&to=other").arg(code) << QStringList{first.arg("/hop")} + toOther << 1;
        QTest::newRow("302 to the same host") << QStringLiteral("/hop?code=302&to=same")
                                              << QStringList{first.arg("/hop"), QStringLiteral("127.0.0.1/next ")} << 1;
        QTest::newRow("302 through another host and back")
            << QStringLiteral("/hop?code=302&to=chain")
            << QStringList{first.arg("/hop"), QStringLiteral("localhost/hop "), QStringLiteral("127.0.0.1/next ")} << 1;
        QTest::newRow("page refresh to another host")
            << QStringLiteral("/refresh?to=other") << QStringList{first.arg("/refresh")} + toOther << 2;
    }

    void redirectNeverCarriesTheHeader()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, expected);
        QFETCH(int, finishes);
        for (int run = 0; run < 10; ++run) {
            requests_.clear();
            DesktopWebView view;
            view.addJavaScriptChannel(QStringLiteral("bridge"));
            QSignalSpy messages(&view, &DesktopWebView::javaScriptMessage);
            QSignalSpy finished(&view, &DesktopWebView::pageFinished);
            view.loadUrl(url(path), {{"x-token", "tok-9"}});
            QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 60000);
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), finishes, 30000);
            QCOMPARE(messages.first().at(1).toString(), QStringLiteral("next"));
            QCOMPARE(requests_, expected);
            // The app sees the page's own load succeed, not the refused hop's abort.
            QVERIFY(finished.last().at(1).toBool());
            QCOMPARE(finished.last().at(0).toUrl().path(), QStringLiteral("/next"));
        }
    }

    // Refusing the hop keeps what the site's redirect reply set up: its cookie goes with the new
    // request for the same site.
    void cookieOfTheRedirectReplyIsKept()
    {
        DesktopWebView view;
        view.addJavaScriptChannel(QStringLiteral("bridge"));
        QSignalSpy messages(&view, &DesktopWebView::javaScriptMessage);
        view.loadUrl(url(QStringLiteral("/hop?code=302&to=same&cookie=sid%3Dabc")), {{"x-token", "tok-9"}});
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 60000);
        QCOMPARE(requests_, QStringList({QStringLiteral("127.0.0.1/hop tok-9"), QStringLiteral("127.0.0.1/next ")}));
        QCOMPARE(cookies_, QList<QByteArray>({QByteArray(), QByteArrayLiteral("sid=abc")}));
    }

    // The refused hop's abort is not reported, but the page's own failure is.
    void failedRedirectTargetIsReported()
    {
        DesktopWebView view;
        QSignalSpy finished(&view, &DesktopWebView::pageFinished);
        view.loadUrl(url(QStringLiteral("/hop?code=302&to=dead")), {{"x-token", "tok-9"}});
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(1).toBool(), false);
        QCOMPARE(requests_, QStringList{QStringLiteral("127.0.0.1/hop tok-9")});
    }

    // A load asked for while the token-carrying request still waits for its answer replaces it:
    // the answer's redirect is never followed, and the new load is not taken over by its target.
    void replacedLoadsRedirectIsNotFollowed()
    {
        test_support::ScriptedSite slow;
        slow.hold("/slow");
        DesktopWebView view;
        view.addJavaScriptChannel(QStringLiteral("bridge"));
        QSignalSpy finished(&view, &DesktopWebView::pageFinished);
        view.loadUrl(QUrl(slow.origin() + QStringLiteral("/slow")), {{"x-token", "tok-9"}});
        QTRY_VERIFY_WITH_TIMEOUT(slow.waiting("/slow") > 0, 60000);
        QCOMPARE(slow.requestsTo("/slow").first().token(), QByteArray("tok-9"));

        view.loadUrl(url(QStringLiteral("/page")));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() && finished.last().at(0).toUrl().path() == QStringLiteral("/page"),
                                 30000);
        // The engine let go of the old request, so no answer to it can lead anywhere.
        QTRY_VERIFY_WITH_TIMEOUT(slow.stillConnected("/slow") == 0, 30000);
        QCOMPARE(requests_, QStringList({QStringLiteral("127.0.0.1/page "), QStringLiteral("127.0.0.1/sub.js ")}));
        QCOMPARE(view.currentUrl().path(), QStringLiteral("/page"));
    }

    // The bridge answers the main frame only: frames inside the page (another host, no origin)
    // reach neither a bridge of their own, the page's, nor the channel under it. What the page
    // posts arrives as the text it is.
    void bridgeAnswersTheMainFrameOnly()
    {
        DesktopWebView view;
        view.addJavaScriptChannel(QStringLiteral("bridge"));
        QSignalSpy messages(&view, &DesktopWebView::javaScriptMessage);
        view.loadUrl(url(QStringLiteral("/framed")));
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 60000);
        // Both frames were done before the page posted, and anything they sent went first.
        QCOMPARE(tokenSeen_.value(QStringLiteral("/inner")).size(), 2);
        QStringList texts;
        for (const QList<QVariant>& m : messages)
            texts << m.at(1).toString();
        QCOMPARE(texts, QStringList{QStringLiteral("<b>main</b> <img src=x>")});
    }

    void htmlStringWithChannel()
    {
        DesktopWebView view;
        view.addJavaScriptChannel(QStringLiteral("LiveChat"));
        view.addJavaScriptChannel(QStringLiteral("not a name"));  // ignored: not a script identifier
        QSignalSpy messages(&view, &DesktopWebView::javaScriptMessage);
        view.loadHtml(QStringLiteral("<html><body><script>LiveChat.postMessage(42);"
                                     "LiveChat.postMessage(typeof window['not a name']);</script></body></html>"),
                      url(QStringLiteral("/")));
        QTRY_VERIFY_WITH_TIMEOUT(messages.size() >= 2, 60000);
        QCOMPARE(messages.at(0).at(1).toString(), QStringLiteral("42"));
        QCOMPARE(messages.at(1).at(1).toString(), QStringLiteral("undefined"));
    }

    // A click on a link of another program (here one the test owns) in a page made the engine
    // open it on the desktop, past the client's checks of what it opens outside.
    void linksOfOtherProgramsAreNotOpened()
    {
        ProgramLinks opened;
        QDesktopServices::setUrlHandler(QStringLiteral("pellorin-probe"), &opened, "open");
        const auto unregister = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("pellorin-probe")); });
        DesktopWebView view;
        view.resize(390, 844);
        view.addJavaScriptChannel(QStringLiteral("bridge"));
        QSignalSpy messages(&view, &DesktopWebView::javaScriptMessage);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The upper half of the page is the other program's link, the lower half an ordinary one.
        view.loadHtml(QStringLiteral(
                          "<html><body style='margin:0'>"
                          "<a href='pellorin-probe://launch' style='display:block;height:400px'>other</a>"
                          "<a href='%1' style='display:block;height:400px'>next</a>"
                          "<script>bridge.postMessage('ready');</script></body></html>")
                          .arg(url(QStringLiteral("/next")).toString()),
                      url(QStringLiteral("/")));
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 60000);
        QWidget* surface = view.findChild<QWebEngineView*>()->focusProxy();
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(100, 200));
        // The ordinary link, clicked after, shows the clicks went through.
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(100, 600));
        QTRY_VERIFY_WITH_TIMEOUT(messages.size() >= 2, 30000);
        QCOMPARE(messages.last().at(1).toString(), QStringLiteral("next"));
        QCoreApplication::processEvents();
        QCOMPARE(opened.links, QList<QUrl>{});
    }

    void localFilesAreOutOfReach()
    {
        QTemporaryDir dir;
        QFile secret(dir.filePath(QStringLiteral("secret.txt")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("local secret");
        secret.close();
        const QUrl fileUrl = QUrl::fromLocalFile(secret.fileName());

        DesktopWebView view;
        view.addJavaScriptChannel(QStringLiteral("bridge"));
        QSignalSpy messages(&view, &DesktopWebView::javaScriptMessage);
        // A remote page cannot read it...
        view.loadHtml(QStringLiteral("<html><body><script>"
                                     "fetch('%1').then(function (r) { return r.text(); })"
                                     ".then(function (t) { bridge.postMessage('read:' + t); },"
                                     " function () { bridge.postMessage('blocked'); });"
                                     "</script></body></html>").arg(fileUrl.toString()),
                      url(QStringLiteral("/")));
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 60000);
        QCOMPARE(messages.at(0).at(1).toString(), QStringLiteral("blocked"));
        // ...nor can the view be pointed at it.
        const QUrl before = view.currentUrl();
        view.loadUrl(fileUrl);
        QCOMPARE(view.currentUrl(), before);
    }
};

QTEST_MAIN(WebViewTest)
#include "tst_web_view.moc"
