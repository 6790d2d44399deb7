/*
 * Shows the race stage that a group of stages offers at the player's favour level with its force,
 * and starts or aborts the quest behind it. ShowPage works out the favour level, files the group's
 * race stages by the level they ask for, and then fills the left, right and bottom panels, which
 * all take their stage from OfferedStage; the level and the stage map must therefore be set before
 * any panel. Resource changes refresh the action points between OnStarted and OnDestroyed.
 * Starting and aborting close the page before the request goes out, and the replies refresh the
 * main UI instead.
 */
#include "client/pve/UI_PVERace.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonController.h"
#include "platform/base/Checked.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_PVERace);

namespace {

constexpr TextId kTitle{901017}, kQuestCaption{901020}, kRewardCaption{901015}, kPointsCaption{901012}, kStart{901022},
    kAbort{901024}, kAbortLine{901025}, kRelation{901018}, kLockedStep{901019}, kValueOfMax{100002003},
    kShortTitle{100005002}, kShortLine{901117}, kOk{100004001};
// A force's favour is held in the resource kFirstFavourResource plus its affiliation, so force 1
// reads 109 and force 5 reads 113.
constexpr int kActionPoints = 106, kFirstFavourResource = 108, kMostPointsConstant = 481, kStageRoom = 6;

// How one force is dressed: the tint of its icon and the sprite behind its picture. kForceLooks
// holds force 1 at index 0, so the order of its entries matters.
struct ForceLook {
    Color icon;
    std::string_view gradient;
};
constexpr std::array<ForceLook, 5> kForceLooks{{{Color::Bytes(241, 122, 116, 255), "gradient_camp_01"},
                                                {Color::Bytes(160, 209, 255, 255), "gradient_camp_02"},
                                                {Color::Bytes(223, 195, 255, 255), "gradient_camp_03"},
                                                {Color::Bytes(255, 239, 164, 255), "gradient_camp_04"},
                                                {Color::Bytes(129, 255, 233, 255), "gradient_camp_05"}}};

int ActionPoints() {
    return SysPluginResource::Instance()->GetResourceValue(kActionPoints);
}

// Wraps only the given text in a colour tag pair, so that a caller can tint one part of a longer
// line, such as the count in "count of most".
std::string Amber(std::string_view text) {
    return Format::Fill("[FFAE00]{0}[-]", text);
}

}  // namespace

void UI_PVERace::OnCreated() {
    InitObjs();
}

void UI_PVERace::OnStarted() {
    // A notice can arrive before ShowPage has chosen a stage, which is why RefreshAPInfo_ copes
    // with having none.
    SysPluginResource::Instance()->RegistResourceChangeNotify({this, &UI_PVERace::RefreshAPInfo_});
}

void UI_PVERace::OnDestroyed() {
    // Must name the same object and method as the registration; otherwise a later resource change
    // would call into a destroyed page.
    SysPluginResource::Instance()->RemoveResourceChangeNotify({this, &UI_PVERace::RefreshAPInfo_});
}

