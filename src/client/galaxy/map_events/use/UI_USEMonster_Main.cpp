/*
 * Runs the monster event's window: hands the cycle day, the gauge and the monsters to its pages
 * and decides which page shows. SetUp must come first, since it makes the next cycle's page and
 * sets the flags that the heads and points pages keep; the Update methods then refresh parts of
 * the same pages without changing the page number. The page number and the monsters-out flag
 * together choose the visible page. Parts are looked up afresh on each call, and a page or part
 * that is absent is passed over.
 */
#include "client/galaxy/map_events/use/UI_USEMonster_Main.h"

#include "client/content/tables/DataTableManager.h"
#include "client/galaxy/map_events/use/UI_USEMonster_Pages.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(UI_USEMonster_Main);

namespace {

// Finds the component of type T in a page. A null page gives a null result, so callers test just
// the component.
template <class T>
Ref<T> PartOf(const Ref<Node>& page) {
    return page ? page->FindInChildren<T>(true) : nullptr;
}

// Looks up the cycle that follows. A negative id is raised to 0 before the unsigned cast, which
// would otherwise turn -1 into 4294967295. A row whose ID is 0 counts as no next cycle and gives
// an empty result, which callers test before they touch the next page.
Maybe<Designer_CycleData> NextCycle(int cycle) {
    const int id = DataTableManager::GetCycleDataNextGroup(cycle);
    const Designer_CycleData& row = DataTableManager::GetCycleData(static_cast<uint32_t>(std::max(id, 0)));
    return row.ID == 0 ? Maybe<Designer_CycleData>{} : Maybe<Designer_CycleData>(row);
}

}  // namespace

void UI_USEMonster_Main::Bind() {
    FindOnce(titleBgCtrl, GetNode(), "TitleBg01");
    FindOnce(leftPageBtn, GetNode(), "LeftPage");
    FindOnce(rightPageBtn, GetNode(), "RightPage");
    FindOnce(listIntrgral, GetNode(), "Pages/Integral");
    FindOnce(listOfHaunts, GetNode(), "Pages/Haunts");
    FindOnce(parentUI, GetNode(), "Pages");
}

// Hooks the arrows before the title bar, because a missing title bar ends the method early and the
// arrows must work without it.
void UI_USEMonster_Main::OnCreated() {
    Bind();
    for (auto [button, method] : {std::pair{leftPageBtn, &UI_USEMonster_Main::OnClickLeft},
                                  std::pair{rightPageBtn, &UI_USEMonster_Main::OnClickRight}}) {
        if (const Ref<ui::Button> found = button ? button->GetComponent<ui::Button>() : nullptr) {
            found->onClick.Set({this, method});
        }
    }
    if (!titleBgCtrl) return;
    titleBgCtrl->SetUp();
    titleBgCtrl->SetTitleText(Format::GetTextData(ID_STR_TITLE));
    titleBgCtrl->RegisterOnClickBackBtnCallback(nullptr);
    titleBgCtrl->RegisterOnClickCloseBtnCallback({this, &UI_USEMonster_Main::OnClickClose});
}

// Hands the window stack the same close handler as the title bar's button, so both ways out go
// through OnClickClose.
void UI_USEMonster_Main::OnEnabled() {
    UIManager::Instance().AddUI(GetNode(), {this, &UI_USEMonster_Main::OnClickClose});
}

// Listeners hear of the close from here and not from OnClickClose, so hiding the window in some
// other way tells them too.
void UI_USEMonster_Main::OnDisabled() {
    OnCloseEvent();
}

void UI_USEMonster_Main::OnClickClose() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::MonsterEvent);
}

