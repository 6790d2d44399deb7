/*
 * Shows one guild's details and, on a second page, its members by group. OpenUI copies the guild's
 * record from the search data, fills the labels and asks GuildManager for the announcement, which
 * arrives through a callback. The members button hides the main page and gives the record to the
 * member page, which queries the army groups and builds its rows when they arrive. SetUp has to
 * run before OpenUI, which uses the title bar and labels unchecked, and OnClose takes both
 * callbacks back.
 */
#include "client/guild/AllianceInfoWindow.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildFlag.h"
#include "client/guild/GuildManager.h"
#include "client/guild/members/GuildMemberRows.h"
#include "client/guild/views/GuildTexts.h"
#include "client/mail/MailManager.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(AllianceInfoWindow);
REGISTER_COMPONENT(UI_Guild_Other_MembersPage);

namespace {

constexpr TextId kTitle{200000002}, kContactLeader{208020001}, kMembers{208101002};
/// The guild that the player asked about has no copy in the core.
constexpr TextId kUnknownGuild{208114001};
constexpr int kGroups = 4;
constexpr size_t kOfficersPerRow = 4, kMembersPerRow = 2;
constexpr int kHiddenOnline = 1;

std::string Figure(int64_t value) {
    return Format::LongValueFormat(value);
}

// Fills the fields that the cells of both row types share; the job is left to AddMemberItem4_.
template <class Detail>
Detail CellOf(const GuildMemberInfo& member, uint32_t guild) {
    Detail cell;
    cell.GuildId = guild;
    cell.PlayerID = member.player_id;
    cell.PlayerName = member.name.str();
    cell.LordID = member.LordID;
    cell.Power = member.CombatPoint;
    // Each cell gets this same status, whatever the member.
    cell.Status = kHiddenOnline;
    return cell;
}

}  // namespace

// The member page

void UI_Guild_Other_MembersPage::SetUp(Ref<UITitleBgCtrl> title) {
    // Finds the page's fixed parts only. The leader's portrait and the row templates wait for
    // Init, on the first entry.
    Title = title;
    if (Title) Title->SetTitleText(Format::GetTextData(kTitle));
    dataList_.clear();
    poolIDList_.clear();
    armyExpandStatusMap_.clear();
    LeaderName = Child<ui::Label>("GuildMember/Owner/LabelName");
    LeaderPower = Child<ui::Label>("GuildMember/Owner/Power/LabelDescription");
    LeaderKill = Child<ui::Label>("GuildMember/Owner/Hit/LabelDescription");
    memberInfoScrollView_ = Child<InfiniteScrollView2>("GuildMember/MemberInfoScrollView");
    memberInfoScrollView_->SetUp();
    memberInfoScrollView_->poolRange = 2;
    ShowAt(GetNode(), "GuildMember/Owner/BtnInfo", false);
}

void UI_Guild_Other_MembersPage::Init() {
    // The portrait doubles as the mark that this has run, so the pools are registered once and
    // their ids kept for later entries.
    if (IconLord_Leader) return;
    IconLord_Leader = AddPart<Lord_Head>(Child("GuildMember/Owner/WidLord"), "UI/IconLord/IconLord");
    IconLord_Leader->SetUp();
    // The rows belong to the member lists, which may not have their templates yet.
    const auto pool = [this](std::string_view path) {
        const Ref<Node> row = LoadPart(path);
        // -1 stands for a template that did not load. While one of the three ids is negative,
        // GenerateGuildMemberItems_ hands the list no rows.
        return row ? memberInfoScrollView_->RegistPrefabPool(row) : -1;
    };
    guildTitleItemPoolID_ = pool("UI/Guild/GuildMember/ItemLvTitle");
    guildParentItem2PoolID_ = pool("UI/Guild/GuildMember/ItemPlayerNormal");
    guildParentItem4PoolID_ = pool("UI/Guild/GuildMember/ItemPlayerLv4");
}

void UI_Guild_Other_MembersPage::PageEnter(const GuildInfo& guildInfo) {
    Init();
    guildInfo_ = guildInfo;
    if (Title) Title->SetTitleText(Format::GetTextData(kMembers));
    // Registered before the query, so that the answer finds its receiver however soon it comes.
    // The page's node is switched on only by that answer.
    GuildManager::RegisterOnRecvQueryArmyGroups({this, &UI_Guild_Other_MembersPage::OnRecvQueryArmyGroups_});
    GuildManager::QueryArmyGroupsByGuildID(guildInfo.guild_id);
}

