// Saves, configurations and tables in JSON; what is written must read back the same.
#include "platform/base/Json.h"
#include "fuzz/Reader.h"

FUZZ_READER(text) {
    try {
        const engine::Json value = engine::ParseJson(text, "fuzz.json");
        const std::string written = engine::WriteJson(value);
        if (engine::WriteJson(engine::ParseJson(written)) != written) __builtin_trap();
    } catch (const engine::ParseError&) {
    }
}
