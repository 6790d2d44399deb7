#include "client/galaxy/map_events/universe/UI_Universe_Confirm_Page.h"

#include <utility>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/UI_Universe_Page.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/WindowFit.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UI_Universe_Confirm_Page);

namespace {

constexpr TextId ID_STR_NO_TELEPORT{202010014};
constexpr TextId ID_STR_TITLE{202010015};
constexpr TextId ID_STR_CONTENT_1{202010016};
constexpr TextId ID_STR_CONTENT_2{202010017};
constexpr TextId ID_STR_CONTENT_3{202010018};
constexpr TextId ID_STR_COMFIRM{210000001};
constexpr TextId ID_STR_DOUBLECHECK_TITLE{100005002};
constexpr TextId ID_STR_DOUBLECHECK_CONTENT{202010019};
constexpr TextId kYes{100004001};
constexpr TextId kNo{100004002};
constexpr TextId kMoved{202010041}, kItemsHeld{202010042};
constexpr int ID_ITEM_TELEPORT_NEWB = 205;
constexpr int kCommandCentre = 101;
constexpr int kNewcomerLevel = 2622;
/// Opens the box's text, and the cost and the wait below the first line.
constexpr std::string_view kParagraphGap = "\n\n";
/// The box's height bounds; within them it takes the height of its text.
constexpr float kLeastHeight = 200, kMostHeight = 480;

/// The items held that move a base to another galaxy, of either kind.
int MoveItemsHeld() {
    int held = 0;
    int id = 0;
    int count = 0;
    for (int index = 0; SysPluginResource::GetResourceValueByIndex(index, id, count); ++index) {
        const Maybe<ItemData> item = SysPluginData::GetItemData(id);
        const int type = item ? item->m_ResourceType : 0;
        if (type == ResourceType::MOVEPLAYER_CROSSMAP || type == ResourceType::MOVEPLAYER_CROSSMAP_NEWB) held += count;
    }
    return held;
}

/// The confirm page whose move is on its way; the outcome comes to a static handler.
Ref<UI_Universe_Confirm_Page> waiting;
/// Whether a move that the page sent awaits its answer, which a lost connection may bring after every window has
/// closed.
bool moveSent = false;
/// The veil over that move, which its answer ends, a refusal or a late one included, and no other part's.
TimeoutManager::Waits g_MoveAwaited;

}  // namespace

void UI_Universe_Confirm_Page::SetUp(int mapID, int areaID) {
    m_MapID = mapID;
    m_AreaID = areaID;
    FindOnce(m_Window, GetNode(), "Window");
    FindOnce(m_Lbl_Top, GetNode(), "Window/LabelTop");
    FindOnce(m_Lbl_Content, GetNode(), "Window/LabelContent");
    if (FindOnce(m_Btn_Confirm, GetNode(), "Window/BtnCheck/UniversalButton"), m_Btn_Confirm) {
        m_Btn_Confirm->SetUp(ButtonEnum::GREEN, {this, &UI_Universe_Confirm_Page::OnClickConfirm});
        m_Btn_Confirm->ShowText(Format::GetTextData(ID_STR_COMFIRM));
    }
    if (FindOnce(m_TitleCtrl, GetNode(), "Top04"), m_TitleCtrl) {
        m_TitleCtrl->RegisterOnClose({this, &UI_Universe_Confirm_Page::OnClickClose});
        m_TitleCtrl->SetUp(false);
        m_TitleCtrl->SetTitleText(Format::GetTextData(ID_STR_TITLE));
        m_TitleCtrl->SetBackButtonEnable(false);
    }
    SetData();
    if (UI_Universe_Page::Instance) UI_Universe_Page::Instance->ShowServerList(false);
    waiting = Ref<UI_Universe_Confirm_Page>(this);
    if (SysPlugin::instance && SysPlugin::instance->Galaxy) {
        const Action<int, int, int> listener(&UI_Universe_Confirm_Page::OnMovePlayerFinish_Callback);
        SysPlugin::instance->Galaxy->RemoveMoveMapPlayerCallback(listener);
        SysPlugin::instance->Galaxy->MoveMapPlayerCallback(listener);
    }
}

void UI_Universe_Confirm_Page::OnDisabled() {
    // A move on its way keeps the handler, so that its answer is heard after the page has gone.
    if (moveSent) return;
    if (SysPlugin::instance && SysPlugin::instance->Galaxy) {
        SysPlugin::instance->Galaxy->RemoveMoveMapPlayerCallback(
            Action<int, int, int>(&UI_Universe_Confirm_Page::OnMovePlayerFinish_Callback));
    }
}

