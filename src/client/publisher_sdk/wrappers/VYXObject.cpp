/*
 * Moves values between the game and the SDK's objects on the device's side: enum constants by name
 * and ordinal, lists element by element, and answers through a listener that hands them to
 * VYXSDK's queue.
 */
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

std::vector<DeviceObject> VYXObject::ReadList(const DeviceObject& list) {
    std::vector<DeviceObject> objects;
    if (!list) return objects;
    const int size = list.Call("size").AsInt();
    for (int i = 0; i < size; ++i) objects.push_back(list.Call("get", {i}).AsObject());
    return objects;
}

DeviceObject VYXObject::MakeListener(Action<const DeviceArgs&> onComplete) {
    VYXSDK::shareInstance();  // Its queue is served only while it exists.
    return DeviceObject("Listener").Define("onComplete", [onComplete](DeviceObject&, const DeviceArgs& answer) {
        // The answer is captured by value, since this callback may have returned before the queue
        // runs the action.
        VYXSDK::RunInMainThread(Action<>::Ownerless([=] { onComplete(answer); }));
        return nullptr;
    });
}

VYXException VYXException::getUnderlyingException() const {
    // An empty wrapper gives another empty one, for which isNone is true.
    return mObject ? VYXException(mObject.Call("getUnderlyingException").AsObject()) : VYXException();
}
