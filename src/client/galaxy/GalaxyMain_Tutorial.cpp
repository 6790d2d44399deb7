/*
 * Plays the scripted fights of the start tutorial on the galaxy map, with marches and a base built
 * here instead of read from the core. CheckCreateTutorialObj sets the scene up, and
 * Update_TutorialFunction then drives it in fixed steps: a wait brings in the hero, a countdown
 * moves him to a pirate, and stored battle reports are applied about a second apart until the step
 * is finished. The methods share flags, timers and a report index that runs on from the first
 * battle into the second, and the flow's current step decides what that index means. The pirates'
 * records have to exist before the hero's, since his destinations are worked out from them.
 */
#include <cmath>

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/battle/GalaxyBattleManager.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/galaxy/objects/GalaxyUITroopInfo.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/tools/GalaxyUIPlayerTools.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportNew.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_TutorialFlow_Main.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"

namespace {

// Steps of the tutorial flow at which the hero is set up. The script reads the current step again
// on every pass, so these numbers have to match the flow's own.
constexpr int kFirstBattleStep = 46;
constexpr int kSecondBattleStep = 49;
constexpr int kHomeStep = 50;
constexpr TextId kHeroName{209010001};
constexpr TextId kBaseName{209010002};
constexpr int kHeroCaptainConstant = 9998;
constexpr int kPirateObjectData = 19499;
constexpr std::array<int, 2> kPirateCaptainLevels{7001, 7002};
constexpr std::array<uint16_t, 2> kPirateShips{51, 52};
constexpr uint16_t kHeroShip = 1001;
constexpr int kHeroShips = 1000;
/// The pirates wait where they are; their times only need to be the same.
constexpr uint32_t kPirateMoveTime = 1560146258;
// The record's travel time in whole seconds. The countdown below is half a second shorter, so the
// battle pose is taken before the record says that the hero has arrived.
constexpr uint32_t kHeroMoveSeconds = 3;
constexpr float kHeroMoveTime = 2.5f;
// Time left on the move countdown when the reports begin. From 2.5 s down to 0.9 s is 1.6 s of
// flight, so the script is already counting while the hero still moves.
constexpr float kReportsStartAt = 0.9f;
constexpr float kAnchorStepTime = 0.05f;
constexpr int kLastAnchorCode = 5;
constexpr float kReportInterval = 1;
// Borders of the report index. Reports 1 to 8 belong to the first battle and 9 to 18 to the
// second; 19 ends the second battle and 20 finishes its step. Index 9 has two uses: it closes the
// first battle at step 46 and opens the second at a later step.
constexpr uint32_t kSecondPirateFromReport = 8;
constexpr uint32_t kFirstBattleEnd = 9;
constexpr uint32_t kSecondBattleEnd = 19;
constexpr uint32_t kScriptEnd = 20;
constexpr uint32_t kLastReport = 18;

TutorialFlowMgr& Flow() {
    return TutorialFlowMgr::Instance();
}

bool InSection() {
    return Flow().IsInStartTutorial();
}

bool InBattlePart() {
    return InSection() && !Flow().IsNoneBattleTutorInStep1();
}

// Without a time manager the engine's fixed step stands in, so the countdowns go on running.
float StepTime() {
    const Ref<TimeManager> time = TimeManager::Instance();
    return time ? time->FixedDeltaTime : Time::kFixedStep;
}

// Without a home in the core the scene is laid out from cell 0, 0 of map 1.
UserMapInfo BaseCell() {
    const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
    return home ? *home : UserMapInfo{1, 0, 0};
}

void SetMapIDs(MarchObjectData& record, int16_t mapID) {
    record.from_map_id = mapID;
    record.map_id = mapID;
    record.to_map_id = mapID;
}

// Start, end and present place are one cell, so the march has no way to travel and stands still.
void SetCell(MarchObjectData& record, float x, float y) {
    record.from_x = record.to_x = record.pos_x = x;
    record.from_y = record.to_y = record.pos_y = y;
}

}  // namespace

// Creating the scene

void GalaxyMain::CheckCreateTutorialObj() {
    if (!InBattlePart() || m_CreatTutorialPirate) return;
    m_CreatTutorialPirate = true;
    engine::Log::Info("CreateTutorialMyHomeObj");
    CreateTutorialMyHomeObj();
    SetupTutorialPirate();
}

