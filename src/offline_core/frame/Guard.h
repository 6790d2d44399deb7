#pragma once

#include <source_location>
#include <type_traits>
#include <utility>
#include <vector>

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

/// The element at an index that came from the client, or null.
template <class List>
auto* ElementAt(const List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// The same, with a blank element in place of null.
template <class T>
const T& ElementOrBlank(const std::vector<T>& list, int index) {
    static const T kBlank{};
    return ElementAt(list, index) ? list[index] : kBlank;
}

}  // namespace offline
