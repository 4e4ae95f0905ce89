// The engine-facing entry of App: a plain C function that the host resolves after loading
// the library. The host has already created the Qt application and registered the services.
#include "engine/system_chrome.h"
#include "main.h"
#include "my_app.h"
#include "services/auth_manager.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

// With PELLORIN_REPORT_FIRST_FRAME set (start-up benchmark), prints "first-frame <µs since the
// epoch>" once the root window has painted its first route, and ends the application. On the way
// it prints "entry <µs>" when the host hands over, "layout <index>" (the layout in force), and
// "site-request <µs>" / "running <µs>" as start-up reaches those stages, so the benchmark can say
// where the time went.
class FirstFrameReporter : public QObject {
public:
    using QObject::QObject;

    static void mark(const char* what)
    {
        const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        std::printf("%s %lld\n", what, static_cast<long long>(now.count()));
        std::fflush(stdout);
    }

    void watch()
    {
        mark("entry");
        std::printf("layout %d\n", enumIndex(AuthManager::instance().app().appVersion));
        connect(&main_routine::Progress::instance(), &main_routine::Progress::stageChanged, this,
                [this](main_routine::Stage stage) {
                    if (stage == main_routine::Stage::FetchingSiteInfo)
                        mark("site-request");
                    if (stage == main_routine::Stage::Running && main_routine::root()) {
                        mark("running");
                        main_routine::root()->installEventFilter(this);
                    }
                });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Reported once the paint event has been handled, i.e. the frame is drawn.
            QTimer::singleShot(0, this, [] {
                mark("first-frame");
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool reported_ = false;
};

}  // namespace

// A phone host hands in the system chrome of its platform before it runs the main routine; App
// takes it over. Without it the desktop's is used.
extern "C" Q_DECL_EXPORT void pellorin_set_system_chrome(engine::SystemChrome* chrome)
{
    engine::setSystemChrome(std::unique_ptr<engine::SystemChrome>(chrome));
}

extern "C" Q_DECL_EXPORT int pellorin_app_main(int argc, char** argv)
{
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    FirstFrameReporter reporter;
    if (qEnvironmentVariableIsSet("PELLORIN_REPORT_FIRST_FRAME"))
        reporter.watch();
    // Held until the event loop ends: start-up goes on inside it (it waits for the site).
    std::optional<QCoro::Task<void>> startup;
    startup.emplace(main_routine::main());
    const int code = QApplication::exec();
    main_routine::shutdown();
    return code;
}
