/*
 * The tests drive the player's economy through the client's facades: buildings and their queues,
 * speed-ups, research, stations, items, buffs, the force field and saving. Each sets its scene
 * with Offline commands, sends a request, and compares the result code and the amounts held before
 * and after. Upgrade and Use hand Answer a callback and return the code it delivers, while
 * Research reads its code from the recorded calls. Skip lets game time pass so that jobs, buffs
 * and stores run their course, and Step gives requests time to be answered.
 */
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/home/SysPluginStation.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "core_api/enums/BuildType.h"
#include "core_api/enums/ResourceType.h"
#include "harness/ExpectedError.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "support/CoreTest.h"

namespace {

constexpr int kIronPack = 1201;
constexpr int kMinuteSpeedUp = 3101;
constexpr int kResearchSpeedUp = 3302;
// The item and the buff it starts share this number: the shield test uses it as an item and then
// expects it as the ID of the running buff.
constexpr int kPeaceShield = 5401;
constexpr int kWarFever = 9001;
constexpr int kBuilderContract = 210;
constexpr int kResourceChoice = 2061;

class Economy : public CoreTest {
protected:
    // Resources and items are read through the same call, so a ResourceType value and an item id
    // are equally good here.
    static int Held(int id) { return core_api::GamePlayer_GetResourceValue(id); }
    static int Upgrade(int area, int slot) {
        return Answer([=](auto answer) { return SysPluginHome::Home_Upgrade(area, slot, false, answer); });
    }
    // The choices are a bit mask with one bit for an option: 0b100 picks the third. Items that
    // offer no choice are used with 0.
    static int Use(int item, int count, int choices = 0) {
        return Answer([=](auto answer) { core_api::GamePlayer_UseItem(item, count, answer, choices); });
    }
    static int Research(int tech) {
        EXPECT_TRUE(SysPluginTech::TechResearch(tech, Calls<int, int>::Callback(), false));
        Step(2);
        // Entry 0 is this request's answer only if Callback() begins with an empty record, since
        // one test calls this four times; the check of the answered technology would show an older
        // one.
        const auto [answered, result] = Calls<int, int>::all.at(0);
        EXPECT_EQ(answered, tech);
        return result;
    }
};

TEST_F(Economy, CancellingRefundsEverythingAndLeavesTheLevel) {
    const int iron = Held(ResourceType::IRON);
    ASSERT_EQ(Upgrade(1, 1), kResultSuccess);
    // Without a price taken here, the refund below would hold even if cancelling gave nothing
    // back.
    ASSERT_LT(Held(ResourceType::IRON), iron);
    EXPECT_EQ(Answer([](auto answer) { return SysPluginHome::Home_Cancel(1, 1, answer); }), kResultSuccess);
    // An hour passes so that a job which was cancelled in name only would finish and raise the
    // level.
    Skip(3600);
    EXPECT_EQ(Held(ResourceType::IRON), iron);
    EXPECT_EQ(SysPluginHome::GetBuildingLV(BuildType::GOVERNMENT_CENTER), 1);
}

TEST_F(Economy, OnlyAFittingSpeedUpShortensAJob) {
    ASSERT_EQ(Upgrade(1, 1), kResultSuccess);
    // A speed-up names its job by id, and the id exists once the upgrade has been accepted.
    const int job = SysPluginSequence::GetSequenceData(SequenceType::BUILD)->id;
    const auto speedUp = [job](int item) {
        return Answer([=](auto answer) { return SysPlugin::SpeedUp(SequenceType::BUILD, job, item, 1, answer); });
    };
    const int held = Held(kMinuteSpeedUp);
    EXPECT_EQ(speedUp(kResearchSpeedUp), GameResult::ITEM_NOT_USABLE);
    EXPECT_EQ(speedUp(kMinuteSpeedUp), kResultSuccess);
    EXPECT_EQ(Held(kMinuteSpeedUp), held - 1);
    // No time is skipped before this, so one item has to cover all that was left of the job and
    // finish it at once.
    EXPECT_EQ(SysPluginHome::GetBuildingLV(BuildType::GOVERNMENT_CENTER), 2);
}

TEST_F(Economy, AContractOpensTheSecondBuildQueue) {
    Offline("SetBuilding", BuildType::GOVERNMENT_CENTER, 2);
    // Slot 7 occupies the first queue, which is why slot 8 is refused until the contract has been
    // used. Its job then has to appear under BUILD2, not BUILD.
    ASSERT_EQ(Upgrade(1, 7), kResultSuccess);
    EXPECT_EQ(Upgrade(1, 8), GameResult::BUILD_QUEUE_BUSY);
    Offline("Give", kBuilderContract, 1);
    ASSERT_EQ(Use(kBuilderContract, 1), kResultSuccess);
    EXPECT_EQ(Upgrade(1, 8), kResultSuccess);
    EXPECT_TRUE(SysPluginSequence::GetSequenceData(SequenceType::BUILD2));
}

TEST_F(Economy, TheStartingBuildingsLeadToTheTopCommandCentre) {
    // The arguments are pairs of id and amount. Two billion is near the top of an int,
    // 2,147,483,647, so that the price of a whole base can be paid without running short.
    Offline("SetAmount", 1, 2'000'000'000, 2, 2'000'000'000, 3, 2'000'000'000, 4, 2'000'000'000);
    Offline("SetAmount", ResourceType::CREDIT, 2'000'000'000);
    // Each pass sends what can be built now, and a pass that sends nothing ends the loop. Starting
    // at 1 lets the first pass run, and the steps between passes let the upgrades of one pass open
    // those of the next.
    for (int sent = 1; sent > 0; Step(2)) {
        sent = 0;
        // Each pair is an area and its last slot, so a pass looks at 15 + 9 + 16 = 40 slots; those
        // with nothing standing are passed over.
        for (const auto [area, slots] : {std::pair{1, 15}, {2, 9}, {7, 16}}) {
            for (int slot = 1; slot <= slots; ++slot) {
                const Maybe<BuildSlotInfo> standing = SysPluginHome::GetBuildSlotInfo(area, slot);
                if (!standing) continue;
                // The levels of a building have consecutive ids, so the next level is one further.
                // At the top level the check below has to refuse that id, or the loop would not
                // end.
                const int next = standing->data_id + 1;
                if (SysPluginHome::IsCanBuildByBuild(next, nullptr)) {
                    // The call's own return value is what gets counted, as no callback is given.
                    // No time is skipped between passes, so these upgrades, sent with true where
                    // Upgrade sends false, must be done within two steps.
                    sent += SysPluginHome::Home_Upgrade(area, slot, true, nullptr);
                }
            }
        }
    }
    EXPECT_EQ(SysPluginHome::GetBuildingLV(BuildType::GOVERNMENT_CENTER),
              SysPluginHome::GetBuildMaxLv(BuildType::GOVERNMENT_CENTER));
}

TEST_F(Economy, AStationFillsToItsLimitAndPaysOnce) {
    constexpr int kMineSlot = 5;
    constexpr int kFullStore = 3600;
    const auto collect = [] {
        return Answer([](auto answer) { return SysPluginStation::GatherStation(7, kMineSlot, true, answer); });
    };
    // Five hours are 18,000 seconds, long enough for the mine to reach its limit; what comes out
    // is still just 3600 iron.
    Skip(5 * 3600);
    const int iron = Held(ResourceType::IRON);
    const int helium = Held(ResourceType::HE3);
    EXPECT_EQ(collect(), kResultSuccess);
    EXPECT_NE(collect(), kResultSuccess);
    // Checked after both attempts, so a second payment would show up here as well as in the second
    // result.
    EXPECT_EQ(Held(ResourceType::IRON), iron + kFullStore);
    EXPECT_EQ(Held(ResourceType::HE3), helium);
}

TEST_F(Economy, WhatAPlantPaysOutAsItsUpgradeFinishesCountsAsCollected) {
    constexpr int kMineSlot = 5;
    constexpr int kCollectFromPlants = 204;
    Offline("SetBuilding", BuildType::GOVERNMENT_CENTER, 5);
    Skip(3600);
    const Maybe<QuestInfo> quest = SyspluginQuest::GetQuestInfo(kCollectFromPlants);
    ASSERT_TRUE(quest);
    const int counted = quest->m_Count;
    const int iron = Held(ResourceType::IRON);
    ASSERT_EQ(Upgrade(7, kMineSlot), kResultSuccess);
    // The price has to be known apart from the income, because both change the same amount of
    // iron.
    const int paid = iron - Held(ResourceType::IRON);
    Skip(3600);
    // With 5000 iron at first, a price of 800 and 4700 at the end, the plant paid 4700 + 800 -
    // 5000 = 500. This takes the plant to be the one source of iron during the hour.
    const int collected = Held(ResourceType::IRON) + paid - iron;
    ASSERT_GT(collected, 0);
    EXPECT_EQ(SyspluginQuest::GetQuestInfo(kCollectFromPlants)->m_Count, counted + collected);
}

TEST_F(Economy, ResearchGoesInOrderSurvivesARestartAndGivesItsBonus) {
    constexpr int kBuildSpeed = 201;
    const int construction = SysPluginTech::GetTechFirstLvDataByGroup(1)->m_ID;
    const int follower = SysPluginTech::GetTechFirstLvDataByGroup(2)->m_ID;
    const float before = SysPluginBuff::GetBuffTotalValue(kBuildSpeed);
    EXPECT_EQ(Research(follower), GameResult::TECH_NEED_TECH);
    // The id after a technology's first level is its second level, which is refused while the
    // first is missing.
    EXPECT_EQ(Research(construction + 1), GameResult::TECH_NOT_NEXT_LEVEL);
    ASSERT_EQ(Research(construction), kResultSuccess);
    // The restart comes while the research is still running, so the job has to be read back from
    // what was saved and then finish by itself.
    Restart();
    EXPECT_FALSE(SysPluginTech::GetPlayerTechInfoByTechID(construction));
    Skip(60);
    EXPECT_GT(SysPluginBuff::GetBuffTotalValue(kBuildSpeed), before);
    // The same request was refused at the start for want of the first technology, so its success
    // shows that the restored job really counted.
    EXPECT_EQ(Research(follower), kResultSuccess);
}

TEST_F(Economy, ItemsAreTakenOnlyWhenTheirUseSucceeds) {
    const int iron = Held(ResourceType::IRON);
    EXPECT_EQ(Use(kIronPack, Held(kIronPack) + 1), GameResult::ITEM_AMOUNT_INVALID);
    EXPECT_EQ(Use(kIronPack, -1), GameResult::BASIC_INVALID);
    EXPECT_EQ(Use(kIronPack, 2), kResultSuccess);
    // Two packs give 1000 each. The sum also shows that the two refused uses above paid nothing.
    EXPECT_EQ(Held(ResourceType::IRON), iron + 2000);

    Offline("Give", kResourceChoice, 1);
    // None chosen, two chosen at once, and a tenth option are all refused. The single item given
    // has to survive these attempts, or the valid choice after them would have nothing to use.
    for (const int choices : {0, 0b11, 1 << 9}) EXPECT_NE(Use(kResourceChoice, 1, choices), kResultSuccess);
    EXPECT_EQ(Use(kResourceChoice, 1, 0b100), kResultSuccess);
    EXPECT_EQ(Held(1302), 1);
    EXPECT_EQ(Held(kResourceChoice), 0);
}

TEST_F(Economy, AShieldWaitsForWarFeverToEndAndThenRunsOut) {
    constexpr int kShieldGroup = 964;
    // Static because the callback is a plain function pointer and so cannot capture a local
    // variable.
    static int heard = 0;
    Hub().Buff->Add_Buff_UpdateCallByGroup(kShieldGroup, +[](int) { ++heard; });
    Offline("AddBuff", kWarFever);
    EXPECT_EQ(Use(kPeaceShield, 1), GameResult::ITEM_SHIELD_IN_WAR_FEVER);
    Skip(900);
    EXPECT_EQ(Use(kPeaceShield, 1), kResultSuccess);
    EXPECT_EQ(SysPluginBuff::GetBuffInfoByBuffGroup(kShieldGroup, false)->ID, kPeaceShield);
    // Eight hours and one second, so that the check falls just after the shield's end and not on
    // it.
    Skip(8 * 3600 + 1);
    EXPECT_FALSE(SysPluginBuff::HasSameGroupBuff(kShieldGroup));
    // The refused use must not be announced, and the shield's whole life brings a single call.
    EXPECT_EQ(heard, 1);
}

TEST_F(Economy, AFireWearsTheForceFieldDownUntilItIsPutOutForCredits) {
    const int whole = SysPluginHome::Forcefield_GetValue();
    const int credits = Held(ResourceType::CREDIT);
    Offline("DamageBase", 100, 600);
    Skip(60);
    EXPECT_EQ(Answer([](auto answer) { return SysPluginHome::Forcefield_Outfire(answer); }), kResultSuccess);
    const int left = SysPluginHome::Forcefield_GetValue();
    // The blow itself takes 100, so anything below that was burnt away during the minute before
    // the fire was put out.
    EXPECT_LT(left, whole - 100);
    Skip(60);
    EXPECT_EQ(SysPluginHome::Forcefield_GetValue(), left);
    EXPECT_EQ(Held(ResourceType::CREDIT), credits - 50);
}

TEST_F(Economy, WhatCannotBeSavedIsNeitherConfirmedNorKept) {
    const int iron = Held(ResourceType::IRON);
    for (const std::string& file : engine::ListFiles(engine::DataFolder())) {
        // A directory that is not empty now stands at the path with .next added to each save's
        // name, where no file can be created and which a plain remove cannot clear. This makes
        // saving fail without touching the existing saves.
        if (file.ends_with(".save")) std::filesystem::create_directories(engine::DataFolder() / (file + ".next/full"));
    }
    // Static, so that it outlives the test's body and still matches such lines if they are logged
    // during the teardown.
    static const engine::LogListener quiet(
        [](engine::LogLevel, std::string_view line) { return line.starts_with("The game could not be saved"); });
    EXPECT_EQ(Upgrade(1, 1), GameResult::BASIC_ERROR);
    EXPECT_EQ(Held(ResourceType::IRON), iron);
    EXPECT_FALSE(SysPluginSequence::GetSequenceData(SequenceType::BUILD));
}

TEST_F(Economy, AnItemTextWhosePatternIsFaultyIsStillShownAsItIs) {
    // A table whose "used" text asks for a value that the toast does not have.
    std::string texts = engine::ReadTextFile(engine::StreamingFolder() / "TestData/json/TextData.json");
    // The text ends before the row's closing brace, so whatever follows in the row stays as it is
    // and the table remains valid JSON after the replacement.
    const std::string used = R"({"ID":199000018,"EN":"Used {0}.")";
    const size_t at = texts.find(used);
    ASSERT_NE(at, std::string::npos);
    texts.replace(at, used.size(), R"({"ID":199000018,"EN":"Used {0} of {1}.")");
    DataTableManager::Instance().LoadIntoTable(EnumDataTables::TextData, texts);
    toasts.clear();

    // Declared before the item is used, since the faulty pattern is reported as an error while the
    // toast is made.
    const ExpectedError faulty("cannot be filled");
    bool answered = false;
    EXPECT_TRUE(SysPluginResource::Instance()->UseItem(
        kIronPack, 1,
        SysPluginResource::UseItemCallback::Ownerless([&](int, int, int, std::span<const int>) { answered = true; })));
    // The callback writes to a local variable by reference, so the test has to wait for it before
    // that variable goes away.
    StepUntil([&] { return answered; });
    EXPECT_THAT(toasts, testing::Contains("Used {0} of {1}."));
}

}  // namespace
