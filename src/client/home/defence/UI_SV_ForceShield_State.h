#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui
class UniversalButton;

/// The force shield window's state panel: the field's value against its most, full, damaged or burning, the time the
/// base still burns, and the repair and put-out-fire buttons. It redraws every frame while it shows.
class UI_SV_ForceShield_State : public engine::Component {
public:
    static constexpr Color kBurning = Color::Bytes(203, 62, 62, 255);

    void SetUp();
    /// Reads the burn and cool-down times, and sets the state text and the put-out-fire look.
    void SetState();
    void ClickFix();
    void ClickOutFire();
    void ClickHint();
    void SetRubyState();

    int CurrentHp = 0;
    int MaxHp = 0;
    int BurnTime = 0;
    int CoolTime = 0;
    int PutOutFire_ResType = 0;
    int PutOutFire_ResValue = 0;

private:
    void OnFrame() override;
    void Refresh();
    void Check();
    void SetFixState();
    Task WaitForMall();

    Ref<ui::Label> Label_State;
    Ref<ui::Label> Label_Time;
    Ref<ui::Label> Label_Hp;
    Color LabelStateColor{};
    Ref<ui::ProgressBar> ProgressBar;
    Ref<ui::Sprite> ProgressSprite;
    Color ProgressColor{};
    Ref<UniversalButton> ButtonRuby;
    Ref<UniversalButton> ButtonFix;
    Ref<Node> BtnInfo;
};
