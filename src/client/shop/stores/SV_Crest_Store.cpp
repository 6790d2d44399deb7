/*
 * Runs one screen as either a shop or the player's bag, with a resource strip, tabs, a list and a
 * right-hand panel for the selected entry. CurStoreKind sets the kind, and nearly everything after
 * it branches on that: SelectedID is a store row's id in the shop but an item's id in the bag, and
 * GetItemData turns either into the item. SetTarget takes a selection and resets the count; taps,
 * held buttons and typing then change SelectedCount, and UpdateBuyCondiction redraws the panel
 * from it. ClickBuy sends a trade once confirmed, and the core's answer reaches the static
 * RecvStoreTrade, which finds the screen through instance.
 */
#include "client/shop/stores/SV_Crest_Store.h"
#include "client/core_bridge/TextId.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/FireworkManager.h"
#include "client/home/MyHome.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/shop/HeldItems.h"
#include "client/shop/cash_shop/UIShopInfoMain.h"
#include "client/shop/cash_shop/UIShopInfoMainPage.h"
#include "client/shop/stores/SV_Crest_Store_ItemList.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/counts/Digit_UIInput.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/RedpointType.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT(SV_Crest_Store);

namespace {

constexpr TextId kStoreTitle{501000008}, kBagTitle{200000003}, kOwned{203070003}, kBuyFor{203070004};
constexpr TextId kBought{203070006}, kMax{102002004};

/// The kinds of a captain's items that the bag holds but cannot use: a captain's own medals, the medals traded for
/// any captain's, and the star insignia of the three qualities.
constexpr int kCaptainMedal = 73, kAnyCaptainMedal = 74, kFirstStarInsignia = 75, kLastStarInsignia = 77;
constexpr TextId kExpUsedIn{210001006}, kMedalUsedIn{210001007}, kAnyMedalUsedIn{210001008}, kInsigniaUsedIn{210001009};

/// Where a captain's item is spent, or 0 for an item of another kind.
TextId UsedInText(int resourceType) {
    if (resourceType == ResourceType::SPECIAL_CAPTAIN_EXP) return kExpUsedIn;
    if (resourceType == kCaptainMedal) return kMedalUsedIn;
    if (resourceType == kAnyCaptainMedal) return kAnyMedalUsedIn;
    // Both ends count: type 76 lies within 75 to 77 and gets the insignia text, while 78 falls
    // through to 0, on which ShowUsedIn hides its label.
    if (resourceType >= kFirstStarInsignia && resourceType <= kLastStarInsignia) return kInsigniaUsedIn;
    return 0;
}
// Caps GetMaxUseAmount for gift boxes and effect items only; items of other kinds can be used up
// to the number held.
constexpr int kMostBoxesAtOnce = 15;
constexpr int kGemStore = 4;
// The slots are filled in two ways: 0 to 3 by the loop over kShortResources, 4 and 5 by their own
// lines in UpdataResource. A change of this count has to be matched there and in the layout's
// Resource_1 to Resource_6.
constexpr int kResourceSlots = 6;
/// The strip shows iron, helium, dark matter and gold in short, then stars and credits in full.
constexpr std::array<int, 4> kShortResources = {ResourceType::IRON, ResourceType::HE3, ResourceType::DARMATTER,
                                                ResourceType::GOLD};

}  // namespace

// Opening

void SV_Crest_Store::OnCreated() {
    instance = this;
    SetUp();
    SysPluginGalaxy::RegistSummonObjCallBack();
}

void SV_Crest_Store::OnDestroyed() {
    // A store that is no longer the current one must not clear the instance of the one that took
    // its place.
    if (instance != this) return;
    instance = nullptr;
    if (m_MovingItem != 0) ListenForRandomMove(false);
}

