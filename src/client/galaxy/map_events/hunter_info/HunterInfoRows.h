#pragma once

#include <span>
#include <vector>

#include "client/ui/widgets/Parts.h"

/// Refills kept rows and adds rows for the rest, as every list of the hunter window does: the k-th live row takes the
/// k-th entry, a row whose entry is missing (`valid` false) or that has none is hidden, and rows for the entries left
/// over are made from the template under the table. A new row without a valid entry is hidden and not kept. `fill`
/// sets a row up for its entry. False when no new rows could be made: no template or no table.
template <class Row, class Entry, class Valid, class Fill>
bool FillRows(std::vector<Ref<Row>>& rows, const Ref<Node>& prefab, const Ref<Node>& table,
              std::span<const Entry> entries, Valid valid, Fill fill) {
    std::erase_if(rows, [](const Ref<Row>& row) { return !row; });
    for (size_t k = 0; k < rows.size(); ++k) {
        const bool shown = k < entries.size() && valid(entries[k]);
        rows[k]->GetNode()->SetActive(shown);
        if (shown) fill(rows[k], entries[k]);
    }
    if (!prefab || !table) return false;
    for (size_t k = rows.size(); k < entries.size(); ++k) {
        const Ref<Node> copy = prefab->Clone(table);
        PlaceUnder(copy, nullptr);
        const Ref<Row> row = copy->GetComponent<Row>();
        if (!row) continue;
        if (!valid(entries[k])) {
            copy->SetActive(false);
            continue;
        }
        copy->SetActive(true);
        fill(row, entries[k]);
        rows.push_back(row);
    }
    return true;
}

/// Runs a re-lay a number of times, 0.01 s apart, while new rows settle.
class RelaySequence {
public:
    static constexpr float kInterval = 0.01f;

    template <class Host>
    void Start(Host& host, void (Host::*step)(), int times) {
        m_Left = times;
        host.CancelCall(step);
        host.CallRepeating(kInterval, kInterval, step);
    }
    /// True while more steps follow; the host cancels its call once this is false.
    bool Step() { return --m_Left > 0; }

private:
    int m_Left = 0;
};
