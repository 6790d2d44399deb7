/*
 * Drives the formation page by pushing one captain pair and the march context into panels found by
 * node name. SetUp has to run before the setters, because a panel not yet found is skipped without
 * a retry. Layout changes go through SetFormatPage, which the stage, ship list and preset list
 * call too; it runs one Show method and then updates m_PrevShowStatus. The Show methods choose or
 * keep the pair, hand it to the panels and connect them. A pair picked or loaded later comes back
 * through SetRecordHeroIDBySaveRecord or SetReflashHeroIDByHeroStage, which pass it on.
 */
#include "client/fleet/formation/UIFormatInfoFormatPage.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/captains/UIFormatInfoHeroList.h"
#include "client/fleet/formation/captains/UIFormatInfoHeroStage.h"
#include "client/fleet/formation/presets/UIFormatInfoSaveList.h"
#include "client/fleet/formation/ships/UIFormatInfoShipList.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIFormatInfoFormatPage);

namespace {

constexpr TextId kTitle{201010002};

}  // namespace

// A panel that is missing from the scene leaves a null reference, which the later methods test
// before use. The stage, ship list and preset list each receive SetFormatPage as their way to ask
// for another layout.
void UIFormatInfoFormatPage::SetUp() {
    Instance = this;
    if ((m_TitleCtrl = Find<UI_TitleController>("Top04"))) {
        m_TitleCtrl->GetNode()->SetActive(true);
        m_TitleCtrl->RegisterOnBack(nullptr);
        m_TitleCtrl->RegisterOnPromit(nullptr);
        m_TitleCtrl->RegisterOnClose({this, &UIFormatInfoFormatPage::OnClickCloseBtn});
        m_TitleCtrl->SetUp(false);
        m_TitleCtrl->SetTitleText(Format::GetTextData(kTitle));
    }
    m_FormatPageAnimator = GetComponent<engine::Animator>();
    m_HeroList = Find<UIFormatInfoHeroList>("HeroList");
    if ((m_HeroStage = Find<UIFormatInfoHeroStage>("HeroStage"))) {
        m_HeroStage->RegisterOnSetFormatPageCallBack({this, &UIFormatInfoFormatPage::SetFormatPage});
    }
    if ((m_ShipList = Find<UIFormatInfoShipList>("ShipList"))) {
        m_ShipList->RegisterOnSetFormatPageCallBack({this, &UIFormatInfoFormatPage::SetFormatPage});
        m_ShipList->RegisterOnToggleFormatInfoPageCallback({this, &UIFormatInfoFormatPage::ToggleFormatInfoPage});
    }
    if ((m_SaveList = Find<UIFormatInfoSaveList>("SaveList"))) {
        m_SaveList->RegisterOnSetFormatPageCallBack({this, &UIFormatInfoFormatPage::SetFormatPage});
    }
    // In the first tutorial section the preset list starts hidden. This covers only the opening
    // state: ShowSave activates the node again.
    if (TutorialFlowMgr::Instance().currTutorialSection == TutorialFlowMgr::Section::FIRST && m_SaveList) {
        m_SaveList->GetNode()->SetActive(false);
    }
}

// Has to come before a SetFormatPage call that wants cached captains, since DetectDefaultHeroID
// looks the cache up by this record's state and target type. With a null record the cache is
// skipped.
void UIFormatInfoFormatPage::SetFreeGoInfo(Shared<FreeGoInfo> selectFreeGoInfo) {
    m_SelectFreeGoInfo = selectFreeGoInfo;
    if (m_HeroList) m_HeroList->m_SelectFreeGoInfo = selectFreeGoInfo;
    if (m_ShipList) m_ShipList->SetFreeGoInfo(selectFreeGoInfo);
}

void UIFormatInfoFormatPage::SetRallyInfo(int64_t targetID, RallyTimeType timeType) {
    // Drops the record of an earlier call, so that it does not outlive the switch to a bare target
    // id and time type.
    m_SelectRallyInfo.Reset();
    m_RallyTargetID = targetID;
    m_RallyTimeType = timeType;
    if (m_ShipList) m_ShipList->SetRallyInfo(targetID, timeType);
}

void UIFormatInfoFormatPage::SetRallyInfo(const RallyInfo& rallyInfo) {
    m_SelectRallyInfo = rallyInfo;
    if (m_ShipList) m_ShipList->SetRallyInfo(rallyInfo);
}

