#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class Factory_Ship_New_ShowPage_ShipManager;
namespace ui {
class Button;
class Label;
class Sprite;
class Tweener;
}  // namespace ui

/// The factory's show page: the ship class on the stage with its faction and description, and four demonstrations
/// that fire missiles, beams, cannon shells and carrier fighters from the model's weapon points.
class Factory_Ship_New_ShowPage : public engine::Component {
public:
    /// What the page does when it is made; the window runs it itself, since it makes the page hidden.
    void CreationSetUp();
    static inline Ref<Factory_Ship_New_ShowPage> _instance;

    /// Once: the labels and the demo buttons.
    void Init_Set();
    /// Each time the page is shown: the class and the weapon points of the model on show.
    void InitData();
    void FireMotion(int idx);
    void AnimationClick(int idx);
    void EndStartAnimation();
    void ReplayStartAnimation();
    void ReplayMissleAnimation();
    void ReplayLaserAnimation();
    void ReplayCannonAnimation();
    void ReplayAirplaneAnimation();
    void StopMissileAnimation();
    void StopLaserAnimation();
    void StopCannonAnimation();
    void StopAirplaneAnimation();
    void LaserAnimationInit();
    void CannonAnimationInit();
    /// The demonstrations play no sound: these only wait.
    Task PlayAirplaneSound(float delay);
    Task PlayLaserSound(float delay);
    Task PlayGunSound(float delay);
    Task PlayMissileSound(float delay);
    /// Restarts tweens; the one-shot ones first wait for the looping ones. The longest one-shot time, or 0.
    static float ReTween(std::span<const Ref<ui::Tweener>> tweens, bool IsRewind);

    Ref<Node> Currentship;
    std::vector<Ref<ui::Tweener>> StartAnimationtweens;
    std::vector<Ref<Node>> planelist, airplanes, airplanePoslist, Missilelist, MissilePoslist, MissileBonelist,
        LaserPoslist, LaserList, CannonPoslist, CannonList, Railgunlist;
    std::vector<Ref<ui::Tweener>> airplanetweens, MissileBoneTweens;

private:
    void OnCreated() override { CreationSetUp(); }

    Task ReplayMissileBone(float open);
    Task ReplayMissileShot(float gap);
    Task ReplayLaserShot();
    Task ReplayCannonShot(float delay);
    Task ReplayAirplaneBone(float open);
    Ref<Node> Launch(const Ref<Node>& prefab, const Ref<Node>& point);
    void FireCannon(size_t point);
    static void DestroyAll(std::vector<Ref<Node>>& list);

    Ref<Factory_Ship_New_ShowPage_ShipManager> _ShipManager;
    Ref<ui::Sprite> _Sprite_Ship_Group;
    Ref<ui::Label> _Label_Ship_Group, _Label_Ship_Name, _Label;
    std::array<Ref<ui::Button>, 4> Fire_Btn{};
    Ref<Node> _Diy_Ship_Pt;
    TaskHandle m_MissileBone, m_MissileShot, m_LaserShot, m_CannonShot, m_AirplaneBone;
};
