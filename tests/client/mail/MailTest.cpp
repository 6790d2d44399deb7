/*
 * Checks the mail calls against the core's own records: listing, marking, keeping and removing,
 * then the report objects that read such a record, and last the live battle reports. A call's
 * result tells at most that the request was taken; its effect is looked at after Step or Skip has
 * let the core answer. Report objects read through to the core, so they turn empty once their
 * record is gone.
 */
#include <string>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/facades/GalaxyTest.h"
#include "client/mail/ReportUtil.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportNew.h"
#include "client/mail/reports/ReportBase.h"
#include "client/mail/reports/ReportWarpper.h"
#include "core_api/enums/FreeGoState.h"
#include "platform/base/DateTime.h"

using testing::ElementsAre;

namespace {

using MailType = SysPluginMail::MailType;

// The least that a report needs: its texts are empty, so that what the tests read comes from the
// base class and the core's record.
class PlainReport : public ReportBase {
public:
    explicit PlainReport(uint32_t id) : ReportBase(core_api::GamePlayer_GetSystemReport(id)) {}
    std::string GetListTitle() const override { return {}; }
    std::string GetListDescription() const override { return {}; }
    std::string GetDate() const override { return {}; }
    std::string GetDeadline() const override { return {}; }
    std::string GetPos() const override { return {}; }
};

class Mail : public GalaxyTest {
protected:
    void SetUp() override {
        GalaxyTest::SetUp();
        Offline("ClearMail");
    }

