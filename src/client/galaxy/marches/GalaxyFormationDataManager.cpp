/*
 * Reads six tables of formation layouts into memory and serves them by slot count. SetUp fills the
 * tables through Load, which asks ResourcesLoader for one asset per number, and the six getters
 * all go through Get, which does the range check. One shared instance holds the tables, so SetUp
 * has to run before a getter can return a layout.
 */
#include "client/galaxy/marches/GalaxyFormationDataManager.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/galaxy/marches/FormationScriptableObject.h"
#include "platform/base/Format.h"

GalaxyFormationDataManager& GalaxyFormationDataManager::Instance() {
    static GalaxyFormationDataManager manager;
    return manager;
}

std::string GalaxyFormationDataManager::LayoutPath(const char* pattern, int totalSlot) {
    // The inner call pads the number and the outer one puts it in the pattern: slot count 7 gives
    // "07", then "FormationData/player_walk_07".
    return engine::Compose(pattern, engine::Compose("{0:00}", totalSlot));
}

GalaxyFormationDataManager::Layouts GalaxyFormationDataManager::Load(const char* pattern, int count) {
    Layouts layouts(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Index i holds layout i + 1, so a null entry keeps its place and the later layouts keep
        // their numbers.
        layouts[static_cast<size_t>(i)] =
            ResourcesLoader::Instance()->GetAssetObject(LayoutPath(pattern, i + 1)).As<FormationScriptableObject>();
    }
    return layouts;
}

void GalaxyFormationDataManager::SetUp() {
    m_PlayerMoveDatas = Load(PLAYER_MOVE_FORMATION_DATA_PATH, FLEET_LAYOUTS);
    m_PlayerAttackDatas = Load(PLAYER_ATTACK_FORMATION_DATA_PATH, FLEET_LAYOUTS);
    m_PirateMoveDatas = Load(PIRATE_MOVE_FORMATION_DATA_PATH, FLEET_LAYOUTS);
    m_PirateAttackDatas = Load(PIRATE_ATTACK_FORMATION_DATA_PATH, FLEET_LAYOUTS);
    m_RallyMoveDatas = Load(RALLY_MOVE_FORMATION_DATA_PATH, RALLY_LAYOUTS);
    m_RallyAttackDatas = Load(RALLY_ATTACK_FORMATION_DATA_PATH, RALLY_LAYOUTS);
}

Ref<FormationScriptableObject> GalaxyFormationDataManager::Get(const Layouts& layouts, int totalSlot) {
    // Before SetUp the table is empty, so its size of 0 turns every count away here.
    if (totalSlot < 1 || totalSlot > static_cast<int>(layouts.size())) return nullptr;
    return layouts[static_cast<size_t>(totalSlot - 1)];
}

Ref<FormationScriptableObject> GalaxyFormationDataManager::GetPlayerMoveData(int totalSlot) const {
    return Get(m_PlayerMoveDatas, totalSlot);
}

Ref<FormationScriptableObject> GalaxyFormationDataManager::GetPlayerAttackData(int totalSlot) const {
    return Get(m_PlayerAttackDatas, totalSlot);
}

Ref<FormationScriptableObject> GalaxyFormationDataManager::GetPirateMoveData(int totalSlot) const {
    return Get(m_PirateMoveDatas, totalSlot);
}

Ref<FormationScriptableObject> GalaxyFormationDataManager::GetPirateAttackData(int totalSlot) const {
    return Get(m_PirateAttackDatas, totalSlot);
}

Ref<FormationScriptableObject> GalaxyFormationDataManager::GetRallyMoveData(int totalSlot) const {
    return Get(m_RallyMoveDatas, totalSlot);
}

Ref<FormationScriptableObject> GalaxyFormationDataManager::GetRallyAttackData(int totalSlot) const {
    return Get(m_RallyAttackDatas, totalSlot);
}
