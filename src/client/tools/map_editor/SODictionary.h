#pragma once

#include <algorithm>
#include <vector>

#include "client/tools/map_editor/MapDataRecords.h"
#include "platform/base/Fields.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Shared.h"

namespace SV_MapEditor {

/// A table that is stored as two parallel lists. Changes to the table reach the lists only through `SetTarget`.
template <class Key, class Value>
class SODictionary {
public:
    using Table = OrderedMap<Key, Value>;

    SODictionary() = default;
    /// A copy has the lists only.
    SODictionary(const SODictionary& other) : keys(other.keys), values(other.values) {}
    SODictionary& operator=(const SODictionary& other) {
        keys = other.keys;
        values = other.values;
        target = {};
        return *this;
    }

    /// Built from the lists at the first call.
    Shared<Table> Target() {
        if (target) return target;
        target = MakeShared<Table>();
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) (*target)[keys[i]] = values[i];
        return target;
    }

    /// Rewrites the lists from the table. None drops the changes that were not written.
    void SetTarget(Shared<Table> table) {
        target = std::move(table);
        const Table& rows = *Target();
        keys.clear();
        values.clear();
        for (const auto& [key, value] : rows) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    std::vector<Key> keys;
    std::vector<Value> values;

    FIELDS(keys, values);

protected:
    Shared<Table> target;
};

}  // namespace SV_MapEditor
