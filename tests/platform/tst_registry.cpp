#include "platform/registry.h"

#include <QtTest>

namespace {
class FakeDevice : public platform::DeviceInfo {
public:
    QString modelName() const override { return QStringLiteral("model"); }
    QString systemVersion() const override { return QStringLiteral("1"); }
    bool isPhysicalDevice() const override { return false; }
};
}  // namespace

class RegistryTest : public QObject {
    Q_OBJECT
private slots:
    void init() { platform::services().resetForTesting(); }
    void secondRegistrationIsRefused()
    {
        auto& r = platform::services();
        QVERIFY(r.registerDeviceInfo(std::make_unique<FakeDevice>()));
        QVERIFY(!r.registerDeviceInfo(std::make_unique<FakeDevice>()));
        QCOMPARE(r.registrationOrder().size(), 1);
        QCOMPARE(r.deviceInfo().modelName(), QStringLiteral("model"));
    }
};

QTEST_GUILESS_MAIN(RegistryTest)
#include "tst_registry.moc"
