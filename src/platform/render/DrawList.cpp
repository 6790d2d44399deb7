/*
 * Collects quads in one vertex array, with runs over it that each stand for one paint, and uploads
 * the array when it is asked for after a change. It also keeps the registry of draw list sources,
 * which enter and leave it as they are built and destroyed.
 */
#include "platform/render/DrawList.h"

#include "platform/render/gpu/Buffer.h"

namespace engine {
namespace {

/// Never destroyed, since sources may be statics themselves.
std::vector<DrawListSource*>& Sources() {
    static auto* sources = new std::vector<DrawListSource*>;
    return *sources;
}

}  // namespace

DrawList::DrawList() = default;
DrawList::~DrawList() = default;
DrawList::DrawList(DrawList&&) noexcept = default;
DrawList& DrawList::operator=(DrawList&&) noexcept = default;

void DrawList::Clear() {
    m_Vertices.clear();
    m_Runs.clear();
    m_Changed = true;
}

void DrawList::Add(const Paint& paint, std::span<const Vertex2D> quads) {
    // Vertices short of a whole quad are dropped: 10 vertices make 2 quads, and 8 are copied.
    const int count = static_cast<int>(quads.size() / 4);
    if (count == 0) return;
    // Only the last run is compared, since joining an earlier one would change the drawing order.
    // Paints A, A, B, A make three runs.
    if (m_Runs.empty() || m_Runs.back().paint != paint)
        m_Runs.push_back({paint, static_cast<int>(m_Vertices.size() / 4), 0});
    m_Runs.back().quadCount += count;
    m_Vertices.insert(m_Vertices.end(), quads.begin(), quads.begin() + count * 4);
    m_Changed = true;
}

gpu::Buffer& DrawList::Uploaded() const {
    // Made on first use, so that a list can be filled before there is a graphics context.
    if (!m_Buffer) m_Buffer = std::make_unique<gpu::Buffer>();
    if (m_Changed) {
        m_Buffer->UploadQuads(m_Vertices);
        m_Changed = false;
    }
    return *m_Buffer;
}

DrawListSource::DrawListSource() {
    Sources().push_back(this);
}

DrawListSource::~DrawListSource() {
    std::erase(Sources(), this);
}

std::span<DrawListSource* const> DrawListSource::All() {
    return Sources();
}

}  // namespace engine
