/*
 * Lists the adventure stages by zone and class and sends the galaxy map to the one the player
 * picks. ShowPage reads all stages from the core into rows nested by zone, then class; the zone
 * page and class tab choose one vector of rows, and ShowList hands copies of it to the scroll
 * view. Each visible cell then reads its row back in its own SetUp and remembers the stage's map
 * position. Its Go button reaches the open list through UI_PVEList::Instance to close it, then
 * moves the map.
 */
#include "client/pve/UI_PVEList.h"

#include <algorithm>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/pages/UI_RightPageController.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui/widgets/tabs/HorizontalTab.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UI_PVEList);
REGISTER_COMPONENT(UI_PVEListContent);

namespace {

constexpr TextId kTitle{901033}, kZone1{250601}, kZone2{250602}, kGo{901034}, kRewards{900435};
// Base for a zone that counts from 1, so no title sits at this id itself: zone 1 uses 901035 to
// 901039 and zone 2 uses 901040 to 901044.
constexpr int kFirstClassTitle = 901030;
constexpr Color kPlainFrame = Color::Bytes(32, 34, 36, 255);

}  // namespace

// Items {7, 8} with equipment {3, 4} give {7, 8, 3}; items {7, 8, 9} leave no room, so equipment
// is not even appended. A single item 7 without equipment gives {7, 0, 0}.
std::array<int, 3> UI_PVEList::RewardSlots(const std::vector<int>& itemIds, const std::vector<int>& equipmentIds) {
    std::vector<int> ids(itemIds);
    if (itemIds.size() <= 2) ids.insert(ids.end(), equipmentIds.begin(), equipmentIds.end());
    std::array<int, 3> slots{};
    // The smaller of the two sizes keeps the copy from reading past a short list or writing past
    // the third slot.
    std::copy_n(ids.begin(), std::min(ids.size(), slots.size()), slots.begin());
    return slots;
}

// Looks up with find, so asking for an absent zone or class adds nothing to the map and gives
// null. The pointer refers into listStageData and is good only until ShowPage clears it.
const std::vector<UI_PVEList::PVEListData>* UI_PVEList::Rows(int zone, int classID) const {
    const auto zoneRows = listStageData.find(zone);
    if (zoneRows == listStageData.end()) return nullptr;
    const auto rows = zoneRows->second.find(classID);
    return rows == zoneRows->second.end() ? nullptr : &rows->second;
}

void UI_PVEList::OnCreated() {
    Instance = this;
    InitObjs();
}

void UI_PVEList::OnDestroyed() {
    // Clears the pointer only while it still names this list, so the late end of an old list does
    // not drop a newer one.
    if (Instance == this) Instance = nullptr;
}

// Runs from OnCreated and again from each ShowPage. A part is looked up and wired only while its
// reference is empty, so callbacks are registered once and a part not found yet gets another try.
void UI_PVEList::InitObjs() {
    if (!objTitle && (objTitle = Find<UI_TitleController>("Panel_Main/Top03"))) {
        objTitle->RegisterOnBack(nullptr);
        objTitle->RegisterOnClose({this, &UI_PVEList::CloseUI});
        objTitle->SetUp(false);
        objTitle->SetTitleText(Format::GetTextData(kTitle));
    }
    if (!objRight && (objRight = Find<UI_RightPageController>("Panel_Main/TabRight"))) {
        objRight->RegisterOnClickPage({this, &UI_PVEList::OnChangeZone});
        objRight->SetUp({Format::GetTextData(kZone1), Format::GetTextData(kZone2)}, {"tab_challenge", "tab_challenge"},
                        0);
    }
    if (!tab && (tab = Find<HorizontalTab>("Panel_Main/Top/HorizontalTab"))) {
        tab->tabBtnSize = {138, 50};
        tab->RegisterOnClickTab({this, &UI_PVEList::OnChangeClass});
    }
    if (!scrollView && (scrollView = Find<InfiniteScrollView>("Panel_Main/Scrollview"))) scrollView->SetUp(false);
}

