/*
 * Fills the bodies for system, backstage, guild, transport, mining and base-battle mails. All but
 * the battle are built in one go from data at hand. A battle runs in rounds:
 * RequestSubBattleReport asks for up to two accounts, their arrival starts ReadSubBattleReports,
 * and that task waits for the records, adds rows through AddBattleRows and asks for the next round
 * until the ids run out. m_TmpBattleReportIdIndex counts the accounts asked for and
 * m_TmpLoadSubBattleReportCount those read; both run on across the rounds and are reset only for a
 * new report.
 */
#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/mail/MailManager.h"
#include "client/mail/ReportUtil.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/report_views/BlockBattleStatistics.h"
#include "client/mail/report_views/BlockCtrl.h"
#include "client/mail/report_views/BlockMailBanner.h"
#include "client/mail/report_views/BlockMailInfo.h"
#include "client/mail/report_views/BlockMailItem.h"
#include "client/mail/report_views/BlockMiningResource.h"
#include "client/mail/report_views/BlockTextContent.h"
#include "client/mail/reports/BackStageMailInfo.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/mail/reports/BaseWarBattleReportPlayerMailMember.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/mail/reports/GuildMailInfo.h"
#include "client/mail/reports/MiningReport.h"
#include "client/mail/reports/ReportWarpper.h"
#include "client/mail/reports/SystemMailInfo.h"
#include "client/mail/reports/TransportReport.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"

namespace {

using ReportType = core_api::ReportType;
using MailType = core_api::MailType;

constexpr TextId kTransportFrom = 204009002;
constexpr TextId kPlunderTaken = 204002019;
constexpr TextId kPlunderLost = 204002020;
constexpr float kVeilSeconds = 10;
// The pause between two looks for a record that has not come in yet.
constexpr double kPollSeconds = 0.1;
// Compared with a height that includes the gap, so it is the least a block takes in the stack, not
// the least height of its text.
constexpr int kRemeasureAtLeast = 100;

/// A "{0}" that is not the first character is a place for the mail's values.
bool HasPlace(const std::string& text, std::string_view place) {
    const auto at = text.find(place);
    return at != std::string::npos && at > 0;
}

bool FightsAtLandmark(ObjectType type) {
    return type == ObjectType::STAR_CICLE || type == ObjectType::LEAGUE_GATE || type == ObjectType::LEAGUE_BASE;
}

/// The waits for a battle's accounts asked for: the last batch read ends them and no other part's.
TimeoutManager::Waits g_AccountsAsked;

}  // namespace

void BlockCtrl::AddBanner(ReportType type, const Shared<ReportBase>& report) {
    if (const Ref<BlockMailBanner> banner = Add<BlockMailBanner>(BlockID::Banner)) banner->SetUp(type, report);
}

void BlockCtrl::AddText(const std::string& text, bool remeasure) {
    const Ref<BlockTextContent> block = Add<BlockTextContent>(BlockID::MailTextContent);
    if (!block) return;
    // Read before the block is measured again, because ModifyBlockHeight replaces the entry that
    // holds it. The entry exists, since Add has just pushed it.
    const int added = m_CurrBlockState.back().Height;
    block->SetUp(text);
    // A text longer than the template would run into the next block, so every text block takes its text's height;
    // those that were to keep their size take at least the room they were added with.
    ModifyBlockHeight(block, BlockID::MailTextContent, remeasure ? kRemeasureAtLeast : added);
}

// Defined in this source file, so it can be used only from here, where each kind of mail
// instantiates it. The mail type needs only to be one that BlockMailItem::SetUp takes.
template <class Mail>
void BlockCtrl::AddItems(const Mail& mail) {
    const Ref<BlockMailItem> items = Add<BlockMailItem>(BlockID::MailItem);
    if (!items) return;
    items->SetUp(mail);
    // A minimum of 0 lets the block shrink below its template's height to what the items need,
    // plus the gap.
    ModifyBlockHeight(items, BlockID::MailItem, 0);
}