// The base is put at the player's own cell under a scripted name. Without that cell or the creator
// no base appears, but the caller still goes on to the pirates.
void GalaxyMain::CreateTutorialMyHomeObj() {
    if (!currPlayerPos || !m_MapObjCreater) return;
    MapPlayerData base;
    base.player_id = SelfPlayerID;
    base.map_x = currPlayerPos->map_x;
    base.map_y = currPlayerPos->map_y;
    base.player_name = Format::GetTextData(kBaseName);
    base.space_base_lv = 2;
    base.home_flag = 0;
    m_MapObjCreater->CreateMapPlayer(currPlayerPos->map_id, base);
}

void GalaxyMain::SetupTutorialPirate() {
    InitTutorialPData();
    for (const Maybe<MarchObjectData>& pirate : m_TutorialPirateData)
        if (pirate) CreateTutorialMarchObject(*pirate);
}

// Fills the pirates' records and forgets their old nodes, but makes no march; SetupTutorialPirate
// does that afterwards. Clearing the nodes matters because CreateTutorialMarchObject picks the
// slot to fill by looking at whether the first one is empty.
void GalaxyMain::InitTutorialPData() {
    m_TutorialPirateData = {};
    m_TutorialPirateObj = {};
    const UserMapInfo base = BaseCell();
    float startX = base.map_x, startY = base.map_y;
    // Before the battles the scene stands round the base that the tutorial shows at step 14.
    const bool battle = !Flow().IsNoneBattleTutorInStep1();
    if (!battle) {
        const Ref<UI_TutorialFlow_Main> overlay = UI_TutorialFlow_Main::instance;
        if (overlay && overlay->m_Step14_MyHome) {
            const Vec3 at = overlay->m_Step14_MyHome->Position();
            // World axes run against the cell axes, hence the minus: a node at x = -10 * hexWidth
            // lies in column 10. Rounding gives the nearest whole cell.
            startX = static_cast<float>(engine::math::RoundToInt(-at.x / hexWidth));
            startY = static_cast<float>(engine::math::RoundToInt(-at.z / hexHeight));
        }
    }
    // Each offset is counted from the pirate before, not from the base. In the battle part a base
    // at 100, 100 puts the first pirate at 120, 115 and the second at 140, 110; before it they
    // stand at 115, 112 and 130, 107.
    const std::array<Vec2, 2> offsets =
        battle ? std::array<Vec2, 2>{Vec2{20, 15}, Vec2{20, -5}} : std::array<Vec2, 2>{Vec2{15, 12}, Vec2{15, -5}};
    Vec2 cell{startX, startY};
    for (size_t i = 0; i < m_TutorialPirateData.size(); ++i) {
        cell = cell + offsets.at(i);
        MarchObjectData pirate;
        // The second pirate gets the first one's ID plus one. The battle methods look it up as
        // kTutorialSecondPirateID, so that constant has to keep the same distance.
        pirate.ID = kTutorialPirateID + static_cast<int64_t>(i);
        pirate.owner_id = kPirateObjectData + static_cast<int>(i);
        pirate.obj_type = static_cast<uint8_t>(ObjectType::BARBARIAN);
        pirate.free_go_state = static_cast<uint16_t>(FreeGoState::IN_BARBARIAN_IDLE);
        SetMapIDs(pirate, base.map_id);
        SetCell(pirate, cell.x, cell.y);
        pirate.move_time = pirate.start_move_time = pirate.arrive_move_time = kPirateMoveTime;
        pirate.ship_data_id_array.at(0) = kPirateShips.at(i);
        // The owner number, 19499 or 19500, is the key of an object row. That row's first variable
        // leads to the level row whose first troop entry is the fleet's size, while the captain
        // comes from a level row of its own.
        const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int>(pirate.owner_id));
        const Maybe<LevelData> level = row ? SysPluginData::GetLevelData(row->m_Variable.at(0)) : std::nullopt;
        const Maybe<LevelData> captains = SysPluginData::GetLevelData(kPirateCaptainLevels.at(i));
        if (level && captains) {
            pirate.ship_num_array.at(0) = pirate.total_ship_num = level->m_Troops.at(0);
            pirate.captain_data_id_array.at(0) = static_cast<uint16_t>(captains->m_CaptainMajor);
        }
        m_TutorialPirateData.at(i) = pirate;
        // A pirate without its rows stands without ships, and the next one is not made.
        if (!level || !captains) break;
    }
}

