#pragma once

#include <memory>

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace engine {
class RenderTexture;
}  // namespace engine
namespace ui {
class Picture;
class Tweener;
}  // namespace ui

/// What hides a scene change: the loading screen, a frozen picture of the last scene, and plain black. While the
/// loading screen shows in full, the scenes under it are not drawn.
class LoadingCovers : public engine::Component {
public:
    LoadingCovers();
    ~LoadingCovers() override;

    void ShowBigLoading();
    /// Fades it out.
    void HideBigLoading();

    /// Does nothing without a camera.
    void SaveScreen(Ref<engine::Camera> camera);
    void DropSavedScreen();
    bool IsScreenSaved() const;
    Ref<engine::RenderTexture> SavedScreen() const;

    Ref<Node> Black() const { return m_Black; }

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDestroyed() override { Uncover(); }
    /// The interface's camera wipes the screen, so that the cameras below it are left out of the frame.
    void CoverScreen();
    void Uncover();

    Ref<ui::Tweener> m_BigLoadingFade;
    Ref<ui::Picture> m_Frozen;
    Ref<Node> m_Black;
    std::unique_ptr<engine::RenderTexture> m_Saved;
    Ref<engine::Camera> m_Wiping;
    engine::ClearMode m_WipingWas = engine::ClearMode::Depth;
};
