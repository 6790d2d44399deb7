#include <cmath>

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/galaxy/GalaxySceneFixture.h"
#include "client/galaxy/battle/GalaxyEffectController.h"
#include "client/galaxy/events/HunterManager.h"
#include "client/galaxy/map_events/HunterUIMgr.h"
#include "client/galaxy/map_events/MapObjectPopupUIManager.h"
#include "client/galaxy/map_events/hunter/HunterUIBuffList.h"
#include "client/galaxy/map_events/hunter/HunterUIPanels.h"
#include "client/galaxy/map_events/hunter/HunterUIPosSearchWindow.h"
#include "client/galaxy/map_events/popup/MapObjectPopupUIHunter.h"
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ObjectType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

using MapObjectPopupUI::MapObjectPopupUIHunter;

constexpr int kStargate = 112, kStargateRow = 501;
// The core's match: twenty minutes, a fight every two, and a hundred points for lasting to the end.
constexpr int kMatchSeconds = 20 * 60, kClashSeconds = 2 * 60, kSurvivalPoints = 100;

/// On the galaxy map, signed up through the information window and the formation window's hunter page, and placed
/// on the hunting ground by the core.
class HuntingGround : public GalaxyScene {
protected:
    void Match() {
        FlowMgr::instance->ShowHunterInfoScene();
        driver.Play("tap \"MatchBtn > UniversalButton\"\n wait 2\n tap HunterBtn/UniversalButton");
        driver.WaitFor("the hunter HUD", [] { return static_cast<bool>(HunterUIMgr::Instance); }, 20);
        driver.Wait(1);
        hud = HunterUIMgr::Instance;
    }

    Ref<MapObjectPopupUIHunter> Popup() const { return hud->GetPopupUI()->GetComponent<MapObjectPopupUIHunter>(); }

    std::vector<std::string> Buttons() const {
        std::vector<std::string> names;
        for (const auto& command : Popup()->ButtonCommands()) {
            names.push_back(command->GetName() + (command->IsRed() ? " red" : ""));
        }
        return names;
    }

    Ref<HunterUIMgr> hud;
};

TEST_F(HuntingGround, AMatchLaysTheHunterHudOverTheHuntingGroundAndExitGivesTheMainHudBack) {
    Match();
    const int16_t map = SysPluginHunter::GetPlayerHunterMapId();
    ASSERT_GT(map, SysPluginHunter::GetHunterSysMapId());
    EXPECT_EQ(galaxy->currViewPos->map_id, map);
    driver.Play("absent Base\n expect TopBoard\n expect EarlyWarningBtn\n expect ExitBtn");

    // Farther out only exit stays of the event buttons; a level the map does not have changes nothing.
    hud->ShowZoomLevel(3);
    driver.Play("absent EarlyWarningBtn\n absent CurrTroopBtn\n expect ExitBtn");
    hud->ShowZoomLevel(5);
    hud->ShowZoomLevel(0);
    driver.Play("absent EarlyWarningBtn\n expect ExitBtn");

    // The helpers that mark a fleet: a glow of the buff's number, gone again when recovered.
    const Ref<GalaxyMarchController> fleet = engine::FindComponentInWorld<GalaxyMarchController>();
    ASSERT_TRUE(fleet && fleet->GetFormationCtrl());
    HunterManager::AttachChildEffect(fleet, static_cast<int>(HunterManager::EffectType::Buff_3));
    const Ref<GalaxyEffectController> glow = fleet->GetNode()->FindInChildren<GalaxyEffectController>();
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->GetNode()->Name().substr(0, 14), "fx_Hunting_013");
    HunterManager::RemoveChildEffect(fleet);
    driver.Wait(0.5);
    EXPECT_FALSE(fleet->GetNode()->FindInChildren<GalaxyEffectController>());

    // The fleet stays in the match, and the player is told so and how to bring it home.
    driver.Play("tap ExitBtn\n absent TopBoard\n expect Base\n expect \"*hunts on until the match ends*\"");
    EXPECT_EQ(SysPluginHunter::GetPlayerHunterMapId(), map);
}