void BlockCtrl::SetSystemMailBlock(const Shared<ReportBase>& report) {
    const Shared<SystemMailInfo> mail = report.As<SystemMailInfo>();
    // A report of another class leaves the body without even a banner; the backstage and guild
    // bodies do the same.
    if (!mail) return;
    AddBanner(ReportType::SYSTEM, report);
    std::string content = mail->GetMailContent();
    if (HasPlace(content, "{0}")) {
        // What "{0}" stands for depends on "{1}": with both in the text, "{0}" takes the position
        // and "{1}" the target's name; with "{0}" alone, it takes the name.
        content = HasPlace(content, "{1}") ? Format::Fill(content, mail->GetPos(), mail->GetTargetName())
                                           : Format::Fill(content, mail->GetTargetName());
    }
    AddText(content, false);
    // A purchase mail gets its items block even when HasItem says there is none.
    const bool purchase = mail->MailDataID() == static_cast<uint32_t>(core_api::EMailID::SYSTEM_CASH);
    if (!mail->HasItem() && !purchase) return;
    AddItems(*mail);
}

void BlockCtrl::SetBackStageMailBlock(const Shared<ReportBase>& report) {
    const Shared<BackStageMailInfo> mail = report.As<BackStageMailInfo>();
    if (!mail) return;
    AddBanner(ReportType::BACKSTAGE, report);
    // Unlike the system and guild texts, this one is held to kRemeasureAtLeast and not to its
    // template's height, so a short text can take less room than the template.
    AddText(mail->GetMailContent(), true);
    if (!mail->HasItem()) return;
    AddItems(*mail);
}

void BlockCtrl::SetGuildMailBlock(const Shared<ReportBase>& report) {
    const Shared<GuildMailInfo> mail = report.As<GuildMailInfo>();
    if (!mail) return;
    AddBanner(ReportType::GUILD, report);
    AddText(mail->GetMailDataContent({}), false);
    if (!mail->HasItem()) return;
    AddItems(*mail);
}

void BlockCtrl::SetTransportBlock(const Shared<ReportBase>& report) {
    // A transport through the guild is the guild's mail; one on the map is a report of its own, in the reports.
    if (!report.As<GuildMailInfo>() && !report.As<TransportReport>()) return;
    AddBanner(ReportType::TRANSPORT, report);
    if (!UIMailMainMgr2::instance) return;
    // The body lists every loaded transport, not just the one opened; `report` itself serves only
    // the check above and the banner.
    for (const UIMailMainMgr2::Warpper& entry :
         UIMailMainMgr2::instance->GetLoadedMail(static_cast<int>(ReportType::TRANSPORT))) {
        const Shared<GuildMailInfo> guild = entry->Report.As<GuildMailInfo>();
        const Shared<TransportReport> shipped = entry->Report.As<TransportReport>();
        if (!guild && !shipped) continue;
        const Ref<BlockMiningResource> row = Add<BlockMiningResource>(BlockID::MiningResource);
        if (!row) continue;
        if (guild) {
            row->SetResource(guild->GetResList(), nullptr);
            // A guild transport is titled by its sender and shows no coordinates, while one on the
            // map has a place to show.
            row->SetTitle(Format::Text(kTransportFrom, guild->GetSenderName()), "", guild->Time(), "");
        } else {
            int16_t map = 0;
            int16_t x = 0;
            int16_t y = 0;
            shipped->GetMap(map, x, y);
            row->SetResource(shipped->GetResList(), nullptr);
            row->SetTitle(shipped->OtherPlayerTitle(), "", shipped->Time(), ReportUtil::GetMapCoordStr(map, x, y));
        }
        // The mark follows each entry's own read state, so one body can mix read and unread rows.
        row->ShowRedPoint(!entry->IsRead);
    }
}

