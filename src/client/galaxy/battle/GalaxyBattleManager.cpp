/*
 * Turns battle reports into what the map shows of a fight. SetUp registers a callback that fetches
 * each report and hands it to the OnBattleReportResp listener. ProcessAllMarchObjBattle folds a
 * report into one entry per object, shows the numbers and effects of those entries, and then
 * refreshes the troops' displays. The entries and the attacker-to-target map are keyed by object
 * id and also answer IsAtk and GetGalaxyBattleTarget, until OnUpdate expires them and tells its
 * listener which ids went.
 */
#include "client/galaxy/battle/GalaxyBattleManager.h"

#include <numeric>
#include <set>

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/plates/GalaxyUITextInfo.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportNew.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "core_api/enums/FreeGoState.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

using AttackType = BaseWarBattleReportNew::AttackType;

namespace {

/// From this step of the opening tutorial on, its recorded reports name the map's object 3 as 2.
constexpr int kTutorialRenumberStep = 49;
constexpr int64_t kTutorialRecordedID = 2;
constexpr int64_t kTutorialShownID = 3;
constexpr int kBuffUpType = 1;

// Ids read from a report pass through here before they serve as keys, so that entries, marches and
// map objects agree. From step 49 of the opening tutorial a recorded 2 becomes 3 while a 5 stays
// 5; at step 48 the 2 is kept.
int64_t MapID(int64_t objID) {
    const TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    const bool renumber = tutorial.IsInStartTutorial() && tutorial.currID >= kTutorialRenumberStep;
    return renumber && objID == kTutorialRecordedID ? kTutorialShownID : objID;
}

Ref<GalaxyMarchController> MarchOf(GalaxyBattleManager::MarchCtrlDict* marches, int64_t objID) {
    return GalaxyMapObjectCreater::GetDictionaryValue(marches, objID);
}

Ref<GalaxyUnitBeh> ObjectOf(GalaxyBattleManager::MapObjectDict* objects, int64_t objID) {
    return GalaxyMapObjectCreater::GetDictionaryValue(objects, objID);
}

/// Where effects aimed at the object land: a march's formation, or a map object's model.
Maybe<Vec3> TargetPosition(GalaxyBattleManager::MapObjectDict* objects, GalaxyBattleManager::MarchCtrlDict* marches,
                           int64_t objID) {
    // Marches are tried first, so an id known as both gives the position of the formation.
    if (const Ref<GalaxyMarchController> march = MarchOf(marches, objID)) {
        return march->GetFormationCtrl()->GetNode()->Position();
    }
    if (const Ref<GalaxyUnitBeh> object = ObjectOf(objects, objID)) {
        // An object without a model gives no position, and playBetween then plays nothing for it.
        if (const Ref<Node> model = object->GetModelUnitTransform()) return model->Position();
    }
    return {};
}

}  // namespace

// Leaves m_RecvTime alone; ResetEntry stamps it right after clearing.
void GalaxyBattleReportData::Clear() {
    m_SkillInfoList.clear();
    m_BuffInfoList.clear();
    m_RestoreInfoList.clear();
    m_BuffActiveInfoList.clear();
    m_ShipDataList.clear();
    m_ShipNumList.clear();
    m_FuryValue = 0;
    m_DamageValue = 0;
    m_HitBackValue = 0;
    m_ShieldDamageValue = 0;
}

GalaxyBattleManager& GalaxyBattleManager::Instance() {
    if (!m_Instance) m_Instance.reset(new GalaxyBattleManager);
    return *m_Instance;
}

// Tells whether a manager exists without creating one, as Instance() would.
bool GalaxyBattleManager::HasInstance() {
    return static_cast<bool>(m_Instance);
}

void GalaxyBattleManager::SetUp() {
    m_GalaxyBattleReportDataMap.clear();
    m_GalaxyBattleTargetMap.clear();
    m_ObsoleteObjectIDList.clear();
    SysPluginMail::RegistResBattleReport(CoreCallback<&GalaxyBattleManager::BattleReportResp>);
}

// Only the callback is withdrawn; the instance and its entries remain.
void GalaxyBattleManager::Release() {
    SysPluginMail::RegistResBattleReport(nullptr);
}

