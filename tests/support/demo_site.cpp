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
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

namespace test_support {

namespace {
constexpr auto kPython = "/usr/bin/python3";
constexpr int kStartMs = 20000;  // it draws its pictures before it listens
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
    const quint16 listen = freePort(port == Port::build ? quint16(QUrl(Constants::originDomain()).port(0)) : 0);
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
    const bool listening = QTest::qWaitFor(
        [this, listen] {
            if (process_.state() == QProcess::NotRunning)
                return true;
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, listen);
            return socket.waitForConnected(200);
        },
        kStartMs);
    if (!listening || process_.state() != QProcess::Running) {
        error_ = QString::fromUtf8(process_.readAll());
        return false;
    }
    return true;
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
