#pragma once

#include <string>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/device/DeviceBridge.h"

class VYXException;

/// The base of the wrappers round the objects of the publisher's SDK, which lives on the device's side.
class VYXObject {
public:
    VYXObject() = default;
    explicit VYXObject(engine::DeviceObject object) : mObject(std::move(object)) {}

    /// Empty for a wrapper that stands for nothing.
    const engine::DeviceObject& GetObject() const { return mObject; }

    static engine::DeviceObject EnumToObject(const std::string& name, const std::string& classPath);
    static int ObjectToEnum(const engine::DeviceObject& constant);
    template <class Wrapper>
    static engine::DeviceObject ListToList(const std::vector<Wrapper>& wrappers) {
        const engine::DeviceObject list = engine::DeviceBridge::New("java.util.ArrayList");
        for (const Wrapper& wrapper : wrappers) list.Call("add", {wrapper.GetObject()});
        return list;
    }

    /// The objects of a list of the device's side, read with "size" and "get"; none for an empty handle.
    static std::vector<engine::DeviceObject> ReadList(const engine::DeviceObject& list);

protected:
    /// An object that stands for one of the SDK's listener interfaces, named in full; give it the interface's
    /// methods with Define. The device's side may call them on any thread.
    static engine::DeviceObject Proxy(std::string interfaceName) {
        return engine::DeviceObject(std::move(interfaceName));
    }
    /// An object for the SDK to answer to. The answer is passed on from VYXSDK's queue.
    static engine::DeviceObject MakeListener(Action<const engine::DeviceArgs&> onComplete);
    /// A listener for the usual answer: an outcome, and a text or an object to wrap.
    template <class Result>
    static engine::DeviceObject Answering(Action<VYXException, Result> listener);
    /// What a getter of the wrapped object gives; empty when there is no object.
    std::string Text(std::string_view getter) const { return mObject ? mObject.Call(getter).AsString() : ""; }

    engine::DeviceObject mObject;
};

/// The outcome that comes with every answer of the SDK.
class VYXException : public VYXObject {
public:
    using VYXObject::VYXObject;

    bool isNone() const { return !isOccurred(); }
    bool isOccurred() const { return mObject && mObject.Call("isOccurred").AsBool(); }
    std::string getCode() const { return Text("getCode"); }
    VYXException getUnderlyingException() const;
};

template <class Result>
engine::DeviceObject VYXObject::Answering(Action<VYXException, Result> listener) {
    return MakeListener(Action<const engine::DeviceArgs&>::Ownerless([listener](const engine::DeviceArgs& answer) {
        const VYXException error(answer.at(0).AsObject());
        if constexpr (std::is_same_v<Result, std::string>) {
            listener(error, answer.at(1).AsString());
        } else {
            listener(error, Result(answer.at(1).AsObject()));
        }
    }));
}
