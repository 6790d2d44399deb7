/*
 * Makes an offline game file mails, either by playing out marches and freight or by handing the
 * core ready-made records, and checks what the typed report objects read from them. A test takes
 * the id of the newest mail in a box, asks SysPluginMail for the object of the matching type and
 * compares its getters with literals or with galaxy, guild and player data. Asking for an id as
 * another type is expected to give an empty pointer. Several tests then delete the mail while
 * still holding its object, because the getters must turn blank once the record is gone. An id has
 * to be taken before the next mail lands in the same box.
 */
#include <string>
#include <utility>
#include <vector>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/facades/GalaxyTest.h"
#include "client/mail/ReportUtil.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BackStageMailInfo.h"
#include "client/mail/reports/BaseWarBattleReportPlayerList.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMailMember.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/mail/reports/DetectReport.h"
#include "client/mail/reports/GuildMailInfo.h"
#include "client/mail/reports/MiningReport.h"
#include "client/mail/reports/PersionalMailInfo.h"
#include "client/mail/reports/SystemMailInfo.h"
#include "client/mail/reports/TransportReport.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/GuildEnums.h"
#include "platform/assets/Resources.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

using MailType = SysPluginMail::MailType;

// The id under which the tests expect the ally's freight and the letters of neighbour 0 to arrive;
// it must also be found among the guild's members.
constexpr int64_t kLeader = 900'000'001;
// The id expected for the neighbour that is moved as kRival, both on the map and in the reports
// about its base.
constexpr int64_t kRivalId = 900'000'002;

// Shared ground for the report tests: a galaxy whose mail is cleared before the test acts, so the
// newest mail of a box is one the test caused.
class ReportProxy : public GalaxyTest {
protected:
    // The base set-up runs first, since the clearing is a call into the offline game it prepares.
    // Fixtures derived from this one call it before they start their own marches.
    void SetUp() override {
        GalaxyTest::SetUp();
        Offline("ClearMail");
    }

    /// The newest mail of that box, which ends the core's list.
    static uint32_t Newest(MailType box) {
        // Asks for the stretch from count - 1 to count, so a box of three mails is queried with 2
        // and 3 and the first id returned is the last mail. For an empty box the query starts at
        // -1; an empty answer becomes 0, which the tests treat as an id like any other, so a
        // missing mail shows up in the checks that follow.
        const int count = SysPluginMail::GetMailCount(box);
        const std::vector<int> list = QueryList(&SysPluginMail::GetMailList, box, count - 1, count);
        return list.empty() ? 0 : static_cast<uint32_t>(list.at(0));
    }
};

// Freight is run in both directions so that one loop can check the two reports as mirror images:
// sender and receiver swap places while the getters stay the same.
TEST_F(ReportProxy, ATransportReportTellsBothEndsAndIsEmptyOnceGone) {
    Offline("SetBuilding", 111, 1);
    Offline("SetAmount", ResourceType::IRON, 1000);
    Offline("NeighbourFreight", kAlly, ResourceType::IRON, 1000);
    Skip(300);
    // Taken before our own freight leaves, because that one files into the same box and would then
    // be the newest.
    const uint32_t received = Newest(MailType::BATTLE_REPORT);
    // A flat pair of resource type and amount, not an array of structs.
    const int cargo[] = {ResourceType::IRON, 500};
    ASSERT_EQ(Answer([&](auto answer) { return SysPluginGuild::FreightToAlly(kLeader, 2, cargo, answer); }),
              kResultSuccess);
    // The report of our freight is looked for once the ships are back. The inequality below proves
    // that a second mail was filed; without it the received one could be read twice.
    AwaitState(FreeGoState::IN_HOME);
    const uint32_t sent = Newest(MailType::BATTLE_REPORT);
    ASSERT_NE(sent, received);

    // Copied out of the temporary the query returns, as the position is compared much further
    // down.
    const UserMapInfo home = *Galaxy::GetUserMapInfo();
    const Shared<TransportReport> in = SysPluginMail::GetTransportReport(received);
    const Shared<TransportReport> out = SysPluginMail::GetTransportReport(sent);
    ASSERT_TRUE(in && out);
    // Holds a reference to the report, so in and out must stay alive through the loop; the braced
    // list of rows itself lives until the loop ends.
    struct Row {
        const TransportReport& report;
        int64_t from;
        int64_t to;
        uint32_t iron;
        const char* title;
    };
    // The incoming row expects 700 iron although the ally was told to send 1000, whereas our
    // outgoing 500 is expected in full. Expected amounts are thus what the report records, not
    // what was ordered.
    for (const auto& [report, from, to, iron, title] : {Row{*in, kLeader, kUserId, 700, "Resources received from "},
                                                        Row{*out, kUserId, kLeader, 500, "Resources sent to "}}) {
        SCOPED_TRACE(title);
        EXPECT_EQ(report.PlayerID(), from);
        EXPECT_EQ(report.TargetPlayerID(), to);
        EXPECT_FALSE(report.PlayerName().empty());
        EXPECT_TRUE(report.IsSuccess());
        EXPECT_EQ(report.GetResType(0), ResourceType::IRON);
        EXPECT_EQ(report.GetResValue(0), iron);
        // One resource was carried, so slot 0 is filled and the slot after it reads as type 0
        // instead of failing.
        EXPECT_EQ(report.GetResType(1), 0);
        // The list names types 4 down to 1 whether carried or not, with 0 for the absent ones. For
        // the incoming freight it reads 4:0, 3:0, 2:700, 1:0. Unlike the mining report's list, it
        // has no entry for type 0.
        EXPECT_THAT(report.GetResList(), ElementsAre(Pair(4, 0u), Pair(3, 0u), Pair(2, iron), Pair(1, 0u)));
        EXPECT_THAT(report.GetListTitle2(), testing::StartsWith(title));
        EXPECT_EQ(report.GetListTitle(), "Transport report");
        EXPECT_EQ(report.GetDeadline(), ReportUtil::GetDeadlineStr(static_cast<int>(report.Time())));
        EXPECT_THAT(report.GetDetailContent(), HasSubstr("TargetPlayerID:" + std::to_string(to) + "\n"));
    }
    EXPECT_EQ(in->TargetPlayerName(), SysPluginPlayer::GetUserName());
    // The ally is the sender in one report and the target in the other, so the two names must
    // agree without the test knowing the name.
    EXPECT_EQ(in->PlayerName(), out->TargetPlayerName());
    EXPECT_EQ(in->GetPos(), ReportUtil::GetPosStr(home.map_id, home.map_x, home.map_y));
    // The two list titles differ in markup as well as in wording: the incoming one must carry no
    // underline tag, while the outgoing one closes with a bracket and a colour end tag.
    EXPECT_THAT(in->GetListTitle2(), testing::Not(HasSubstr("[u]")));
    EXPECT_THAT(out->GetListTitle2(), testing::EndsWith(")[-]"));
    EXPECT_THAT(in->GetDetailContent(), HasSubstr("IsSuccess:True\n===========\nIron : 700\n"));
    // The id exists, but as a transport report; asked for as a personal letter it must give
    // nothing.
    EXPECT_FALSE(SysPluginMail::GetPersionalMailInfo(received));

    // The held objects outlive the mail. After the removal has been stepped through, a new lookup
    // fails and the old object answers with an empty name, zero amounts and a zero position, so
    // callers who keep a report must be ready for blanks.
    EXPECT_TRUE(SysPluginMail::RemoveAllMail(MailType::BATTLE_REPORT, nullptr));
    Step(2);
    EXPECT_FALSE(SysPluginMail::GetTransportReport(received));
    EXPECT_EQ(in->PlayerName(), "");
    EXPECT_EQ(in->GetResValue(0), 0u);
    EXPECT_EQ(in->GetPos(), "G:0 X:0 Y:0");
}

