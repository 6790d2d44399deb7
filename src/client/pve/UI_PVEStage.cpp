/*
 * Runs the window for one adventure stage, from filling the page to starting the stage or leaving
 * for the troop editor. ShowPage loads the stage record into currStageData, which the painting and
 * click handlers read afterwards. CheckStart decides both how the start button looks and what a
 * click on it does. Starting and editing both ask for this window's scene to be unloaded, so their
 * answers arrive in static functions that use no window member. Resource changes repaint the
 * action points from OnStarted until OnDestroyed.
 */
#include "client/pve/UI_PVEStage.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "client/fleet/troop_scene/edit/UI_Format_Edit_Page.h"
#include "client/fleet/troop_scene/stage/Format_3D_Mgr.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/pve/UI_PVEMissionTip.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonController.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/SequenceType.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_PVEStage);

namespace {

constexpr TextId kTitle{901011}, kShipCaption{901013}, kModuleCaption{901014}, kRewardCaption{901015},
    kPointsCaption{901012}, kEdit{901016}, kStart{901032}, kTroopHint{901122}, kComplete{901008},
    kNoShipType{503000004}, kValueOfMax{100002003}, kShortTitle{100005002}, kShortLine{901117}, kOk{100004001},
    kNoTroop{900335}, kBusy{901120}, kStarted{901021};
// Resource id that ActionPoints reads, and whose colour the cost label takes while the points
// cover the cost.
constexpr int kActionPoints = 106;
constexpr std::string_view kRight = "Panel_Main/Race/Right/Raider/Scrollview/Table/";

int ActionPoints() {
    return SysPluginResource::Instance()->GetResourceValue(kActionPoints);
}

// Writes a fixed caption below root; a layout without a label at that path is skipped, so captions
// are optional.
void SetCaption(const Ref<Node>& root, std::string_view path, std::string_view text) {
    if (const Ref<ui::Label> label = root->Find<ui::Label>(path)) label->SetText(text);
}

// The veil over the troop editor's scene while it loads, which its load ends, and no other part's.
TimeoutManager::Waits g_TroopSceneLoading;

}  // namespace

// Pure decision on the values passed in, so the button's look and the click can share it. The
// first failing test wins: 5 points against a cost of 10 with no troop gives ActionPoints, not
// NoTroop. Points equal to the cost are enough.
UI_PVEStage::Refusal UI_PVEStage::CheckStart(int actionPoints, int cost, int pveTroops,
                                             const Maybe<QuestInfo>& active) {
    if (actionPoints < cost) return Refusal::ActionPoints;
    if (pveTroops < 1) return Refusal::NoTroop;
    // A stage whose reward is still waiting blocks a new one just as a running stage does; a quest
    // in another state, or no quest, does not.
    if (active && (active->GetState() == QuestInfo::STATE_COUNTING || active->GetState() == QuestInfo::STATE_REWARD))
        return Refusal::Busy;
    return Refusal::None;
}

void UI_PVEStage::OnCreated() {
    // Published before InitObjs so that static callers can reach the window through Instance from
    // here on.
    Instance = this;
    InitObjs();
}

void UI_PVEStage::OnStarted() {
    SysPluginResource::Instance()->RegistResourceChangeNotify({this, &UI_PVEStage::RefreshAPInfo_});
}

void UI_PVEStage::OnDestroyed() {
    // Must name the same object and method as the registration in OnStarted, so that the resource
    // notifier does not keep a callback into a destroyed window.
    SysPluginResource::Instance()->RemoveResourceChangeNotify({this, &UI_PVEStage::RefreshAPInfo_});
    // Another window may have put itself in Instance by now; only this window's own entry is
    // cleared.
    if (Instance == this) Instance = nullptr;
}

