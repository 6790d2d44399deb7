/*
 * Shows one map of the universe browser: its facts, and a scrolled list of areas to view or move
 * to. SetUp finds the nodes. Show must come before the rows are added, since each row takes the
 * page's current map id, and SetMapData sets the status that decides whether a move is refused. A
 * row hands its area id back to the page, which either takes the view there or opens the confirm
 * page. Rows are pooled: closing the page hides them for use by the next map.
 */
#include "client/galaxy/map_events/universe/UI_Area_Page.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/UI_UniverseManager.h"
#include "client/galaxy/map_events/UI_Universe_Page.h"
#include "client/galaxy/map_events/universe/UI_Universe_Confirm_Page.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(Area_Row);
REGISTER_COMPONENT(UI_Area_Page);

namespace {

constexpr TextId kTitle{202010002};
constexpr TextId kMove{210000001};
constexpr TextId kView{100004004};
constexpr TextId kNotOpen{199000099};
constexpr TextId kPrivateRefusal{202010013};
constexpr TextId kProtectedRefusal{202010012};
constexpr TextId kAlreadyHere{202010043};
constexpr TextId kAgeDays{100000005};
constexpr TextId kHint{202010008};
constexpr std::pair<std::string_view, TextId> kLineTitles[] = {
    {"Server_Info/Server_Name/Title", TextId{100006013}},
    {"Server_Info/Server_History/Title", TextId{202010003}},
    {"Server_Info/Server_Master/Title", TextId{208030002}},
    {"Server_Info/Server_Status/Title", TextId{100006014}},
};
// Indexed by the integer value of ServerState, so the order has to follow the enum's, and a new
// state needs an entry here or SetServerStatus would read past the end.
constexpr TextId kStatusTexts[] = {TextId{202010005}, TextId{202010007}, TextId{202010006}};
// This and the next two are ids that Designer looks up, not the limits themselves.
constexpr int kPrivateDensity = 56;
constexpr int kPublicAge = 2621;
constexpr int kProtectedBaseLevel = 2623;
constexpr int kCommandCentre = 101;
constexpr int kAreaScale = 10;
// The hint's line wraps at a width that leaves the bubble room beside the hint's icon, near the screen's left edge.
constexpr float kHintWidth = 480;
constexpr int kDaySeconds = 86400;

int Designer(int id) {
    return static_cast<int>(SysPluginData::GetModulusValue(id));
}

int OwnMap() {
    const Maybe<UserMapInfo> own = SysPluginGalaxy::GetUserMapInfo();
    // 0 stands for an unknown own map, so no row with a nonzero map id is then taken for the
    // player's own.
    return own ? own->map_id : 0;
}

}  // namespace

// A row

void Area_Row::SetUp(int mapID, int areaID, int areaNameID, Action<int> viewCB, Action<int> moveCB) {
    m_MapID = mapID;
    m_AreaID = areaID;
    OnViewCallback = std::move(viewCB);
    OnMoveCallback = std::move(moveCB);
    const bool open = UI_UniverseManager::Instance().CheckMapIDValid(static_cast<int16_t>(mapID));
    SetTextAt(GetNode(), "Num", std::to_string(areaID));
    SetTextAt(GetNode(), "Name", Format::GetTextData(TextId{areaNameID}));
    FindOnce(m_MoveButton, GetNode(), "MoveButton/UniversalButton");
    FindOnce(m_ViewButton, GetNode(), "ViewButton/UniversalButton");
    if (m_MoveButton) {
        const bool own = mapID == OwnMap();
        // The gray buttons keep a handler, which tells the player why there is no move. With
        // OwnMap at 5, an open map 7 gets the green button and an open map 5 the gray one of
        // OnBlockOwnMapMove. A map that is not open gets the private refusal, even if it is the
        // player's own.
        if (open && !own)
            m_MoveButton->SetUp(ButtonEnum::GREEN, {this, &Area_Row::OnMoveBtnClick});
        else if (open)
            m_MoveButton->SetUp(ButtonEnum::GRAY, Action<>(&Area_Row::OnBlockOwnMapMove));
        else
            m_MoveButton->SetUp(ButtonEnum::GRAY, Action<>(&Area_Row::OnBlockPrivateServerTeloport));
        m_MoveButton->ShowText(Format::GetTextData(kMove));
    }
    if (m_ViewButton) {
        if (open)
            m_ViewButton->SetUp(ButtonEnum::BLUE, {this, &Area_Row::OnVieweBtnClick});
        else
            m_ViewButton->SetUp(ButtonEnum::GRAY, Action<>(&Area_Row::OnBlockBtnClick));
        m_ViewButton->ShowText(Format::GetTextData(kView));
    }
}