void BlockCtrl::SetMiningBlock(const Shared<ReportBase>& report) {
    AddBanner(ReportType::MINING, report);
    if (!UIMailMainMgr2::instance) return;
    // As with transports, one body gathers all the loaded mining reports.
    for (const UIMailMainMgr2::Warpper& entry :
         UIMailMainMgr2::instance->GetLoadedMail(static_cast<int>(ReportType::MINING))) {
        const Shared<MiningReport> mining = entry->Report.As<MiningReport>();
        // Failed trips get no row; if none succeeded, the banner stands alone.
        if (!mining || !mining->IsSuccess()) continue;
        const Ref<BlockMiningResource> row = Add<BlockMiningResource>(BlockID::MiningResource);
        if (!row) continue;
        int16_t map = 0;
        int16_t x = 0;
        int16_t y = 0;
        mining->GetMap(map, x, y);
        // Kept in a local so that the address passed on the next line stays valid throughout the
        // call.
        const MiningReport::Amounts bonus = mining->GetBuffResList();
        row->SetResource(mining->GetResList(), &bonus);
        row->SetTitle(mining->GetHeading(), "", mining->Time(), ReportUtil::GetMapCoordStr(map, x, y));
        row->ShowRedPoint(!entry->IsRead);
    }
}

// A battle at a base

void BlockCtrl::SetBaseWarBattleBlock(const Shared<ReportBase>& report) {
    // Shared by all instances, and replaced even when the fetch check below turns the request
    // away.
    CurrentBattleReportReprt = report.As<BaseWarBattleReportReport>();
    AddBanner(ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL, report);
    // The lists and counters below belong to the running fetch. Clearing them now would pull the
    // ids from under its task, so the new body keeps only its banner.
    if (m_bGetSubBattleReportMail) {
        engine::Log::Info("戰報正在生成中~ 不允許本次操作!");
        return;
    }
    m_PlayerReportList.clear();
    m_EnemyReportList.clear();
    m_BattleReportIdList.clear();
    m_TmpLoadSubBattleReportCount = 0;
    m_TmpBattleReportIdIndex = 0;
    if (!CurrentBattleReportReprt) return;
    // The fetch keeps its own id, because CurrentBattleReportReprt moves on when another report is
    // opened while accounts are still on their way.
    m_FetchedReportId = CurrentBattleReportReprt->ID();
    const uint32_t count = CurrentBattleReportReprt->ReportIdCnt();
    for (uint32_t i = 0; i < count; ++i) m_BattleReportIdList.push_back(CurrentBattleReportReprt->GetReportId(i));
    // A report without accounts starts no fetch and raises no veil.
    if (!m_BattleReportIdList.empty()) RequestSubBattleReport();
}

void BlockCtrl::OnDestroyed() {
    // Accounts still on their way as the mail goes find no window to read them into: the veil goes with it.
    g_AccountsAsked.End();
}

void BlockCtrl::RequestSubBattleReport() {
    m_bGetSubBattleReportMail = true;
    g_AccountsAsked.Start(kVeilSeconds, true);
    // Set before the request goes out, so that an answer finds its listener however soon it comes.
    MailManager::Instance().SetGetBattleReportMailCallback({this, &BlockCtrl::OnSubBattleReportArrived});
    m_TmpBattleReportIdList.clear();
    // Troop ids are gathered per round; those of earlier rounds have been waited for already.
    m_TroopIdList.clear();
    const int left = engine::Count(m_BattleReportIdList) - m_TmpBattleReportIdIndex;
    // Five ids go out as 2, 2 and 1. The index moves on as each id is taken, so the next round
    // starts where this one stopped.
    for (int i = 0; i < std::min(MAX_SUB_BATTLE_REPORT_COUNT, left); ++i) {
        m_TmpBattleReportIdList.push_back(m_BattleReportIdList.at(m_TmpBattleReportIdIndex++));
    }
    engine::Log::Debug("[BlockCtrl] asking for {} accounts", m_TmpBattleReportIdList.size());
    const bool sent = SysPluginMail::GetSubBattleReportMail(
        MailType::BATTLE_REPORT, engine::Count(m_TmpBattleReportIdList), m_TmpBattleReportIdList, nullptr);
    // A request that was not sent goes on to the reading step at once, which looks for the
    // accounts among those already held and waits for any that are not.
    if (!sent) OnSubBattleReportArrived();
}

void BlockCtrl::OnSubBattleReportArrived() {
    // Dropped first, so that one request starts one reading task; the next request sets it again.
    MailManager::Instance().SetGetBattleReportMailCallback({});
    // The window runs the task, since the reading goes on over many frames.
    if (UIMailMainMgr2::instance) UIMailMainMgr2::instance->Start(ReadSubBattleReports());
}