// The order matters: InitTarget ends with UpdataResource, which writes into Label_Resource, so the
// strip's labels are looked up before it. The lists are fetched here too, since CurStoreKind uses
// ItemList at once.
void SV_Crest_Store::SetUp() {
    _Cpn = Child<UI_TitleController>("Panel_Main/Static/Top04");
    _Cpn->RegisterOnBack(nullptr);
    _Cpn->RegisterOnClose({this, &SV_Crest_Store::OnClickCloseBtn});
    _Cpn->SetUp(false);
    _Cpn->SetBackButtonEnable(false);
    for (int slot = 0; slot < kResourceSlots; ++slot) {
        const Ref<Node> holder = Child(Format::Fill("Panel_Main/Resource/Resource_{0}", slot + 1));
        Label_Resource.at(slot) = holder->GetComponent<ui::Label>();
        // A slot's node may be the label itself or only hold one in a child named Label; both
        // layouts are accepted.
        if (!Label_Resource.at(slot)) Label_Resource.at(slot) = holder->Child<ui::Label>("Label");
    }
    if (const Ref<Node> plus = Find("Panel_Main/Resource/Btn_Plus")) {
        ui::Listen(plus).click = {this, [this](Ref<Node>) {
                                      Taps::PlayConfirm();
                                      ClickAddCredit();
                                  }};
    }
    const Ref<Node> tabTemplate = ResourcesLoader::Instance()->GetAssetObject<Node>("UI/Common/TabButton_02");
    for (int tab = 0; tab < TYPE_MAX; ++tab) {
        const Ref<Node> holder = Child(Format::Fill("Panel_Main/Panel_Top/Type/Type_{0}", tab + 1));
        const Ref<Node> button = tabTemplate->Clone(holder);
        button->SetName("TabButton_02");
        button->SetActive(true);
        // The tabs share their row by their words: speed-ups take the widest. A tab's parts keep their margins.
        const Ref<ui::Widget> face = button->Child<ui::Widget>(".");
        // Taken before the face is resized, since afterwards the difference would be zero. A
        // holder 220 wide with a face 180 wide gives 40, so a label 120 wide inside it becomes 160
        // and keeps the same space at its sides.
        const Vec2 grow = holder->Child<ui::Widget>(".")->Size() - face->Size();
        face->SetSize(face->Size() + grow);
        for (const char* part : {"Img", "TabSelected", "Label"}) {
            const Ref<ui::Widget> widget = button->Child<ui::Widget>(part);
            widget->SetSize(widget->Size() + grow);
        }
        SetTextAt(button, "Label", Format::GetTextData(TypeNameID.at(tab)));
        ShowAt(button, "TabSelected", false);
        // The tab's index is captured by value because the loop variable is gone by the time of a
        // tap. Whether the tap means shop or bag is decided then, in ClickTab, as the kind is not
        // fixed while the tabs are built.
        ui::Listen(button).click = {this, [this, tab](Ref<Node>) {
                                        Taps::PlayConfirm();
                                        ClickTab(tab);
                                    }};
        Button_Type.at(tab) = button;
    }
    InitTarget();
    ItemList = Child("Panel_Main/Panel_List")->GetOrAddComponent<SV_Crest_Store_ItemList>();
    ItemOptional = Child("Panel_Main/Panel_Optional")->GetOrAddComponent<SV_Crest_Store_Optional_ItemList>();
    ItemOptional->GetNode()->SetActive(false);
}

Ref<SV_Crest_Store_ItemList> SV_Crest_Store::List() const {
    return ItemList;
}

Ref<SV_Crest_Store_Optional_ItemList> SV_Crest_Store::Optional() const {
    return ItemOptional;
}

// The shop's row and the bag's row share these handlers; ClickCountAdd and ClickCountSub look at
// the store's kind to pick the input to refresh. A row without one of the buttons is accepted.
void SV_Crest_Store::BindCountButtons(const Ref<Node>& row) {
    const auto bind = [this](const Ref<Node>& button, bool add) {
        if (!button) return;
        ui::Listener& listen = ui::Listen(button);
        listen.click = {this, [this, add](Ref<Node>) {
                            Taps::PlayConfirm();
                            add ? ClickCountAdd() : ClickCountSub();
                        }};
        // A press only tells m_Held that the button went down or up; the steps of a held button
        // are taken in OnFrame.
        listen.press = {this, add ? &SV_Crest_Store::PressCountAdd : &SV_Crest_Store::PressCountMinus};
        listen.bBlockMultiClick = false;
    };
    bind(row->Find("Btn_Plus"), true);
    bind(row->Find("Btn_Minus"), false);
}