void UIFormatInfoFormatPage::SetReinforceInfo(Shared<ReinforceInfo> reinforceInfo) {
    m_SelectReinforceInfo = reinforceInfo;
    if (m_ShipList) m_ShipList->SetReinforceInfo(reinforceInfo);
    // A null record is allowed and clears the choice in the page and the ship list; only the query
    // needs a record, for its id.
    if (reinforceInfo) ReinforceInfoMgr::Instance().QueryReinforceShipCountInBattle(reinforceInfo->m_ReinforceID);
}

// With the limit at 3, a captain of 2 stars gives true and one of 3 gives false. The callers
// answer true by setting the second captain's id to 0.
bool UIFormatInfoFormatPage::FirstHeroLacksStars() const {
    return HeroInfoMgr::Instance().GetHeroStarCountByHeroID(m_FirstHeroID) < MARCH_HERO_LIMIT_STAR_COUNT;
}

// Resetting the opposite trigger keeps one that is still waiting from sliding the list straight
// back. Without an animator nothing slides, so the UI stack is left alone as well.
void UIFormatInfoFormatPage::Slide(const char* set, const char* reset) {
    if (!m_FormatPageAnimator) return;
    m_FormatPageAnimator->SetTrigger(set);
    m_FormatPageAnimator->ResetTrigger(reset);
    StackSlidingList(set);
}

// The captain and preset lists stay active while they are slid away, so the stack is told when each comes and goes:
// while one shows, the back key slides it away and leaves the page.
void UIFormatInfoFormatPage::StackSlidingList(std::string_view trigger) {
    const Ref<Node> heroList = m_HeroList ? m_HeroList->GetNode() : nullptr;
    const Ref<Node> saveList = m_SaveList ? m_SaveList->GetNode() : nullptr;
    UIManager& stack = UIManager::Instance();
    // The trigger is compared by its text, so these names must match those given to Slide; any
    // other trigger leaves the stack unchanged.
    if (trigger == "HeroListIn") stack.AddUI(heroList, {this, &UIFormatInfoFormatPage::CloseHeroList});
    if (trigger == "HeroListOut") stack.RemoveUI(heroList, false);
    // The back key handler is bound to the preset list itself, hence the extra test; the captain
    // list's handler belongs to the page.
    if (trigger == "SaveListIn" && m_SaveList)
        stack.AddUI(saveList, {m_SaveList, &UIFormatInfoSaveList::SwitchFormatPageToNormal});
    if (trigger == "SaveListOut") stack.RemoveUI(saveList, false);
}

// The stage closes the switch itself when it exists. Sliding the list out from here is the
// fallback for a page without a stage.
void UIFormatInfoFormatPage::CloseHeroList() {
    if (m_HeroStage) return m_HeroStage->CloseSwitch();
    Slide("HeroListOut", "HeroListIn");
}

void UIFormatInfoFormatPage::SetFormatPage(ShowStatus currShowStatus, HeroOrderType heroOrderType,
                                           bool isSetDefaultHeroID, bool isSetHeroCache) {
    switch (currShowStatus) {
        case ShowStatus::NORMAL: ShowNormal(heroOrderType, isSetDefaultHeroID, isSetHeroCache); break;
        case ShowStatus::SWITCH_HERO: ShowSwitchHero(heroOrderType); break;
        case ShowStatus::SAVE: ShowSave(); break;
        default: break;
    }
    // The Show methods read the old value, so this must stay after the switch. From NULL_ the
    // first call stores NORMAL whatever was asked. A following SAVE stores SAVE, and the call
    // after that stores NORMAL again, even if it asked for SWITCH_HERO.
    m_PrevShowStatus = m_PrevShowStatus != ShowStatus::NORMAL ? ShowStatus::NORMAL : currShowStatus;
}

// Connects both directions: a pick in the list reaches the stage as selection, texture and name,
// while the stage sends ids and deselections back. The link from stage to ship list needs no
// captain list, so it is tested separately.
void UIFormatInfoFormatPage::WireStageGroup() {
    if (m_HeroList && m_HeroStage) {
        m_HeroList->RegisterOnSetSelectHeroCallback({m_HeroStage, &UIFormatInfoHeroStage::SetSelectHero});
        m_HeroList->RegisterOnSetHeroTextureCallback({m_HeroStage, &UIFormatInfoHeroStage::DetectTextureHero});
        m_HeroList->RegisterOnSetHeroNameCallback({m_HeroStage, &UIFormatInfoHeroStage::SetHeroName});
        m_HeroStage->RegisterOnSetHeroIDCallBack({m_HeroList, &UIFormatInfoHeroList::SetHeroID});
        m_HeroStage->RegisterOnUnSelectHeroCallback({m_HeroList, &UIFormatInfoHeroList::UnSelectHero});
    }
    if (m_HeroStage && m_ShipList) {
        m_HeroStage->RegisterOnSelectHeroIDCallBack({m_ShipList, &UIFormatInfoShipList::SetSelectHeroID});
    }
}

