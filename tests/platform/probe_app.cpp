// A stand-in for App that the host-launch test loads into the real host: it reports what the
// host handed over (the launch frame, the image plugins loaded by then, the order of the
// services, the initial link) and every later link, one per line on stdout, and ends after the
// first later link, or after a later launch without one asked it to the front ("activated").
#include "platform/launch_frame.h"
#include "platform/registry.h"
#include "support/loaded_libraries.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {
void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
class Activation : public QObject {
    Q_OBJECT
public slots:
    void requested()
    {
        say(QStringLiteral("activated"));
        QCoreApplication::exit(0);
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT int pellorin_app_main(int argc, char** argv)
{
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    const platform::LaunchFrame* frame = platform::LaunchFrame::instance();
    say(QStringLiteral("frame:") + (!frame                       ? QStringLiteral("none")
                                    : frame->hasPainted() && frame->isVisible() ? QStringLiteral("drawn")
                                                                                 : QStringLiteral("not drawn")));
    const QStringList plugins = loaded_libraries::imagePlugins();
    say(QStringLiteral("image plugins:") + (plugins.isEmpty() ? QStringLiteral("none") : plugins.join(u',')));
    auto& registry = platform::services();
    QStringList order;
    for (platform::ServiceId id : registry.registrationOrder())
        order << QString::number(static_cast<int>(id));
    say(QStringLiteral("order:") + order.join(QLatin1Char(',')));
    const std::optional<QUrl> initial = registry.deepLinks().initialLink();
    say(QStringLiteral("initial:") + (initial ? QString::fromUtf8(initial->toEncoded()) : QStringLiteral("none")));
    QObject::connect(&registry.deepLinks(), &platform::DeepLinks::linkReceived, qApp, [](const QUrl& url) {
        say(QStringLiteral("later:") + QString::fromUtf8(url.toEncoded()));
        QCoreApplication::exit(0);
    });
    // A signal of the desktop's deep links, beside the interface: this stand-in links no desktop
    // code, so it is connected by name.
    Activation activation;
    QObject::connect(&registry.deepLinks(), SIGNAL(activationRequested()), &activation, SLOT(requested()));
    return QCoreApplication::exec();
}

#include "probe_app.moc"
