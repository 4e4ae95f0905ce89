// The QtWebEngine view, headless: a page posts on a named channel, the top-level request carries
// the extra headers and nothing else does, and local files stay out of reach.
#include "platform/linux/web_view.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using platform::desktop::DesktopWebView;

class WebViewTest : public QObject {
    Q_OBJECT
private:
    QHttpServer server_;
    quint16 port_ = 0;
    QMap<QString, QList<QByteArray>> tokenSeen_;  // path -> x-token header of every request (empty: none)

    QUrl url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path)); }
    void record(const QString& path, const QHttpServerRequest& request)
    {
        QByteArray token;
        for (const auto& h : request.headers())
            if (h.first.compare("x-token", Qt::CaseInsensitive) == 0)
                token = h.second;
        tokenSeen_[path].append(token);
    }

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
        server_.route(QStringLiteral("/hop"), [this](const QHttpServerRequest& request) {
            record(QStringLiteral("/hop"), request);
            QHttpServerResponse response(QHttpServerResponder::StatusCode::Found);
            QUrl other = url(QStringLiteral("/next"));
            other.setHost(QStringLiteral("localhost"));
            response.setHeader("Location", other.toEncoded());
            return response;
        });
        port_ = server_.listen(QHostAddress::LocalHost);
        QVERIFY(port_ != 0);
    }

    void init() { tokenSeen_.clear(); }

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

    // A redirect's next hop (here to another origin) is stopped and loaded afresh, so the page the
    // player ends on was fetched without the token. The engine does not always stop the hop in
    // time (its first attempt may still go out with the header): only the fresh load is certain.
    void redirectIsLoadedAfreshWithoutTheHeader()
    {
        DesktopWebView view;
        view.addJavaScriptChannel(QStringLiteral("bridge"));
        QSignalSpy messages(&view, &DesktopWebView::javaScriptMessage);
        QSignalSpy finished(&view, &DesktopWebView::pageFinished);
        view.loadUrl(url(QStringLiteral("/hop")), {{"x-token", "tok-9"}});
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
        // The app sees one successful load of the page, not the stopped hop's failure.
        QCOMPARE(finished.size(), 1);
        QVERIFY(finished.first().at(1).toBool());
        QCOMPARE(finished.first().at(0).toUrl().path(), QStringLiteral("/next"));
        QCOMPARE(tokenSeen_.value(QStringLiteral("/hop")), QList<QByteArray>{"tok-9"});
        QVERIFY(!tokenSeen_.value(QStringLiteral("/next")).isEmpty());
        QCOMPARE(tokenSeen_.value(QStringLiteral("/next")).last(), QByteArray());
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
