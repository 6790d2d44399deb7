/*
 * Drives the queue button and its drop-down list, by a refresh about once a second and by events
 * from the queue model. Each refresh first syncs the model and sets the red point, then passes the
 * stored queue data to the rows. The rows are gathered anew at each opening, so before the first
 * one only the red point is updated. Folding is done in two steps: Close starts the reverse
 * animation, and OnAnimFinish hides the list once that ends.
 */
#include "client/home/queues/UI_QueueList_Main.h"

#include <utility>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/home/MyHome.h"
#include "client/home/queues/IUI_QueueList_Item.h"
#include "client/home/queues/UI_QueueListManager.h"
#include "client/home/queues/UI_QueueList_Main.h"
#include "client/home/queues/UI_QueueList_RowData.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_QueueList_Main);

namespace {

constexpr TextId kQueuePrize{200071009};

}  // namespace

// Must run before the first refresh, which uses the nodes found here.
void UI_QueueList_Main::SetUp() {
    m_ObjTable = Child("Hint");
    m_ObjRedpointLabel = Child<ui::Label>("Lbl_RedPoint");
    m_ObjRedpoint = Child("Redpoint");
    m_ObjEffect = Child("BtnQueue/Effect");
    m_TableTween = Child<ui::PlayTween>("Hint");
    m_TableTween->onFinished += {this, &UI_QueueList_Main::OnAnimFinish};

    UI_QueueListManager& model = UI_QueueListManager::Instance();
    model.QueueJobCompleteEvent += {this, &UI_QueueList_Main::ShowEffect};
    model.OnButtonClickEvent += {this, &UI_QueueList_Main::CloseUIImmediately};
    SysPluginHome::RegistSecondBuildQueuePrizeCallback(CoreCallback<&OnSecondBuildQueuePrizeCallback>);

    m_ObjEffect->SetActive(true);
    ui::Listen(Child("BtnQueue")).click = {this, &UI_QueueList_Main::OnClickOpenUI};
    // The board behind the list shares the button's handler, so a tap on it while the list is
    // shown folds it away.
    ui::Listen(Child("Hint/BlockBoard")).click = {this, &UI_QueueList_Main::OnClickOpenUI};
    RepeatPerSecAction();
}

void UI_QueueList_Main::OnFrame() {
    // The rows show at once that help has been asked, and that the ask has been answered or can no longer be.
    const bool helpAwaited = UI_QueueListManager::SingleQueueData::HelpAwaited();
    const int helpAsks = UI_QueueListManager::Instance().HelpAsks();
    // Both exchanges are done before the condition and not inside it: there, || would skip the
    // later ones and leave old values to trigger another refresh.
    const bool waitChanged = std::exchange(m_HelpAwaited, helpAwaited) != helpAwaited;
    const bool asked = std::exchange(m_HelpAsksShown, helpAsks) != helpAsks;
    // The counter starts at infinity, so the first frame refreshes at once. It has to be reset to
    // 0 before the frame's time is added, or it would stay infinite.
    if (m_LastUpdateTime > UPDATE_RATE || waitChanged || asked) {
        m_LastUpdateTime = 0;
        RepeatPerSecAction();
    }
    m_LastUpdateTime += Time::Delta();
}

void UI_QueueList_Main::RepeatPerSecAction() {
    // Comes first because it is the call that syncs the model; the rows below would otherwise show
    // the previous state.
    SetRedPointValue();
    for (const Ref<UI_QueueList_RowData>& row : m_QueueRowDataList) {
        row->DoUpdate();
        // A row whose queue is not in the model is still updated, but gets no new data.
        const auto* queue = UI_QueueListManager::Instance().GetQueueData(row->CategoryToStatus(), row->Order());
        if (queue) row->SetSequenceData(*queue);
    }
}

void UI_QueueList_Main::SetRedPointValue() {
    m_RedPointValue = UI_QueueListManager::Instance().SyncDataAndGetIdleQueueNum();
    m_ObjRedpoint->SetActive(m_RedPointValue > 0);
    m_ObjRedpointLabel->SetActive(m_RedPointValue > 0);
    m_ObjRedpointLabel->SetText(std::to_string(m_RedPointValue));
}

void UI_QueueList_Main::OnClickOpenUI() {
    UI_QueueListManager::DoClickSound(UI_QueueListManager::Status::Idle);
    if (!IsVisable()) return Open();
    Close();
}

void UI_QueueList_Main::Close() {
    m_UIOpend = false;
    // The list stays active while it folds. With m_UIOpend already false, OnAnimFinish knows to
    // hide it.
    m_TableTween->Play(false);
}

void UI_QueueList_Main::Open() {
    m_ObjTable->SetActive(true);
    m_TableTween->Play(true);
    m_UIOpend = true;
    // The back key closes the list before it asks to leave the game.
    UIManager::Instance().AddLightPopUp(m_ObjTable, {this, &UI_QueueList_Main::Close});
    // Only the list rises above the open windows: the button, raised with it, would stay over the windows opened
    // later, once their depths start again from the bottom.
    FlowMgr::RefreshDepth(m_ObjTable);
    // Rows must be collected before the refresh, or it would miss them on the first opening.
    CollectRows();
    RepeatPerSecAction();
    if (MyHome::instance) MyHome::instance->CloseBuildingMenu();
    if (GalaxyMain::instance) MainUIMgr::instance->Galaxy_SetSpacePopUp(false);
}

void UI_QueueList_Main::CollectRows() {
    // Emptied first, since otherwise each opening would add the same rows again.
    m_QueueRowDataList.clear();
    for (const Ref<Node>& line : m_ObjTable->FindInChildren<ui::Table>()->GetNode()->Children()) {
        // Each child of the table needs an IUI_QueueList_Item, as it is used without a test.
        // Titles are set up too, but only lines with row data are kept for refreshing.
        line->GetComponent<IUI_QueueList_Item>()->SetUp();
        if (const auto row = line->GetComponent<UI_QueueList_RowData>()) m_QueueRowDataList.push_back(row);
    }
}

void UI_QueueList_Main::OnAnimFinish() {
    // The animation ends this way after opening as well, so the flag decides whether the list is
    // to be hidden.
    if (!m_UIOpend) m_ObjTable->SetActive(false);
}

void UI_QueueList_Main::CloseUIImmediately() {
    if (!m_ObjTable) return;
    // Clears the flag as well as hiding the node, so that an animation ending later does not take
    // the list for open.
    m_UIOpend = false;
    m_ObjTable->SetActive(false);
}

void UI_QueueList_Main::ShowEffect() {
    m_ObjEffect->SetActive(true);
    // The parts are switched on one by one, because activating the parent does not activate
    // children that were switched off themselves.
    for (const Ref<Node>& part : m_ObjEffect->Children()) part->SetActive(true);
    if (const auto player = m_ObjEffect->GetComponent<ui::PlayTween>()) player->PlayForward();
}

void UI_QueueList_Main::OnSecondBuildQueuePrizeCallback(int itemId, int itemAmount) {
    Msg::Show(Format::Text(kQueuePrize, itemAmount, Format::GetTextData(DataTableManager::GetItemData(itemId).NameID)));
}
