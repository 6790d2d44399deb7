/*
 * Fills the info window's page for a resource field. Both ways in, for the player's own gathering
 * and for anybody else's, go through ShowPage, which finds the parts once and loads the field's
 * record, then switch the rows on, fill them and fit the window to them. That order matters: the
 * finds row is switched again by its own content, and the fit measures what is left. For the
 * player's own gathering the page also remembers the march, and a report about it closes the
 * window.
 */
#include "client/galaxy/info/GalaxyUIInfo_Res01.h"

#include <algorithm>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/info/GalaxyUIInfo_Mgr.h"
#include "client/galaxy/info/ObjectName.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(GalaxyUIInfo_Res01);

namespace {

constexpr TextId kPageTitle{781};
// Shown in the owner's row when the owner's id is below 1.
constexpr TextId kNobody{503000004};

// A row's index here is its number in ShowRows, `listObj` and `listLabel_Value`, and differs from
// the number in its path: "01Name" is row 0 and "08Reward" is row 6, which kFindsRow names. Moving
// an entry means changing those numbers as well.
constexpr GalaxyUIInfo_Mgr::PageRow kRowSpecs[] = {
    {"Scrollview/Table/01Name", TextId{27}},       {"Scrollview/Table/02Remainder", TextId{783}},
    {"Scrollview/Table/03Owner", TextId{785}},     {"Scrollview/Table/04Amount", TextId{789}},
    {"Scrollview/Table/05Collected", TextId{787}}, {"Scrollview/Table/06Time", TextId{790}},
    {"Scrollview/Table/08Reward", TextId{784}},
};

/// The variable of a field's row that names its drop group.
constexpr int kDropVariable = 3;
/// The row that lists the possible finds.
constexpr int kFindsRow = 6;
/// The view of a fitted window is never shorter, so that it keeps the look of a window.
constexpr float kLeastViewHeight = 160;

}  // namespace

// Runs on the first showing and fills the labels and nodes that the setters use, so ShowPage has
// to come before any of them.
void GalaxyUIInfo_Res01::FindParts() {
    if (m_Found) return;
    m_Found = true;
    GalaxyUIInfo_Mgr::SetUpPage(GetNode(), kPageTitle, kRowSpecs, listObj);
    // Stops one short of kRows: the last row, the finds, holds a grid of icons and has no value
    // label.
    for (int row = 0; row < kRows - 1; ++row) {
        if (listObj.at(row)) listLabel_Value.at(row) = listObj.at(row)->Find<ui::Label>("Number/Label");
    }
    timeEmptyStr = SysPlugin::Sys_GetTextData(kNobody);
    m_ResIcon = Child<ui::Sprite>("Scrollview/Table/01Name/Number/Icon");
    m_Scroll = Child<ui::ScrollView>("Scrollview");
    m_Table = Child<ui::Table>("Scrollview/Table");
    m_DropGrid = Child<ui::Grid>("Scrollview/Table/08Reward/Item_Menu/Grid");
    m_DropTemplate = Child("Scrollview/Table/08Reward/Item_Menu/res/ItemIcon");
    const Vec3 origin = m_Scroll->GetNode()->LocalPosition();
    m_ScrollOrigin = {origin.x, origin.y};
    m_Scroll->onDragFinished.Set({this, &GalaxyUIInfo_Res01::OnDragFinished});
    const Ref<ui::Element> page = GetComponent<ui::Element>();
    const Ref<ui::Element> frame = Find<ui::Element>("Frame");
    // Without both elements the fit never takes hold of the window's parts.
    if (page && frame) m_Fit.Take(page, m_Scroll, {Child("Title")}, {frame});
}

// The table is laid out first, because the fit goes by the table's node and hidden rows would
// otherwise still count with their old places.
void GalaxyUIInfo_Res01::FitToRows() {
    m_Table->Reposition();
    m_Fit.Fit(m_Table->GetNode(), kLeastViewHeight);
    // The resting place is read again after the fit, so that a drag springs back to where the view
    // now lies and not to where FindParts found it.
    const Vec3 rest = m_Scroll->GetNode()->LocalPosition();
    m_ScrollOrigin = {rest.x, rest.y};
}

