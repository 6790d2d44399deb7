/*
 * Holds the factory's per-class memory in one shared manager and acts on it. Classes 1 to 4 are
 * reached through LastChoose, CurrentNum and CurrentName, which hand out references, so the other
 * methods here neither name the class fields nor check the range. ShowCompleteMsg fills the count
 * and name that Release empties, while the blueprint reply refills the locked designs.
 * JumpToFactory asks Check_Factory_Ship before it touches the open window.
 */
#include "client/fleet/factory/Factory_Mgr.h"

#include "client/content/tables/rows/ShipRows.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/fleet/factory/FactoryClasses.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Main.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/DrawingType.h"

namespace {

constexpr TextId kShipsDone{203160013}, kFactoryMissing{199000020};

int DesignOf(int instanceId) {
    ShipInstancePlugin ship;
    SysPluginShip::GetShipInstance(instanceId, ship);
    return ship.m_DataID;
}

}  // namespace

Factory_Mgr& Factory_Mgr::Instance() {
    static Factory_Mgr manager;
    return manager;
}

// Returns a reference, so callers write through it. A class outside 1 to 4 gets the spare field,
// set to 0 again on each such call: LastChoose(7) = 5 is forgotten by the next LastChoose(7).
int& Factory_Mgr::LastChoose(int listType) {
    switch (listType) {
        case 1: return m_FRIGATELastChoose;
        case 2: return m_CRUISERLastChoose;
        case 3: return m_ANNIHILATORLastChoose;
        case 4: return m_BATTLESHIPLastChoose;
        default: return m_NoChoose = 0;
    }
}

int& Factory_Mgr::CurrentNum(int listType) {
    switch (listType) {
        case 1: return m_CurrentFRIGATENum;
        case 2: return m_CurrentCRUISERNum;
        case 3: return m_CurrentANNIHILATORNum;
        case 4: return m_CurrentBATTLESHIPNum;
        default: return m_NoNum = 0;
    }
}

std::string& Factory_Mgr::CurrentName(int listType) {
    switch (listType) {
        case 1: return m_CurrentFRIGATEName;
        case 2: return m_CurrentCRUISERName;
        case 3: return m_CurrentANNIHILATORName;
        case 4: return m_CurrentBATTLESHIPName;
        default: m_NoName.clear(); return m_NoName;
    }
}

void Factory_Mgr::Release() {
    // A fifth class would need its case in all three accessors as well as a higher bound here;
    // without the case this loop would only clear the spares.
    for (int listType = 1; listType <= 4; ++listType) {
        CurrentNum(listType) = 0;
        CurrentName(listType).clear();
        LastChoose(listType) = 0;
    }
    _DrawingTechList.clear();
    m_HasData = false;
}

void Factory_Mgr::GetDrawingTechListCallback(std::span<const int> pairs) {
    Factory_Mgr& manager = Instance();
    manager._DrawingTechList.clear();
    // The span is flat, so a number left without a partner is dropped: five numbers give two
    // pairs.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const int drawing = pairs[i], state = pairs[i + 1];
        if (state != DrawingState::LOCKED) continue;
        const Maybe<DrawingData> row = SysPluginData::GetDrawingData(drawing);
        if (!row || row->m_Type != DrawingType::DRAWING_SHIP || row->m_Group < 1) continue;
        const Maybe<NewShipData> design = SysPluginData::GetNewShipData(row->m_SearchID);
        // The class is the one on show when the reply arrives, not when the list was asked for.
        if (!design || design->m_ShipType != Factory_Ship_New_Panel_Static::m_ListType) continue;
        manager._DrawingTechList.emplace(drawing, state);
        manager.m_HasData = true;
    }
}

void Factory_Mgr::ShowCompleteMsg(int listType, int shipInstance, int count) {
    Factory_Mgr& manager = Instance();
    if (FactoryClass::Of(listType)) {
        int& stored = manager.CurrentNum(listType);
        // Only a report that names a ship fills the record, and only while its count is 0, so a
        // later call without a ship still has a count and a name to show.
        if (shipInstance != 0 && stored == 0) {
            stored = count;
            const int design = DesignOf(shipInstance);
            manager.CurrentName(listType) = SysPlugin::Sys_GetTextData(
                SysPluginData::GetNewDesignerShipData(design ? design : shipInstance).NameID);
        }
        if (shipInstance >= 1 && count >= 1) {
            if (const int design = DesignOf(shipInstance)) {
                Msg::Show(Format::Text(kShipsDone, stored,
                                       Format::GetTextData(SysPluginData::GetNewDesignerShipData(design).NameID)));
            }
        } else {
            Msg::Show(Format::Text(kShipsDone, stored, manager.CurrentName(listType)));
        }
    }
    // Outside the class check, so an unknown class still refreshes. The window may be closed when
    // a production ends, hence both tests.
    const Ref<Factory_Ship_New_Panel_Static> window = Factory_Ship_New_Panel_Static::_instance;
    if (window && window->_Ship_Main) window->_Ship_Main->_Refresh();
}

bool Factory_Mgr::Check_Factory_Ship(int listType) {
    // An unknown class falls back on a default FactoryClass, whose slot and name are then used.
    const FactoryClass shipClass = FactoryClass::Of(listType).Or({});
    if (SysPluginHome::GetBuildSlotInfo(FactoryClass::kArea, shipClass.slot)) return true;
    Msg::Show(Format::Fill(SysPlugin::Sys_GetTextData(kFactoryMissing), SysPlugin::Sys_GetTextData(shipClass.name)));
    return false;
}

void Factory_Mgr::JumpToFactory(int listType) {
    if (listType == Factory_Ship_New_Panel_Static::m_ListType) return;
    const int shipClass = FactoryClass::Of(listType) ? listType : 0;
    if (!Check_Factory_Ship(shipClass)) return;
    FlowMgr::instance->ShowBlackTexture();
    if (Factory_Ship_New_Panel_Static::_instance) Factory_Ship_New_Panel_Static::_instance->OnClick_Button_Close();
    Factory_Ship_New_Panel_Static::ListType = listType;
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Factory_Ship_New(nullptr, shipClass);
}

int Factory_Mgr::SelToShipID(int sel) {
    ShipInstancePlugin ship;
    SysPluginShip::GetShipInstance(sel, ship);
    // Both numbers must be set for the record to count as a stack; with either at 0, sel comes
    // back unchanged, so a design number passes straight through.
    return ship.m_ID != 0 && ship.m_DataID != 0 ? ship.m_DataID : sel;
}
