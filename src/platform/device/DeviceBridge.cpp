/*
 * Keeps objects whose methods and fields are looked up by name at run time, and a registry of such
 * objects that serve as classes. The device's side fills a class with DefineClass, Define and
 * SetField; the game gets it by Class or New and uses Call and Field. Handles share one State, so
 * a member defined through one is seen through its copies. Values cross as DeviceValue, which
 * checks the kind when read.
 */
#include "platform/device/DeviceBridge.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, DeviceObject>& Classes() {
    static std::map<std::string, DeviceObject> classes;
    return classes;
}

// Gives a copy of the member. A method can thus redefine or replace itself while it runs, without
// destroying the function being executed.
template <class Members>
auto Member(const Members& members, const std::string& className, std::string_view name) {
    const auto found = members.find(name);
    if (found == members.end()) throw DeviceError(className + " has no member " + std::string(name));
    return found->second;
}

}  // namespace

struct DeviceObject::State {
    std::string className;
    // std::less<> lets a string_view be looked up without making a string.
    std::map<std::string, Method, std::less<>> methods;
    std::map<std::string, DeviceValue, std::less<>> fields;
};

DeviceObject::DeviceObject(std::string className) : m_State(std::make_shared<State>()) {
    m_State->className = std::move(className);
}

DeviceObject::State& DeviceObject::Require() const {
    if (!m_State) throw DeviceError("an empty device object was used");
    return *m_State;
}

const std::string& DeviceObject::ClassName() const {
    return Require().className;
}
bool DeviceObject::HasMethod(std::string_view method) const {
    return m_State && m_State->methods.contains(method);
}
DeviceValue DeviceObject::Field(std::string_view name) const {
    return Member(Require().fields, ClassName(), name);
}

DeviceValue DeviceObject::Call(std::string_view method, const DeviceArgs& args) const {
    // A second handle, which keeps the object alive during the call even if the method drops the
    // one it was called through.
    DeviceObject self = *this;
    return Member(Require().methods, ClassName(), method)(self, args);
}

DeviceValue DeviceObject::Call(std::string_view method) const {
    return Call(method, {});
}

DeviceObject& DeviceObject::Define(std::string name, Method method) {
    Require().methods[std::move(name)] = std::move(method);
    return *this;
}

DeviceObject& DeviceObject::SetField(std::string name, DeviceValue value) {
    Require().fields[std::move(name)] = std::move(value);
    return *this;
}

DeviceValue DeviceValue::List(DeviceArgs items) {
    DeviceValue list;
    list.m_Value = std::move(items);
    return list;
}

template <class T>
T DeviceValue::Expect(const char* kind) const {
    if (const T* value = std::get_if<T>(&m_Value)) return *value;
    // Null stands for an empty text, object or list, but a bool or number has no empty form and
    // throws.
    if (IsNull() && std::is_class_v<T>) return T();
    throw DeviceError(std::string("a value of the device bridge is not ") + kind);
}

bool DeviceValue::AsBool() const {
    return Expect<bool>("a bool");
}
int64_t DeviceValue::AsInt64() const {
    return Expect<int64_t>("an integer");
}
std::string DeviceValue::AsString() const {
    return Expect<std::string>("a text");
}
DeviceObject DeviceValue::AsObject() const {
    return Expect<DeviceObject>("an object");
}
DeviceArgs DeviceValue::AsList() const {
    return Expect<DeviceArgs>("a list");
}

double DeviceValue::AsDouble() const {
    // Integers widen to double, but not the reverse: AsInt64 throws for 2.0.
    return std::holds_alternative<int64_t>(m_Value) ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

DeviceObject DeviceBridge::DefineClass(const std::string& className) {
    // A name already known gives a handle to the existing class, so several callers can add
    // members to it.
    return Classes().try_emplace(className, className).first->second;
}

bool DeviceBridge::HasClass(const std::string& className) {
    return Classes().contains(className);
}

DeviceObject DeviceBridge::Class(const std::string& className) {
    if (!HasClass(className)) throw DeviceError("the device has no class " + className);
    return Classes().at(className);
}

DeviceObject DeviceBridge::New(const std::string& className, const DeviceArgs& args) {
    // The constructor runs with the class as its `self` and has to return the new instance. If it
    // returns null, the result is an empty handle.
    return Class(className).Call(kConstructor, args).AsObject();
}

}  // namespace engine
