#include "client/lord/levelup/UI_LevelUpInfo.h"

#include <algorithm>

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/lord/levelup/UI_LevelUpInfoItem.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Arranger.h"

REGISTER_COMPONENT(UI_CenterAdminLevelUpInfo);
REGISTER_COMPONENT(UI_LordLevelUpInfo);
REGISTER_COMPONENT(UI_VIPLevelUpInfo);

namespace {

constexpr int kCentreTitle = 901700, kLordTitle = 901701, kGained = 901703;
constexpr int kVipTitle = 200020015, kVipGained = 200020016, kVipMessage = 200020017, kNoNewPrivilege = 200020018;
/// Below the last row, inside the frame: room for the hint to close, whose middle stands that far above the bottom.
constexpr float kRoomBelowRows = 44, kHintAboveBottom = 18;

std::string BuffText(const BuffData& buff) {
    return TableValueFormat::_TableValueFormat_BuffData(buff.m_ID, TextId{buff.m_DescriptionID});
}

/// A level's buff at `index` of one of its lists, with the values that it adds to the buff at the same place of the
/// level before: the rows are totals, and the summary tells what the new level brought, as the upgrade page did. A buff
/// that the level leaves as it was brings nothing, and is none: "Troops +0" is no gain to announce.
template <size_t Size>
Maybe<BuffData> GainedBuff(const std::array<int, Size>& now, const std::array<int, Size>* before, size_t index) {
    const int id = now.at(index);
    Maybe<BuffData> buff = id != 0 ? SysPluginBuff::FuncGameData_GetBuffData(id) : std::nullopt;
    const int earlierId = before ? before->at(index) : 0;
    const Maybe<BuffData> earlier = earlierId != 0 ? SysPluginBuff::FuncGameData_GetBuffData(earlierId) : std::nullopt;
    if (buff && earlier && earlier->m_GroupID == buff->m_GroupID) {
        // A permanent buff's duration is no time: its rows keep the amount there as well.
        if (buff->m_ContinueType == 0) buff->m_ContinueValue -= earlier->m_ContinueValue;
        buff->m_ResultTypeValue1 -= earlier->m_ResultTypeValue1;
        buff->m_ResultTypeValue2 -= earlier->m_ResultTypeValue2;
        const bool sameTime = buff->m_ContinueType != 0 || buff->m_ContinueValue == 0;
        if (sameTime && buff->m_ResultTypeValue1 == 0 && buff->m_ResultTypeValue2 == 0) return std::nullopt;
    }
    return buff;
}

std::string GainText(const BuffData& gain) {
    return TableValueFormat::FillBuffText(gain, TextId{gain.m_DescriptionID});
}

}  // namespace

void UI_LevelUpInfo::SetUpLabels(int titleText, int upgradeTitleText, std::string_view container) {
    titleLabel_ = Find<ui::Label>("TitleLabel");
    levelLabel_ = Find<ui::Label>("LevelInfo/Label");
    upgradeInfoTitleLabel_ = Find<ui::Label>("UpgradedInfo/TitleLabel");
    container_ = Find<ui::Arranger>(container);
    SetTextIfPresent(titleLabel_, Format::GetTextData(TextId{titleText}));
    SetTextIfPresent(upgradeInfoTitleLabel_, Format::GetTextData(TextId{upgradeTitleText}));
}

void UI_LevelUpInfo::ShowLevel(int level) {
    GetNode()->SetActive(true);
    SetTextIfPresent(levelLabel_, std::to_string(level));
}

template <class Row>
Ref<Row> UI_LevelUpInfo::AddRow(const Ref<Node>& rowTemplate) {
    if (!rowTemplate || !container_) return nullptr;
    const Ref<Node> node = rowTemplate->Clone(container_->GetNode());
    PlaceUnder(node, nullptr);
    node->SetActive(true);
    const Ref<Row> row = node->GetOrAddComponent<Row>();
    row->SetUp();
    return row;
}

void UI_LevelUpInfo::Reposition() {
    if (container_) container_->Reposition();
    FitFrame();
}

