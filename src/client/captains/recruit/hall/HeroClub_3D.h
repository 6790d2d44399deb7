#pragma once

#include <array>

#include "platform/base/Task.h"
#include "platform/render/Light.h"
#include "platform/scene/Component.h"

class CameraShake;

namespace engine {
class Timeline;
}

namespace ui {
class TweenPosition;
class TweenScale;
}  // namespace ui

/// The captain hall's stage, on the hall's root "3D": the club with its two plates, the cameras, the flight of a
/// draw to the pool that was drawn, and the ships that cross the hall, one for each reward. It takes the home's light
/// and hides some of the home while it is open, and gives both back when it goes.
class HeroClub_3D : public engine::Component {
public:
    static constexpr int kShips = 6;
    /// The ships of a draw of fewer than six rewards, in the order they fly; a fifth reward flies the first again.
    static constexpr std::array<int, 4> playidx1{3, 1, 5, 2};
    static constexpr std::array<int, kShips> playidx2{0, 1, 2, 3, 4, 5};

    void SetUp();
    /// Pauses the music and starts the flight to the drawn pool after `delayTimeline`.
    void PlayTimeLine();
    /// Starts the flight at once.
    void StartTimeLine();
    /// Hides every ship and rewinds its flight.
    void ResetAnim();
    /// The flight of one ship for reward `idx` of `count`.
    void PlayShipAnim(int idx, int count);
    void PlayShipAnim1(int idx);
    void PlayShipAnim2(int idx);
    /// Back to the resting view after `delayTimeline`.
    void PlayEnd();
    void SetBg2planet01(bool visible);
    void PlayCameraShake();

    /// The ship slot that reward `idx` of a draw of fewer than six flies; never past the table.
    static int SmallDrawSlot(int idx);
    /// Which pool the stage plays: the silver one (1) on the left, any other on the right.
    static bool IsLeftPool(int dataID) { return dataID == 1; }
    bool IsResting() const { return !Timeline_; }
    Ref<engine::Timeline> PlayingTimeline() const { return Timeline_; }

    float delayTimeline = 0;
    float delayCameraShake = 0.1f;

private:
    struct Ship {
        Ref<Node> node;
        Ref<ui::TweenPosition> move;
        Ref<ui::TweenScale> flash;
    };
    using Group = std::array<Ship, kShips>;

    void OnDestroyed() override;
    void HideHomeObjects();
    void LoadShips(std::string_view kind, const Ref<Node>& root, Group& group);
    Group& PoolGroup();
    Task Play();
    Task ReturnToInit();
    Task ShakeLater();
    static void Fly(const Ship& ship, bool rewind);

    engine::Ambient HomeLightColor;
    bool m_LightTaken = false;
    bool m_HomeCameraHidden = false;
    Vec3 InitVecLocation;
    Quat InitVecRotation;
    Vec3 InitChip1Location;
    Vec3 InitChip2Location;
    Ref<Node> camera1, camera2, camera1bg, camera2bg;
    Ref<Node> bg1, bg2, bg2planet01;
    Ref<Node> chip1, chip2;
    Ref<CameraShake> cameraShake;
    Ref<engine::Timeline> Timeline_;
    Ref<engine::Timeline> Timeline_L;
    Ref<engine::Timeline> Timeline_R;
    Ref<Node> ShipRoot1, ShipRoot2;
    Group ship1, ship2;
    int play2Indx = 0;
    std::vector<Ref<Node>> m_HiddenHome;
    FIELDS(delayTimeline, delayCameraShake);
};