// Runs from OnCreated and again from each ShowPage. Members already found are kept and the title's
// handlers are registered only when it is first found, so repeating the call is harmless to them.
void UI_PVEStage::InitObjs() {
    const Ref<Node> root = GetNode();
    if (!titleObj && (titleObj = Find<UI_TitleController>("Panel_Main/Top03"))) {
        titleObj->RegisterOnBack(nullptr);
        titleObj->RegisterOnClose({this, &UI_PVEStage::CloseUI});
        titleObj->SetUp(false);
        titleObj->SetTitleText(Format::GetTextData(kTitle));
    }
    // The troop is edited in the troop scene; a layout may embed a copy of its page, which is only set up and hidden.
    if (!editObj &&
        (editObj = engine::FindOptional<UI_Format_Edit_Page>(GetNode(), "Panel_Main/EditPage/Format_Edit_Page"))) {
        editObj->ObjInit();
        editObj->SetActive(false);
    }
    FindOnce(editParent, root, "Panel_Main/EditPage");
    FindOnce(raceObj, root, "Panel_Main/Race");
    FindOnce(objBottom, root, "Panel_Main/Race/Bottom");
    FindOnce(objBottomComplete, root, "Panel_Main/Race/BottomComplete");
    if (!bInit) {
        // Set before the lookups, so the captions, listeners and members in this block get a
        // single pass; a node absent then is not searched for again by a later ShowPage.
        bInit = true;
        const std::string right(kRight);
        SetCaption(root, right + "01RecommandShip/Name/Label", Format::GetTextData(kShipCaption));
        SetCaption(root, right + "02RecommandModule/Name/Label", Format::GetTextData(kModuleCaption));
        SetCaption(root, right + "05Reward/Name/Label", Format::GetTextData(kRewardCaption));
        SetCaption(root, "Panel_Main/Race/Bottom/Info/LabelPowerTitle", Format::GetTextData(kPointsCaption) + "  ");
        if (const Ref<Node> edit = Find("Panel_Main/Race/Bottom/BtnEdit")) {
            ui::Listen(edit).click = {this, &UI_PVEStage::OnClickEditTroop};
            SetCaption(edit, "Label", Format::GetTextData(kEdit));
        }
        if (const Ref<Node> start = Find("Panel_Main/Race/Bottom/BtnStart")) {
            ui::Listen(start).click = {this, &UI_PVEStage::OnClickStart};
            bgBtnStart = start->Find<ui::Sprite>("Img");
            label_BtnStart = start->Find<ui::Label>("Label");
            SetTextIfPresent(label_BtnStart, Format::GetTextData(kStart));
        }
        SetCaption(root, "Panel_Main/Race/Bottom/LabelTroopHint", Format::GetTextData(kTroopHint));
        SetCaption(root, "Panel_Main/Race/BottomComplete/Label", Format::GetTextData(kComplete));
        commonBackground = Find<ui::Picture>("Panel_Main/BG_common_temp/Texture");
        // The troop picture starts hidden; EnableFormat3DTexture shows it and hides the common
        // background in exchange.
        if ((format3dBackground = Find<ui::Picture>("Panel_Main/Format3DTexture")))
            format3dBackground->SetActive(false);
    }
    FindOnce(textureAdventure, root, "Panel_Main/Race/Left/illustration");
    FindOnce(labelStoryTitle, root, "Panel_Main/Race/Left/Story/LabelTitle");
    FindOnce(labelStoryDesc, root, "Panel_Main/Race/Left/Story/Scrollview/Label");
    const std::string right(kRight);
    FindOnce(sprite_Right_RecommandShip, root, right + "01RecommandShip/Number/Icon");
    FindOnce(label_Right_RecommandShip, root, right + "01RecommandShip/Number/Label");
    for (size_t i = 0; i < list_Icon_Right_Module.size(); ++i) {
        // Each slot has its own node, numbered from 0: for i = 2 the icon path ends in
        // "Module_2/frame" and the text path in "Module_2/Label".
        const std::string module = engine::Concat(right, "02RecommandModule/Advantage/Module_", i, "/");
        FindOnce(list_Icon_Right_Module.at(i), root, module + "frame");
        FindOnce(list_Label_Right_Module.at(i), root, module + "Label");
    }
    FindOnce(grid_Right_Drop, root, right + "05Reward/Item_Menu/Grid");
    FindOnce(table_Power, root, "Panel_Main/Race/Bottom/Info");
    FindOnce(label_PowerValue, root, "Panel_Main/Race/Bottom/Info/LabelPowerValue");
    FindOnce(label_PowerMaxValue, root, "Panel_Main/Race/Bottom/Info/LabelPowerMaxValue");
    FindOnce(label_PowerCost, root, "Panel_Main/Race/Bottom/BtnStart/Label_Num");
}

