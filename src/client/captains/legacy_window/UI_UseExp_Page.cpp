/*
 * Lets the player spend experience items on one captain. Init lists the owned items as rows, and a
 * row either uses one item at once or opens a chooser scene that hands a count to ContinousUse.
 * Both ways end in CaptainAddExp, whose result reaches the static AddExpCB, which finds the page
 * through instance and redraws the captain. InitHeroDataByCaptainInsID sets the captain that all
 * of these calls act on.
 */
#include "client/captains/legacy_window/UI_UseExp_Page.h"

#include "client/captains/legacy_window/Exp_Item_Row.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/UI_ItemSelectCount.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_UseExp_Page);

namespace {

constexpr std::string_view kRowPath = "prefabs/Hero/Exp_Item_Row";
constexpr TextId kNoItems{206000068};
constexpr TextId kTitle{561};
constexpr TextId kUse{102002001};
constexpr TextId kUseSeveral{102002002};
constexpr TextId kCancel{100004002};
constexpr TextId kItemUsed{199000018};
constexpr TextId kUseRefused{955000130};
constexpr int kChooserDepth = 1460;
constexpr int kSuccess = 53;

// Two codes count as success, 53 and 0. AddExpCB treats any other code as a refusal.
bool Succeeded(int result) {
    return result == kSuccess || result == 0;
}

}  // namespace

void UI_UseExp_Page::ObjInit() {
    Level = Child<ui::Label>("Hero_Data/Level");
    Hero_name = Child<ui::Label>("Hero_Data/Hero_name");
    Exp = Child<ui::Label>("Hero_Data/Exp");
    Hero_Img = Child<ui::Sprite>("Hero_Data/Hero_Img");
    Item_scroll = Child<SimpleScrollView>("Item_scroll");
    exp_progress = Child<ui::ProgressBar>("Hero_Data/ProgressBar");
    NoItem = Child("NoItem");
    Exp_Item_Row_prefab = LoadPart(kRowPath);
}

void UI_UseExp_Page::Init() {
    // Has to be set before InitExpItem, because the item list arrives in a static callback that
    // can reach the page through this pointer alone.
    instance = this;
    TextInit();
    BtnInit();
    if (top) {
        // The back handler is handed over here, so the owner has to register it before Init.
        top->RegisterOnBack(_OnBack);
        top->SetTitleText(Format::GetTextData(kTitle));
    }
    Item_scroll->SetUp();
    InitExpItem();
}

void UI_UseExp_Page::TextInit() {
    NoItem->Child<ui::Label>("Label")->SetText(Format::GetTextData(kNoItems));
}

void UI_UseExp_Page::InitExpItem() {
    ExpDataInit();
    // With nothing to list, the notice is shown and no rows are built.
    if (exp_item_list.empty()) return NoItem->SetActive(true);
    ExpItemSpawn();
    NoItem->SetActive(false);
}

// The core lists the items before this returns.
void UI_UseExp_Page::ExpDataInit() {
    SysPluginData::GetItemListByResType(EXPItemResType, CoreCallback<&UI_UseExp_Page::OnRespGetExpItemList>);
}

void UI_UseExp_Page::OnRespGetExpItemList(std::span<const int> ids) {
    // A static callback has no page of its own, so an answer without an open page is logged and
    // dropped.
    if (!instance) return engine::Log::Error("OnRespGetExpItemList::_instance is null !!");
    if (!ids.empty()) instance->RefreshItemList(ids);
}

void UI_UseExp_Page::RefreshItemList(std::span<const int> ids) {
    // Clearing first keeps a second answer from listing the same items twice.
    exp_item_list.clear();
    for (const int id : ids) {
        const Maybe<ItemData> item = SysPluginData::GetItemData(id);
        // An item needs both a record and an amount owned. Of the ids 11, 12 and 13, where 12 is
        // used up and 13 has no record, just 11 is listed.
        if (item && SysPluginResource::Instance()->GetResourceValue(item->m_ID) != 0) exp_item_list.push_back(*item);
    }
}

void UI_UseExp_Page::ExpItemSpawn() {
    // The handles are dropped together with the rows, so LowerCount works on the rows now in the
    // list.
    item_modlist.clear();
    Item_scroll->ClearAllItem();
    for (const ItemData& item : exp_item_list) {
        const Ref<Node> node = Exp_Item_Row_prefab->Clone(Item_scroll->GetNode());
        node->SetActive(true);
        const Ref<Exp_Item_Row> row = node->GetComponent<Exp_Item_Row>();
        // The row has its item, amount and both click handlers before its Init runs, so Init can
        // use them.
        row->SetItemDataAndAmout(item, SysPluginResource::Instance()->GetResourceValue(item.m_ID));
        row->RegisterUseClick({this, &UI_UseExp_Page::SingleUseExp});
        row->RegisterContinuously_UseClick({this, &UI_UseExp_Page::ShowContinuously_UsePage});
        row->Init();
        item_modlist.push_back(row);
        Item_scroll->AddItem(node);
    }
    // One layout after the loop places all the rows.
    Item_scroll->TableReposition();
}

void UI_UseExp_Page::InitHeroDataByCaptainInsID(int id) {
    DataInitByCaptainInsID(id);
    // Without a type record the portrait, name and level keep what they showed before.
    if (!_type_data) return;
    SetHeroImg(_type_data->m_Portrait);
    SetHeroName(SysPlugin::Sys_GetTextData(TextId{_type_data->m_NameID}));
    SetExpAndLV();
}

