/*
 * Opens and closes the pop-ups of the hunting ground's objects and marches. The static calls go to
 * one shared manager, which looks up the pop-up view on the hunter HUD, picks a template by object
 * type and has it show the object or march in that view. The view is kept until closing, which
 * also ends the camera's following of a march.
 */
#include "client/galaxy/map_events/MapObjectPopupUIManager.h"

#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/HunterUIMgr.h"
#include "client/galaxy/map_events/popup/MapObjectPopupTemplates.h"
#include "client/galaxy/map_events/popup/MapObjectPopupUIHunter.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "core_api/enums/ObjectType.h"

using namespace MapObjectPopupUI;

// Built and filled on first use, so both maps are complete before any caller can reach them.
MapObjectPopupUIManager& MapObjectPopupUIManager::Instance() {
    static MapObjectPopupUIManager instance = [] {
        MapObjectPopupUIManager manager;
        manager.Init();
        return manager;
    }();
    return instance;
}

void MapObjectPopupUIManager::Init() {
    InitTemplate();
    InitObjectTypeMap();
}

// Every TemplateType needs an entry: Open reads the map with `at`, which throws on a missing key.
// One template object serves all the openings of its kind, so anything it stores lasts from one
// pop-up to the next.
void MapObjectPopupUIManager::InitTemplate() {
    m_TemplateMap = {
        {TemplateType::General, MakeShared<MapObjectPopupTemplateGeneral>()},
        {TemplateType::DropItem, MakeShared<MapObjectPopupTemplateDropItem>()},
        {TemplateType::HunterNPC, MakeShared<MapObjectPopupTemplateHunterNPC>()},
        {TemplateType::ScrollView, MakeShared<MapObjectPopupTemplateScrollView>()},
    };
}

void MapObjectPopupUIManager::InitObjectTypeMap() {
    m_ObjectTypeMap = {
        {ObjectType::RUINS, TemplateType::General},
        {ObjectType::RELIC_RECIEVER, TemplateType::General},
        {ObjectType::RELIC, TemplateType::General},
        {ObjectType::TREASURE_CHEST, TemplateType::DropItem},
        {ObjectType::HUNTER_NPC, TemplateType::HunterNPC},
        {ObjectType::DRIFT_CARGO, TemplateType::ScrollView},
        {ObjectType::TELEPORT_STATION, TemplateType::General},
        {ObjectType::RESCUE_BOAT, TemplateType::General},
        {ObjectType::BUFF_CORE, TemplateType::ScrollView},
    };
}

// The fallback differs by caller: an unmapped type gets General as a map object but HunterNPC as a
// march. A mapped type gets the same template either way, so RELIC is General for both.
MapObjectPopupUIManager::TemplateType MapObjectPopupUIManager::TemplateFor(int objType, TemplateType fallback) const {
    const auto found = m_ObjectTypeMap.find(objType);
    return found == m_ObjectTypeMap.end() ? fallback : found->second;
}

// Looked up afresh at each opening, because the HUD lives and goes with its scene. Empty if the
// HUD, its pop-up node or the view component is missing.
Ref<MapObjectPopupUIHunter> MapObjectPopupUIManager::View() {
    const Ref<HunterUIMgr> hud = HunterUIMgr::Instance;
    const Ref<Node> popup = hud ? hud->GetPopupUI() : nullptr;
    return popup ? popup->GetComponent<MapObjectPopupUIHunter>() : nullptr;
}

bool MapObjectPopupUIManager::OpenPopupUI(Ref<GalaxyMarchController> marchCtrl) {
    return Instance().Open(marchCtrl);
}

bool MapObjectPopupUIManager::OpenPopupUI(const MapObjectData& data) {
    return Instance().Open(data);
}

void MapObjectPopupUIManager::ClosePopupUI() {
    Instance().Close();
}

bool MapObjectPopupUIManager::Open(const MapObjectData& data) {
    m_CurrentPopupUI = View();
    if (!m_CurrentPopupUI) return false;
    // The march is left null here, and the overload below leaves the object data empty instead; a
    // template has to go by the one that is filled.
    const MapObjectPopupParam param{data.type, data, nullptr, m_CurrentPopupUI};
    m_TemplateMap.at(TemplateFor(data.type, TemplateType::General))->Show(param);
    return true;
}

bool MapObjectPopupUIManager::Open(const Ref<GalaxyMarchController>& march) {
    if (!march) return false;
    m_CurrentPopupUI = View();
    if (!m_CurrentPopupUI) return false;
    // Comes after the checks, so that an opening that returns false leaves the camera as it was.
    if (GalaxyMain::instance) GalaxyMain::instance->SetCameraFollowObj(march->GetMarchCenterTarget());
    const int type = march->GetMarchObjectData().obj_type;
    const MapObjectPopupParam param{type, {}, march, m_CurrentPopupUI};
    m_TemplateMap.at(TemplateFor(type, TemplateType::HunterNPC))->Show(param);
    return true;
}

// Can be called with nothing open: the view is tested first, and the camera is let go in either
// case.
void MapObjectPopupUIManager::Close() {
    if (m_CurrentPopupUI) m_CurrentPopupUI->Close();
    m_CurrentPopupUI = nullptr;
    if (GalaxyMain::instance) GalaxyMain::instance->SetCameraFollowObj(nullptr);
}
