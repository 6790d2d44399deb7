#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine
namespace ui {
class Picture;
class Tweener;
}  // namespace ui

/// What hides a scene change: the loading screen, a frozen picture of the last scene, and plain black.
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

    Ref<ui::Tweener> m_BigLoadingFade;
    Ref<ui::Picture> m_Frozen;
    Ref<Node> m_Black;
    std::unique_ptr<engine::RenderTexture> m_Saved;
};
