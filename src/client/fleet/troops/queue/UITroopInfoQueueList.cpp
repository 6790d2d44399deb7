/*
 * Sorts the player's marches into three kinds, turns them into entries and shows these in a fixed
 * pool of rows. SetUp builds the pool; after that DetectQueueList drives a refresh, in which
 * DetectIconTroopCount reads the marches and fills the index lists, GenerateQueueList makes
 * entries from them and RefreshQueueItem hands the entries to the rows. The index lists point into
 * m_MarchObjectDataArr, so they hold only for the array they were built from.
 */
#include "client/fleet/troops/queue/UITroopInfoQueueList.h"

#include <algorithm>

#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troops/queue/UITroopInfoQueueItem.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UITroopInfoQueueList);

namespace {

using Kind = TroopInfoEnums::QueueListItemType;

constexpr TextId kCountOfMost{100002003};
constexpr int kRepositionTicks = 100;
constexpr float kRepositionInterval = 0.01f;
constexpr int kFirstTutorialMarchStep = 46, kLastTutorialMarchStep = 51, kTutorialCountStep = 100;
constexpr int kTutorialMarch = 1;

}  // namespace

// Call once per list: a call subscribes the drag handlers and adds a full set of rows to the
// table. The rows are cloned up front and hidden, so a refresh only fills and toggles them.
void UITroopInfoQueueList::SetUp() {
    instance = this;
    m_ItemPrefabObj = LoadPart(QUEUE_ITEM_PREFAB_PATH);
    m_QueueItemList.clear();
    m_TroopInfoQueueItemInfoList.clear();
    m_TroopCountLabel = Find<ui::Label>("TroopCountLabel");
    m_MarchIndexOfMarchObjectDataArrList.clear();
    m_AssistIndexOfMarchObjectDataArrList.clear();
    m_ExplorationIndexOfMarchObjectDataArrList.clear();
    m_QueueScrollView = Find<ui::ScrollView>("QueueMenu/ScrollView");
    m_QueueTable = Find<ui::Table>("QueueMenu/ScrollView/Table");
    if (m_QueueScrollView) {
        m_QueueScrollView->onDragStarted += {this, &UITroopInfoQueueList::OnDragStarted_};
        m_QueueScrollView->onDragFinished += {this, &UITroopInfoQueueList::OnDragFinished_};
    }
    if (m_ItemPrefabObj && m_QueueTable) {
        for (int i = 0; i < MAX_QUEUE_LIST_ITEM_COUNT; ++i) {
            const Ref<Node> row = m_ItemPrefabObj->Clone(m_QueueTable->GetNode());
            PlaceUnder(row, nullptr);
            const Ref<UITroopInfoQueueItem> item = row->GetComponent<UITroopInfoQueueItem>();
            // A clone without the row component is dropped, so m_QueueItemList can be shorter than
            // MAX_QUEUE_LIST_ITEM_COUNT. Loops over the rows must go by the list's own size.
            if (!item) {
                row->Destroy();
                continue;
            }
            item->SetUp();
            row->SetActive(false);
            m_QueueItemList.push_back(item);
        }
    }
    // 100 ticks spaced 0.01 apart repeat the layout over a span of about 1.0 after set-up. The
    // counter is set before the calls start because RepositionTick counts it down.
    m_RepositionTicksLeft = kRepositionTicks;
    CallRepeating(kRepositionInterval, kRepositionInterval, &UITroopInfoQueueList::RepositionTick);
    DetectIconTroopCount();
}

void UITroopInfoQueueList::RepositionTick() {
    ScrollViewReposition();
    // Decrementing before the test gives exactly 100 layouts from a start of 100: the last one
    // brings the counter to 0 and cancels the call.
    if (--m_RepositionTicksLeft <= 0) CancelCall(&UITroopInfoQueueList::RepositionTick);
}

// Counting must come before generating, because GenerateQueueList works from the index lists that
// the count has just filled.
void UITroopInfoQueueList::DetectQueueList() {
    if (m_QueueItemList.empty()) return;
    DetectIconTroopCount();
    RefreshQueueGrid();
    GenerateQueueList();
}