TEST_F(HuntingGround, TheBarEmptiesAsTheMatchRunsOutAndStandsEmptyOutsideOne) {
    int left = -1, seconds = -1;
    SysPluginHunter::GetHunterMatchTime(left, seconds);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(seconds, 0);
    Match();
    SysPluginHunter::GetHunterMatchTime(left, seconds);
    ASSERT_GT(seconds, 0);
    EXPECT_GT(left, seconds - 10);
    driver.Wait(60);
    int later = 0;
    SysPluginHunter::GetHunterMatchTime(later, seconds);
    EXPECT_NEAR(later, left - 60, 2);

    const std::tuple<int, int, float> fills[] = {
        {600, 1200, 0.5f}, {1200, 1200, 1}, {0, 1200, 0}, {5, 0, 0}, {-3, 10, 0}};
    for (const auto& [secondsLeft, all, fill] : fills)
        EXPECT_FLOAT_EQ(HunterUIMapInfo::Fill(secondsLeft, all), fill) << secondsLeft << " of " << all;
}

/// The pirates on the hunting ground, by march id, with their rows.
std::map<int64_t, int> PiratesOn(int16_t map) {
    std::map<int64_t, int> pirates;
    for (const Maybe<MarchObjectData>& march : SysPluginGalaxy::GetMarchObjectDataList()) {
        if (march && march->map_id == map && march->obj_type == ObjectType::BARBARIAN)
            pirates[march->ID] = static_cast<int>(march->owner_id);
    }
    return pirates;
}

TEST_F(HuntingGround, TheBoardCountsTheMatchAndItsEndTellsTheScore) {
    const SysPluginHunter::MatchTally none = SysPluginHunter::GetHunterMatchTally();
    EXPECT_EQ(std::tie(none.score, none.gems, none.alive, none.fallen, none.over), std::tuple(0, 0, 0, 0, false));
    Match();
    const int16_t map = SysPluginHunter::GetPlayerHunterMapId();
    const SysPluginHunter::MatchTally start = SysPluginHunter::GetHunterMatchTally();
    EXPECT_EQ(std::tie(start.score, start.gems, start.alive, start.fallen, start.over), std::tuple(0, 0, 8, 0, false));
    const std::map<int64_t, int> before = PiratesOn(map);
    ASSERT_FALSE(before.empty());

    // The fleet's first fight: a pirate is gone from the map, and the board has its points and its level in gems.
    driver.Wait(kClashSeconds + 2);
    const SysPluginHunter::MatchTally fought = SysPluginHunter::GetHunterMatchTally();
    const std::map<int64_t, int> after = PiratesOn(map);
    std::vector<int> beaten;
    for (const auto& [id, row] : before)
        if (!after.contains(id)) beaten.push_back(row);
    ASSERT_FALSE(beaten.empty());
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(beaten.front());
    ASSERT_TRUE(row);
    EXPECT_GT(fought.score, 0);
    EXPECT_EQ(fought.score, row->m_Variable[5]);
    EXPECT_EQ(fought.gems, row->m_LV);
    const auto text = [&](const char* path) { return hud->Find<ui::Label>(path)->Text(); };
    EXPECT_EQ(text("BattleInfo/TopBoard/Score/ScoreLabel"), Format::ValueFormat(fought.score));
    EXPECT_EQ(text("BattleInfo/TopBoard/Gem/GemLabel"), Format::ValueFormat(fought.gems));
    EXPECT_EQ(text("BattleInfo/TimeMsg/TimeLeftLabel"), "");
    // An empty line has no glass behind it; the told result has, so that it reads over a bright map.
    const auto backed = [&] { return hud->Find("BattleInfo/TimeMsg/Backing")->IsActiveInHierarchy(); };
    EXPECT_FALSE(backed());

    // To the end: rivals have dropped out down to two hunters, lasting adds its points, and the result is told.
    driver.Wait(kMatchSeconds);
    const SysPluginHunter::MatchTally end = SysPluginHunter::GetHunterMatchTally();
    EXPECT_TRUE(end.over);
    EXPECT_EQ(std::tie(end.alive, end.fallen), std::tuple(2, 6));
    EXPECT_GE(end.score, fought.score + kSurvivalPoints);
    EXPECT_EQ(SysPluginHunter::GetPlayerHunterMapId(), 0);
    EXPECT_EQ(text("BattleInfo/TopBoard/AlivePlayer/AlivePlayerLabel"), "2");
    EXPECT_EQ(text("BattleInfo/TopBoard/DiedPlayer/DiedPlayerLabel"), "6");
    EXPECT_EQ(text("BattleInfo/TimeMsg/TimeLeftLabel"),
              Format::Text(TextId{976000002}, Format::ValueFormat(end.score), Format::ValueFormat(end.gems)));
    EXPECT_TRUE(backed());
}

