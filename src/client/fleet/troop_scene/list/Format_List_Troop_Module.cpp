/*
 * Fills two kinds of list component from ids and plain values: a row for one ship with its
 * captain, and a heading with title, count, icon and add button. `Init` looks up the child nodes,
 * so it has to run before the other methods of either class. A row then switches between its
 * `NotEmpty` and `Empty` halves, of which one is shown at a time. The heading's button leads to
 * the scene's page for making a troop.
 */
#include "client/fleet/troop_scene/list/Format_List_Troop_Module.h"

#include <string>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/LevelMarks.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(Format_List_Troop_Module);
REGISTER_COMPONENT(Format_List_Title);

namespace {
constexpr TextId kEmpty{900045};
}

void Format_List_Troop_Module::Init() {
    NotEmpty = Child("NotEmpty");
    Empty = Child("Empty");
    Ship_Img = Child<ui::Sprite>("NotEmpty/Ship_Img");
    Captain_Img = Child<ui::Sprite>("NotEmpty/Captain/Captain_Img");
    Ship_name = Child<ui::Label>("NotEmpty/Ship_Name");
    Weight = Child<ui::Label>("NotEmpty/Weight_Count");
    level = Child<ui::Label>("NotEmpty/Level");
    Captain = Child("NotEmpty/Captain");
    Empty->Child<ui::Label>("Empty")->SetText(Format::GetTextData(kEmpty));
}

void Format_List_Troop_Module::SetEmpty() {
    NotEmpty->SetActive(false);
    Empty->SetActive(true);
}

// The captain is not looked at when the ship id is 0, because its part sits under `NotEmpty` and
// is hidden with it.
void Format_List_Troop_Module::SetUIByInstanceID(int ship_ins_id, int cap_ins_id) {
    if (ship_ins_id == 0) return SetEmpty();
    Empty->SetActive(false);
    NotEmpty->SetActive(true);
    ShipInstancePlugin ship;
    SysPluginShip::GetShipInstance(ship_ins_id, ship);
    if (const Maybe<ShipData> row = SysPluginData::GetShipData(ship.m_DataID)) {
        Ship_name->SetText(Format::GetTextData(TextId{row->m_NameID}));
        Weight->SetText(std::to_string(row->m_Tonnage));
        level->SetText(Format::Text(LevelMarks::kLevel, row->m_LV));
        LoadIcon::LoadSprite(Ship_Img->GetNode(), row->m_UIStaticDisplay.view());
    }
    // An id of 0 skips the lookup; an id without an instance ends the same way, with the captain
    // part hidden.
    const Maybe<CaptainInstance> captain =
        cap_ins_id != 0 ? SysPluginCaptain::GetCaptainInstance(cap_ins_id) : Maybe<CaptainInstance>{};
    Captain->SetActive(static_cast<bool>(captain));
    if (captain) Captain_Img->SetSprite(LoadIcon::GetCmdSpriteNameByDataId(captain->m_DataID));
}

void Format_List_Title::Init() {
    title = Child<ui::Label>("Title");
    count = Child<ui::Label>("Count");
    Btn_Plus = Child("Btn_Plus");
    Icon = Child<ui::Sprite>("Icon");
    ui::Listen(Btn_Plus).click = {this, &Format_List_Title::PlusClick};
}

// Types other than 0 and 1 are stored but leave the icon as it was.
void Format_List_Title::SetTroopType(int _trooptype) {
    troop_type = _trooptype;
    if (_trooptype == 0) Icon->SetSprite("icon_war02");
    if (_trooptype == 1) Icon->SetSprite("icon_defend03");
}

void Format_List_Title::SetTitle(std::string_view _text) {
    title->SetText(_text);
}

// The 5 is fixed text, not a limit that is checked: a `num` of 3 reads "3/5".
void Format_List_Title::SetCount(int num) {
    count->SetText(std::to_string(num) + "/5");
}

void Format_List_Title::PlusClick(Ref<Node>) {
    if (const Ref<UI_Format_Mgr> scene = UI_Format_Mgr::Instance) {
        scene->SetEnterFromList();
        scene->OpenEditPageByCreate(0);
    }
}
