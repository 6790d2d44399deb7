/*
 * Shows the menu over a tapped building, with its name, its level and buttons chosen by its
 * position and the work going on there. SetUp reads the button layouts and starts the menu hidden;
 * ShowMenu stores the selection, fills the buttons through ShowButtons and centres the camera.
 * CloseMenu plays the closing animation, after which OnClosed hides the menu. The button handlers
 * act on the stored area, slot and data id, so these have to be set before a button is tapped.
 */
#include "client/home/BuildingMenu.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/BuildingMenu.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/camera/HomeCamSetting.h"
#include "client/home/services/DailyRewardMgr.h"
#include "client/startup/system/MessageBoard.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/MenuBtn.h"
#include "client/ui/widgets/buttons/MenuBtnInfo.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/HomeRecords.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(BuildingMenu);

namespace {

constexpr TextId kComingSoon{199000099};
constexpr TextId kLevel{100006009};
constexpr TextId kRewardsUsedUp{203140001};
constexpr int kDailyResetConstant = 100;

constexpr int kCommandCentrePosition = 1;
constexpr int kMerchantPosition = 10;
constexpr int kDailyRewardPosition = 15;
constexpr float kCloseSeconds = 0.3f;
constexpr float kCentreSeconds = 0.3f;

// The merchant's position has a menu only while its level flag is set; 7, 9 and 21 have none at
// all. ShowMenu answers these positions with a message and keeps the building selected before.
bool HasNoMenu(int position) {
    if (position == kMerchantPosition) return !DataTableManager::GetLevelFlagData(LevelFlagENUM::USECommerce);
    return position == 7 || position == 9 || position == 21;
}

// The command centre asks the queues themselves whether they work on its own slot.
bool BuildQueueWorksOn(HomePlace place) {
    // Either build queue may hold the job, so both are asked; a queue without one is passed over.
    for (const int queue : {SequenceType::BUILD, SequenceType::BUILD2}) {
        const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(queue);
        if (job && HomePlace::OfJob(job->id) == place) return true;
    }
    return false;
}

void HideRewardDescription() {
    if (PopWindowManager::instance) PopWindowManager::instance->HideRewardDescription();
}

}  // namespace

void BuildingMenu::SetUp() {
    instance = this;
    m_HomeMenuActionMap = MenuFiles::Read(m_HomeMenuBtnStyle->Text(), m_HomeMenuBtnList->Text(),
                                          [this](std::string_view name) { return FindOperation(name); });
    m_Animator = GetComponent<engine::Animator>();
    m_TitleTable = Child<ui::Table>("Title/Table");
    m_TitleLabel = Child<ui::Label>("Title/Table/TitleLabel");
    m_LevelLabel = Child<ui::Label>("Title/Table/LvLabel");

    const Ref<Node> holder = Child("MenuBtnInfo");
    holder->DestroyChildren();
    m_MenuBtnInfo = ResourcesLoader::Instance()
                        ->GetAssetObject<Node>(MENU_BTN_INFO_PREFAB_PATH)
                        ->Clone(holder)
                        ->GetComponent<MenuBtnInfo>();
    m_MenuBtnInfo->SetUp();
    MessageBoard::KeepOff(GetNode());
    OnClosed();
}

void BuildingMenu::SetAnchor(Ref<Node> anchorObj) {
    m_SelectBuildingObj = anchorObj;
    GetComponent<ui::Widget>()->Anchors()->Follow(anchorObj);
}

void BuildingMenu::ShowMenu(int buildDataId, int selectBuildPos, const std::vector<int>& buildingUpgradePos,
                            bool isFirstShield) {
    m_IsFirstShield = isFirstShield;
    if (HasNoMenu(selectBuildPos)) return Msg::Show(kComingSoon);
    m_SelectBuildDataId = buildDataId;
    m_SelectBuildPos = selectBuildPos;
    MyHome::BuildPosToArea(selectBuildPos, m_SelectBuildArea, m_SelectBuildSlot);

    // A reward that is due is claimed in the daily reward window, which the building's menu opens.
    if (selectBuildPos == kDailyRewardPosition && !TapDailyReward()) return CentreCamera();
    ShowButtons(selectBuildPos == kCommandCentrePosition ? BuildQueueWorksOn({m_SelectBuildArea, m_SelectBuildSlot})
                                                         : std::ranges::count(buildingUpgradePos, selectBuildPos) > 0);
    const TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    // At these tutorial steps the buttons are already showing, but the menu neither counts as open
    // nor registers for the back key, and the camera stays where it is.
    if (tutorial.IsInStartTutorial() && IsTutorialMenuStep(tutorial.currID)) return;
    m_IsShowMenu = true;
    // The menu is the building's own: the back key closes it, as a second tap on the building does.
    UIManager::Instance().AddLightPopUp(GetNode(), {this, &BuildingMenu::CloseMenu});
    CentreCamera();
}