// Looks up the controls of both the shop and the bag once, whatever the kind will be; CurStoreKind
// later shows one set and hides the other.
void SV_Crest_Store::InitTarget() {
    const Ref<Node> target = Child("Panel_Main/Panel_Right");
    m_ItemIconCs = target->Child("Target/ItemIcon")->GetOrAddComponent<UIItemIcon>();
    m_ItemIconCs->SetUp();
    InfoLabelCount = target->Child<ui::Label>("Target/Name");
    InfoLabelDescript = target->Child<ui::Label>("Target/Description");
    OwnLabelCount = target->Child<ui::Label>("Target/Owned");

    Obj_ShopCount = target->Child("ShopCount");
    // The count shows in its input; a layout may repeat it in a label.
    CountLabelCnt = engine::FindOptional<ui::Label>(Obj_ShopCount, "Count/Label");
    DInput_Count = Obj_ShopCount->Child("Count/Input")->GetOrAddComponent<Digit_UIInput>();
    BindCountButtons(Obj_ShopCount);
    // Index 0 is the normal look and index 1 the grey one. ShowCountLooks relies on this order in
    // all four arrays.
    SpritePlus = {Obj_ShopCount->Child("Btn_Plus/Bg"), Obj_ShopCount->Child("Btn_Plus/Bg_Gray")};
    SpriteMinus = {Obj_ShopCount->Child("Btn_Minus/Bg"), Obj_ShopCount->Child("Btn_Minus/Bg_Gray")};
    UniversalButton_Buy = target->Child<UniversalButton>("Buy/UniversalButton");
    UniversalButton_Buy->SetUp(ButtonEnum::GREEN, {this, &SV_Crest_Store::ClickBuy});

    Wid_ItemPackage = target->Child("ItemPackage");
    m_UsedInLabel = target->Child<ui::Label>("UsedIn");
    Obj_ItemPackageCount = Wid_ItemPackage->Child("Count");
    BindCountButtons(Obj_ItemPackageCount);
    Sp_ItemPackagePlus = {Obj_ItemPackageCount->Child("Btn_Plus/Bg"), Obj_ItemPackageCount->Child("Btn_Plus/Bg_Gray")};
    Sp_ItemPackageMinus = {Obj_ItemPackageCount->Child("Btn_Minus/Bg"),
                           Obj_ItemPackageCount->Child("Btn_Minus/Bg_Gray")};
    DInput_ItemPackageCount = Obj_ItemPackageCount->Child("Input")->GetOrAddComponent<Digit_UIInput>();
    UniversalButton_UseItem = Wid_ItemPackage->Child<UniversalButton>("Use/UniversalButton");
    UniversalButton_UseItem->SetUp();
    SetupDefaultItemClickEvent();
    const Ref<Node> max = Obj_ItemPackageCount->Child("Btn_Max");
    // Kept as a widget because its grey state is also the test by which OnClickBuy_Max ignores a
    // tap.
    m_MaxButton = max->GetComponent<ui::Widget>();
    ui::Listen(max).click = {this, &SV_Crest_Store::OnClickBuy_Max};
    SetTextAt(max, "Label", Format::GetTextData(kMax));

    Wid_Panel_Right = target->GetOrAddComponent<ui::Widget>();
    // The panel starts fully transparent and stays so until SwitchPanel_Right(true), so its
    // unfilled labels are not seen before that.
    Wid_Panel_Right->SetAlpha(0);
    UpdataResource();
}

void SV_Crest_Store::CurStoreKind(int kind) {
    // Set before anything else, as GetItemData, SelectedRow and the count handlers all read it.
    _CurStoreKind = kind;
    const bool shop = kind == KIND_SHOP;
    if (kind == KIND_SHOP || kind == KIND_ITEMPACKAGE) {
        Obj_ShopCount->SetActive(shop);
        UniversalButton_Buy->GetNode()->Parent()->SetActive(shop);
        Wid_ItemPackage->SetActive(!shop);
        // The bag's ids are gathered before ItemList->SetUp below, so GetItemIdByTab can already
        // answer while the list sets itself up.
        if (!shop) SetupItemDataCache();
        // The items that came since the bag was last opened are seen now: the HUD's red point for them goes.
        if (!shop && RedPointMgr::instance) RedPointMgr::instance->Clear(RedpointType::NEWITEM, -1, -1);
        _Cpn->SetTitleText(Format::GetTextData(shop ? kStoreTitle : kBagTitle));
    }
    ItemList->SetUp();
}

