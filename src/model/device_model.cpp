/*
 * Reads the device-information service afresh on each call and caches nothing here, so a
 * DeviceModel is a snapshot.
 */
#include "model/device_model.h"

#include "platform/registry.h"

namespace device_util {

DeviceModel getDeciceInfo()
{
    const platform::DeviceInfo& info = platform::services().deviceInfo();
    DeviceModel model;
    model.deviceModel = info.modelName();
    model.version = info.systemVersion();
    model.isPhysical = info.isPhysicalDevice();
    return model;
}

}  // namespace device_util