// Makes the march and keeps its centre node. The flow's current step, not the record, tells hero
// from pirate: whatever is made at step 46 is kept as the hero, so the pirates have to be made at
// another step.
void GalaxyMain::CreateTutorialMarchObject(const MarchObjectData& marchObjData) {
    if (!InSection() || !m_MapObjCreater) return;
    m_MapObjCreater->CreateMarchObject(marchObjData, false);
    const Ref<GalaxyMarchController> view = m_MapObjCreater->GetMarchObject(marchObjData.ID);
    if (!view) return;
    if (Flow().currID == kFirstBattleStep) {
        // Only the stand-in made before the hero had a view is the map's own: an earlier view's centre is that view's,
        // which the pool gives to other marches.
        if (m_TutorialHeroObj && m_TutorialHeroObj->Parent() == GetNode()) m_TutorialHeroObj->Destroy();
        m_TutorialHeroObj = view->GetMarchCenterTarget();
        m_TutorialHeroObj_GUIInfo = view->GetUITroopInfo();
        view->GetNode()->SetName("TutorialHero");
    } else {
        // The first pirate fills the empty slot 0 and later ones go to slot 1, so the nodes keep
        // the order of the records.
        m_TutorialPirateObj.at(m_TutorialPirateObj.at(0) ? 1 : 0) = view->GetMarchCenterTarget();
        view->GetNode()->SetName("TutorialPirate");
    }
}

// The hero

void GalaxyMain::SetupTutorialHeroTeam() {
    switch (Flow().currID) {
        case kFirstBattleStep:
            InitTutorialHeroData(0);
            if (m_TutorialHeroData) CreateTutorialMarchObject(*m_TutorialHeroData);
            // Raised even if no march could be made, because the countdown also starts the reports
            // and the script would otherwise stand still.
            m_StartUpdateTutotialHeroMove = true;
            break;
        case kSecondBattleStep: {
            InitTutorialHeroData(1);
            const Ref<GalaxyMarchController> view =
                m_MapObjCreater ? m_MapObjCreater->GetMarchObject(kTutorialHeroID) : nullptr;
            if (view && m_TutorialHeroData) {
                // The total comes from the record's own start and arrival, which
                // InitTutorialHeroData has just set three seconds apart, so the view and the
                // record describe the same flight.
                const auto total = static_cast<float>(Format::GetMarchTotalTime(m_TutorialHeroData->start_move_time,
                                                                                m_TutorialHeroData->arrive_move_time));
                view->Set(*m_TutorialHeroData, total, kHeroMoveSeconds, true);
            }
            m_StartUpdateTutotialHeroMove = true;
            break;
        }
        case kHomeStep: InitTutorialHeroData(2); break;
        default: break;
    }
}

