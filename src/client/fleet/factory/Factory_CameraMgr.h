#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/Math.h"
#include "platform/base/Task.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

class LinkScenePrefabSystem;
namespace engine {
class Camera;
}  // namespace engine
namespace ui {
class Listener;
class Picture;
class Tweener;
class TweenPosition;
class TweenRotation;
}  // namespace ui

/// Moves the factory stage's camera between four views of the ship on show: the lists, the module fitting, the
/// preview and the make and confirm pages. The places come from markers in the stage's rig, one for each model
/// number in each view; a model without markers borrows those of its family. It also dims the glow on the way to the
/// hologram view and lights the stage while the window is open.
class Factory_CameraMgr : public engine::Component {
public:
    /// What the page does when it is made; the window runs it itself, since it makes the page hidden.
    void CreationSetUp();
    struct shipCameraData {
        Vec3 _CameraPosition_diy, _CameraRotation_diy;
        Vec3 _CameraPosition_components, _CameraRotation_components;
        Vec3 _CameraPosition_preview, _CameraRotation_preview;
        Vec3 _CameraPosition_source, _CameraRotation_source;
    };
    /// A move to play back: (design, forward).
    using PlayReverseAction = Action<int, bool>;

    static inline Ref<Factory_CameraMgr> _instance;

    /// Reads the markers and makes the first move for the design; with `jump` the camera stands at once in the
    /// source view.
    void _Init(int shipID, bool jump);
    void _Set_Static_Camera(int shipID, bool jump);
    void _SetTweenPreview(int shipID, bool forward);
    void _SetTweenComponents(int shipID, bool forward);
    void _SetTweenSource(int shipID, bool forward);
    void _SetTweenDiy(int shipID, bool forward);
    /// Plays the last forward move back.
    void _TweenReverse(int shipID);
    void _SetTween(bool forward);
    void _TweenCamera(bool forward);

    Ref<Node> _Camera_Ship;
    Vec3 _Vector_Camera_Location;
    Vec3 _Vector_Camera_Rotation;
    std::map<int, shipCameraData> _ShipCameraData;
    /// The camera's position and rotation tweens.
    std::vector<Ref<ui::Tweener>> _UITweener_Camera;
    PlayReverseAction CameraPlayReverse;

private:
    void OnCreated() override { CreationSetUp(); }
    void OnDisabled() override;
    void OnLateFrame() override;
    void OnDestroyed() override;
    /// The stage is drawn into a picture at the back of the window, so that it lies over whatever the window covers.
    void FitStagePicture();
    /// Stops drawing the scene under the window while the stage's picture hides it whole, and draws it again as soon
    /// as the picture fades or goes.
    void CoverScene();

    Task _TweenCameraBloom(bool forward);
    /// The model number of a design, or 0; and its set-up, borrowed from its family if need be.
    int ModelOf(int shipID) const;
    const shipCameraData* SetUpOf(int model);

    Ref<Node> _Transform_start_L, _Transform_start_S, _Transform_start_M;
    Ref<ui::TweenPosition> m_PositionTween;
    Ref<ui::TweenRotation> m_RotationTween;
    Color _ambientSkyColor;
    Ref<LinkScenePrefabSystem> _Link_Prefab_System;
    Ref<Node> _Cam_Root;
    Ref<Node> _Diy_Ship_Pt;
    bool m_Started = false;
    std::unique_ptr<engine::RenderTexture> m_StageTexture;
    Ref<ui::Picture> m_StagePicture;
    /// The camera of the scene that the window opened over, switched off while the stage's picture covers it.
    Ref<engine::Camera> m_CoveredCamera;
};

/// Turns the factory stage's rig round the ship while the player drags, and slowly by itself after five seconds
/// without a drag.
class Scroll_Rotate : public engine::Component {
public:
    static inline Ref<Scroll_Rotate> _instance;
    static constexpr float _idle_Time = 5;

    void _OnPress();
    void _OnRelease();

    float _idle_time = 5;
    float _second_of_angle = 1;
    float _Scroll_of_angle = 0.1f;
    bool bPress = false;

    FIELDS(_second_of_angle, _Scroll_of_angle);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    Ref<ui::Listener> _UIEventListener;
    double _Start_Time = 0;
    Ref<Node> _Ship;
    Ref<Node> _cam_root;
    Vec3 _EulerAngles;
    Vec3 _PressPosition;
};
