/*
 * Drives building upgrades as a small state machine that takes one step per Excute call. START
 * picks a row by the chosen search method and goes to its position, PAY_UPGRADE places the order
 * once the credits suffice, and FINISH leads back to START. The rounds go on until a needed row is
 * lacking, when ERROR removes the case. The steps share m_BuildData, which PayAndOrder reads as
 * the present level's row of a standing building or the row to build on an empty slot. The
 * searches ask for lacking resources over chat, ahead of the order.
 */
#include "client/tools/cases/TestBuildingUpgrade.h"

#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/home/MyHome.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/BuildType.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace {

constexpr int kCommandCentrePosition = 1;

// Without the resource plugin the player counts as holding nothing, so PayAndOrder goes on
// waiting.
int Held(int id) {
    return SysPluginResource::Instance() ? SysPluginResource::Instance()->GetResourceValue(id) : 0;
}

// Relies on the levels of one building type having consecutive ids: if level 1 is row 1001, then
// 1003 is level 3 and 1004 level 4. Empty when the table has no row with the next id.
Maybe<BuildData> Next(const BuildData& row) {
    return SysPluginHome::GetBuildData(row.m_ID + 1);
}

}  // namespace

void TestBuildingUpgrade::Init() {
    m_Step = START;
    m_FindBuildingType = 0;
    m_BuildData = {};
}

void TestBuildingUpgrade::SetParam(std::span<const int> params) {
    TestUnit::SetParam(params);
    const int method = GetParam(0);
    // A parameter other than 0 or 1 selects COMMAND_CENTER_FIRST.
    m_SearchMode = method == 0 ? SEQUENTIAL : method == 1 ? MIN_LEVEL : COMMAND_CENTER_FIRST;
}

void TestBuildingUpgrade::Release() {
    TestManager::Instance().RemoveCase(CaseNo());
}

std::string TestBuildingUpgrade::MethodName(int method) {
    switch (method) {
        case SEQUENTIAL: return "SEQUENTIAL";
        case MIN_LEVEL: return "MIN_LEVEL";
        case COMMAND_CENTER_FIRST: return "COMMAND_CENTER_FIRST";
        default: return std::to_string(method);
    }
}

void TestBuildingUpgrade::Excute() {
    switch (m_Step) {
        case START: {
            m_BuildData = m_SearchMode == SEQUENTIAL  ? FindBuildingBySequential()
                          : m_SearchMode == MIN_LEVEL ? FindBuildingByMinLevel()
                                                      : FindBuildingByCommandCenterFirst();
            // A search that finds nothing ends the case, though only on the next call, when ERROR
            // is handled.
            if (!m_BuildData) {
                m_Step = ERROR;
                return;
            }
            if (FlowMgr::instance)
                FlowMgr::instance->QuestGotoFunc(FlowMgr::GotoBuildingPoint, m_BuildData->m_BuildPosition);
            m_Step = PAY_UPGRADE;
            return;
        }
        // PayAndOrder sets the next step itself. While it cannot pay, the step stays here and the
        // following call tries the same row again.
        case PAY_UPGRADE: PayAndOrder(); return;
        case FINISH:
            m_Step = START;
            UIManager::Instance().Release();
            return;
        case ERROR: Release(); return;
    }
}

// Dereferences m_BuildData unchecked, which holds because START enters PAY_UPGRADE only with a row
// found.
void TestBuildingUpgrade::PayAndOrder() {
    const BuildData row = *m_BuildData;
    int area = 0, slot = 0;
    MyHome::BuildPosToArea(row.m_BuildPosition, area, slot);
    const bool standing = static_cast<bool>(SysPluginHome::GetBuildSlotInfo(area, slot));
    const int cost = SysPluginHome::Home_GetUpgradeDoneCost(area, slot);
    // The credits must exceed the cost: at a cost of 500, holding 500 sends the top-up command and
    // holding 501 places the order. m_Step is left alone, so the next call reads cost and credits
    // afresh.
    if (!(cost < Held(kCredits)) || !MyHome::instance) {
        SyspluginChat::Chat_Send(0, std::string(kTopUp));
        return;
    }
    int levelBefore = 0;
    if (standing) {
        // A standing building is ordered by the row of the level it is to reach, an empty slot by
        // the found row itself.
        const Maybe<BuildData> next = Next(row);
        if (!next) {
            m_Step = ERROR;
            return;
        }
        MyHome::instance->AreaBuilding_Build_SaveBuildID(next->m_ID);
        MyHome::instance->AreaBuilding_Upgrade(next->m_ID, area, slot, true, false);
        levelBefore = row.m_BuildLV;
    } else {
        MyHome::instance->AreaBuilding_Build_SaveBuildID(row.m_ID);
        MyHome::instance->AreaBuilding_Build(area, slot, row.m_ID, true, false);
    }
    m_Step = FINISH;
    // levelBefore stays 0 for a new building, which is logged as 0 to 1; a standing level 4 is
    // logged as 4 to 5.
    TestManager::Instance().AddLog(engine::Concat(" 升級建築物 : ", row.m_BuildType, "\t", row.m_BuildPosition, "\t",
                                                  Format::GetTextData(row.m_NameID), ". 等級 ", levelBefore, " 升 ",
                                                  levelBefore + 1, ".\t", cost, "\n"));
}

// Writes standing only if the position has a row, so callers set it to false first. It remains
// true when the slot is taken but its own row is unknown and the position's first row is returned
// instead.
Maybe<BuildData> TestBuildingUpgrade::CurrentRowAt(int position, bool& standing) {
    const Maybe<BuildData> first = SysPluginHome::GetBuildDataByPos(position);
    if (!first) return {};
    int area = 0, slot = 0;
    MyHome::BuildPosToArea(position, area, slot);
    const Maybe<BuildSlotInfo> info = SysPluginHome::GetBuildSlotInfo(area, slot);
    standing = static_cast<bool>(info);
    if (!standing) return first;
    const Maybe<BuildData> current = SysPluginHome::GetBuildData(info->data_id);
    return current ? current : first;
}