// The expected figures come from the field and the march themselves, so the test keeps working
// whichever resource field lies at that offset, as long as it yields helium.
TEST_F(ReportProxy, AMiningReportListsWhatTheFieldGaveAndIsEmptyOnceGone) {
    const UserMapInfo field = Near(3, 1);
    // The low 32 bits of a map object's id are its row in the object table. An id of 0x5000003E9,
    // for example, is masked to 0x3E9, which is row 1001.
    const int fieldRow = static_cast<int>(Galaxy::GetMapObjectData(field.map_x, field.map_y)->id & 0xFFFFFFFF);
    Offline("March", FreeGoState::GO_MINING, 3, 1, 20);
    AwaitState(FreeGoState::IN_MINING);
    // Read while the ships are still gathering, because the march is what holds the limit and the
    // hour skipped next carries it to its end.
    const auto load = static_cast<uint32_t>(OwnMarch()->gatherLimitTonOri);
    Skip(3600);
    const uint32_t id = Newest(MailType::BATTLE_REPORT);
    const Shared<MiningReport> report = SysPluginMail::GetMiningReport(id);
    ASSERT_TRUE(report);
    // Guards the amounts below: with a load of 0 they would match an empty report as well.
    ASSERT_GT(load, 0u);

    const std::string name = Format::GetTextData(SysPluginGalaxy::GetObjectData(fieldRow)->m_NameID);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(report->ObjID(), fieldRow);
    EXPECT_TRUE(report->IsSuccess());
    EXPECT_EQ(report->GetResType(0), ResourceType::HE3);
    EXPECT_EQ(report->GetResValue(0), load);
    // Here the list runs from 4 down to 0, one entry more than in a transport report. The whole
    // load sits under type 1, the helium that slot 0 names.
    EXPECT_THAT(report->GetResList(), ElementsAre(Pair(4, 0u), Pair(3, 0u), Pair(2, 0u), Pair(1, load), Pair(0, 0u)));
    // The bonus list has the same five keys even when no bonus was earned, so an empty result is
    // five zeros and not an empty list.
    EXPECT_THAT(report->GetBuffResList(), ElementsAre(Pair(4, 0u), Pair(3, 0u), Pair(2, 0u), Pair(1, 0u), Pair(0, 0u)));
    EXPECT_TRUE(report->GetItemList().empty());
    EXPECT_EQ(report->GetListTitle(), name);
    EXPECT_EQ(report->GetListDescription(), name + ": resources gathered");
    EXPECT_EQ(report->GetListTitle2(), "Gathered at " + name);
    EXPECT_EQ(report->GetPos(), ReportUtil::GetPosStr(field.map_id, field.map_x, field.map_y));
    // The expected text has no separator between the map fields; only the start is compared, as
    // the resource lines follow it.
    EXPECT_THAT(report->GetDetailContent(),
                testing::StartsWith(Format::Fill("MapID:{0}m_MapX:{1}m_MapY:{2}\nIsSuccess:True\n===========\n",
                                                 field.map_id, field.map_x, field.map_y)));
    EXPECT_FALSE(SysPluginMail::GetTransportReport(id));

    // Deletes by kind of battle mail instead of emptying the box; kind 2 must take the mining
    // report with it.
    ASSERT_TRUE(SysPluginMail::DeleteBattleMailType(2, nullptr));
    Step(2);
    EXPECT_FALSE(SysPluginMail::GetMiningReport(id));
    EXPECT_EQ(report->GetResValue(0), 0u);
    EXPECT_EQ(report->GetPos(), "G:0 X:0 Y:0");
}

// The record is given as sender row, title and text, followed by item id and count in pairs. Row 1
// has a sender's name, while row 7 has none and must fall back to the text for an unknown letter.
TEST_F(ReportProxy, AnOperatorsMailListsItsItemsAndNamesItsSenderByItsRow) {
    CallOffline("BackStageMail", {"1", "Maintenance", "Sorry for the wait.", "2001", "3", "2002", "1"});
    const uint32_t gifted = Newest(MailType::BACKSTAGE_MAIL);
    CallOffline("BackStageMail", {"7", "", "No gift."});
    const uint32_t plain = Newest(MailType::BACKSTAGE_MAIL);
    struct Row {
        uint32_t id;
        std::string sender;
        std::string title;
        std::string text;
        std::vector<std::pair<int, int>> items;
    };
    // The first mail has title and items, the second neither. An empty title must stay empty in
    // the list rather than be replaced by the sender or the text.
    for (const auto& [id, sender, title, text, items] :
         {Row{gifted, "Fleet Operations", "Maintenance", "Sorry for the wait.", {{2001, 3}, {2002, 1}}},
          Row{plain, "Unknown letter", "", "No gift.", {}}}) {
        SCOPED_TRACE(text);
        const Shared<BackStageMailInfo> mail = SysPluginMail::GetBackStageMailInfo(id);
        ASSERT_TRUE(mail);
        EXPECT_EQ(mail->GetMailTitle(), title);
        EXPECT_EQ(mail->GetListDescription(), title);
        EXPECT_EQ(mail->GetMailContent(), text);
        EXPECT_EQ(mail->HasItem(), !items.empty());
        std::vector<std::pair<int, int>> read;
        int item = -1;
        int count = -1;
        // Items are read by index until GetItem returns false. The bound of 10 ends the loop even
        // if it never does, and the list comparison then fails instead of the test hanging.
        for (int i = 0; i < 10 && mail->GetItem(i, item, count); ++i) read.emplace_back(item, count);
        EXPECT_EQ(read, items);
        EXPECT_EQ(mail->GetSender(), sender);
        EXPECT_EQ(mail->GetListTitle(), sender);
        EXPECT_EQ(mail->GetPos(), "");
        EXPECT_EQ(mail->Type(), static_cast<uint16_t>(SysPluginMail::ReportType::BACKSTAGE));
    }
    EXPECT_FALSE(SysPluginMail::GetPersionalMailInfo(plain));

    // Kept across the deletion to see how an object without a record answers.
    const Shared<BackStageMailInfo> kept = SysPluginMail::GetBackStageMailInfo(gifted);
    EXPECT_TRUE(SysPluginMail::RemoveAllMail(MailType::BACKSTAGE_MAIL, nullptr));
    Step(2);
    EXPECT_FALSE(SysPluginMail::GetBackStageMailInfo(gifted));
    // Marker values: a failed GetItem must leave the item as it was, so 7 has to survive the call.
    // Callers therefore have to look at the returned bool before they use the outputs.
    int item = 7;
    int count = 7;
    EXPECT_FALSE(kept->GetItem(0, item, count));
    EXPECT_EQ(item, 7);
    EXPECT_EQ(kept->GetMailContent(), "");
}