void UI_Guild_Other_MembersPage::OnRecvQueryArmyGroups_(const ArmyGroups& armyGroups) {
    // Matched by the End in CloseTimeOut, so each answer has to get as far as starting that task.
    m_Drawing.Start(true);
    GetNode()->SetActive(true);
    std::map<int, ArmyGroup> groups;
    for (const Maybe<ArmyGroup>& group : armyGroups) {
        // Empty entries are passed over. If two groups carry the same index, the later one
        // replaces the earlier.
        if (!group) continue;
        groups[group->armyGroupIndex] = *group;
        // The leader is taken from whichever group names one, so no group index is assumed here.
        if (group->leaderMemberInfo) SetLeaderInfo(*group->leaderMemberInfo);
    }
    GenerateGuildMemberItems_(groups);
}

void UI_Guild_Other_MembersPage::SetLeaderInfo(const GuildMemberInfo& leader) {
    if (IconLord_Leader) IconLord_Leader->SetImgHead(leader.player_id, leader.LordID, false);
    LeaderName->SetText(GuildTexts::Plain(leader.name));
    LeaderPower->SetText(Figure(leader.CombatPoint));
    LeaderKill->SetText(Figure(leader.KillCounter));
}

void UI_Guild_Other_MembersPage::Clear_() {
    dataList_.clear();
    poolIDList_.clear();
    if (memberInfoScrollView_) memberInfoScrollView_->Clear();
}

void UI_Guild_Other_MembersPage::GenerateGuildMemberItems_(const std::map<int, ArmyGroup>& groups) {
    Clear_();
    armyExpandStatusMap_.clear();
    // Done before GenerateArmyGroups_ adds its empty groups to a copy, so only groups from the
    // answer get an entry.
    for (const auto& [key, group] : groups) armyExpandStatusMap_[key] = true;
    GenerateArmyGroups_(groups);
    const bool pooled = guildTitleItemPoolID_ >= 0 && guildParentItem2PoolID_ >= 0 && guildParentItem4PoolID_ >= 0;
    if (pooled) memberInfoScrollView_->InitDataList(dataList_, memberInfoScrollView_->GetCursorIndex(), poolIDList_);
    Start(CloseTimeOut());
}

Task UI_Guild_Other_MembersPage::CloseTimeOut() {
    // The drawing mark is held until the end of the frame, after the rows have been handed to the
    // list.
    co_await Wait::EndOfFrame();
    m_Drawing.End();
}

void UI_Guild_Other_MembersPage::GenerateArmyGroups_(const std::map<int, ArmyGroup>& source) {
    std::map<int, ArmyGroup> groups = source;
    // Adds an empty group for each key from 1 to 4 that the answer lacks. So each slot gets its
    // title row, with 0 members if need be, and the lookup by slot below cannot throw.
    for (int key = 1; key <= kGroups; ++key) groups.try_emplace(key);
    // One element more than there are groups, so that a slot number is also the index; element 0
    // stays empty.
    std::array<Maybe<ArmyGroup>, kGroups + 1> slots;
    for (const auto& [key, group] : groups) slots.at(key >= 1 && key <= kGroups ? key : 1) = group;
    // Counts down, so group 4 opens the list and group 1 closes it.
    for (int slot = kGroups; slot >= 1; --slot) {
        Maybe<ArmyGroup>& group = slots.at(slot);
        if (!group) {
            group.Emplace();
            group->armyGroupTitle = GuildManager::GetArmyNameByIndex(slot);
        }
        const std::vector<GuildMemberInfo>& members = groups.at(slot).guildMemberInfoList;
        group->armyGroupIndex = slot;
        group->members = static_cast<int>(members.size());
        AddExpandItem_(slot, group->members);
        const size_t width = slot == kGroups ? kOfficersPerRow : kMembersPerRow;
        // Each step starts a new row. Six members in group 4 give rows at 0 and 4; five in group 2
        // give rows at 0, 2 and 4. The width must equal the number of cells in the row's data, or
        // members would be skipped or shown twice.
        for (size_t first = 0; first < members.size(); first += width) {
            slot == kGroups ? AddMemberItem4_(members, first) : AddMemberItem2_(members, first);
        }
    }
}

