/*
 * Holds what the two trade stores share: a list that builds its cells one by one, and a purchase
 * panel with a count, a price and a buy button. InitList clears the table and rewinds loadIndex,
 * OnFrame then hands that index to the subclass's MakeList, and FinishList closes the build and
 * clicks the remembered cell again. In the panel, SetTarget stores the trade id and resets the
 * count to 1; the plus, minus and typing paths change SelectedCount and then go through the
 * subclass's UpdateButton. Cells and goods are looked up by trade id, where 0 stands for nothing
 * chosen. SetUp must run before the other methods of either class, as it finds the nodes they use.
 */
#include "client/shop/stores/TradeStoreParts.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/home/MyHome.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/counts/Digit_UIInput.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

constexpr TextId kOwned{203070003}, kBuy{203070004}, kPercent{100002002};
// Nearly transparent but not zero; SetTarget raises the alpha to 1 once goods are chosen.
constexpr float kHiddenPanel = 0.01f;

}  // namespace

// The list

std::string TradeStoreList::CellName(int tradeID) {
    // Id 57 gives "0057" and 12345 stays "12345". AddCell names cells with this text and FindCell
    // searches by it, so both must go through here.
    return Format::Fill("{0:0000}", tradeID);
}

void TradeStoreList::SetUp() {
    m_ScrollView = Child<ui::ScrollView>("Scrollview");
    m_ScrollView->dragIfFits = false;
    m_Table = Child<ui::Table>("Scrollview/Table");
    m_Clone = Child("Scrollview_Content/Clone/Store_Item");
    m_Clone->SetActive(false);
    ShowAt(m_Clone, "Selected", false);
    m_ItemIcon = ResourcesLoader::Instance()->GetAssetObject<Node>(UIItemIcon::kSmallTemplate);
}

// preSelected is kept through a rebuild, which is how FinishList can choose the same goods again.
void TradeStoreList::InitList() {
    StartBuildWait();
    // Gone at once, so that the new cells take the old ones' names.
    for (int index = m_Table->GetNode()->ChildCount() - 1; index >= 0; --index) {
        // The loop runs from the last child down, as each removal would shift the children behind
        // it to lower indices.
        m_Table->GetNode()->ChildAt(index)->DestroyNow();
    }
    loadIndex = 0;
    m_Building = true;
}

int TradeStoreList::CellCount() const {
    return m_Table->GetNode()->ChildCount();
}

Ref<Node> TradeStoreList::FindCell(int tradeID) const {
    return m_Table->GetNode()->Find(CellName(tradeID));
}

Ref<Node> TradeStoreList::AddCell(int tradeID) {
    const Ref<Node> cell = m_Clone->Clone(m_Table->GetNode());
    cell->SetActive(true);
    cell->SetName(CellName(tradeID));
    const Ref<Node> icon = m_ItemIcon->Clone(cell->Child("Item"));
    // The copy takes the template's own name because FillCell finds the icon by the path
    // "Item/ItemIconSmall".
    icon->SetName(m_ItemIcon->Name());
    ui::Listen(cell->Child("Btn_Collider")).click = {this, [this, cell, tradeID](Ref<Node>) {
                                                         Taps::PlayConfirm();
                                                         ClickUnit(cell, tradeID);
                                                     }};
    // The cell is filled after its icon exists and before the table is laid out. The scroll
    // position is reset with each added cell, so the view stays at the start while the list grows.
    FillCell(cell, tradeID);
    m_Table->Reposition();
    m_ScrollView->ResetPosition();
    return cell;
}

void TradeStoreList::FillCell(const Ref<Node>& cell, int tradeID) {
    const Maybe<TradeData> goods = SysPluginShop::GetTradeDataByID(tradeID);
    const Maybe<ItemData> item = goods ? SysPluginData::GetItemData(goods->m_ItemID) : Maybe<ItemData>();
    // Without a trade row or an item record the cell keeps the look of its template, and FillUnit
    // is not called for it.
    if (!item) return;
    const Ref<UIItemIcon> icon = cell->Child("Item/ItemIconSmall")->GetOrAddComponent<UIItemIcon>();
    icon->SetUp();
    icon->SetItemData(item);
    FillUnit(cell, tradeID);
}

// The building flag and the wait are ended before the subclass hook and the repeated click, so
// both run on a finished list. If the goods chosen before have no cell in the new list, nothing is
// clicked.
void TradeStoreList::FinishList() {
    m_Building = false;
    EndBuildWait();
    OnListComplete();
    if (preSelected == 0) return;
    if (const Ref<Node> cell = FindCell(preSelected)) ClickUnit(cell, preSelected);
}

