#pragma once

#include "client/content/tables/rows/EventRows.h"
#include "client/core_bridge/TextId.h"
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

class UITitleBgCtrl;
class UI_USEMonster_GeneralInfo;
class UI_USEMonster_HauntsPage;
class UI_USEMonster_IntegralPage;

/// The monster event's window (scene 1095), set up and fed by the manager. Page 0 is the current cycle day: its
/// points page before the monsters come, the haunts page after; page 1 is the first day of the next cycle, a copy of
/// the points page made at set-up. It stands on the window stack while it shows.
class UI_USEMonster_Main : public engine::Component {
public:
    static constexpr TextId ID_STR_TITLE{202050003};
    static constexpr int INT_MAX_PAGE = 2;
    using MonsterMap = UI_USEMonster_Manager::MonsterMap;

    void SetUp(bool bMonsterAppear, int iCycle, int iGradation, int nPercent, const MonsterMap& monsterMap);
    void UpdateCycleGroup(int iCycle, int iGradation, int nPercent);
    void UpdatePercent(int nPercent);
    void UpdateMonsterAppear(bool bMonsterAppear, const MonsterMap& monsterMap);
    void UpdateMonsterHP(int64_t targetID, int newVal);
    void OnClickLeft();
    void OnClickRight();
    void OnClickClose();

    /// Raised when the window is hidden or goes.
    Event<> OnCloseEvent;

    int CurrentPage() const { return m_CurrentPageNum; }
    Ref<Node> NextPeriodPage() const { return m_listIntrgralNextPeriod; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Bind();
    void SetUpGeneralInfo(const Maybe<Designer_CycleData>& next, int nPercent);
    void SetUpIntegral(const Maybe<Designer_CycleData>& next);
    void SetUpMonster(bool bMonsterAppear, const MonsterMap& monsterMap);
    void UpdateGeneralInfo(const Maybe<Designer_CycleData>& next, int nPercent);
    void UpdateIntegral(const Maybe<Designer_CycleData>& next);
    void UpdateMonsterCycleGroup();
    void SetPage();
    void SetPageBtnVisible();
    void SetPageContent();

    Ref<UITitleBgCtrl> titleBgCtrl;
    Ref<Node> leftPageBtn, rightPageBtn, listIntrgral, listOfHaunts, parentUI;
    Ref<Node> m_listIntrgralNextPeriod;
    int m_CurrentPageNum = 0;
    bool m_MonsterAppear = false;
    int m_Cycle = 0, m_Gradation = 0;
};
