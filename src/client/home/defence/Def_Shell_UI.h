#pragma once

#include <array>

#include "client/ui/foundation/UI_Mode.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

/// The base shell window: the defence centre as a hull, its hit points and shield, normal, smoking or burning, how
/// often it has been knocked out, the time until it is whole again, and a model of the base with its smoke or fire.
/// The normal repair uses repair items in the speed-up pop-up; the quick one repairs at once for credits.
class Def_Shell_UI : public engine::Component {
public:
    static constexpr int _MaxCrash = 3;
    static constexpr int _StateCnt = 3;
    static constexpr int QRN_FIRST_DEF_CENTER_SHIP_DATA_ID = 5000;
    enum State { kNormal, kSmoke, kFire };

    static inline Ref<Def_Shell_UI> _Instance;

    void Refresh();
    void RefreshBtn();
    void CloseUI();
    void Fix();
    void ClosePopUI() { Refresh(); }
    void CalSec();
    void CountDown_Sec();
    void _Press_Hint(Ref<Node> go, bool bPress);

    /// What the window shows for a number of points against the most, and the base's level.
    static State StateOf(int hp, int maxHp);
    static int TierOf(int baseLevel);
    /// Seconds until whole at a recovery per second; none when it does not recover.
    static int SecondsToWhole(int missing, float perSecond);

    UI_Mode _UIMode;
    int _CountDown = 0;
    /// The core's hit-point tick for which the countdown was last worked out.
    static inline int _DefCenterHp_TickTime = 0;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void _InitSet();
    void RepeatCheck();
    void LoadModel();

    Ref<ui::ProgressBar> _Slider_HP;
    Ref<ui::ProgressBar> _Slider_Shield;
    Ref<ui::Label> _Label_HP;
    Ref<ui::Label> _Label_Shield;
    Ref<ui::Label> _FixTimeOut;
    Ref<ui::Label> _OnFireCount;
    std::array<Ref<ui::Label>, 2> _ExtinguishLabels{};
    std::array<Ref<ui::Label>, 2> _FixLabels{};
    std::array<Ref<Node>, _StateCnt> _Smoke_Object{};
    std::array<Ref<Node>, _StateCnt> _Fire_Object{};
    std::array<Ref<Node>, _StateCnt> _State_Icon{};
    std::array<Ref<Node>, _StateCnt> _State_Label{};
    Ref<Node> _Btn_Extinguish;
    Ref<Node> _Btn_Fix_ByTime;
    Ref<Node> _Btn_Fix_ByRuby;
    Ref<Node> _Home_Object;
    int _ExtinguishNeedCost = 0;
    int _FixNeedCost = 0;
};