void BlockCtrl::EndFetch() {
    m_bGetSubBattleReportMail = false;
    g_AccountsAsked.End();
}

Task BlockCtrl::ReadSubBattleReports() {
    const int64_t self = SysPluginPlayer::GetUserID();
    // A copy, because the member list is emptied and refilled by the next request.
    const std::vector<uint32_t> batch = m_TmpBattleReportIdList;
    // A report deleted while its accounts were on their way takes them with it: they are never to be read.
    const uint32_t report = m_FetchedReportId;
    // Captures the id by value, so it goes on asking about the report the fetch began with.
    const auto gone = [report] { return !SysPluginMail::IsHasMailID(static_cast<int>(report)); };
    std::vector<Shared<BaseWarBattleReportPlayerMail>> read;
    for (const uint32_t id : batch) {
        Shared<BaseWarBattleReportPlayerMail> account = SysPluginMail::GetBaseWarBattleReportPlayerMail(id);
        while (!account) {
            // Checked on every turn of the wait: without it, a deleted report would keep the task
            // polling and the fetch flag set, which blocks other battle reports.
            if (gone()) {
                EndFetch();
                co_return;
            }
            co_await Wait::Seconds(kPollSeconds);
            account = SysPluginMail::GetBaseWarBattleReportPlayerMail(id);
        }
        read.push_back(std::move(account));
    }
    // The player's own account is the player's side, wherever it comes in the batch: a defender's comes second. A
    // batch that holds none of the player's, as when the player joined a rally or helped a guild mate to defend, takes
    // the side that the player fought on: the accounts come in pairs, the attacker's first.
    const bool ownInBatch =
        std::ranges::any_of(read, [self](const auto& account) { return account->GetPlayerId() == self; });
    // Matters only when no account in the batch is the player's own.
    const bool attacked = CurrentBattleReportReprt && CurrentBattleReportReprt->IsAttack();
    for (std::size_t i = 0; i < read.size(); ++i) {
        const Shared<BaseWarBattleReportPlayerMail>& account = read[i];
        // Parity is taken from the running count and not from i, so it holds across rounds: of
        // five accounts, the first, third and fifth are attackers.
        const bool attackers = m_TmpLoadSubBattleReportCount % 2 == 0;
        // When the player's side defended, `attacked` is false: the attacker's account gives true
        // == false and goes to the enemy, the defender's gives false == false and goes to the
        // player's side.
        const bool own = ownInBatch ? account->GetPlayerId() == self : attackers == attacked;
        (own ? m_PlayerReportList : m_EnemyReportList).push_back(account);
        for (int t = 0; t < account->TroopNum(); ++t) m_TroopIdList.push_back(account->GetTroopID(t));
        ++m_TmpLoadSubBattleReportCount;
    }
    const bool allRead = m_TmpLoadSubBattleReportCount >= engine::Count(m_BattleReportIdList);
    // A full round always passes by the count; a round of one passes because it is the last. Five
    // accounts pass at 2, 4 and 5, and a single account passes through allRead.
    if (allRead || m_TmpLoadSubBattleReportCount >= 2) {
        for (const uint32_t troop : m_TroopIdList) {
            // Rows are added only when every troop record of the round is in. The wait ends early
            // if the report is deleted.
            while (!SysPluginMail::GetBaseWarBattleReportPlayerMailMember(troop)) {
                if (gone()) {
                    EndFetch();
                    co_return;
                }
                co_await Wait::Seconds(kPollSeconds);
            }
        }
        // Looked up after the waits, as the player may have closed the window or turned to another
        // page in the meantime.
        const Ref<UIMailMainMgr2> window = UIMailMainMgr2::instance;
        // A battle report opens from the reports tab, or from the favourites once kept there.
        const bool reportTab = window && (window->CurrType() == static_cast<int>(MailType::BATTLE_REPORT) ||
                                          window->CurrType() == static_cast<int>(MailType::FAVORITE_MAIL));
        // The rows are the battle's own: another report opened meanwhile keeps its body.
        const Shared<ReportWarpper> shown = ReportWarpper::Currnet;
        const bool ownBody = shown && shown->Report && shown->Report->ID() == report;
        if (!window || window->CurrentPage() != UIMailMainMgr2::CONTENT || !reportTab || !ownBody) {
            // The rows have nowhere to go: the fetch ends, so that the next report can start its own.
            EndFetch();
            co_return;
        }
        AddBattleRows(allRead);
        ResetScroll();
        // The other side's accounts were shown with this batch too; kept, they would be shown again with the next.
        m_PlayerReportList.clear();
        m_EnemyReportList.clear();
        // Only the veil is lifted here. If accounts remain, the next request raises it again a
        // frame later.
        g_AccountsAsked.End();
    }
    // Gives up one frame between the rows just added and the next request.
    co_await Wait::Frame();
    // Both counters must leave something over: accounts still unread, and ids not yet asked for. A
    // request without ids would have nothing to wait for.
    if (m_TmpLoadSubBattleReportCount < engine::Count(m_BattleReportIdList) &&
        m_TmpBattleReportIdIndex < engine::Count(m_BattleReportIdList)) {
        RequestSubBattleReport();
    } else {
        EndFetch();
    }
}

