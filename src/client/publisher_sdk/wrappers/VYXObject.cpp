#include "client/publisher_sdk/wrappers/VYXObject.h"

#include "client/publisher_sdk/wrappers/VYXSDK.h"

using engine::DeviceArgs;
using engine::DeviceObject;

DeviceObject VYXObject::EnumToObject(const std::string& name, const std::string& classPath) {
    return engine::DeviceBridge::Class(classPath).Field(name).AsObject();
}

int VYXObject::ObjectToEnum(const DeviceObject& constant) {
    return constant.Call("ordinal").AsInt();
}

DeviceObject VYXObject::MakeListener(Action<const DeviceArgs&> onComplete) {
    VYXSDK::shareInstance();  // Its queue is served only while it exists.
    return DeviceObject("Listener").Define("onComplete", [onComplete](DeviceObject&, const DeviceArgs& answer) {
        VYXSDK::RunInMainThread(Action<>::Ownerless([=] { onComplete(answer); }));
        return nullptr;
    });
}

VYXException VYXException::getUnderlyingException() const {
    return mObject ? VYXException(mObject.Call("getUnderlyingException").AsObject()) : VYXException();
}
