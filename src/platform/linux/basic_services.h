#pragma once
// The desktop's simple services: device and package information, directories, the share
// notice and preferences.

#include "platform/services.h"

#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

namespace platform::desktop {

// Read from the system when first asked for (a log-in asks), not at start-up: the processor
// list alone is a long text that the kernel writes out for each processor.
class DesktopDeviceInfo : public DeviceInfo {
public:
    QString modelName() const override { return facts().model; }
    QString systemVersion() const override { return facts().version; }
    bool isPhysicalDevice() const override { return facts().physical; }

    // A virtual machine is what a simulator is on a phone: not a physical device.
    static bool runsUnderHypervisor(const QByteArray& cpuInfo, const QByteArray& dmiVendor);

private:
    struct Facts {
        QString model;
        QString version;
        bool physical = true;
    };
    const Facts& facts() const;

    mutable std::optional<Facts> facts_;
};

class DesktopPackageInfo : public PackageInfo {
public:
    QString appName() const override;
    QString packageName() const override;
    QString version() const override;
    QString buildNumber() const override;
};

// All folders belong to the app: the temporary one is a folder of its own inside the user's
// cache, never the shared system temp root.
class DesktopAppDirectories : public AppDirectories {
public:
    struct Roots {
        QString data;   // the app's data folder
        QString cache;  // the app's cache folder
    };
    // The app's own roots (AppIdentity::folders): no default, so that no app ends up in a
    // folder another app uses.
    explicit DesktopAppDirectories(Roots roots);
    QString temporaryDirectory() const override;
    QString applicationSupportDirectory() const override;
    QString documentsDirectory() const override;
    QString cacheDirectory() const override;

private:
    static QString ensure(const QString& path);
    Roots roots_;
};

// There is no share sheet on the desktop: the text goes to the clipboard and a short notice says so,
// at the window's foot, never over the control that asked.
class DesktopShareSheet : public ShareSheet {
public:
    void share(const QString& text, const QString& subject = {}, const QWidget* origin = nullptr) override;
    // Where a notice of `notice` size stands in a window of `window` size, `origin` being the box
    // of the control that asked in the window's coordinates (none: no control).
    static QRect noticePlace(QSize notice, QSize window, const QRect& origin);
    // The notice the last share put up, while it is on screen (it goes by itself).
    QLabel* notice() const { return notice_; }

private:
    QPointer<QLabel> notice_;
};

// QSettings over a typed JSON file, so a value reads back with the type it was written with.
class DesktopPreferences : public PreferencesStore {
public:
    explicit DesktopPreferences(const QString& filePath);
    bool contains(const QString& key) const override;
    std::optional<QString> getString(const QString& key) const override;
    std::optional<bool> getBool(const QString& key) const override;
    std::optional<qint64> getInt(const QString& key) const override;
    std::optional<double> getDouble(const QString& key) const override;
    bool setString(const QString& key, const QString& value) override;
    bool setBool(const QString& key, bool value) override;
    bool setInt(const QString& key, qint64 value) override;
    bool setDouble(const QString& key, double value) override;
    bool remove(const QString& key) override;

    static QSettings::Format jsonFormat();

private:
    // The value when it was stored with type T (a whole number may read back as an int); none
    // for a key not there or stored with another type.
    template <class T>
    std::optional<T> typed(const QString& key) const;
    bool store(const QString& key, const QVariant& value);
    std::unique_ptr<QSettings> settings_;
};

}  // namespace platform::desktop
