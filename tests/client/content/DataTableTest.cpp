/*
 * Checks how data tables are read, looked up and turned into derived lists and core records. A
 * test either hands JSON text straight to the one DataTableManager instance or writes table files
 * and lets the first lookup read them. With files, ReadEachOnFirstUse comes before the lookup: it
 * leaves a table Deferred until a getter asks for one of its rows. The manager and its DataState
 * outlive a test, so a test loads the rows it needs or clears the state before it counts tables.
 */
#include <gmock/gmock.h>

#include "client/content/tables/DataTableLoader.h"
#include "client/content/tables/TableLoading.h"
#include "core_api/records/MapRecords.h"
#include "harness/ExpectedError.h"
#include "platform/base/Files.h"
#include "support/CoreSession.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void Load(EnumDataTables table, std::string_view json) {
    DataTableManager::Instance().LoadIntoTable(table, json);
}

ReadDataState StateOf(EnumDataTables table) {
    return DataTableManager::Instance().DataState[static_cast<size_t>(table)];
}

/// A content folder of the test's own that holds the built texts: where it writes its tables.
engine::Path OwnTables() {
    // The built texts are read before the content root moves, because StreamingFolder() follows
    // the root and afterwards names a folder of the test's own.
    const std::string texts = engine::ReadTextFile(engine::StreamingFolder() / "TestData/json/TextData.json");
    engine::SetContentRoot(engine::DataFolder() / "content");
    const engine::Path tables = engine::StreamingFolder() / "TestData/json";
    engine::WriteFile(tables / "TextData.json", texts);
    return tables;
}

TEST(DataTables, EachTableIsReadWhenFirstLookedAtAndOneThatCannotBeReadIsNamedToThePlayerOnce) {
    CoreSession session;
    session.CreateHub();
    const engine::Path tables = OwnTables();
    engine::WriteFile(tables / "SoundData.json", R"([{"ID":1005,"FileName":"Click"}])");
    // The array lacks its closing bracket, so the text is no valid JSON and the read of CashData
    // must fail.
    engine::WriteFile(tables / "CashData.json", R"([{"ID":7})");
    DataTableLoader::ReadEachOnFirstUse();
    EXPECT_EQ(StateOf(EnumDataTables::SoundData), ReadDataState::Deferred);

    EXPECT_EQ(DataTableManager::GetSoundData(1005).FileName, "Click");
    EXPECT_EQ(StateOf(EnumDataTables::SoundData), ReadDataState::HaveLoad);
    EXPECT_EQ(StateOf(EnumDataTables::CashData), ReadDataState::Deferred);
    {
        const ExpectedError unreadable("CashData");
        // A row with ID 0 is the default one that a lookup gives when it has nothing to return.
        // The second lookup must add no message, which is why the count below stays at 2.
        EXPECT_EQ(DataTableManager::GetCashData(7).ID, 0);
        EXPECT_EQ(DataTableManager::GetCashData(7).ID, 0);
        EXPECT_EQ(unreadable.Count(), 2) << "the reader's line and the player's message, once";
    }
    EXPECT_EQ(StateOf(EnumDataTables::CashData), ReadDataState::ReadError);
    EXPECT_THAT(session.serverErrors, ElementsAre(HasSubstr("the table CashData cannot be read")));
}

TEST(DataTables, ATableIsReadAgainWhereItsFileOrItsRowsHaveChangedSince) {
    CoreSession session;
    session.CreateHub();
    const engine::Path tables = OwnTables();
    engine::WriteFile(tables / "SoundData.json", R"([{"ID":1005,"FileName":"Click"}])");
    engine::WriteFile(tables / "LevelFlag.json", R"([{"ID":5,"Open":1}])");
    int reads = 0;
    // The comparison yields a bool, so a log line that names the file as loaded adds 1 and another
    // line adds 0.
    const engine::LogListener listener([&reads](engine::LogLevel, std::string_view line) {
        reads += line.find("SoundData.json LOADED") != line.npos;
        return false;
    });
    // Marks the tables for reading on first use and then looks a row up, so the file is read here
    // only if the manager finds that what it holds is out of date.
    const auto soundOnReading = [] {
        DataTableLoader::ReadEachOnFirstUse();
        return DataTableManager::GetSoundData(1005).FileName;
    };

    EXPECT_EQ(soundOnReading(), "Click");
    EXPECT_EQ(soundOnReading(), "Click");
    EXPECT_EQ(StateOf(EnumDataTables::SoundData), ReadDataState::HaveLoad);
    EXPECT_EQ(reads, 1) << "the same bytes are not read again";

    engine::WriteFile(tables / "SoundData.json", R"([{"ID":1005,"FileName":"Tap"}])");
    EXPECT_EQ(soundOnReading(), "Tap");
    EXPECT_EQ(reads, 2);

    EXPECT_TRUE(DataTableManager::GetLevelFlagData(5));
    // This changes the rows in memory while the file's bytes stay the same. Comparing the bytes
    // alone would keep the closed switch, so changed rows must also lead to a new read, which
    // brings back Open 1.
    DataTableManager::SetLevelFlag(5, false);
    DataTableLoader::ReadEachOnFirstUse();
    EXPECT_TRUE(DataTableManager::GetLevelFlagData(5)) << "a switch set in play is not the file's, which is read again";
}

TEST(DataTables, ASwitchSetBeforeItsTableIsReadKeepsTheRestOfTheTable) {
    const CoreSession session;
    DataTableLoader::ReadEachOnFirstUse();
    constexpr uint32_t kUnlisted = 999;
    // Setting a switch has to read the deferred table first. If it merely put 999 into an empty
    // table, DailyReward would be lost to the lookup below.
    DataTableManager::SetLevelFlag(kUnlisted, true);
    EXPECT_TRUE(DataTableManager::GetLevelFlagData(kUnlisted));
    EXPECT_TRUE(DataTableManager::GetLevelFlagData(LevelFlagENUM::DailyReward)) << "open in the content's table";
}

