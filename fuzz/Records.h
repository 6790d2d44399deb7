#pragma once

// What the harnesses of records read from JSON share: a record that reads writes back to text that reads as itself.

#include <string>
#include <string_view>

#include "platform/base/Json.h"
#include "platform/base/Maybe.h"
#include "platform/base/ParseError.h"
#include "platform/base/RecordJson.h"

namespace fuzz {

inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

/// The record that the text reads as, which must write back to text that reads the same; none for bad input.
template <class Record>
Maybe<Record> ReadBack(std::string_view text) {
    try {
        Record record = engine::ParseJsonAs<Record>(text, "fuzz.json");
        const std::string written = engine::WriteJson(engine::ToJson(record));
        Check(engine::WriteJson(engine::ToJson(engine::ParseJsonAs<Record>(written))) == written);
        return record;
    } catch (const engine::ParseError&) {
        return {};
    }
}

}  // namespace fuzz
