// A stand-in for App that the game-page test loads into the real host: it reports which OpenGL
// driver libraries are loaded when the host hands over, then opens the page named by
// PELLORIN_PROBE_PAGE in a web view from the registered factory, inside the launch frame, as a
// game page is opened. One line per fact on stdout: "driver at start:", "page finished:",
// "script:", "shown:" (whether the page's colour reached the window), "driver after:"; then it
// ends.
#include "platform/launch_frame.h"
#include "platform/registry.h"
#include "support/loaded_libraries.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace {

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString driverLibraries()
{
    const QStringList loaded = loaded_libraries::openGlDriverLibraries();
    return loaded.isEmpty() ? QStringLiteral("none") : loaded.join(u',');
}

// The colour the test's page fills itself with.
constexpr QRgb kPageColour = 0xff2a7f3e;

bool showsThePage(QWidget* view)
{
    const QImage image = view->grab().toImage();
    if (image.isNull())
        return false;
    const QRgb centre = image.pixel(image.width() / 2, image.height() / 2);
    return (centre | 0xff000000) == kPageColour;
}

}  // namespace

extern "C" Q_DECL_EXPORT int pellorin_app_main(int, char**)
{
    say(QStringLiteral("driver at start:") + driverLibraries());
    platform::LaunchFrame* frame = platform::LaunchFrame::instance();
    if (!frame) {
        say(QStringLiteral("no launch frame"));
        return 1;
    }
    platform::WebView* view = platform::services().webView().create(nullptr);
    frame->setContent(view);
    // The page's message comes over the web channel, which the page joins on its own time: it
    // may come after the page has loaded and even after it shows, later the busier the machine.
    static bool scriptSaid = false;
    QObject::connect(view, &platform::WebView::javaScriptMessage, view,
                     [](const QString& channel, const QString& message) {
                         say(QStringLiteral("script:") + channel + QLatin1Char(' ') + message);
                         scriptSaid = true;
                     });
    QObject::connect(view, &platform::WebView::pageFinished, view, [view](const QUrl&, bool ok) {
        say(QStringLiteral("page finished:") + (ok ? QStringLiteral("ok") : QStringLiteral("failed")));
        static bool looking = false;
        if (!ok || looking) {
            if (!ok)
                QCoreApplication::exit(0);
            return;
        }
        looking = true;
        // The page is drawn a few frames after it has loaded: look until its colour shows and
        // its script has spoken.
        auto* poll = new QTimer(view);
        auto* waited = new QElapsedTimer;
        waited->start();
        QObject::connect(poll, &QTimer::timeout, view, [view, poll, waited] {
            const bool shown = showsThePage(view);
            if (!(shown && scriptSaid) && waited->elapsed() < 30000)
                return;
            poll->stop();
            delete waited;
            say(QStringLiteral("shown:") + (shown ? QStringLiteral("yes") : QStringLiteral("no")));
            say(QStringLiteral("driver after:") + driverLibraries());
            QCoreApplication::exit(0);
        });
        poll->start(100);
    });
    view->addJavaScriptChannel(QStringLiteral("probe"));
    view->loadUrl(QUrl(qEnvironmentVariable("PELLORIN_PROBE_PAGE")));
    return QCoreApplication::exec();
}