void GalaxyBattleManager::BattleReportResp(int reportID) {
    // Tests m_Instance itself, because going through Instance() would create a manager just to
    // receive this report.
    if (!m_Instance) {
        engine::Log::Error("OnBattleReportResp::m_Instance is null !!");
        return;
    }
    const Shared<BaseWarBattleReportNew> report =
        SysPluginMail::GetBaseWarBattleReportNew(static_cast<uint32_t>(reportID));
    if (OnBattleReportResp) OnBattleReportResp(report);
}

// Creates the entry if the object has none, and otherwise empties it, so that numbers from an
// earlier report are not added to the new ones. The time stamp restarts the entry's life.
GalaxyBattleReportData& GalaxyBattleManager::ResetEntry(int64_t objID, uint32_t now) {
    GalaxyBattleReportData& entry = m_GalaxyBattleReportDataMap[objID];
    entry.Clear();
    entry.m_RecvTime = now;
    return entry;
}

void GalaxyBattleManager::RecordTarget(int64_t attacker, int64_t target) {
    // Keeps the first target: an attacker that hits 12 and then 15 stays recorded against 12 until
    // its record is erased.
    m_GalaxyBattleTargetMap.try_emplace(attacker, target);
}

// Files one damage row under its target. Plain and shield damage are summed, while skills, buffs
// and healing are kept row by row because each is shown with its own effect or text. Only damage,
// skill and shield rows record a target, so healing an ally does not make that ally the healer's
// battle target.
void GalaxyBattleManager::ApplyDamage(int64_t attacker, int64_t target, int attackType, uint32_t skillID,
                                      uint32_t value, uint32_t param) {
    GalaxyBattleReportData& hit = m_GalaxyBattleReportDataMap[target];
    switch (attackType) {
        case AttackType::kDamage:
            hit.m_DamageValue += value;
            // The counter-blow is charged to the attacker: 120 dealt with a param of 30 adds 120
            // to the target's damage and 30 to the attacker's hit-back. ProcessAllMarchObjBattle
            // has already made both entries, so this lookup inserts nothing while `hit` refers
            // into the map.
            m_GalaxyBattleReportDataMap[attacker].m_HitBackValue += param;
            RecordTarget(attacker, target);
            break;
        case AttackType::kSkill:
            hit.m_SkillInfoList.push_back({attacker, target, skillID, value, param});
            RecordTarget(attacker, target);
            break;
        // For buff rows skillID holds a buff id, and param is what DebugLine prints as the number
        // of rounds the buff lasts.
        case AttackType::kBuffLaid: hit.m_BuffInfoList.push_back({attacker, target, skillID, value, param}); break;
        case AttackType::kHealing: hit.m_RestoreInfoList.push_back({attacker, target, skillID, value, 0}); break;
        case AttackType::kBuffActs: hit.m_BuffActiveInfoList.push_back({attacker, target, skillID, value}); break;
        case AttackType::kShieldDamage:
            hit.m_ShieldDamageValue += value;
            RecordTarget(attacker, target);
            break;
        // Rows of other types change nothing.
        default: break;
    }
}

// Builds the text that is added to both marches of a row when debugging is on. The common part
// names caster, target and type; the switch adds what value and param mean for that type.
std::string GalaxyBattleManager::DebugLine(int64_t attacker, int64_t target, int attackType, uint32_t skillID,
                                           uint32_t value, uint32_t param) const {
    std::string line = engine::Concat("[808080]Caster[-] ", attacker, ", [808080]Target[-] ", target,
                                      ", [808080]類型[-] ", attackType);
    switch (attackType) {
        case AttackType::kDamage:
            return line + engine::Concat(", [808080]傷害[-] ", value, ", [808080]反擊[-] ", param);
        case AttackType::kSkill:
            return line + engine::Concat(", [808080]技能[-] ", skillID, ", [808080]傷害[-] ", value);
        case AttackType::kBuffLaid:
            return line + engine::Concat(", [808080]buff[-] ", skillID, ", [808080]持續回合[-] ", param);
        case AttackType::kHealing:
            return line + engine::Concat(", [808080]技能[-] ", skillID, ", [808080]回血[-] ", value);
        case AttackType::kBuffActs: {
            // The row alone does not say whether the buff heals or hurts, so the buff's own data
            // decides the label; without that data a neutral label is used.
            const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(static_cast<int>(skillID));
            const char* kind = !buff                         ? "[808080]數值[-] "
                               : buff->m_Type == kBuffUpType ? "[808080]治療[-] "
                                                             : "[808080]傷害[-] ";
            return line + engine::Concat(", [808080]buff[-] ", skillID, ", ", kind, value);
        }
        case AttackType::kShieldDamage: return line + engine::Concat(", [808080]護盾傷害[-] ", value);
        default: return line;
    }
}

