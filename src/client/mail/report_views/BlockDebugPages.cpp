/*
 * Opens debug pages over the mail window and fills their panels from the report now shown. Three
 * buttons lead to OpenSections, OpenPvp and OpenTests, which go through Open; it closes the former
 * page, so at most one is open, held in m_Page. The first two then take the report from
 * ReportWarpper::Currnet, cast it to the kinds they know and set up those panels that the page
 * really has. Close undoes what Open did and also serves the close button and the back key.
 */
#include "client/mail/report_views/BlockDebugPages.h"

#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/battle/regional/BattleReportBase.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/report_views/BlockBattleTitle.h"
#include "client/mail/report_views/BlockCommon.h"
#include "client/mail/report_views/FailBlockScr.h"
#include "client/mail/report_views/PVPBattleDetailScr.h"
#include "client/mail/report_views/PropAwardBlockScr.h"
#include "client/mail/report_views/ResourcesBlockScr.h"
#include "client/mail/report_views/ScoreBlockScr.h"
#include "client/mail/report_views/StatisticsBlockScr.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/mail/reports/MiningReport.h"
#include "client/mail/reports/ReportWarpper.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/MailEnums.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(BlockDebugPages);

namespace {

using ReportType = core_api::ReportType;

constexpr std::string_view kSections = "Content/Scroll/Table/";
constexpr std::string_view kPanels = "Content/";

/// A section of the sections page, or a panel of another page.
template <class T>
Ref<T> In(const Ref<Node>& page, std::string_view name) {
    // The name "Score" is tried as Content/Scroll/Table/Score and then as Content/Score. A missing
    // page or part gives an empty reference, so callers test the result before using it.
    if (!page) return {};
    // The sections page lists its parts in a table and the other pages hold theirs as panels; each page has the parts
    // of the reports it shows.
    if (const Ref<T> section = engine::FindOptional<T>(page, std::string(kSections) + std::string(name)))
        return section;
    return engine::FindOptional<T>(page, std::string(kPanels) + std::string(name));
}

// The root must exist, as it is used untested. A path without a button is passed over, which lets
// a page leave the button out.
void Bind(const Ref<Node>& root, std::string_view path, Action<> action) {
    if (const Ref<ui::Button> button = root->Find<ui::Button>(path)) button->onClick.Set(std::move(action));
}

}  // namespace

void BlockDebugPages::OnCreated() {
    Bind(GetNode(), "Pages/Sections", {this, &BlockDebugPages::OpenSections});
    Bind(GetNode(), "Pages/Pvp", {this, &BlockDebugPages::OpenPvp});
    Bind(GetNode(), "Pages/Tests", {this, &BlockDebugPages::OpenTests});
}

// The former page goes before the new one is loaded, so a failed load leaves no page open. The
// result is empty if the mail window or the page's source is missing.
Ref<Node> BlockDebugPages::Open(std::string_view page) {
    Close();
    const Ref<UIMailMainMgr2> window = UIMailMainMgr2::instance;
    const Ref<Node> source = LoadPart(page);
    if (!window || !source) return {};
    // The page is a copy placed under the window, so Close can discard it without touching the
    // loaded source.
    m_Page = source->Clone(window->GetNode());
    PlaceUnder(m_Page, nullptr);
    m_Page->SetActive(true);
    // Above every panel of the mail window, so that the page's own controls take the touches.
    if (FlowMgr::instance) FlowMgr::RefreshDepth(m_Page);
    Bind(m_Page, "Content/BtnClose", {this, &BlockDebugPages::Close});
    // Over the report, the back key closes the page and leaves the report open.
    UIManager::Instance().AddUI(m_Page, {this, &BlockDebugPages::Close});
    return m_Page;
}

// Does nothing when no page is open, which lets Open call it every time.
void BlockDebugPages::Close() {
    if (!m_Page) return;
    // The page leaves the UI manager while its node still exists; discarding it first would leave
    // the manager holding a dead entry for the back key.
    UIManager::Instance().RemoveUI(m_Page, false);
    Discard(m_Page);
    // Cleared so that OpenPage reports none and a second Close stops at its first test.
    m_Page = nullptr;
}

