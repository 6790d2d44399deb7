#pragma once

// What every harness shares: the bytes as text, a quiet log, since the readers report bad input as they should, and
// the freeing of what each input destroyed, which the game does between frames.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/base/Object.h"

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Call once, from the first input.
inline bool Quieten() {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    return true;
}

}  // namespace fuzz

/// The one entry that the fuzzer calls, for each input.
#define FUZZ_READER(text)                                                               \
    void ReadOne(std::string_view text);                                                \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        [[maybe_unused]] static const bool kQuiet = fuzz::Quieten();                    \
        ReadOne(fuzz::AsText(data, size));                                              \
        engine::Object::FreeRetired();                                                  \
        return 0;                                                                       \
    }                                                                                   \
    void ReadOne(std::string_view text)