void UI_PVEStage::ShowPage(int zoneID, int groupID) {
    InitObjs();
    m_Zone = zoneID;
    m_Group = groupID;
    // Both parts stay hidden while the page is filled and are shown again in the last two lines,
    // so a half-filled page or the previous stage is not seen.
    ShowIfPresent(raceObj, false);
    ShowIfPresent(editParent, false);
    currStageData = SyspluginQuest::GetStageDataByZoneAndGroup(zoneID, groupID);
    // Without a record there is nothing to paint, and SetRecommend would read an empty value, so
    // the window closes itself.
    if (!currStageData) {
        CloseUI();
        return;
    }
    const PveStageData& stage = *currStageData;
    if (textureAdventure) {
        const Maybe<ObjectData> object = SyspluginQuest::GetObjectDataByZoneAndGroup(zoneID, groupID);
        // With no object for this zone and group the picture is given a null texture, which
        // replaces the one from an earlier stage.
        textureAdventure->SetTexture(
            object ? ResourcesLoader::Instance()->GetAssetObject<engine::Texture>(object->GetIconName()) : nullptr);
    }
    SetTextIfPresent(labelStoryTitle, Format::GetTextData(TextId{stage.m_StageName}));
    SetTextIfPresent(labelStoryDesc, Format::GetTextData(TextId{stage.m_DescriptionID}));
    // Needs currStageData in place already, because the colour of the cost depends on this stage's
    // price.
    RefreshAPInfo_();
    SetTextIfPresent(label_PowerCost, engine::Concat(stage.m_AdventurePoint));
    SetRecommend();
    pve_parts::ShowRewards(grid_Right_Drop, listDrop, stage.m_DropDataID);
    // The two bottom bars exclude each other: a completed stage shows the note, any other the
    // troop and start buttons.
    const bool complete = SysPluginPVE::IsPveQuestCompleteByZoneAndGroup(zoneID, groupID);
    ShowIfPresent(objBottomComplete, complete);
    ShowIfPresent(objBottom, !complete);
    scrollLeft.Bind(Find<ui::ScrollView>("Panel_Main/Race/Left/Story/Scrollview"),
                    {this, [this] { scrollLeft.Settle(); }});
    scrollRight.Bind(Find<ui::ScrollView>("Panel_Main/Race/Right/Raider/Scrollview"),
                     {this, [this] { scrollRight.Settle(); }});
    // Done after the texts and rewards are in, so both views start at the beginning of the new
    // content.
    scrollLeft.ResetToStart();
    scrollRight.ResetToStart();
    UpdateBtnStart();
    ShowIfPresent(raceObj, true);
    ShowIfPresent(editParent, true);
}

// Paints the favoured ship type and the module slots. currStageData must be filled, since it is
// read here without a test; ShowPage guarantees that.
void UI_PVEStage::SetRecommend() {
    const Maybe<ShipTypeData> ship = SysPluginData::GetShipTypeData(currStageData->m_ShipIcon);
    if (sprite_Right_RecommandShip) sprite_Right_RecommandShip->SetSprite(ship ? ship->m_IconName.view() : "");
    // An unknown ship type still gets a text, the general kNoShipType one.
    SetTextIfPresent(label_Right_RecommandShip, Format::GetTextData(ship ? TextId{ship->m_NameID} : kNoShipType));
    for (size_t i = 0; i < list_Icon_Right_Module.size(); ++i) {
        const int id = currStageData->m_Recommend.at(i);
        // An id of 0 or less means no module for the slot: the lookup is skipped and the slot is
        // painted the same way as for an id that has no record.
        const Maybe<ModuleTypeData> module = id > 0 ? SysPluginData::GetModuleTypeData(id) : Maybe<ModuleTypeData>{};
        if (list_Icon_Right_Module.at(i))
            list_Icon_Right_Module.at(i)->SetSprite(module ? module->m_IconName.view() : "");
        SetTextIfPresent(list_Label_Right_Module.at(i), module ? Format::GetTextData(TextId{module->m_NameID}) : "");
    }
}