// Parameters arrive as one string split at the bars, and the mail's row decides which piece is the
// name, which are the place and how numbers are written.
TEST_F(ReportProxy, ASystemMailTakesItsTargetPlaceAndNumbersFromItsParameters) {
    struct Row {
        const char* row;
        std::string params;
        std::vector<std::string> pieces;
        std::string target;
        std::string pos;
        std::string content;
        std::string sender;
        std::string title;
    };
    // The map table is loaded before any coordinate text is built or any mail is read, so expected
    // and actual places are formatted from the same data.
    const auto maps = engine::StreamingFolder() / "TestData/json/MapSetting.json";
    DataTableManager::Instance().LoadIntoTable(EnumDataTables::MapSettingData, engine::ReadTextFile(maps));
    const int map = Galaxy::GetUserMapInfo()->map_id;
    const std::string m = std::to_string(map);
    const std::string at1 = ReportUtil::GetMapCoordStr(map, 10, 20);
    const std::string at2 = ReportUtil::GetMapCoordStr(map, 5, 6);
    const std::string warning = "Early warning";
    const std::string unknown = "Unknown letter";
    // Later rows cover the odd shapes. 102 and 103 group thousands, 5000 becoming 5,000, yet 103
    // also reports its raw number as the target. 104 puts the whole string into its text, bar
    // included. 38 keeps the empty middle piece of x||y, and its text shows a blank for each bar.
    // Row 7 is unknown and its empty parameter still counts as one empty piece.
    for (const Row& row : {
             // Row 521 gives the name first and then map, x and y; row 233 gives the place first
             // and the name last. In both texts {0} is the place and {1} the name. With three
             // pieces instead of four no place can be formed, so the position is empty and the
             // text keeps its placeholders, though the target name is still found. The list title
             // keeps its own {0} even when the pieces are complete.
             Row{"521",
                 "Kara|" + m + "|10|20",
                 {"Kara", m, "10", "20"},
                 "Kara",
                 at1,
                 "Kara scouted your base at " + at1 + ".",
                 warning,
                 "{0} scouted your base"},
             Row{"521",
                 "Kara|" + m + "|10",
                 {"Kara", m, "10"},
                 "Kara",
                 "",
                 "{1} scouted your base at {0}.",
                 warning,
                 "{0} scouted your base"},
             Row{"233",
                 m + "|5|6|Vex",
                 {m, "5", "6", "Vex"},
                 "Vex",
                 at2,
                 "Raiders from {1} plundered your base at {0}.",
                 "Fleet Command",
                 "Your base was plundered"},
             Row{"102", "5000", {"5000"}, "", "", "5,000", "Dockyard", "Repairs are done"},
             Row{"103", "12345", {"12345"}, "12345", "", "12,345", "Fleet Command", "Action points returned"},
             Row{"104",
                 "Ann|Bob",
                 {"Ann", "Bob"},
                 "",
                 "",
                 "Your VIP level Ann|Bob reward is attached.",
                 "VIP Club",
                 "Your VIP reward"},
             Row{"38", "x||y", {"x", "", "y"}, "", "", "x  y", "Store", "Purchase: {0}"},
             Row{"7", "", {""}, "", "", "", unknown, unknown},
         }) {
        // The brackets make the addition start with a std::string. Without them two character
        // pointers would be added, which does not compile.
        SCOPED_TRACE(row.row + (" " + row.params));
        CallOffline("SystemMail", {row.row, row.params});
        const Shared<SystemMailInfo> mail = SysPluginMail::GetSystemMailInfo(Newest(MailType::SYSTEM_MAIL));
        ASSERT_TRUE(mail);
        EXPECT_EQ(mail->Param(), row.params);
        // Asserted rather than expected, as the loop below indexes pieces by the mail's own length
        // and would run past the vector if they differed.
        ASSERT_EQ(mail->ParamsLen(), static_cast<int>(row.pieces.size()));
        for (int i = 0; i < mail->ParamsLen(); ++i) EXPECT_EQ(mail->GetParamByIndex(i), row.pieces[i]);
        // The index just past the last piece gives an empty string, not an error.
        EXPECT_EQ(mail->GetParamByIndex(mail->ParamsLen()), "");
        EXPECT_EQ(mail->GetTargetName(), row.target);
        EXPECT_EQ(mail->GetPos(), row.pos);
        EXPECT_EQ(mail->GetMailContent(), row.content);
        EXPECT_EQ(mail->GetListDescription(), row.content);
        EXPECT_EQ(mail->GetSender(), row.sender);
        EXPECT_EQ(mail->GetListTitle(), row.title);
    }

    // Row 4 has an empty parameter, with the items after it as id and count pairs. The dump
    // further down numbers them from 1 and still prints the empty parameter lines.
    CallOffline("SystemMail", {"4", "", "2001", "3", "2002", "1"});
    const uint32_t id = Newest(MailType::SYSTEM_MAIL);
    const Shared<SystemMailInfo> gift = SysPluginMail::GetSystemMailInfo(id);
    EXPECT_TRUE(gift->HasItem());
    EXPECT_EQ(gift->GetParam(), "");
    EXPECT_THAT(gift->GetDetailContent(), testing::StartsWith("Time : " + std::to_string(gift->Time()) + "\n"));
    EXPECT_THAT(
        gift->GetDetailContent(),
        testing::EndsWith("attached.\n\nMailDataID : 4\nparam : \nItem1:2001,3\nItem2:2002,1\nParam : \nGetParam : "));
    EXPECT_TRUE(SysPluginMail::RemoveAllMail(MailType::SYSTEM_MAIL, nullptr));
    Step(2);
    EXPECT_FALSE(SysPluginMail::GetSystemMailInfo(id));
    // The object held from before the removal loses its items and its parameter together with the
    // record.
    EXPECT_FALSE(gift->HasItem());
    EXPECT_EQ(gift->Param(), "");
}