// Shared by the switch and preset layouts. Without a captain list it stops once the stage is
// shown, so neither the star check nor any wiring takes place.
void UIFormatInfoFormatPage::RefreshStage() {
    if (!m_HeroStage) return;
    m_HeroStage->GetNode()->SetActive(true);
    m_HeroStage->InitHintLabelItem();
    m_HeroStage->InitStatic();
    m_HeroStage->InitHeroStage();
    m_HeroStage->SetSelectHeroID(m_FirstHeroID, m_SecondHeroID);
    if (!m_HeroList) return;
    // A pair of 7 and 9, where captain 7 has 2 stars, goes on to the ship list as 7 and 0.
    if (FirstHeroLacksStars()) m_SecondHeroID = 0;
    if (m_ShipList) m_ShipList->SetSelectHeroID(m_FirstHeroID, m_SecondHeroID);
    WireStageGroup();
    if (m_ShipList) m_HeroList->RegisterOnSelectHeroIDCallBack({m_ShipList, &UIFormatInfoShipList::SetSelectHeroID});
}

void UIFormatInfoFormatPage::SetUpShipList() {
    if (!m_ShipList) return;
    // The status is NULL_ until the first SetFormatPage call ends, so the list is set up on the
    // way into the first layout and not on each later change. The callbacks below are registered
    // every time.
    if (m_PrevShowStatus == ShowStatus::NULL_) m_ShipList->SetUp();
    if (m_HeroList) {
        m_HeroList->RegisterOnRefreshAllShipListInfoCallback(
            {m_ShipList, &UIFormatInfoShipList::RefreshAllShipListInfo});
    }
    if (m_HeroStage) {
        m_ShipList->RegisterOnRefreshIsCurrShowHintCallback(
            {m_HeroStage, &UIFormatInfoHeroStage::RefreshIsCurrShowHint});
    }
}

// Covers only the direction from ship list to presets. The opposite direction is wired in
// ShowSave, the layout in which the presets are shown.
void UIFormatInfoFormatPage::WireSaveListToShipList() {
    if (!m_ShipList || !m_SaveList) return;
    m_ShipList->RegisterOnSetAllSaveSlotItmeStatusCallback(
        {m_SaveList, &UIFormatInfoSaveList::SetAllSaveSlotItemStatus});
    m_ShipList->RegisterOnSetShipIDArrOrCountArrCallback(
        {m_SaveList, &UIFormatInfoSaveList::SetSelectShipIDArrOrCountArr});
}

// Runs for a hidden list too: even with show false, the presets are set up and given the current
// pair and the saved slots.
void UIFormatInfoFormatPage::ShowSaveList(bool show) {
    if (!m_SaveList) return;
    m_SaveList->GetNode()->SetActive(show);
    m_SaveList->SetUp();
    m_SaveList->SetSelectHeroID(m_FirstHeroID, m_SecondHeroID);
    // Works on the pair handed over in the line before, so the two calls keep this order.
    m_SaveList->SetFirstAndSecondHeroToSaveSlotItem();
    m_SaveList->SetSaveSlotInfoList(&FormatInfoMgr::Instance().GetMyAllSaveSlotInfo());
}

