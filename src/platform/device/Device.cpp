/*
 * Answers from shared state: one global `Device` for everybody, and an app version and identifier
 * looked up in the config at each call.
 */
#include "platform/device/Device.h"

#include "platform/core/Assets.h"
#include "platform/core/Global.h"

namespace ql {

Device& Device::Current() {
    return Global<Device>();
}

std::string Device::AppVersion() {
    return Assets::Config().At("app").At("version").Text();
}

std::string Device::AppIdentifier() {
    return Assets::Config().At("app").At("identifier").Text();
}

}  // namespace ql
