#pragma once

#include <span>

#include "platform/render/gpu/Pass.h"

namespace engine {

/// Draws runs of see-through meshes whose materials may be kept (Material::keep), such as the layers that cover the
/// screen below a map. While the view moves they are drawn as they are. Once it stands still, they are drawn into a
/// picture of the target's size, and from then on that picture is laid over the target in their place, a single cheap
/// layer, until the view, a mesh's place or tint, or a material changes, or the shortest of their keep times passes.
/// The picture holds premultiplied colour and coverage, so additive and alpha-blended layers land as they would have.
/// A picture that has not been shown for two seconds is let go, its storage to the next render texture of its size
/// (SpareSurfaces); four pictures at most.
class KeptLayers {
public:
    /// Decides how a run is drawn this frame, painting its picture anew if need be: the picture to lay over the
    /// target in the run's place, or null when the calls are to be drawn as they are. The calls must be in drawing
    /// order, without a depth test, with materials that keep and that all go behind (Material::behind) or none.
    static RenderTexture* Prepare(const gpu::Pass& pass, std::span<const gpu::DrawCall> calls);
    /// Lays a picture that Prepare gave over the target of `pass`, which then goes on.
    static void Lay(gpu::Pass& pass, Texture& picture, bool behind);
    /// Whether a call may be one of those.
    static bool Keeps(const gpu::DrawCall& call);
    /// How many times a picture has been drawn, and how many times one has been shown again, since the start.
    static int Drawn();
    static int Reused();
    /// How many pictures are held now.
    static int Held();
};

}  // namespace engine