void UI_PVEList::ShowPage() {
    InitObjs();
    listStageData.clear();
    const Maybe<PveStageData> next = SysPluginPVE::GetNextPveQuestStageData();
    // 0 stands for "no next stage", and the unlock test below then opens every row.
    const int nextID = next ? next->m_ID : 0;
    const int count = SyspluginQuest::GetPveStageDataCount();
    for (int index = 0; index < count; ++index) {
        const Maybe<PveStageData> stage = SyspluginQuest::GetPveStageDataByIndex(index);
        if (!stage) continue;
        if (stage->m_Type != PveStageData::TYPE_PVE) {
            // A race marks its group's adventure, when that is listed already.
            if (Rows(stage->m_ZoneID, stage->m_ClassID)) {
                // The Rows check above comes first because operator[] would otherwise insert an
                // empty class, which Rows would from then on report as present.
                for (PVEListData& row : listStageData[stage->m_ZoneID][stage->m_ClassID]) {
                    if (row.groupID == stage->m_GroupID) row.bShowAffiliation = true;
                }
            }
            continue;
        }
        PVEListData row;
        row.textTitle = Format::GetTextData(TextId{stage->m_StageName});
        row.affiliation = stage->m_Affiliation;
        row.groupID = stage->m_GroupID;
        SysPluginPVE::GetObjectPosByQuestDataID(stage->m_QuestID, row.posX, row.posY);
        std::vector<int> itemIds, itemCounts, equipmentIds, equipmentCounts;
        SysPluginData::GetDropListArrayByDropGroupID(stage->m_DropDataID, itemIds, itemCounts, equipmentIds,
                                                     equipmentCounts);
        row.listRewardID = RewardSlots(itemIds, equipmentIds);
        // With stage 12 next, stage 12 is open, a stage whose group is already complete is open,
        // and the others stay locked.
        row.bUnLock = nextID == 0 || nextID == stage->m_ID ||
                      SysPluginPVE::IsPveQuestCompleteByZoneAndGroup(stage->m_ZoneID, stage->m_GroupID);
        listStageData[stage->m_ZoneID][stage->m_ClassID].push_back(std::move(row));
    }
    // Zone -1 matches no page, so the first OnChangeZone(0) sees a change and redraws even if zone
    // 1 was already showing. Class 1 is set beforehand, so the tabs start at index 0 and
    // OnChangeClass(0) finds nothing to do instead of building the list twice.
    _currZone = -1;
    _currClass = 1;
    if (objRight) objRight->SetStartIndex(0);
    OnChangeZone(0);
    OnChangeClass(0);
}

std::vector<std::string> UI_PVEList::ClassTitles(int zone) {
    std::vector<std::string> titles;
    for (int i = 0; i < CLASS_LENGTH; ++i)
        titles.push_back(Format::GetTextData(TextId{kFirstClassTitle + zone * CLASS_LENGTH + i}));
    return titles;
}

// The class survives a change of zone: from zone 1, class 3, page 1 leads to zone 2, class 3, with
// tab index 2 selected. _currZone must be stored before ShowList, which reads it.
void UI_PVEList::OnChangeZone(int page) {
    const int zone = page + 1;
    if (zone != _currZone) {
        _currZone = zone;
        if (tab) tab->SetUp(ClassTitles(zone), _currClass - 1);
        ShowList();
    }
    _currZone = zone;
}

// Tab 2 means class 3. Choosing the class that is already current leaves the list as it stands.
void UI_PVEList::OnChangeClass(int tabIndex) {
    const int classID = tabIndex + 1;
    if (classID != _currClass) {
        _currClass = classID;
        ShowList();
    }
    _currClass = classID;
}

void UI_PVEList::ShowList() {
    if (!scrollView) return;
    const std::vector<PVEListData>* rows = Rows(_currZone, _currClass);
    if (!rows) {
        // A class without stages has to empty the view, or the rows of the previous choice would
        // stay on screen.
        scrollView->ClearDataList();
        return;
    }
    // Each row is copied into its own std::any, so the view's data does not depend on
    // listStageData. Cells must ask for exactly PVEListData to get it back.
    scrollView->GenerateDataList(std::vector<std::any>(rows->begin(), rows->end()));
}

void UI_PVEList::CloseUI() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::PveList);
}

// A row

std::string_view UI_PVEListContent::FrameOf(int affiliation) {
    // Force 3 gets camp_bg_03, while 0 or 6 falls to the last frame, camp_bg_06. The range test
    // comes before the index, so at() cannot throw.
    static constexpr std::array<std::string_view, 6> kFrames{"camp_bg_01", "camp_bg_02", "camp_bg_03",
                                                             "camp_bg_04", "camp_bg_05", "camp_bg_06"};
    return affiliation >= 1 && affiliation <= 5 ? kFrames.at(affiliation - 1) : kFrames.back();
}