void BlockDebugPages::OpenSections() {
    const Shared<ReportWarpper> current = ReportWarpper::Currnet;
    const Ref<Node> page = Open(kSectionsPage);
    // The page is already open at this point, so without a current report it stays up with its
    // panels unfilled.
    if (!page || !current) return;
    const Shared<ReportBase> report = current->Report;
    const int type = report->Type();
    // The casts give an empty pointer for a report of another kind, and the tests of battle and
    // account below rest on that.
    const Shared<BattleReportBase> battle = report.As<BattleReportBase>();
    // A battle at a base is shown by the first of its accounts.
    Shared<BaseWarBattleReportPlayerMail> account = report.As<BaseWarBattleReportPlayerMail>();
    // An empty list is ruled out first, because index 0 is read next. The account found here takes
    // the place of the cast one and may itself be empty.
    if (const Shared<BaseWarBattleReportReport> war = report.As<BaseWarBattleReportReport>();
        war && war->ReportIdCnt() > 0) {
        account = SysPluginMail::GetBaseWarBattleReportPlayerMail(war->GetReportId(0));
    }
    // 0 stands for a battle, 1 for a base-war account and 2 for neither; battle is tested first
    // and so wins.
    const int kind = battle ? 0 : account ? 1 : 2;
    if (const auto replay = In<RePlayBlockScr>(page, "RePlay")) {
        // The account, where there is one, replaces the report that holds it, while the title
        // still comes from the outer report.
        replay->SetUp(kind, account ? Shared<ReportBase>(account) : report, report->GetListTitle());
    }
    // Without an account these figures keep their defaults, and a battle is passed them that way.
    StatisticsData statistics;
    if (account) {
        // State is 1 when the account belongs to the player who is logged in, otherwise 0.
        statistics.State = account->GetPlayerId() == SysPluginPlayer::GetUserID() ? 1 : 0;
        statistics.UserKillType0 = static_cast<int>(account->GetKillShips(0));
    }
    // Each kind has its own SetUp overload; a report that is neither leaves the panel as the page
    // has it.
    if (const auto sums = In<StatisticsBlockScr>(page, "Statistics")) {
        if (account) sums->SetUp(report->GetListTitle(), statistics, account);
        if (battle) sums->SetUp(statistics, battle);
    }
    if (const auto score = In<ScoreBlockScr>(page, "Score")) score->SetUp(type, report);
    if (const auto award = In<PropAwardBlockScr>(page, "PropAward")) award->SetUp(type, report);
    if (const auto resources = In<ResourcesBlockScr>(page, "Resources")) {
        // Mining reports and accounts both have a resource list but are unrelated casts, so each
        // is tried by itself.
        if (const Shared<MiningReport> mining = report.As<MiningReport>())
            resources->SetUp(report->GetListTitle(), mining->GetResList());
        if (account) resources->SetUp(report->GetListTitle(), account->GetResList());
    }
    if (const auto fail = In<FailBlockScr>(page, "Fail")) {
        int16_t map = 0;
        int16_t x = 0;
        int16_t y = 0;
        // Only an account fills in the place. For other reports an empty Maybe is passed below, so
        // that the zeros are not taken for real coordinates.
        if (account) account->GetMap(map, x, y);
        fail->SetUp(report->GetListTitle(), "icon_warning", report->GetListDescription(), report->Time(),
                    account ? Maybe<UserMapInfo>(UserMapInfo(map, x, y)) : Maybe<UserMapInfo>());
    }
    if (const auto station = In<SpaceStationStatusBlockScr>(page, "Station")) {
        // Only the title comes from the report; the lists are empty and the numbers zero.
        station->showSpaceStation({}, {}, {}, {}, 0, 0, 0, 0, report->GetListTitle(), 0);
    }
    if (const auto title = In<BlockBattleTitle>(page, "BattleTitle")) {
        if (battle) {
            std::vector<int> atk;
            std::vector<int> def;
            // Simulate fills both vectors from the battle, so it has to run before SetReport takes
            // them.
            ScoreBlockScr::Simulate(*battle, atk, def);
            title->SetReport(battle, atk, def);
        } else if (account) {
            // A battle at a base replays its first stage in the base-war scene.
            title->SetPVPReport(SysPluginMail::GetBaseWarBattleReport(account->ID()));
        } else {
            // A report with no battle between two sides still shows the commanders' pictures, as the stock portrait.
            for (const Ref<CmdRenderTexture>& side : {title->m_AtkCmdRT, title->m_DefCmdRT}) {
                if (side) side->SetCmdID(0, false, true);
            }
        }
    }
    if (const auto header = In<BlockCommon>(page, "Common")) header->SetReport(report, current->MType);
    if (const auto result = In<BlockCommonTitle>(page, "CommonTitle")) {
        // The outcome is read from an account; a report without one is passed as won.
        result->SetTitle(!account || account->IsBattleWin(), 1, report->GetListTitle());
    }
    if (const auto items = In<BlockItem>(page, "Items"); items && battle) items->SetItem(battle->GetItemList());
    if (const auto row = In<BlockResource>(page, "ResourceRow")) {
        row->SetTitle(false, report->GetListTitle(), "icon_mail", report->Time());
        if (account) row->SetResource(account->GetResList(), nullptr);
    }
    if (const auto plunder = In<BlockSecRescource>(page, "ShortRow"); plunder && account) {
        const auto values = account->GetPlunderRes();
        plunder->SetResource(3, {values.begin(), values.end()});
    }
}

// Like the sections page, this opens even when there is no current report and then stays unfilled.
void BlockDebugPages::OpenPvp() {
    const Shared<ReportWarpper> current = ReportWarpper::Currnet;
    const Ref<Node> page = Open(kPvpPage);
    if (!page || !current) return;
    const Shared<BattleReportBase> battle = current->Report.As<BattleReportBase>();
    std::vector<int> atk;
    std::vector<int> def;
    // Run once, with the result shared by the troop and detail panels. Without a battle both
    // vectors stay empty.
    if (battle) ScoreBlockScr::Simulate(*battle, atk, def);
    // The troop panel shows the defender's station whether or not the report holds fleets.
    if (const auto troops = In<PVPBattleDetailScr>(page, "Troops")) {
        // The cast is empty unless the report is a base-war battle, and the panel is set up in
        // either case.
        troops->SetReport(current->Report.As<BaseWarBattleReport>(), atk, def);
    }
    // The buffs and the detail have nothing to show without a battle, so they are left as loaded.
    if (!battle) return;
    if (const auto buffs = In<PvpBuffCtrl>(page, "Buffs")) buffs->SetReport(battle);
    if (const auto detail = In<PvpDetailCtrl>(page, "Detail")) detail->SetReport(battle, atk, def);
}

// The page is only opened; no report data is put into it here.
void BlockDebugPages::OpenTests() {
    Open(kTestsPage);
}