// Repeatable, as both OnCreated and ShowPage call it. Captions that never change are set once
// under bInit. The parts of a panel are looked up only when its root is first found, so a part
// absent at that moment stays null, and the code that fills the panels checks for that.
void UI_PVERace::InitObjs() {
    const Ref<Node> root = GetNode();
    if (!titleObj && (titleObj = Find<UI_TitleController>("Panel_Main/Top03"))) {
        titleObj->RegisterOnBack(nullptr);
        titleObj->RegisterOnClose({this, &UI_PVERace::CloseUI});
        titleObj->SetUp(false);
        titleObj->SetTitleText(Format::GetTextData(kTitle));
    }
    if (!bInit) {
        bInit = true;
        // Read before any refresh of the points, which prints this maximum next to the current
        // value.
        PVE_ADV_POINT_MAX = static_cast<int>(SysPluginData::GetModulusValue(kMostPointsConstant));
        SetTextAt(root, "Panel_Main/Right/Raider/01Title/Label", Format::GetTextData(kQuestCaption));
        SetTextAt(root, "Panel_Main/Right/Raider/Scrollview/Table/03Reward/Name/Label",
                  Format::GetTextData(kRewardCaption));
        SetTextAt(root, "Panel_Main/Bottom/Prepare/Info/LabelPowerTitle", Format::GetTextData(kPointsCaption) + "  ");
        SetTextAt(root, "Panel_Main/Bottom/Prepare/BtnStart/Label", Format::GetTextData(kStart));
        SetTextAt(root, "Panel_Main/Bottom/Progressing/BtnGiveup/Label", Format::GetTextData(kAbort));
    }
    if (!leftRoot && (leftRoot = Find("Panel_Main/Left"))) {
        picRace = Find<ui::Picture>("Panel_Main/Left/illustration/Texture");
        iconRace = Find<ui::Sprite>("Panel_Main/Left/illustration/Icon");
        bgRace = Find<ui::Sprite>("Panel_Main/Left/illustration/Gradient");
        labelRaceName = Find<ui::Label>("Panel_Main/Left/illustration/LabelRaceName");
        labelRelationship = Find<ui::Label>("Panel_Main/Left/illustration/LabelRelationship");
        scrollStory.Bind(Find<ui::ScrollView>("Panel_Main/Left/Story/Scrollview"),
                         {this, [this] { scrollStory.Settle(); }});
        if (const Ref<Node> table = Find("Panel_Main/Left/Story/Scrollview/Table")) {
            tableStory = table->GetComponent<ui::Arranger>();
            // Stops at whichever ends first, the slots or the table's children. With three
            // children only slots 0 to 2 are filled, and the later loops pass over the empty
            // references of the rest.
            for (int i = 0; i < VALUE_RACE_MISSION_MAX_CNT && i < engine::Count(table->Children()); ++i) {
                const Ref<Node> step = table->Children().at(i);
                GroupStoryStep& slot = listObjStory.at(i);
                slot.objBlock = step->Find("Block");
                slot.objStory = step->Find("Story");
                slot.labelStory = step->Find<ui::Label>("Story/Label");
                slot.labelBlockStory = step->Find<ui::Label>("Block/LabelAlien");
                // Slot i stands for favour level i + 1, so the first step names the title of level
                // 1. The line depends on the level alone, not on the group shown, and is written
                // only here.
                SetTextAt(step, "Block/Label",
                          Format::Text(kLockedStep, Amber(SysPluginPVE::GetGetFavorabilityLevelTitle(i + 1))));
            }
        }
    }
    if (!rightRoot && (rightRoot = Find("Panel_Main/Right"))) {
        const std::string table = "Panel_Main/Right/Raider/Scrollview/Table/";
        scrollRight.Bind(Find<ui::ScrollView>("Panel_Main/Right/Raider/Scrollview"),
                         {this, [this] { scrollRight.Settle(); }});
        tableRight = Find<ui::Arranger>("Panel_Main/Right/Raider/Scrollview/Table");
        labelQuestName = Find<ui::Label>(table + "02Description/LabelName");
        labelQuestDesc = Find<ui::Label>(table + "02Description/LabelDesc");
        labelQuestValue = Find<ui::Label>(table + "02Description/LabelProgress");
        sliderQuestValue = Find<ui::ProgressBar>(table + "02Description/Progress");
        gridDrop = Find<ui::Arranger>(table + "03Reward/Item_Menu/Grid");
    }
    if (!bottomRoot && (bottomRoot = Find("Panel_Main/Bottom"))) {
        objPrepare = Find("Panel_Main/Bottom/Prepare");
        objProgressing = Find("Panel_Main/Bottom/Progressing");
        if (const Ref<Node> start = Find("Panel_Main/Bottom/Prepare/BtnStart")) {
            // The hit box and sprite are kept apart from the click handler because
            // SetStartBtnEnable switches them while the handler stays in place.
            ui::Listen(start).click = {this, &UI_PVERace::OnClickStart};
            colliderStartBtn = start->GetComponent<ui::HitBox>();
            spriteStartBtn = start->Find<ui::Sprite>("Img");
            labelStart = start->Find<ui::Label>("Label");
        }
        if (const Ref<Node> abort = Find("Panel_Main/Bottom/Progressing/BtnGiveup")) {
            ui::Listen(abort).click = {this, &UI_PVERace::OnClickAbortMission};
            colliderAbortBtn = abort->GetComponent<ui::HitBox>();
            spriteAbortBtn = abort->Find<ui::Sprite>("Img");
        }
        labelCostPoint = Find<ui::Label>("Panel_Main/Bottom/Prepare/BtnStart/Label_Num");
        tableInfo = Find<ui::Arranger>("Panel_Main/Bottom/Prepare/Info");
        labelCurrPoint = Find<ui::Label>("Panel_Main/Bottom/Prepare/Info/LabelPowerValue");
        labelCurrMaxPoint = Find<ui::Label>("Panel_Main/Bottom/Prepare/Info/LabelPowerMaxValue");
    }
}