void UI_PVEListContent::InitObjs() {
    FindOnce(labelTitle, GetNode(), "Label_Title");
    FindOnce(labelCoord, GetNode(), "Label_Coord");
    for (size_t i = 0; i < listIcon.size(); ++i) {
        // SetUp calls this for every row the cell takes on; skipping a filled slot keeps a second
        // icon from being cloned onto the same anchor.
        if (listIcon.at(i)) continue;
        const Ref<Node> anchor = Find(engine::Concat("Reward/Anchor", i));
        if (!anchor) continue;
        const Ref<UI_ItemIcon_Old> icon =
            UI_ItemIcon_Old::GetOrig()->Clone(anchor)->GetOrAddComponent<UI_ItemIcon_Old>();
        icon->SetUp(HintWindowDirection::VERTICAL);
        listIcon.at(i) = icon;
    }
    FindOnce(frameBG, GetNode(), "BG");
    FindOnce(iconForce, GetNode(), "IconForce");
    if (!Btn_Go && (Btn_Go = Find<SingleLineButton>("Btn_Go/SingleLineButton"))) {
        Btn_Go->SetUp();
        Btn_Go->SetMode(ButtonEnum::TEXT);
        Btn_Go->SetStatus(ButtonEnum::GREEN);
        Btn_Go->SetCenterText(Format::GetTextData(kGo));
        Btn_Go->OnClickBtn = {this, &UI_PVEListContent::OnClickGo};
    }
    // The caption's label is not kept in a member, so a flag, not an empty reference, tells that
    // its text is set.
    if (!bInit) {
        bInit = true;
        if (const Ref<ui::Label> caption = Find<ui::Label>("Label_RewardTitle"))
            caption->SetText(Format::GetTextData(kRewards));
    }
}

void UI_PVEListContent::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    InitObjs();
    // GetEntry is given no index, so the base class must receive the data manager and index before
    // the row is read.
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    const UI_PVEList::PVEListData& row = GetEntry<UI_PVEList::PVEListData>();
    SetTextIfPresent(labelTitle, row.textTitle);
    // The cell is shown as the map's own position label shows cells.
    const Maybe<UserMapInfo> base = SysPluginGalaxy::GetUserMapInfo();
    // Without a known base the conversion falls back to map 1. Only the label uses the converted
    // point; the raw cell is kept for Go.
    const Point shown = Format::GetMapBigPoint(base ? base->map_id : 1, row.posX, row.posY);
    SetTextIfPresent(labelCoord, Format::Fill("X:{0} Y:{1}", shown.x, shown.y));
    currPosX = row.posX;
    currPosY = row.posY;
    const Maybe<ForceTypeData> force = SysPluginPVE::GetForceTypeData(row.affiliation);
    // Both are needed: a race stage in the same group and a force record to take the icon from.
    const bool showForce = force && row.bShowAffiliation;
    if (iconForce) {
        iconForce->SetActive(showForce);
        if (showForce) iconForce->SetSprite(force->m_IconName);
    }
    if (frameBG) {
        frameBG->SetSprite(showForce ? FrameOf(row.affiliation) : "white");
        // Both outcomes set sprite and colour, so a cell that framed a force earlier does not
        // carry that look into a plain row.
        frameBG->SetColor(showForce ? Color::White() : kPlainFrame);
    }
    for (size_t i = 0; i < listIcon.size(); ++i) {
        const Ref<UI_ItemIcon_Old>& icon = listIcon.at(i);
        if (!icon) continue;
        const Maybe<ItemData> item = SysPluginData::GetItemData(row.listRewardID.at(i));
        // Set both ways, because the same icon may have been hidden for the cell's previous row.
        icon->SetActive(static_cast<bool>(item));
        if (item) icon->SetItemData(item, 0, .5f, true, false, true);
    }
    if (Btn_Go) Btn_Go->SetStatus(row.bUnLock ? ButtonEnum::GREEN : ButtonEnum::GRAY);
}

void UI_PVEListContent::OnClickGo() {
    Taps::PlayConfirm();
    if (UI_PVEList::Instance) UI_PVEList::Instance->CloseUI();
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    // The target's map id comes from the player's current position, so without one the list still
    // closes but the map does not move.
    if (!galaxy || !galaxy->currPlayerPos) return;
    galaxy->ChangeView(UserMapInfo(galaxy->currPlayerPos->map_id, currPosX, currPosY), true);
}
