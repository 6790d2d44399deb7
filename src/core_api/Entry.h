#pragma once

#include <cstdint>

#include "core_api/Callbacks.h"

namespace core_api {

/// A truth value as it crosses the interface: 32 bits, non-zero for true.
using Bool = std::int32_t;

}  // namespace core_api

// CORE_ENTRY(Result, Name, parameters...) declares one entry of the game core, inside `namespace core_api`.
// The core sees an exported C prototype; everyone else sees a callable of that name. See docs/core.md.

#ifdef CORE_API_IMPLEMENTATION

#define CORE_ENTRY(Result, Name, ...) extern "C" [[gnu::visibility("default")]] Result Name(__VA_ARGS__)

#else

#define CORE_ENTRY(Result, Name, ...)                              \
    inline constinit ::core_api::Entry<Result(__VA_ARGS__)> Name { \
        #Name                                                      \
    }

namespace core_api {

/// The address of an entry in the loaded core. Throws `NotSupported` when there is none.
void* FindEntry(const char* name);

/// Reports the exception in flight as a fault of the named entry or callback.
void ReportBoundaryFault(const char* name) noexcept;

template <class Signature>
class Entry;

/// Calls one entry of the core: looked up by name on the first call, then held for the life of the process.
template <class Result, class... Args>
class Entry<Result(Args...)> {
public:
    constexpr explicit Entry(const char* name) : m_Name(name) {}
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    /// A fault inside the core stops here: it is reported, and the call gives zero.
    Result operator()(Args... args) {
        if (!m_Function) [[unlikely]]
            m_Function = reinterpret_cast<Result (*)(Args...)>(FindEntry(m_Name));
        try {
            return m_Function(args...);
        } catch (...) {
            ReportBoundaryFault(m_Name);
            return Result();
        }
    }

private:
    const char* m_Name;
    Result (*m_Function)(Args...) = nullptr;
};

}  // namespace core_api

#endif