TEST_F(HuntingGround, EachKindOfObjectGetsItsOwnPopupAndButtons) {
    Match();
    struct Case {
        int type;
        std::vector<std::string> buttons;
    };
    const std::string comingSoon = Format::GetTextData(199000099);
    const Case cases[] = {
        {ObjectType::RUINS, {"Explore"}},
        {ObjectType::RELIC_RECIEVER, {"Give"}},
        {ObjectType::RELIC, {"Collect"}},
        {ObjectType::TREASURE_CHEST, {"Collect"}},
        {ObjectType::DRIFT_CARGO, {"Explore"}},
        {ObjectType::TELEPORT_STATION, {"Teleport"}},
        {ObjectType::RESCUE_BOAT, {"Heal", "Leave"}},
        {ObjectType::BUFF_CORE, {"Collect"}},
        // Not of the hunting ground (a stargate): the general pop-up with a button that does nothing yet.
        {kStargate, {comingSoon}},
    };
    for (const Case& c : cases) {
        MapObjectData object;
        object.id = c.type == kStargate ? kStargateRow : c.type;
        object.type = static_cast<uint8_t>(c.type);
        object.map_x = 1234;
        object.map_y = 567;
        ASSERT_TRUE(MapObjectPopupUIManager::OpenPopupUI(object)) << c.type;
        EXPECT_EQ(Buttons(), c.buttons) << c.type;
        driver.ExpectText("Head/Position", "X:123 Y:56");
    }

    MapObjectPopupUIManager::ClosePopupUI();
    driver.Play("absent Head/Position");
}

TEST_F(HuntingGround, AChestsCollectSendsTheFleetToItOrSaysWhyNot) {
    Match();
    const auto ownFleet = &HunterManager::GetPlayerFleet;
    const Maybe<MarchObjectData> before = ownFleet();
    ASSERT_TRUE(before);
    MapObjectData chest;
    chest.id = chest.type = ObjectType::TREASURE_CHEST;
    chest.map_x = static_cast<int16_t>(before->pos_x + 40);
    chest.map_y = static_cast<int16_t>(before->pos_y);
    ASSERT_TRUE(MapObjectPopupUIManager::OpenPopupUI(chest));
    driver.Play("expect \"Random points\"\n expect Content/DropItemList/Table/Slot6");
    driver.Play("tap \"Buttons > UniversalButton\"\n absent Head/Position");
    driver.Wait(0.5);
    const Maybe<MarchObjectData> sent = ownFleet();
    ASSERT_TRUE(sent);
    EXPECT_EQ(std::pair(sent->to_x, sent->to_y),
              std::pair(static_cast<float>(chest.map_x), static_cast<float>(chest.map_y)));

    // Once the fleet is withdrawn from the match, Collect says why nothing happens, and the pop-up stays.
    HunterManager::Instance()->CancelHunter();
    driver.Wait(0.5);
    ASSERT_TRUE(MapObjectPopupUIManager::OpenPopupUI(chest));
    driver.Play(
        "tap \"Buttons > UniversalButton\"\n expect \"*no longer on the hunting ground*\"\n expect Head/Position");
}

/// The nearest object of that kind that the client knows of on the hunting ground.
Maybe<MapObjectData> Nearest(int type, float x, float y) {
    Maybe<MapObjectData> nearest;
    const auto distance = [&](const MapObjectData& object) {
        return std::hypot(static_cast<float>(object.map_x) - x, static_cast<float>(object.map_y) - y);
    };
    for (int i = 0; i < SysPluginGalaxy::GetMapObjectDataCount(); ++i) {
        const Maybe<MapObjectData> object = SysPluginGalaxy::GetMapObjectDataByIndex(i);
        if (object && object->type == type && (!nearest || distance(*object) < distance(*nearest))) nearest = object;
    }
    return nearest;
}

bool OnTheMap(const MapObjectData& object) {
    const Maybe<MapObjectData> there = SysPluginGalaxy::GetMapObjectData(object.map_x, object.map_y);
    return there && there->type == object.type;
}

