#pragma once

#include <span>
#include <vector>

#include "platform/render/DrawList.h"

namespace ui {

/// Gathers widgets, given back to front, into few draw calls: one joins an earlier call of the same paint whenever it
/// overlaps nothing that is drawn after that call, so the picture stays the same. Keeps its memory between uses.
class QuadBatcher {
public:
    /// Where quads that were added went: their batch, and the place of the first vertex in it.
    struct Place {
        size_t batch = 0;
        size_t vertex = 0;
    };

    Place Add(const engine::Paint& paint, Rect area, std::span<const engine::Vertex2D> quads);
    /// Replaces the quads of `list` and starts afresh. `batchStarts` gets where each batch's vertices begin in the
    /// list.
    void MoveInto(engine::DrawList& list, std::vector<size_t>& batchStarts);

private:
    struct Batch {
        engine::Paint paint;
        std::vector<engine::Vertex2D> vertices;
        std::vector<Rect> areas;
        std::vector<Rect> groups;  ///< Each encloses kGroupSize neighbouring areas.

        bool Overlaps(Rect area) const;
        void Cover(Rect area);
    };

    Batch& BatchFor(const engine::Paint& paint, Rect area);

    std::vector<Batch> m_Batches;
    size_t m_Used = 0;
};

}  // namespace ui
