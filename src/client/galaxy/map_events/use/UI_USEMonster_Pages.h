/*
 * Declares the four components that make up the monster event's window: a head, a points page, a
 * row for one monster, and a page that lists such rows. The head and the two pages are told a
 * cycle group and gradation and keep their own copy, so a change of cycle has to be passed to each
 * of them. Monsters reach the haunts page as the manager's map, while later ship losses come as a
 * monster's id with its new value.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "client/content/tables/rows/EventRows.h"
#include "client/core_bridge/TextId.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

// The types declared here are used below only through Ref, so this header does without their full
// definitions. Code that calls into a label, table, bar or icon must include that type's own
// header.
class UIItemIcon;
namespace ui {
class Label;
class ProgressBar;
class Table;
}  // namespace ui

// The parts of the monster event's window.

/// The head of a page: the event's title, the gauge, the time left in the cycle and the possible loot.
class UI_USEMonster_GeneralInfo : public engine::Component {
public:
    static constexpr TextId ID_STR_PERIODNOSTART{202050012}, ID_STR_REMAINTIME{202050004}, ID_STR_USEAPPEAR{202050002},
        ID_STR_MAYFALL{100006017}, ID_STR_Hint{202050006};
    static constexpr int INT_MAX_ITEM_NUM = 8;

    // Reset and SetCycle have no parameters for the two flags, so a caller with a new value for
    // either has to pass it here.
    void SetUp(bool isUSEApear, bool isPeriodStart, int iCycle, int iGradation, int nPercent);
    void Reset(int iCycle, int iGradation, int nPercent);
    void SetCycle(int iCycle, int iGradation);
    void InitMayFallData();
    void ResetRemainTime();
    void SetRemianderTimeValue();
    void ResetMayFallData();
    void ResetProgressRatio(int nPercent);
    // Being static, it has no page to read from: the item and the icon it belongs to must both
    // come in as arguments, and the item may be absent.
    static void OnClickItemIconShowHint(const Maybe<ItemData>& itemData, const Ref<UIItemIcon>& itemIcon);
    void OnClickInfo();

private:
    void OnCreated() override;
    void Bind();

    Ref<ui::ProgressBar> progressBar;
    Ref<ui::Label> progressBarLabel, remainTimeLabel, titleLabel, mayFallLabel;
    Ref<ui::Table> lootTable;
    Ref<Node> infoButton;
    // Group and gradation start at 1, not 0, so their values alone don't tell whether a cycle has
    // been set yet.
    int m_CurrentCycleGroup = 1, m_CurrentCycleGradation = 1, m_CurrentCycleDayCount = 0;
    bool m_IsUSEApear = false, m_IsPeriodStart = false;
};

/// The points page of a cycle day: the deeds that earn event points, folded under a heading, and a go-to.
class UI_USEMonster_IntegralPage : public engine::Component {
public:
    static constexpr TextId ID_STR_CONDITIONREMAINTIME{202050005}, ID_STR_GOTO{100004003}, ID_STR_DayNum{211000012},
        ID_STR_Hint{202050007};

    void SetUp(bool isPeriodStart, int iGroup, int iGradation);
    void Reset(int iGroup, int iGradation);
    void SetCycle(int iGroup, int iGradation);
    void InitConditionData();
    void ResetConditionData();
    void ResetConditionRemainderTime();
    void OnClickExpand();
    void OnClickGoto();
    void OnClickInfo();

    // Returns the page's own list, not a copy. Iterators and element references taken from it are
    // lost when the list is assigned again or grows, so copy what must outlive a refresh.
    const std::vector<Designer_ScoresData>& Conditions() const { return m_GroupScoreDataList; }

private:
    void OnCreated() override;
    void Bind();
    // Const and returned by value: it can't store its result in m_GroupScoreDataList, so the
    // caller has to do that before Conditions() shows it.
    std::vector<Designer_ScoresData> ConditionsOf() const;
    void FillCondition(const Ref<Node>& row, const Designer_ScoresData& condition) const;
    void Fold(bool folded);

    Ref<ui::Label> remainTimeLabel, gotoBtbLable, conditionTitleLabel, conditionDayLabel;
    Ref<ui::Table> conditionTable;
    Ref<Node> conditionScrollView, gotoButton, expandButton, conditionItem, infoButton;
    int m_CurrentCycleGroup = 1, m_CurrentCycleGradation = 1;
    bool m_IsPeriodStart = false;
    std::vector<Designer_ScoresData> m_GroupScoreDataList;
};

/// A monster of the haunts list: its name, place, ships left and time left. A tap on the place centres the map there.
class UI_USEMonster_Item : public engine::Component {
public:
    static constexpr TextId STR_ID_PROGRESSBAR{100002003}, STR_ID_SURVIVALTIMETITLE{202050009},
        STR_ID_MONSTERDEAD{202050011};

    void SetUp(const Maybe<USEMonsterInfo>& monsterInfo);
    void SetTitle(int circleID, int monsterID);
    void SetProgressBarValue(int currentVal, int maxVal);
    void SetSurvivalTime(uint32_t sec);
    // Passes the stored seconds back as they are and takes nothing off: with 90 stored,
    // SetSurvivalTime gets 90.
    void RepeatSetSurvivalTime() { SetSurvivalTime(m_survivalTime); }
    void UpdateHP(int64_t targetID, int newVal);
    void OnClickPosition();

    // This is the 64-bit unique id, not the int in m_USEMonsterObjID. Compare it with the targetID
    // of UpdateHP without narrowing it, or two monsters could look alike.
    int64_t MonsterID() const { return m_MonsterUniqueID; }
    int CurrentShips() const { return m_currentDuration; }
    Point Position() const { return m_Position; }

private:
    void OnCreated() override;
    void Bind();

    Ref<ui::Label> titleLabel, positionLabel, survivalTimeLabel, progressBarLabel;
    Ref<ui::ProgressBar> progressBar;
    int m_StartCircleObjID = 0, m_USEMonsterObjID = 0;
    Point m_Position;
    int64_t m_MonsterUniqueID = 0;
    // These count ships, despite their names; CurrentShips() returns the first. The time is in
    // m_survivalTime.
    int m_currentDuration = 0, m_maxDuration = 0;
    // Unsigned, so a countdown has to test for 0 before it subtracts: 0 - 1 would give 4294967295
    // seconds.
    uint32_t m_survivalTime = 0;
};

/// The haunts page, once the monsters are out: the haunts' two buffs and the list of monsters.
class UI_USEMonster_HauntsPage : public engine::Component {
public:
    static constexpr TextId ID_STR_Hint{202050010}, ID_STR_GainList{101000035}, ID_STR_USEList{202050008};
    using MonsterMap = UI_USEMonster_Manager::MonsterMap;

    void Setup(int iCycle, int iGradation, bool bMonsterAppear, const MonsterMap& monsterMap);
    void ResetBuffData();
    void ResetMonsterData(const MonsterMap& monsterMap);
    void UpdateCycleGroup(int iCycle, int iGradation);
    void UpdateMonsterAppear(bool bMonsterAppear, const MonsterMap& monsterMap);
    void UpdateMonsterHP(int64_t targetID, int newVal);
    void OnClickInfo();

    bool MonsterAppear() const { return m_MonsterAppear; }
    // The vector is the caller's own, so adding to it or removing from it leaves the table alone,
    // but its Refs lead to the row components themselves.
    std::vector<Ref<UI_USEMonster_Item>> Rows() const;

private:
    void OnCreated() override;
    void Bind();

    Ref<Node> infoButton, uSEItem;
    Ref<ui::Label> gainListLabel, buffLabel1, buffLabel2, uSEListLabel;
    Ref<ui::Table> uSEListTable;
    int m_USEAppearCycleGroup = 1, m_USEAppearCycleGradation = 1;
    bool m_MonsterAppear = false;
};