// With isSetDefaultHeroID false the current pair is kept, apart from the star check; with true it
// is replaced by the cached or default captains before any panel receives it.
void UIFormatInfoFormatPage::ShowNormal(HeroOrderType heroOrderType, bool isSetDefaultHeroID, bool isSetHeroCache) {
    if (m_HeroList) {
        m_HeroList->GetNode()->SetActive(false);
        m_HeroList->SetUp();
        if (isSetDefaultHeroID) DetectDefaultHeroID(isSetHeroCache);
    }
    if (m_HeroStage) {
        m_HeroStage->GetNode()->SetActive(true);
        m_HeroStage->InitHintLabelItem();
        m_HeroStage->InitStatic();
        m_HeroStage->InitHeroStage();
        if (m_HeroList) {
            // The order type is lowered together with the id. Otherwise the captain list would be
            // told of a pair while the ship list and stage receive a single captain.
            if (FirstHeroLacksStars()) {
                m_SecondHeroID = 0;
                heroOrderType = HeroOrderType::ONE_HERO_ZERO;
            }
            m_HeroList->SetHeroOrderType(heroOrderType);
            if (m_ShipList) m_ShipList->SetSelectHeroID(m_FirstHeroID, m_SecondHeroID);
            m_HeroStage->SetSelectHeroID(m_FirstHeroID, m_SecondHeroID);
            WireStageGroup();
            if (m_ShipList) {
                m_HeroList->RegisterOnRefreshIsCurrShowHintCallback1(
                    {m_ShipList, &UIFormatInfoShipList::RefreshIsCurrShowHint});
                m_HeroStage->RegisterOnRefreshAllShipListInfoCallback(
                    {m_ShipList, &UIFormatInfoShipList::RefreshAllShipListInfo});
                m_HeroStage->RegisterOnRefreshIsCurrShowHintCallback(
                    {m_ShipList, &UIFormatInfoShipList::RefreshIsCurrShowHint});
            }
            m_HeroList->RegisterOnRefreshIsCurrShowHintCallback2(
                {m_HeroStage, &UIFormatInfoHeroStage::RefreshIsCurrShowHint});
        }
    }
    if (m_ShipList) {
        m_ShipList->GetNode()->SetActive(true);
        m_ShipList->RegisterOnSetRecordHeroIDBySaveRecordCallback(
            {this, &UIFormatInfoFormatPage::SetRecordHeroIDBySaveRecord});
        m_ShipList->ChangeSaveOrLoadTroopBtnSelect(false, false);
        // Depends on m_PrevShowStatus still holding the value from before this layout change.
        SetUpShipList();
    }
    if (m_SaveList) ShowSaveList(false);
    WireSaveListToShipList();
}

// The ship list stays visible here and is moved to make up the layout, while the preset list is
// hidden.
void UIFormatInfoFormatPage::ShowSwitchHero(HeroOrderType heroOrderType) {
    if (m_HeroList) {
        m_HeroList->GetNode()->SetActive(true);
        // Below the star limit the first captain is kept and just the second is dropped. Otherwise
        // both are replaced by the captain list's defaults, which are read after its SetUp.
        if (FirstHeroLacksStars()) {
            m_SecondHeroID = 0;
            m_HeroList->SetHeroOrderType(HeroOrderType::ONE_HERO_ZERO);
            m_HeroList->SetUp();
        } else {
            m_HeroList->SetHeroOrderType(heroOrderType);
            m_HeroList->SetUp();
            DetectDefaultHeroID(false);
        }
    }
    RefreshStage();
    if (m_ShipList) {
        m_ShipList->GetNode()->SetActive(true);
        m_ShipList->ChangeSaveOrLoadTroopBtnSelect(false, false);
        m_ShipList->GetNode()->SetLocalPosition({300, 10, 0});
        if (m_PrevShowStatus == ShowStatus::NULL_) m_ShipList->SetUp();
    }
    if (m_SaveList) m_SaveList->GetNode()->SetActive(false);
}

// Though the captain list is hidden, it is still set up, because the default pair is read from it.
// ShowSaveList comes after RefreshStage, so the presets receive the pair as it stands after the
// star check.
void UIFormatInfoFormatPage::ShowSave() {
    if (m_HeroList) {
        m_HeroList->GetNode()->SetActive(false);
        m_HeroList->SetUp();
        DetectDefaultHeroID(false);
    }
    RefreshStage();
    if (m_HeroStage && m_SaveList) {
        // From here on, a change of captains on the stage reaches the presets and the ship list
        // through the page.
        m_HeroStage->RegisterOnReflashHeroIDCallBack({this, &UIFormatInfoFormatPage::SetReflashHeroIDByHeroStage});
    }
    if (m_ShipList) {
        m_ShipList->GetNode()->SetActive(true);
        m_ShipList->RegisterOnSetRecordHeroIDBySaveRecordCallback(
            {this, &UIFormatInfoFormatPage::SetRecordHeroIDBySaveRecord});
        SetUpShipList();
    }
    if (!m_SaveList) return;
    ShowSaveList(true);
    // Loading a preset reports its captains to the page, which needs no ship list. The remaining
    // callbacks are bound to the ship list, so they wait for the test below.
    m_SaveList->RegisterOnSetRecordHeroIDBySaveRecordCallback(
        {this, &UIFormatInfoFormatPage::SetRecordHeroIDBySaveRecord});
    if (!m_ShipList) return;
    WireSaveListToShipList();
    m_SaveList->RegisterOnChangeSaveIndexBtnSelectCallback(
        {m_ShipList, &UIFormatInfoShipList::ChangeSaveIndexBtnSelect});
    m_SaveList->RegisterOnChangeSaveOrLoadTroopBtnSelectCallback(
        {m_ShipList, &UIFormatInfoShipList::ChangeSaveOrLoadTroopBtnSelect});
    m_SaveList->RegisterOnSetRecordShipIDArrOrShipCountArrCallBack(
        {m_ShipList, &UIFormatInfoShipList::RefreshRecordAllShipListInfo});
}

