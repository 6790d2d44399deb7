/*
 * Fills the rows of three ship lists: ships to repair, ships under repair and ships to scrap. Each
 * SetUp lets the base class take the index, fetches the shared row, and reads the stack by its ID
 * and then the design by the stack's data ID. Cells are reused, so SetUp has to overwrite what the
 * previous row left. The repair cell also writes the chosen count back into the row and has the
 * window count the cost again.
 */
#include "client/fleet/repair/Factory_Repair_Contents.h"

#include <cmath>

#include "client/core_bridge/Quality.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/formation/FormatInfoRecords.h"
#include "client/fleet/formation/ships/UIFormatInfoShipItem.h"
#include "client/fleet/repair/Factory_Repair_DestroyShip.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/widgets/counts/Digit_UIInput.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/records/ShipRecords.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(Factory_Repair_Content_To_Repair);
REGISTER_COMPONENT(Factory_Repair_Content_To_Fix);
REGISTER_COMPONENT(Factory_Repair_Content_To_Destroy);

namespace {

constexpr int kLevelsPerRank = 10;

void SetText(const Ref<Node>& root, std::string_view path, std::string_view text) {
    root->Child<ui::Label>(path)->SetText(text);
}

void SetSprite(const Ref<Node>& root, std::string_view path, std::string_view sprite) {
    root->Child<ui::Sprite>(path)->SetSprite(sprite);
}

std::string_view TypeIcon(int shipType) {
    // A type outside the icon table gives an empty sprite name instead of reading past the table.
    return shipType >= 0 && shipType < std::ssize(ShipType::Ship_Type_Icon) ? ShipType::Ship_Type_Icon.at(shipType)
                                                                            : "";
}

}  // namespace

// Multiples of ten show the top mark instead of a number: 7 gives the level text with 7, while 10
// and 20 give the mark.
std::string ShipLevelText(int level) {
    return level % kLevelsPerRank == 0 ? Format::GetTextData(LevelMarks::kTopLevel)
                                       : Format::Text(LevelMarks::kLevel, level);
}

void ShowShipClass(const Ref<Node>& root, std::string_view basePath, int designId) {
    const int quality = SysPluginShip::GetShipQualityByDataID(designId);
    SetSprite(root, basePath, Quality::GetQuality_IconBaseColor(quality));
    // The quality is padded to two digits to form the sprite name, so 3 gives "rank03". The label
    // sprite must be a child of the base sprite's node.
    SetSprite(root, engine::Concat(basePath, "/Label"), Format::Fill("rank{0:00}", quality));
}

void Factory_Repair_Content_To_Repair::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    // Looked up and prepared once per cell; the rest of SetUp runs again for each row the cell is
    // given.
    if (!FormatInfoShipItem) {
        FormatInfoShipItem = Child<UIFormatInfoShipItem>("FormatInfoShipItem");
        FormatInfoShipItem->SetupDInput();
    }
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    currData = GetEntry<Factory_Repair::Row>();
    if (const Ref<Digit_UIInput> input = FormatInfoShipItem->DInput_Count()) {
        // The first callback stores the value as it comes, without a recount; the second sends it
        // through SetAmount, which limits it and updates the cost. Both read currData when called,
        // so after reuse they act on the cell's present row.
        input->Setup(currData->totalCnt, {this, [this](int value) { currData->currSelectedCnt = value; }},
                     {this, [this] { SetAmount(currData->currSelectedCnt); }}, 0);
    }
    // Runs before SetTableData so that the slider there is drawn from a count already within the
    // stack.
    SetAmount(currData->currSelectedCnt);
    SetTableData(currData->ship_ID);
    // Broken ships may also be scrapped, a stack at a time, through the window's scrapping pop-up.
    if (const Ref<Node> scrap = Find("Btn_Scrap")) {
        ui::Listen(scrap).click = {
            this, [this] {
                if (!Factory_Repair::Instance) return;
                Factory_Repair::Instance->Child<Factory_Repair_DestroyShip>("DestroyShip")->SetUp(currData);
            }};
    }
}

void Factory_Repair_Content_To_Repair::SetAmount(int n) {
    // Keeps the choice between nothing and the whole stack: with 12 ships, 15 becomes 12 and -1
    // becomes 0.
    currData->currSelectedCnt = std::clamp(n, 0, currData->totalCnt);
    SetCount();
}

void Factory_Repair_Content_To_Repair::SetCount() {
    if (Factory_Repair::Instance) Factory_Repair::Instance->CalResCount();
}