// Writes the hero's record for one leg: 0 from the base to the first pirate, 1 on to the second, 2
// back to the base. Leg 0 starts from an empty record; the others carry on from the last one, so
// that ships lost in battle stay lost. The part after the branches is common to all three and
// restarts the clock.
void GalaxyMain::InitTutorialHeroData(int Idx) {
    const UserMapInfo base = BaseCell();
    const auto baseX = static_cast<float>(base.map_x), baseY = static_cast<float>(base.map_y);
    MarchObjectData hero;
    if (Idx == 0) {
        // A node of the map stands in for the hero until his march has a view;
        // CreateTutorialMarchObject destroys it then.
        if (!m_TutorialHeroObj) m_TutorialHeroObj = Node::Create("TutorialHeroPlace", GetNode());
        hero.ID = kTutorialHeroID;
        hero.free_go_state = static_cast<uint16_t>(FreeGoState::GO_BARBARIAN);
        hero.from_x = hero.pos_x = baseX;
        hero.from_y = hero.pos_y = baseY;
        const bool hasTarget = static_cast<bool>(m_TutorialPirateData.at(0));
        const MarchObjectData target = hasTarget ? *m_TutorialPirateData.at(0) : MarchObjectData{};
        // He stops halfway, so the two fleets face each other across a gap. With the base in
        // column 100 and the pirate in column 120 he flies to column 110. Without a pirate the
        // difference is zero and he stays at the base.
        hero.to_x = baseX + ((hasTarget ? target.from_x : baseX) - baseX) * 0.5f;
        hero.to_y = baseY + ((hasTarget ? target.from_y : baseY) - baseY) * 0.5f;
        hero.target_obj_type = static_cast<uint8_t>(ObjectType::BARBARIAN);
        hero.target_owner_id = target.owner_id;
        hero.ship_data_id_array.at(0) = kHeroShip;
        hero.ship_num_array.at(0) = kHeroShips;
        hero.total_ship_num = kHeroShips;
        hero.captain_data_id_array.at(0) =
            static_cast<uint16_t>(engine::math::RoundToInt(SysPluginData::GetModulusValue(kHeroCaptainConstant)));
    } else {
        // The same record as the march's, which the battles have moved on.
        const Maybe<MarchObjectData> stored = GetTutorialMOD(kTutorialHeroID);
        // With no earlier record there is nothing to carry on from, and both the kept copy and the
        // creator's record stay as they were.
        if (!stored && !m_TutorialHeroData) return;
        hero = stored ? *stored : *m_TutorialHeroData;
        // The new leg begins where the last one ended, whatever place the record had reached on
        // the way.
        hero.from_x = hero.pos_x = hero.to_x;
        hero.from_y = hero.pos_y = hero.to_y;
        if (Idx == 1) {
            const bool hasTarget = static_cast<bool>(m_TutorialPirateData.at(1));
            const MarchObjectData target = hasTarget ? *m_TutorialPirateData.at(1) : MarchObjectData{};
            hero.free_go_state = static_cast<uint16_t>(FreeGoState::GO_BARBARIAN);
            // Six tenths of the way this time: from column 110 towards a pirate in column 140 he
            // flies 30 * 0.6 = 18 columns, to column 128.
            hero.to_x = hero.from_x + ((hasTarget ? target.from_x : hero.from_x) - hero.from_x) * 0.6f;
            hero.to_y = hero.from_y + ((hasTarget ? target.from_y : hero.from_y) - hero.from_y) * 0.6f;
            hero.target_obj_type = static_cast<uint8_t>(ObjectType::BARBARIAN);
            hero.target_owner_id = target.owner_id;
        } else {
            // The way home has no target, so the fields that the second leg and the battle filled
            // are emptied; left alone, they would still name the pirate.
            hero.free_go_state = static_cast<uint16_t>(FreeGoState::IN_CAMP);
            hero.to_x = baseX;
            hero.to_y = baseY;
            hero.target_obj_type = 0;
            hero.target_owner_id = 0;
            hero.target_obj_id = 0;
        }
    }
    SetMapIDs(hero, base.map_id);
    hero.guild_short_name = "";
    hero.player_name = Format::GetTextData(kHeroName);
    hero.obj_type = static_cast<uint8_t>(ObjectType::TROOP);
    hero.owner_id = PlayerData::id();
    // Server time, so that the start and the arrival three seconds later can be compared with the
    // times of other marches.
    hero.start_move_time = SysPlugin::GetServerTime();
    hero.move_time = kHeroMoveSeconds;
    hero.arrive_move_time = hero.start_move_time + kHeroMoveSeconds;
    hero.troop_id = 1;
    m_TutorialHeroData = hero;
    // At the first step the creator stores the record when it builds the march.
    if (Idx != 0 && m_MapObjCreater) m_MapObjCreater->GetMarchObjectDataDict()[kTutorialHeroID] = hero;
}

// Orders the attack through the same handler as the troop panel's attack button. An index outside
// the two pirates, a pirate without a record or one without a view is passed over.
void GalaxyMain::AttackTutorialPirate(int Idx) {
    if (Idx < 0 || Idx >= static_cast<int>(m_TutorialPirateData.size()) || !m_MapObjCreater) return;
    const Maybe<MarchObjectData>& pirate = m_TutorialPirateData.at(static_cast<size_t>(Idx));
    if (!pirate) return;
    if (const Ref<GalaxyMarchController> view = m_MapObjCreater->GetMarchObject(pirate->ID))
        OnClickTroopInfoAttackBtn(view);
}

