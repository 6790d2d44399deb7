/*
 * Shows the guild's privileges as a list whose rows are read from the authority table on each
 * opening. Pop sets the texts, shows the window and calls GenerateData_, which empties the lists,
 * collects the rows and hands them to the scroll view. AddTableRows_ reorders the rank values of
 * each row to suit the columns. SetUp must come before Pop, since it finds the frame and the
 * scroll view and registers the row pools.
 */
#include "client/guild/GuildAuthorityWindow.h"

#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/members/ArmyRows.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(GuildAuthorityWindow);

namespace {

constexpr TextId kTitle{208100007}, kLeader{208101001}, kChief{838}, kMember{840};

}  // namespace

void GuildAuthorityWindow::SetUp() {
    windowFrame_ = SetUpWithFrame("Panel/Content/WindowFrame", {this, &GuildAuthorityWindow::OnClickClose_});
    scrollView_ = Child<InfiniteScrollView2>("Panel/Content/AuthorityScrollView");
    scrollView_->RegisterOnRequestAllDataChange({this, &GuildAuthorityWindow::OnRequestAllDataChange_});
    scrollView_->SetUp();
    // Kept because each row added later is paired with the id of the pool that draws it.
    authorityExpandItemPoolID_ =
        scrollView_->RegistPrefabPool(LoadPart("prefabs/Guild/AuthorityExpandItem/AuthorityExpandItem"));
    authorityItemPoolID_ = scrollView_->RegistPrefabPool(LoadPart("prefabs/Guild/AuthorityItem/AuthorityItem"));
    GetNode()->SetActive(false);
}

void GuildAuthorityWindow::Pop() {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    // The pop-ups are set up before the texts are read.
    windowFrame_->SetTitle(Format::GetTextData(kTitle));
    Child<ui::Label>("Panel/Content/Leader/Title")->SetText(Format::GetTextData(kLeader));
    Child<ui::Label>("Panel/Content/Chief/Title")->SetText(Format::GetTextData(kChief));
    Child<ui::Label>("Panel/Content/Member/Title")->SetText(Format::GetTextData(kMember));
    GetNode()->SetActive(true);
    GenerateData_();
    PlayTweenWindow();
}

void GuildAuthorityWindow::GenerateData_() {
    dataList_.clear();
    poolIDList_.clear();
    scrollView_->Clear();
    permitGroupMap_.clear();
    expandStatusMap_.clear();
    for (const auto& [id, group] : permitGroupMap_) {
        AddExpandItem_(group.guildAuthorityData, expandStatusMap_[id]);
        for (size_t i = 0; i < group.permitDataList.size(); ++i)
            AddItem_(group.permitDataList[i].guildAuthorityData, i + 1 < group.permitDataList.size());
    }
    AddTableRows_();
    // An opening starts the list at index 0, while a change within it passes the current cursor
    // index.
    scrollView_->InitDataList(dataList_, 0, poolIDList_);
}

// A row of the designer table, whose ranks run from 1 to 4 and then the leader, shows in the columns leader, chiefs
// (rank 4) and members (rank 1).
void GuildAuthorityWindow::AddTableRows_() {
    std::vector<GuildAuthorityData> shown;
    // The table's length is not asked for: indexes count up from 0 until a lookup comes back
    // empty.
    for (int index = 0;; ++index) {
        const Maybe<GuildAuthorityData> row = SysPluginGuild::GetGuildAuthorityDataByIndex(index);
        if (!row) break;
        // Hidden rows are skipped, not treated as the end, so later rows are still reached.
        if (row->m_Show == 0) continue;
        GuildAuthorityData columns = *row;
        // The values are read from the untouched row, not from the copy, whose first value is
        // overwritten at once. Ranks 1 to 5 holding 0, 0, 0, 1, 1 become 1, 1, 0 in the three
        // columns.
        columns.m_Authority1 = row->m_Authority5;
        columns.m_Authority2 = row->m_Authority4;
        columns.m_Authority3 = row->m_Authority1;
        shown.push_back(columns);
    }
    // Rows are added only after the hidden ones are gone, so that the last visible row is known
    // and gets no bottom line. Three visible rows get true, true, false.
    for (size_t i = 0; i < shown.size(); ++i) AddItem_(shown[i], i + 1 < shown.size());
}

void GuildAuthorityWindow::AddExpandItem_(const GuildAuthorityData& authority, bool isExpand) {
    dataList_.emplace_back(MakeShared<AuthorityExpandItem::Data>(AuthorityExpandItem::Data{authority, isExpand}));
    poolIDList_.push_back(authorityExpandItemPoolID_);
}

void GuildAuthorityWindow::AddItem_(const GuildAuthorityData& authority, bool showBottomLine) {
    dataList_.emplace_back(MakeShared<AuthorityItem::Data>(AuthorityItem::Data{authority, showBottomLine}));
    poolIDList_.push_back(authorityItemPoolID_);
}

// The change itself is not examined; the same rows are handed over again at the current cursor
// index.
void GuildAuthorityWindow::OnRequestAllDataChange_(std::any, int) {
    scrollView_->InitDataList(dataList_, scrollView_->GetCursorIndex(), poolIDList_);
}

// Hiding and the closing sound are left to OnClickClose_, which the frame also uses as its
// handler.
void GuildAuthorityWindow::OnClose() {
    TweenWindow::OnClose();
    OnClickClose_();
}

void GuildAuthorityWindow::OnClickClose_() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    GetNode()->SetActive(false);
}