void TradeStoreList::MarkSelected(const Ref<Node>& cell, int tradeID) {
    // The old marker goes off before the new one comes on; choosing the same cell twice therefore
    // leaves it marked.
    if (preSelected > 0) {
        if (const Ref<Node> previous = FindCell(preSelected)) ShowAt(previous, "Selected", false);
    }
    preSelected = tradeID;
    ShowAt(cell, "Selected", true);
}

// Sold out wins over a discount: with 30 and soldOut true, just the sold-out sign shows. The
// label's text is written in either case, but is seen only with its parent.
void TradeStoreList::ShowBadge(const Ref<Node>& cell, int discount, bool soldOut) {
    ShowAt(cell, "Discount", discount >= 1 && !soldOut);
    SetTextAt(cell, "Discount/Label", "[b]-" + Format::Text(kPercent, discount));
    ShowAt(cell, "SoldOut", soldOut);
}

void ShowTradeStoreHint(const Ref<Node>& at) {
    constexpr TextId kFirst{208090001}, kSecond{208090002};
    constexpr float kHintWidth = 400;
    // Tested before the lines are created, so that no label nodes are made without a window to
    // take them.
    if (!at || !PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    std::vector<Ref<Node>> lines;
    for (const TextId text : {kFirst, kSecond}) {
        lines.push_back(HintLabelItem::Create(Format::GetTextData(text), kHintWidth)->GetNode());
    }
    PopWindowManager::instance->hintWindow->PopUp(at->Position(), lines, ui::Pivot::Left, true);
}

void LeaveTradeStore() {
    if (MyHome::instance) MyHome::instance->CloseBuildingMenu();
    if (FlowMgr::instance) FlowMgr::instance->BackToMainScene();
}

// The purchase panel

void TradeStoreRightPart::SetUp() {
    Wid_Panel_Right = GetOrAddComponent<ui::Widget>();
    Wid_Panel_Right->SetAlpha(kHiddenPanel);
    const Ref<Node> icon =
        ResourcesLoader::Instance()->GetAssetObject<Node>(UIItemIcon::kSmallTemplate)->Clone(Child("TargetItem"));
    m_ItemIconCs = icon->GetOrAddComponent<UIItemIcon>();
    m_ItemIconCs->SetUp();
    InfoLabelCount = Child<ui::Label>("Name");
    InfoLabelDescript = Child<ui::Label>("Description");
    OwnLabelCount = Child<ui::Label>("Owned");
    // The path comes from the subclass, as the two stores' panels may place the input differently.
    m_CountInput = Child(CountInputPath())->GetOrAddComponent<Digit_UIInput>();
    const auto bind = [this](std::string_view path, bool add) {
        const Ref<Node> button = Child(path);
        ui::Listener& listen = ui::Listen(button);
        listen.click = {this, [this, add](Ref<Node>) {
                            Taps::PlayConfirm();
                            add ? ClickCountAdd() : ClickCountSub();
                        }};
        // Both a click and a press are bound: the click changes the count by one, and the press
        // drives m_Held, whose steps OnFrame carries out.
        listen.press = {this, add ? &TradeStoreRightPart::PressCountAdd : &TradeStoreRightPart::PressCountMinus};
        listen.bBlockMultiClick = false;
        (add ? SpritePlus : SpriteMinus) = {button->Child("Bg"), button->Child("Bg_Gray")};
    };
    bind("Count/Btn_Plus", true);
    bind("Count/Btn_Minus", false);
    UniversalButton_Buy = Child<UniversalButton>("Buy/UniversalButton");
    UniversalButton_Buy->SetUp();
    ShowIfPresent(Find("Wid_ItemPackage"), false);
}

Maybe<TradeData> TradeStoreRightPart::Goods() const {
    return TargetTradeID != 0 ? SysPluginShop::GetTradeDataByID(TargetTradeID) : Maybe<TradeData>();
}

// Gives an empty record when nothing is chosen or a row is missing, so callers can read its fields
// without a test.
ItemData TradeStoreRightPart::GoodsItem() const {
    const Maybe<TradeData> goods = Goods();
    const Maybe<ItemData> item = goods ? SysPluginData::GetItemData(goods->m_ItemID) : Maybe<ItemData>();
    return item ? *item : ItemData{};
}

int TradeStoreRightPart::Held() const {
    return SysPluginResource::Instance()->GetResourceValue(GoodsItem().m_ID);
}

// The trade id is stored first because GoodsItem and Held read it. SelectedCount restarts at 1, so
// a count picked for other goods is not carried over.
void TradeStoreRightPart::SetTarget(int tradeID, int buyCnt) {
    TargetTradeID = tradeID;
    TargetCanBuyCount = buyCnt;
    SelectedCount = 1;
    const ItemData item = GoodsItem();
    m_ItemIconCs->SetItemData(item);
    // With a buyCnt of 0 the input still gets 1, and a typed 0 is taken as 1: the selected count
    // does not fall below one piece, and the price shown is that of at least one.
    m_CountInput->Setup(std::max(1, TargetCanBuyCount),
                        {this, [this](int value) { SelectedCount = std::max(1, value); }},
                        {this, &TradeStoreRightPart::UpdateButton}, 1);
    InfoLabelCount->SetText("[b]" + TableValueFormat::_TableValueFormat_ItemData_Name(item.m_ID));
    InfoLabelDescript->SetText(TableValueFormat::_TableValueFormat_ItemData_Description(item.m_ID));
    OwnLabelCount->SetText(Format::Text(kOwned, Format::ValueFormat(Held())));
    SetOperate();
    Wid_Panel_Right->SetAlpha(1);
}

void TradeStoreRightPart::SetOperate() {
    UpdateButton();
    ShowCount();
}

// Both the purchase allowance and the storage limit must leave room for one more. With a limit of
// 100, 95 held and 4 selected, 95 + 4 + 1 = 100 still passes; at 5 selected it would be 101 and
// the plus is refused.
bool TradeStoreRightPart::CanAddOne() const {
    return SelectedCount < TargetCanBuyCount && GoodsItem().m_ResourceLimit >= Held() + SelectedCount + 1;
}

// Index 0 of each pair is the "Bg" node and index 1 the "Bg_Gray" node, in the order that SetUp
// stored them. Minus is live from a count of 2.
void TradeStoreRightPart::ShowCountLooks() {
    const bool plus = CanAddOne(), minus = SelectedCount > 1;
    ShowIfPresent(SpritePlus.at(0), plus);
    ShowIfPresent(SpritePlus.at(1), !plus);
    ShowIfPresent(SpriteMinus.at(0), minus);
    ShowIfPresent(SpriteMinus.at(1), !minus);
}

void TradeStoreRightPart::ShowCount() {
    m_CountInput->UpdateUIInputValue(true, SelectedCount);
}

// The total is the unit price times the count: 250 with 4 selected shows 1000. SellValue stays 0
// until a subclass writes it.
void TradeStoreRightPart::ShowPrice(bool affordable) {
    UniversalButton_Buy->ShowIconTextValue(ButtonCurrency(), Format::GetTextData(kBuy),
                                           Format::ValueFormat(SellValue * SelectedCount));
    UniversalButton_Buy->IsValueEnough(affordable);
}

// At the limit the count stays, yet the input and button are still redrawn. Held steps from
// OnFrame come through here too, so they obey the same limit as taps.
void TradeStoreRightPart::ClickCountAdd() {
    if (CanAddOne()) ++SelectedCount;
    ShowCount();
    UpdateButton();
}

void TradeStoreRightPart::ClickCountSub() {
    if (SelectedCount > 1) --SelectedCount;
    ShowCount();
    UpdateButton();
}

void TradeStoreRightPart::PressCountAdd(Ref<Node>, bool pressed) {
    m_Held.Press(1, pressed);
}

void TradeStoreRightPart::PressCountMinus(Ref<Node>, bool pressed) {
    m_Held.Press(-1, pressed);
}

void TradeStoreRightPart::OnFrame() {
    // The sign of the step gives the direction, 1 for plus and -1 for minus as passed to Press; 0
    // means that no step is due in this frame.
    if (const int step = m_Held.Due(Time::Delta())) step > 0 ? ClickCountAdd() : ClickCountSub();
}

std::string TradeStoreRightPart::RefusalText() const {
    return Format::GetTextData(NotAllowed_Param);
}

void TradeStoreRightPart::NotAllowed() {
    // A NotAllowed_Param of 0 means that there is no reason to tell, so no toast appears.
    if (NotAllowed_Param != 0) Msg::Show(RefusalText());
}

// The currency is found through the goods' trade group. Nothing is bought here: the window gets
// the total, and the subclass's OnBuyConfirmed runs from its callback. Goods without a store row
// end the click silently.
void TradeStoreRightPart::ClickBuy() {
    const Maybe<TradeData> goods = Goods();
    const Maybe<TableStoreTypeData> store =
        goods ? SysPluginShop::GetStoreTypeData(goods->m_TradeGroup) : Maybe<TableStoreTypeData>();
    if (!store) return;
    CreditConfirmWindow::ShowWindow(store->m_TradeResurceType, SellValue * SelectedCount,
                                    {this, [this](int) { OnBuyConfirmed(); }}, CreditConfirmWindow::kSpend,
                                    CreditConfirmWindow::kShortBy);
}
