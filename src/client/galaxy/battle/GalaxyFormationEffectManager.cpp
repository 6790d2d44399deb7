/*
 * Keeps the running effects in one list per kind and tells whether a kind is over its limit, which
 * is read again at each question. Access by type goes through List, which gives null for NONE, so
 * adding or removing under that type does nothing and its count is 0. A list may hold handles
 * whose effect is gone, and the counts skip them.
 */
#include "client/galaxy/battle/GalaxyFormationEffectManager.h"

#include <algorithm>

#include "client/core_bridge/SysPluginData.h"
#include "client/galaxy/battle/GalaxyEffectController.h"
#include "platform/base/Format.h"

namespace {

constexpr int kMostMainEffects = 2541;
constexpr int kMostAttackEffects = 2543;
constexpr int kMostHitEffects = 2544;

// The comparison is strict: with a limit of 10, ten live effects still leave room and the eleventh
// makes the kind full.
bool IsFull(const std::vector<Ref<GalaxyEffectController>>& list, int modulus) {
    return static_cast<float>(std::ranges::count_if(list, [](const Ref<GalaxyEffectController>& node) {
               return bool(node);
           })) > SysPluginData::GetModulusValue(modulus);
}

}  // namespace

GalaxyFormationEffectManager& GalaxyFormationEffectManager::Instance() {
    static GalaxyFormationEffectManager manager;
    return manager;
}

void GalaxyFormationEffectManager::SetUp() {
    // The effects are forgotten, not recovered. One that is still running and recovers later finds
    // no entry to erase, which RemoveEffect accepts.
    m_MainEffectList.clear();
    m_AttackEffectList.clear();
    m_HitEffectList.clear();
}

bool GalaxyFormationEffectManager::IsMainEffectReachMaximum() const {
    return IsFull(m_MainEffectList, kMostMainEffects);
}

bool GalaxyFormationEffectManager::IsAttackEffectReachMaximum() const {
    return IsFull(m_AttackEffectList, kMostAttackEffects);
}

bool GalaxyFormationEffectManager::IsHitEffectReachMaximum() const {
    return IsFull(m_HitEffectList, kMostHitEffects);
}

std::vector<Ref<GalaxyEffectController>>* GalaxyFormationEffectManager::List(EffectType type) {
    // as_const picks the const overload; a plain List(type) would call this function again without
    // end. Casting the const away is allowed because this object is not const here.
    return const_cast<std::vector<Ref<GalaxyEffectController>>*>(std::as_const(*this).List(type));
}

const std::vector<Ref<GalaxyEffectController>>* GalaxyFormationEffectManager::List(EffectType type) const {
    switch (type) {
        case MAIN: return &m_MainEffectList;
        case ATTACK: return &m_AttackEffectList;
        case HIT: return &m_HitEffectList;
        case NONE: break;
    }
    return nullptr;
}

void GalaxyFormationEffectManager::AddEffect(EffectType type, Ref<GalaxyEffectController> effect) {
    std::vector<Ref<GalaxyEffectController>>* list = List(type);
    if (!list || !effect) return;
    // Effects destroyed with their scene leave empty handles; drop them as new ones come.
    std::erase_if(*list, [](const Ref<GalaxyEffectController>& node) { return !node; });
    // An effect played again while still listed is not entered twice, so it takes one place in the
    // budget.
    if (std::ranges::find(*list, effect) == list->end()) list->push_back(effect);
}

void GalaxyFormationEffectManager::RemoveEffect(EffectType type, const Ref<GalaxyEffectController>& effect) {
    if (std::vector<Ref<GalaxyEffectController>>* list = List(type)) std::erase(*list, effect);
}

int GalaxyFormationEffectManager::EffectCount(EffectType type) const {
    const std::vector<Ref<GalaxyEffectController>>* list = List(type);
    // Empty handles are dropped only when an effect is added, so they have to be filtered out here
    // as well.
    return list ? static_cast<int>(
                      std::ranges::count_if(*list, [](const Ref<GalaxyEffectController>& node) { return bool(node); }))
                : 0;
}

std::string GalaxyFormationEffectManager::DebugText() const {
    return engine::Concat("主要特效 : ", EffectCount(MAIN), "\n普攻特效 : ", EffectCount(ATTACK),
                          "\n受擊特效 : ", EffectCount(HIT));
}