// Binds again so that the pages are found even if OnCreated has not run yet. The cycle is stored
// before the helpers below, which read it from the fields.
void UI_USEMonster_Main::SetUp(bool bMonsterAppear, int iCycle, int iGradation, int nPercent,
                               const MonsterMap& monsterMap) {
    Bind();
    m_Cycle = iCycle;
    m_Gradation = iGradation;
    // The copy is made once and kept for later set-ups. It is taken before the points page is
    // filled, so at the first set-up it does not inherit the loot icons and condition rows that
    // are added below; it gets its own.
    if (listIntrgral && parentUI && !m_listIntrgralNextPeriod) {
        m_listIntrgralNextPeriod = listIntrgral->Clone(parentUI);
        m_listIntrgralNextPeriod->SetName("NextPeriod");
    }
    const Maybe<Designer_CycleData> next = NextCycle(iCycle);
    SetUpGeneralInfo(next, nPercent);
    SetUpIntegral(next);
    SetUpMonster(bMonsterAppear, monsterMap);
    // SetPageContent reads this flag and the page number, so both are set before SetPage. Each
    // set-up returns to page 0.
    m_MonsterAppear = bMonsterAppear;
    m_CurrentPageNum = 0;
    SetPage();
}

// The two flags tell each head what it stands for: monsters out and cycle running for the haunts
// page, cycle running for the points page, neither for the next cycle. The next head shows an
// empty bar whatever percentage it is given.
void UI_USEMonster_Main::SetUpGeneralInfo(const Maybe<Designer_CycleData>& next, int nPercent) {
    if (const Ref<UI_USEMonster_GeneralInfo> head = PartOf<UI_USEMonster_GeneralInfo>(listOfHaunts)) {
        head->SetUp(true, true, m_Cycle, m_Gradation, nPercent);
    }
    if (const Ref<UI_USEMonster_GeneralInfo> head = PartOf<UI_USEMonster_GeneralInfo>(listIntrgral)) {
        head->SetUp(false, true, m_Cycle, m_Gradation, nPercent);
    }
    const Ref<UI_USEMonster_GeneralInfo> nextHead = PartOf<UI_USEMonster_GeneralInfo>(m_listIntrgralNextPeriod);
    if (next && nextHead) nextHead->SetUp(false, false, next->CycleGroup, next->CycleGradation, nPercent);
}

void UI_USEMonster_Main::SetUpIntegral(const Maybe<Designer_CycleData>& next) {
    if (const Ref<UI_USEMonster_IntegralPage> points = PartOf<UI_USEMonster_IntegralPage>(listIntrgral)) {
        points->SetUp(true, m_Cycle, m_Gradation);
    }
    const Ref<UI_USEMonster_IntegralPage> nextPoints = PartOf<UI_USEMonster_IntegralPage>(m_listIntrgralNextPeriod);
    if (next && nextPoints) nextPoints->SetUp(false, next->CycleGroup, next->CycleGradation);
}

void UI_USEMonster_Main::SetUpMonster(bool bMonsterAppear, const MonsterMap& monsterMap) {
    if (const Ref<UI_USEMonster_HauntsPage> haunts = PartOf<UI_USEMonster_HauntsPage>(listOfHaunts)) {
        haunts->Setup(m_Cycle, m_Gradation, bMonsterAppear, monsterMap);
    }
}

void UI_USEMonster_Main::SetPage() {
    SetPageBtnVisible();
    SetPageContent();
}

// With two pages, page 0 offers just the right arrow and page 1 just the left one.
void UI_USEMonster_Main::SetPageBtnVisible() {
    ShowIfPresent(leftPageBtn, m_CurrentPageNum == 1);
    ShowIfPresent(rightPageBtn, m_CurrentPageNum == 0);
}

// Shows one page at most. On page 0 the monsters-out flag picks haunts or points; on page 1 the
// next cycle shows whatever the flag says.
void UI_USEMonster_Main::SetPageContent() {
    const bool current = m_CurrentPageNum == 0;
    ShowIfPresent(listIntrgral, current && !m_MonsterAppear);
    ShowIfPresent(listOfHaunts, current && m_MonsterAppear);
    ShowIfPresent(m_listIntrgralNextPeriod, !current);
}