// Wants a stage for exactly the current level: with stages at 1, 2 and 4 and the player at 3 the
// result is null, not stage 2. The pointer refers into listRaceStage and ends with the next
// ShowPage, which clears the map.
const PveStageData* UI_PVERace::OfferedStage() const {
    const auto found = listRaceStage.find(currForceStep);
    return found == listRaceStage.end() ? nullptr : &found->second;
}

// With stages at levels 1, 2 and 4 and the player at 3, levels 1 and 2 are open, 3 is closed
// because it has no stage, and 4 because it is not reached.
bool UI_PVERace::StepOpen(int level) const {
    return listRaceStage.contains(level) && currForceStep >= level;
}

void UI_PVERace::ShowPage(int zoneID, int groupID) {
    InitObjs();
    // Hidden first, so that an early return below cannot leave the panels of the previous group on
    // screen.
    ShowIfPresent(leftRoot, false);
    ShowIfPresent(rightRoot, false);
    ShowIfPresent(bottomRoot, false);
    int count = 0;
    std::vector<int> ids = SyspluginQuest::GetStageDataByGroup(groupID, count, kStageRoom);
    // The first call has room for six ids but also reports how many there are. If it reports 9,
    // the second call asks again with room for 9; at 6 or fewer the first answer is complete.
    if (count > kStageRoom) ids = SyspluginQuest::GetStageDataByGroup(groupID, count, count);
    currAdvStageData = SyspluginQuest::GetStageDataByZoneAndGroup(zoneID, groupID);
    // Both are needed: the ids supply the race stages, and the adventure supplies the force and
    // the quest id that OnClickStart sends.
    if (ids.empty() || !currAdvStageData) {
        CloseUI();
        return;
    }
    currAffiliation = currAdvStageData->m_Affiliation;
    float fraction = 0;
    // Fills currForceStep, which OfferedStage and StepOpen compare against, so it has to come
    // before any panel is set.
    SysPlugin::instance->PVE->GetFavorabilityLevel(
        SysPluginResource::Instance()->GetResourceValue(kFirstFavourResource + currAffiliation), currForceStep,
        fraction);
    listRaceStage.clear();
    for (int id : ids) {
        const Maybe<PveStageData> stage = SyspluginQuest::GetPveStageData(id);
        // Keeps race stages only, as the group's ids may include other types. The key is the
        // favour level a stage asks for; if two ask for the same level, the later id replaces the
        // earlier.
        if (stage && stage->m_Type == PveStageData::TYPE_FORCE) listRaceStage[stage->m_Favorability] = *stage;
    }
    const PveStageData* offered = OfferedStage();
    // Emptied when nothing is offered, so that the quest of an earlier group is not described or
    // compared by mistake.
    currRaceQuestData = offered ? SyspluginQuest::GetQuestData(offered->m_QuestID) : Maybe<QuestData>{};
    SetLeftStory(zoneID, groupID);
    SetRightQuestDescription();
    if (const PveStageData* stage = OfferedStage()) pve_parts::ShowRewards(gridDrop, listDrop, stage->m_DropDataID);
    // Laid out after the quest text and the rewards are in, so that the positions fit the new
    // content.
    if (tableRight) tableRight->Reposition();
    SetBottom();
    // A group without a race stage of the player's level leaves only the title bar.
    if (!offered) return;
    // Shown last, once all three are filled. Nothing has touched listRaceStage since the stage was
    // looked up, so the pointer tested above still holds.
    ShowIfPresent(leftRoot, true);
    ShowIfPresent(rightRoot, true);
    ShowIfPresent(bottomRoot, true);
}