void UI_Guild_Other_MembersPage::AddExpandItem_(int slot, int members) {
    // A row's data and its pool id are added together here and in both member methods. The two
    // vectors must stay equally long, since entry i of one belongs to entry i of the other.
    dataList_.emplace_back(GuildExpandItem_New::Data{slot, members, true});
    poolIDList_.push_back(guildTitleItemPoolID_);
}

void UI_Guild_Other_MembersPage::AddMemberItem4_(const std::vector<GuildMemberInfo>& members, size_t first) {
    GuildGroupExpandItem4::Data row;
    // Stops at the row's last cell or the last member, whichever comes first. With six members and
    // `first` at 4, cells 0 and 1 are filled and the others keep their defaults.
    for (size_t j = 0; j < row.data.size() && first + j < members.size(); ++j) {
        row.data.at(j) = CellOf<GuildGroupExpandItem4::DataDetail>(members.at(first + j), guildInfo_.guild_id);
        row.data.at(j).Job = members.at(first + j).job;
    }
    dataList_.emplace_back(row);
    poolIDList_.push_back(guildParentItem4PoolID_);
}

void UI_Guild_Other_MembersPage::AddMemberItem2_(const std::vector<GuildMemberInfo>& members, size_t first) {
    GuildGroupExpandItem2::Data row;
    for (size_t j = 0; j < row.data.size() && first + j < members.size(); ++j) {
        row.data.at(j) = CellOf<GuildGroupExpandItem2::DataDetail>(members.at(first + j), guildInfo_.guild_id);
    }
    dataList_.emplace_back(row);
    poolIDList_.push_back(guildParentItem2PoolID_);
}

// The window

void AllianceInfoWindow::SetUp() {
    TweenWindow::SetUp();
    // SetUp can run again: parts behind such a check are made and wired once, while the plain
    // labels are looked up each time.
    if (!m_TitleBg) {
        m_TitleBg = Child<UITitleBgCtrl>("TitleBg01");
        m_TitleBg->SetUp();
    }
    m_TitleBg->SetTitleText(Format::GetTextData(kTitle));
    m_TitleBg->RegisterOnClickCloseBtnCallback({this, &AllianceInfoWindow::OnClose});
    m_TitleBg->RegisterOnClickBackBtnCallback(nullptr);
    MainPage_ = Child("MainPage");
    if (!m_GuildFlag) {
        m_GuildFlag = MainPage_->Child<GuildFlag>("Wid_GuildFlag/GuildFlag");
        m_GuildFlag->GetNode()->SetLocalPosition({});
        m_GuildFlag->SetUp();
    }
    m_GuildShortNameLabel = MainPage_->Child<ui::Label>("GuildInfo/GuildShortNameLabel");
    m_GuildNameLabel = MainPage_->Child<ui::Label>("GuildInfo/GuildNameLabel");
    m_PowerLabel = MainPage_->Child<ui::Label>("GuildInfo/PowerLabel");
    m_LeaderLabel = MainPage_->Child<ui::Label>("GuildInfo/LeaderLabel");
    m_TerritoryLabel = MainPage_->Child<ui::Label>("GuildInfo/TerritoryLabel");
    m_GiftLabel = MainPage_->Child<ui::Label>("GuildInfo/GiftLabel");
    m_MemberLabel = MainPage_->Child<ui::Label>("GuildInfo/MemberLabel");
    if (!m_AnnouncementInfo) {
        m_AnnouncementInfo = MainPage_->Child<ui::Label>("AnnouncementInfo/Bg/TextList");
        // Clears the scene's own text, since the announcement comes only with a later answer.
        m_AnnouncementInfo->SetText("");
        m_Btn_Translate = MainPage_->Child("AnnouncementInfo/Btn_Translate");
        m_Btn_Translate->GetOrAddComponent<ui::Button>()->onClick.Set({this, &AllianceInfoWindow::TranslateInfo});
    }
    if (!m_Btn_ContactLeader) {
        m_Btn_ContactLeader = MainPage_->Child<UniversalButton>("Btns/Btn_ContactLeader/UniversalButton");
        m_Btn_ContactLeader->SetUp(ButtonEnum::BLUE, {this, &AllianceInfoWindow::OnContactLeaderClick});
        m_Btn_ContactLeader->ShowText(Format::GetTextData(kContactLeader));
        m_Btn_AllianceMembers = MainPage_->Child<UniversalButton>("Btns/Btn_AllianceMembers/UniversalButton");
        m_Btn_AllianceMembers->SetUp(ButtonEnum::BLUE, {this, &AllianceInfoWindow::OnAllianceMembersClick});
        m_Btn_AllianceMembers->ShowText(Format::GetTextData(kMembers));
    }
    if (!Other_MembersPage) {
        Other_MembersPage = Child("MemberPage")->GetOrAddComponent<UI_Guild_Other_MembersPage>();
        // The page writes its titles into the window's bar, so the bar has to be set up first.
        Other_MembersPage->SetUp(m_TitleBg);
    }
}