// The frame is made for the longest list; a level that brings three things ends it below the third, never lower than
// the template does.
void UI_LevelUpInfo::FitFrame() {
    const Ref<ui::Widget> frame = Find<ui::Widget>("Frame");
    const Ref<Node> content = Find("UpgradedInfo");
    const Ref<Node> hint = Find("TapHint");
    if (!frame || !content) return;
    if (frameHeight_ <= 0) {
        frameHeight_ = frame->Height();
        frameTop_ = frame->GetNode()->LocalPosition().y + frameHeight_ / 2;
    }
    const Rect shown = ui::BoundsOf(content, GetNode());
    if (shown.height <= 0) return;
    const float height = std::min(frameHeight_, frameTop_ - shown.y + kRoomBelowRows);
    frame->SetHeight(height);
    const Vec3 at = frame->GetNode()->LocalPosition();
    frame->GetNode()->SetLocalPosition({at.x, frameTop_ - height / 2, at.z});
    if (!hint) return;
    const Vec3 hintAt = hint->LocalPosition();
    hint->SetLocalPosition({hintAt.x, frameTop_ - height + kHintAboveBottom, hintAt.z});
}

void UI_CenterAdminLevelUpInfo::SetUp() {
    SetUpLabels(kCentreTitle, kGained, "UpgradedInfo/Table");
    combatPowerItem_ = Find<UI_CombatPowerLevelUpInfoItem>("UpgradedInfo/CombatPowerLevelUpInfoItem");
    if (combatPowerItem_) combatPowerItem_->SetUp();
    levelUpInfoItem_ = LoadPart("prefabs/LevelUpAnim/CenterAdminLevelUpInfoItem");
}

void UI_CenterAdminLevelUpInfo::Show(const BuildData& currBuildData) {
    const Maybe<BuildData> before = SysPluginHome::GetBuildData(currBuildData.m_ID - 1);
    ShowLevel(currBuildData.m_BuildLV);
    if (combatPowerItem_)
        combatPowerItem_->SetCombatPower(currBuildData.m_CombatPoint - (before ? before->m_CombatPoint : 0));
    for (size_t i = 0; i < currBuildData.m_BuildBuffType.size(); ++i) {
        const Maybe<BuffData> gain =
            GainedBuff(currBuildData.m_BuildBuffType, before ? &before->m_BuildBuffType : nullptr, i);
        const Ref<UI_CenterAdminLevelUpInfoItem> row =
            gain ? AddRow<UI_CenterAdminLevelUpInfoItem>(levelUpInfoItem_) : nullptr;
        if (!row) continue;
        row->SetBuffName(Format::GetTextData(TextId{gain->m_NameID}));
        row->SetBuffText(GainText(*gain));
    }
    // A milestone that raises one of the buffs above has its row there, with what it adds; it is not told twice.
    const auto listed = [&](int id) {
        return std::ranges::find(currBuildData.m_BuildBuffType, id) != currBuildData.m_BuildBuffType.end();
    };
    for (size_t i = 0; i < currBuildData.m_BuildBuffTypePlus.size(); ++i) {
        if (listed(currBuildData.m_BuildBuffTypePlus[i])) continue;
        const Maybe<BuffData> gain =
            GainedBuff(currBuildData.m_BuildBuffTypePlus, before ? &before->m_BuildBuffTypePlus : nullptr, i);
        const Ref<UI_CenterAdminLevelUpInfoItem> row =
            gain ? AddRow<UI_CenterAdminLevelUpInfoItem>(levelUpInfoItem_) : nullptr;
        if (row) row->SetBuffName(GainText(*gain));
    }
    Reposition();
}

void UI_LordLevelUpInfo::SetUp() {
    SetUpLabels(kLordTitle, kGained, "UpgradedInfo/Grid");
    combatPowerLevelUpInfoItem_ = LoadPart("prefabs/LevelUpAnim/CombatPowerLevelUpInfoItem");
    activePowerLevelUpInfoItem_ = LoadPart("prefabs/LevelUpAnim/ActivePowerLevelUpInfoItem");
    killPointLevelUpInfoItem_ = LoadPart("prefabs/LevelUpAnim/KillPointLevelUpInfoItem");
}

