/*
 * Presents the outcome of a mining trip: the resources, the bonus on top of them, the items and
 * the place. The accessors read the core's record by slot, the list methods gather those slots
 * into amounts keyed by type, and the text methods add names from the tables. GetListTitle is the
 * base of the other headings, which extend it or fall back to it.
 */
#include "client/mail/reports/MiningReport.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/mail/ReportUtil.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "core_api/enums/ObjectType.h"

namespace {

constexpr TextId kFieldReport = 509040019;
constexpr TextId kGatheredAt = 901290;
constexpr TextId kCoreGave = 204009003;
/// A core's row names the boost that it gives at this entry of its variables.
constexpr size_t kCoreBuffVariable = 3;
constexpr const char* kSeparator = "\n===========\n";

}  // namespace

void MiningReport::GetMap(int16_t& map_id, int16_t& map_x, int16_t& map_y) const {
    core_api::Repo_MiningMap(_handle, &map_id, &map_x, &map_y);
}

int16_t MiningReport::ObjID() const {
    return core_api::Repo_MiningObjID(_handle);
}

// The core gives a result code, where 0 stands for success.
bool MiningReport::IsSuccess() const {
    return core_api::Repo_MiningSuccessCode(_handle) == 0;
}

uint16_t MiningReport::GetResType(int Index) const {
    return core_api::Repo_MiningResType(_handle, Index);
}

uint32_t MiningReport::GetResValue(int Index) const {
    return core_api::Repo_MiningResValue(_handle, Index);
}

uint32_t MiningReport::GetBuffResValue(int Index) const {
    return core_api::Repo_MiningBuffResValue(_handle, Index);
}

uint16_t MiningReport::GetItemType(int Index) const {
    return core_api::Repo_MiningItemType(_handle, Index);
}

// Keeps the low 16 bits of the stored value and drops the rest: 65,539 reads as 3.
uint32_t MiningReport::GetItemValue(int Index) const {
    return core_api::Repo_MiningItemValue(_handle, Index) & 0xFFFFu;
}

// Shared by the plain and the bonus amounts, which differ only in the reader passed in. Types 0 to
// 4 are entered with 0 first, so they are present even when no slot names them. A slot assigns its
// amount, so of two slots with one type the later counts.
MiningReport::Amounts MiningReport::ResourcesBy(uint32_t (MiningReport::*amount)(int) const) const {
    Amounts list{{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}};
    for (int i = 0; i < ResLength; ++i) list[GetResType(i)] = (this->*amount)(i);
    return list;
}

MiningReport::Amounts MiningReport::GetResList() const {
    return ResourcesBy(&MiningReport::GetResValue);
}

MiningReport::Amounts MiningReport::GetBuffResList() const {
    return ResourcesBy(&MiningReport::GetBuffResValue);
}

MiningReport::Amounts MiningReport::GetItemList() const {
    Amounts list;
    for (int i = 0; i < ItemLength; ++i) {
        const uint32_t count = GetItemValue(i);
        // The first slot with a count of 0 ends the list, and nothing after it is read.
        // GetDetailContent stops at item type 0 instead.
        if (count == 0) break;
        list[GetItemType(i)] = count;
    }
    return list;
}

// Empty when the object has no row; the texts built on this title then go without a name.
std::string MiningReport::GetListTitle() const {
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(ObjID());
    // A name such as a core's takes its level.
    return row ? Format::Fill(Format::GetTextData(row->m_NameID), row->m_LV) : std::string();
}

std::string MiningReport::GetListDescription() const {
    // A core gives a boost and no goods: its report says where, not what was gathered.
    bool gathered = false;
    // One slot above 0 is enough. Bonus amounts and items are not looked at.
    for (int i = 0; i < ResLength; ++i) gathered = gathered || GetResValue(i) > 0;
    return gathered ? GetListTitle() + Format::GetTextData(kFieldReport) : GetListTitle();
}

// Names a core's boost beside its title. It falls back to the plain title when the object is
// unknown, is not a core, or has no boost to name.
std::string MiningReport::GetHeading() const {
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(ObjID());
    // The size test protects the index below: entry 3 exists only if the row has at least four
    // variables.
    if (!row || row->m_Type != static_cast<int>(ObjectType::CORE) || row->m_Variable.size() <= kCoreBuffVariable)
        return GetListTitle();
    const Designer_BuffData& boost = DataTableManager::GetBuffData(row->m_Variable[kCoreBuffVariable]);
    // The table returns a reference, so a missing boost shows as ID 0 and not as an empty result.
    if (boost.ID == 0) return GetListTitle();
    return Format::Text(kCoreGave, GetListTitle(), Format::GetTextData(TextId{static_cast<int>(boost.NameID)}));
}

std::string MiningReport::GetListTitle2() const {
    return Format::Text(kGatheredAt, GetListTitle());
}

std::string MiningReport::GetDetailContent() const {
    // GetMap sets no defaults of its own here, so these zeros are what prints if the core writes
    // nothing.
    int16_t map = 0;
    int16_t x = 0;
    int16_t y = 0;
    GetMap(map, x, y);
    StrBuilder.clear();
    StrBuilder += Format::Fill("MapID:{0}m_MapX:{1}m_MapY:{2}\n", map, x, y);
    StrBuilder += std::string("IsSuccess:") + (IsSuccess() ? "True" : "False") + kSeparator;
    for (int i = 0; i < ResLength; ++i) {
        const Maybe<ResTypeData> row = SysPluginData::GetResourceTypeData(GetResType(i));
        if (!row) continue;
        // Base and bonus stay apart, as in 500 + 50, and are not summed.
        StrBuilder += Format::GetTextData(row->m_NameID) + " : " + std::to_string(GetResValue(i)) + " + " +
                      std::to_string(GetBuffResValue(i)) + "\n";
    }
    for (int i = 0; i < ItemLength; ++i) {
        const uint16_t item = GetItemType(i);
        if (item == 0) break;
        const Maybe<ItemData> row = SysPluginData::GetItemData(item);
        // An item without a table row is still listed, by its number, so that it does not vanish
        // from the text.
        StrBuilder +=
            row ? TableValueFormat::_TableValueFormat_ItemData_Name(row->m_ID) + " : " + std::to_string(GetItemValue(i))
                : "err Item id:" + std::to_string(item);
        StrBuilder += "\n";
    }
    StrBuilder += kSeparator;
    return StrBuilder;
}

std::string MiningReport::GetDate() const {
    return MailDate();
}

std::string MiningReport::GetDeadline() const {
    return KeptFor();
}

std::string MiningReport::GetPos() const {
    return PosOf(core_api::Repo_MiningMap);
}
