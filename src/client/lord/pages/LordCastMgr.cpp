/*
 * Keeps the state of browsing through the lords: the id and row of the lord on show, the list to
 * step through, and the bonus texts made from the row. A step only yields the next id;
 * InitLordData then has to load its row, from which the name, the bonuses and the next step are
 * worked out.
 */
#include "client/lord/pages/LordCastMgr.h"

#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"

LordCastMgr& LordCastMgr::Instance() {
    static LordCastMgr instance_;
    return instance_;
}

void LordCastMgr::InitLord_() {
    lordID_ = 0;
    lordData_ = {};
}

// The id is kept even if no row is found; the name and the bonuses then come back empty.
void LordCastMgr::InitLordData(int lordId) {
    lordID_ = lordId;
    lordData_ = SysPluginLord::GetLordData(lordId);
}

std::string LordCastMgr::GetLordSpineName() const {
    return lordData_ ? lordData_->m_SpineName.str() : "";
}

bool LordCastMgr::GetIsLordLock(int lordId) {
    return !SysPluginLord::IsLordUnLock(lordId);
}

// Builds the list anew on each call and returns a reference to the member, so the next call
// replaces what an earlier caller still holds.
const Maybe<std::vector<LordBuffItemContent>>& LordCastMgr::GetLordBuffItemsContent() {
    if (!lordData_) {
        lordBuffContentList_ = {};
        return lordBuffContentList_;
    }
    std::vector<LordBuffItemContent> rows;
    const auto& ids = lordData_->m_TargetBuffID;
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
        // Skipped ids still count in itemIndex: the ids 0, 7, 0, 9 give rows with itemIndex 1 and
        // 3, if both buffs are found.
        if (ids.at(i) <= 0) continue;
        const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(ids.at(i));
        // A bonus without its row is left out rather than shown blank.
        if (!buff) continue;
        rows.push_back(
            {.itemIndex = i,
             .ID = buff->m_ID,
             .title = Format::GetTextData(buff->m_NameID),
             .description = TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, buff->m_DescriptionID)});
    }
    lordBuffContentList_ = std::move(rows);
    return lordBuffContentList_;
}

int LordCastMgr::GetIndexOfLordDataList_(const LordData& row) const {
    for (int i = 0; i < static_cast<int>(lordDataList_.size()); ++i) {
        if (lordDataList_.at(i).m_ID == row.m_ID) return i;
    }
    return -1;
}

// The place comes from lordData_, not from lordID_, so two calls without InitLordData between them
// give the same lord. With five lords, RIGHT from index 4 gives 0 and LEFT from index 0 gives 4. A
// lord outside the list has index -1: RIGHT then starts at the first, LEFT at the last.
int LordCastMgr::GetPreOrNextLordID(LordSpineCastFrom from) {
    const int index = lordData_ ? GetIndexOfLordDataList_(*lordData_) : -1;
    lordID_ = -1;
    if (lordDataList_.empty()) return -1;
    const int count = static_cast<int>(lordDataList_.size());
    int next = 0;
    switch (from) {
        case LordSpineCastFrom::RIGHT: next = index + 1 >= count ? 0 : index + 1; break;
        case LordSpineCastFrom::LEFT: next = index - 1 < 0 ? count - 1 : index - 1; break;
        default: return -1;
    }
    lordID_ = lordDataList_.at(next).m_ID;
    return lordID_;
}

void LordCastMgr::InitLordDataList() {
    lordDataList_.clear();
    const int count = SysPluginLord::GetLordDataCount();
    for (int id = 1; id <= count; ++id) {
        // An id without a row is passed over, so a lord's place in the list need not be its id
        // minus 1.
        if (const Maybe<LordData> row = SysPluginLord::GetLordData(id)) lordDataList_.push_back(*row);
    }
}

void LordCastMgr::RefreshLordInsList() {
    if (!bUpdateLordInsList_) return;
    bUpdateLordInsList_ = false;
    InitLordDataList();
}
