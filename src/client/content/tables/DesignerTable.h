#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "platform/base/OrderedMap.h"

/// What every `Designer_` row offers.
template <class Row>
concept DataIDInterFace = requires(const Row& row) {
    { row.GetDictionaryKey() } -> std::same_as<uint32_t>;
};

/// Rows by key, in file order.
template <DataIDInterFace Row>
using DesignerTable = OrderedMap<uint32_t, Row>;
