#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "offline_core/frame/Result.h"

namespace offline {

/// The text arguments of a test entry. Asking for one that is missing or malformed fails the entry.
class TestArguments {
public:
    explicit TestArguments(std::span<const char* const> values) : m_Values(values) {}

    std::size_t Count() const { return m_Values.size(); }
    std::string_view Text(std::size_t index) const;
    std::int64_t Int64(std::size_t index) const;
    int Int(std::size_t index) const;
    int IntOr(std::size_t index, int fallback) const { return index < Count() ? Int(index) : fallback; }

private:
    std::span<const char* const> m_Values;
};

/// Fails the running test entry with `problem` unless `condition` holds.
void Require(bool condition, std::string_view problem);
/// The same for a result code.
inline void RequireSuccess(Result result) {
    Require(result == kSuccess, "refused with code " + std::to_string(result));
}

/// Runs a test entry's body. Returns null when it went well, else what was wrong.
const char* RunTestEntry(void (*body)(const TestArguments&), int count, const char* const* values) noexcept;

}  // namespace offline

/// Defines and exports `const char* Offline_<Name>(int count, const char* const* values)`, which returns null on
/// success and else a message. The body that follows reads `arguments`.
#define OFFLINE_TEST_ENTRY(Name)                                       \
    static void Run##Name(const ::offline::TestArguments& arguments);  \
    extern "C" __attribute__((visibility("default")))                  \
    const char* Offline_##Name(int count, const char* const* values) { \
        return ::offline::RunTestEntry(&Run##Name, count, values);     \
    }                                                                  \
    static void Run##Name([[maybe_unused]] const ::offline::TestArguments& arguments)
