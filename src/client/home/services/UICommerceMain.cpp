/*
 * Builds and redraws the merchant's window: a group of offers for each resource type, a refresh
 * button with its count, and a countdown. SetUp finds the nodes and ends in the same two calls
 * that SetPage repeats for a redraw. SetItemList makes the groups once and afterwards has them
 * update in place, while SetRefreshBtn works from the counts in CommerceMgr. A refresh goes from
 * OnClickBtnRefresh, through a confirmation when it has a cost, to Refresh and its answer.
 */
#include "client/home/services/UICommerceMain.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/home/services/CommerceMgr.h"
#include "client/home/services/UICommerceItem.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UICommerceMain);

namespace {

constexpr TextId kTitle{203090001};
constexpr TextId kLeavesIn{100000014};
constexpr TextId kRefreshes{100006023};
constexpr TextId kFreeRefresh{100006024};
constexpr TextId kOfTotal{100002003};

}  // namespace

void UICommerceMain::OnEnabled() {
    UIManager::Instance().AddUI(GetNode(), {this, &UICommerceMain::OnClickPhoneBackBtn});
}

void UICommerceMain::SetUp() {
    TitleCtrl = Child<UITitleBgCtrl>("Panel_Main/TitleBg01");
    TitleCtrl->SetUp();
    TitleCtrl->SetTitleText(Format::GetTextData(kTitle));
    TitleCtrl->RegisterOnClickBackBtnCallback(nullptr);
    TitleCtrl->RegisterOnClickCloseBtnCallback({this, &UICommerceMain::OnClickCloseBtn});

    const Ref<Node> top = Child("Panel_Main/Panel_Top");
    top->Child<ui::Label>("Label_Time/Label_Time")->SetText(Format::GetTextData(kLeavesIn));
    LabelTime = top->Child<ui::Label>("Label_Time/Label_Value");
    top->Child<ui::Label>("Label_RefreshCount/Label_RefreshCount")->SetText(Format::GetTextData(kRefreshes));
    LabelRefreshCount = top->Child<ui::Label>("Label_RefreshCount/Label_Value");
    BtnRefresh = top->Child<UniversalButton>("Btn_Refresh/UniversalButton");
    BtnRefresh->SetUp();
    BtnRefresh->OnClickBtn = {this, &UICommerceMain::OnClickBtnRefresh};

    const Ref<Node> area = Child("Panel_Main/Panel_List/CommodityArea");
    TableGroup = area->Child<ui::Table>("Scroll View/Table");
    GoTableItem = area->Child("Panel_ItemList");
    GoItem = area->Child("Item");
    GoTableItem->SetActive(false);
    GoItem->SetActive(false);
    SetItemList();
    SetRefreshBtn();
}

void UICommerceMain::SetPage() {
    SetItemList();
    SetRefreshBtn();
}

void UICommerceMain::SetItemList() {
    for (int type = 0; type < static_cast<int>(CommerceMgr::EResourceType::MAX); ++type) {
        // Groups are made in order of type, so a group's place in the list is its type. The first
        // call makes them all, and later calls only update them.
        if (type < static_cast<int>(m_ItemGroupList.size())) {
            m_ItemGroupList[type].UpdateGroup();
            continue;
        }
        m_ItemGroupList.emplace_back().SetUp(ui::AddChild(TableGroup->GetNode(), GoTableItem), GoItem, type);
    }
    TableGroup->RepositionLater();
}

void UICommerceMain::CommerceItemGroup::SetUp(Ref<Node> go, Ref<Node> goItem, int type) {
    Go = go;
    GoItem = goItem;
    m_type = type;
    // The template was hidden in SetUp, so the group made from it has to be switched on.
    Go->SetActive(true);
    Label_Title = Go->Child<ui::Label>("Label_Title");
    Label_Title->SetText(Format::GetTextData(TypeNameID.at(type)));
    TableItem = Go->Child<ui::Table>("ProductDetails/Table");
    // A group has the same number of slots however many offers its section holds; a slot without
    // an offer returns early from UpdateItem.
    for (int index = 0; index < _ItemCount; ++index) {
        const Ref<Node> node = ui::AddChild(TableItem->GetNode(), GoItem);
        const Ref<UICommerceItem> item = node->AddComponent<UICommerceItem>();
        item->SetUp(type, index);
        m_ItemList.push_back(item);
    }
    TableItem->Reposition();
}

