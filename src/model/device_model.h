#pragma once
// The device values a log-in sends: model name, system version and whether this is a real device.
// The two browser fields exist for the web client and stay absent here.

#include <QString>
#include <optional>

struct DeviceModel {
    std::optional<QString> userAgent;    // "useragent"
    std::optional<QString> browserName;  // "browsername"
    QString deviceModel;                 // "deviceModel"
    QString version;                     // "version"
    bool isPhysical = true;              // "isPhysical"
};

namespace device_util {
// Asks the device-information service for the values of this device.
DeviceModel getDeciceInfo();
}  // namespace device_util
