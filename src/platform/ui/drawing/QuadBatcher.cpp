/*
 * Add finds a batch for the paint, appends the vertices and records the covered area for later
 * overlap tests. MoveInto then writes the batches out in order and empties them. The first m_Used
 * batches are in use; those after them wait empty, with their memory, for the next round.
 */
#include "platform/ui/drawing/QuadBatcher.h"

#include <algorithm>

#include "platform/ui/Geometry.h"

namespace ui {
namespace {

constexpr size_t kGroupSize = 16;
constexpr size_t kMostBatchesSearched = 32;

}  // namespace

bool QuadBatcher::Batch::Overlaps(Rect area) const {
    for (size_t group = groups.size(); group-- > 0;) {
        // A group that misses the area rules out its sixteen members with one test.
        if (!groups[group].Overlaps(area)) continue;
        const size_t end = std::min(areas.size(), (group + 1) * kGroupSize);
        for (size_t i = group * kGroupSize; i < end; ++i) {
            if (areas[i].Overlaps(area)) return true;
        }
    }
    return false;
}

void QuadBatcher::Batch::Cover(Rect area) {
    // A new group starts at areas 0, 16, 32 and so on, which lets Overlaps work out a group's
    // members from its index.
    if (areas.size() % kGroupSize == 0) groups.push_back(area);
    groups.back() = Enclosing(groups.back(), area);
    areas.push_back(area);
}

QuadBatcher::Batch& QuadBatcher::BatchFor(const engine::Paint& paint, Rect area) {
    // The earliest possible batch is best: it leaves the later ones free for what will lie on top of this widget.
    Batch* earliest = nullptr;
    const size_t first = m_Used - std::min(m_Used, kMostBatchesSearched);
    for (size_t i = m_Used; i-- > first;) {
        // Paint is compared before overlap because a batch that overlaps can still be joined: the
        // new quads go after its own and so cover them.
        if (m_Batches[i].paint == paint) earliest = &m_Batches[i];
        if (i == first || m_Batches[i].Overlaps(area)) break;
    }
    if (earliest) return *earliest;
    if (m_Used == m_Batches.size()) m_Batches.emplace_back();
    m_Batches[m_Used].paint = paint;
    return m_Batches[m_Used++];
}

QuadBatcher::Place QuadBatcher::Add(const engine::Paint& paint, Rect area, std::span<const engine::Vertex2D> quads) {
    Batch& batch = BatchFor(paint, area);
    // An index stays valid when m_Batches grows and moves its elements; a pointer would not.
    const Place place{static_cast<size_t>(&batch - m_Batches.data()), batch.vertices.size()};
    batch.vertices.insert(batch.vertices.end(), quads.begin(), quads.end());
    batch.Cover(area);
    return place;
}

void QuadBatcher::MoveInto(engine::DrawList& list, std::vector<size_t>& batchStarts) {
    list.Clear();
    batchStarts.clear();
    for (Batch& batch : std::span(m_Batches).first(m_Used)) {
        batchStarts.push_back(list.Vertices().size());
        list.Add(batch.paint, batch.vertices);
        batch.paint = {};
        batch.vertices.clear();
        batch.areas.clear();
        batch.groups.clear();
    }
    m_Used = 0;
}

}  // namespace ui