void UI_Universe_Confirm_Page::SetData() {
    const int level = SysPluginHome::GetBuildingLV(kCommandCentre);
    const int items = SysPlugin::instance && SysPlugin::instance->Resource
                          ? SysPlugin::instance->Resource->GetResourceValue(ID_ITEM_TELEPORT_NEWB)
                          : 0;
    CheckValidTeleport();
    const int newcomerLevel = static_cast<int>(SysPluginData::GetModulusValue(kNewcomerLevel));
    const int kind = UniverseMoveRules::TextKind(m_TeleportCDSec, level, newcomerLevel, items);
    SetTextIfPresent(m_Lbl_Top, "");
    // The player sees what the move may spend.
    SetTextIfPresent(m_Lbl_Content, engine::Concat(kParagraphGap, GetComfirmText(kind), kParagraphGap,
                                                   Format::Text(kItemsHeld, Format::ValueFormat(MoveItemsHeld()))));
    WindowFit::ToText(m_Window, m_Lbl_Content, kLeastHeight, kMostHeight);
    ShowIfPresent(m_Btn_Confirm, m_TeleportCDSec == 0);
}

std::string UI_Universe_Confirm_Page::GetComfirmText(int type) const {
    switch (type) {
        case 1: return Format::GetTextData(ID_STR_CONTENT_1);
        case 2: {
            const uint32_t power = SysPluginPlayer::GetCombatPoint();
            return engine::Concat(kParagraphGap, Format::Text(ID_STR_CONTENT_2, Format::LongValueFormat(power), "1"));
        }
        case 3: return engine::Concat(kParagraphGap, Format::Text(ID_STR_CONTENT_3, GetCDTimeString()));
        default: return {};
    }
}

void UI_Universe_Confirm_Page::CheckValidTeleport() {
    const int16_t map = static_cast<int16_t>(m_MapID);
    m_TeleportCondition = UniverseMoveRules::Check(
        [map](int condition, int& result) { return SysPluginMap::IsCrossMapMoveValid(condition, map, result); });
    m_TeleportCDSec = SysPluginMap::GetCrossMapCDTime();
}

void UI_Universe_Confirm_Page::OnClickConfirm() {
    // A base too rich to move is told which resources are over and what a move may carry of each.
    const std::string stock =
        UniverseMoveRules::OverCarryLimit(SysPluginGalaxy::GetCrossMapMoveLimitRes(), [](int kind) {
            return SysPlugin::instance && SysPlugin::instance->Resource
                       ? SysPlugin::instance->Resource->GetResourceValue(kind)
                       : 0;
        });
    const std::string failed = UniverseMoveRules::FailedInWords(m_TeleportCondition, stock);
    if (!failed.empty()) return Msg::Show(Format::Text(ID_STR_NO_TELEPORT, failed));
    if (!PopWindowManager::instance) return;
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(ID_STR_DOUBLECHECK_TITLE),
        {Format::GetTextData(ID_STR_DOUBLECHECK_CONTENT)}, {this, &UI_Universe_Confirm_Page::SendMove}, nullptr,
        Format::GetTextData(kYes), Format::GetTextData(kNo));
}

void UI_Universe_Confirm_Page::SendMove() {
    g_MoveAwaited.Start(true);
    int ignored = 0;
    // A move that did not go out is told at once, and nothing waits for its answer.
    moveSent = SentOrTold(SysPluginMap::ReqCrossMapMove(m_MapID, m_AreaID, ignored));
    if (!moveSent) g_MoveAwaited.End();
}

void UI_Universe_Confirm_Page::OnMovePlayerFinish_Callback(int mapID, int mapX, int) {
    g_MoveAwaited.End();
    // The page has closed with the other windows when the connection took the move with it; the player still hears
    // that the base did not move.
    if (std::exchange(moveSent, false) && mapID < 0 && Msg::ShowIfLost(mapX)) return;
    if (!waiting || !waiting->IsActiveInHierarchy()) return;
    if (mapID < 0) return Msg::Show(UniverseMoveRules::ErrorText(mapX));
    // The map comes up at the new galaxy; the player is told that the base went there.
    const Maybe<MapSettingData> map = SysPlugin::instance && SysPlugin::instance->Galaxy
                                          ? SysPlugin::instance->Galaxy->GetMapSettingData(mapID)
                                          : Maybe<MapSettingData>();
    const std::string name = map ? Format::GetTextData(TextId{map->m_NameID}) : std::string();
    Msg::Show(Format::Text(kMoved, Format::Fill("#{0} {1}", mapID, name)));
    if (!GalaxyMain::instance && MainUIMgr::instance) MainUIMgr::instance->EnterGalaxy(0, 0, 0, true);
    if (UI_Universe_Page::Instance) UI_Universe_Page::Instance->LeaveUniverse();
}

void UI_Universe_Confirm_Page::OnClickClose() {
    if (UI_Universe_Page::Instance) UI_Universe_Page::Instance->ShowServerList(true);
    SetActive(false);
}