TEST(DataTables, TheFirstRowOfAKeyWinsAndAMissingKeyGivesADefault) {
    // The null entry is skipped, and the second row with key 7 is dropped, so Diamond stays 1.
    Load(EnumDataTables::CashData, R"([{"ID":7,"Diamond":1}, null, {"ID":7,"Diamond":2}])");
    EXPECT_EQ(DataTableManager::GetCashData(7).Diamond, 1);
    EXPECT_EQ(DataTableManager::GetCashData(8).ID, 0);

    // The first argument names the column that serves as key: the row is found under its CashID
    // 40, not under its ID 1.
    const auto byProduct = DataTableManager::LoadData<int, Designer_CashData>("CashID", R"([{"ID":1,"CashID":40}])");
    EXPECT_EQ(byProduct->at(40).ID, 1);
}

TEST(DataTables, AFaultyFileLeavesItsTableEmptyAndUnloaded) {
    // From no table read, as in a process of its own: the sessions of earlier tests in this one read them all.
    DataTableManager::Instance().DataState = {};
    // One fault per text: a member the row lacks, a string for a number, a fraction, a null, and
    // an unclosed array. The first text has a good row 7 ahead of the bad one, so the lookup also
    // proves that no half-read table stays behind.
    for (const char* json : {R"([{"ID":7},{"Id":8}])", R"([{"ID":"7"}])", R"([{"ID":7,"Diamond":0.5}])",
                             R"([{"ID":7,"Diamond":null}])", R"([{"ID":7})"}) {
        EXPECT_ANY_THROW(Load(EnumDataTables::CashData, json)) << json;
        EXPECT_EQ(DataTableManager::GetCashData(7).ID, 0);
    }
    EXPECT_EQ(DataTableManager::Instance().RestUnloadTable(), kDataTableCount);

    // Empty text is reported as an error but does not throw, and the table then counts as loaded:
    // one fewer is left to load.
    const ExpectedError error("JSON FILE EMPTY!");
    Load(EnumDataTables::CashData, "");
    EXPECT_EQ(DataTableManager::Instance().RestUnloadTable(), kDataTableCount - 1);
}

TEST(DataTables, CyclesWrapRoundInFileOrder) {
    // The expected numbers are row IDs. Group 5 holds rows 1 and 2, group 4 holds row 3. After
    // gradation 2 of group 5 comes row 3, and after row 3 the search starts over at row 1. Group 4
    // follows group 5 because the file's order counts, not the size of the number.
    Load(EnumDataTables::CycleData,
         R"([{"ID":1,"CycleGroup":5,"CycleGradation":1}, {"ID":2,"CycleGroup":5,"CycleGradation":2},
                                        {"ID":3,"CycleGroup":4,"CycleGradation":1}])");
    EXPECT_EQ(DataTableManager::GetCycleDataNextGradation(5, 2), 3);
    EXPECT_EQ(DataTableManager::GetCycleDataNextGradation(4, 1), 1);
    EXPECT_EQ(DataTableManager::GetCycleDataNextGroup(5), 3);
    EXPECT_EQ(DataTableManager::GetCycleDataNextGroup(4), 1);
    EXPECT_EQ(DataTableManager::GetCycleDataDayCount(5), 2);
    EXPECT_FALSE(DataTableManager::GetCycleData(9, 1));
}

TEST(DataTables, DerivesPushGroupsAndStarCircles) {
    Load(EnumDataTables::NotificationData, R"([{"ID":9,"Type":3},{"ID":2,"Type":1},{"ID":4,"Type":3}])");
    Load(EnumDataTables::NewObjectArrayData,
         R"([{"ID":1,"Group":1,"CoordinateGroup":6},{"ID":2,"Group":2},{"ID":500,"Group":1}])");
    Load(EnumDataTables::CoordinateGroupData, R"([{"ID":6,"PointX1":30,"PointY1":40}])");
    DataTableManager& tables = DataTableManager::Instance();
    // The derived lists are built here from the loaded rows, so the three loads must come first.
    // Type 3 is the first entry because it comes first in the file, with its rows 9 and 4. Row 1
    // of group 1 names coordinate group 6 and so gets the point (30, 40).
    tables.InitDataTable();
    EXPECT_THAT(tables.m_NotificationType.begin()->second, ElementsAre(9, 4));
    ASSERT_EQ(tables.StarCicleGroup01.size(), 1u);
    EXPECT_EQ(tables.StarCicleGroup01.at(1), Vec2(30, 40));
}

TEST(DataTables, AnObjectRowBecomesTheCoresRecord) {
    // Variable11 lands at index 10 because the record counts from 0. RefreshTime is text in the
    // row and a number in the record, so "600" becomes 600 and a word such as "soon" makes the
    // conversion throw.
    Designer_ObjectData row{
        .ID = 3, .IconName = "mine", .Variable11 = 8, .RefreshTime = "600", .ObjRotation = 90, .PrefabScale4 = 1.5f};
    const ObjectData object = row.ToObjectData();
    EXPECT_EQ(std::tuple(object.m_ID, object.m_IconName.str(), object.m_Variable[10], object.m_RefreshTime,
                         object.m_ObjRotation, object.m_PrefabScale4),
              std::tuple(3, "mine", 8, 600, 90.0f, 1.5f));
    row.RefreshTime = "soon";
    EXPECT_ANY_THROW(row.ToObjectData());
}

}  // namespace