// The bag's items

void SV_Crest_Store::SetupItemDataCache() {
    // Safe to repeat, as ClickType does on each change of tab: an id already known to its tab is
    // not added again, and the ids keep the order in which they were first met. Nothing is taken
    // out here, so an id stays after its item has been used up.
    ForEachHeldItemByTab([this](int itemID, int tab) {
        std::vector<int>& ids = Dic_ItemPackage[tab];
        if (std::ranges::count(ids, itemID) == 0) ids.push_back(itemID);
    });
}

bool SV_Crest_Store::GetItemIdByTab(int aTabs, std::vector<int>& itemIdAy) const {
    const auto found = Dic_ItemPackage.find(aTabs);
    // False means that no item was ever gathered for this tab; the caller's vector is then left as
    // it was.
    if (found == Dic_ItemPackage.end()) return false;
    itemIdAy = found->second;
    return true;
}

int SV_Crest_Store::CurSelectItemTotalNums() const {
    // Read afresh from the resources on each call, so it needs no update after a trade or a use.
    return SysPluginResource::Instance()->GetResourceValue(GetItemData().m_ID);
}

int SV_Crest_Store::GetMaxUseAmount() const {
    const ItemData item = GetItemData();
    const int owned = CurSelectItemTotalNums();
    const bool boxes =
        item.m_ResourceType == ResourceType::GIFT_BOX || item.m_ResourceType == ResourceType::EFFECT_ITEM;
    // With 40 gift boxes held this gives 15, with 9 it gives 9. It can be 0 when nothing is held,
    // so callers that need a count raise it to 1 themselves.
    return boxes ? std::min(owned, kMostBoxesAtOnce) : owned;
}

Maybe<TableStoreData> SV_Crest_Store::SelectedRow() const {
    // Empty in the bag, where SelectedID is an item's id and would name an unrelated row. Callers
    // take an empty row as having no price and nothing to buy.
    return _CurStoreKind == KIND_SHOP ? SysPluginShop::GetStoreData(SelectedID) : Maybe<TableStoreData>();
}

// The one place that resolves SelectedID for both kinds. An id that leads to no item gives a
// default ItemData, so callers use the result without a check.
ItemData SV_Crest_Store::GetItemData() const {
    Maybe<ItemData> item;
    if (_CurStoreKind == KIND_SHOP) {
        if (const Maybe<TableStoreData> row = SelectedRow()) item = SysPluginData::GetItemData(row->m_SellItemID);
    } else if (_CurStoreKind == KIND_ITEMPACKAGE) {
        item = SysPluginData::GetItemData(SelectedID);
    }
    return item ? *item : ItemData{};
}

int SV_Crest_Store::TradeResource() const {
    // The currency belongs to the store, not to the row: the row names its sell group, and the
    // group's entry names the resource it trades in. If either is not found the result is 0.
    const Maybe<TableStoreData> row = SelectedRow();
    const Maybe<TableStoreTypeData> store =
        row ? SysPluginShop::GetStoreTypeData(row->m_SellGroup) : Maybe<TableStoreTypeData>();
    return store ? store->m_TradeResurceType : 0;
}

// Tabs and selection

Ref<Node> SV_Crest_Store::TabButton(int Idx) const {
    // An index out of range gives an empty reference, so ClickType can ask for the former tab
    // without first checking SelectedType.
    return Idx >= 0 && Idx < TYPE_MAX ? Button_Type.at(Idx) : Ref<Node>();
}

void SV_Crest_Store::ClickTab(int Idx) {
    // In the bag the list handles the tab by itself; only the shop goes through ClickType, with 0
    // for no particular item.
    if (_CurStoreKind == KIND_ITEMPACKAGE) return ItemList->InitList(Idx);
    ClickType(Idx, 0);
}