Maybe<MarchObjectData> GalaxyMain::GetTutorialMOD(int64_t ID) {
    return m_MapObjCreater ? m_MapObjCreater->GetMarchObjectData(ID) : std::nullopt;
}

// Finds the button by its path under the player tool's node, so renaming or moving any node on
// that path makes the search fail.
Ref<Node> GalaxyMain::TutorialStep42Btn() const {
    if (!m_GalaxyUIPlayerTool) return nullptr;
    return m_GalaxyUIPlayerTool->GetNode()->Find("Pop_HR/Selected_Info/Animation/OK");
}

// Physics steps

void GalaxyMain::Update_TutorialFunction() {
    if (!InBattlePart()) return;
    Update_TutorialWaitingInitObj();
    Update_TutorialHeroMoveTime();
    Update_TutorialBattleReport();
}

void GalaxyMain::ShowTutorialTroopQueue() {
    if (MainUIMgr::instance) MainUIMgr::instance->ShowTroopInfoQueueList(true);
}

void GalaxyMain::Update_TutorialWaitingInitObj() {
    if (!m_TutorialWaitingInitObj) return;
    // Not reset: a later wait ends at the next step.
    m_TutorialWaitingInitObjTime -= StepTime();
    if (m_TutorialWaitingInitObjTime > 0) return;
    // The step is read at this moment, not when the wait began. If the flow is not at one of the
    // hero's three steps by then, the wait ends without setting him up.
    SetupTutorialHeroTeam();
    ShowTutorialTroopQueue();
    ShowTutorialTroopQueue();
    m_TutorialWaitingInitObj = false;
}

// Counts one flight down and then puts both fleets into battle. The countdown ends below zero and
// is left there, which is how the next flight knows that it has to start afresh.
void GalaxyMain::Update_TutorialHeroMoveTime() {
    if (!m_StartUpdateTutotialHeroMove) return;
    const float step = StepTime();
    if (m_TutorialHeroMoveTime <= 0) {
        engine::Log::Debug("Start Update_TutorialHeroMoveTime");
        m_Tutorial_UpdateAnchorStatus = 1;
        m_TutorialHeroMoveTime = kHeroMoveTime;
        ShowTutorialTroopQueue();
    }
    m_TutorialHeroMoveTime -= step;
    // Codes 1 to 5 go out 0.05 s apart, once a scene: the time is not reset for a second move.
    if (m_Tutorial_UpdateAnchorStatusTime > 0) {
        m_Tutorial_UpdateAnchorStatusTime -= step;
        // After code 5 the counter stands at 6, so the time runs out once more without being set
        // again. It then stays at or below zero, and the outer test keeps the block shut.
        if (m_Tutorial_UpdateAnchorStatusTime <= 0 && m_Tutorial_UpdateAnchorStatus <= kLastAnchorCode) {
            m_Tutorial_UpdateAnchorStatusTime = kAnchorStepTime;
            if (m_TutorialHeroObj_GUIInfo)
                m_TutorialHeroObj_GUIInfo->Tutorial_UpdateAnchorStatus(m_Tutorial_UpdateAnchorStatus);
            ++m_Tutorial_UpdateAnchorStatus;
        }
    }
    if (m_TutorialHeroMoveTime <= kReportsStartAt) m_StartUpdateTutorialReport = true;
    if (m_TutorialHeroMoveTime >= 0) return;

    engine::Log::Debug("End Update_TutorialHeroMoveTime");
    m_StartUpdateTutotialHeroMove = false;
    // The first battle leaves the index at 9 when it ends, so a flight that finishes with an index
    // above 8 is the one to the second pirate.
    const int64_t pirateID =
        m_TutorialReportIdx > kSecondPirateFromReport ? kTutorialSecondPirateID : kTutorialPirateID;
    if (m_MapObjCreater && m_MapObjCreater->HasMarchObject(pirateID)) {
        auto& records = m_MapObjCreater->GetMarchObjectDataDict();
        // The states of both records are written before the second loop draws either view, so each
        // view is given a finished record.
        for (const int64_t id : {pirateID, kTutorialHeroID})
            if (Maybe<MarchObjectData>& record = records[id])
                record->free_go_state = static_cast<uint16_t>(FreeGoState::IN_BARBARIAN);
        if (Maybe<MarchObjectData>& hero = records[kTutorialHeroID]) {
            // The countdown is shorter than the travel time in the record, so the hero is set down
            // at his destination here and does not remain short of it.
            hero->pos_x = hero->to_x;
            hero->pos_y = hero->to_y;
            m_TutorialHeroData = hero;
        }
        for (const int64_t id : {kTutorialHeroID, pirateID}) {
            const Ref<GalaxyMarchController> view = m_MapObjCreater->GetMarchObject(id);
            const Maybe<MarchObjectData>& record = records[id];
            if (!view || !record) continue;
            view->SetBattle(*record, false);
            view->UpdateMarchView();
            view->SetMarchLod(m_CurrZoomLevel);
            if (const Ref<GalaxyUIObjectInfo> plate = m_MapObjCreater->GetMapUIObjectInfo(id)) {
                plate->SetData(*record);
                plate->Refresh(m_CurrZoomLevel, false);
            }
        }
    }
    ShowTutorialTroopQueue();
    m_StartUpdateTutorialReport = true;
}

