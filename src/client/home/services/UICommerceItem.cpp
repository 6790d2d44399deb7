/*
 * Shows one merchant offer and carries its purchase from tap to answer. SetUp ties the slot to a
 * section and an index, and UpdateItem takes that offer from CommerceMgr into m_data, on which the
 * later steps work. BuyItem sorts the tap: credits go to a confirmation, another currency that
 * runs short to the resource pop-up, and the rest straight to SendPurchase. OnBought takes the
 * result and reports it.
 */
#include "client/home/services/UICommerceItem.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/home/services/UICommerceMain.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/hints/HintIconFormat.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "client/ui/widgets/lists/ShownWhole.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UICommerceItem);

namespace {

constexpr TextId kBought{203070006}, kDiscount{203090015};
constexpr Color kAffordable = Color::Rgba(0xFFFFFFFF);
constexpr Color kShort = Color::Rgba(0xCB3E3EFF);

int Held(int resType) {
    return SysPluginResource::Instance()->GetResourceValue(resType);
}

}  // namespace

void UICommerceItem::SetUp(int type, int index) {
    m_type = type;
    m_Idx = index;
    Item = Child<UIItemIcon>("ItemIconLarge");
    Item->SetUp();
    LabelDiscount = Child<ui::Label>("Discount/Label");
    BtnBuy = Child<UniversalButton>("Btn_Buy/UniversalButton");
    BtnBuy->SetUp();
    if (const Ref<ui::ScrollView> scroll = GetNode()->FindInParents<ui::ScrollView>()) Item->SetDragScrollView(scroll);
    BtnBuy->SetEnoughClr(kAffordable, kShort);
    SetActive(true);
    UpdateItem();
}

void UICommerceItem::UpdateItem() {
    const auto& sections = CommerceMgr::Instance().mDataDic();
    const auto section = sections.find(static_cast<CommerceMgr::EResourceType>(m_type));
    m_Buying = false;
    // A slot with no offer behind it stops here: in a section of 3 offers, index 3 fills nothing
    // and its m_data stays as it was, which is empty on a new slot.
    if (section == sections.end() || m_Idx >= static_cast<int>(section->second.size())) return;
    m_data = section->second.at(m_Idx);
    const Maybe<ItemData> item = SysPluginData::GetItemData(m_data->mItemId);
    Item->SetItemData(item);
    Item->SetCount(m_data->mCount);
    if (item) {
        // The handler runs after this method has returned, so it holds its own copy of the row.
        Item->SetClickEvent({this, [this, row = *item] { ItemHint(row, Item->GetNode()); }});
    }
    BtnBuy->ShowIconTextValue(m_data->mStoreType, "",
                              Format::LongValueFormat(static_cast<int64_t>(m_data->mStoreValue)));
    // This only marks the price as affordable or short; BuyItem compares the amounts again, since
    // they can change before the tap.
    BtnBuy->IsValueEnough(Held(m_data->mStoreType) >= m_data->mStoreValue);
    LabelDiscount->SetText(Format::Text(kDiscount, static_cast<int>(m_data->mDisccount)));
    SetAvaliable(m_data->mAvaliable());
}

void UICommerceItem::SetAvaliable(bool available) {
    BtnBuy->OnClickBtn = available ? Action<>{this, &UICommerceItem::BuyItem} : Action<>{};
    BtnBuy->SetStatus(available ? ButtonEnum::GREEN : ButtonEnum::GRAY);
}

void UICommerceItem::ItemHint(const ItemData& item, Ref<Node> anchor) {
    HintIconFormat::ItemHint(item, anchor, ui::Pivot::Left, false);
}

void UICommerceItem::BuyItem() {
    // Grey as the finger came down, while a purchase waited, Buy buys nothing, though a refusal lit it meanwhile.
    if (!m_data || m_Buying || BtnBuy->PressedGrey()) return;
    // A Buy cut off at the list's edge brings its price into view and pays nothing: once the player has asked not to
    // be asked before credits are spent, the button is all that names the price.
    if (!ShowsWholeElseReveal(BtnBuy->GetNode())) return;
    // Credits return here, before the check of the held amount, which thus covers the other
    // currencies only.
    if (m_data->mStoreType == ResourceType::CREDIT) {
        return CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, m_data->mStoreValue,
                                               {this, [this](int) { SendPurchase(); }});
    }
    // Holding exactly the price is enough: at a price of 500, holding 500 buys and holding 499
    // opens the pop-up.
    if (Held(m_data->mStoreType) < m_data->mStoreValue) return OpenResourcePopUp();
    SendPurchase();
}

void UICommerceItem::SendPurchase() {
    // The confirmation answers later than BuyItem's own checks, so the state is tested again.
    if (!m_data || m_Buying) return;
    // Raised before the request goes out, so that an answer arriving within the call would clear
    // it last and not be overwritten.
    m_Buying = true;
    // Until the answer the offer takes no other tap, and shows it.
    BtnBuy->SetStatus(ButtonEnum::GRAY);
    CommerceMgr::Instance().BuyItem(m_data->mStoreId, {this, &UICommerceItem::OnBought});
}

void UICommerceItem::OnBought(int result) {
    m_Buying = false;
    if (result != kResultSuccess) {
        // A refusal gives back the look and the handler that the offer's own availability calls
        // for.
        SetAvaliable(m_data->mAvaliable());
        return Msg::ShowResult(result);
    }
    // An item's name as the bag words it, with the amount that some names hold ("500 Captain XP").
    Msg::Show(
        Format::Text(kBought, TableValueFormat::_TableValueFormat_ItemData_Name(m_data->mItemId), m_data->mCount));
    // The bought offer is closed at once, without waiting for the next UpdateItem.
    SetAvaliable(false);
}

void UICommerceItem::OpenResourcePopUp() const {
    // The callback has no owner and may run after this item is gone, so it holds these two values
    // and touches no member.
    const int type = m_data->mStoreType;
    const int value = m_data->mStoreValue;
    FlowMgr::instance->LoadScene(Scene::UseSpeedUP, nullptr,
                                 SceneCallback::Ownerless([type, value](Ref<engine::Scene> scene) {
                                     const Ref<PopSpeedup> popUp = scene ? scene->FindComponent<PopSpeedup>() : nullptr;
                                     if (!popUp) return FlowMgr::instance->UnLoadScene(Scene::UseSpeedUP);
                                     PopSpeedup::NeedTypeArray = {type};
                                     PopSpeedup::NeedValueArray = {value};
                                     popUp->ShowResourceUsePage({type}, {value}, 0, true);
                                     // On the way back from the pop-up the offers are drawn again,
                                     // so their prices are judged against the new amounts.
                                     // UICommerceMain clears mUIMain when it closes, and then no
                                     // callback is set.
                                     if (const Ref<UICommerceMain> window = CommerceMgr::Instance().mUIMain)
                                         popUp->SetBackCallback({window, &UICommerceMain::SetItemList});
                                 }));
}
