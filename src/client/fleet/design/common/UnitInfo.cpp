/*
 * Fills the info pop-up from the game's data tables. A tap copies the kind and id from the
 * button's InfoData; Set then picks the matching fill method, remembers it in m_Fill and calls it
 * with the id. A table hull and an owned ship end in the same FillShip, the latter after its
 * instance has been resolved to a hull row. Info_Window has to be set before the tap, since the
 * hull, commander and module fills write below it.
 */
#include "client/fleet/design/common/UnitInfo.h"

#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/InfoData.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UnitInfo);

namespace {

/// A float in its general form: 3, 12.5.
std::string General(float value) {
    return engine::ToText(value);
}

// One quality value decides the label's text, the label's colour and the tint of the sprite; a
// page without that sprite still gets its text.
void ShowQuality(const Ref<Node>& page, std::string_view label, std::string_view sprite, int quality) {
    const Color color = Quality::GetColor(quality);
    SetTextAt(page, label, Quality::GetString(quality));
    SetTextColorAt(page, label, color);
    if (const Ref<ui::Sprite> img = page->Find<ui::Sprite>(sprite)) img->SetColor(color);
}

}  // namespace

Ref<UnitInfo> UnitInfo::Instance() {
    // The panel is made on first demand, so callers need not have one in their scene; a panel
    // already created has stored itself through OnCreated.
    if (!instance) instance = Node::Create("UnitInfo")->AddComponent<UnitInfo>();
    return instance;
}

void UnitInfo::OnClickUnit(Ref<Node> button) {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // A button without InfoData leaves the previous kind and id in place, so the last unit is
    // filled in again.
    if (const Ref<InfoData> data = button ? button->GetComponent<InfoData>() : nullptr) {
        Info_type = data->parameter1;
        Info_id = data->parameter2;
    }
    Set();
}

void UnitInfo::Set() {
    switch (Info_type) {
        case BASE_SHIP: m_Fill = &UnitInfo::SetBaseShipInfo; break;
        case BASE_CAPTAIN: m_Fill = &UnitInfo::SetBaseCaptainInfo; break;
        case BASE_MODULE: m_Fill = &UnitInfo::SetBaseModuleInfo; break;
        case INSTANCE_SHIP: m_Fill = &UnitInfo::SetInstanceShip; break;
        default: break;
    }
    // Still null when the very first kind is an unknown one; nothing is filled then.
    if (m_Fill) (this->*m_Fill)(Info_id);
}

void UnitInfo::SetBaseShipInfo(int id) {
    if (Info_Window) FillShip(id, Info_Window->Find("Info_Ship/ScrollView/Collider"));
}

void UnitInfo::SetInstanceShip(int id) {
    if (!design::HubAlive()) return;
    ShipInstancePlugin ship;
    SysPluginShip::GetShipInstance(id, ship);
    // The instance's m_DataID is the row in the ship table; the id passed in names the player's
    // own ship and must not be used as a row.
    FillShip(ship.m_DataID, Find("Info_Window/Info_Ship/ScrollView/Collider"));
}

void UnitInfo::FillShip(int rowId, const Ref<Node>& page) {
    // Both rows and the page are checked before the first label is written, so a missing one
    // leaves the page as it was instead of half filled.
    const Maybe<ShipData> hull = SysPluginData::GetShipData(rowId);
    if (!hull) return engine::Log::Warning("null ShipData");
    // The damage figure is that of module row 0, the same for every hull.
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(0);
    if (!module) return engine::Log::Warning("null ModuleData");
    if (!page) return;
    SetTextAt(page, "Ship/Label_Name", design::TextOf(hull->m_NameID));
    SetTextAt(page, "DPS/Label_Number", General(module->m_DPS));
    SetTextAt(page, "Life/Label_Number", std::to_string(hull->m_Durable));
    SetTextAt(page, "Shield/Label_Number", std::to_string(hull->m_Shield));
    design::SetBeforeSlash(page, "Shield_Recovery/Label_Number", std::to_string(hull->m_ShieldCharge));
    design::SetBeforeSlash(page, "Ship_Recovery/Label_Number", std::to_string(hull->m_DurableRecovery));
    ShowQuality(page, "Ship/Label_Quality", "Ship/Img_Quality", hull->m_Quality);
    design::SetIcon(page->Find("Ship/Icon_Ship"), design::ShipIconPath(hull->m_UIStaticDisplay.str()));
}

// The id can mean two things: it is tried first as a commander the player owns, then as an index
// into the commander table.
void UnitInfo::SetBaseCaptainInfo(int id) {
    Maybe<CaptainData> row;
    if (design::HubAlive()) {
        if (const Maybe<CaptainInstance> owned = SysPluginCaptain::GetCaptainInstance(id))
            row = SysPluginData::GetCaptainData(owned->m_DataID);
    }
    // Reached with no row when the hub is down, when no owned commander has this id, or when the
    // owned one's table row is missing.
    if (!row) row = SysPluginData::GetCaptainDataByIndex(id);
    if (!row || !Info_Window) return;
    // The name comes from the commander's type, not from the commander's row; if the type is
    // missing, the old name stays and the rank is still shown.
    if (const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(row->m_CaptainType))
        SetTextAt(Info_Window, "Info_Commander/Label_Name", design::TextOf(type->m_NameID));
    // The rank goes through the same quality scale as a hull's, for both text and colour.
    ShowQuality(Info_Window, "Info_Commander/Rank/Label", "Info_Commander/Rank/Img_Quality", row->m_Rank);
}

void UnitInfo::SetBaseModuleInfo(int id) {
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(id);
    if (!module) return engine::Log::Warning("null ModuleData");
    if (!Info_Window) return;
    // The frame names its module page after the page's template.
    const Ref<Node> root = Info_Window->Find("Info_ModuleDiy");
    // The checks up to here come before any change, so without the module row or the page nothing
    // on the frame is touched.
    if (!root) return;
    SetTextAt(root, "Label_Name", design::TextOf(module->m_NameID));
    design::SetBeforeSlash(root, "Label_Content", General(module->m_DPS));
    // The module's own page shares its layout with the design's detail window, whose lists it does not show.
    ShowAt(root, "Label_Content", true);
    ShowAt(root, "Module", false);
    ShowAt(root, "ShipAll", false);
}