// Both letters come from neighbour 0, so the writer is the same and the missing title is what sets
// them apart.
TEST_F(ReportProxy, ALetterNamesItsWriterAndAnUntitledOneListsNoTitle) {
    CallOffline("NeighbourLetter", {"0", "Truce?", "Shall we stop?"});
    const uint32_t theirs = Newest(MailType::PERSONAL_MAIL);
    CallOffline("NeighbourLetter", {"0", "", "We shall."});
    const uint32_t untitled = Newest(MailType::PERSONAL_MAIL);
    // Without a second mail both rows would read the same letter, and the mix-up would be harder
    // to spot in the loop.
    ASSERT_NE(untitled, theirs);

    // The expected name is taken from the guild's member data, an independent source from the
    // letter being checked.
    const Maybe<GuildMemberInfo> leader = SysPluginGuild::GetGuildMemberData(kLeader);
    ASSERT_TRUE(leader);
    struct Row {
        uint32_t id;
        int64_t sender;
        std::string name;
        std::string title;
        std::string message;
    };
    for (const auto& [id, sender, name, title, message] :
         {Row{theirs, kLeader, leader->name.str(), "Truce?", "Shall we stop?"},
          Row{untitled, kLeader, leader->name.str(), "", "We shall."}}) {
        SCOPED_TRACE(message);
        const Shared<PersionalMailInfo> letter = SysPluginMail::GetPersionalMailInfo(id);
        ASSERT_TRUE(letter);
        EXPECT_EQ(letter->SenderID(), sender);
        EXPECT_EQ(letter->SenderPlayerName(), name);
        // In the list the writer's name stands in the description and the letter's title in the
        // title line. A letter without a title shows an empty line there; the name does not move
        // up to fill it.
        EXPECT_EQ(letter->GetListDescription(), name);
        EXPECT_EQ(letter->Title(), title);
        EXPECT_EQ(letter->GetListTitle(), title);
        EXPECT_EQ(letter->Message(), message);
        EXPECT_EQ(letter->GetPos(), "");
        EXPECT_EQ(letter->GetDate2(), ReportUtil::GetDateTimeStr3(letter->Time()));
        EXPECT_EQ(letter->GetDetailContent(),
                  "PersionalMail SenderID : " + std::to_string(sender) + "\nPersionalMail SenderPlayerName : " + name +
                      "\nPersionalMail Title : " + title + "\nPersionalMail Message : " + message + "\n");
    }
    EXPECT_EQ(SysPluginMail::GetPersionalMailInfo(theirs)->LordID(), leader->LordID);
    EXPECT_FALSE(SysPluginMail::GetTransportReport(theirs));

    const Shared<PersionalMailInfo> kept = SysPluginMail::GetPersionalMailInfo(theirs);
    EXPECT_TRUE(SysPluginMail::RemoveAllMail(MailType::PERSONAL_MAIL, nullptr));
    Step(2);
    EXPECT_FALSE(SysPluginMail::GetPersionalMailInfo(theirs));
    // A numeric getter falls back to 0 and a text getter to an empty string when the letter is
    // gone.
    EXPECT_EQ(kept->SenderID(), 0);
    EXPECT_EQ(kept->Message(), "");
}

// Scouts a real neighbour from end to end, so the record's contents are the core's own; exact
// figures are compared where the map also knows them, the others just for being present.
TEST_F(ReportProxy, AScoutedBaseReadsAsItsOwnersWithTheirShipsAndStoresAndIsEmptyOnceGone) {
    // The rival is placed at the same offset the scout is sent to; the move has to come before the
    // cell is read and the march starts.
    Offline("MoveNeighbour", kRival, 3, 0);
    const UserMapInfo cell = Near(3, 0);
    Offline("March", FreeGoState::GO_SCOUT, 3, 0);
    // Both states are awaited in turn, since being at home could not by itself tell a march that
    // has returned from one that has not left.
    AwaitState(FreeGoState::IN_SCOUT);
    AwaitState(FreeGoState::IN_HOME);
    const uint32_t id = Newest(MailType::BATTLE_REPORT);
    const Shared<DetectReport> report = SysPluginMail::GetDetectReport(id);
    ASSERT_TRUE(report);
    const Maybe<MapPlayerData> rival = Galaxy::GetMapPlayerDataByID(kRivalId);
    ASSERT_TRUE(rival);

    EXPECT_EQ(report->ObjType(), ObjectType::PLAYER_BASE);
    EXPECT_EQ(report->MailDataID(), 503u);
    // A freshly fetched object must choose the same mail row as the one already in use.
    EXPECT_EQ(SysPluginMail::GetDetectReport(id)->MailDataID(), 503u);
    EXPECT_EQ(report->PlayerID(), kRivalId);
    EXPECT_EQ(report->TargetPlayerName(), rival->player_name.str());
    EXPECT_EQ(report->GuildID(), rival->guild_id);
    EXPECT_THAT(report->GuildShortName(), testing::MatchesRegex("\\[.+\\]"));
    EXPECT_EQ(report->DetectTroopLevel(), DetectReport::EDetectTroopLevel::EXACT);
    EXPECT_EQ(report->GetDetectRallyLevel(), DetectReport::EDetectTroopLevel::ABOUT);
    EXPECT_TRUE(report->ResDetectAvailable());
    // A player's base has no row in the object table, so the row id is -1 and the object's name is
    // empty; the player's name is found under TargetPlayerName instead.
    EXPECT_EQ(report->ObjectDataID(), -1);
    EXPECT_EQ(report->ObjectName(), "");
    EXPECT_EQ(report->GetPos(), ReportUtil::GetPosStr(cell.map_id, cell.map_x, cell.map_y));
    EXPECT_GT(report->DetectDefCenterLv(), 0);
    EXPECT_GT(report->GetDefCenterHp(), 0u);
    // 41,000 is what the hand-made records of the next test read as; a base that was really
    // scouted must give another figure.
    EXPECT_NE(report->GetDefCenterMaxHp(), "41,000");
    EXPECT_FALSE(report->IsRally());
    EXPECT_FALSE(report->IsSupport());
    // Makes sure the loop below runs at all; with no ships the sum and the total would agree at 0.
    ASSERT_GT(report->ShipNum(), 0);
    uint32_t ships = 0;
    for (int i = 0; i < report->ShipNum(); ++i) {
        uint16_t design = 0;
        uint32_t count = 0;
        report->GetShipInfo(i, design, count);
        EXPECT_GT(design, 0);
        ships += count;
    }
    // The total has to equal the sum over the listed designs, so neither may leave out a design
    // the other counts.
    EXPECT_EQ(report->TotalShipCount(), ships);
    EXPECT_TRUE(report->IsResAvailable());
    EXPECT_EQ(report->GetResType(0), ResourceType::HE3);
    EXPECT_GT(report->GetResValue(0), 0u);
    EXPECT_THAT(report->GetDetailContent(),
                HasSubstr("TargetPlayerID:" + std::to_string(kRivalId) + "\nTargetPlayerName:" + report->PlayerName() +
                          "\nIsSuccess:True\n===========\nObjType:1\nObjectDataID:-1\nObjectName:\n"));
    EXPECT_THAT(report->GetDetailContent(), HasSubstr("\n===========\nHelium-3 : "));

    EXPECT_TRUE(SysPluginMail::RemoveAllMail(MailType::BATTLE_REPORT, nullptr));
    Step(2);
    EXPECT_FALSE(SysPluginMail::GetDetectReport(id));
    EXPECT_EQ(report->PlayerName(), "");
    EXPECT_EQ(report->ShipNum(), 0);
    // The guild icon is a fixed array of five numbers that falls back to zeros, so its size does
    // not change when the report is gone.
    EXPECT_EQ(report->GuildIconArr(), (std::array<uint16_t, 5>{}));
    // A scouting report without a record gives map 1, where transport and mining reports give map
    // 0.
    EXPECT_EQ(report->GetPos(), "G:1 X:0 Y:0");
}

