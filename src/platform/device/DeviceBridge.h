#pragma once

// Calls by name between the game and code on the device's side, such as the publisher's SDK. Main thread only.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A class, method or field that the other side does not have, or a value of the wrong kind.
class DeviceError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class DeviceValue;
using DeviceArgs = std::vector<DeviceValue>;

/// A shared handle to an object with methods and fields known by name. Either side can make one: the game does for
/// its listeners. A class is such an object too, whose members are its static ones.
class DeviceObject {
public:
    /// It is handed its object, which it must not capture: that would keep the object alive for ever.
    using Method = std::function<DeviceValue(DeviceObject& self, const DeviceArgs& args)>;

    DeviceObject() = default;
    /// A new object with no members.
    explicit DeviceObject(std::string className);

    explicit operator bool() const { return m_State != nullptr; }
    bool operator==(const DeviceObject&) const = default;
    const std::string& ClassName() const;

    /// These throw DeviceError for a member that is not there, and on an empty handle.
    DeviceValue Call(std::string_view method, const DeviceArgs& args) const;
    DeviceValue Call(std::string_view method) const;
    DeviceValue Field(std::string_view name) const;
    bool HasMethod(std::string_view method) const;

    DeviceObject& Define(std::string name, Method method);
    DeviceObject& SetField(std::string name, DeviceValue value);

private:
    struct State;

    State& Require() const;

    std::shared_ptr<State> m_State;
};

/// An argument or result. Asking it for a kind that it is not throws DeviceError, except that nothing reads as an
/// empty text, object or list.
class DeviceValue {
public:
    DeviceValue() = default;
    DeviceValue(std::nullptr_t) {}
    DeviceValue(bool value) : m_Value(value) {}
    template <std::integral T>
    DeviceValue(T value) : m_Value(static_cast<int64_t>(value)) {}
    DeviceValue(double value) : m_Value(value) {}
    DeviceValue(const char* value) : m_Value(std::string(value)) {}
    DeviceValue(std::string_view value) : m_Value(std::string(value)) {}
    DeviceValue(std::string value) : m_Value(std::move(value)) {}
    DeviceValue(DeviceObject value) {
        if (value) m_Value = std::move(value);
    }
    static DeviceValue List(DeviceArgs items);

    bool IsNull() const { return m_Value.index() == 0; }
    bool AsBool() const;
    int AsInt() const { return static_cast<int>(AsInt64()); }
    int64_t AsInt64() const;
    double AsDouble() const;
    std::string AsString() const;
    DeviceObject AsObject() const;
    DeviceArgs AsList() const;

private:
    template <class T>
    T Expect(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, DeviceObject, DeviceArgs> m_Value;
};

/// The classes of the device's side, by their full names.
class DeviceBridge {
public:
    /// The method of a class that makes its instances.
    static constexpr const char* kConstructor = "<init>";

    /// For the device's side: the class of that name, made on first use.
    static DeviceObject DefineClass(const std::string& className);
    static bool HasClass(const std::string& className);
    /// Throws DeviceError when there is no such class.
    static DeviceObject Class(const std::string& className);
    static DeviceObject New(const std::string& className, const DeviceArgs& args = {});
};

}  // namespace engine