void Factory_Repair_Content_To_Repair::SetTableData(int instanceId) {
    ShipInstancePlugin stack;
    SysPluginShip::GetShipInstance(instanceId, stack);
    // An unknown design falls back to default values, so the row is still drawn, with its count,
    // instead of failing.
    const NewShipData design = SysPluginData::GetNewShipData(stack.m_DataID).Or({});
    const Shared<FormatInfoShipItemInfo> info = MakeShared<FormatInfoShipItemInfo>();
    info->m_ID = stack.m_ID;
    info->m_DataID = stack.m_DataID;
    info->m_CurrNum = currData->totalCnt;
    info->m_NameID = design.m_NameID;
    info->m_IconName = design.m_UIStaticDisplay;
    info->m_Quality = design.m_Quality;
    info->m_ShipType = design.m_ShipType;
    FormatInfoShipItem->SetShipItemInfo(info);
    // Comes after the item info, which carries the stack's total, so that the chosen count is set
    // against the right stack.
    FormatInfoShipItem->ForceUpdateSlider(currData->currSelectedCnt);
}

void Factory_Repair_Content_To_Repair::TakeSelectionOfRow() {
    // A pooled cell that was never given a row has nothing to select. Otherwise the input goes to
    // its maximum, matching the full count the window has just put in the row.
    if (!currData) return;
    FormatInfoShipItem->SetMaxShipCount();
}

void Factory_Repair_Content_To_Fix::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    currData = GetEntry<Factory_Repair::Row>();
    ShipInstancePlugin stack;
    SysPluginShip::GetShipInstance(currData->ship_ID, stack);
    // Despite its name this is the design ID, not the stack ID in the row; UpdateProgressBar
    // compares against it.
    _ShipID = stack.m_DataID;
    UnitFixTime = SysPluginShip::GetCurUnitShipFixTime(stack.m_ID);
    TotalFixTime = UnitFixTime * currData->totalCnt;
    const NewShipData design = SysPluginData::GetNewShipData(_ShipID).Or({});
    LoadIcon::LoadSprite(Child("Ship_Desc/Icon_Ship"), design.m_UIStaticDisplay);
    SetText(GetNode(), "Ship_Desc/Label_ShipName", Format::GetTextData(design.m_NameID));
    Sp_Progress = Child<ui::Sprite>("Ship_Desc/Progress");
    // Clears the bar and the count of the row shown before, until the next progress update
    // arrives.
    Sp_Progress->SetFillAmount(0);
    Lbl_ShipTon = Child<ui::Label>("Ship_Desc/Label_ShipTon");
    Lbl_ShipTon->SetText("0");
    SetSprite(GetNode(), "Ship_Desc/Icon_Type", TypeIcon(design.m_ShipType));
    ShowShipClass(GetNode(), "Class/Base", _ShipID);
}

// Ignores progress meant for another design. With 3 ships of 20 s each, 50 s spent shows 2
// finished ships and a bar at 50 / 60, about 0.83. A repair time of 0 shows 0 in both places,
// which avoids dividing by zero.
void Factory_Repair_Content_To_Fix::UpdateProgressBar(int designId, float secondsSpent) {
    if (designId != _ShipID) return;
    Lbl_ShipTon->SetText(std::to_string(UnitFixTime > 0 ? engine::ToInt(std::floor(secondsSpent / UnitFixTime)) : 0));
    Sp_Progress->SetFillAmount(TotalFixTime > 0 ? secondsSpent / static_cast<float>(TotalFixTime) : 0);
}

void Factory_Repair_Content_To_Destroy::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    currData = GetEntry<Factory_Repair::Row>();
    ShipInstancePlugin stack;
    SysPluginShip::GetShipInstance(currData->ship_ID, stack);
    // Read as ShipData, unlike in the other two cells, because the level shown below is taken from
    // it.
    const ShipData ship = SysPluginData::GetShipData(stack.m_DataID).Or({});
    SetSprite(GetNode(), "Ship_Desc/Icon_Type", TypeIcon(ship.m_ShipType));
    LoadIcon::LoadSprite(Child("Ship_Desc/Icon_Ship"), ship.m_UIStaticDisplay);
    SetText(GetNode(), "Ship_Desc/Label_ShipName", Format::GetTextData(ship.m_NameID));
    SetText(GetNode(), "Ship_Desc/Label_ShipCnt", ShipLevelText(ship.m_LV));
    SetText(GetNode(), "Ship_Desc/Label_ShipTon", engine::Concat("X", currData->totalCnt));
    ShowShipClass(GetNode(), "Class/Base", stack.m_DataID);
    // The handler is assigned, not added, so a reused cell still answers a tap once.
    ui::Listen(Child("Btn_Destroy")).click = {this, &Factory_Repair_Content_To_Destroy::OnClickDestroy};
}