// Works in a fixed order: entries are reset, damage rows are added up, the sums are shown, and
// only then are the troops' displays refreshed. Showing has to wait for all rows, because one
// object's damage may be spread over several of them.
void GalaxyBattleManager::ProcessAllMarchObjBattle(MapObjectDict* mapObjectDict, MarchCtrlDict* marchCtrlMap,
                                                   const Shared<BaseWarBattleReportNew>& battleReport) {
    if (!battleReport) {
        engine::Log::Error("[ProcessAllMarchObjBattle] battleReport is null.");
        return;
    }
    const BaseWarBattleReportNew& report = *battleReport;
    // Read once, so that the entries of one report carry the same stamp.
    const uint32_t now = SysPlugin::GetServerTime();
    const int troops = static_cast<int>(report.GetTroopCount());
    const int damages = static_cast<int>(report.GetDamageDataCount());

    for (int t = 0; t < troops; ++t) {
        const int64_t id = MapID(report.GetObjIDByTroopIndex(t));
        // Drops the target of an earlier report; RecordTarget does not replace an existing one, so
        // the old target would otherwise stay.
        m_GalaxyBattleTargetMap.erase(id);
        GalaxyBattleReportData& entry = ResetEntry(id, now);
        for (int s = 0; s < static_cast<int>(report.GetShipCntByTroopIndex(t)); ++s) {
            entry.m_ShipDataList.push_back(static_cast<uint16_t>(report.GetShipDataIDByTroopAndShipIndex(t, s)));
            entry.m_ShipNumList.push_back(static_cast<int32_t>(report.GetShipNumByTroopAndShipIndex(t, s)));
        }
        entry.m_FuryValue = report.GetFuryValueByTroopIndex(t);
    }
    // All resets of a report come before any value is added.
    for (int d = 0; d < damages; ++d) {
        // Covers attackers and targets that are not in the troop list as well, so they too start
        // from zero and get a fresh stamp.
        ResetEntry(MapID(report.GetObjIDByDamageDataIndex(d)), now);
        ResetEntry(MapID(report.GetTargetObjIDByDamageDataIndex(d)), now);
    }
    const bool debug = LinkSystem::GetDebug();
    for (int d = 0; d < damages; ++d) {
        const int64_t attacker = MapID(report.GetObjIDByDamageDataIndex(d));
        const int64_t target = MapID(report.GetTargetObjIDByDamageDataIndex(d));
        const int type = report.GetAtkTypeByDamageDataIndex(d);
        const uint32_t skill = report.GetSkillIDByDamageDataIndex(d);
        const uint32_t value = report.GetValueByDamageDataIndex(d);
        const uint32_t param = report.GetParamByDamageDataIndex(d);
        ApplyDamage(attacker, target, type, skill, value, param);
        if (!debug) continue;
        const std::string line = DebugLine(attacker, target, type, skill, value, param);
        if (const Ref<GalaxyMarchController> march = MarchOf(marchCtrlMap, attacker))
            march->AddBattleReportDebugText(line);
        if (const Ref<GalaxyMarchController> march = MarchOf(marchCtrlMap, target))
            march->AddBattleReportDebugText(line);
    }

    // Above zoom level 1 neither effects nor troop displays are updated, but the entries are
    // already stored, so IsAtk and GetGalaxyBattleTarget still answer for this fight. Without a
    // GalaxyMain the display goes ahead.
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance; galaxy && galaxy->GetCurrZoomLevel() > 1) return;
    // Only the fighters of this report: an entry of another fight was shown with that fight's own report, and showing
    // it again with every report of every fight in view would stack its numbers and effects once for each of them.
    std::set<int64_t> fighters;
    // A set, since the same object may occur as a troop and in many damage rows.
    for (int t = 0; t < troops; ++t) fighters.insert(MapID(report.GetObjIDByTroopIndex(t)));
    for (int d = 0; d < damages; ++d) {
        fighters.insert(MapID(report.GetObjIDByDamageDataIndex(d)));
        fighters.insert(MapID(report.GetTargetObjIDByDamageDataIndex(d)));
    }
    for (const auto& [id, entry] : m_GalaxyBattleReportDataMap) {
        // Fighters that are neither a march nor a map object in the given dictionaries have
        // nothing to attach numbers or effects to.
        if (fighters.contains(id) && (MarchOf(marchCtrlMap, id) || ObjectOf(mapObjectDict, id)))
            ShowEntry(mapObjectDict, marchCtrlMap, id, entry, report);
    }

    for (int t = 0; t < troops; ++t) {
        const int64_t id = MapID(report.GetObjIDByTroopIndex(t));
        RefreshTroopInfo(marchCtrlMap, id, report, t);
        if (const Ref<GalaxyMarchController> march = MarchOf(marchCtrlMap, id);
            march && march->GetMarchObjectData().free_go_state == FreeGoState::IN_MINING) {
            // The field that a fighting miner holds fights with it.
            const int64_t field = march->GetMarchObjectData().InStateObjId;
            // Gives the field an entry of its own, so that IsAtk holds for it too. This comes
            // after the showing loop, so numbers gathered for the field in this report have been
            // shown before they are cleared.
            ResetEntry(field, now);
            // The field is shown with the numbers of the troop that holds it, hence the field's id
            // with the troop's index.
            RefreshObjectInfo(mapObjectDict, field, report, t);
        }
        // Does nothing if the id is not a map object, just as RefreshTroopInfo does nothing if it
        // is not a march.
        RefreshObjectInfo(mapObjectDict, id, report, t);
    }
}