void BlockCtrl::AddPlunder(const BaseWarBattleReportPlayerMail& own) {
    const BlockMiningResource::Amounts plunder = own.Plunder();
    // No row appears when every amount is zero or the list is empty.
    if (std::ranges::none_of(plunder, [](const auto& entry) { return entry.second > 0; })) return;
    const Ref<BlockMiningResource> row = Add<BlockMiningResource>(BlockID::MiningResource);
    if (!row) return;
    row->SetResource(plunder, nullptr);
    // The same amounts are named as taken or lost by whether the player's side won this battle.
    row->SetTitle(Format::GetTextData(own.IsBattleWin() ? kPlunderTaken : kPlunderLost), "", own.Time(), "");
}

void BlockCtrl::AddBattleRows(bool last) {
    m_bGetSubBattleReportMail = false;
    // Rows are told from the player's side, so without an account of that side there are none. It
    // also ensures that `own` is set on the first turn of the loop, before it is used there and
    // after it.
    if (m_PlayerReportList.empty()) return;
    // The longer side sets the number of rows, and the shorter repeats its last account: with two
    // accounts of the player's side and one enemy, both rows show the same enemy. With no enemy,
    // `other` stays empty.
    const int rows = std::max(engine::Count(m_PlayerReportList), engine::Count(m_EnemyReportList));
    Shared<BaseWarBattleReportPlayerMail> own;
    Shared<BaseWarBattleReportPlayerMail> other;
    for (int i = 0; i < rows; ++i) {
        if (i < engine::Count(m_PlayerReportList)) own = m_PlayerReportList.at(i);
        if (i < engine::Count(m_EnemyReportList)) other = m_EnemyReportList.at(i);
        int16_t map = 0;
        int16_t x = 0;
        int16_t y = 0;
        // At a landmark the place comes from the own account; elsewhere it comes from the
        // opponent's, and from the own one only when there is no opponent.
        if (FightsAtLandmark(own->GetObjType())) {
            own->GetEvnMap(map, x, y);
        } else if (other) {
            other->GetEvnMap(map, x, y);
        } else {
            own->GetEvnMap(map, x, y);
        }
        if (const Ref<BlockMailInfo> line = Add<BlockMailInfo>(BlockID::MailBattleInfo)) {
            line->SetUp(ReportUtil::GetDateTimeStr2(own->Time()), ReportUtil::GetMapCoordStr(map, x, y));
        }
        if (const Ref<BlockBattleStatistics> statistics = Add<BlockBattleStatistics>(BlockID::BattleStatistics)) {
            statistics->SetUp(static_cast<int>(ReportType::BATTLE), own, other);
        }
    }
    // After the loop `own` is the last account of the player's side, and both the plunder and the
    // battle key are taken from it.
    if (last) AddPlunder(*own);
    if (UIMailMainMgr2::instance) UIMailMainMgr2::instance->SetBattleKey(own->BattleKey());
    // These rows arrive long after SetBlock made its pass, so those below the view have to be
    // hidden here.
    _CheckBlockVisible();
}