// Tries the pair cached for this march state and target type, then falls back to the captain
// list's defaults. The cache is consulted only with isSetHeroCache true and a record set by
// SetFreeGoInfo.
void UIFormatInfoFormatPage::DetectDefaultHeroID(bool isSetHeroCache) {
    FormatInfoMgr& model = FormatInfoMgr::Instance();
    if (m_SelectFreeGoInfo && isSetHeroCache) {
        const int state = m_SelectFreeGoInfo->m_FreeGoState;
        const int type = m_SelectFreeGoInfo->m_TargetObjectType;
        // A negative index means that nothing is cached for this state and type; index 0 is a
        // valid entry.
        if (model.GetFormatInfoHeroCacheListIndex(state, type) >= 0) {
            model.GetFormatInfoHeroCacheData(state, type, m_FirstHeroID, m_SecondHeroID);
            // The cached ids are already in the members at this point. If the pair is not idle,
            // control falls through and the defaults overwrite them.
            if (model.CheckFirstAndSecondHeroAreIdle(m_FirstHeroID, m_SecondHeroID)) {
                if (m_HeroList) m_HeroList->SetSelectHeroID(m_FirstHeroID, m_SecondHeroID);
                if (m_HeroStage) {
                    m_HeroStage->InitHintLabelItem();
                    m_HeroStage->InitStatic();
                    m_HeroStage->InitHeroStage();
                    m_HeroStage->SetSelectHeroID(m_FirstHeroID, m_SecondHeroID);
                }
                return;
            }
        }
    }
    // Without a captain list there is no source of defaults, so the members keep what they hold.
    if (!m_HeroList) return;
    m_FirstHeroID = m_HeroList->GetDefaultFirstHeroID();
    m_SecondHeroID = m_HeroList->GetDefaultSecondHeroID();
}

// Takes a pair from a saved record. The captain list and stage are told here, because
// SetReflashHeroIDByHeroStage updates only the presets and the ship list.
void UIFormatInfoFormatPage::SetRecordHeroIDBySaveRecord(int firstHeroID, int secondHeroID) {
    m_FirstHeroID = firstHeroID;
    m_SecondHeroID = secondHeroID;
    if (m_HeroList) m_HeroList->SetSelectHeroID(firstHeroID, secondHeroID);
    if (m_HeroStage) m_HeroStage->SetSelectHeroID(firstHeroID, secondHeroID);
    // The presets take a tap while they slide away after a load: they store these captains with the loaded ships.
    SetReflashHeroIDByHeroStage(firstHeroID, secondHeroID);
}

// Also serves as the stage's own callback, so it does not set the stage again; that would echo the
// change to its source.
void UIFormatInfoFormatPage::SetReflashHeroIDByHeroStage(int firstHeroID, int secondHeroID) {
    m_FirstHeroID = firstHeroID;
    m_SecondHeroID = secondHeroID;
    if (m_SaveList) {
        m_SaveList->SetSelectHeroID(firstHeroID, secondHeroID);
        m_SaveList->SetFirstAndSecondHeroToSaveSlotItem();
    }
    if (!m_ShipList) return;
    m_ShipList->SetSelectHeroID(firstHeroID, secondHeroID);
    // Follows SetSelectHeroID so that the recommended count is worked out with the new captains in
    // place.
    m_ShipList->InitRecommendShipCount();
}

// Passes a ship list request on to whoever registered with the page, since switching between the
// window's pages is not done here.
void UIFormatInfoFormatPage::ToggleFormatInfoPage(FormatInfoEnums::FormatInfoPage formatInfoPage) {
    OnToggleFormatInfoPageCallback(formatInfoPage);
}

void UIFormatInfoFormatPage::OnClickCloseBtn() {
    FlowMgr::instance->CloseAllUI(true);
}