void SV_Crest_Store::ClickType(int Idx, int ItemID) {
    if (Idx < 0 || Idx >= TYPE_MAX) return;
    SetupItemDataCache();
    // The former tab is put back before SelectedType is overwritten, as both its button and its
    // name are found through it. A tap on the tab already chosen clears it here and marks it again
    // below.
    if (const Ref<Node> old = TabButton(SelectedType)) {
        ShowAt(old, "TabSelected", false);
        SetTextAt(old, "Label", Format::GetTextData(TypeNameID.at(SelectedType)));
    }
    SelectedType = Idx;
    ItemList->ChangeType(SelectedType, false);
    const Ref<Node> chosen = TabButton(SelectedType);
    ShowAt(chosen, "TabSelected", true);
    // The [b] prefix marks the chosen tab's words, which is why the former tab was given its plain
    // text again above.
    SetTextAt(chosen, "Label", Format::Fill("[b]{0}", Format::GetTextData(TypeNameID.at(SelectedType))));
    // Comes after ChangeType, so that the item is looked for among the goods of the new tab and
    // not of the former one.
    if (ItemID != 0) ItemList->SelectItem(ItemID);
}

void SV_Crest_Store::SetTarget(int id) {
    // SelectedID has to be set before GetItemData is called, as that reads it. The count goes back
    // to 1, so a number chosen for one entry is never carried over to the next.
    SelectedID = id;
    SelectedCount = 1;
    const ItemData item = GetItemData();
    m_ItemIconCs->SetItemData(item);
    const int owned = SysPluginResource::Instance()->GetResourceValue(item.m_ID);
    // Typing changes only the count, held at 1 or more so that an emptied or zero input cannot ask
    // for nothing. The price and the buttons follow on submission, through UpdateBuyCondiction.
    const Action<int> typed = {this, [this](int value) { SelectedCount = std::max(1, value); }};
    const Action<> submitted = {this, &SV_Crest_Store::UpdateBuyCondiction};
    // Both inputs are set up whatever the kind, since only one of them shows. Raising the bound to
    // 1 keeps it usable when the limit is already reached or, in the bag, when none is held.
    DInput_Count->Setup(std::max(1, item.m_ResourceLimit - 1 - owned), typed, submitted, 1);
    DInput_ItemPackageCount->Setup(std::max(1, GetMaxUseAmount()), typed, submitted, 1);
    InfoLabelCount->SetText("[b]" + TableValueFormat::_TableValueFormat_ItemData_Name(item.m_ID));
    InfoLabelDescript->SetText(TableValueFormat::_TableValueFormat_ItemData_Description(item.m_ID));
    SetTextIfPresent(CountLabelCnt, std::to_string(SelectedCount));
    OwnLabelCount->SetText(Format::Text(kOwned, Format::ValueFormat(owned)));
    if (_CurStoreKind == KIND_SHOP) ShowPrice();
    UpdateBuyCondiction();
    DInput_Count->UpdateUIInputValue(false, SelectedCount);
    DInput_ItemPackageCount->UpdateUIInputValue(false, SelectedCount);
    SetItemCoolDown(item);
}

void SV_Crest_Store::ShowPrice() {
    const Maybe<TableStoreData> row = SelectedRow();
    if (!row) return;
    // The price is for the whole count: 3 pieces at 250 show 750, in the currency that
    // TradeResource finds.
    UniversalButton_Buy->ShowIconTextValue(TradeResource(), Format::GetTextData(kBuyFor),
                                           Format::ValueFormat(SelectedCount * row->m_TradeItemValue));
}

// Counting

void SV_Crest_Store::ClickCountAdd() {
    const ItemData item = GetItemData();
    if (_CurStoreKind == KIND_ITEMPACKAGE) {
        // In the bag both the item's limit and GetMaxUseAmount bind: with 40 gift boxes held the
        // count stops at 15. The input is written again even when the count stays.
        if (SelectedCount < item.m_ResourceLimit && SelectedCount < GetMaxUseAmount()) ++SelectedCount;
        DInput_ItemPackageCount->UpdateUIInputValue(false, SelectedCount);
    } else {
        const int owned = SysPluginResource::Instance()->GetResourceValue(item.m_ID);
        // What is held counts towards the limit. With a limit of 100 and 97 held, a count of 2 may
        // rise to 3, since 97 + 2 + 1 is 100; the next step would make 101 and is ignored.
        if (owned + SelectedCount + 1 <= item.m_ResourceLimit) ++SelectedCount;
        SetTextIfPresent(CountLabelCnt, Format::Fill("[b]{0}", SelectedCount));
        DInput_Count->UpdateUIInputValue(false, SelectedCount);
    }
    UpdateBuyCondiction();
}