// Each button of the ground's objects sends the fleet there, and the object does its part once the fleet arrives:
// the finds are taken for points, a relic counts once it is handed in, a teleport puts the fleet across the ground;
// Heal says why there is nothing to heal, and Leave takes the fleet out of the match. They only flashed their names.
TEST_F(HuntingGround, EachObjectsCommandIsCarriedOutWhereItStands) {
    Match();
    const auto ownFleet = &HunterManager::GetPlayerFleet;
    const auto score = [] { return SysPluginHunter::GetHunterMatchTally().score; };
    // Opens the object's pop-up and taps its button, which closes it and sends the fleet there.
    const auto command = [&](int type, const char* button) {
        const Maybe<MarchObjectData> fleet = ownFleet();
        EXPECT_TRUE(fleet);
        const Maybe<MapObjectData> object = Nearest(type, fleet->pos_x, fleet->pos_y);
        EXPECT_TRUE(object) << type;
        EXPECT_TRUE(MapObjectPopupUIManager::OpenPopupUI(*object));
        driver.Play(fmt::format("tap \"Buttons > {}\"\n absent Head/Position", button));
        driver.Wait(0.5);
        EXPECT_EQ(std::pair(ownFleet()->to_x, ownFleet()->to_y),
                  std::pair(static_cast<float>(object->map_x), static_cast<float>(object->map_y)));
        return *object;
    };

    int before = score();
    const MapObjectData ruins = command(ObjectType::RUINS, "Explore");
    driver.WaitFor("the ruins to be explored", [&] { return !OnTheMap(ruins); }, 300);
    EXPECT_GE(score(), before + 30);

    const MapObjectData relic = command(ObjectType::RELIC, "Collect");
    driver.WaitFor("the relic to be picked up", [&] { return !OnTheMap(relic); }, 300);
    before = score();
    const MapObjectData receiver = command(ObjectType::RELIC_RECIEVER, "Give");
    driver.WaitFor("the relic to be handed in", [&] { return score() >= before + 50; }, 300);
    EXPECT_TRUE(OnTheMap(receiver));

    const MapObjectData station = command(ObjectType::TELEPORT_STATION, "Teleport");
    const auto fromStation = [&] {
        const Maybe<MarchObjectData> fleet = ownFleet();
        return fleet ? std::hypot(fleet->pos_x - station.map_x, fleet->pos_y - station.map_y) : 0.0f;
    };
    // Once the fleet reaches the station, it is on the far side of the ground.
    bool reached = false;
    driver.WaitFor(
        "the fleet to jump across the ground",
        [&] {
            reached = reached || fromStation() < 30;
            return reached && fromStation() > 200;
        },
        300);

    const Maybe<MarchObjectData> fleet = ownFleet();
    const Maybe<MapObjectData> boat = Nearest(ObjectType::RESCUE_BOAT, fleet->pos_x, fleet->pos_y);
    ASSERT_TRUE(boat);
    ASSERT_TRUE(MapObjectPopupUIManager::OpenPopupUI(*boat));
    driver.Play("tap \"Buttons > Heal\"\n expect \"*not damaged*\"\n expect Head/Position");
    driver.Play("tap \"Buttons > Leave\"\n expect \"You leave the hunting ground.\"\n absent Head/Position");
    driver.Wait(1);
    EXPECT_EQ(SysPluginHunter::GetPlayerHunterMapId(), 0);
    EXPECT_FALSE(ownFleet());
    EXPECT_FALSE(HunterUIMgr::Instance);
}

TEST_F(HuntingGround, ThePositionSearchTakesDigitsUpToTheMapsSize) {
    Match();
    driver.Play("tap PosBtn\n expect PosSearchWindow/X");
    const Ref<HunterUIPosSearchWindow> window = hud->PosSearchWindow();
    const Ref<ui::TextInput> x = window->Find<ui::TextInput>("X/Input");
    const std::pair<std::string, std::string> cases[] = {
        {"12a", "12"},     {"-12", "1200"}, {"1201", "1200"}, {"0999", "0999"},
        {"12345", "1200"}, {"", ""},        {"7", "7"},       {"７", "7"},
    };
    for (const auto& [typed, shown] : cases) {
        x->SetValue(typed);
        EXPECT_EQ(x->Value(), shown) << typed;
    }
    // Without a Y the search says so and changes neither input.
    x->SetValue("50");
    driver.Play("tap PosSearchBtn\n expect \"Enter both X and Y.\"");
    EXPECT_EQ(x->Value(), "50");
    driver.Play("tap \"PosSearchWindow > BgBtn\"\n absent PosSearchWindow/X");
}