// Feeds records straight to the core to reach combinations a march would not easily give. A record
// starts with the object's type, its row and a third number that can matter to the choice, then
// the troop and rally levels; ships come at the end.
TEST_F(ReportProxy, AScoutingReportChoosesItsMailByWhatWasScoutedAndHowWell) {
    const std::string pirate = "1001";
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(1001);
    ASSERT_TRUE(row);
    struct Row {
        std::vector<std::string> record;
        uint32_t mail;
        int dataId;
        DetectReport::EDetectTroopLevel troop;
        DetectReport::EDetectTroopLevel rally;
        int shipsWithoutDefence;
    };
    using L = DetectReport::EDetectTroopLevel;
    // For type 133 the third number decides: 4 picks mail 504 and 0 picks 505. Type 1 gets 503,
    // type 100 gets 501 or 502, and type 50 gets no mail, shown as 0. Types 1 and 100 report row
    // -1, the others the row they were given. In the troop column 5 reads as EXACT, 3 and 1 as
    // ABOUT and 0 as NONE; in the rally column 6 is also ABOUT.
    for (const Row& row : {
             // The type 1 record ends with a count of three and the pairs 1 and 3, 4999 and 2,
             // 5000 and 1. ShipNumWithoutDefCenter counts designs, not ships, and must give 2:
             // design 4999 is still counted and 5000 no longer is.
             Row{{"100", "0", "0", "5", "6", "0"}, 501, -1, L::EXACT, L::ABOUT, 0},
             Row{{"100", "0", "0", "3", "0", "2"}, 502, -1, L::ABOUT, L::NONE, 0},
             Row{{"1", "0", "9", "0", "5", "0", "0", "3", "1", "3", "4999", "2", "5000", "1"},
                 503,
                 -1,
                 L::NONE,
                 L::EXACT,
                 2},
             Row{{"133", "7001", "0", "5", "5", "0"}, 505, 7001, L::EXACT, L::EXACT, 0},
             Row{{"133", "7001", "4", "5", "5", "0"}, 504, 7001, L::EXACT, L::EXACT, 0},
             Row{{"112", "7002", "4", "5", "5", "0"}, 504, 7002, L::EXACT, L::EXACT, 0},
             Row{{"50", pirate, "0", "1", "1", "0"}, 0, 1001, L::ABOUT, L::ABOUT, 0},
         }) {
        SCOPED_TRACE(row.record.at(0) + " " + std::to_string(row.mail));
        CallOffline("DetectReport", row.record);
        const Shared<DetectReport> report = SysPluginMail::GetDetectReport(Newest(MailType::BATTLE_REPORT));
        ASSERT_TRUE(report);
        EXPECT_EQ(report->MailDataID(), row.mail);
        EXPECT_EQ(report->ObjectDataID(), row.dataId);
        EXPECT_EQ(report->DetectTroopLevel(), row.troop);
        EXPECT_EQ(report->GetDetectRallyLevel(), row.rally);
        // Whether resources may be shown follows the troop level alone: the record with troop NONE
        // and rally EXACT has to say no.
        EXPECT_EQ(report->ResDetectAvailable(), row.troop != L::NONE);
        EXPECT_EQ(report->ShipNumWithoutDefCenter(), row.shipsWithoutDefence);
        EXPECT_EQ(report->GuildShortName(), "");
        EXPECT_EQ(report->GetDefCenterMaxHp(), "41,000");
        EXPECT_THAT(report->GetDetailContent(), HasSubstr("Res not available.\nDefCenterHp:0\n"));
    }
    // Relies on the table's last record being the one for object 1001; a record added after it
    // would change which name is expected here.
    const Shared<DetectReport> last = SysPluginMail::GetDetectReport(Newest(MailType::BATTLE_REPORT));
    EXPECT_EQ(last->ObjectName(), Format::Text(row->m_NameID, row->m_LV));
    EXPECT_EQ(last->ShipNum(), 0);
    EXPECT_FALSE(SysPluginMail::GetTransportReport(Newest(MailType::BATTLE_REPORT)));
}

// Here the game itself writes the guild mails, following rank changes and the end of the guild,
// rather than being handed records.
TEST_F(ReportProxy, TheGuildWritesToAPlayerWhoseRankOrGuildChangesAndTheTitleNamesTheRank) {
    Offline("GuildJob", -1, eGuildJob::R3);
    const uint32_t id = Newest(MailType::GUILD_MAIL);
    const std::string rank = "Rank 3";
    const Shared<GuildMailInfo> fresh = SysPluginMail::GetGuildMailInfo(id);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->MailDataID(), 403u);
    EXPECT_EQ(fresh->Type(), static_cast<uint16_t>(SysPluginMail::ReportType::GUILD));
    // The order of these reads is part of the test. The first one, on a fresh object, gives the
    // raw rank number 5. After the list title and description have been read, the same call gives
    // Rank 3, so a maintainer must not move the list getters above this line or treat them as free
    // of effects on the object.
    EXPECT_EQ(fresh->GetMailDataContent({}), "Your rank in the guild is now 5.");
    EXPECT_EQ(fresh->GetListTitle(), "Guild Office");
    EXPECT_EQ(fresh->GetListDescription(), "Your rank is now " + rank);
    EXPECT_EQ(fresh->GetMailDataContent({}), "Your rank in the guild is now " + rank + ".");
    EXPECT_EQ(fresh->GetPos(), "");
    EXPECT_FALSE(SysPluginMail::GetSystemMailInfo(id));

    // Saved before the guild is dissolved, because the guild data is gone afterwards and the
    // farewell mail still has to name it.
    const std::string guild = SysPluginGuild::GetSelfGuildData()->name.str();
    ASSERT_FALSE(guild.empty());
    Offline("GuildJob", -1, eGuildJob::R5);
    // Rank R5 has a title of its own that names the guild instead of a rank.
    EXPECT_EQ(SysPluginMail::GetGuildMailInfo(Newest(MailType::GUILD_MAIL))->GetListDescription(), "You lead " + guild);
    // The dismissal has to be processed and some game time passed before the guild data is empty
    // and the farewell mail, row 27, is the newest.
    ASSERT_TRUE(SysPluginGuild::DismissGuild());
    Step(2);
    Skip(10);
    ASSERT_FALSE(SysPluginGuild::GetSelfGuildData());
    const Shared<GuildMailInfo> farewell = SysPluginMail::GetGuildMailInfo(Newest(MailType::GUILD_MAIL));
    EXPECT_EQ(farewell->MailDataID(), 27u);
    EXPECT_EQ(farewell->GetMailDataContent({}), guild + " has been disbanded.");

    EXPECT_TRUE(SysPluginMail::RemoveAllMail(MailType::GUILD_MAIL, nullptr));
    Step(2);
    EXPECT_FALSE(SysPluginMail::GetGuildMailInfo(id));
    EXPECT_EQ(fresh->Param(), "");
    EXPECT_EQ(fresh->GetParam(), "");
}

