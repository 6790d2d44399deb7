#pragma once

#include <source_location>
#include <type_traits>
#include <utility>

#include "platform/base/Fault.h"

namespace offline {

/// Runs the body of an entry. An exception is logged and the entry returns zero, false or null.
template <class Body>
auto Guard(Body&& body, const std::source_location& where = std::source_location::current()) noexcept {
    using Value = std::invoke_result_t<Body>;
    try {
        return body();
    } catch (...) {
        engine::ReportFault(where.function_name(), nullptr);
        if constexpr (!std::is_void_v<Value>) {
            return Value{};
        }
    }
}

/// Keeps a record for the client to copy: the pointer is good until the next record of that type is lent.
template <class Record>
const Record* Lend(Record record) {
    static Record lent;
    lent = std::move(record);
    return &lent;
}

}  // namespace offline