void AllianceInfoWindow::OpenUI(int aGuildID) {
    FlowMgr::RefreshDepth(GetNode());
    // The member page may have left its own title in the shared bar since the last opening.
    m_TitleBg->SetTitleText(Format::GetTextData(kTitle));
    m_TitleBg->RegisterOnClickCloseBtnCallback({this, &AllianceInfoWindow::OnClose});
    const Maybe<GuildInfo> guild = SysPluginGuild::GetSearchGuildData(aGuildID);
    // Leaves before the record is replaced and the node switched on, so an unknown guild brings
    // only the message.
    if (!guild) return Msg::Show(kUnknownGuild);
    m_GuildInfo = *guild;
    GetNode()->SetActive(true);
    m_GuildFlag->SetGuildIconInfo(m_GuildInfo.icon);
    m_GuildShortNameLabel->SetText(GuildTexts::Tag(m_GuildInfo.short_name));
    m_GuildNameLabel->SetText(GuildTexts::Plain(m_GuildInfo.name));
    m_PowerLabel->SetText(GuildTexts::Power(m_GuildInfo.combat_point));
    m_LeaderLabel->SetText(GuildTexts::Plain(m_GuildInfo.head_name));
    m_TerritoryLabel->SetText(std::to_string(m_GuildInfo.satelliteCount));
    m_GiftLabel->SetText(GuildTexts::GiftLevel(m_GuildInfo));
    m_MemberLabel->SetText(GuildTexts::Members(m_GuildInfo));
    GuildManager::RegisterOnRecvGuildDeclaration02({this, &AllianceInfoWindow::OnRecvGuildDeclaration});
    // The inner announcement is for the guild's members; any other player reads the one it shows the world.
    const bool own = m_GuildInfo.guild_id == GuildManager::GetSelfGuildID();
    GuildManager::GetGuildDeclaration02(m_GuildInfo.guild_id, own);
    PlayTweenWindow();
}

void AllianceInfoWindow::OnRecvGuildDeclaration(uint32_t, bool, const std::string& pDeclaration) {
    m_AnnouncementInfo->SetText(GuildTexts::Declaration(pDeclaration));
}

void AllianceInfoWindow::TranslateInfo() {
    // Hands over the label itself, not its text; without the SDK the button does nothing.
    if (VYXGameSDK::instance) VYXGameSDK::instance->Translator({m_AnnouncementInfo});
}

void AllianceInfoWindow::OnContactLeaderClick() {
    // One above the highest panel in this window, so the mail scene opens over it: if that panel
    // is at 40, the mail scene gets 41.
    MailManager::Instance().OpenSendMailScene(m_GuildInfo.head_name.str(), m_GuildInfo.leaderPlayerId,
                                              Format::GetMaxPanelDepth(GetNode()) + 1, nullptr);
}

void AllianceInfoWindow::OnAllianceMembersClick() {
    // Hidden at once, while the member page appears only when the army groups arrive.
    MainPage_->SetActive(false);
    Other_MembersPage->PageEnter(m_GuildInfo);
}

void AllianceInfoWindow::OnClose() {
    TweenWindow::OnClose();
    // With both callbacks gone, a late answer cannot write to the closed window; the army groups
    // would also switch the member page on again.
    GuildManager::RegisterOnRecvGuildDeclaration02(nullptr);
    GuildManager::RegisterOnRecvQueryArmyGroups(nullptr);
    if (Other_MembersPage) {
        Other_MembersPage->Clear_();
        Other_MembersPage->GetNode()->SetActive(false);
    }
    // Puts the main page back, as OpenUI does not do so itself and would otherwise open without it
    // after a visit to the members.
    if (MainPage_) MainPage_->SetActive(true);
    GetNode()->SetActive(false);
}
