/*
 * Runs the level-up announcement from set-up to closing. Set-up prepares the panels hidden, puts
 * the node on the window stack and makes the message board wait while the announcement is visible.
 * Each play call then hands its data to one panel, which shows itself, so SetUp has to come first.
 * Closing takes the node off the stack, unloads the scene and reports to LevelUpAnimManager.
 */
#include "client/lord/levelup/UI_LevelUpAnimMgr.h"

#include "client/lord/LevelUpAnimManager.h"
#include "client/lord/levelup/UI_CaptainUpgradeInfo.h"
#include "client/lord/levelup/UI_LevelUpInfo.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/system/MessageBoard.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_LevelUpAnimMgr);

namespace {

/// The announcement on screen, if any. The toasts that came with it (a building's new level, the quest done) wait
/// until it closes, rather than lie dimmed under its title.
Ref<UI_LevelUpAnimMgr> shown;

}  // namespace

// A child that is missing from the scene leaves the field null, and the play call for that panel
// then does nothing.
template <class Panel>
void UI_LevelUpAnimMgr::Prepare(Ref<Panel>& field, const char* name) {
    const Ref<Node> child = GetNode()->Find(name);
    if (!child) return;
    field = child->GetOrAddComponent<Panel>();
    field->SetUp();
    child->SetActive(false);
}

void UI_LevelUpAnimMgr::SetUp() {
    Prepare(centerAdminLevelUpInfo_, "CenterAdminLevelUpInfo");
    Prepare(lordLevelUpInfo_, "LordLevelUpInfo");
    Prepare(vipLevelUpInfo_, "VIPLevelUpInfo");
    Prepare(heroStarUpgradeInfo_, "HeroStarUpgradeInfo");
    Prepare(heroSkillUpgradeInfo_, "HeroSkillUpgradeInfo");
    Prepare(heroAwakeningSkillUpgradeInfo_, "HeroAwakeningSkillUpgradeInfo");
    if (const Ref<ButtonEvent> background = Find<ButtonEvent>("Bg"))
        background->RegisterOnClickBtn({this, &UI_LevelUpAnimMgr::OnClickBg_});
    // The back key gets the same handler as a tap on the background, so both close in the same
    // way.
    UIManager::Instance().AddUI(GetNode(), {this, &UI_LevelUpAnimMgr::OnClickBg_});
    // The static makes the board receive the condition once, however often the announcement is set
    // up. The condition reads `shown` when asked, so it follows the latest instance.
    [[maybe_unused]] static const bool waits = [] {
        MessageBoard::WaitWhile([] { return shown && shown->GetNode()->IsActiveInHierarchy(); });
        return true;
    }();
    shown = Ref<UI_LevelUpAnimMgr>(this);
}

void UI_LevelUpAnimMgr::PlayCenterAdminLevelUpAnim(const BuildData& buildData) {
    if (centerAdminLevelUpInfo_) centerAdminLevelUpInfo_->Show(buildData);
}

void UI_LevelUpAnimMgr::PlayLordLevelUpAnim(const MyLordDetailInfo& info) {
    if (lordLevelUpInfo_) lordLevelUpInfo_->Show(info);
}

void UI_LevelUpAnimMgr::PlayVIPLevelUpAnim(uint16_t firstLv, uint16_t vipLv) {
    if (vipLevelUpInfo_) vipLevelUpInfo_->Show(firstLv, vipLv);
}

void UI_LevelUpAnimMgr::PlayHeroStarUpgradeAnim(int heroID, int currStarCount, int goalStarCount) {
    if (heroStarUpgradeInfo_) heroStarUpgradeInfo_->DetectSelectHeroByID(heroID, currStarCount, goalStarCount);
}

void UI_LevelUpAnimMgr::PlayHeroSkillUpgradeAnim(int heroID, int indexOfSkillIDArr, int currSkillLv, int goalSkillLv) {
    if (heroSkillUpgradeInfo_)
        heroSkillUpgradeInfo_->DetectSelectHeroByID(heroID, indexOfSkillIDArr, currSkillLv, goalSkillLv);
}

void UI_LevelUpAnimMgr::PlayHeroAwakeningSkillUpgradeAnim(int heroID) {
    if (heroAwakeningSkillUpgradeInfo_) heroAwakeningSkillUpgradeInfo_->DetectSelectHeroByID(heroID);
}

// The node leaves the window stack before its scene is unloaded, and the manager hears of the
// closing last, after both steps.
void UI_LevelUpAnimMgr::OnClickBg_() {
    UIManager::Instance().RemoveUI(GetNode(), false);
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::LevelUpAnim);
    LevelUpAnimManager::Instance().Closed();
}