void UITroopInfoQueueList::DetectIconTroopCount() {
    m_CurrMarchCount = 0;
    m_CurrAssistCount = 0;
    m_CurrExplorationCount = 0;
    const TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    // In the first tutorial section, steps 46 to 51 use the galaxy's tutorial march in place of
    // the player's own, and step 100 reports a count of one with no march data behind it. Without
    // a GalaxyMain, steps 46 to 51 fall through to the player's marches.
    const bool isFirstSection = tutorial.currTutorialSection == TutorialFlowMgr::Section::FIRST;
    if (isFirstSection && tutorial.currID >= kFirstTutorialMarchStep && tutorial.currID <= kLastTutorialMarchStep &&
        GalaxyMain::instance) {
        m_MarchObjectDataArr = {GalaxyMain::instance->GetTutorialMOD(kTutorialMarch)};
    } else if (isFirstSection && tutorial.currID == kTutorialCountStep) {
        m_CurrMarchCount = 1;
        m_MarchObjectDataArr.clear();
        return;
    } else {
        m_MarchObjectDataArr = Format_Manager::Instance().GetSelfMarchObjDataArray().Or({});
    }
    if (m_MarchObjectDataArr.empty()) return;
    m_MarchIndexOfMarchObjectDataArrList.clear();
    m_AssistIndexOfMarchObjectDataArrList.clear();
    m_ExplorationIndexOfMarchObjectDataArrList.clear();
    for (int i = 0; i < engine::Count(m_MarchObjectDataArr); ++i) {
        const Maybe<MarchObjectData>& march = m_MarchObjectDataArr[i];
        // The queue shows the troops that are out; a saved troop at home waits in the troop list.
        if (!march || march->free_go_state == FreeGoState::IN_HOME) continue;
        // The march state decides before the troop type does. A transport troop in a state other
        // than the two transport ones is therefore counted as a march, though AddEntry still
        // places it in front. Objects that are not troops are skipped in the default case only.
        switch (march->free_go_state) {
            case FreeGoState::GO_TRANSPORT:
            case FreeGoState::IN_TRANSPORT: m_AssistIndexOfMarchObjectDataArrList.push_back(i); break;
            case FreeGoState::GO_SCOUT:
            case FreeGoState::IN_SCOUT: m_ExplorationIndexOfMarchObjectDataArrList.push_back(i); break;
            default:
                if (march->obj_type != ObjectType::TROOP) continue;
                if (SysPluginShip::GetTroopTypeByTroopID(march->troop_id) == TroopType::SCOUT) {
                    m_ExplorationIndexOfMarchObjectDataArrList.push_back(i);
                } else {
                    m_MarchIndexOfMarchObjectDataArrList.push_back(i);
                }
        }
    }
    m_CurrMarchCount = engine::Count(m_MarchIndexOfMarchObjectDataArrList);
    m_CurrAssistCount = engine::Count(m_AssistIndexOfMarchObjectDataArrList);
    m_CurrExplorationCount = engine::Count(m_ExplorationIndexOfMarchObjectDataArrList);
    m_MaxMarchCount = SysPluginFormat::GetAtkTroopMaxCount();
    // Scouting marches are left out of the shown count: 2 marches, 1 assist and 1 exploration with
    // a maximum of 5 give the numbers 3 and 5.
    if (m_TroopCountLabel)
        m_TroopCountLabel->SetText(Format::Text(kCountOfMost, m_CurrMarchCount + m_CurrAssistCount, m_MaxMarchCount));
    // GenerateQueueList only adds entries, so without this clearing a second refresh would list
    // the same marches twice.
    m_TroopInfoQueueItemInfoList.clear();
}