void SV_Crest_Store::ClickCountSub() {
    // A count of 1 is the least, so the handler leaves before touching any label or input.
    if (SelectedCount - 1 < 1) return;
    --SelectedCount;
    if (_CurStoreKind == KIND_ITEMPACKAGE) {
        DInput_ItemPackageCount->UpdateUIInputValue(false, SelectedCount);
    } else {
        SetTextIfPresent(CountLabelCnt, std::to_string(SelectedCount));
        DInput_Count->UpdateUIInputValue(false, SelectedCount);
    }
    UpdateBuyCondiction();
}

void SV_Crest_Store::PressCountAdd(Ref<Node>, bool pressed) {
    // The sign carries the direction: 1 here and -1 in PressCountMinus, which OnFrame reads back
    // from Due.
    m_Held.Press(1, pressed);
}

void SV_Crest_Store::PressCountMinus(Ref<Node>, bool pressed) {
    m_Held.Press(-1, pressed);
}

void SV_Crest_Store::OnFrame() {
    // Due gives 0 when no step is owed this frame. Held steps go through the same handlers as taps
    // and so keep the same limits, but without the tap's sound, which is played in
    // BindCountButtons.
    if (const int step = m_Held.Due(Time::Delta())) step > 0 ? ClickCountAdd() : ClickCountSub();
}

void SV_Crest_Store::OnClickBuy_Max(Ref<Node>) {
    // UpdateBuyCondiction greys the button once the count is at its most; a tap then does nothing
    // and makes no sound.
    if (m_MaxButton->IsGrey()) return;
    Taps::PlayConfirm();
    SelectedCount = std::max(1, GetMaxUseAmount());
    DInput_ItemPackageCount->UpdateUIInputValue(false, SelectedCount);
    UpdateBuyCondiction();
}

// Sets all four looks of one row, so passing false throughout hides both buttons. The row is
// chosen by the last argument and the other one is left alone.
void SV_Crest_Store::ShowCountLooks(bool plus, bool greyPlus, bool minus, bool greyMinus, bool bag) {
    const auto& plusLooks = bag ? Sp_ItemPackagePlus : SpritePlus;
    const auto& minusLooks = bag ? Sp_ItemPackageMinus : SpriteMinus;
    ShowIfPresent(plusLooks.at(0), plus);
    ShowIfPresent(plusLooks.at(1), greyPlus);
    ShowIfPresent(minusLooks.at(0), minus);
    ShowIfPresent(minusLooks.at(1), greyMinus);
}

