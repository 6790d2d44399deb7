#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/records/MapObjectData.h"
#include "client/core_bridge/records/TroopInfo.h"
#include "client/core_bridge/records/VIPData.h"
#include "core_api/Session.h"
#include "core_api/enums/ResourceType.h"
#include "harness/ExpectedError.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Label.h"
#include "support/CoreTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Data : public CoreTest {
protected:
    static void Feed(const char* table, const std::string& rows) {
        ASSERT_STREQ(core_api::GameData_LoadTable(table, ("<Table>" + rows + "</Table>").c_str()), nullptr);
    }
};

TEST_F(Data, ConstantsReadAsNumbersListsAndTexts) {
    Feed("ModulusData",
         "<Row m_ID='1' m_Value='2.5'/><Row m_ID='2602' m_Value='500,20'/><Row m_ID='2603' m_Value='900'/>");
    EXPECT_EQ(SysPluginData::GetModulusValue(1), 2.5f);
    EXPECT_EQ(SysPluginData::GetModulusValue(2602, 1), 20);
    EXPECT_EQ(SysPluginData::GetModulusValue(2602, 2), 0) << "a row with fewer values reads as 0 past them";
    EXPECT_EQ(SysPluginData::GetModulusValue(7, 3), 0);
    EXPECT_EQ(SysPluginData::GetModulusData(7), "");
    EXPECT_EQ(SysPluginData::CalScoutCostValue(ObjectType::PLAYER_BASE, 3), 440);
    EXPECT_EQ(SysPluginData::CalScoutCostValue(ObjectType::LEAGUE_GATE, 3), 900);
}

TEST_F(Data, DropListsComeInParallelAndAnUnknownGroupIsEmpty) {
    Feed("DropData", "<Row m_ID='5' m_RandomTimes='1' m_ItemID='1 2 3' m_ItemCount='10 20 30' m_Weight='7 8 9'/>");
    std::vector<int> ids, counts, equipment, equipmentCounts, weights;
    SysPluginData::GetDropListArrayByDropGroupID(5, ids, counts, equipment, equipmentCounts);
    EXPECT_THAT(ids, ElementsAre(1, 2, 3));
    EXPECT_THAT(counts, ElementsAre(10, 20, 30));
    SysPluginData::GetDropRandPro(5, 2, weights);
    EXPECT_THAT(weights, ElementsAre(7, 8));
    SysPluginData::GetDropListArrayByDropGroupID(6, ids, counts, equipment, equipmentCounts);
    EXPECT_THAT(ids, IsEmpty());
}

TEST_F(Data, ItemsAreFoundByIdAndByType) {
    Feed("ItemData", "<Row m_ID='900' m_ResourceType='31' m_IconName='clock'/><Row m_ID='901' m_ResourceType='32'/>");
    EXPECT_EQ(SysPluginData::GetItemData(900)->GetIconPath(), "Icons/Item/clock");
    EXPECT_FALSE(SysPluginData::GetItemData(902));
    EXPECT_THAT(QueryList(&SysPluginData::GetItemListByResType, 32), ElementsAre(901));

    EXPECT_EQ(ResourceType::GetSpriteName(ResourceType::WAITING_TIME_DEDUCTION_BUILD), "icon_time");
    EXPECT_EQ(ResourceType::GetSpriteName(900), "icon_con_item");
    EXPECT_EQ(ResourceType::GetSpriteName(902), "");
    EXPECT_EQ(ResourceType::GetResType(ResourceType::GetSpriteName(ResourceType::IRON_COUPON)), ResourceType::IRON);
}

TEST_F(Data, AUnitKeepsItsKindOfModelPath) {
    Feed("ShipData", "<Row m_ID='1' m_PrefabResPathHigh='1000'/>");
    Feed("NpcData", "<Row m_ID='1' m_PrefabResPathHigh='Npc/Raider'/>");
    EXPECT_EQ(SysPluginData::GetUnitData(1, true)->GetResPathHigh(), "DiyShip/3D/Ship_1000/1000");
    EXPECT_EQ(SysPluginData::GetUnitData(1, false)->GetResPathHigh(), "Npc/Raider");
}

TEST_F(Data, AMonstersTimeCountsDownUntilItsValueChanges) {
    MapObjectData monster;
    monster.value = 40000 << 16 | 2500;
    int time = 0;
    int hp = 0;
    monster.GetMonsterValue(time, hp);
    Skip(100);
    monster.GetMonsterValue(time, hp);
    EXPECT_NEAR(time, 39900, 1);
    EXPECT_EQ(hp, 2500);
    monster.value = 600 << 16;
    monster.GetMonsterTime(time);
    EXPECT_EQ(time, 600);
}