void UI_USEMonster_Main::OnClickLeft() {
    m_CurrentPageNum = std::max(m_CurrentPageNum - 1, 0);
    SetPage();
}

// The page number stops at INT_MAX_PAGE - 1: from page 1 a further step gives 2, which is brought
// back to 1.
void UI_USEMonster_Main::OnClickRight() {
    m_CurrentPageNum = std::min(m_CurrentPageNum + 1, INT_MAX_PAGE - 1);
    SetPage();
}

// Moves the window to another cycle day and works out the next cycle again, as the new cycle may
// have a different successor. The page being looked at stays.
void UI_USEMonster_Main::UpdateCycleGroup(int iCycle, int iGradation, int nPercent) {
    m_Cycle = iCycle;
    m_Gradation = iGradation;
    const Maybe<Designer_CycleData> next = NextCycle(iCycle);
    UpdateGeneralInfo(next, nPercent);
    UpdateIntegral(next);
    UpdateMonsterCycleGroup();
}

// Reset keeps the flags given in SetUp, so each head goes on standing for the same thing with new
// numbers.
void UI_USEMonster_Main::UpdateGeneralInfo(const Maybe<Designer_CycleData>& next, int nPercent) {
    for (const Ref<Node>& page : {listOfHaunts, listIntrgral}) {
        if (const Ref<UI_USEMonster_GeneralInfo> head = PartOf<UI_USEMonster_GeneralInfo>(page)) {
            head->Reset(m_Cycle, m_Gradation, nPercent);
        }
    }
    const Ref<UI_USEMonster_GeneralInfo> nextHead = PartOf<UI_USEMonster_GeneralInfo>(m_listIntrgralNextPeriod);
    if (next && nextHead) nextHead->Reset(next->CycleGroup, next->CycleGradation, nPercent);
}

void UI_USEMonster_Main::UpdateIntegral(const Maybe<Designer_CycleData>& next) {
    if (const Ref<UI_USEMonster_IntegralPage> points = PartOf<UI_USEMonster_IntegralPage>(listIntrgral)) {
        points->Reset(m_Cycle, m_Gradation);
    }
    const Ref<UI_USEMonster_IntegralPage> nextPoints = PartOf<UI_USEMonster_IntegralPage>(m_listIntrgralNextPeriod);
    if (next && nextPoints) nextPoints->Reset(next->CycleGroup, next->CycleGradation);
}

void UI_USEMonster_Main::UpdateMonsterCycleGroup() {
    if (const Ref<UI_USEMonster_HauntsPage> haunts = PartOf<UI_USEMonster_HauntsPage>(listOfHaunts)) {
        haunts->UpdateCycleGroup(m_Cycle, m_Gradation);
    }
}

// Only the points page's head needs the new percentage: the haunts head keeps a full bar and the
// next cycle's head an empty one.
void UI_USEMonster_Main::UpdatePercent(int nPercent) {
    if (const Ref<UI_USEMonster_GeneralInfo> head = PartOf<UI_USEMonster_GeneralInfo>(listIntrgral)) {
        head->ResetProgressRatio(nPercent);
    }
}

// The haunts page gets its monsters before it is shown. The page number is kept, so a player on
// page 1 stays there and meets the change on going back to page 0.
void UI_USEMonster_Main::UpdateMonsterAppear(bool bMonsterAppear, const MonsterMap& monsterMap) {
    if (const Ref<UI_USEMonster_HauntsPage> haunts = PartOf<UI_USEMonster_HauntsPage>(listOfHaunts)) {
        haunts->UpdateMonsterAppear(bMonsterAppear, monsterMap);
    }
    m_MonsterAppear = bMonsterAppear;
    SetPageContent();
}

void UI_USEMonster_Main::UpdateMonsterHP(int64_t targetID, int newVal) {
    if (const Ref<UI_USEMonster_HauntsPage> haunts = PartOf<UI_USEMonster_HauntsPage>(listOfHaunts)) {
        haunts->UpdateMonsterHP(targetID, newVal);
    }
}