// Works through the script one index at a time. An index of 0 matches nothing and only lets a
// second pass. The index moves on at the very end, so each early return leaves it as it is for the
// next try or the next step.
void GalaxyMain::Update_TutorialBattleReport() {
    if (!m_StartUpdateTutorialReport) return;
    if (m_LastUpdateTutorialReportTime <= 0) m_LastUpdateTutorialReportTime = kReportInterval;
    m_LastUpdateTutorialReportTime -= StepTime();
    if (m_LastUpdateTutorialReportTime > 0) return;

    const uint32_t index = m_TutorialReportIdx;
    engine::Log::Debug("Update_TutorialBattleReport = {0}", index);
    const int step = Flow().currID;
    // At step 46 index 9 closes the battle and is kept. When the reports start again at step 49
    // the same 9 misses this branch and opens the second battle below.
    if (index == kFirstBattleEnd && step == kFirstBattleStep) {
        EndTutorialBattle(kTutorialPirateID, false);
        FinishTutorialStep();
        return;
    }
    // Index 20 comes a second after the second battle has ended, which leaves its last picture
    // standing for a moment. Finishing the step stops the reports, so this does not repeat in the
    // next pass.
    if (index == kScriptEnd) {
        FinishTutorialStep();
        return;
    }
    if (index == kSecondBattleEnd) EndTutorialBattle(kTutorialSecondPirateID, true);
    // The fleets are made each other's targets before the first report of their battle is applied
    // in the same pass. If that report is not there yet, the retry only writes the same targets
    // again.
    if (index == 1) StartTutorialBattle(kTutorialPirateID);
    if (index == kFirstBattleEnd) StartTutorialBattle(kTutorialSecondPirateID);
    if (index >= 1 && index <= kLastReport) {
        if (!SysPluginMail::GetTutorialBattleReport(index)) return;  // tried again a second later
        ApplyTutorialBattleReport(index);
    }
    m_LastUpdateTutorialReportTime = kReportInterval;
    ++m_TutorialReportIdx;
}

// Ties the two fleets to each other both in their records and in the battle map, which holds one
// entry for each direction so that either march finds its opponent.
void GalaxyMain::StartTutorialBattle(int64_t pirateID) {
    if (!m_MapObjCreater) return;
    auto& records = m_MapObjCreater->GetMarchObjectDataDict();
    if (Maybe<MarchObjectData>& hero = records[kTutorialHeroID]) hero->target_obj_id = pirateID;
    if (Maybe<MarchObjectData>& pirate = records[pirateID]) {
        pirate->target_obj_id = kTutorialHeroID;
        pirate->free_go_state = static_cast<uint16_t>(FreeGoState::IN_BARBARIAN_ATTACK);
    }
    for (const int64_t id : {kTutorialHeroID, pirateID})
        if (const Ref<GalaxyMarchController> view = m_MapObjCreater->GetMarchObject(id)) view->SetIsBattle(true);
    m_MarchBattleTargetMap[kTutorialHeroID] = pirateID;
    m_MarchBattleTargetMap[pirateID] = kTutorialHeroID;
}

