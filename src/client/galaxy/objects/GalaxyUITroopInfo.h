#pragma once

#include <cstdint>
#include <string>

#include "client/content/pooling/ObjectPoolBase.h"
#include "client/galaxy/overlays/GalaxyStates.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"

class GalaxyMarchController;
class GalaxyUITroopDefeatedInfo;
class GalaxyUITroopDetailInfo;
class GalaxyUITroopFightingInfo;
class GalaxyUITroopMenuBtnInfo;
class GalaxyUITroopSimpleInfo;
class GalaxyUITroopTimeInfo;
namespace ui {
class Anchors;
class Label;
class Widget;
}  // namespace ui

/// The pooled overlay on a march at the nearest zoom level: a name, a captain with the ship count, the fighting
/// bars, a defeat, the time to arrival and the ring of command buttons. Which of them show, and which buttons, is
/// asked of its `GalaxyStates`; a tap on a button calls the handler that the scene registered, with the march view.
class GalaxyUITroopInfo : public ObjectPoolBase {
public:
    static constexpr std::string_view PREFAB_PATH = "prefabs/NewGalaxy/GalaxyUITroopInfo";
    static constexpr std::string_view ICON_HERO_EFFECT_PATH = "UI/IconHero/IconHeroEffect";
    using Handler = Action<Ref<GalaxyMarchController>>;

    void SetUp() override;

    void RegisterOnClickCampBtn(Handler handler) { m_OnClickCampBtn = std::move(handler); }
    void RegisterOnClickAttackBtn(Handler handler) { m_OnClickAttackBtn = std::move(handler); }
    void RegisterOnClickBackBtn(Handler handler) { m_OnClickBackBtn = std::move(handler); }
    void RegisterOnClickDetectBtn(Handler handler) { m_OnClickDetectBtn = std::move(handler); }
    void RegisterOnClickRallyBtn(Handler handler) { m_OnClickRallyBtn = std::move(handler); }
    void RegisterOnClickReinforceBtn(Handler handler) { m_OnClickReinforceBtn = std::move(handler); }

    void SetMarchController(Ref<GalaxyMarchController> marchCtrl) { m_GalaxyMarchCtrl = std::move(marchCtrl); }
    void RefreshUI(const MarchObjectData& marchObjData, bool isSelected, bool isFighting,
                   Ref<Node> selfMarchCenterTarget);
    void RefreshUIByBattleReport(uint32_t currentEnergy, uint32_t currentShield, uint32_t currentArmor,
                                 uint32_t originalArmor, Ref<Node> selfMarchCenterTarget);
    void PlayFirstSkillEffect();
    void PlaySecondSkillEffect();
    void PlayHurtEffect();
    void PlayDefeatedEffect(int64_t ownerID);
    /// Shown at zoom level 1 only.
    void SetMarchLod(int zoomLevel);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    void OnClickCampBtn() { m_OnClickCampBtn(m_GalaxyMarchCtrl); }
    void OnClickAttackBtn() { m_OnClickAttackBtn(m_GalaxyMarchCtrl); }
    void OnClickBackBtn() { m_OnClickBackBtn(m_GalaxyMarchCtrl); }
    void OnClickDetectBtn() { m_OnClickDetectBtn(m_GalaxyMarchCtrl); }
    void OnClickRallyBtn() { m_OnClickRallyBtn(m_GalaxyMarchCtrl); }
    void OnClickReinforceBtn() { m_OnClickReinforceBtn(m_GalaxyMarchCtrl); }

    void AddBattleReportDebugText(const std::string& text);
    void SetUpDebugInfo();
    void OnClickDebugMarchObjectDataBtn();
    void OnClickDebugBettleReportBtn();
    const std::string& BattleReportDebugText() const { return m_BettleReportDebugText; }

    /// Codes of the tutorial: 1 lifts the name, 2 hides, 3 shows, 4 follows every frame, 5 follows once.
    void Tutorial_UpdateAnchorStatus(int code);
    void OnRecovery();

    /// The guild of the rally that the march belongs to, unless it is still on its way to join.
    static Maybe<GuildInfo> GetRallyCreatorGuild(const MarchObjectData& march);
    /// Level flag 16 is open and the player is on a hunter map.
    static bool IsInHunterMode();

    GalaxyStates& States() { return m_GalaxyStates; }

private:
    void OnUpdate() override;
    void UpdateDebugInfo();
    std::string BuildMarchDebugText() const;

    Ref<ui::Widget> m_RootWidget;
    /// The root widget's, which follow the formation.
    Ref<ui::Anchors> m_Anchors;
    Ref<GalaxyUITroopSimpleInfo> m_SimpleInfo;
    Ref<GalaxyUITroopDetailInfo> m_DetailInfo;
    Ref<GalaxyUITroopFightingInfo> m_FightingInfo;
    Ref<GalaxyUITroopDefeatedInfo> m_DefeatedInfo;
    Ref<GalaxyUITroopTimeInfo> m_TimeInfo;
    Ref<GalaxyUITroopMenuBtnInfo> m_MenuBtnInfo;
    Ref<Node> m_DebugContentObj;
    Ref<ui::Label> m_DebugLabel;
    bool m_IsDebugFirstBtn = true;
    bool m_DebugReady = false;
    std::string m_MarchObjectDataDebugText;
    std::string m_BettleReportDebugText;
    int m_BettleReportLineCount = 0;
    float m_DebugUpdateTimer = 0;
    /// Anchors are refreshed each frame unless a tutorial step said otherwise.
    bool m_FollowEveryFrame = true;
    GalaxyStates m_GalaxyStates;
    Ref<GalaxyMarchController> m_GalaxyMarchCtrl;
    Maybe<MarchObjectData> m_MarchObjectData;
    Handler m_OnClickCampBtn, m_OnClickAttackBtn, m_OnClickBackBtn, m_OnClickDetectBtn, m_OnClickRallyBtn,
        m_OnClickReinforceBtn;
};
