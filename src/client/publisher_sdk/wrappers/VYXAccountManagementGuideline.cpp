#include "client/publisher_sdk/wrappers/VYXAccountManagementGuideline.h"

#include <fmt/format.h>

#include "client/publisher_sdk/wrappers/VYXSession.h"

std::string VYXUserBindingProfile::ToString() const {
    return fmt::format("platform {}: {}", static_cast<int>(getType()), isHasBound() ? "bound" : "not bound");
}

std::vector<VYXUserBindingProfile> VYXUserProfile::getBindingProfiles() const {
    std::vector<VYXUserBindingProfile> bindings;
    if (!mObject) return bindings;
    for (const engine::DeviceValue& binding : mObject.Call("getBindingProfiles").AsList())
        bindings.emplace_back(binding.AsObject());
    return bindings;
}

Maybe<VYXUserBindingProfile> VYXUserProfile::getBindingProfile(VYXLoginType type) const {
    for (const VYXUserBindingProfile& binding : getBindingProfiles()) {
        if (binding.getType() == type) return binding;
    }
    return {};
}

VYXAccountManagementGuideline& VYXAccountManagementGuideline::shareInstance() {
    static VYXAccountManagementGuideline instance(
        engine::DeviceBridge::Class("com.vyx.sdk.account.VYXAccountManagementGuideline"));
    return instance;
}

void VYXAccountManagementGuideline::loadUserFromServerOrCache(
    VYXAccountManagementGuidelineListener::Listener listener) const {
    const VYXUserProfile cached = getUserProfile();
    const VYXSession session = VYXSession::currentSession();
    const bool isCurrent =
        cached.getVYXID() == session.getVYXId() && cached.getLoginTypeEnum() == session.getLoginType();
    if (isCurrent && !cached.getBindingProfiles().empty()) return listener({}, cached);
    mObject.Call("loadUser", {Answering<VYXUserProfile>(listener)});
}
