#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Button;
class ProgressBar;
}  // namespace ui

/// The older, plain view of the defence centre: its hit points, how often it has been knocked out, whether it is
/// whole, damaged or burning, and a timed repair and a put-out-fire button that send at once, with no confirmation; a
/// put-out short of credits shows the shortage and offers the gem store instead.
class UI_Home_BuildingDefCenter : public engine::Component {
public:
    static inline Ref<UI_Home_BuildingDefCenter> instance;

    void Refresh();
    void Fix();
    void OutFire();
    void OnClose();
    void OnClickRuby();
    void UpdateSeconds();
    static void RespFix(int result);
    static void RespOutFire();
    /// The state sprite, 1 to 3, for a hit-point ratio and the stamp of the fire's end.
    static int StateSprite(float ratio, int fireTimeOut);

    Ref<ui::ProgressBar> HP;
    Ref<ui::ProgressBar> FireCount;
    Ref<ui::Button> BtnFix;
    Ref<ui::Button> BtnFire;
    int hpmax = 100;
    int firemax = 3;

private:
    void OnCreated() override;
    void OnStarted() override;
    int CoolDown() const;

    FIELDS(HP, FireCount, BtnFix, BtnFire);
};
