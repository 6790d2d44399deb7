#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Label;
}

/// Asks the core for the base's war report every five seconds while the defence page shows, applies each answer to
/// the defence zone, and knows whether the base is under attack, which locks the troops of the saved defence.
class Def_BattleMgr : public engine::Component {
public:
    static constexpr float REFRESH_DATA_TIME = 5.0f;
    static inline Ref<Def_BattleMgr> _instance;

    void Create() { _instance = this; }
    void _Init();
    void QueryWarInfo();
    /// Applies only the player's own report.
    void OnRespQueryMyWarInfo(int64_t playerID, std::span<const int> array);
    void OnRespQueryPlayerWarInfo_Def(int64_t playerID, std::span<const int> array);
    void _Refresh(std::span<const int> value);
    void _Check_Troop_Area(std::vector<int>& selfTroopNum, std::vector<int>& selfPower) const;
    void _NotifyWar() {}

    int currBattleState = 0;
    float _timeCnt = REFRESH_DATA_TIME;
    bool bAttacking = false;

private:
    void OnCreated() override { _instance = this; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    Ref<Node> Page() const { return GetNode(); }

    Ref<ui::Label> labelRefreshTime;
    Ref<ui::Label> labelWarState;
    Ref<Node> warStateWord;
};
