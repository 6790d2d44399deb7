/*
 * Declares the battle block of a march overlay, a scene component that holds a CaptainFlashes for
 * its two portraits and references to its own labels, bars, marking line and guild flag. Some
 * calls take a whole march record and others bare energy, shield and armor figures. The view side,
 * the hunter-map flag and a march are kept as fields, so that they outlast the call that brought
 * them.
 */
#pragma once

#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/galaxy/overlays/GalaxyStates.h"
#include "client/galaxy/plates/CaptainFlashes.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Maybe.h"

// Used here only inside Ref, so a declaration is enough; a source file that calls into these types
// has to include their headers.
class GuildFlag;
class TimeManager;
namespace ui {
class Label;
class Sprite;
class Tweener;
class Widget;
}  // namespace ui

/// The part of a march overlay in battle: two captains with skill flashes, the name, energy, hull and shield bars, a
/// heading line and the rally's flag. Bars set by a live battle report are left alone by refills for 1.5 s.
class GalaxyUITroopFightingInfo : public OverridableSceneBehaviour {
public:
    // Both paths are taken from CaptainFlashes, so a prefab moved there is followed here without a
    // second edit.
    static constexpr std::string_view ICON_HERO_PATH = CaptainFlashes::kPortraitPath;
    static constexpr std::string_view ICON_HERO_EFFECT_PATH = CaptainFlashes::kFlashPath;

    void SetUp();
    void Show(const MarchObjectData& march, uint32_t currentShipCount, Ref<Node> centerTarget,
              GalaxyStates::ViewSide side, bool isSelected, bool reportExists, bool isInHunterMap);
    void Hide();
    void SetIconHero(const MarchObjectData& march);
    void SetPlayerName(const MarchObjectData& march, bool isSelected);
    void SetBars(const MarchObjectData& march, uint32_t currentShipCount);
    void UpdateUIColor();
    void UpdateMarkingLine(const Ref<Node>& centerTarget);
    void UpdateFightingInfo(uint32_t currentEnergy, uint32_t currentShield, uint32_t currentArmor,
                            uint32_t originalArmor, Ref<Node> centerTarget);
    void UpdateBars(uint32_t currentEnergy, uint32_t currentShield, uint32_t currentArmor, uint32_t originalArmor);
    void ShowGuildFlag(const Maybe<GuildInfo>& guild);
    void ClearGuildFlag();
    void PlayFirstSkillEffect();
    void PlaySecondSkillEffect();
    void PlayHurtEffect();

    bool IsWaitingBattleReport() const { return m_IsWaitBattleReport; }

private:
    void OnUpdate() override;

    Ref<TimeManager> m_TimeManager;
    Ref<ui::Tweener> m_IconInfoCenterTweener;
    // Held by value, so it lives as long as the block. Its SetUp has to run before PlaySecond,
    // which uses the second captain's holder untested.
    CaptainFlashes m_Captains;
    Ref<Node> m_SelectedPlayerInfoObj;
    Ref<ui::Label> m_PlayerNameLabel;
    Ref<ui::Label> m_SelectedPlayerNameLabel;
    Ref<ui::Label> m_PlayerArmyPower;
    Ref<ui::Widget> m_PlayerInfoBgWidget;
    Ref<ui::Sprite> m_EnergyBar, m_HpBar;
    Ref<Node> m_ShieldInfoObj;
    Ref<ui::Sprite> m_ShieldBar;
    Ref<ui::Sprite> m_MarkingLine;
    Ref<Node> m_MarkingLineCenterRefPointTr;
    Ref<Node> m_CenterTr;
    Ref<Node> m_GuildFlagParent;
    Ref<GuildFlag> m_GuildFlag;
    float m_IntervalTime = 1.5f;
    float m_CurrentTime = 0;
    bool m_IsWaitBattleReport = false;
    // OTHER is the side for which TroopOverlayLook::IsCountHidden hides the ship count on both
    // kinds of map.
    GalaxyStates::ViewSide m_ViewSide = GalaxyStates::ViewSide::OTHER;
    // Empty until a march is stored, so a reader has to test it first.
    Maybe<MarchObjectData> m_CacheMarchObjectData;
    bool m_IsInHunterMap = false;
};
