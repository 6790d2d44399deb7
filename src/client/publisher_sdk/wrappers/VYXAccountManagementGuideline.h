#pragma once

#include "client/publisher_sdk/wrappers/VYXObject.h"
#include "client/publisher_sdk/wrappers/VYXSDKConstant.h"
#include "platform/base/Maybe.h"

/// One platform that an account may be bound to.
class VYXUserBindingProfile : public VYXObject {
public:
    using VYXObject::VYXObject;

    VYXLoginType getType() const { return static_cast<VYXLoginType>(mObject.Call("getType").AsInt()); }
    bool isHasBound() const { return mObject.Call("isHasBound").AsBool(); }
    std::string getDisplayName() const { return Text("getDisplayName"); }
    std::string ToString() const;
};

class VYXUserProfile : public VYXObject {
public:
    using VYXObject::VYXObject;

    std::string getVYXID() const { return Text("getVYXID"); }
    VYXLoginType getLoginTypeEnum() const { return static_cast<VYXLoginType>(Number("getLoginType")); }
    VYXSDKConstant::GuestBindState getDeviceBindState() const {
        return static_cast<VYXSDKConstant::GuestBindState>(Number("getDeviceBindState"));
    }
    std::vector<VYXUserBindingProfile> getBindingProfiles() const;
    Maybe<VYXUserBindingProfile> getBindingProfile(VYXLoginType type) const;

private:
    int Number(std::string_view getter) const { return mObject ? mObject.Call(getter).AsInt() : 0; }
};

struct VYXAccountManagementGuidelineListener {
    using Listener = Action<VYXException, VYXUserProfile>;
};

/// The signed-in user's profile.
class VYXAccountManagementGuideline : public VYXObject {
public:
    static VYXAccountManagementGuideline& shareInstance();

    /// The one last loaded.
    VYXUserProfile getUserProfile() const { return VYXUserProfile(mObject.Call("getUserProfile").AsObject()); }
    /// Answers at once when the profile at hand is the current session's and has bindings.
    void loadUserFromServerOrCache(VYXAccountManagementGuidelineListener::Listener listener) const;

private:
    using VYXObject::VYXObject;
};
