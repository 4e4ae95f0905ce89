// The web view is loaded from its own library on the first view asked for: a view that works when
// the library is there, a view that says it is missing (and fails every load) when it is not, and
// neither the host nor App pulls QtWebEngine in at start.
#include "platform/linux/web_view_loader.h"
#include "support/loaded_libraries.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using platform::desktop::ModuleWebViewFactory;
using platform::desktop::UnavailableWebView;

namespace {

bool webEngineMapped()
{
    return loaded_libraries::isLoaded("libQt6WebEngineCore");
}

}  // namespace

class WebViewLoaderTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString notALibrary_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        notALibrary_ = dir_.filePath(QStringLiteral("libPlatformWebView.so"));
        QFile file(notALibrary_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an ELF file\n");
    }

    void missingLibraryGivesAViewThatFailsEveryLoad_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::newRow("no such file") << QStringList{QStringLiteral("/nonexistent/libPlatformWebView.so")};
        QTest::newRow("not a library") << QStringList{notALibrary_};
        // A real library, already loaded, that does not export the entry.
        QTest::newRow("library without the entry") << QStringList{QStringLiteral(PELLORIN_APP_LIBRARY)};
        QTest::newRow("nowhere to look") << QStringList{};
    }
    void missingLibraryGivesAViewThatFailsEveryLoad()
    {
        QFETCH(QStringList, candidates);
        ModuleWebViewFactory factory(candidates);
        QWidget parent;
        platform::WebView* view = factory.create(&parent);
        QVERIFY(view);
        QCOMPARE(view->parentWidget(), &parent);
        auto* unavailable = qobject_cast<UnavailableWebView*>(view);
        QVERIFY(unavailable);
        QVERIFY(!factory.loadError().isEmpty());
        const auto* label = view->findChild<QLabel*>();
        QVERIFY(label);
        QCOMPARE(label->text(), unavailable->message());

        // Calls a caller makes on a working view are harmless here.
        view->addJavaScriptChannel(QStringLiteral("Toaster"));
        view->runJavaScript(QStringLiteral("Toaster.postMessage('x')"));

        const QUrl url(QStringLiteral("https://games.example/play?id=7"));
        QSignalSpy started(view, &platform::WebView::pageStarted);
        QSignalSpy finished(view, &platform::WebView::pageFinished);
        view->loadUrl(url, {{"x-token", "t"}});
        // Reported after the call returns, so a caller that connects next still hears it.
        QCOMPARE(finished.count(), 0);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(0).toUrl(), url);
        QCOMPARE(finished.at(0).at(0).toUrl(), url);
        QCOMPARE(finished.at(0).at(1).toBool(), false);
        QCOMPARE(view->currentUrl(), url);

        view->reload();
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(finished.at(1).at(1).toBool(), false);

        // A second view does not look for the library again, and is just as safe.
        platform::WebView* second = factory.create(nullptr);
        QVERIFY(qobject_cast<UnavailableWebView*>(second));
        delete second;
        QVERIFY(!webEngineMapped());
    }

    // Runs after the failures above, which must not have brought QtWebEngine in.
    void libraryLoadedOnFirstViewGivesAWorkingView()
    {
        QVERIFY2(!webEngineMapped(), "QtWebEngine was in the process before any view was made");
        ModuleWebViewFactory factory({QStringLiteral("/nonexistent/libPlatformWebView.so"),
                                      QStringLiteral(PELLORIN_WEB_VIEW_MODULE)});
        QWidget parent;
        parent.resize(390, 844);
        platform::WebView* view = factory.create(&parent);
        QVERIFY(view);
        QVERIFY(!qobject_cast<UnavailableWebView*>(view));
        QVERIFY2(factory.loadError().isEmpty(), qPrintable(factory.loadError()));
        QVERIFY(webEngineMapped());

        QSignalSpy messages(view, &platform::WebView::javaScriptMessage);
        QSignalSpy finished(view, &platform::WebView::pageFinished);
        view->addJavaScriptChannel(QStringLiteral("bridge"));
        view->loadHtml(QStringLiteral("<html><body><script>"
                                      "window.addEventListener('load', function () { bridge.postMessage('ready'); });"
                                      "</script></body></html>"),
                       QUrl(QStringLiteral("http://127.0.0.1/")));
        parent.show();
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 60000);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("bridge"));
        QCOMPARE(messages.at(0).at(1).toString(), QStringLiteral("ready"));
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
        QCOMPARE(finished.last().at(1).toBool(), true);
    }

    void hostAndAppDoNotLinkWebEngine_data()
    {
        QTest::addColumn<QString>("binary");
        QTest::newRow("host program") << QStringLiteral(PELLORIN_HOST);
        QTest::newRow("App library") << QStringLiteral(PELLORIN_APP_LIBRARY);
    }
    void hostAndAppDoNotLinkWebEngine()
    {
        QFETCH(QString, binary);
        const QByteArray libraries = loaded_libraries::linkedLibraries(binary, true);
        QVERIFY2(libraries.contains("libQt6Widgets"), libraries.constData());  // ldd did list them
        QVERIFY2(!libraries.contains("libQt6WebEngine"), libraries.constData());
    }
};

int main(int argc, char** argv)
{
    // As the host does: no Qt::AA_ShareOpenGLContexts; the loader makes the share context
    // QtWebEngine needs when it loads it, after the application is made.
    QApplication app(argc, argv);
    WebViewLoaderTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_web_view_loader.moc"