// Walks the guild rows that turn a piece into something else before it goes into the text: a rank,
// an office, an object's name or a span of days.
TEST_F(ReportProxy, AGuildMailPutsItsParametersIntoItsRowsTexts) {
    // The names are looked up in the tables instead of being written out, so the expected texts
    // follow the data.
    const std::string field = Format::GetTextData(SysPluginGalaxy::GetObjectData(1001)->m_NameID);
    const std::string warlord = Format::GetTextData(208109021);
    ASSERT_FALSE(field.empty());
    struct Row {
        std::string row;
        std::string params;
        std::string sender;
        std::string title;
        std::string body;
    };
    // For row 411 even the sender line is a filled-in text, and its first piece, 1001, becomes
    // that object's name. Object 999999 has no row, so its name is empty and the title shrinks to
    // a blank and the word taken. Row 406 with one piece instead of three leaves the placeholders
    // in all its texts. Unknown row 7 gives empty strings, unlike a system mail, which names an
    // unknown letter.
    for (const Row& row : {
             // In row 403, 1 becomes Leader, 3 becomes Rank 1 and 10 becomes Rank 4, while 2 stays
             // a plain 2. In row 404 the number 681 becomes an office title. Row 406 takes
             // seconds: 172799 is one short of two days of 86400, and the division drops the rest,
             // giving 1. Row 407 already receives days, so 9 stays 9.
             Row{"403", "2", "Guild Office", "Your rank is now 2", "Your rank in the guild is now 2."},
             Row{"403", "1", "Guild Office", "Your rank is now Leader", "Your rank in the guild is now Leader."},
             Row{"403", "3", "Guild Office", "Your rank is now Rank 1", "Your rank in the guild is now Rank 1."},
             Row{"403", "10", "Guild Office", "Your rank is now Rank 4", "Your rank in the guild is now Rank 4."},
             Row{"404", "Ann|681", "Guild Office", "Ann has been named " + warlord,
                 "Ann has been named " + warlord + " of the guild."},
             Row{"406", "Ann|172799|Bob", "Guild Office", "Bob leads the guild",
                 "Ann was away for 1 days, so Bob now leads the guild."},
             Row{"411", "1001|Vex", "Your guild's " + field + " is under attack.", field + " attacked by Vex",
                 "Your guild's " + field + " is under attack."},
             Row{"414", "1001|Vex", "Guild Office", "Vex failed to take " + field + ".",
                 "Vex failed to take " + field + "."},
             Row{"413", "999999", "Guild Office", " taken", "Your guild has taken ."},
             Row{"27", "Stars", "Guild Office", "Guild disbanded", "Stars has been disbanded."},
             Row{"406", "Ann", "Guild Office", "{0} leads the guild",
                 "{0} was away for {1} days, so {2} now leads the guild."},
             Row{"407", "Ann|9", "Guild Office", "Your leader has been away for 9 days",
                 "Ann, the leader of your guild, has been away for 9 days."},
             Row{"7", "Ann", "", "", ""},
         }) {
        SCOPED_TRACE(row.row + " " + row.params);
        CallOffline("GuildMail", {"7", row.row, row.params});
        const Shared<GuildMailInfo> mail = SysPluginMail::GetGuildMailInfo(Newest(MailType::GUILD_MAIL));
        ASSERT_TRUE(mail);
        EXPECT_EQ(mail->GetListTitle(), row.sender);
        EXPECT_EQ(mail->GetMailDataSerder({}), row.sender);
        // Read before the content on purpose: the rank rows expect the rank's name in the body,
        // which the content shows once the list texts have been read.
        EXPECT_EQ(mail->GetListDescription(), row.title);
        EXPECT_EQ(mail->GetMailDataContent({}), row.body);
        // GetParam still returns the original pieces, joined by blanks, even after the texts have
        // shown a rank or an object name in their place.
        EXPECT_EQ(mail->GetParam(), engine::Replace(row.params, "|", " "));
    }

    // The same call with 1 in front and resource pairs at the end yields a guild mail of type
    // TRANSPORT, so Type alone does not tell which getter to use: the last check shows that
    // GetTransportReport does not find it.
    CallOffline("GuildMail", {"1", "421", "Kara", "1", "500", "2", "300"});
    const Shared<GuildMailInfo> freight = SysPluginMail::GetGuildMailInfo(Newest(MailType::GUILD_MAIL));
    ASSERT_TRUE(freight);
    EXPECT_EQ(freight->Type(), static_cast<uint16_t>(SysPluginMail::ReportType::TRANSPORT));
    EXPECT_EQ(freight->GetSenderName(), "Kara");
    EXPECT_EQ(freight->GetListDescription(), "Resources from Kara");
    EXPECT_TRUE(freight->HasItem());
    // In a guild mail the list runs upwards from type 0 to 4, the reverse of the transport and
    // mining reports; the two gifts land under 1 and 2.
    EXPECT_THAT(freight->GetResList(),
                ElementsAre(Pair(0, 0u), Pair(1, 500u), Pair(2, 300u), Pair(3, 0u), Pair(4, 0u)));
    EXPECT_THAT(
        freight->GetDetailContent(),
        testing::EndsWith("MailDataID : 421\nparam : Kara\nItem1:1,500\nItem2:2,300\nParam : Kara\nGetParam : Kara"));
    EXPECT_FALSE(SysPluginMail::GetTransportReport(Newest(MailType::GUILD_MAIL)));
}

