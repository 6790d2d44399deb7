/*
 * Fills the picker's slots and list entries with the data of ships and captains. A Selected_Module
 * holds the chosen ship and captain ids, where 0 means an empty half, and each change ends in
 * CheckAndSetEmpty, which derives the hint and the middle line from those two ids. The two list
 * modules only display a record and remember its id, so that the page can tell which entry was
 * clicked. Init must run on each module before it is filled, since it looks up the labels and
 * sprites.
 */
#include "client/fleet/troop_select/Selected_Module.h"

#include <string>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(Selected_Module);
REGISTER_COMPONENT(Format_Select_Ship_Module);
REGISTER_COMPONENT(Format_Select_Captain_Module);

namespace {

constexpr TextId kEmptySlot{900029}, kAddCaptain{900030};
constexpr TextId kComingSoon{100000038};

void ShowComingSoon(Ref<Node>) {
    Msg::Show(kComingSoon);
}

// Moves the hint sideways only; y and z stay as the layout has them.
void PlaceHint(const Ref<ui::Label>& hint, float x) {
    Vec3 position = hint->GetNode()->LocalPosition();
    position.x = x;
    hint->GetNode()->SetLocalPosition(position);
}

}  // namespace

// The lookups come before CheckAndSetEmpty, which uses the hint and the middle line. A new slot
// has both ids at 0 and so starts with the empty-slot hint.
void Selected_Module::Init() {
    ship = Child("Format_Select_Ship");
    captain = Child("Format_Select_Captain");
    shipImg = Child<ui::Sprite>("Format_Select_Ship/Ship_Img");
    captainImg = Child<ui::Sprite>("Format_Select_Captain/Captain_Img");
    middleLine = Child("Middle_Line");
    emptyHint = Child<ui::Label>("empty");
    selectedMark = Child("Selected");
    ship->SetActive(false);
    captain->SetActive(false);
    CheckAndSetEmpty();
}

void Selected_Module::SetShipClick(Action<Ref<Node>> click) {
    ui::Listen(Child("Btn_Ship")).click = std::move(click);
}

void Selected_Module::SetCaptainClick(Action<Ref<Node>> click) {
    ui::Listen(Child("Btn_Captain")).click = std::move(click);
}

// The id is stored even when the ship has no data row; the slot then counts as filled and keeps
// its former picture.
void Selected_Module::SetShipByInsID(int shipInsID) {
    ShipInsID = shipInsID;
    ShipInstancePlugin stack;
    SysPluginShip::GetShipInstance(shipInsID, stack);
    if (const Maybe<ShipData> row = SysPluginData::GetShipData(stack.m_DataID))
        LoadIcon::LoadSprite(shipImg->GetNode(), row->m_UIStaticDisplay.view());
    ship->SetActive(true);
    CheckAndSetEmpty();
}

void Selected_Module::SetCaptainByInsID(int captainId) {
    CaptainInsID = captainId;
    if (const Maybe<CaptainInstance> captainRecord = SysPluginCaptain::GetCaptainInstance(captainId))
        captainImg->SetSprite(LoadIcon::GetCmdSpriteNameByDataId(captainRecord->m_DataID));
    captain->SetActive(true);
    CheckAndSetEmpty();
}

// The id is set to 0 before the callback runs, so a listener that reads the slot already finds it
// without a captain. The callback gets the old id, which is 0 if the slot had no captain.
void Selected_Module::ClearCaptain() {
    captain->SetActive(false);
    const int leaving = CaptainInsID;
    CaptainInsID = 0;
    if (SetSelectPageCaptainUnlocked) SetSelectPageCaptainUnlocked(leaving);
    CheckAndSetEmpty();
}

void Selected_Module::ClearShip() {
    ship->SetActive(false);
    ShipInsID = 0;
    // A captain can't stay without a ship. ShipInsID is already 0 here, so the check inside
    // ClearCaptain sees a wholly empty slot; the test avoids reporting a captain that was never
    // there.
    if (CaptainInsID != 0) ClearCaptain();
    CheckAndSetEmpty();
}

