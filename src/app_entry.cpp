// The engine-facing entry of App: a plain C function that the host resolves after loading
// the library. The host has already created the Qt application and registered the services.
#include <QApplication>
#include <QLabel>

extern "C" Q_DECL_EXPORT int pellorin_app_main(int argc, char** argv)
{
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    QLabel label(QStringLiteral("Pellorin"));
    label.resize(390, 844);
    label.show();
    return QApplication::exec();
}