TEST(Records, ATroopOwnsItsLists) {
    uint16_t ships[] = {40000, 2};
    core_api::TroopInfoPlugin lent;
    lent.m_ShipArraySize = 2;
    lent.m_ShipArray = ships;
    lent.m_CaptainArraySize = 5;
    const TroopInfoPlugin troop(lent);
    ships[0] = 0;
    EXPECT_THAT(troop.ShipArray(), ElementsAre(40000, 2));
    EXPECT_EQ(troop.m_CaptainArraySize, 0);
}

TEST(Records, AVipLevelNamesItsNewBuffsExactly) {
    VIPData level;
    EXPECT_THAT(level.ParserNewBuff(), IsEmpty());
    level.m_NewSign = "3;5";
    EXPECT_TRUE(level.IsNewBuff("5"));
    EXPECT_FALSE(level.IsNewBuff("35"));
}

using Texts = CoreTest;

TEST_F(Texts, ResultCodesShowTheirTextOrNothing) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {kResultSuccess, {}},
        {GameResult::BASIC_CHECK_SUCCESS, {}},
        // A refused request says that it was not done.
        {GameResult::BASIC_FAIL, {"That is not possible right now."}},
        {GameResult::BASIC_ERROR, {"That is not possible right now."}},
        {GameResult::BASIC_INVALID, {"That request is not valid."}},
        {21404, {}},
        {GameResult::GUILD_DISMISSED, {}},
        {GameResult::BUILD_QUEUE_BUSY, {"Your construction crews are busy."}},
        {20802, {"You do not have enough resources."}},
        {9876, {"That could not be done (error 9876)."}},
    };
    for (const auto& [code, shown] : cases) {
        toasts.clear();
        SysPlugin::ShowResultCode(code);
        EXPECT_EQ(toasts, shown) << code;
    }
}

TEST_F(Texts, ALanguageWithoutATextFallsBackOnEnglish) {
    constexpr const char* kEnglishReset = "Resets daily at 00:00 UTC";
    for (const auto& [code, channel, name, reset] : {std::tuple{"DE", 9, "Deutsch", "Täglicher Reset um 00:00 UTC"},
                                                     {"AE", 19, "", kEnglishReset},
                                                     {"??", 4, "English", kEnglishReset}}) {
        SysPlugin::Sys_SetLanguage(code);
        EXPECT_EQ(SysPlugin::Sys_GetLanguage_Channel(), channel);
        EXPECT_EQ(SysPlugin::Sys_GetLanguage_ChannelName(), name);
        EXPECT_EQ(SysPlugin::GetResetTimeUI(), reset) << code;
    }
    EXPECT_EQ(Hub().GetGuildLanguageTexts().at(1), "English");
    EXPECT_EQ(Hub().GetSystemSettingLanguageTexts().size() + 1, Hub().GetGuildLanguageTexts().size());
}

TEST_F(Texts, ATemplatesWordsShowInThePlayersLanguageOrAsWritten) {
    // The galaxy's tools write "Search".
    Translate("DE", {{"Search", "Suchen!"}});

    const auto shown = [] {
        const Ref<Node> root = engine::Templates::Build(
            {"words.xml", R"(<Label text="Search"><Label name="Other" text="Written nowhere else"/></Label>)"});
        const std::string words =
            root->GetComponent<ui::Label>()->Text() + " / " + root->Find<ui::Label>("Other")->Text();
        root->DestroyNow();
        return words;
    };
    for (const auto& [language, words] : {std::pair{"DE", "Suchen! / Written nowhere else"},
                                          {"AE", "Search / Written nowhere else"},
                                          {"EN", "Search / Written nowhere else"}}) {
        SysPlugin::Sys_SetLanguage(language);
        EXPECT_EQ(shown(), words) << language;
    }
}

// A designers' tool keeps its words as written in every language, where a word that the game translates elsewhere
// showed translated and the rest in English, and all in English once the tool was opened alone.
TEST_F(Texts, AToolsSceneKeepsItsWordsAsWritten) {
    Translate("DE", {{"Search", "Suchen!"}});
    SysPlugin::Sys_SetLanguage("DE");
    const auto shown = [](std::string_view scene) {
        const std::vector<Ref<Node>> roots = engine::Templates::BuildScene({"tool.xml", std::string(scene)});
        const std::string words = roots.front()->GetComponent<ui::Label>()->Text();
        for (const Ref<Node>& root : roots) root->DestroyNow();
        return words;
    };
    EXPECT_EQ(shown(R"(<Scene words="as written"><Label text="Search"/></Scene>)"), "Search");
    EXPECT_EQ(shown(R"(<Scene><Label text="Search"/></Scene>)"), "Suchen!");
    SysPlugin::Sys_SetLanguage("EN");
}

TEST_F(Texts, AMissingTextIsEmptyAndReported) {
    EXPECT_EQ(SysPlugin::Sys_GetTextData(0), "");
    const ExpectedError reported("777777777 null DataPtr");
    EXPECT_EQ(SysPlugin::Sys_GetTextData(777777777), "");
}

}  // namespace