void GalaxyUIInfo_Res01::ShowPage(const MapObjectData& resData) {
    FindParts();
    currMapData = resData;
    currObjData = SysPluginGalaxy::GetObjectData(static_cast<int>(resData.id));
    // With no record for the field the page stops here, and both callers then hide all the rows.
    if (!currObjData) return;
    m_ResIcon->SetSprite(ResourceType::GetSpriteName(currObjData->m_Variable.at(0)));
    m_Scroll->ResetPosition();
}

void GalaxyUIInfo_Res01::ShowRows(std::initializer_list<int> shown) {
    for (int row = 0; row < kRows; ++row) {
        if (!listObj.at(row)) continue;
        listObj.at(row)->SetActive(std::find(shown.begin(), shown.end(), row) != shown.end());
    }
}

// Remembers the march by player name and troop id, which OnArmySequenceChange compares with each
// report. Row 3, the amount, stays hidden.
void GalaxyUIInfo_Res01::ShowMeCollect(const MapObjectData& resData, const PlayerSet& player) {
    ShowPage(resData);
    currSequenceID = player.troopID;
    currPlayerName = player.playerName;
    currPlayer = {};
    if (!currObjData) return ShowRows({});
    ShowRows({0, 1, 2, 4, 5, 6});
    SetName();
    SetRemainder();
    SetOwner(player.playerName, SysPluginPlayer::GetUserID());
    // Has to follow ShowRows, which switches the finds row on, and precede FitToRows: hiding the
    // empty row later would leave its height in the window.
    SetDrop();
    FitToRows();
}

void GalaxyUIInfo_Res01::ShowOthersCollect(const MapObjectData& resData, const PlayerSet& player) {
    ShowPage(resData);
    // Stops the watch that an earlier ShowMeCollect may have left, so that news of that march does
    // not close this page.
    currSequenceID = -1;
    currPlayer = player;
    if (!currObjData) return ShowRows({});
    ShowRows({0, 1, 2, 6});
    SetName();
    SetRemainder();
    SetOwner(currPlayer.playerName, currPlayer.playerID);
    SetDrop();
    FitToRows();
}

void GalaxyUIInfo_Res01::SetName() {
    if (!currObjData || !listLabel_Value.at(0)) return;
    listLabel_Value.at(0)->SetText(ObjectNameWithLevel(TextId{currObjData->m_NameID}, currObjData->m_LV));
}

void GalaxyUIInfo_Res01::SetRemainder() {
    if (listLabel_Value.at(1)) listLabel_Value.at(1)->SetText(Format::ValueFormat(currMapData.value));
}

// An id of 0 or less means that nobody gathers here: the name is ignored and the text for nobody
// is shown.
void GalaxyUIInfo_Res01::SetOwner(const std::string& name, int64_t id) {
    if (!listLabel_Value.at(2)) return;
    listLabel_Value.at(2)->SetText(id < 1 ? timeEmptyStr : Format::GetColoredPlayerName(name, id));
}

void GalaxyUIInfo_Res01::SetDrop() {
    if (!currObjData) return;
    const int shown = GalaxyUIInfo_Mgr::ShowDrops(currObjData->m_Variable.at(kDropVariable), m_DropTemplate, m_DropGrid,
                                                  HintWindowDirection::HORIZONTAL_1, listDropObj);
    // A field that yields nothing more than its resource leaves out the empty list of finds.
    if (listObj.at(kFindsRow)) listObj.at(kFindsRow)->SetActive(shown > 0);
}

void GalaxyUIInfo_Res01::OnDragFinished() {
    GalaxyUIInfo_Mgr::SettleAfterDrag(m_Scroll, m_ScrollOrigin);
}

// Name and id must both match, since either alone could belong to another march: watching troop 7
// of one player, a report of troop 7 of another is ignored.
void GalaxyUIInfo_Res01::OnArmySequenceChange(const std::string& playerName, int troopID) {
    if (playerName != currPlayerName || troopID != currSequenceID) return;
    // Cleared before closing, so that a second report of the same march no longer matches and does
    // not close the window twice.
    currSequenceID = -1;
    if (GalaxyUIInfo_Mgr::Instance()) GalaxyUIInfo_Mgr::Instance()->CloseUI();
}

// A removed march ends the watch just as a changed one does.
void GalaxyUIInfo_Res01::OnArmySequenceRemove(const std::string& playerName, int troopID) {
    OnArmySequenceChange(playerName, troopID);
}