void SV_Crest_Store::UpdateBuyCondiction() {
    // Worked out anew on each call, so a shortage that has passed does not linger; ClickBuy reads
    // the outcome later. This has to run after every change of count, selection or resources.
    BuyCondiction = MODE_NONE;
    const ItemData item = GetItemData();
    const int owned = SysPluginResource::Instance()->GetResourceValue(item.m_ID);
    ShowUsedIn(item);
    if (_CurStoreKind == KIND_SHOP) {
        const Maybe<TableStoreData> row = SelectedRow();
        if (!row) return;
        // The button may still be grey or short from the last call, so it is put back to its good
        // state before the two checks below mark it again.
        UniversalButton_Buy->SetStatus(ButtonEnum::GREEN);
        UniversalButton_Buy->IsValueEnough(true);
        if (SysPluginResource::Instance()->GetResourceValue(TradeResource()) < SelectedCount * row->m_TradeItemValue) {
            BuyCondiction = MODE_NOT_ENOUGH;
            UniversalButton_Buy->IsValueEnough(false);
        }
        // Checked after the price, so the limit wins when both fail: with 99 of 100 held and a
        // count of 3 that is also too dear, the condition ends as MODE_NOT_ALLOWED, while the
        // price stays marked as short.
        if (item.m_ResourceLimit < owned + SelectedCount) {
            BuyCondiction = MODE_NOT_ALLOWED;
            UniversalButton_Buy->SetStatus(ButtonEnum::GRAY);
        }
        ShowPrice();
        const bool full = owned == item.m_ResourceLimit;
        // Below the limit, a count of 1 shows the normal plus with the grey minus, and a count of
        // 2 or more shows both normal looks.
        ShowCountLooks(SelectedCount >= 1, full, SelectedCount >= 2, SelectedCount < 2 || full, false);
        return;
    }
    // Hidden first because the return below leaves before any look is chosen for an item that
    // takes no count.
    ShowCountLooks(false, false, false, false, true);
    // The value of m_Usable picks the layout: 0 shows the use button with its count row, 2 the use
    // button without the row, and 1 hides both, leaving room for the text of ShowUsedIn.
    Wid_ItemPackage->SetActive(item.m_Usable != 1);
    Obj_ItemPackageCount->SetActive(item.m_Usable != 2);
    if (item.m_Usable != 0) return;
    const int most = GetMaxUseAmount();
    // With nothing held the most is 0, and raising it to 1 makes the starting count of 1 already
    // the most, so the button is grey.
    m_MaxButton->SetGrey(SelectedCount >= std::max(1, most));
    if (most >= 2) {
        const bool canAdd = SelectedCount < most && SelectedCount <= item.m_ResourceLimit;
        ShowCountLooks(canAdd, !canAdd, SelectedCount >= 2, SelectedCount < 2, true);
    } else {
        // With one item or none there is no count to choose, so both buttons show grey.
        ShowCountLooks(false, true, false, true, true);
    }
}

void SV_Crest_Store::ShowUsedIn(const ItemData& item) {
    // Only the bag's items with m_Usable 1 get this text, the same ones for which
    // UpdateBuyCondiction hides the use button. Others give 0, which also clears what an earlier
    // selection left.
    const TextId where = _CurStoreKind == KIND_ITEMPACKAGE && item.m_Usable == 1 ? UsedInText(item.m_ResourceType) : 0;
    m_UsedInLabel->GetNode()->SetActive(where != 0);
    if (where != 0) m_UsedInLabel->SetText(Format::GetTextData(where));
}

// Resources and buying

// Back from the credit store that hid it: shown again, and on top of the window stack again, since it shows.
void SV_Crest_Store::ComeBack() {
    if (!GetNode()->IsActive()) GetNode()->SetActive(true);
    UpdataResource();
}

// Only the figures: an answer or a change of the resources while the credit store is over the store leaves it hidden,
// and so off the window stack, under that store.
void SV_Crest_Store::UpdataResource() {
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    for (size_t slot = 0; slot < kShortResources.size(); ++slot) {
        SetTextIfPresent(Label_Resource.at(slot),
                         Format::ValueToSIPrefix(resources->GetResourceValue(kShortResources.at(slot))));
    }
    SetTextIfPresent(Label_Resource.at(4), Format::ValueFormat(resources->GetResourceValue(ResourceType::STAR)));
    SetTextIfPresent(Label_Resource.at(5), Format::ValueFormat(resources->GetResourceValue(ResourceType::CREDIT)));
    // Before a first selection there is nothing to judge. After one, a change in the player's
    // resources may make the chosen count affordable or too dear, so the buy button is judged
    // again.
    if (SelectedID > 0) UpdateBuyCondiction();
}

void SV_Crest_Store::ClickAddCredit() {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->SaveScreen();
    // The way back is registered before the credit store opens and before the task starts:
    // SetRefreshCallBack ends at once, without hiding this store, if no return is pending.
    UIShopInfoMainPage::ComeBackTo({this, &SV_Crest_Store::ComeBack});
    FlowMgr::instance->ShowShopInfoScene(kGemStore);
    Start(SetRefreshCallBack());
}

