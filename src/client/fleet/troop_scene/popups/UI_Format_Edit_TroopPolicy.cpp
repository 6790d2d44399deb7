/*
 * Lets the player choose one policy and hands its ID to the registered confirm callback. PopUp
 * reads the policy table and fills policyIdList_ and the scroll list in the same order, so the
 * index stored in an entry also finds its ID. A tap only moves the selection inside this window;
 * OnClickConfirm_ turns the selected index into an ID. SetUp has to run before PopUp, and a
 * callback that was not registered is skipped.
 */
#include "client/fleet/troop_scene/popups/UI_Format_Edit_TroopPolicy.h"

#include <any>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonController.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_Format_Edit_TroopPolicy, {"ClosePolicyWindow_", &UI_Format_Edit_TroopPolicy::ClosePolicyWindow_});
REGISTER_COMPONENT(UI_Format_PolicyItem);

namespace {
constexpr TextId kTitle{593}, kConfirm{100004001};
}

void UI_Format_Edit_TroopPolicy::SetUp() {
    frame_ = SetUpWithFrame("Content/WindowFrame", {this, &UI_Format_Edit_TroopPolicy::ClosePolicyWindow_});
    frame_->SetTitle(Format::GetTextData(kTitle));
    confirm_ = Child<ButtonController>("Content/ConfirmButton");
    confirm_->SetUp();
    confirm_->SetText(Format::GetTextData(kConfirm));
    confirm_->RegisterOnClickBtn({this, &UI_Format_Edit_TroopPolicy::OnClickConfirm_});
    policyScrollView_ = Child<InfiniteScrollView>("Content/PolicyScrollView");
    policyScrollView_->SetUp(false);
    policyScrollView_->RegisterOnItemClick({this, &UI_Format_Edit_TroopPolicy::OnItemClick_});
    policyScrollView_->ClearDataList();
}

void UI_Format_Edit_TroopPolicy::PopUp(int defaultPolicy) {
    policyIdList_.clear();
    GetNode()->SetActive(true);
    int chosen = 0;
    std::vector<std::any> entries;
    for (int index = 0; index < SysPluginData::GetNewPolicyDataCount(); ++index) {
        const Maybe<NewPolicyData> row = SysPluginData::GetNewPolicyDataByIndex(index);
        // A missing row still takes a place, with ID 0, so that later positions keep matching the
        // table index. With IDs 11, 12, 13 and a default of 12, chosen becomes 1.
        policyIdList_.push_back(row ? row->m_ID : 0);
        if (row && row->m_ID == defaultPolicy) chosen = index;
    }
    selectPolicy_ = LangInfo{chosen, {}, true};
    // A second pass is needed because each entry carries its selected flag, and the chosen index
    // is known only after all rows have been compared.
    for (int index = 0; index < std::ssize(policyIdList_); ++index) {
        const Maybe<NewPolicyData> row = SysPluginData::GetNewPolicyDataByIndex(index);
        entries.emplace_back(
            LangInfo{index, row ? Format::GetTextData(TextId{row->m_DescriptionID}) : std::string{}, index == chosen});
    }
    policyScrollView_->GenerateDataList(std::move(entries));
    PlayTweenWindow();
}

void UI_Format_Edit_TroopPolicy::HideLangByIndex(int index) {
    policyScrollView_->RemoveDataList(index);
}

void UI_Format_Edit_TroopPolicy::OnItemClick_(Shared<InfiniteDataManager> data, int index, Ref<InfiniteItem>) {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // Clearing every flag before setting the tapped one keeps exactly one entry selected, also
    // when the same entry is tapped again.
    for (std::any& entry : data->dataList) std::any_cast<LangInfo&>(entry).isSelected = false;
    LangInfo& tapped = std::any_cast<LangInfo&>(data->dataList.at(index));
    tapped.isSelected = true;
    selectPolicy_ = tapped;
    // Changing the entries does not redraw the cells, so the active ones are set up again with the
    // index they already show.
    for (const Ref<InfiniteItem>& cell : policyScrollView_->GetInfiniteItemList()) {
        if (cell && cell->IsActiveInHierarchy()) cell->SetUp(cell->InfDataMgr(), cell->DataListIndex());
    }
}

void UI_Format_Edit_TroopPolicy::OnClickConfirm_() {
    // Uses the index stored in the entry, not its position in the scroll list. With an empty table
    // the test 0 < 0 fails, so no ID is reported and the window just closes.
    if (OnClickConfirmBtn_ && selectPolicy_.langIndex < std::ssize(policyIdList_))
        OnClickConfirmBtn_(policyIdList_.at(selectPolicy_.langIndex));
    Hide();
}

void UI_Format_Edit_TroopPolicy::ClosePolicyWindow_() {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    if (OnClickCloseBtn_) OnClickCloseBtn_();
    Hide();
}

void UI_Format_Edit_TroopPolicy::Hide() {
    OnClose();
}

void UI_Format_Edit_TroopPolicy::OnClose() {
    TweenWindow::OnClose();
    GetNode()->SetActive(false);
}

void UI_Format_PolicyItem::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    // The base call comes first because GetEntry takes no arguments and relies on the manager and
    // index given here.
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    const LangInfo& entry = GetEntry<LangInfo>();
    Child<ui::Label>("Label")->SetText(entry.langText);
    Child("Selected")->SetActive(entry.isSelected);
}