/// The player raids the rival's base, which files a report of the battle.
class BaseWarReport : public ReportProxy {
protected:
    // The rival must stand at the offset before the fleet leaves, and the report is picked up
    // after the fleet is home again. If none is found, the assertion ends the set-up here, and the
    // tests can count on m_Report being filled.
    void SetUp() override {
        ReportProxy::SetUp();
        Offline("MoveNeighbour", kRival, 3, 0);
        Offline("March", FreeGoState::GO_PLAYERHOME, 3, 0);
        AwaitState(FreeGoState::IN_PLAYERHOME);
        AwaitState(FreeGoState::IN_HOME);
        m_Id = Newest(MailType::BATTLE_REPORT);
        m_Report = SysPluginMail::GetBaseWarBattleRReport(m_Id);
        ASSERT_TRUE(m_Report);
    }

    // Id of the battle report itself; the accounts of the two sides have ids of their own, reached
    // through GetReportId.
    uint32_t m_Id = 0;
    // Held for the whole test, so references to the report stay valid even after its mail is
    // removed.
    Shared<BaseWarBattleReportReport> m_Report;
};

// Follows the chain of records from the war report to each side's account and on to that side's
// troops, checking that the figures agree from one level to the next.
TEST_F(BaseWarReport, ItTellsBothSidesAccountsTroopsAndPlayersAndGoesWithItsReport) {
    const Maybe<MapPlayerData> rival = Galaxy::GetMapPlayerDataByID(kRivalId);
    const UserMapInfo cell = Near(3, 0);
    const BaseWarBattleReportReport& report = *m_Report;
    EXPECT_EQ(report.Type(), static_cast<uint16_t>(SysPluginMail::ReportType::PLAYER_BASE_WAR_REPORT_REPORT));
    EXPECT_EQ(report.MailDataID(), 201u);
    EXPECT_EQ(report.MailType(), static_cast<uint32_t>(MailType::BATTLE_REPORT));
    EXPECT_EQ(report.ObjType(), ObjectType::PLAYER_BASE);
    EXPECT_TRUE(report.IsAttack());
    EXPECT_EQ(report.TargetName(), rival->player_name.str());
    EXPECT_EQ(report.NextMailID(), 0u);
    EXPECT_EQ(report.GetListDescription(), "Battle with " + report.TargetName());
    // Result 2 means that the player won, and the list title is picked from two texts accordingly.
    // The battle's outcome is not fixed, so the test reads it instead of assuming it.
    EXPECT_EQ(report.GetListTitle(), Format::GetTextData(report.WinOrLose() == 2 ? 204002001 : 204002002));
    ASSERT_EQ(report.ReportIdCnt(), 2u);
    EXPECT_TRUE(report.HasReportId(report.GetReportId(1)));
    // The ids listed are those of the accounts; the report does not list its own.
    EXPECT_FALSE(report.HasReportId(m_Id));
    EXPECT_EQ(report.GetDetailContent(),
              "ReportIdCnt:2\n===========\nReportId:" + std::to_string(report.GetReportId(0)) +
                  "\nReportId:" + std::to_string(report.GetReportId(1)) + "\n");
    EXPECT_FALSE(SysPluginMail::GetBaseWarBattleReportPlayerMail(m_Id));

    // What is expected of one side, in the order of the report's ids: the attacker at index 0, the
    // defender at 1.
    struct Side {
        int64_t player;
        ObjectType type;
        UserMapInfo at;
        bool won;
    };
    // Taken from the player's point of view; the defender's row uses the opposite, so exactly one
    // side counts as the winner.
    const bool won = report.WinOrLose() == 2;
    // The attacker stands at their own base, the defender at the base that was attacked; both tell the one fight.
    const Side sides[] = {{kUserId, ObjectType::TROOP, Near(0, 0), won},
                          {kRivalId, ObjectType::PLAYER_BASE, cell, !won}};
    for (uint32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Shared<BaseWarBattleReportPlayerMail> account =
            SysPluginMail::GetBaseWarBattleReportPlayerMail(report.GetReportId(i));
        ASSERT_TRUE(account);
        EXPECT_EQ(account->BattleKey(), 1);
        EXPECT_EQ(account->GetPlayerId(), sides[i].player);
        EXPECT_FALSE(account->PlayerName().empty());
        EXPECT_EQ(account->GetObjType(), sides[i].type);
        EXPECT_EQ(account->IsBattleWin(), sides[i].won);
        EXPECT_EQ(account->IsBattleLose(), !sides[i].won);
        int16_t map = 0;
        int16_t x = 0;
        int16_t y = 0;
        // GetEvnMap gives the place of the battle, which is the same in both accounts, while
        // GetMap gives where the account's own player stands.
        account->GetEvnMap(map, x, y);
        EXPECT_EQ(ReportUtil::GetPosStr(map, x, y), ReportUtil::GetPosStr(cell.map_id, cell.map_x, cell.map_y));
        account->GetMap(map, x, y);
        EXPECT_EQ(ReportUtil::GetPosStr(map, x, y),
                  ReportUtil::GetPosStr(sides[i].at.map_id, sides[i].at.map_x, sides[i].at.map_y));
        EXPECT_EQ(account->GuildShortName(), "");
        // The account lists types 2 to 4 and leaves out 0 and 1. The amounts depend on the fight
        // and are left open.
        EXPECT_THAT(account->GetResList(), ElementsAre(Pair(2, testing::_), Pair(3, testing::_), Pair(4, testing::_)));
        EXPECT_EQ(account->GetListTitle(), "Battle Report #" + std::to_string(report.GetReportId(i)));
        EXPECT_THAT(account->GetDetailContent(),
                    testing::EndsWith("ObjType:" + std::string(i == 0 ? "TROOP" : "PLAYER_BASE") + "\n===========\n"));
        ASSERT_GT(account->GetNumShip(), 0u);
        uint32_t before = 0;
        uint32_t lost = 0;
        uint32_t badlyHit = 0;
        for (uint32_t s = 0; s < account->GetNumShip(); ++s) {
            uint16_t design = 0;
            uint32_t ori = 0;
            // Light and heavy damage start at 9 so that the zero expected for light proves
            // GetShipInfo wrote it.
            uint32_t light = 9;
            uint32_t heavy = 9;
            uint32_t crash = 0;
            account->GetShipInfo(static_cast<int>(s), design, ori, light, heavy, crash);
            EXPECT_GT(design, 0);
            EXPECT_EQ(light, 0u);
            // Ships badly hit and ships lost are separate groups, so together they cannot exceed
            // the number that went in.
            EXPECT_LE(heavy + crash, ori);
            before += ori;
            lost += crash;
            badlyHit += heavy;
        }
        // Our ships that fell were towed home to the docks, badly hit; the rival's are lost.
        EXPECT_EQ(i == 0 ? lost : badlyHit, 0u);
        EXPECT_GT(i == 0 ? badlyHit : lost, 0u);
        EXPECT_EQ(account->GetDamageRate(), 10000u);
        ASSERT_EQ(account->TroopNum(), 1);
        const Shared<BaseWarBattleReportPlayerMailMember> troops =
            SysPluginMail::GetBaseWarBattleReportPlayerMailMember(account->GetTroopID(0));
        ASSERT_TRUE(troops);
        // The leader's id is kept in 32 bits, while player ids are 64 bits wide, hence the cast;
        // the rival's 900,000,002 fits without loss.
        EXPECT_EQ(troops->LeaderID(), static_cast<uint32_t>(sides[i].player));
        ASSERT_GE(troops->TroopNum(), 1);
        EXPECT_TRUE(troops->IsLeader(0));
        EXPECT_EQ(troops->GetPlayerName(0), account->PlayerName());
        uint32_t total = 0;
        uint32_t ignored = 0;
        uint32_t crashed = 0;
        // The two middle figures are not compared, so one variable takes both. The first and last
        // must match the sums made ship by ship above.
        troops->GetTotalShipInfo(0, total, ignored, ignored, crashed);
        EXPECT_EQ(total, before);
        EXPECT_EQ(crashed, lost);
        EXPECT_EQ(troops->GetListTitle(), "");
    }
    const Shared<BaseWarBattleReportPlayerMail> own =
        SysPluginMail::GetBaseWarBattleReportPlayerMail(report.GetReportId(0));
    // Set to 7 beforehand to prove that an index out of range overwrites all three outputs with 0,
    // unlike GetItem of an operator's mail, which leaves its output alone.
    uint16_t captain = 7;
    uint32_t experience = 7;
    uint32_t stars = 7;
    own->GetCaptaionInfo(99, captain, experience, stars);
    EXPECT_EQ(captain + experience + stars, 0u);
    own->GetCaptaionInfo(0, captain, experience, stars);
    EXPECT_GT(captain, 0);

    // Removing the battle mail takes the accounts with it: both the held account and the held
    // report turn blank.
    EXPECT_TRUE(SysPluginMail::RemoveAllMail(MailType::BATTLE_REPORT, nullptr));
    Step(2);
    EXPECT_FALSE(SysPluginMail::GetBaseWarBattleRReport(m_Id));
    EXPECT_FALSE(SysPluginMail::GetBaseWarBattleReportPlayerMail(report.GetReportId(0)));
    EXPECT_EQ(own->GetNumShip(), 0u);
    EXPECT_EQ(own->PlayerName(), "");
    EXPECT_EQ(report.ReportIdCnt(), 0u);
    EXPECT_EQ(report.TargetName(), "");
}

