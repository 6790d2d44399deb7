/*
 * Shows the name of a beaten march and plays one of two prepared animations. SetUp must run first:
 * it gathers the labels and tweeners beneath the lose and crush nodes and writes their fixed texts
 * once. Show then activates the part and fills in the name with its team colour, and
 * PlayDefeatedAnim starts the animation.
 */
#include "client/galaxy/overlays/GalaxyUITroopDefeatedInfo.h"

#include "client/core_bridge/PlayerData.h"
#include "client/galaxy/overlays/TroopOverlayLook.h"
#include "client/guild/GuildManager.h"
#include "client/ui/widgets/layout/UIUtility.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/tweeners/Tweener.h"

void GalaxyUITroopDefeatedInfo::SetUp() {
    m_PlayerNameLabel = Child<ui::Label>("PlayerName");
    m_LoseInfoObj = Child<Node>("LoseInfo");
    m_CrushInfoObj = Child<Node>("CrushInfo");
    m_LoseInfoTweeners = m_LoseInfoObj->FindAllInChildren<ui::Tweener>(true);
    m_CrushInfoTweeners = m_CrushInfoObj->FindAllInChildren<ui::Tweener>(true);
    m_LoseLabels = m_LoseInfoObj->FindAllInChildren<ui::Label>(true);
    m_CrushLabels = m_CrushInfoObj->FindAllInChildren<ui::Label>(true);
    for (const Ref<ui::Label>& label : m_LoseLabels) label->SetText(Format::GetTextData(ID_STR_LOSE));
    for (const Ref<ui::Label>& label : m_CrushLabels) label->SetText(Format::GetTextData(ID_STR_CRUSH));
}

void GalaxyUITroopDefeatedInfo::Show(const MarchObjectData& march) {
    SetActive(true);
    m_PlayerNameLabel->SetText(march.player_name.str());
    m_PlayerNameLabel->SetColor(Format::GetMarchTeamTagColor(TroopOverlayLook::TeamTag(march)));
}

// The player's own id or a guild mate's picks the lose node, any other owner the crush node. The
// same flag picks the tweeners, so they belong to the node just activated.
void GalaxyUITroopDefeatedInfo::PlayDefeatedAnim(int64_t ownerID) {
    const bool ours = ownerID == PlayerData::id() || GuildManager::IsSameGuild(ownerID);
    const Ref<Node>& shown = ours ? m_LoseInfoObj : m_CrushInfoObj;
    shown->SetActive(true);
    for (const Ref<ui::Tweener>& tween : ours ? m_LoseInfoTweeners : m_CrushInfoTweeners) {
        UIUtility::Instance().PlayTween(tween, true);
    }
}

REGISTER_COMPONENT(GalaxyUITroopDefeatedInfo);