// The hint goes away only when both halves are filled, and the middle line shows when exactly one
// is. Ship 12 without a captain gives the line and the add-captain text at x 140; an empty slot
// gives no line and the empty text at x 70.
void Selected_Module::CheckAndSetEmpty() {
    const bool hasShip = ShipInsID != 0, hasCaptain = CaptainInsID != 0;
    emptyHint->SetActive(!(hasShip && hasCaptain));
    middleLine->SetActive(hasShip != hasCaptain);
    if (hasShip && !hasCaptain) {
        PlaceHint(emptyHint, 140);
        emptyHint->SetText(Format::GetTextData(kAddCaptain));
    } else if (hasCaptain && !hasShip) {
        // With a captain alone the hint only moves and keeps its last text.
        PlaceHint(emptyHint, 0);
    } else if (!hasShip && !hasCaptain) {
        PlaceHint(emptyHint, 70);
        emptyHint->SetText(Format::GetTextData(kEmptySlot));
    }
}

void Format_Select_Ship_Module::Init() {
    level = Child<ui::Label>("All_Label/Level");
    amount = Child<ui::Label>("All_Label/Ship_Amount");
    weight = Child<ui::Label>("All_Label/weight");
    name = Child<ui::Label>("All_Label/Name");
    image = Child<ui::Sprite>("Ship_Img");
    ui::Listen(Child("Btn_Info")).click = &ShowComingSoon;
}

// Listens on the entry's own node, where the page starts its search for the module.
void Format_Select_Ship_Module::SetShipClick(Action<Ref<Node>> click) {
    ui::Listen(GetNode()).click = std::move(click);
}

// The id and the amount are set even without a data row; the remaining labels then keep what they
// showed.
void Format_Select_Ship_Module::SetByShipInstancePlugin(const ShipInstancePlugin& stack) {
    ShipInsID = stack.m_ID;
    if (const Maybe<ShipData> row = SysPluginData::GetShipData(stack.m_DataID)) {
        name->SetText(Format::GetTextData(TextId{row->m_NameID}));
        weight->SetText(std::to_string(row->m_Tonnage));
        level->SetText(Format::Text(LevelMarks::kSpacedLevelMark, row->m_LV));
        LoadIcon::LoadSprite(image->GetNode(), row->m_UIStaticDisplay.view());
    }
    SetShipAmount(stack.m_CurrNum);
}

// Separate from the filling, so the page can update the count after each pick without reloading
// the picture.
void Format_Select_Ship_Module::SetShipAmount(int count) {
    amount->SetText(std::to_string(count));
}

void Format_Select_Captain_Module::Init() {
    image = Child<ui::Sprite>("Captain_Img");
    level = Child<ui::Label>("Level");
    name = Child<ui::Label>("Captain_Name");
}

void Format_Select_Captain_Module::SetCaptainClick(Action<Ref<Node>> click) {
    ui::Listen(GetNode()).click = std::move(click);
}

// The id kept here is m_DataID, the same field by which the page looks captains up in its list.
void Format_Select_Captain_Module::SetByCaptainInstance(const CaptainInstance& captainRecord) {
    CaptainInsID = captainRecord.m_DataID;
    const Maybe<CaptainData> row = SysPluginData::GetCaptainData(captainRecord.m_DataID);
    // The name comes from the captain's type, not from the captain's own row, so two lookups are
    // needed. If the type is missing, the level is still set.
    const Maybe<CaptainTypeData> type =
        row ? SysPluginData::GetCaptainTypeData(row->m_CaptainType) : Maybe<CaptainTypeData>{};
    if (type) {
        name->SetText(Format::GetTextData(TextId{type->m_NameID}));
        image->SetSprite(LoadIcon::GetCmdSpriteNameByDataId(captainRecord.m_DataID));
    }
    if (row) level->SetText(Format::Text(LevelMarks::kLevel, row->m_Lv));
}