// Answers come through callbacks while the game is stepped, so the counters tell how often one
// arrived and whether it carried a record.
TEST_F(BaseWarReport, ItsRequestsAnswerOnceWithWhatTheCoreHas) {
    int calls = 0;
    int filled = 0;
    // Takes the base type so that one counter serves the callbacks; filled grows only when the
    // pointer is not empty.
    const auto count = [&](const Shared<ReportBase>& record) {
        ++calls;
        filled += record ? 1 : 0;
    };
    // The count itself is one index past the last account. That request is answered at once,
    // before any step, and with an empty pointer.
    m_Report->GetSubBaseReport(m_Report->ReportIdCnt(),
                               BaseWarBattleReportReport::GetBaseReportCallback::Ownerless(count));
    EXPECT_EQ(calls, 1);
    // Each account is one stage of the battle; the later of two requests is answered, once.
    m_Report->GetSubBaseReport(0,
                               BaseWarBattleReportReport::GetBaseReportCallback::Ownerless([&](auto) { calls += 10; }));
    // The replaced callback would have added 10. The count going from 1 to 2 shows that it stayed
    // silent, and filled at 1 shows that the second request brought a record.
    m_Report->GetSubBaseReport(1, BaseWarBattleReportReport::GetBaseReportCallback::Ownerless(count));
    Step(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(filled, 1);

    // A callback that asks for the next account is answered too.
    const Shared<BaseWarBattleReportReport> report = m_Report;
    // The callback captures the report by value, so the object is still there when the nested
    // request is made from inside the answer.
    report->GetSubBaseReport(0, BaseWarBattleReportReport::GetBaseReportCallback::Ownerless([&, report](auto) {
                                 ++calls;
                                 report->GetSubBaseReport(
                                     1, BaseWarBattleReportReport::GetBaseReportCallback::Ownerless(count));
                             }));
    // One round of steps for the outer answer and one for the request it makes; together they
    // raise the count from 2 to 4.
    Step(3);
    Step(3);
    EXPECT_EQ(calls, 4);

    const Shared<BaseWarBattleReportPlayerMail> account =
        SysPluginMail::GetBaseWarBattleReportPlayerMail(m_Report->GetReportId(1));
    std::vector<std::string> names;
    // The sides are asked for one after the other, with steps in between, so that the first answer
    // has arrived before the next request and the names keep their order, attacker first.
    for (const bool attackers : {true, false}) {
        account->GetBaseReportList(BaseWarBattleReportPlayerMail::GetBaseReportListCallback::Ownerless(
                                       [&](const Shared<BaseWarBattleReportPlayerList>& list) {
                                           // An empty list adds no name, which the comparison of
                                           // names below then reports.
                                           for (uint32_t i = 0; list && i < list->Cnt(); ++i) {
                                               names.push_back(list->GetName(i));
                                               EXPECT_GT(list->GetLv(i), 0u);
                                           }
                                       }),
                                   attackers);
        Step(3);
    }
    EXPECT_EQ(names, (std::vector<std::string>{SysPluginPlayer::GetUserName(), m_Report->TargetName()}));

    uint32_t found = 0;
    // Leads back from an account to the report it belongs to. The result tells three cases apart:
    // 0 if no answer came, 99 for an empty one, otherwise the report's id.
    account->GetBaseRReport(BaseWarBattleReportPlayerMail::GetBaseRReportCallback::Ownerless(
        [&](const Shared<BaseWarBattleReportReport>& report) { found = report ? report->ID() : 99; }));
    Step(3);
    EXPECT_EQ(found, m_Id);
}

// Needs no battle, as the lookup is a static function that works from the landmark's data id
// alone.
TEST_F(ReportProxy, ALandmarkOfABaseBattleIsFoundAtTheMiddleOfItsTilesAndAnUnknownOneAtTheStart) {
    struct Row {
        uint16_t dataId;
        int16_t map;
        int16_t x;
        int16_t y;
    };
    // Landmark 101 must resolve to 280, 318 on map 1. The id 9999 has no landmark and still gives
    // map 1, with both coordinates at 0.
    for (const Row& row : {Row{101, 1, 280, 318}, Row{9999, 1, 0, 0}}) {
        // Starting from -1, a value no row expects, shows that the unknown id also writes all
        // three outputs.
        int16_t map = -1;
        int16_t x = -1;
        int16_t y = -1;
        BaseWarBattleReportPlayerMail::FindMapCroodFromData(row.dataId, map, x, y);
        EXPECT_EQ(std::tuple(map, x, y), std::tuple(row.map, row.x, row.y)) << row.dataId;
    }
}

}  // namespace