void BuildingMenu::ShowButtons(bool hasJob) {
    HideRewardDescription();
    const BuildData row = *SysPluginHome::GetBuildData(m_SelectBuildDataId);
    m_TitleLabel->SetText(Format::GetTextData(row.m_NameID));
    m_LevelLabel->SetText(Format::Text(kLevel, row.m_BuildLV));
    // The level is hidden for a building that has just one, which is at level 1 with no row at the
    // next id. This relies on the levels of a building having consecutive ids, as with level 1 at
    // id 500 and level 2 at 501.
    m_LevelLabel->SetActive(row.m_BuildLV != 1 || SysPluginHome::GetBuildData(row.m_ID + 1));

    // A queue of 0 means that the position has no queue of its own; otherwise the building counts
    // as producing while that queue holds a job.
    const int queue = MenuFiles::OwnQueue(m_SelectBuildPos);
    const bool isProducing = queue != 0 && SysPluginSequence::GetSequenceData(queue);
    m_MenuBtnInfo->SetMenuBtnDatas(
        m_HomeMenuActionMap.at(MenuFiles::ChooseAction(m_SelectBuildPos, hasJob, isProducing)));

    // Stops a closing that is still counting down; without this, its OnClosed would hide the menu
    // that has just been opened again.
    m_MenuSequence.Kill();
    SetActive(true);
    m_TitleTable->RepositionLater();
    m_Animator->SetFlag("Out", false);
    m_Animator->SetFlag("In", true);
}

// Refreshes the reward first and then goes by its state. Only a countdown that has run out, with
// rewards left, gives true; otherwise a message or the reward's description appears, and ShowMenu
// returns without showing the buttons.
bool BuildingMenu::TapDailyReward() {
    if (!DailyRewardMgr::isOpen()) {
        Msg::Show(kComingSoon);
        return false;
    }
    DailyRewardMgr& reward = DailyRewardMgr::Instance();
    reward.RefreshDailyReward();
    if (reward.isEndOfReward()) {
        const int resetTime = engine::math::FloorToInt(SysPluginData::GetModulusValue(kDailyResetConstant));
        Msg::Show(Format::Text(kRewardsUsedUp, Format::ConvertToTimeFormat(resetTime)));
        return false;
    }
    if (reward.seconds <= 0) return true;
    PopWindowManager::instance->ShowRewardDescription();
    return false;
}

void BuildingMenu::CentreCamera() const {
    if (!MyHome::instance || !m_SelectBuildingObj) return;
    const Ref<Node> camera = MyHome::instance->GetMainCamera()->GetNode();
    const Vec3 building = m_SelectBuildingObj->Position();
    const Vec3 forward = camera->Forward();
    // Sliding the camera this way puts the building in its line of sight and keeps its height and
    // angle. From height 10 with forward.y at -0.5 and the building at height 0, the distance is
    // (0 - 10) / -0.5 = 20, and going back 20 along the view ends at height 10 again. The camera
    // must not look level, as forward.y is the divisor.
    const float distance = (building.y - camera->Position().y) / forward.y;
    engine::Tween::Move(camera, building - forward * distance, kCentreSeconds);
}

// The field of view can change while the menu is open, so the scale is worked out again each
// frame. Without a home scene or its camera settings the last scale stays.
void BuildingMenu::OnFrame() {
    if (!MyHome::instance || !HomeCamSetting::instance) return;
    const float fov = MyHome::instance->GetMainCamera()->fieldOfView;
    GetNode()->SetLocalScale(HomeCamSetting::instance->ZoomScale(fov, m_ScaleMin, m_ScaleMax));
}

void BuildingMenu::CloseMenu() {
    HideRewardDescription();
    // A closing already under way is left to finish, so a second call does not start the animation
    // over.
    if (m_MenuSequence) return;
    // A menu that was hidden without closing, as a window over the base does, still ends shown no more: otherwise
    // every later tap on the base would take it for open and only try to close it.
    if (!IsActive()) return OnClosed();
    m_Animator->SetFlag("In", false);
    m_Animator->SetFlag("Out", true);
    // The menu is hidden only after the animation has had its 0.3 seconds; until then IsShowMenu
    // still says true.
    m_MenuSequence = engine::Tween::After(kCloseSeconds, {this, &BuildingMenu::OnClosed});
}

void BuildingMenu::OnClosed() {
    SetActive(false);
    m_IsShowMenu = false;
}

Ref<Node> BuildingMenu::GetTutorialStep_Btn(int aMenuInfoID, int aBtnID) const {
    // The button number is padded to two digits: layout 3 and button 2 give the path "3/Btn02".
    return m_MenuBtnInfo->Child(fmt::format("{}/Btn{:02}", aMenuInfoID, aBtnID))
        ->FindInChildren<MenuBtn>(true)
        ->GetNode();
}
