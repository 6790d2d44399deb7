#pragma once

#include "client/publisher_sdk/wrappers/VYXObject.h"
#include "client/publisher_sdk/wrappers/VYXSDKConstant.h"

/// Who is signed in. Before any sign-in it is invalid and its texts are empty.
class VYXSession : public VYXObject {
public:
    using VYXObject::VYXObject;

    static VYXSession currentSession() {
        return VYXSession(
            engine::DeviceBridge::Class("com.vyx.sdk.account.VYXSession").Field("currentSession").AsObject());
    }

    bool isValid() const { return mObject && mObject.Call("isValid").AsBool(); }
    VYXLoginType getLoginType() const {
        return mObject ? static_cast<VYXLoginType>(mObject.Call("getLoginType").AsInt()) : VYXLoginType::NONE;
    }
    std::string getVYXId() const { return Text("getVYXId"); }
    /// A secret: never log or store it.
    std::string getAccesskey() const { return Text("getAccesskey"); }
};