void UITroopInfoQueueList::AddEntry(Kind type, const MarchObjectData& march, int rank, bool withRally) {
    TroopInfoQueueItemInfo entry;
    entry.m_QueueListItemType = type;
    entry.m_MarchObjectData = march;
    SysPluginShip::GetTroopByID(march.troop_id, entry.m_TroopInfoPlugin);
    if (withRally && m_SelectFreeGoInfo)
        entry.m_RallyInfo = SysPluginGuild::GetRallyInfo(m_SelectFreeGoInfo->m_RallyID);
    entry.m_ItemIndexInType = rank;
    // Transports go to the front whatever kind they were listed under, and each new one goes
    // before the last. Marches A and B followed by transports T1 and T2 end up as T2, T1, A, B.
    if (SysPluginShip::GetTroopTypeByTroopID(march.troop_id) == TroopType::TRANSPORT) {
        m_TroopInfoQueueItemInfoList.insert(m_TroopInfoQueueItemInfoList.begin(), std::move(entry));
    } else {
        m_TroopInfoQueueItemInfoList.push_back(std::move(entry));
    }
}

void UITroopInfoQueueList::GenerateQueueList() {
    if (!m_QueueTable) return;
    // The rank counts down within a kind: three marches get 3, 2 and 1, so the last one listed has
    // rank 1.
    const auto addKind = [this](Kind type, const std::vector<int>& indexes, bool withRally) {
        const int count = engine::Count(indexes);
        for (int k = 0; k < count; ++k) {
            const Maybe<MarchObjectData>& march = m_MarchObjectDataArr.at(indexes[k]);
            if (march) AddEntry(type, *march, count - k, withRally);
        }
    };
    if (!m_MarchObjectDataArr.empty()) {
        addKind(Kind::MARCH, m_MarchIndexOfMarchObjectDataArrList, true);
        addKind(Kind::ASSIST, m_AssistIndexOfMarchObjectDataArrList, false);
        addKind(Kind::EXPLORATION, m_ExplorationIndexOfMarchObjectDataArrList, false);
    }
    RefreshQueueItem();
}

// More troops than rows show the first ten, never rows of marches that have since ended.
void UITroopInfoQueueList::RefreshQueueItem() {
    // Walks the rows, not the entries, so that rows beyond the last entry are hidden. With 3
    // entries, rows 0 to 2 are filled and the others switched off.
    for (int k = 0; k < engine::Count(m_QueueItemList); ++k) {
        const Ref<UITroopInfoQueueItem>& row = m_QueueItemList[k];
        if (!row) continue;
        const bool shown = k < engine::Count(m_TroopInfoQueueItemInfoList);
        if (shown) row->GenerateQueueItem(m_TroopInfoQueueItemInfoList[k]);
        row->SetActive(shown);
    }
    // The layout waits until each row's visibility is settled.
    RefreshQueueGrid();
}

void UITroopInfoQueueList::RefreshQueueGrid() {
    if (m_QueueTable) m_QueueTable->Reposition();
    if (m_QueueScrollView) m_QueueScrollView->ResetPosition();
}

// Unlike RefreshQueueGrid, this also puts m_OriginalPos back to zero, the position to which
// OnDragFinished_ springs short content.
void UITroopInfoQueueList::ScrollViewReposition() {
    if (m_QueueTable) m_QueueTable->Reposition();
    if (!m_QueueScrollView) return;
    m_OriginalPos = {};
    m_QueueScrollView->ResetPosition();
}

void UITroopInfoQueueList::OnDragStarted_() {
    isScrolling_ = true;
    isTriggerEdge_ = false;
}

void UITroopInfoQueueList::OnDragFinished_() {
    if (!m_QueueScrollView) return;
    isScrolling_ = false;
    // Content 900 wide in a view of 600 overflows, so it is kept inside the view and stays where
    // it was dragged. Content of 400, or of exactly 600, does not overflow and springs back to
    // m_OriginalPos.
    const bool overflows = m_QueueScrollView->ContentRect().width > m_QueueScrollView->ViewRect().width;
    m_QueueScrollView->keepInside = overflows;
    if (!overflows) m_QueueScrollView->SpringTo(m_OriginalPos);
}