void UICommerceMain::CommerceItemGroup::UpdateGroup() {
    for (const Ref<UICommerceItem>& item : m_ItemList) item->UpdateItem();
}

void UICommerceMain::SetRefreshBtn() {
    const CommerceMgr& merchant = CommerceMgr::Instance();
    const int used = merchant.mRefreshCount();
    const int total = merchant.mTotalRefreshCount();
    // With 5 refreshes of 5 used the button goes. The test for 0 sends an unused count to the free
    // refresh below, whatever the total.
    if (used != 0 && used >= total) {
        BtnRefresh->SetActive(false);
        BtnRefresh->SetStatus(ButtonEnum::GRAY);
    } else {
        BtnRefresh->SetStatus(ButtonEnum::GREEN);
        if (used != 0) {
            // The count used picks the price of the next refresh: after one refresh, entry 1 is
            // read. Entry 0 is not read here, as the first refresh is free.
            m_FreshCost = static_cast<int>(SysPluginData::GetModulusValue(RefreshModuleID.at(used)));
            BtnRefresh->ShowIconTextValue(ResourceType::CREDIT, "",
                                          Format::LongValueFormat(static_cast<int64_t>(m_FreshCost)));
            BtnRefresh->IsValueEnough(SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) >=
                                      m_FreshCost);
            BtnRefresh->SetValueTablePosition({0, 6, 0});
        } else {
            BtnRefresh->ShowText(Format::GetTextData(kFreeRefresh) + "\n [79FFDBFF]" + Format::Text(kOfTotal, 1, 1) +
                                 "[-]");
        }
    }
    // The label tells what is left, not what is used: with 2 used of 5 it is given 3 and 5.
    LabelRefreshCount->SetText(Format::Text(kOfTotal, total - used, total));
}

void UICommerceMain::Refresh(int) {
    // A false return is treated as an answer of its own, a lost connection, so the player still
    // gets a message.
    if (!SysPluginStore::GamePlayerMerchantRefresh(CoreCallback<&UICommerceMain::OnRefreshAnswered>))
        OnRefreshAnswered(GameResult::CONNECTION_LOST);
}

// Refreshed offers are told by the merchant's news, which redraws the window.
void UICommerceMain::OnRefreshAnswered(int result) {
    if (result != kResultSuccess) Msg::ShowResult(result);
}

void UICommerceMain::OnClickBtnRefresh() {
    // A cost of 0 goes out without a confirmation. Refresh ignores its argument, which is there to
    // fit the callback that the credit window takes.
    if (m_FreshCost == 0) return Refresh(0);
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, m_FreshCost, &UICommerceMain::Refresh);
}

void UICommerceMain::OnFixedStep() {
    // The step may run before SetUp has found the label.
    if (!LabelTime) return;
    const int leaves = SysPluginStore::GamePlayerGetMerchantRecord(CommerceMgr::COUNTER_TYPE::MerchantExpireTime);
    // The label gets the time left, not the time of leaving: with an expiry of 1000 and a server
    // time of 940, it formats 60 seconds.
    LabelTime->SetText(Format::SecondsFormat2(leaves - static_cast<int>(SysPlugin::GetServerTime())));
}

void UICommerceMain::OnClickCloseBtn() {
    // Cleared before the window goes, so that the resource pop-up opened by UICommerceItem does
    // not take it as the window to call back.
    CommerceMgr::Instance().mUIMain = nullptr;
    FlowMgr::instance->BackToMainScene(true);
}
