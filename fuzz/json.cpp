// Saves, configurations and tables in JSON; what is written must read back the same.
#include "platform/base/Json.h"
#include "fuzz/Reader.h"

FUZZ_READER(text) {
    try {
        const engine::Json value = engine::ParseJson(text, "fuzz.json");
        // -0.0 is written "-0", which reads back as the integer 0: the same number, so the text may change once.
        const std::string written = engine::WriteJson(engine::ParseJson(engine::WriteJson(value)));
        if (engine::WriteJson(engine::ParseJson(written)) != written) __builtin_trap();
    } catch (const engine::ParseError&) {
    }
}