// Takes a number display from the pool, ties it to the object's node and shows it. The path picks
// the style, and `delay` is handed on to Show so that numbers of one object need not all start
// together.
void GalaxyBattleManager::ShowNumber(const char* path, int64_t anchorID, MapObjectDict* objects, MarchCtrlDict* marches,
                                     const std::string& text, bool delay) {
    const Ref<Node> node = ObjectPoolManager::Instance()->GetSceneNodeFromPool(path, m_Parent, true, true);
    if (!node) return;
    const Ref<GalaxyUITextInfo> number = node->GetComponent<GalaxyUITextInfo>();
    if (!number) return;
    Ref<Node> anchor;
    if (const Ref<GalaxyMarchController> march = MarchOf(marches, anchorID))
        anchor = march->GetFormationCtrl()->GetNode();
    // Comes second, so for an id known as both march and object the object's model becomes the
    // anchor.
    if (const Ref<GalaxyUnitBeh> object = ObjectOf(objects, anchorID)) anchor = object->GetModelUnitTransform();
    number->SetAnchor(anchor);
    number->SetText(text);
    number->Show(delay);
}

// Shows one entry: summed damage first, then skills, buffs laid, healing, buffs taking effect and
// shield damage. The report is needed only to look up the casters' captains.
void GalaxyBattleManager::ShowEntry(MapObjectDict* objects, MarchCtrlDict* marches, int64_t objID,
                                    const GalaxyBattleReportData& entry, const BaseWarBattleReportNew& report) {
    // Damage taken and hit-back received appear as one number: 120 and 30 give "-150".
    const uint32_t damage = entry.m_DamageValue + entry.m_HitBackValue;
    if (damage != 0) {
        // Delayed if shield damage is shown too, since that number goes out without delay at the
        // end.
        ShowNumber(NORMAL_DAMAGE_INFO_PATH, objID, objects, marches, engine::Concat("-", damage),
                   entry.m_ShieldDamageValue != 0);
    }

    // Effects from a caster to a target, by whether each is a shown march or a shown map object.
    const auto playBetween = [&](int64_t caster, int64_t target, auto&& marchEffect, auto&& objectEffect, auto&& hurt) {
        // Effects need a place to land, so without a position for the target neither the effect
        // nor the hurt reaction plays.
        const Maybe<Vec3> at = TargetPosition(objects, marches, target);
        if (!at) return;
        const Ref<GalaxyMarchController> casterMarch = MarchOf(marches, caster);
        const Ref<GalaxyMarchController> targetMarch = MarchOf(marches, target);
        const Ref<GalaxyUnitBeh> casterObject = ObjectOf(objects, caster);
        const Ref<GalaxyUnitBeh> targetObject = ObjectOf(objects, target);
        // The four pairings are tested one by one, not as alternatives. Only marches show a hurt
        // reaction; a map object as target gets just the effect.
        if (casterMarch && targetMarch) {
            marchEffect(casterMarch, *at);
            hurt(targetMarch);
            const MarchObjectData& record = casterMarch->GetMarchObjectData();
            if (record.free_go_state == FreeGoState::IN_MINING) {
                // A march fighting from a field is joined by that field, which plays the same
                // effect at the same point.
                if (const Ref<GalaxyUnitBeh> field = ObjectOf(objects, record.InStateObjId)) objectEffect(field, *at);
            }
        }
        if (casterMarch && targetObject) marchEffect(casterMarch, *at);
        if (casterObject && targetMarch) {
            objectEffect(casterObject, *at);
            hurt(targetMarch);
        }
        if (casterObject && targetObject) objectEffect(casterObject, *at);
    };
    const auto firstCaptain = [&](int64_t caster, uint32_t captain) {
        // Decides whether the caster's first captain acts. With captains 11 and 14, 11 gives true
        // and 14 gives false. A caster that is not among the report's troops, or that has no
        // captains, counts as first.
        const Maybe<std::vector<uint32_t>> captains = GetTroopCaptainDataByObjID(report, caster);
        return !captains || captains->empty() || captain == captains->front();
    };

    for (const GalaxyBattleSkillInfo& skill : entry.m_SkillInfoList) {
        const bool first = firstCaptain(skill.m_CastingObjID, skill.m_CaptainID);
        // A captain id of 0 means that no captain is named, so the effect plays without the
        // marker.
        const bool marker = skill.m_CaptainID != 0;
        playBetween(
            skill.m_CastingObjID, skill.m_TargetObjID,
            [&](const Ref<GalaxyMarchController>& march, Vec3 at) {
                march->PlaySkillEffect(skill.m_SkillID, at, first, marker);
            },
            [&](const Ref<GalaxyUnitBeh>& object, Vec3 at) {
                object->PlaySkillEffect(skill.m_SkillID, at, first, marker);
            },
            [&](const Ref<GalaxyMarchController>& march) { march->PlayHurtEffect(skill.m_SkillID); });
        // A skill that does no damage still plays its effect but shows no number.
        if (skill.m_SkillValue != 0) {
            ShowNumber(SKILL_VALUE_INFO_PATH, skill.m_TargetObjID, objects, marches,
                       engine::Concat("-", skill.m_SkillValue), false);
        }
    }
    const auto noHurt = [](const Ref<GalaxyMarchController>&) {};
    for (const GalaxyBattleBuffInfo& buff : entry.m_BuffInfoList) {
        // The buff's data decides the style and supplies the text, so without it both effect and
        // text are skipped and the loop goes on with the next buff.
        const Maybe<BuffData> row = SysPluginBuff::FuncGameData_GetBuffData(static_cast<int>(buff.m_BuffID));
        if (!row) {
            engine::Log::Error("Buff Data : {} is null.", buff.m_BuffID);
            continue;
        }
        playBetween(
            buff.m_CasterObjID, buff.m_TargetObjID,
            [&](const Ref<GalaxyMarchController>& march, Vec3 at) { march->PlayBuffEffect(buff.m_BuffID, at); },
            [&](const Ref<GalaxyUnitBeh>& object, Vec3 at) { object->PlayBuffEffect(buff.m_BuffID, at); }, noHurt);
        // Shows the buff's description instead of an amount, in the style for raising buffs if the
        // type is 1 and for lowering ones otherwise.
        ShowNumber(row->m_Type == kBuffUpType ? BUFF_UP_INFO_PATH : BUFF_DOWN_INFO_PATH, buff.m_TargetObjID, objects,
                   marches, SysPlugin::Sys_GetTextData(row->m_DescriptionID), false);
    }
    for (const GalaxyBattleRestoreInfo& heal : entry.m_RestoreInfoList) {
        const bool first = firstCaptain(heal.m_CastingObjID, heal.m_CaptainID);
        const bool marker = heal.m_CaptainID != 0;
        // Healing uses the skill effects but passes noHurt, so a healed march does not react as if
        // struck.
        playBetween(
            heal.m_CastingObjID, heal.m_TargetObjID,
            [&](const Ref<GalaxyMarchController>& march, Vec3 at) {
                march->PlaySkillEffect(heal.m_SkillID, at, first, marker);
            },
            [&](const Ref<GalaxyUnitBeh>& object, Vec3 at) {
                object->PlaySkillEffect(heal.m_SkillID, at, first, marker);
            },
            noHurt);
        ShowNumber(RESTORE_INFO_PATH, heal.m_TargetObjID, objects, marches, engine::Concat("+", heal.m_RestoreValue),
                   false);
    }
    for (const GalaxyBattleBuffActiveInfo& tick : entry.m_BuffActiveInfoList) {
        const Maybe<BuffData> row = SysPluginBuff::FuncGameData_GetBuffData(static_cast<int>(tick.m_BuffID));
        if (!row) {
            engine::Log::Error("Buff Data : {} is null.", tick.m_BuffID);
            continue;
        }
        const bool heals = row->m_Type == kBuffUpType;
        // Only a number appears here, without an effect between caster and target. A value of 40
        // shows as "+40" for buff type 1 and as "-40" for others, delayed so that it follows the
        // undelayed numbers.
        ShowNumber(heals ? RESTORE_INFO_PATH : SKILL_VALUE_INFO_PATH, tick.m_TargetObjID, objects, marches,
                   engine::Concat(heals ? "+" : "-", tick.m_BuffValue), true);
    }
    if (entry.m_ShieldDamageValue != 0) {
        // Kept apart from the damage number above, with its own style, so that shield loss and
        // ship loss can be told apart.
        ShowNumber(SHIELD_DAMAGE_INFO_PATH, objID, objects, marches, engine::Concat("-", entry.m_ShieldDamageValue),
                   false);
    }
}

