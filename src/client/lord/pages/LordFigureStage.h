#pragma once

#include <memory>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace ui {
class Picture;
}  // namespace ui

/// On the camera of a profile scene that draws the lord's figure into the page's picture. The figure stands on its
/// child "Floor".
class LordFigureStage : public engine::Component {
public:
    /// The floor of the stage in the scene of `node`; empty when the scene has none.
    static Ref<Node> FloorOf(const Ref<Node>& node);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Ref<ui::Picture> picture;
    std::unique_ptr<engine::RenderTexture> texture_;
    FIELDS(picture);
};
