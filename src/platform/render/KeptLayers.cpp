#include "platform/render/KeptLayers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

constexpr size_t kKeptPictures = 4;
/// A picture that has not been shown for this many real seconds goes, with the memory of a whole screen: its layers
/// have gone from the screen, or moved, and a new picture would be drawn for them anyway.
constexpr double kLetGoAfter = 2;

/// All that decides what one call draws.
struct CallKey {
    const Material* material = nullptr;
    const Shader* shader = nullptr;
    unsigned version = 0;
    Blend blend = Blend::Alpha;
    const gpu::Buffer* buffer = nullptr;
    int firstIndex = 0;
    int indexCount = 0;
    Mat4 transform;
    Color tint;

    bool operator==(const CallKey&) const = default;
};

struct Key {
    std::vector<CallKey> calls;
    Mat4 viewProjection;
    Vec3 eye;
    Vec2 size;
    LightRig lights;

    bool operator==(const Key& other) const {
        return calls == other.calls && viewProjection == other.viewProjection && eye == other.eye &&
               size == other.size && lights.places == other.lights.places && lights.colors == other.lights.colors &&
               lights.ambient == other.lights.ambient && lights.fog == other.lights.fog;
    }
};

struct Picture {
    Key key;
    std::unique_ptr<RenderTexture> texture;
    double drawnAt = 0;
    /// When its run was last drawn, on the real clock.
    double usedAt = 0;
    bool ready = false;
};

/// The most recently used first.
std::vector<std::unique_ptr<Picture>>& Pictures() {
    static auto& pictures = *new std::vector<std::unique_ptr<Picture>>;
    return pictures;
}

void LetGoOfUnused() {
    if (Pictures().empty()) return;
    std::erase_if(Pictures(), [](const auto& picture) { return Time::UnscaledNow() - picture->usedAt > kLetGoAfter; });
}

const PhaseWork kLetGo{Phase::Layout, &LetGoOfUnused};

struct Counts {
    int drawn = 0;
    int reused = 0;
};

Counts& Totals() {
    static Counts counts;
    return counts;
}

void Fill(Key& key, const gpu::Pass& pass, std::span<const gpu::DrawCall> calls) {
    key.calls.clear();
    for (const gpu::DrawCall& call : calls) {
        key.calls.push_back({call.material, call.material->shader, call.material->Version(), call.material->blend,
                             call.buffer, call.firstIndex, call.indexCount, call.transform, call.tint});
    }
    key.viewProjection = pass.View().viewProjection;
    key.eye = pass.View().position;
    key.size = pass.GetTarget().area.Size();
    key.lights = pass.Lights();
}

/// The picture last made for a run that begins with this material, or a new one in place of the oldest.
Picture& PictureFor(const Material* first) {
    auto& pictures = Pictures();
    const auto known = std::ranges::find_if(pictures, [&](const auto& picture) {
        return !picture->key.calls.empty() && picture->key.calls.front().material == first;
    });
    if (known != pictures.end()) {
        std::rotate(pictures.begin(), known, known + 1);
    } else {
        if (pictures.size() >= kKeptPictures) pictures.pop_back();
        pictures.insert(pictures.begin(), std::make_unique<Picture>());
    }
    pictures.front()->usedAt = Time::UnscaledNow();
    return *pictures.front();
}

float ShortestKeep(std::span<const gpu::DrawCall> calls) {
    float keep = math::kInfinity;
    for (const gpu::DrawCall& call : calls) keep = std::min(keep, call.material->keep);
    return keep;
}

void PaintPicture(Picture& picture, const gpu::Pass& pass, std::span<const gpu::DrawCall> calls) {
    const Vec2 size = pass.GetTarget().area.Size();
    const int width = math::RoundToInt(size.x), height = math::RoundToInt(size.y);
    if (!picture.texture || picture.texture->Width() != width || picture.texture->Height() != height)
        picture.texture = std::make_unique<RenderTexture>(width, height);
    gpu::Pass into(gpu::Target::Of(*picture.texture), pass.View(), pass.Lights());
    into.ClearColor(Color::Clear());
    // Layers that go behind are hidden only by the depth of the target the picture is laid over. Kept layers leave no
    // depth, so in the picture itself every test against its depth cleared would pass: it tests none and is spared
    // the clearing.
    into.TestNoDepth();
    for (const gpu::DrawCall& call : calls) into.Draw(call);
    picture.drawnAt = Time::Now();
    picture.ready = true;
    ++Totals().drawn;
}

/// How a picture is laid over the target, made on the first context's thread before a worker lays one.
const Material& OverMaterial(bool behind) {
    static const auto over = [](bool behind) -> const Material& {
        auto& material = *new Material(Shader::Named("unlit"), Blend::Alpha);
        material.twoSided = true;
        material.behind = behind;
        material.SetName("kept layers");
        return material;
    };
    static const Material& inFront = over(false);
    static const Material& behindOpaque = over(true);
    return behind ? behindOpaque : inFront;
}

}  // namespace

bool KeptLayers::Keeps(const gpu::DrawCall& call) {
    return call.material && call.material->keep > 0 && !call.material->depthTest &&
           call.material->blend != Blend::Opaque;
}

RenderTexture* KeptLayers::Prepare(const gpu::Pass& pass, std::span<const gpu::DrawCall> calls) {
    if (calls.empty()) return nullptr;
    static Key key;
    Fill(key, pass, calls);
    Picture& picture = PictureFor(calls.front().material);
    if (!(key == picture.key)) {
        // The view moves: the picture would be drawn for this frame alone.
        std::swap(picture.key, key);
        picture.ready = false;
        return nullptr;
    }
    if (!picture.ready || std::abs(Time::Now() - picture.drawnAt) >= ShortestKeep(calls)) {
        PaintPicture(picture, pass, calls);
    } else {
        ++Totals().reused;
    }
    gpu::Pass::ReadyFill(OverMaterial(calls.front().material->behind), picture.texture.get());
    return picture.texture.get();
}

void KeptLayers::Lay(gpu::Pass& pass, Texture& picture, bool behind) {
    gpu::Pass::Fill(pass.GetTarget(), OverMaterial(behind), &picture);
    pass.Resume();
}

int KeptLayers::Drawn() {
    return Totals().drawn;
}

int KeptLayers::Reused() {
    return Totals().reused;
}

int KeptLayers::Held() {
    return static_cast<int>(Pictures().size());
}

}  // namespace engine