void Area_Row::OnMoveBtnClick() {
    if (OnMoveCallback) OnMoveCallback(m_AreaID);
}

void Area_Row::OnVieweBtnClick() {
    if (OnViewCallback) OnViewCallback(m_AreaID);
}

void Area_Row::OnBlockBtnClick() {
    Msg::Show(kNotOpen);
}

void Area_Row::OnBlockOwnMapMove() {
    Msg::Show(kAlreadyHere);
}

void Area_Row::OnBlockPrivateServerTeloport() {
    Msg::Show(kPrivateRefusal);
}

// The page

void UI_Area_Page::SetUp() {
    FindOnce(AreaRow, GetNode(), "Area/SimpleScrollView/Prefabs/AreaRow");
    // The confirm page is a sibling of this page, not a child, so it stays up when this one is
    // hidden.
    FindOnce(UniverseConfirmPage, GetNode()->Parent(), "UniverseConfirmPage");
    if (FindOnce(m_TopCtrl, GetNode(), "Top04"), m_TopCtrl) {
        m_TopCtrl->SetBackButtonEnable(false);
        m_TopCtrl->RegisterOnClose({this, &UI_Area_Page::CloseClick});
        m_TopCtrl->SetUp(false);
        m_TopCtrl->SetTitleText(Format::GetTextData(kTitle));
    }
    if (FindOnce(m_HintSprite, GetNode(), "Server_Info/Hint"), m_HintSprite) {
        if (const Ref<ui::Listener> tap = m_HintSprite->GetOrAddComponent<ui::Listener>()) {
            // Assigned to the one listener that GetOrAddComponent returns, so a repeated SetUp
            // does not make a tap open the hint twice.
            tap->click = {this, &UI_Area_Page::OnHintClick};
        }
    }
    for (const auto& [path, text] : kLineTitles) SetTextAt(GetNode(), path, Format::GetTextData(text));
    FindOnce(m_WorldNameLabel, GetNode(), "Server_Info/Server_Name/Content");
    FindOnce(m_HistoryLabel, GetNode(), "Server_Info/Server_History/Content");
    FindOnce(m_KingNameLabel, GetNode(), "Server_Info/Server_Master/Content");
    FindOnce(m_StatsLabel, GetNode(), "Server_Info/Server_Status/Content");
    if (FindOnce(m_ScrollView, GetNode(), "Area/SimpleScrollView"), m_ScrollView) m_ScrollView->SetUp();
    ShowIfPresent(UniverseConfirmPage, false);
}

void UI_Area_Page::SetServerName(std::string_view name) {
    SetTextIfPresent(m_WorldNameLabel, name);
}

void UI_Area_Page::SetMapData(bool bValid, const Maybe<UniverseMapInfo>& mapData) {
    if (mapData && bValid) {
        // The age has to be set first: StatusOf is given m_HistoryDay, which would otherwise still
        // be that of the previous map.
        SetHistoryDays(mapData->m_CreateTime);
        SetServerMaster(mapData->m_MasterName.view());
        SetServerStatus(UniverseMoveRules::StatusOf(true, mapData->m_PopDensity, m_HistoryDay,
                                                    Designer(kPrivateDensity), Designer(kPublicAge)));
    } else {
        // A map without valid data counts as private, so OnMoveAreaCallback refuses a move to it.
        SetHistoryDays(0);
        SetServerMaster("");
        SetServerStatus(ServerState::Private);
    }
}

void UI_Area_Page::SetHistoryDays(int createTime) {
    if (createTime == 0) {
        m_HistoryDay = 0;
    } else {
        // The sum is done in 64 bits because utcOrigin is int64_t. Only full days count: an age of
        // 200000 seconds gives 2. A creation time ahead of the server's clock gives 0, as does a
        // creation time of 0, which is taken as unknown.
        const int64_t age = static_cast<int64_t>(SysPlugin::GetServerTime()) - (utcOrigin + createTime);
        m_HistoryDay = age > 0 ? static_cast<int>(age / kDaySeconds) : 0;
    }
    SetTextIfPresent(m_HistoryLabel, Format::Text(kAgeDays, m_HistoryDay));
}

void UI_Area_Page::SetServerMaster(std::string_view name) {
    SetTextIfPresent(m_KingNameLabel, name.empty() ? std::string_view("-") : name);
}

void UI_Area_Page::SetServerStatus(ServerState value) {
    m_ServerStatus = value;
    SetTextIfPresent(m_StatsLabel, Format::GetTextData(kStatusTexts[static_cast<int>(value)]));
}