// Finds the troop by its mapped id and returns its captains in report order, which matters because
// the caller compares with the first. An empty result means that no troop has this id, while an
// empty list means a troop without captains.
Maybe<std::vector<uint32_t>> GalaxyBattleManager::GetTroopCaptainDataByObjID(const BaseWarBattleReportNew& report,
                                                                             int64_t objID) {
    for (int t = 0; t < static_cast<int>(report.GetTroopCount()); ++t) {
        if (MapID(report.GetObjIDByTroopIndex(t)) != objID) continue;
        std::vector<uint32_t> captains;
        for (int c = 0; c < static_cast<int>(report.GetCaptainCntByTroopIndex(t)); ++c) {
            captains.push_back(report.GetCaptainDataIDByTroopAndCaptainIndex(t, c));
        }
        return captains;
    }
    return {};
}

// Brings a march's display and formation in line with the report. `index` is the troop's place in
// the report, and objID has to be the mapped id of that same troop.
void GalaxyBattleManager::RefreshTroopInfo(MarchCtrlDict* marchCtrlMap, int64_t objID,
                                           const BaseWarBattleReportNew& report, int index) {
    const Ref<GalaxyMarchController> march = MarchOf(marchCtrlMap, objID);
    if (!march) return;
    std::vector<uint16_t> ships;
    std::vector<int> counts;
    for (int s = 0; s < static_cast<int>(report.GetShipCntByTroopIndex(index)); ++s) {
        ships.push_back(static_cast<uint16_t>(report.GetShipDataIDByTroopAndShipIndex(index, s)));
        counts.push_back(static_cast<int>(report.GetShipNumByTroopAndShipIndex(index, s)));
    }
    // The remaining strength is the sum of ship counts: 40, 0 and 25 give 65.
    const uint32_t armor = std::accumulate(counts.begin(), counts.end(), 0u,
                                           [](uint32_t sum, int count) { return sum + static_cast<uint32_t>(count); });
    const Ref<GalaxyFormationController> formation = march->GetFormationCtrl();
    // A troop is beaten if it lists no ships or if all its counts are 0. The refresh below still
    // runs, so the display also drops to zero.
    if (ships.empty() || armor == 0) {
        march->PlayDefeatedEffect();
        formation->StopGameEffect();
        formation->ShowDeadShip();
    }
    // The surviving count is passed along with the march's total ship number, which comes from the
    // march record and not from the report.
    march->RefreshUITroopInfoByBattleReport(report.GetFuryValueByTroopIndex(index),
                                            report.GetImmunitryValueByTroopIndex(index), armor,
                                            static_cast<uint32_t>(march->GetMarchObjectData().total_ship_num));
    formation->UpdateFormation(ships, counts);
}

