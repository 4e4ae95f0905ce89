/*
 * Checks that the process-wide service registry takes each service once and in one fixed order.
 * The full set comes from the test doubles, whose returned pointers let a test compare the very
 * objects handed out; the refusal tests register single fakes by hand. All tests share the one
 * registry, so it is emptied before each of them.
 */
#include "platform/registry.h"
#include "doubles/test_doubles.h"

#include <QtTest>

using platform::ServiceId;

class RegistryTest : public QObject {
    Q_OBJECT
private slots:
    void init() { platform::services().resetForTesting(); }

    void tenServicesRegisterInTheFixedOrder()
    {
        const test_doubles::Doubles d = test_doubles::installAll();
        auto& r = platform::services();
        QVERIFY(r.isComplete());
        const QList<ServiceId> expected{ServiceId::DeviceInfo, ServiceId::SecureStore, ServiceId::PackageInfo,
                                        ServiceId::AppDirectories, ServiceId::ShareSheet,
                                        ServiceId::PreferencesStore, ServiceId::Sqlite, ServiceId::DeepLinks,
                                        ServiceId::UrlLauncher, ServiceId::WebView};
        QCOMPARE(r.registrationOrder(), expected);
        // The accessors hand out what was registered.
        QCOMPARE(&r.deviceInfo(), static_cast<platform::DeviceInfo*>(d.deviceInfo));
        QCOMPARE(&r.webView(), static_cast<platform::WebViewFactory*>(d.webView));
    }

    void secondRegistrationIsRefused()
    {
        const test_doubles::Doubles d = test_doubles::installAll();
        auto& r = platform::services();
        // Has to come before the call that warns; the test also fails if the warning never
        // arrives. One call covers one message, hence the repeat below.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("second registration"));
        QVERIFY(!r.registerDeviceInfo(std::make_unique<test_doubles::FakeDeviceInfo>()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("second registration"));
        QVERIFY(!r.registerWebView(std::make_unique<test_doubles::FakeWebViewFactory>()));
        // The first registrations stay in place.
        QCOMPARE(&r.deviceInfo(), static_cast<platform::DeviceInfo*>(d.deviceInfo));
        QCOMPARE(r.registrationOrder().size(), platform::kServiceCount);
    }

    void registrationOutOfOrderIsRefused()
    {
        auto& r = platform::services();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("out of order"));
        // The secure store is second in the order, so an empty registry refuses it.
        QVERIFY(!r.registerSecureStore(std::make_unique<test_doubles::FakeSecureStore>()));
        QVERIFY(r.registerDeviceInfo(std::make_unique<test_doubles::FakeDeviceInfo>()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("out of order"));
        // With the device info in place the secure store is next, so the package info, third, is
        // still too early.
        QVERIFY(!r.registerPackageInfo(std::make_unique<test_doubles::FakePackageInfo>()));
        // Neither refused call leaves a trace in the order.
        QCOMPARE(r.registrationOrder(), QList<ServiceId>{ServiceId::DeviceInfo});
        QVERIFY(!r.isComplete());
    }
};

QTEST_GUILESS_MAIN(RegistryTest)
#include "tst_registry.moc"