Maybe<BuildData> TestBuildingUpgrade::FindBuildingBySequential() const {
    for (const BuildType::EnumType type : BuildType::kAll) {
        const Maybe<BuildData> first = SysPluginHome::GetBuildDataByType(type);
        if (!first || !SysPluginHome::IsCanBuildByBuild(first->m_ID, nullptr) ||
            !SysPluginHome::IsCanBuildByTech(first->m_ID, nullptr))
            continue;
        const int maxLevel = SysPluginHome::GetBuildMaxLv(type);
        const int level = SysPluginHome::GetBuildingLV(type);
        Maybe<BuildData> candidate;
        // A state is only taken from a position or a type that has something left to raise.
        SysPluginHome::BuildState state = SysPluginHome::kNoRow;
        // Several buildings of a type occupy consecutive positions: a limit of 3 starting at 20
        // covers 20, 21 and 22. The first one below the maximum decides for the whole type; if it
        // cannot be raised, the search goes to the next type, not the next position.
        if (first->m_BuildLimit > 1) {
            for (int k = 0; k < first->m_BuildLimit; ++k) {
                bool standing = false;
                const Maybe<BuildData> current = CurrentRowAt(first->m_BuildPosition + k, standing);
                if (!current || current->m_BuildLV == maxLevel) continue;
                candidate = current;
                state = SysPluginHome::CheckBuildState(standing ? Next(*current) : first);
                break;
            }
        } else {
            if (level == maxLevel) continue;
            // With the first row at 1001 and a level of 3, this is 1001 + 3 - 1 = 1003, the
            // present level's row.
            candidate = level > 0 ? SysPluginHome::GetBuildData(first->m_ID + level - 1) : first;
            state = SysPluginHome::CheckBuildState(type);
        }
        if (!candidate) continue;
        // A shortage does not rule the candidate out, since the resources are asked for now and
        // the order follows in a later call. A candidate without a next row is passed over.
        if (state == SysPluginHome::kShortOfResources) {
            if (const Maybe<BuildData> next = Next(*candidate)) {
                GetBuildingResources(*next);
                return candidate;
            }
        }
        if (state == SysPluginHome::kCanBuild) return candidate;
    }
    return {};
}

Maybe<BuildData> TestBuildingUpgrade::FindBuildingByMinLevel() const {
    Maybe<BuildData> found;
    const bool standing = SysPluginHome::FindBuildingUpgradeByMinLevel(false, true, found);
    if (!found) return {};
    const Maybe<BuildData> target = standing ? Next(*found) : found;
    // Only a shortage needs action here; for other states the found row is returned as it is.
    if (SysPluginHome::CheckBuildState(target) != SysPluginHome::kShortOfResources) return found;
    const Maybe<BuildData> next = Next(*found);
    if (!next) return {};
    GetBuildingResources(*next);
    return found;
}

Maybe<BuildData> TestBuildingUpgrade::FindBuildingByCommandCenterFirst() const {
    bool standing = false;
    const Maybe<BuildData> current = CurrentRowAt(kCommandCentrePosition, standing);
    if (!current || current->m_BuildLV >= SysPluginHome::GetBuildMaxLv(current->m_BuildType)) return {};
    const Maybe<BuildData> target = standing ? Next(*current) : current;
    switch (SysPluginHome::CheckBuildState(target)) {
        // A missing prerequisite takes the command centre's turn, and the next START looks at the
        // centre again. If it yields no row, the centre itself is returned.
        case SysPluginHome::kNeedsBuilding:
            if (const int missing = FindBuildingForBuild(target)) {
                if (Maybe<BuildData> row = SysPluginHome::GetBuildData(missing)) return row;
            }
            break;
        case SysPluginHome::kShortOfResources: GetBuildingResources(*target); break;
        default: break;
    }
    return current;
}

int TestBuildingUpgrade::FindBuildingForBuild(const Maybe<BuildData>& row) {
    if (!row) return 0;
    for (const int id : row->m_FrontBuildID) {
        if (id == 0) continue;
        const Maybe<BuildData> needed = SysPluginHome::GetBuildData(id);
        if (!needed) continue;
        const int level = SysPluginHome::GetBuildingLV(needed->m_BuildType);
        if (level >= needed->m_BuildLV) continue;
        // Prerequisites of the prerequisite come first, so the result is a building whose own
        // needs are met or have no row.
        if (const int deeper = FindBuildingForBuild(needed)) return deeper;
        // Counts back from the needed row to the present level: needing row 1005 at level 5 with
        // level 2 standing gives 1005 - 5 + 2 = 1002. With nothing standing, max makes it 1001,
        // the level 1 row to build.
        return id - needed->m_BuildLV + std::max(level, 1);
    }
    return 0;
}

std::string TestBuildingUpgrade::ResourceCommand(const BuildData& row) {
    std::string command = "!res";
    for (std::size_t i = 0; i < row.m_UpCostType.size(); ++i) {
        const int type = row.m_UpCostType.at(i);
        const int value = row.m_UpCostValue.at(i);
        // Type 0 is an unused cost entry. The full cost is requested, not the difference: needing
        // 500 of resource 1 while holding 100 adds ",1,500".
        if (type != 0 && Held(type) < value) command += engine::Concat(",", type, ",", value);
    }
    return command;
}

void TestBuildingUpgrade::GetBuildingResources(const BuildData& row) {
    SyspluginChat::Chat_Send(0, ResourceCommand(row));
}
