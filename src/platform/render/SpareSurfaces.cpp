#include "platform/render/SpareSurfaces.h"

#include <algorithm>
#include <vector>

#include "platform/render/gpu/Context.h"
#include "platform/render/gpu/Surface.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

struct Spare {
    std::unique_ptr<gpu::Surface> surface;
    /// Frames drawn since it was kept.
    int frames = 0;

    bool Fits(int width, int height) const { return surface->Width() == width && surface->Height() == height; }
};

/// The most recently kept first.
std::vector<Spare>& Kept() {
    static auto& spares = *new std::vector<Spare>;
    return spares;
}

/// Counted in frames drawn rather than seconds, since the renderer lets go of what it holds only as it draws, and a
/// game that steps frames without drawing them (a test, the soak) shows nothing that would ask for a target.
void AgeByAFrame() {
    std::erase_if(Kept(), [](Spare& spare) { return ++spare.frames > SpareSurfaces::kFrames; });
}

const PhaseWork kAge{Phase::Draw, &AgeByAFrame};

}  // namespace

std::unique_ptr<gpu::Surface> SpareSurfaces::Take(int width, int height, Sampling sampling) {
    auto& kept = Kept();
    const auto spare = std::ranges::find_if(kept, [&](const Spare& spare) { return spare.Fits(width, height); });
    if (spare == kept.end()) {
        auto surface = std::make_unique<gpu::Surface>(width, height, sampling);
        surface->Clear(Color::Clear());
        return surface;
    }
    std::unique_ptr<gpu::Surface> surface = std::move(spare->surface);
    kept.erase(spare);
    surface->SetSampling(sampling);
    surface->Clear(Color::Clear());
    return surface;
}

void SpareSurfaces::Keep(std::unique_ptr<gpu::Surface> surface) {
    if (!surface || !surface->IsDrawnInto() || surface->Layers() > 1 || gpu::Context::Index() != 0) return;
    auto& kept = Kept();
    const int width = surface->Width(), height = surface->Height();
    kept.insert(kept.begin(), {std::move(surface)});
    // The oldest of its size, then the oldest of all.
    const auto ofItsSize = [&](const Spare& spare) { return spare.Fits(width, height); };
    if (std::ranges::count_if(kept, ofItsSize) > kMostOfASize)
        kept.erase(std::next(std::find_if(kept.rbegin(), kept.rend(), ofItsSize)).base());
    if (kept.size() > kMost) kept.pop_back();
}

int SpareSurfaces::Count() {
    return static_cast<int>(Kept().size());
}

double SpareSurfaces::Megabytes() {
    double bytes = 0;
    for (const Spare& spare : Kept()) bytes += spare.surface->Bytes();
    return bytes / (1024.0 * 1024.0);
}

}  // namespace engine