// Draws the force's picture, names and story steps. It leaves everything as it was when the force
// has no record or no stage is offered; in the second case ShowPage keeps the panel hidden.
void UI_PVERace::SetLeftStory(int zoneID, int groupID) {
    const Maybe<ForceTypeData> force = SysPluginPVE::GetForceTypeData(currAffiliation);
    const PveStageData* offered = OfferedStage();
    if (!force || !offered) return;
    if (picRace) {
        const Maybe<ObjectData> object = SyspluginQuest::GetObjectDataByZoneAndGroup(zoneID, groupID);
        // An unknown object clears the picture instead of leaving that of the last group.
        picRace->SetTexture(object ? ResourcesLoader::Instance()->GetAssetObject<engine::Texture>(object->GetIconName())
                                   : nullptr);
    }
    // Guards the table lookups below: force 2 takes entry 1, while a force outside 1 to 5 gets a
    // white icon and the first gradient.
    const bool known = currAffiliation >= 1 && currAffiliation <= 5;
    if (iconRace) {
        iconRace->SetSprite(force->m_IconName);
        iconRace->SetColor(known ? kForceLooks.at(currAffiliation - 1).icon : Color::White());
    }
    if (bgRace) bgRace->SetSprite(known ? kForceLooks.at(currAffiliation - 1).gradient : kForceLooks.front().gradient);
    SetTextIfPresent(labelRaceName, Format::Fill("{0} {1}", Format::GetTextData(TextId{offered->m_PlanetNameID}),
                                                 Format::GetTextData(TextId{offered->m_RaceNameID})));
    SetTextIfPresent(labelRelationship, Format::Fill("{0} {1}", Format::GetTextData(kRelation),
                                                     Amber(SysPluginPVE::GetGetFavorabilityLevelTitle(currForceStep))));
    // At level 2 with stages at 1, 2 and 3, the first two steps show their story and the third
    // shows its block. A level without a stage counts as closed, so its block shows and the text
    // is skipped.
    for (int i = 0; i < VALUE_RACE_MISSION_MAX_CNT; ++i) {
        const GroupStoryStep& step = listObjStory.at(i);
        const int level = i + 1;
        const auto stage = listRaceStage.find(level);
        const bool open = StepOpen(level);
        ShowIfPresent(step.objBlock, !open);
        ShowIfPresent(step.objStory, open);
        if (stage == listRaceStage.end()) continue;
        const std::string story = Format::GetTextData(TextId{stage->second.m_DescriptionID});
        // The block's label gets the story even while the step is closed; the story label gets it
        // only once open.
        SetTextIfPresent(step.labelBlockStory, story);
        SetTextIfPresent(step.labelStory, open ? story : "");
    }
    if (tableStory) tableStory->RepositionLater();
}

void UI_PVERace::SetRightQuestDescription() {
    if (!currRaceQuestData) return;
    const QuestData& quest = *currRaceQuestData;
    int count = 0, most = 0, result = 0;
    int16_t done = 0;
    if (!SysPluginPVE::GetPveRaceQuestProgress(count, most, done, result)) {
        // Without progress to report, the bar starts from nothing: a quest whose first condition
        // value is 10 reads 0 of 10. Both values are set here, so nothing depends on what the
        // failed call left in them.
        count = 0;
        most = quest.m_ConditionValue1;
    }
    SetTextIfPresent(labelQuestName,
                     Format::Text(TextId{quest.m_NameID}, 0, quest.m_ConditionValue1, quest.m_ConditionValue2));
    SetTextIfPresent(labelQuestDesc,
                     Format::Text(TextId{quest.m_DescriptionID}, 0, quest.m_ConditionValue1, quest.m_ConditionValue2));
    SetTextIfPresent(labelQuestValue, Format::Text(kValueOfMax, Amber(engine::Concat(count)), most));
    // The casts avoid whole-number division, so 3 of 10 gives 0.3 and not 0. The floor of 1 avoids
    // dividing by zero when the quest has no target.
    if (sliderQuestValue) sliderQuestValue->SetValue(static_cast<float>(count) / static_cast<float>(std::max(1, most)));
}

// Sets the cost and picks one of two button groups, never both: Progressing when the offered quest
// is the active one, Prepare otherwise.
void UI_PVERace::SetBottom() {
    const PveStageData* offered = OfferedStage();
    if (!offered || !currRaceQuestData) return;
    SetTextIfPresent(labelCostPoint, engine::Concat(offered->m_AdventurePoint));
    RefreshAPInfo_();
    // Having exactly the cost is enough: at a cost of 5, 4 points are short and 5 are not.
    // Shortage changes only the look of the button; its hit box follows the active quest, so a tap
    // still reaches OnClickStart and gets the explanation.
    const bool short_ = ActionPoints() < offered->m_AdventurePoint;
    if (spriteStartBtn) spriteStartBtn->SetSprite(short_ ? "btn_gray" : "btn_green");
    if (labelStart) {
        labelStart->SetColor(short_ ? Format::GetBtnCtrlSpriteLabelColor(ButtonController::GRAY) : Color::White());
    }
    if (labelCostPoint) {
        labelCostPoint->SetColor(short_ ? Format::GetResRedColor() : Format::GetResTypeColor(kActionPoints));
    }
    const Maybe<QuestInfo> active = SysPluginPVE::GetActivePveRaceQuest();
    const bool offeredRuns = active && active->m_ID == currRaceQuestData->m_ID;
    ShowIfPresent(objProgressing, offeredRuns);
    ShowIfPresent(objPrepare, !offeredRuns);
    if (offeredRuns) {
        // A quest that has reached its reward state can no longer be aborted from here.
        SetAbortBtnEnable(active->GetState() != QuestInfo::STATE_REWARD);
    } else {
        // When a different race quest is active, Prepare is shown but its start button is switched
        // off.
        SetStartBtnEnable(!active);
    }
}