void UI_Area_Page::Show(int worldID, int mapID) {
    m_WorldID = worldID;
    m_MpaID = mapID;
    SetActive(true);
    UIManager::Instance().AddUI(GetNode(), {this, &UI_Area_Page::CloseClick});
}

void UI_Area_Page::AddAreaRow(int areaID, int areaNameID) {
    if (!AreaRow || !m_ScrollView) return;
    // m_usedAreaIndex counts the rows in use, and the list of clones only grows. After a map with
    // 5 areas, one with 3 reuses the first three and leaves two hidden, while one with 7 makes 2
    // more clones. A row joins the scroll view only when it is made.
    if (m_usedAreaIndex >= m_AreaList.size()) {
        const Ref<Node> copy = AreaRow->Clone(m_ScrollView->GetNode());
        PlaceUnder(copy, nullptr);
        m_AreaList.push_back(copy->GetOrAddComponent<Area_Row>());
        m_ScrollView->AddItem(copy);
    }
    const Ref<Area_Row> row = m_AreaList.at(m_usedAreaIndex++);
    row->SetActive(true);
    row->SetUp(m_MpaID, areaID, areaNameID, {this, &UI_Area_Page::OnViewAreaCallback},
               {this, &UI_Area_Page::OnMoveAreaCallback});
}

// To be called once the last row is in, so that the table places all of them before the scroll
// position is reset.
void UI_Area_Page::RePositionAreaRow() {
    if (!m_ScrollView) return;
    m_ScrollView->TableReposition();
    m_ScrollView->ResetPosition();
}

void UI_Area_Page::CloseClick() {
    // Makes all rows free again. They are also hidden, or the surplus ones would show when the
    // next map has fewer areas.
    m_usedAreaIndex = 0;
    for (const Ref<Area_Row>& row : m_AreaList) ShowIfPresent(row, false);
    // The hint is shown by PopWindowManager's window, so it is closed here along with the page it
    // explains.
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow) {
        PopWindowManager::instance->hintWindow->Close();
    }
    CloseAreaPageEvent();
    SetActive(false);
    UIManager::Instance().RemoveUI(GetNode(), false);
}

void UI_Area_Page::OnHintClick(Ref<Node>) {
    const Ref<PopWindowManager> pop = PopWindowManager::instance;
    if (!pop || !pop->hintWindow || !m_HintSprite) return;
    const Ref<HintLabelItem> line = HintLabelItem::Create(Format::GetTextData(kHint), kHintWidth);
    if (line) pop->hintWindow->PopUp(m_HintSprite->Position(), {line->GetNode()}, ui::Pivot::Left, true);
}

void UI_Area_Page::OnViewAreaCallback(int areaID) {
    const std::vector<Designer_AreaData> areas = DataTableManager::GetAreaDataList();
    // Both ids have to match, as the table holds the areas of more than this map. The list is kept
    // in a local so that the iterator stays valid below; an area that is not found leaves the page
    // as it is.
    const auto area = std::ranges::find_if(
        areas, [&](const Designer_AreaData& row) { return row.MapID == m_MpaID && row.AreaID == areaID; });
    if (area == areas.end()) return;
    // The table's points are ten times coarser than map coordinates: point 12 becomes 120.
    const int x = area->AreaPointX * kAreaScale, y = area->AreaPointY * kAreaScale;
    // If the galaxy is up, its view is moved to the spot; otherwise the main UI enters the galaxy
    // there.
    if (GalaxyMain::instance)
        GalaxyMain::instance->ChangeView(UserMapInfo{m_MpaID, x, y}, true);
    else if (MainUIMgr::instance)
        MainUIMgr::instance->EnterGalaxy(m_MpaID, x, y, true);
    if (UI_Universe_Page::Instance) UI_Universe_Page::Instance->LeaveUniverse();
}

void UI_Area_Page::OnMoveAreaCallback(int areaID) {
    const int level = SysPluginHome::GetBuildingLV(kCommandCentre);
    if (m_ServerStatus == ServerState::Private) return Msg::Show(kPrivateRefusal);
    // The limit itself is still allowed: with a limit of 5, a command centre at level 5 goes on
    // and one at level 6 is refused.
    if (m_ServerStatus == ServerState::Protected && level > Designer(kProtectedBaseLevel)) {
        return Msg::Show(kProtectedRefusal);
    }
    if (!UniverseConfirmPage) return;
    UniverseConfirmPage->SetActive(true);
    if (const Ref<UI_Universe_Confirm_Page> confirm = UniverseConfirmPage->GetComponent<UI_Universe_Confirm_Page>()) {
        confirm->SetUp(m_MpaID, areaID);
    }
    // Closes this page only after the confirm page has its map and area. When there is no confirm
    // page, the return above leaves this one open.
    CloseClick();
}