/// Without the HUD's scene: the parts that stand alone.
class HunterParts : public GalaxyScene {};

TEST_F(HunterParts, ANoticeOfNoMatchChangesNothing) {
    for (const int map : {0, static_cast<int>(SysPluginHunter::GetHunterSysMapId())}) {
        HunterManager::OnRespHunterNotify(map, 100, 100);
        driver.Wait(1);
        EXPECT_FALSE(HunterUIMgr::Instance) << map;
        driver.Play("expect Base");
    }
}

TEST_F(HunterParts, TheInformationListsComeFromTheDesignerTables) {
    HunterManager& hunter = *HunterManager::Instance();
    EXPECT_EQ(&hunter.GetIntroItemInfoList(), &hunter.GetIntroItemInfoList());
    ASSERT_EQ(hunter.GetIntroItemInfoList().size(), 2u);
    EXPECT_EQ(hunter.GetIntroItemInfoList()[0].m_Title, "How to play");

    std::vector<std::string> units;
    for (const HunterInfoUnitItemInfo& unit : hunter.GetUnitItemInfoList()) units.push_back(unit.m_Title);
    EXPECT_EQ(units, (std::vector<std::string>{"Ruins", "Relic Receiver", "Relic", "Treasure Chest", "Rival Hunter",
                                               "Drifting Cargo", "Teleport Station", "Rescue Boat", "Power Core"}));

    EXPECT_FALSE(hunter.GetRewardItemInfoList(1915));
    hunter.DetectRewardItemInfoListMap();
    const std::vector<HunterInfoRewardItemInfo> round = *hunter.GetRewardItemInfoList(1915);
    ASSERT_EQ(round.size(), 4u);
    for (uint8_t i = 0; i < round.size(); ++i) {
        EXPECT_EQ(round[i].m_ItemIndex, i);
        EXPECT_EQ(round[i].m_TitleType, 0);
        EXPECT_FALSE(round[i].m_ListItemID.empty());
    }
    EXPECT_EQ(round[3].m_StartRank, 4);
    EXPECT_EQ(round[3].m_EndRank, 10);
    EXPECT_EQ(hunter.GetRewardItemInfoList(1916)->front().m_TitleType, 1);
    EXPECT_FALSE(hunter.GetRewardItemInfoList(56));

    EXPECT_EQ(HunterManager::EffectPath(13), "bigmap/Prefabs/Resource_map/fx_Hunting_013");
    EXPECT_EQ(HunterManager::EffectPath(1), "bigmap/Prefabs/Resource_map/fx_Hunting_001");
}

class HunterBuffList : public testing::Test {
protected:
    Driver driver{Driver::Bare()};
};

TEST_F(HunterBuffList, ABuffRowShowsItsRatioInPerCentAndSixRowsScroll) {
    driver.Show("UI/Scenes/Hunter/HunterUI");
    const Ref<HunterUIBuffList> list = Node::FindInWorld("BuffList")->GetComponent<HunterUIBuffList>();
    list->SetUp();
    list->ShowBuffListObj(true);
    std::vector<Maybe<HunterUIBuffInfo>> infos;
    for (const float ratio : {0.25f, 1.5f, -0.1f, 1.0f, 0.0f, 0.5f})
        infos.push_back(HunterUIBuffInfo{0, "Buff", ratio});
    list->SetBuffList(true, infos);
    std::vector<std::string> shown;
    for (const auto& item : list->Items()) shown.push_back(item->Find<ui::Label>("BuffRatioLabel")->Text());
    EXPECT_EQ(shown, (std::vector<std::string>{"25", "0%", "0%", "100", "0", "50"}));
    // Six rows scroll; five fit.
    const Ref<Node> scroll = list->Find("Menu/ScrollView");
    EXPECT_TRUE(scroll->GetComponent<ui::ScrollView>()->IsEnabled());
    infos.pop_back();
    list->SetBuffList(true, infos);
    EXPECT_FALSE(scroll->GetComponent<ui::ScrollView>()->IsEnabled());
    EXPECT_EQ(list->Items().size(), 6u);
    EXPECT_FALSE(list->Items().back()->IsActiveInHierarchy());
}

}  // namespace