// The counterpart of RefreshTroopInfo for map objects. The id and the troop index are separate
// because a field is shown with the numbers of its miner.
void GalaxyBattleManager::RefreshObjectInfo(MapObjectDict* mapObjectDict, int64_t objID,
                                            const BaseWarBattleReportNew& report, int index) {
    const Ref<GalaxyUnitBeh> object = ObjectOf(mapObjectDict, objID);
    if (!object) return;
    uint32_t armor = 0;
    for (int s = 0; s < static_cast<int>(report.GetShipCntByTroopIndex(index)); ++s) {
        armor += report.GetShipNumByTroopAndShipIndex(index, s);
    }
    std::vector<uint32_t> captains;
    for (int c = 0; c < static_cast<int>(report.GetCaptainCntByTroopIndex(index)); ++c) {
        captains.push_back(report.GetCaptainDataIDByTroopAndCaptainIndex(index, c));
    }
    object->RefreshUIObjectBattleInfo(report.GetFuryValueByTroopIndex(index),
                                      report.GetImmunitryValueByTroopIndex(index), armor,
                                      report.GetTroopNumByTroopIndex(index), captains);
    // The zero is passed on first, and only then is the battle display withdrawn.
    if (armor == 0) object->RecoveryUIObjectBattleInfo();
}

