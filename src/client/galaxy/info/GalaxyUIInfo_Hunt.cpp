/*
 * Fills the page of a hunting point by following a chain of records: the map object leads to its
 * object data, that to its level data, and that to the ship data of its first monster. ShowPage
 * with a sequence ID is the full path: it finds the widgets on first use, loads the chain, fills
 * the rows, activates the page and starts a delayed layout. The Set methods read the records and
 * widgets kept in the members, so they have to run after that loading.
 */
#include "client/galaxy/info/GalaxyUIInfo_Hunt.h"

#include <cmath>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/info/GalaxyUIInfo_Mgr.h"
#include "client/galaxy/info/ObjectName.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(GalaxyUIInfo_Hunt, {"OnClickCmdInfo", &GalaxyUIInfo_Hunt::OnClickCmdInfo});

namespace {

constexpr TextId kPageTitle{503000005};
constexpr TextId kOfFull{100002003};

// The raider row repeats the title of the reward row before it.
constexpr GalaxyUIInfo_Mgr::PageRow kRowSpecs[] = {
    {"Scrollview/Table/01Name", TextId{27}},    {"Scrollview/Table/02HP", TextId{903000}},
    {"Scrollview/Table/03Reward", TextId{376}}, {"Scrollview/Table/04Raider", TextId{376}},
    {"Scrollview/Table/05Story", TextId{379}},
};
// FindParts walks this list in the same loop as the value labels, so both have four entries.
constexpr std::string_view kReanchored[] = {"Scrollview/Table/03Reward", "Scrollview/Table/03Reward/Deco",
                                            "Scrollview/Table/04Raider", "Scrollview/Table/04Raider/Deco"};
constexpr int kDropsPerLine = 5;

}  // namespace

// Worked out in floating point because the product can exceed an int: 10,000 times 300,000 is
// 3,000,000,000. With 2,500 and 48,000 the amount left is 12,000.
std::string GalaxyUIInfo_Hunt::HitPointsText(int percent, int full) {
    const float left = static_cast<float>(percent) * static_cast<float>(full) / 10000.0f;
    return Format::Text(kOfFull, Format::ValueFormat(engine::ToInt(left)), Format::ValueFormat(full));
}

// Runs its body once, however often the page is shown, so the drag handler is set once and the
// scroll origin is the position before the player's first drag.
void GalaxyUIInfo_Hunt::FindParts() {
    if (m_Found) return;
    m_Found = true;
    GalaxyUIInfo_Mgr::SetUpPage(GetNode(), kPageTitle, kRowSpecs, listObj);
    // Rows 0, 1, 3 and 4 have a value label; the reward row has icons instead.
    constexpr int kValueRows[] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        // Label indices skip the reward row: index 2 is row 3 and index 3 is row 4. A missing row
        // leaves its label null, which the setters check for.
        if (listObj.at(kValueRows[i]))
            listLabel_Value.at(i) = listObj.at(kValueRows[i])->Find<ui::Label>("Number/Label");
        listNeedUpdateAnchor.at(i) = Find<ui::Widget>(kReanchored[i]);
    }
    m_HP = Child<ui::ProgressBar>("Scrollview/Table/02HP/Progress");
    m_Icon = Child<ui::Sprite>("Scrollview/Table/01Name/Number/Icon");
    m_Scroll = Child<ui::ScrollView>("Scrollview");
    m_Table = Child<ui::Table>("Scrollview/Table");
    m_DropGrid = Child<ui::Grid>("Scrollview/Table/03Reward/Item_Menu/Grid");
    m_DropTemplate = Child("Scrollview/Table/03Reward/Item_Menu/res/ItemIcon");
    const Vec3 origin = m_Scroll->GetNode()->LocalPosition();
    m_ScrollOrigin = {origin.x, origin.y};
    m_Scroll->onDragFinished.Set({this, &GalaxyUIInfo_Hunt::OnDragFinished});
}

void GalaxyUIInfo_Hunt::ShowPage(const MapObjectData& resData) {
    FindParts();
    currMapData = resData;
    currObjData = SysPluginGalaxy::GetObjectData(static_cast<int>(resData.id));
    // Emptied first, so that a lookup failing below doesn't leave the previous point's records in
    // place.
    currLevelData = {};
    currNpcData = {};
    if (!currObjData) return;
    currLevelData = SysPluginData::GetLevelData(currObjData->m_Variable.at(0));
    if (!currLevelData) return;
    currNpcData = SysPluginData::GetNewShipData(currLevelData->m_NpcDataID.at(0));
    if (!currNpcData) return;
    m_Scroll->ResetPosition();
}