// Serves both SetBottom and the resource notice, so the points and the colour of the cost follow a
// change while the page is open.
void UI_PVERace::RefreshAPInfo_() {
    SetTextIfPresent(labelCurrPoint, engine::Concat(ActionPoints()));
    // The first value is left empty because the current points have a label of their own, beside
    // this one.
    SetTextIfPresent(labelCurrMaxPoint, Format::Text(kValueOfMax, "", PVE_ADV_POINT_MAX));
    if (tableInfo) tableInfo->Reposition();
    const PveStageData* offered = OfferedStage();
    // Empty until ShowPage finds a stage, and then there is no cost to colour.
    if (offered && labelCostPoint) {
        labelCostPoint->SetColor(ActionPoints() < offered->m_AdventurePoint ? Format::GetResRedColor()
                                                                            : Format::GetResTypeColor(kActionPoints));
    }
}

void UI_PVERace::SetStartBtnEnable(bool enable) {
    if (colliderStartBtn) colliderStartBtn->SetEnabled(enable);
    // Darkens by tint and leaves the sprite name alone, since SetBottom uses that name to show
    // whether the points suffice. The two signs can therefore appear together.
    if (spriteStartBtn) spriteStartBtn->SetColor(enable ? Color::White() : Color::Bytes(128, 128, 128, 255));
}

// Unlike the start button, nothing else picks this sprite, so the disabled state can swap it
// outright.
void UI_PVERace::SetAbortBtnEnable(bool enable) {
    if (colliderAbortBtn) colliderAbortBtn->SetEnabled(enable);
    if (spriteAbortBtn) spriteAbortBtn->SetSprite(enable ? "btn_red" : "btn_gray");
}

void UI_PVERace::OnClickStart() {
    const PveStageData* offered = OfferedStage();
    // Compared again at the tap, because the points may have changed since the button was drawn.
    // When short, the page stays open and nothing is sent.
    if (offered && ActionPoints() < offered->m_AdventurePoint) {
        if (PopWindowManager::instance) {
            PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(kShortTitle),
                                                        {Format::GetTextData(kShortLine)}, nullptr, nullptr,
                                                        Format::GetTextData(kOk));
        }
        return;
    }
    // Copied to a local before CloseUI unloads the page's scene, so the request does not read
    // members of a page that is going away. The quest id sent is the adventure's, not that of the
    // offered race stage.
    const Maybe<PveStageData> adventure = currAdvStageData;
    CloseUI();
    if (adventure)
        SentOrTold(
            SysPluginPVE::StartPveRaceQuest(adventure->m_QuestID, CoreCallback<&UI_PVERace::OnRespStartRaceQuest>));
}

void UI_PVERace::OnClickAbortMission() {
    // The abort is sent only from the confirmation, so without a window manager the tap does
    // nothing.
    if (!PopWindowManager::instance) return;
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kAbort), {Format::GetTextData(kAbortLine)},
        {this, [this] {
             // The page closes before the request is sent, and nothing after this call reads its
             // members.
             CloseUI();
             SentOrTold(SysPluginPVE::AbortPveRaceQuest(CoreCallback<&UI_PVERace::OnRespAbortQuest>));
         }});
}

// The page has been closed by the time a reply comes, so the main UI is refreshed instead. The
// reply's values are not looked at: the refresh happens whatever they say.
void UI_PVERace::OnRespStartRaceQuest(int, int) {
    if (MainUIMgr::instance) MainUIMgr::instance->RaceMission_RefreshCurrent();
}

void UI_PVERace::OnRespAbortQuest(int) {
    if (MainUIMgr::instance) MainUIMgr::instance->RaceMission_RefreshCurrent();
}

// Also the way out when ShowPage finds no stages or no adventure for the group.
void UI_PVERace::CloseUI() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::PveRace);
}