    // Gives two numbers for each letter, its id and then 1 if it is read or 0 if not.
    static std::vector<int> ListOf(MailType box) { return QueryList(&SysPluginMail::GetMailList, box, 0, 10); }
};

TEST_F(Mail, IsListedReadKeptAndRemoved) {
    for (int i = 0; i < 3; ++i) Offline("SystemMail", 4);
    const uint32_t second[] = {2};
    EXPECT_FALSE(SysPluginMail::MarkMail(MailType::FAVORITE_MAIL, 1, second, nullptr));
    // The number passed is 99 though the array holds one id; letter 2 alone turns read, so the
    // list below reads 1 unread, 2 read, 3 unread.
    EXPECT_TRUE(SysPluginMail::MarkMail(MailType::SYSTEM_MAIL, 99, second, nullptr));
    Step(2);
    EXPECT_THAT(ListOf(MailType::SYSTEM_MAIL), ElementsAre(1, 0, 2, 1, 3, 0));

    EXPECT_TRUE(SysPluginMail::RemoveAllReadMail(MailType::SYSTEM_MAIL, nullptr));
    // Keeping a letter moves it: with 2 removed as read and 1 kept, the system box has only 3
    // left.
    EXPECT_TRUE(SysPluginMail::AddFavoriteMail(static_cast<int>(MailType::SYSTEM_MAIL), 1, nullptr));
    Step(2);
    EXPECT_THAT(ListOf(MailType::SYSTEM_MAIL), ElementsAre(3, 0));
    EXPECT_THAT(ListOf(MailType::FAVORITE_MAIL), ElementsAre(1, 0));

    // What the player writes goes to its addressee alone.
    EXPECT_TRUE(SysPluginMail::SendPersonalMail(900'000'001, "Hello", "Anybody there?", Calls<>::Callback()));
    Step(2);
    EXPECT_EQ(Calls<>::all.size(), 1u);
    EXPECT_EQ(SysPluginMail::GetMailCount(MailType::PERSONAL_MAIL), 0);

    // Nobody has this id, yet the call returns true. The refusal comes later as a toast, and the
    // callback is not run.
    EXPECT_TRUE(SysPluginMail::SendPersonalMail(77, "Hello", "Anybody?", Calls<>::Callback()));
    Step(2);
    EXPECT_TRUE(Calls<>::all.empty());
    EXPECT_THAT(toasts, testing::Contains("There is nobody to send that to."));
}

TEST_F(Mail, AProxyReadsItsRecordUntilItIsGone) {
    Offline("SystemMail", 4);
    const auto entry = [] { return ReportWarpper::CreateWarpper({}, {}, MakeShared<PlainReport>(1)); };
    // Each call builds a new wrapper and a new report, so the two are equal by what they stand for
    // and not by being one object.
    EXPECT_TRUE(entry()->Equals(entry()));
    const PlainReport report(1);
    EXPECT_EQ(report.MailDataID(), 4u);
    EXPECT_EQ(report.Time(), SysPlugin::GetServerTime());
    EXPECT_FALSE(ReportUtil::IsExpire(report));
    const int now = SysPlugin::CurrentTime();
    // Mail is kept for 31 days, or 744 hours. One second in, 30 whole days are left. After 730
    // hours the last 14 hours still count as 1 day, and after 756 hours the time is over and 0 is
    // shown.
    for (const auto& [age, kept] : {std::pair{0, "Kept for 31 more days"},
                                    {1, "Kept for 30 more days"},
                                    {730 * 3600, "Kept for 1 more day"},
                                    {756 * 3600, "Kept for 0 more days"}}) {
        EXPECT_EQ(ReportUtil::GetDeadlineStr(now - age), kept);
    }
    // Built from local time and shown in local time again, so the expected text holds in any time
    // zone.
    const auto morning = static_cast<uint32_t>(engine::DateTime(2019, 3, 5, 8, 4, 9).ToUtc().UnixSeconds());
    EXPECT_EQ(ReportUtil::GetDateTimeStr(morning, true), "2019/03/05\n08:04:09");

    EXPECT_TRUE(SysPluginMail::RemoveAllMail(MailType::SYSTEM_MAIL, nullptr));
    Step(2);
    // The report made before the removal finds its record gone and reads 0, while one made
    // afterwards is not set at all.
    EXPECT_EQ(report.ID(), 0u);
    EXPECT_FALSE(PlainReport(1).IsSetted);
    EXPECT_EQ(PlainReport(1).GetMailDataTitle({}), "");
}

TEST_F(Mail, ALiveReportReadsFieldByFieldAndAStaleOneIsEmpty) {
    // Registered before the fleet leaves, so that the report of its battle is not missed.
    SysPluginMail::RegistResBattleReport(Calls<int>::Callback());
    Offline("March", FreeGoState::GO_BARBARIAN, 2, -3, 50);
    // Gives the march up to 600 seconds but stops at the first report. If none came, at(0) throws
    // and ends the test.
    for (int second = 0; second < 600 && Calls<int>::all.empty(); ++second) Skip(1);
    const int id = std::get<0>(Calls<int>::all.at(0));
    const Shared<BaseWarBattleReportNew> report = SysPluginMail::GetBaseWarBattleReportNew(id);
    EXPECT_EQ(report->ID(), static_cast<uint32_t>(id));
    ASSERT_EQ(report->GetTroopCount(), 2u);
    // The attacker is troop 0 and its target troop 1; the 50 checked next is the number sent with
    // the march.
    EXPECT_EQ(report->GetTargetObjIDByTroopIndex(0), report->GetObjIDByTroopIndex(1));
    EXPECT_EQ(report->GetTroopNumByTroopIndex(0), 50u);
    EXPECT_GT(report->GetShipNumByTroopAndShipIndex(0, 0), 0u);
    EXPECT_EQ(report->GetAtkTypeByDamageDataIndex(0), BaseWarBattleReportNew::kDamage);
    EXPECT_EQ(report->GetObjIDByDamageDataIndex(0), report->GetObjIDByTroopIndex(0));
    // There are only troops 0 and 1: an index past them reads as 0.
    EXPECT_EQ(report->GetObjIDByTroopIndex(9), 0);
    EXPECT_FALSE(SysPluginMail::GetBaseWarBattleReportNew(id + 1'000'000));

    // The core keeps only its latest reports, and a handle is a report's id.
    const BaseWarBattleReportNew stale(reinterpret_cast<core_api::LiveReportHandle>(intptr_t{id - 1000}));
    EXPECT_EQ(stale.GetTroopCount(), 0u);
    EXPECT_EQ(stale.ID(), 0u);
}

}  // namespace