// Expires entries whose age has reached m_IntervalTime. A new report that resets an entry renews
// its stamp and so keeps the object in battle.
void GalaxyBattleManager::OnUpdate(float /*deltaTime*/) {
    const uint32_t now = SysPlugin::GetServerTime();
    m_ObsoleteObjectIDList.clear();
    // Goes over the ids from Keys() and not over the map itself, because entries are erased inside
    // the loop.
    for (const int64_t id : m_GalaxyBattleReportDataMap.Keys()) {
        // Unsigned server seconds; the difference is read as signed, so a stamp from the future does not expire.
        const auto age = static_cast<int32_t>(now - m_GalaxyBattleReportDataMap.at(id).m_RecvTime);
        // The unsigned subtraction also survives a wrap of the clock: a stamp of 4294967290 and a
        // time of 5 give an age of 11.
        if (static_cast<float>(age) < m_IntervalTime) continue;
        m_ObsoleteObjectIDList.push_back(id);
        m_GalaxyBattleReportDataMap.erase(id);
        // Erased together with the entry, so that an object no longer in battle does not keep a
        // target.
        m_GalaxyBattleTargetMap.erase(id);
    }
    // Called once after the loop with all expired ids, when both maps are already up to date, so a
    // listener that asks IsAtk for them gets false.
    if (!m_ObsoleteObjectIDList.empty() && OnRefreshMarchObjectIDs) OnRefreshMarchObjectIDs(m_ObsoleteObjectIDList);
}

bool GalaxyBattleManager::IsAtk(int64_t objID) const {
    // Holds for attackers, targets and listed troops alike, not just for those that struck.
    return m_GalaxyBattleReportDataMap.contains(objID);
}

int64_t GalaxyBattleManager::GetGalaxyBattleTarget(int64_t objID) const {
    const auto found = m_GalaxyBattleTargetMap.find(objID);
    // 0 stands for no recorded target.
    return found == m_GalaxyBattleTargetMap.end() ? 0 : found->second;
}
