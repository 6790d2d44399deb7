#pragma once

#include <string>
#include <vector>

#include "client/core_bridge/records/TroopInfo.h"
#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/CaptainRecords.h"

namespace ui {
class Label;
class ScrollView;
class Table;
}  // namespace ui
struct BuffData;
class WindowFrame;

/// One bonus of a troop's captains; bonuses of one buff group add up into one.
struct TroopInfoSlotData {
    int BuffID = 0;
    int GroupID = 0;
    CaptainData::SkillType SkillType = CaptainData::SLG;
    int ResultTypeID1 = 0;
    float ResultTypeValue1 = 0;
    int ResultTypeID2 = 0;
    float ResultTypeValue2 = 0;
};

/// The troop info window of the troop edit page: what the captains in place give the troop, as captain level
/// support and captain rank support.
class UI_Format_Edit_TroopInfo : public TweenWindow {
public:
    enum class TroopInfoType { CAPTAIN_LV_SUP, CAPTAIN_RANK_SUP, MAX };

    void SetUp() override;
    void ShowTroopInfo(const TroopInfo& troopInfo);
    void ClearBuffList() { _TroopInfoSlotDataList.clear(); }
    void AddTroopInfoSlotData(const BuffData& buffData, CaptainData::SkillType skillType);
    std::vector<TroopInfoSlotData> GetTroopInfoSlotDataList(TroopInfoType type) const;
    static std::string GetBuffDescriptionText(int buffID);
    static bool CheckNeedShowInfo(int resultTypeID);
    void ClickCloseBtn();
    /// The back key closes it as its close button does.
    void OnClose() override;

    const std::vector<TroopInfoSlotData>& Rows() const { return _TroopInfoSlotDataList; }
    std::string LevelSupportText() const;
    std::string RankSupportText() const;

private:
    std::string SectionText(TroopInfoType type) const;

    Ref<WindowFrame> _WindowFrame;
    Ref<ui::ScrollView> _ScrollView;
    Ref<ui::Table> _Table;
    Ref<ui::Label> _CaptainLvSupTitleLabel, _CaptainLvSupContentLabel;
    Ref<ui::Label> _CaptainRankSupTitleLabel, _CaptainRankSupContentLabel;
    std::vector<TroopInfoSlotData> _TroopInfoSlotDataList;
};