void UI_LordLevelUpInfo::Show(const MyLordDetailInfo& myLordDetailInfo) {
    const int level = myLordDetailInfo.Lv;
    const LordLvData now = SysPluginPlayer::GetLordLvData(level).Or(LordLvData{});
    const LordLvData before = SysPluginPlayer::GetLordLvData(level - 1).Or(LordLvData{});
    ShowLevel(level);
    if (const auto row = AddRow<UI_CombatPowerLevelUpInfoItem>(combatPowerLevelUpInfoItem_))
        row->SetCombatPower(now.m_CombatPoint - before.m_CombatPoint);
    // The adventure points are what a PvE stage costs; the action points are the map's.
    if (const auto row = AddRow<UI_ActivePowerLevelUpInfoItem>(activePowerLevelUpInfoItem_))
        row->SetActivePower(now.m_AdventurePoint - before.m_AdventurePoint);
    if (const auto row = AddRow<UI_KillPointLevelUpInfoItem>(killPointLevelUpInfoItem_))
        row->SetKillPoint(now.m_ActivePowerLimit - before.m_ActivePowerLimit);
    Reposition();
}

void UI_VIPLevelUpInfo::SetUp() {
    SetUpLabels(kVipTitle, kVipGained, "UpgradedInfo/Table");
    upgradeInfoMsgLabel_ = Find<ui::Label>("UpgradedInfo/MsgLabel");
    SetTextIfPresent(upgradeInfoMsgLabel_, Format::GetTextData(TextId{kVipMessage}));
    vipLevelUpInfoItem_ = LoadPart("prefabs/LevelUpAnim/VIPLevelUpInfoItem");
}

void UI_VIPLevelUpInfo::Show(uint16_t firstLv, uint16_t vipLv) {
    ShowLevel(vipLv);
    int added = 0;
    for (int level = std::min(firstLv, vipLv); level <= vipLv; ++level) {
        added += AddNewPrivileges(static_cast<uint16_t>(level), vipLv);
    }
    // The table marks a level without new privileges "0" as well as leaving it blank.
    if (added == 0 && SysPluginVip::GetVIPTableData(vipLv)) {
        if (const auto item = AddRow<UI_VIPLevelUpInfoItem>(vipLevelUpInfoItem_))
            item->SetBuffName(Format::GetTextData(TextId{kNoNewPrivilege}));
    }
    Reposition();
}

int UI_VIPLevelUpInfo::AddNewPrivileges(uint16_t newAt, uint16_t reached) {
    const Maybe<VIPData> row = SysPluginVip::GetVIPTableData(newAt);
    if (!row) return 0;
    // A privilege keeps its place in the list of every later level, where its amount has grown: it is shown as it is
    // at the level reached.
    const Maybe<VIPData> now = SysPluginVip::GetVIPTableData(reached);
    const std::vector<std::string> entries = row->ParserNewBuff();
    int added = 0;
    // Every privilege that the level brings is named, since the window says that they are unlocked.
    for (size_t i = 0; i < entries.size(); ++i) {
        const int position = engine::TryParse<int>(entries[i]).value_or(0) - 1;
        if (position < 0 || position >= static_cast<int>(row->m_BuffDataID.size())) continue;
        const bool grown = now && position < static_cast<int>(now->m_BuffDataID.size());
        const Maybe<BuffData> buff =
            SysPluginBuff::FuncGameData_GetBuffData((grown ? now : row)->m_BuffDataID.at(position));
        const auto item = buff ? AddRow<UI_VIPLevelUpInfoItem>(vipLevelUpInfoItem_) : nullptr;
        if (!item) continue;
        // A privilege's description is only its amount ("+60s"), so its name says which privilege it is.
        item->SetBuffName(Format::GetTextData(TextId{buff->m_NameID}));
        item->SetBuffText(BuffText(*buff));
        ++added;
    }
    return added;
}