void UI_UseExp_Page::DataInitByCaptainInsID(int id) {
    CaptainInsID = id;
    _ins = SysPluginCaptain::GetCaptainInstance(id);
    // If no instance has this id, the id itself is looked up as a data id, so a captain without an
    // instance can still be shown.
    _data = SysPluginData::GetCaptainData(_ins ? _ins->m_DataID : id);
    _type_data = _data ? SysPluginData::GetCaptainTypeData(_data->m_CaptainType) : Maybe<CaptainTypeData>{};
}

void UI_UseExp_Page::SetHeroImg(std::string_view sprite) {
    Hero_Img->SetSprite(sprite);
}

void UI_UseExp_Page::SetHeroName(std::string_view name) {
    Hero_name->SetText(name);
}

void UI_UseExp_Page::SetLevel(int level) {
    Level->SetText(std::to_string(level));
}

void UI_UseExp_Page::SetExpAndLV() {
    int level = 0, from = 0, to = 0, shown = 0;
    SysPluginCaptain::GetGaptainExpRange(CaptainInsID, level, from, to, shown);
    SetLevel(level);
    // The bar measures the span of the current level and not the total. With from 100 and to 250
    // the span is 150, and a shown value of 30 reads as 30 of 150.
    SetExpText(shown, to - from);
}

// A level with no span shows a full bar.
void UI_UseExp_Page::SetExpText(int now, int max) {
    Exp->SetText("[FFAE00]" + Format::ValueFormat(now) + "[-]/" + Format::ValueFormat(max) + "XP");
    // The casts matter: 30 / 150 in whole numbers is 0, while as floats it fills a fifth of the
    // bar. Testing max first avoids a division by zero.
    exp_progress->SetValue(max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 1.0f);
}

void UI_UseExp_Page::LowerCount(int itemId, int count) {
    // Changes the rows on screen and leaves exp_item_list as it is.
    for (const Ref<Exp_Item_Row>& row : item_modlist) {
        if (row && row->GetItemDataID() == itemId) row->MinusItemAmount(count);
    }
}

void UI_UseExp_Page::SingleUseExp(int itemId) {
    // The row's count drops as soon as the call returns true, before AddExpCB has reported a
    // result. If it returns false, the count stays.
    if (SysPluginCaptain::CaptainAddExp(CaptainInsID, itemId, 1, CoreCallback<&UI_UseExp_Page::AddExpCB>)) {
        LowerCount(itemId, 1);
    }
}

// The chooser caps the count at what is owned.
void UI_UseExp_Page::ContinousUse(std::vector<int> parameters, int count) {
    if (parameters.empty() || count <= 0) return;
    // The id travels in the list that ShowPage gave to the chooser, as its first entry.
    const int itemId = parameters.front();
    const int owned = SysPluginResource::Instance()->GetResourceValue(itemId);
    // The amount owned is read again, because it may have changed while the chooser was open. A
    // count of 10 with 4 owned sends 4, and with none owned nothing is sent.
    count = std::min(count, owned);
    if (count <= 0) return;
    if (SysPluginCaptain::CaptainAddExp(CaptainInsID, itemId, count, CoreCallback<&UI_UseExp_Page::AddExpCB>)) {
        LowerCount(itemId, count);
    }
}

// A used item is told by its name, as wherever the player uses one.
void UI_UseExp_Page::AddExpCB(int result, int, int itemID) {
    if (!Succeeded(result)) return Msg::ShowRefusal(kUseRefused, result);
    if (SysPluginData::GetItemData(itemID))
        Msg::Show(Format::Text(kItemUsed, TableValueFormat::_TableValueFormat_ItemData_Name(itemID)));
    // The page may be gone when the result arrives. The message is shown all the same, and just
    // the redraw is skipped. It redraws the captain the page holds now, which need not be the one
    // that got the item.
    if (instance) instance->InitHeroDataByCaptainInsID(instance->CaptainInsID);
}

void UI_UseExp_Page::ShowContinuously_UsePage(int itemId) {
    // Kept in a field because the scene arrives later through ShowPageCB, which is given the scene
    // but not the item.
    Continuously_UseItemID = itemId;
    FlowMgr::instance->LoadScene(Scene::ItemSelectCount, nullptr, {this, &UI_UseExp_Page::ShowPageCB});
}

void UI_UseExp_Page::ShowPageCB(Ref<engine::Scene> scene) {
    itemSelectTool = scene ? scene->FindComponent<UI_ItemSelectCount>() : nullptr;
    // A scene without the chooser is unloaded again, so it does not stay open with nothing to use.
    if (!itemSelectTool) return FlowMgr::instance->UnLoadScene(Scene::ItemSelectCount);
    ShowPage();
}

void UI_UseExp_Page::ShowPage() {
    const Maybe<ItemData> item = SysPluginData::GetItemData(Continuously_UseItemID);
    if (!item || !itemSelectTool) return;
    // Passed on to the chooser next to the amount owned. It stays 0 if the call does not fill it.
    int useful = 0;
    SysPluginCaptain::GetGaptainGoTopExp(CaptainInsID, item->m_ID, useful);
    const int owned = SysPluginResource::Instance()->GetResourceValue(item->m_ID);
    // The list with the one item id is what ContinousUse reads the id from, so the item has to
    // stay its first entry.
    itemSelectTool->ShowPage({item->m_ID}, ItemSelectBehavior::USE, "Icons/Item/" + std::string(item->m_IconName),
                             ResourceType::GetSpriteName(item->m_ResourceType), Format::GetTextData(kUseSeveral),
                             TableValueFormat::_TableValueFormat_ItemData_Name(item->m_ID), Format::GetTextData(kUse),
                             Format::GetTextData(kCancel), owned, 1.0f, {this, &UI_UseExp_Page::ContinousUse}, useful,
                             0, false, "", kChooserDepth);
}
