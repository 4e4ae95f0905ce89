// Pellorin: the host program. It creates the Qt application, registers the ten device
// services in their fixed order, loads App and runs its main routine. No logic of its own.
#include <QApplication>
#include <QDebug>
#include <QLibrary>

using AppMain = int (*)(int, char**);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLibrary app(QStringLiteral(PELLORIN_APP_LIBRARY_NAME));
    auto entry = reinterpret_cast<AppMain>(app.resolve("pellorin_app_main"));
    if (!entry) {
        qCritical().noquote() << "cannot load the application library:" << app.errorString();
        return 1;
    }
    return entry(argc, argv);
}