// Takes the fleets out of battle and removes the pirate. The removal flag is up only inside this
// method, because CheckRemoveObj refuses every removal in the tutorial while it is down;
// RemoveMarch therefore has to stay between the two assignments.
void GalaxyMain::EndTutorialBattle(int64_t pirateID, bool resetHero) {
    // The first battle ends its step at once, so it stops the reports; the second goes on to the last index.
    if (!resetHero) m_StartUpdateTutorialReport = false;
    m_RemoveTutorialPirate = true;
    if (m_MapObjCreater) {
        auto& records = m_MapObjCreater->GetMarchObjectDataDict();
        Maybe<MarchObjectData>& hero = records[kTutorialHeroID];
        if (hero) {
            hero->target_obj_id = 0;
            hero->free_go_state = static_cast<uint16_t>(FreeGoState::IN_CAMP);
            m_TutorialHeroData = hero;
        }
        if (const Ref<GalaxyMarchController> view = m_MapObjCreater->GetMarchObject(kTutorialHeroID)) {
            view->SetIsBattle(false);
            // Zero times and the camp state put the hero's view at rest; the first battle skips
            // this because step 49 gives the view a new flight.
            if (resetHero && hero) view->Set(*hero, 0, 0, false);
            view->RefreshBattleEffect(hero);
        }
        if (const Ref<GalaxyMarchController> view = m_MapObjCreater->GetMarchObject(pirateID)) view->SetIsBattle(false);
        if (Maybe<MarchObjectData>& pirate = records[pirateID]) pirate->target_obj_id = 0;
    }
    RemoveMarch(pirateID);
    if (!resetHero) ShowTutorialTroopQueue();
    // Asking first avoids creating a battle manager just to empty its targets.
    if (GalaxyBattleManager::HasInstance()) GalaxyBattleManager::Instance().GetGalaxyBattleTargetMap().clear();
    m_RemoveTutorialPirate = false;
    if (resetHero) ShowTutorialTroopQueue();
}

// Plays one report: the battle manager gets it first, then the ship counts go into the records,
// and last the two fighting marches are redrawn from those records.
void GalaxyMain::ApplyTutorialBattleReport(uint32_t index) {
    const Shared<BaseWarBattleReportNew> report = SysPluginMail::GetTutorialBattleReport(index);
    if (!report || !m_MapObjCreater) return;
    GalaxyBattleManager::Instance().ProcessAllMarchObjBattle(&m_MapObjCreater->GetMapObjectDict(),
                                                             &m_MapObjCreater->GetMarchObjectDict(), report);
    auto& records = m_MapObjCreater->GetMarchObjectDataDict();
    const auto troops = static_cast<int>(report->GetTroopCount());
    for (int troop = 0; troop < troops; ++troop) {
        int64_t id = report->GetObjIDByTroopIndex(troop);
        // The second battle's reports name the second pirate as the first.
        if (index > kFirstBattleEnd && id == kTutorialPirateID) id = kTutorialSecondPirateID;
        if (!m_MapObjCreater->HasMarchObject(id)) continue;
        Maybe<MarchObjectData>& record = records[id];
        if (!record) continue;
        int ships = 0;
        const auto kinds = static_cast<int>(report->GetShipCntByTroopIndex(troop));
        // Ships of all kinds are added into the first slot, the only one the tutorial's fleets
        // use: 300 of one kind and 200 of another become 500. The record's total is left as it
        // was.
        for (int kind = 0; kind < kinds; ++kind)
            ships += static_cast<int>(report->GetShipNumByTroopAndShipIndex(troop, kind));
        record->ship_num_array.at(0) = ships;
    }
    const int64_t pirateID = index > kSecondPirateFromReport ? kTutorialSecondPirateID : kTutorialPirateID;
    for (const int64_t id : {kTutorialHeroID, pirateID})
        if (const Maybe<MarchObjectData> record = GetTutorialMOD(id))
            m_MapObjCreater->RefreshMarchObject(record, false);
}

// Stops the reports, reports the step as finished and loads the next one, so 46 leads to 47 and 49
// to 50. The step is read once beforehand, so both calls work from the same number even if loading
// changes it.
void GalaxyMain::FinishTutorialStep() {
    m_StartUpdateTutorialReport = false;
    const int step = Flow().currID;
    TutorialFlowMgr::SendServerFinishTutorial(step);
    Flow().LoadTutorialScene(step + 1, false);
}

// Removal guard

