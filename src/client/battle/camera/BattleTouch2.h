#pragma once

#include <utility>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"

/// The player's hands on the battle camera: a drag pans the free camera over the field and the wheel tilts it; the
/// lock camera is left to follow its ship. It also holds where the free camera stands over either fleet.
class BattleTouch2 : public engine::Component {
public:
    /// A pair of limits.
    struct MinMaxSet {
        float min = 0;
        float Max = 0;
    };

    static inline Ref<BattleTouch2> Instance;

    /// The free camera's local place and angles under that side's camp.
    std::pair<Vec3, Vec3> FreePlacement(bool mine, bool home) const;
    /// The rig that the touches now steer, and the ship it orbits, if any.
    void SetCurrCamera(const Ref<Node>& rig, const Ref<Node>& refTarget);

    Vec3 FreeCam_Orig_Pos_Mine{-3400, 2400, -5400};
    Vec3 FreeCam_Orig_Angle_Mine{17, 22, 0};
    Vec3 FreeCam_Home_Orig_Pos_Mine{-3300, 2600, -5000};
    Vec3 FreeCam_Home_Orig_Angle_Mine{8, 28, 0};
    Vec3 FreeCam_Home_Ship_Offset{0, 0, 4000};
    Vec3 FreeCam_Orig_Pos_Enemy{3400, 2400, -5400};
    Vec3 FreeCam_Orig_Angle_Enemy{17, -22, 0};
    MinMaxSet m_CameraAngleRestrict{4, 80};
    /// World units a pixel of drag moves the free camera.
    float m_PanPerPixel = 12;
    /// Degrees a wheel notch tilts it.
    float m_TiltPerNotch = 3;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnFrame() override;
    void Pan(Vec2 delta);
    void Tilt(float notches);
    /// A press that ends where it began lands on the unit under it.
    void FollowTap(const engine::Touch& touch);

    Ref<Node> m_CamTransform;
    Ref<Node> m_RefTarget;
    bool m_TouchOverHud = false;
    Vec2 m_DownPos;
    bool m_IsTap = false;

    FIELDS(FreeCam_Orig_Pos_Mine, FreeCam_Orig_Angle_Mine, FreeCam_Home_Orig_Pos_Mine, FreeCam_Home_Orig_Angle_Mine,
           FreeCam_Home_Ship_Offset, FreeCam_Orig_Pos_Enemy, FreeCam_Orig_Angle_Enemy, m_PanPerPixel, m_TiltPerNotch);
};
