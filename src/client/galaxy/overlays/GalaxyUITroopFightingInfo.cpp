/*
 * Shows a march in a fight: captains, name, ship count, the hull, energy and shield bars, and a
 * marking line. Figures arrive by two paths: Show can fill the bars from the march's ship count,
 * while UpdateFightingInfo fills them from the values it is given and starts a wait. During that
 * wait Show leaves the bars alone, and OnUpdate ends it once m_IntervalTime has been exceeded.
 * SetUp must come before all of this, as it finds the widgets.
 */
#include "client/galaxy/overlays/GalaxyUITroopFightingInfo.h"

#include <algorithm>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TimeManager.h"
#include "client/galaxy/overlays/TroopOverlayLook.h"
#include "client/galaxy/plates/GalaxyUIObjectBattleInfo.h"
#include "client/guild/GuildFlag.h"
#include "client/ui/widgets/layout/UIUtility.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweener.h"

void GalaxyUITroopFightingInfo::SetUp() {
    m_TimeManager = TimeManager::Instance();
    m_IconInfoCenterTweener = Child<Node>("Center/IconInfoCenter")->GetComponent<ui::Tweener>();
    m_Captains.SetUp(Child("Center/IconInfoCenter"));
    m_SelectedPlayerInfoObj = Child<Node>("Center/IconInfoCenter/PlayerInfo");
    m_PlayerNameLabel = Child<ui::Label>("Center/PlayerName");
    m_SelectedPlayerNameLabel = Child<ui::Label>("Center/IconInfoCenter/PlayerInfo/PlayerName");
    m_PlayerArmyPower = Child<ui::Label>("Center/IconInfoCenter/PlayerInfo/ArmyPower");
    m_PlayerInfoBgWidget = Child<ui::Widget>("Center/IconInfoCenter/PlayerInfo/Bg");
    m_EnergyBar = Child<ui::Sprite>("Center/IconInfoCenter/EnergyInfo/Bar");
    m_HpBar = Child<ui::Sprite>("Center/IconInfoCenter/HPInfo/Bar");
    m_ShieldInfoObj = Child<Node>("Center/IconInfoCenter/ShieldInfo");
    m_ShieldBar = Child<ui::Sprite>("Center/IconInfoCenter/ShieldInfo/Bar");
    m_MarkingLine = Child<ui::Sprite>("MarkingLine");
    m_MarkingLineCenterRefPointTr = Child<Node>("MarkingLine/CenterRefPoint");
    m_CenterTr = Child<Node>("Center");
    m_GuildFlagParent = Child<Node>("Center/GuildFlag");
    m_CenterTr->SetActive(true);
}

void GalaxyUITroopFightingInfo::Show(const MarchObjectData& march, uint32_t currentShipCount, Ref<Node> centerTarget,
                                     GalaxyStates::ViewSide side, bool isSelected, bool reportExists,
                                     bool isInHunterMap) {
    SetActive(true);
    // The setters below read these members, so they are stored first.
    m_CacheMarchObjectData = march;
    m_ViewSide = side;
    m_IsInHunterMap = isInHunterMap;
    SetIconHero(march);
    SetPlayerName(march, isSelected);
    // When reportExists is true the bars keep their figures, which leaves them to
    // UpdateFightingInfo.
    if (!reportExists) SetBars(march, currentShipCount);
    UpdateUIColor();
    UpdateMarkingLine(centerTarget);
    // Comes after SetBars, which may change the count text. A widest text of 250 gives 0.4 * 250 =
    // 100, plus 150, so 250.
    const float widest = std::max(m_PlayerNameLabel->TextSize().x, m_PlayerArmyPower->TextSize().x);
    m_PlayerInfoBgWidget->SetWidth(static_cast<float>(engine::ToInt(0.4f * widest)) + 150);
}

void GalaxyUITroopFightingInfo::Hide() {
    // The flag goes with the panel, so a later Show needs a new ShowGuildFlag call to bring it
    // back.
    ClearGuildFlag();
    SetActive(false);
}

void GalaxyUITroopFightingInfo::SetIconHero(const MarchObjectData& march) {
    for (size_t i = 0; i < march.captain_data_id_array.size(); ++i) {
        const int id = march.captain_data_id_array[i];
        // Ids below 1 are not looked up. A slot without captain data or without a portrait widget
        // is passed over, and the remaining slots are still filled.
        const Maybe<CaptainTypeData> captain =
            id >= 1 ? SysPluginData::GetCaptainTypeData(id) : Maybe<CaptainTypeData>{};
        const Ref<UITroopInfoIconHero>& portrait = m_Captains.Portrait(i);
        if (captain && portrait) portrait->SetIcon(captain->m_Portrait.str());
    }
}

void GalaxyUITroopFightingInfo::SetPlayerName(const MarchObjectData& march, bool isSelected) {
    m_SelectedPlayerInfoObj->SetActive(isSelected);
    const std::string name = TroopOverlayLook::Name(march, m_IsInHunterMap);
    // The selected name sits inside the player info node, so at most one of the two names is
    // visible. An unselected monster shows neither, though both labels still receive the text.
    m_PlayerNameLabel->GetNode()->SetActive(!TroopOverlayLook::IsMonster(march) && !isSelected);
    m_PlayerNameLabel->SetText(name);
    m_SelectedPlayerNameLabel->SetText(name);
}

