#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

/// A function that a module above sets, as the library loads, for a module below to call: the one below names the
/// moment, the one above does the work. `SysPluginNet::Hooks().reconnecting = [] { ... };`
///
/// Unlike a `Delegate` it is no fault boundary: what the function throws reaches the caller, as a direct call's would.
/// Keep it in a function's static, so that it exists before any file sets it. Called unset, it gives `Result()`.
template <class Signature>
class Upcall;

template <class Result, class... Args>
class Upcall<Result(Args...)> {
public:
    using Function = Result (*)(Args...);

    Upcall() = default;
    /// A function, or a lambda that captures nothing.
    template <class Code>
        requires std::is_convertible_v<Code, Function>
    Upcall(Code code) : m_Function(code) {}

    explicit operator bool() const { return m_Function != nullptr; }

    Result operator()(Args... args) const {
        if (!m_Function) return Result();
        return m_Function(std::forward<Args>(args)...);
    }

private:
    Function m_Function = nullptr;
};

/// Hooks that several files add, called lowest rank first and, within a rank, in the order they were added. The order
/// in which a library's files initialise is not the code's to rely on, so where several files add to one list the rank
/// is what orders them. Like `Upcall`, it is no fault boundary: a throw stops the rest and reaches the caller.
template <class... Args>
class RankedUpcalls {
public:
    using Function = void (*)(Args...);

    void Add(int rank, Function function) {
        if (!function) return;
        const auto after = std::ranges::upper_bound(m_Functions, rank, {}, &Entry::first);
        m_Functions.insert(after, Entry(rank, function));
    }

    int Count() const { return static_cast<int>(m_Functions.size()); }

    void operator()(Args... args) const {
        // A copy, so that a hook may add others; those wait for the next call.
        const std::vector<Entry> functions = m_Functions;
        for (const auto& [rank, function] : functions) function(args...);
    }

private:
    using Entry = std::pair<int, Function>;

    std::vector<Entry> m_Functions;
};
