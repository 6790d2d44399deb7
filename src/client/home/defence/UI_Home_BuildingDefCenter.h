#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Button;
class ProgressBar;
}  // namespace ui

/// The older, plain view of the defence centre: its hit points, how often it has been knocked out, whether it is
/// whole, damaged or burning, a timed repair that sends at once, and a put-out-fire button that shows its price in
/// credits and asks with the credit confirmation before it sends; short of credits it offers the gem store instead.
class UI_Home_BuildingDefCenter : public engine::Component {
public:
    static inline Ref<UI_Home_BuildingDefCenter> instance;

    void Refresh();
    void Fix();
    void OutFire();
    /// The credit confirmation's agreement to put the fire out.
    void ConfirmOutFire();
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
    /// Writes the put-out-fire price on its button, red while the credits held fall short of it.
    void RefreshPrice();

    FIELDS(HP, FireCount, BtnFix, BtnFire);
};
