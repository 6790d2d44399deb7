#pragma once

#include <string>
#include <string_view>

#include "platform/render/Drawable.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class Drawable;
}  // namespace engine

/// A marker that floats over a building and calls the player to act there. While its building is on screen, it rises
/// out from under the HUD's bottom bar, so that it can be seen and tapped whole; while an open building menu would
/// cover it, it hides.
class UIBubble : public engine::Component {
public:
    static constexpr std::string_view BUBBLE_MATERIAL_DIR_PATH = "EnvironmentHome/Materials/3D_UI/";

    void SetUp();
    void Face(Ref<engine::Camera> camera) { m_Camera = camera; }
    void SetClickEvent(Action<> clickEvent) { m_ClickEvent = std::move(clickEvent); }
    void SetMaterial(std::string_view matName);
    const std::string& MaterialName() const { return m_CurrMatName; }
    void OnClickBubble();

private:
    void OnLateFrame() override;
    void KeepAboveTheBar();
    void ShowUnlessCovered(bool covered);

    Ref<engine::Camera> m_Camera;
    Ref<engine::Drawable> m_MeshRender;
    Action<> m_ClickEvent;
    std::string m_CurrMatName;
    /// Over its building, in the building's space.
    Vec3 m_RestPosition;
};
