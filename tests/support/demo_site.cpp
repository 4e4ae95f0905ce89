#include "support/demo_site.h"

#include "networking/http_connect.h"
#include "services/auth_manager.h"
#include "services/session_flow.h"
#include "services/site_service.h"
#include "support/await_task.h"
#include "support/free_port.h"
#include "util/constants.h"
#include "util/user.h"

#include <QFile>
#include <QByteArrayView>
#include <QTest>
#include <QUrl>

namespace test_support {

namespace {
constexpr auto kPython = "/usr/bin/python3";
constexpr int kStartMs = 20000;  // it draws its pictures before it listens
constexpr int kStartAttempts = 3;
// What the site prints once it listens.
constexpr QByteArrayView kListening = "Listening on ";
}  // namespace

DemoSite::~DemoSite()
{
    stop();
}

bool DemoSite::available()
{
    return QFile::exists(QString::fromLatin1(kPython));
}

bool DemoSite::start(Port port)
{
    const QString source = qEnvironmentVariable("PELLORIN_SOURCE_DIR");
    if (source.isEmpty()) {
        error_ = QStringLiteral("PELLORIN_SOURCE_DIR is not set");
        return false;
    }
    // The programs of the suite run side by side, each with a site of its own, and each prefers
    // the build's port: another program's site can take it between the look and the start. A
    // connection would then be answered by that site (which goes when its program ends), so the
    // site is ready when it says it listens; one that could not listen ends, and starts again on
    // a port of its own.
    quint16 preferred = port == Port::build ? quint16(QUrl(Constants::originDomain()).port(0)) : 0;
    for (int attempt = 0; attempt < kStartAttempts; ++attempt, preferred = 0) {
        const quint16 listen = freePort(preferred);
        if (listen == 0) {
            error_ = QStringLiteral("no free port");
            return false;
        }
        origin_ = QStringLiteral("http://127.0.0.1:%1").arg(listen);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QString::fromLatin1(kPython), {source + QStringLiteral("/demo/server.py"), QString::number(listen)});
        if (!process_.waitForStarted()) {
            error_ = process_.errorString();
            return false;
        }
        QByteArray said;
        const bool settled = QTest::qWaitFor(
            [this, &said] {
                said += process_.readAll();
                return said.contains(kListening) || process_.state() == QProcess::NotRunning;
            },
            kStartMs);
        said += process_.readAll();
        if (said.contains(kListening) && process_.state() == QProcess::Running)
            return true;
        error_ = QString::fromUtf8(said);
        if (!settled) {
            stop();
            return false;
        }
    }
    return false;
}

void DemoSite::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(5000))
        process_.kill();
}

bool startForProgram(DemoSite& site, DemoSite::Port port)
{
    if (!DemoSite::available()) {
        QTest::qSkip("/usr/bin/python3 is not installed", __FILE__, __LINE__);
        return false;
    }
    if (!site.start(port)) {
        QTest::qFail(qPrintable(QStringLiteral("the demo site did not start: ") + site.error()), __FILE__, __LINE__);
        return false;
    }
    return true;
}

void pointAtDemo(const QString& origin)
{
    HttpConnect::instance().setBaseUrl(QUrl(origin));
    App& app = AuthManager::instance().app();
    app.bannerUrl = origin + QStringLiteral("/storage/logo/banner.png");
    app.loadingLogoUrl = origin + QStringLiteral("/storage/logo/loading.png");
}

bool logInToDemo(const QString& origin)
{
    using namespace std::chrono_literals;
    HttpConnect::instance().setBaseUrl(QUrl(origin));
    HttpConnect::instance().setTimeouts(5s, 10s);
    AuthManager::instance().logout();
    test_await::awaitTask(session_flow::logIn(QStringLiteral("demo"), QStringLiteral("demo1234"), {}));
    const bool user = test_await::awaitTask(session_flow::refreshUser()) == session_flow::Refresh::Taken;
    test_await::awaitTask(site_service::fetchInfo());
    return user;
}

}  // namespace test_support