void GalaxyUIInfo_Hunt::ShowPage(const MapObjectData& monsterData, int16_t sequenceID) {
    FindParts();
    int seconds = 0, hp = 0;
    monsterData.GetMonsterValue(seconds, hp);
    ShowPage(monsterData);
    currSequenceID = sequenceID;
    // With a record missing, the page keeps its rows and visibility as they were.
    if (!currObjData || !currLevelData || !currNpcData) return;
    // Has to come before SetDrop, which may hide the reward row again; this loop brings that row
    // back after a point without drops.
    for (int row = 0; row < kRows; ++row) {
        if (listObj.at(row)) listObj.at(row)->SetActive(row != 3);
    }
    SetName();
    SetHP(hp);
    SetDrop();
    SetStory();
    GetNode()->SetActive(true);
    // A layout still waiting from an earlier call is stopped, so only the latest one goes on.
    m_Relayout.Stop();
    m_Relayout = Start(Relayout());
}

Task GalaxyUIInfo_Hunt::Relayout() {
    for (const Ref<ui::Widget>& widget : listNeedUpdateAnchor) {
        if (const Ref<ui::Anchors> anchors = widget ? widget->GetComponent<ui::Anchors>() : nullptr) anchors->Update();
    }
    // The table is stacked only at the end of the frame, after the anchors have been updated and
    // SetDrop has set the reward row's height.
    co_await Wait::EndOfFrame();
    m_Table->Reposition();
}

void GalaxyUIInfo_Hunt::SetName() {
    if (!currObjData || !listLabel_Value.at(0)) return;
    listLabel_Value.at(0)->SetText(ObjectNameWithLevel(TextId{currObjData->m_NameID}, currObjData->m_LV));
    if (const Ref<ui::Anchors> anchors = m_Icon->GetComponent<ui::Anchors>()) anchors->Update();
}

void GalaxyUIInfo_Hunt::SetHP(int percent) {
    if (!currNpcData) return;
    const int full =
        SysPluginShip::GetShipValue_Durable_WithModule_WithBuff(0, {currNpcData->m_ID, false, false, false, {}});
    if (listLabel_Value.at(1)) listLabel_Value.at(1)->SetText(HitPointsText(percent, full));
    // The bar takes a fraction, so 7,500 becomes 0.75, independent of the full value.
    m_HP->SetValue(static_cast<float>(percent) / 10000.0f);
}

void GalaxyUIInfo_Hunt::SetDrop() {
    if (!currLevelData) return;
    const int shown = GalaxyUIInfo_Mgr::ShowDrops(currLevelData->m_DropNormal, m_DropTemplate, m_DropGrid,
                                                  HintWindowDirection::VERTICAL, listDropObj);
    // The row is as high as the lines of drops it shows; a point that drops nothing has no row, where its heading stood
    // over an empty strip.
    if (const Ref<ui::Widget> reward = listObj.at(2) ? listObj.at(2)->GetComponent<ui::Widget>() : nullptr) {
        // Rounds up to whole lines: 7 drops give 11 / 5 = 2 lines and a height of 2 * 93 + 7 =
        // 193, while 5 drops stay on one line, 100 high.
        const int lines = engine::Divide(shown + kDropsPerLine - 1, kDropsPerLine);
        reward->SetSize({reward->Size().x, kDropLine * static_cast<float>(lines) + kDropMargin});
        reward->GetNode()->SetActive(shown > 0);
    }
}

void GalaxyUIInfo_Hunt::SetStory() {
    // Label 3 belongs to row 4, the story.
    if (currNpcData && listLabel_Value.at(3)) {
        listLabel_Value.at(3)->SetText(SysPlugin::Sys_GetTextData(TextId{currNpcData->m_DescriptionID}));
    }
}

void GalaxyUIInfo_Hunt::OnClickCmdInfo() {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
}

void GalaxyUIInfo_Hunt::OnDragFinished() {
    GalaxyUIInfo_Mgr::SettleAfterDrag(m_Scroll, m_ScrollOrigin);
}