// Nothing is bought by the tap itself. The trade is sent from the window's callback, and the
// screen changes only when the answer arrives in RecvStoreTrade.
void SV_Crest_Store::ClickBuy() {
    const Maybe<TableStoreData> row = SelectedRow();
    if (!row) return;
    const int group = row->m_SellGroup;
    CreditConfirmWindow::ShowWindow(
        TradeResource(), SelectedCount * row->m_TradeItemValue,
        {this,
         [this, group](int) {
             // The count and the row are those of the moment of the confirmation.
             SentOrTold(SysPluginShop::Store_Trade(group, SelectedID, SelectedCount, 0,
                                                   CoreCallback<&SV_Crest_Store::RecvStoreTrade>));
         }},
        CreditConfirmWindow::kSpend, CreditConfirmWindow::kShortBy);
    // The condition is the one found by the last UpdateBuyCondiction. With enough in hand there is
    // no trip to the credit store to come back from, so no return is registered.
    if (BuyCondiction != MODE_NOT_ENOUGH) return;
    // Get More opens the credit store over this one, which comes back when that closes.
    UIShopInfoMainPage::ComeBackTo({this, &SV_Crest_Store::ComeBack});
    Start(SetRefreshCallBack());
}

void SV_Crest_Store::RecvStoreTrade(int result, int offer, int amount) {
    // The answer may come after the store has closed, in which case it is dropped without a
    // message. The local reference is used throughout, so the whole answer is applied to one and
    // the same store.
    const Ref<SV_Crest_Store> store = instance;
    if (!store) return;
    // A refusal is told in the words of its result, not by its number.
    if (result != GameResult::BASIC_SUCCESS) return Msg::ShowResult(result);
    const ItemData item = store->GetItemData();
    const int owned = SysPluginResource::Instance()->GetResourceValue(item.m_ID);
    store->OwnLabelCount->SetText(Format::Text(kOwned, Format::ValueFormat(owned)));
    store->UpdateBuyCondiction();
    store->UpdataResource();
    // The toast tells what the core gave, which may not be the count that was asked for, of the row that was bought,
    // which the player may have left for another while the answer was on its way.
    const Maybe<TableStoreData> bought = SysPluginShop::GetStoreData(offer);
    // Should the offer's row not be found, the toast falls back on the item selected now.
    const int boughtItem = bought ? bought->m_SellItemID : item.m_ID;
    Msg::Show(Format::Text(kBought, TableValueFormat::_TableValueFormat_ItemData_Name(boughtItem), amount));
}

// The store hides under the credit store only while that will come back to it: one closed before this looked, even
// in the frame that it showed, has shown the store again already, and nothing would show it after.
Task SV_Crest_Store::SetRefreshCallBack() {
    while (!UIShopInfoMain::Instance && UIShopInfoMainPage::WillComeBack()) co_await Wait::Frame();
    // The wait ends either because the credit store is up or because the return is no longer
    // pending; asking again tells the two apart, and only the first hides this store.
    if (UIShopInfoMainPage::WillComeBack()) GetNode()->SetActive(false);
}

void SV_Crest_Store::SwitchPanel_Right(bool value) {
    const float alpha = Wid_Panel_Right->Alpha();
    // Acts only from the ends of the range: a panel at alpha 0.5, neither hidden nor fully shown,
    // is left as it is by both calls.
    if (value && alpha <= 0) Wid_Panel_Right->SetAlpha(1);
    if (!value && alpha >= 1) Wid_Panel_Right->SetAlpha(0);
}

void SV_Crest_Store::RefreshItemInfo(bool bRefreshUnit) {
    // When the last of the selected item is gone its entry can no longer stay selected, so the
    // list is built anew; otherwise the current tab is kept and only refreshed.
    if (CurSelectItemTotalNums() <= 0) {
        ItemList->InitList(-1);
    } else {
        ItemList->ChangeType(SelectedType, bRefreshUnit);
    }
    UpdataResource();
}

// Closing

void SV_Crest_Store::OnClickCloseBtn() {
    FireworkManager::Instance().RecoveryAllUIFirework();
    // One way of closing is taken, not both: an open building panel closes through its own
    // OnClose, and only without one is all the UI closed by FlowMgr.
    if (UI_Home_BuildingInfo::instance) {
        UI_Home_BuildingInfo::instance->OnClose();
    } else if (FlowMgr::instance) {
        FlowMgr::instance->CloseAllUI(true);
    }
    if (MyHome::instance) MyHome::instance->RefreshMyHomeInfo();
    // The hint window is closed separately and last, whichever way was taken above; both the
    // manager and its window may be absent.
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow) {
        PopWindowManager::instance->hintWindow->Close();
    }
}
