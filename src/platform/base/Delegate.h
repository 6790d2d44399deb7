#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/Fault.h"
#include "platform/base/Ref.h"
#include "platform/base/Shared.h"

namespace engine {

/// The part of a Delegate that does not depend on its signature.
class DelegateBase {
public:
    /// True when it is set and its owner, if it has one, still lives.
    explicit operator bool() const { return m_Thunk && (!m_Owner.WasSet() || m_Owner); }
    bool IsOwnedBy(const Object* owner) const { return owner && m_Owner.Target() == owner; }

    /// For cloning: the object of a weak method, which may be exchanged for another of its class. Otherwise null.
    RefBase* MethodOwner() { return m_Owner && !m_Held ? &m_Owner : nullptr; }

    /// Functions are equal by address and methods by object and method. A lambda equals only its own copies.
    bool operator==(const DelegateBase& other) const;

protected:
    template <class Code>
    void Store(Code code) {
        static_assert(sizeof(Code) <= sizeof(m_Code));
        std::memcpy(m_Code.data(), &code, sizeof(Code));
    }
    template <class Code>
    Code Load() const {
        Code code;
        std::memcpy(&code, m_Code.data(), sizeof(Code));
        return code;
    }
    /// False when the owner is already gone; the delegate then stays empty.
    bool SetOwner(RefBase owner);
    void ReportIfDropped() const;

    void (*m_Thunk)() = nullptr;
    RefBase m_Owner;
    std::shared_ptr<void> m_Held;
    std::array<std::byte, 2 * sizeof(void*)> m_Code{};
};

}  // namespace engine

template <class Signature>
class Delegate;

/// A callback that cannot dangle.
///
///     &Class::StaticFunction                    a function, or a lambda that captures nothing
///     {this, &Window::OnTap}                    a method of an engine::Object: quiet once that dies
///     {shared, &Model::OnChange}                a method of a Shared object, which is kept alive
///     {this, [this, row] { Select(row); }}      a lambda, quiet once its owner dies
///     Action<>::Ownerless([id] { Open(id); })   for work that follows the caller's own closing
///
/// A method may leave out all the arguments. Calling an empty delegate does nothing. Every call is a fault boundary,
/// and the delegate may be cleared or replaced by the code it calls.
template <class Result, class... Args>
class Delegate<Result(Args...)> : public engine::DelegateBase {
    template <class Code, class... Object>
    static constexpr bool kAccepts =
        std::is_invocable_r_v<Result, Code&, Object..., Args...> || std::is_invocable_r_v<Result, Code&, Object...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
        requires std::is_convertible_v<Function, Result (*)(Args...)>
    Delegate(Function function) {
        Result (*const pointer)(Args...) = function;
        if (!pointer) return;
        Store(pointer);
        SetThunk([](const Delegate& self, Args... args) -> Result {
            return self.template Load<Result (*)(Args...)>()(std::forward<Args>(args)...);
        });
    }

    template <class Owner, class Code>
        requires(std::is_member_function_pointer_v<Code> ? kAccepts<Code, Owner*> : kAccepts<Code>)
    Delegate(Owner* owner, Code code) {
        static_assert(std::is_base_of_v<engine::Object, Owner>, "An owner derives from engine::Object or is Shared");
        if (!SetOwner(engine::RefBase(owner))) return;
        if constexpr (std::is_member_function_pointer_v<Code>) {
            Store(code);
            SetThunk([](const Delegate& self, Args... args) -> Result {
                auto* object = static_cast<Owner*>(self.m_Owner.Target());
                return CallMethod(object, self.template Load<Code>(), std::forward<Args>(args)...);
            });
        } else {
            HoldLambda(std::move(code));
        }
    }

    template <class Owner, class Code>
        requires std::is_constructible_v<Delegate, Owner*, Code>
    Delegate(const Ref<Owner>& owner, Code code) : Delegate(owner.Get(), std::move(code)) {}

    template <class Owner, class Method>
        requires(std::is_member_function_pointer_v<Method> && kAccepts<Method, Owner*>)
    Delegate(const Shared<Owner>& owner, Method method) {
        if (!owner) return;
        m_Held = owner.Pointer();
        Store(method);
        SetThunk([](const Delegate& self, Args... args) -> Result {
            auto* object = static_cast<Owner*>(self.m_Held.get());
            return CallMethod(object, self.template Load<Method>(), std::forward<Args>(args)...);
        });
    }

    /// The lambda must capture values and Refs only.
    template <class Lambda>
    static Delegate Ownerless(Lambda lambda) {
        Delegate delegate;
        delegate.HoldLambda(std::move(lambda));
        return delegate;
    }

    /// Gives a default result when it is empty or the call throws.
    Result operator()(Args... args) const {
        if (!*this) return Result();
        const Delegate kept = *this;
        try {
            return reinterpret_cast<Thunk>(kept.m_Thunk)(kept, std::forward<Args>(args)...);
        } catch (...) {
            engine::ReportFault("a handler", kept.m_Owner.Target());
            return Result();
        }
    }

    /// For one-shot completions: clears the delegate, then calls what it held. Logs when the owner has died.
    Result CallOnce(Args... args) {
        const Delegate taken = std::exchange(*this, nullptr);
        taken.ReportIfDropped();
        return taken(std::forward<Args>(args)...);
    }

private:
    using Thunk = Result (*)(const Delegate&, Args...);

    void SetThunk(Thunk thunk) { m_Thunk = reinterpret_cast<void (*)()>(thunk); }

    template <class Owner, class Method>
    static Result CallMethod(Owner* object, Method method, [[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
            return static_cast<Result>((object->*method)(std::forward<Args>(args)...));
        } else {
            return static_cast<Result>((object->*method)());
        }
    }

    template <class Lambda>
    void HoldLambda(Lambda lambda) {
        m_Held = std::shared_ptr<void>(
            new Lambda(std::move(lambda)), +[](void* held) { delete static_cast<Lambda*>(held); });
        SetThunk([](const Delegate& self, [[maybe_unused]] Args... args) -> Result {
            Lambda& code = *static_cast<Lambda*>(self.m_Held.get());
            if constexpr (std::is_invocable_v<Lambda&, Args...>) {
                return static_cast<Result>(code(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>(code());
            }
        });
    }
};

template <class... Args>
using Action = Delegate<void(Args...)>;
