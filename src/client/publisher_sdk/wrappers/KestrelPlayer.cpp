#include "client/publisher_sdk/wrappers/KestrelPlayer.h"

#include <algorithm>

namespace {

constexpr int kRequestCode = 100001;

KestrelPlayer::PermissionListener g_Listener;

void OnPermissions(const engine::DeviceArgs& answer) {
    std::vector<std::string> permissions;
    std::vector<int> results;
    for (const engine::DeviceValue& name : answer.at(1).AsList()) permissions.push_back(name.AsString());
    for (const engine::DeviceValue& result : answer.at(2).AsList()) results.push_back(result.AsInt());
    g_Listener(answer.at(0).AsInt(), permissions, results);
}

}  // namespace

engine::DeviceObject KestrelPlayer::currentActivity() {
    return engine::DeviceBridge::Class("com.kestrel.player.KestrelPlayer").Field("currentActivity").AsObject();
}

void KestrelPlayer::requestPermissions(const std::vector<std::string>& permissions, PermissionListener listener) {
    g_Listener = std::move(listener);
    const auto names = engine::DeviceValue::List({permissions.begin(), permissions.end()});
    currentActivity().Call("requestPermissions", {names, kRequestCode, MakeListener(&OnPermissions)});
}

bool KestrelPlayer::IsPermissionsGranted(int requestCode, const std::vector<std::string>&,
                                         const std::vector<int>& grantResults) {
    return requestCode == kRequestCode && std::ranges::all_of(grantResults, [](int result) { return result == 0; });
}