// Also the resource-change callback, so it can run before a stage is loaded; the totals are
// painted anyway and the cost only once there is a stage. It leaves the start button alone.
void UI_PVEStage::RefreshAPInfo_() {
    SetTextIfPresent(label_PowerValue, Format::ValueFormat(SysPluginPlayer::GetPVEActionPoint()));
    SetTextIfPresent(label_PowerMaxValue,
                     Format::Text(kValueOfMax, "", Format::ValueFormat(SysPluginPlayer::GetMaxPVEActionPoint())));
    // Laid out after both texts are set, so the row is arranged around the new numbers.
    if (table_Power) table_Power->Reposition();
    if (currStageData && label_PowerCost) {
        // With a cost of 10, 9 points turn the number red and 10 points give it the resource's own
        // colour.
        label_PowerCost->SetColor(ActionPoints() < currStageData->m_AdventurePoint
                                      ? Format::GetResRedColor()
                                      : Format::GetResTypeColor(kActionPoints));
    }
}

// Stores and paints whether the stage could start at this moment. The result steers only the look:
// OnClickStart runs CheckStart again on current values, so a button drawn earlier does not decide
// whether a request is sent.
void UI_PVEStage::UpdateBtnStart() {
    if (!currStageData) return;
    m_StartReady =
        CheckStart(ActionPoints(), currStageData->m_AdventurePoint, SysPluginShip::GetTroopTypeCount(TroopType::PVE),
                   SysPluginPVE::GetActivePveQuest()) == Refusal::None;
    if (bgBtnStart) bgBtnStart->SetSprite(m_StartReady ? "btn_green" : "btn_gray");
    if (label_BtnStart) {
        label_BtnStart->SetColor(m_StartReady ? Color::White()
                                              : Format::GetBtnCtrlSpriteLabelColor(ButtonController::GRAY));
    }
}

// Each refusal tells the player its reason and leaves the window open. Only None falls through to
// the request.
void UI_PVEStage::OnClickStart() {
    if (!currStageData) return;
    switch (CheckStart(ActionPoints(), currStageData->m_AdventurePoint,
                       SysPluginShip::GetTroopTypeCount(TroopType::PVE), SysPluginPVE::GetActivePveQuest())) {
        case Refusal::ActionPoints:
            if (PopWindowManager::instance) {
                PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(kShortTitle),
                                                            {Format::GetTextData(kShortLine)}, nullptr, nullptr,
                                                            Format::GetTextData(kOk));
            }
            return;
        case Refusal::NoTroop: Msg::Show(kNoTroop); return;
        case Refusal::Busy: Msg::Show(kBusy); return;
        case Refusal::None: break;
    }
    // Taken before CloseUI, so that nothing is read from the stage record once the window has been
    // asked to go.
    const int quest = currStageData->m_QuestID;
    CloseUI();
    // The callback is a static function, because the window is already closing when the answer
    // comes.
    SentOrTold(SysPluginPVE::StartPveQuest(quest, CoreCallback<&UI_PVEStage::OnRespStartPveQuest>));
}