bool GalaxyMain::CheckRemoveObj(int64_t marchID) {
    if (!InSection()) return true;
    if (!m_RemoveTutorialPirate) return false;
    switch (Flow().currID) {
        case kFirstBattleStep: return marchID != kTutorialHeroID && marchID != kTutorialSecondPirateID;
        case kSecondBattleStep: return marchID != kTutorialHeroID;
        default: return true;
    }
}

// A refused removal leaves the battle maps alone too, so a march that stays on the map keeps its
// target.
void GalaxyMain::RemoveMarch(int64_t marchID) {
    if (!CheckRemoveObj(marchID)) return;
    m_MarchBattleTargetMap.erase(marchID);
    m_MarchBattleOldFlagMap.erase(marchID);
    if (m_MapObjCreater) m_MapObjCreater->RemoveMarchObject(marchID);
}

// Ground, object filter, trigger and base name

void GalaxyMain::Update_TutorialGridPlane() {
    if (!InSection() || !m_GroundObj || !m_GroundObj->IsActiveInHierarchy()) return;
    if (m_GroundObj->Position() == m_PrevTutorialGridPlanePos) return;
    RefreshGridPlane(true);
    m_PrevTutorialGridPlanePos = m_GroundObj->Position();
}

// Lays the ground under the view in coarse steps. The view's cell is used unless the caller wants
// the camera or the view has no map; then the point the camera looks at is taken, as a cell of map
// 1.
void GalaxyMain::RefreshGridPlane(bool useCamera) {
    if (!m_GroundObj || !m_GroundObj->IsActiveInHierarchy()) return;
    UserMapInfo cell{1, 0, 0};
    if (currViewPos && currViewPos->map_id != 0 && !useCamera) {
        cell = *currViewPos;
    } else if (CamObj) {
        const Vec3 seen = ViewPointToCameraPos(*CamObj->GetNode());
        const Vec2 at = PosToCoord(1, Vec2{seen.x, seen.z});
        cell = {1, static_cast<int16_t>(engine::ToInt(at.x)), static_cast<int16_t>(engine::ToInt(at.y))};
    }
    // The ground only stands at whole multiples of the map scale: with a scale of 100 and a coarse
    // column of 3 it goes to column 300. Small moves of the view thus leave it where it is.
    const Point coarse = Format::GetMapBigPoint(cell.map_id, cell.map_x, cell.map_y);
    const auto scaleX = static_cast<float>(engine::ToInt(MapScaleX));
    const auto scaleY = static_cast<float>(engine::ToInt(MapScaleY));
    m_GroundObj->SetPosition(
        CoordToPos(cell.map_id, scaleX * static_cast<float>(coarse.x), scaleY * static_cast<float>(coarse.y)));
}

// Outside the tutorial every type passes. Inside it nothing passes before the battle part, and
// after that only the pirates' type does.
bool GalaxyMain::CheckTutorialObjType(int objType) {
    if (!InSection()) return true;
    return InBattlePart() && objType == static_cast<int>(ObjectType::BARBARIAN);
}

// A single countdown: once it has reached zero the first test stops it, so the seventh section is
// triggered once for each time that is set.
void GalaxyMain::CheckTriggerTutorial() {
    TutorialFlowMgr& flow = Flow();
    if (!flow.m_CheckTriggerTutorialInGalaxyMain || m_CheckTriggerTutorialTime <= 0) return;
    m_CheckTriggerTutorialTime -= StepTime();
    if (m_CheckTriggerTutorialTime <= 0) flow.CheckTriggerTutorial(TutorialFlowMgr::Section::SEVENTH, false);
}

// Gives a newly made base the scripted name in its data, its label and its refreshed view. Setting
// the label alone would not last, since a later refresh draws from the data.
void GalaxyMain::OnTutorialCreatePlayer(int64_t key) {
    if (!InSection() || !m_MapObjCreater) return;
    const Ref<GalaxyUnitBeh> view = m_MapObjCreater->GetMapObject(key);
    if (!view || !view->PlayerData()) return;
    MapPlayerData base = *view->PlayerData();
    const std::string name = Format::GetTextData(kBaseName);
    base.player_name = name;
    view->SetPlayerData(base);
    view->SetText(name);
    m_MapObjCreater->RefreshMapObject(view->MapID, std::nullopt, base, false);
}