void GalaxyUITroopFightingInfo::SetBars(const MarchObjectData& march, uint32_t currentShipCount) {
    // During the wait the bars hold the values from UpdateFightingInfo; the zero energy and shield
    // passed below would overwrite them.
    if (m_IsWaitBattleReport) return;
    UpdateBars(0, 0, currentShipCount, static_cast<uint32_t>(march.total_ship_num));
}

// Energy is full at 1000 and shield at 100, while the hull is measured against originalArmor.
// Energy 500, shield 25 and armor 80 of 200 fill the bars to 0.5, 0.25 and 0.4. A shield of 0
// hides the whole shield group.
void GalaxyUITroopFightingInfo::UpdateBars(uint32_t currentEnergy, uint32_t currentShield, uint32_t currentArmor,
                                           uint32_t originalArmor) {
    const bool hidden = TroopOverlayLook::IsCountHidden(m_ViewSide, m_IsInHunterMap);
    m_PlayerArmyPower->SetText(hidden ? "??????" : std::to_string(currentArmor));
    const float hull = static_cast<float>(currentArmor) / static_cast<float>(originalArmor);
    m_HpBar->SetFillAmount(hull);
    m_HpBar->SetColor(GalaxyUIObjectBattleInfo::HullColor(hull));
    m_EnergyBar->SetFillAmount(static_cast<float>(currentEnergy) / 1000.f);
    m_ShieldInfoObj->SetActive(currentShield != 0);
    m_ShieldBar->SetFillAmount(static_cast<float>(currentShield) / 100.f);
}

void GalaxyUITroopFightingInfo::UpdateUIColor() {
    if (!m_CacheMarchObjectData) return;
    const Color colour = TroopOverlayLook::SideColor(*m_CacheMarchObjectData, m_IsInHunterMap);
    // Only the first captain's frame takes the side's look; the other portraits are not changed
    // here.
    if (const Ref<UITroopInfoIconHero>& first = m_Captains.Portrait(0)) {
        first->SetFrameSprite(static_cast<int>(TroopOverlayLook::Frame(*m_CacheMarchObjectData, m_IsInHunterMap)));
    }
    m_PlayerNameLabel->SetColor(colour);
    m_SelectedPlayerNameLabel->SetColor(colour);
    m_PlayerArmyPower->SetColor(colour);
    m_MarkingLine->SetColor(colour);
}

// The reference point is a child of the line and swings with it, so the line is turned first and
// the centre moved afterwards; the other way round, the centre would land where the old angle put
// it. A target yaw of 30 becomes -30 about the line's z axis. Without a target both stay put.
void GalaxyUITroopFightingInfo::UpdateMarkingLine(const Ref<Node>& centerTarget) {
    if (!centerTarget) return;
    const float yaw = centerTarget->Rotation().ToEuler().y;
    m_MarkingLine->GetNode()->SetLocalEuler({0, 0, -yaw});
    m_CenterTr->SetPosition(m_MarkingLineCenterRefPointTr->Position());
}

void GalaxyUITroopFightingInfo::UpdateFightingInfo(uint32_t currentEnergy, uint32_t currentShield,
                                                   uint32_t currentArmor, uint32_t originalArmor,
                                                   Ref<Node> centerTarget) {
    // Each call restarts the wait, so calls that keep arriving within the interval hold off the
    // plain ship count.
    m_CurrentTime = 0;
    m_IsWaitBattleReport = true;
    UpdateBars(currentEnergy, currentShield, currentArmor, originalArmor);
    UpdateUIColor();
    UpdateMarkingLine(centerTarget);
}

void GalaxyUITroopFightingInfo::ShowGuildFlag(const Maybe<GuildInfo>& guild) {
    if (!guild) return;
    // Created on first use and then reused, with only its icon changed, until ClearGuildFlag lets
    // it go.
    if (!m_GuildFlag) m_GuildFlag = GuildFlag::Create(m_GuildFlagParent);
    if (m_GuildFlag) m_GuildFlag->SetGuildIconInfo(guild->icon);
}

void GalaxyUITroopFightingInfo::ClearGuildFlag() {
    if (m_GuildFlag) GuildFlag::Clear(m_GuildFlag, false);
    // Forgetting the flag makes the next ShowGuildFlag create a new one instead of writing to the
    // cleared one.
    m_GuildFlag = nullptr;
}

void GalaxyUITroopFightingInfo::PlayFirstSkillEffect() {
    m_Captains.PlayFirst();
}

void GalaxyUITroopFightingInfo::PlaySecondSkillEffect() {
    m_Captains.PlaySecond();
}

void GalaxyUITroopFightingInfo::PlayHurtEffect() {
    if (m_IconInfoCenterTweener) UIUtility::Instance().PlayTween(m_IconInfoCenterTweener, true);
}

void GalaxyUITroopFightingInfo::OnUpdate() {
    if (!m_IsWaitBattleReport) return;
    // Without a time manager delta is 0, so the wait does not advance.
    const float delta = m_TimeManager ? m_TimeManager->DeltaTime : 0;
    m_CurrentTime += delta;
    if (m_CurrentTime > m_IntervalTime) {
        m_CurrentTime = 0;
        m_IsWaitBattleReport = false;
    }
    // Also runs in the frame that ends the wait; after that, frames return at the top until the
    // next UpdateFightingInfo.
    m_Captains.Step(delta);
}

REGISTER_COMPONENT(GalaxyUITroopFightingInfo);
