#pragma once

#include "platform/ui/Panel.h"
#include "platform/ui/UiCamera.h"

namespace ui {

/// The panel that covers the window. It scales itself so that the design size just fits and the window is 2 high in
/// the world. Every scene may have its own; the panels of all roots are sorted together.
class Root : public Panel {
public:
    static constexpr Vec2 kDesignSize{1136, 640};

    /// The window in interface units: the design size, and more along one axis.
    static Vec2 ScreenSize();
    static float PixelsPerUnit();
    /// Between window pixels and the world space that all roots share.
    static Vec3 ScreenToWorld(Vec2 screenPoint);
    static Vec2 WorldToScreen(Vec3 worldPoint);
    /// The place in the roots' world space that lies over a point of a 3D scene; nothing when that is behind the
    /// camera. The default is the main camera.
    static Maybe<Vec3> PointOver(Vec3 scenePoint, Ref<engine::Camera> camera = nullptr);

    /// While it is disabled or hidden, the root neither shows nor takes touches. Empty until the root is created.
    Ref<UiCamera> GetCamera() const { return m_Camera; }

    /// Whether fingers and the mouse reach its widgets. One that goes away with a fade shows on and takes none, so
    /// that the touches reach what lies below it.
    bool takesTouches = true;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void RefreshExtent() const override { m_Extent = ScreenSize(); }

private:
    void FitScreen();

    Ref<UiCamera> m_Camera;
};

}  // namespace ui