void UI_PVEStage::OnRespStartPveQuest(int result, int) {
    // A stage that did not start spent no points, and says so rather than that it began.
    if (result != kResultSuccess) {
        // When Msg reports that a loss was already told in this frame, the result is not shown on
        // top of it.
        if (!Msg::ToldLostThisFrame()) Msg::ShowResult(result);
        return;
    }
    // The running job supplies the end time and id for the timer; without one the start is still
    // announced, but no timer is added and no battle is played on the tip.
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(SequenceType::PVE);
    if (job && SequenceTimer::instance) {
        // The timer takes the time left, not the end time: a job ending at 1000 when the clock
        // reads 940 gives 60. The subtraction is done in 64 bits before the result becomes a
        // float.
        SequenceTimer::instance->Add(static_cast<float>(int64_t{job->time} - SysPlugin::CurrentTime()), nullptr,
                                     nullptr, SequenceType::PVE, job->id);
    }
    Msg::Show(kStarted);
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!hud) return;
    hud->PVEMission_RefreshCurrent();
    if (job) {
        if (const Ref<UI_PVEMissionTip> tip = hud->GetPVEMissionTip()) tip->PlayBattle();
    }
}

// Leaves for the troop editor. The veil goes up first, then the screen is saved while this scene
// is still loaded, and only then are the unload and the new load requested.
void UI_PVEStage::OnClickEditTroop() {
    ShowIfPresent(raceObj, false);
    g_TroopSceneLoading.Start(true);
    FlowMgr::instance->SaveScreen();
    FlowMgr::instance->UnLoadScene(Scene::PveStage);
    const FlowMgr::SceneNameHolder* troopScene = FlowMgr::instance->GetSceneData(Scene::TroopEdit);
    // The editor's scene is already in use, so no load is requested and OnTroopSceneLoaded will
    // not be called from here. The veil therefore has to be ended on this path too.
    if (troopScene && troopScene->status != FlowMgr::Status::None) {
        Msg::Show("FormatUI still exist.");
        g_TroopSceneLoading.End();
        return;
    }
    // Bound without an owner, because this window's scene is being unloaded while the editor
    // loads.
    FlowMgr::instance->LoadScene(Scene::TroopEdit, nullptr, SceneCallback::Ownerless(&UI_PVEStage::OnTroopSceneLoaded));
}

void UI_PVEStage::OnTroopSceneLoaded(Ref<engine::Scene> scene) {
    if (const Ref<UI_Format_Mgr> manager = scene->FindComponent<UI_Format_Mgr>()) manager->Init(TroopType::PVE);
    // Ends the veil even if the scene holds no UI_Format_Mgr, otherwise it would stay up.
    g_TroopSceneLoading.End();
}

// Returns from the embedded edit page to the stage. It does nothing unless that page exists and is
// active, so it can be called without knowing which of the two is showing.
void UI_PVEStage::BackUI() {
    if (!editObj || !editObj->GetNode()->IsActive()) return;
    editObj->SetActive(false);
    ShowIfPresent(raceObj, true);
    if (titleObj) titleObj->RegisterOnBack(nullptr);
    EnableFormat3DTexture(false);
}

void UI_PVEStage::OnEditTroopDone() {
    BackUI();
    // Runs even when BackUI had nothing to close: the saved troop may be the first one, which
    // turns NoTroop into None.
    UpdateBtnStart();
}

// Swaps the troop picture with the common background. Each half acts only if its state differs
// from the wanted one, so repeated calls change nothing.
void UI_PVEStage::EnableFormat3DTexture(bool enable) {
    if (format3dBackground && format3dBackground->GetNode()->IsActive() != enable) {
        // The camera's texture is fetched just when the picture goes from hidden to shown. Without
        // a Format_3D_Mgr the picture is shown with the texture it already has.
        if (enable && Format_3D_Mgr::Instance)
            format3dBackground->SetTexture(Format_3D_Mgr::Instance->GetCameraRenderTexture());
        format3dBackground->SetActive(enable);
    }
    // This one is the opposite of the other: active while enable is true means it must be hidden,
    // and the reverse.
    if (commonBackground && commonBackground->GetNode()->IsActive() == enable) commonBackground->SetActive(!enable);
}

void UI_PVEStage::Show() {
    GetNode()->SetActive(true);
}

void UI_PVEStage::Hide() {
    GetNode()->SetActive(false);
}

void UI_PVEStage::CloseUI() {
    // Closing is a request to unload the whole scene, unlike Hide, which keeps the window and its
    // data.
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::PveStage);
}
