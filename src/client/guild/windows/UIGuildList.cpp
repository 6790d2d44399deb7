/*
 * Runs a searchable list of guilds beside the details of the chosen one, with a button that views,
 * joins, applies or withdraws. Requests go out through GuildManager and answers come back to the
 * handlers that SetUp registers, so nothing here waits for a result. A search's answer becomes
 * rows, the first row is chosen, and choosing a guild copies its record into m_CurrGuildInfo,
 * which the details, the button and the later handlers read. A tap on the button in its join state
 * first asks for a fresh record, and that answer decides between joining, withdrawing and dropping
 * a full guild's row.
 */
#include "client/guild/windows/UIGuildList.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildFlag.h"
#include "client/guild/GuildManager.h"
#include "client/guild/members/UI_Guild_OthersMainMgr.h"
#include "client/guild/views/GuildTexts.h"
#include "client/guild/windows/GuildNameRules.h"
#include "client/mail/MailManager.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/lists/NormalScrollView.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "client/ui/widgets/portraits/UI_UserHeadMgr.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT(UIGuildList);
REGISTER_COMPONENT(NewGuildInfoItem);

namespace {

constexpr TextId kTitle{208000030}, kNameColumn{208000012}, kPowerColumn{101000025}, kMembersColumn{208101002};
constexpr TextId kLanguageColumn{208000017}, kNothingFound{208000036}, kLeaderTitle{208101001};
constexpr TextId kDeclarationTitle{208000013}, kPublicDeclarationTitle{497}, kJoin{201020009}, kSearchHint{208000031},
    kTooShort{208000038};
constexpr TextId kView{100004004}, kWithdraw{208000034}, kApply{208000033}, kFull{208111005};
constexpr TextId kNeedsApproval{208000015}, kAnyoneJoins{208000016};
constexpr Color kHintGrey = Color::Rgb(0x959595);
// Counted by GuildNameRules::Length, and checked for the player's own searches only: the search
// that SetUp sends goes out without this check.
constexpr int kShortestSearch = 3;

// A guild with 50 members and a limit of 50 is full, one with 49 is not. Both the button's state
// and the answer to a tap rest on this test.
bool IsFull(const GuildInfo& guild) {
    return guild.memebers == guild.maxMemberLimit;
}

}  // namespace

// A row

void NewGuildInfoItem::SetUp() {
    // The whole row takes the tap, and OnClickItem passes it on to the listener given by
    // RegisterOnClickItem.
    GetNode()->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn({this, &NewGuildInfoItem::OnClickItem});
    m_GuildFlag = Child<GuildFlag>("Info/GuildFlagRoot/GuildFlag");
    m_GuildFlag->SetUp();
    m_GuildNameLabel = Child<ui::Label>("Info/GuildNameLabel");
    m_PowerLabel = Child<ui::Label>("Info/PowerLabel");
    m_MembersLabel = Child<ui::Label>("Info/MembersLabel");
    m_LanguageLabel = Child<ui::Label>("Info/LanguageLabel");
    m_RecruitLabel = Child<ui::Label>("Info/RecruitLabel");
    m_AppliedIcon = Child("Info/AppliedIcon");
    m_SelectedEffect = Child("Selected");
    m_SelectedEffect->SetActive(false);
}

// Keeps its own copy of the record and repaints the whole row from it, so a changed flag such as
// is_pending shows only once the record is set again. SetUp must have run, since it finds the
// labels written here.
void NewGuildInfoItem::SetGuildInfo(const GuildInfo& guildInfo) {
    m_GuildInfo = guildInfo;
    m_GuildFlag->SetGuildIconInfo(guildInfo.icon);
    m_GuildNameLabel->SetText(GuildTexts::Tag(guildInfo.short_name) + " " + GuildTexts::Plain(guildInfo.name));
    m_PowerLabel->SetText(GuildTexts::Power(guildInfo.combat_point));
    m_MembersLabel->SetText(GuildTexts::Members(guildInfo));
    m_RecruitLabel->SetText(Format::GetTextData(guildInfo.is_need_application ? kNeedsApproval : kAnyoneJoins));
    m_AppliedIcon->SetActive(guildInfo.is_pending);
    m_LanguageLabel->SetText(GuildTexts::Language(guildInfo.language));
}

void NewGuildInfoItem::IsSelected(bool selected) {
    m_SelectedEffect->SetActive(selected);
}

void NewGuildInfoItem::OnClickItem() {
    // The listener gets the row's stored record, including what UpdateGuildListInfoItems last
    // wrote into it, and not the one that the search first brought.
    if (m_OnClickItem) m_OnClickItem(m_GuildInfo);
}

// The window

void UIGuildList::SetUp(int OtherTitleID) {
    // The handlers are registered before the search at the end of SetUp is sent, so that its
    // answer finds them in place. Each needs its counterpart in GiveUpSlots or OnDestroyed, made
    // with the same method.
    GuildManager::RegisterOnRecvSearchGuilds({this, &UIGuildList::OnRecvSearchGuildInfos});
    GuildManager::RegisterOnRecvGuildInfo({this, &UIGuildList::OnRecvGuildInfo});
    GuildManager::RegisterOnRecvGuildDeclaration({this, &UIGuildList::OnRecvGuildDeclaration});
    GuildManager::RegisterOnRecvQueryGuildInfo({this, &UIGuildList::OnRecvQueryGuildInfo});
    GuildManager::RegisterOnJoinGuildApplication({this, &UIGuildList::OnRecvJoinGuild});
    m_GuildListInfoItemMap.clear();

    const Ref<UI_TitleController> title = Child<UI_TitleController>("Top04");
    title->SetActive(true);
    title->RegisterOnBack({this, &UIGuildList::OnClickBackBtn});
    title->RegisterOnClose({this, &UIGuildList::OnClickCloseBtn});
    title->SetUp(false);
    // A value above 0 is itself the id of the title's text; 0 gives the window's own title.
    title->SetTitleText(Format::GetTextData(OtherTitleID > 0 ? TextId(OtherTitleID) : kTitle));

    m_SearchBarInput = Child<ui::TextInput>("GuildListPage/SearchBar/InputField");
    Child<ButtonEvent>("GuildListPage/SearchBar/Btn")->RegisterOnClickBtn({this, &UIGuildList::OnClickSearchBtn});
    m_SearchBtn = Find<ui::Button>("GuildListPage/SearchBar/Btn");

    const Ref<Node> root = GetNode();
    SetTextAt(root, "GuildListPage/GuildInfoList/Title/GuildNameLabel", Format::GetTextData(kNameColumn));
    SetTextAt(root, "GuildListPage/GuildInfoList/Title/PowerLabel", Format::GetTextData(kPowerColumn));
    SetTextAt(root, "GuildListPage/GuildInfoList/Title/MembersLabel", Format::GetTextData(kMembersColumn));
    SetTextAt(root, "GuildListPage/GuildInfoList/Title/LanguageLabel", Format::GetTextData(kLanguageColumn));

    m_GuildListInfoItemPrefab = LoadPart(GUILD_LIST_INFO_ITEM_PATH);
    m_NoticeLabel = Child<ui::Label>("GuildListPage/GuildInfoList/NoticeLabel");
    m_NoticeLabel->SetText(Format::GetTextData(kNothingFound));
    m_NoticeLabel->SetActive(false);
    m_GuildInfoScrollView = Child<NormalScrollView>("GuildListPage/GuildInfoList/GuildInfoScrollView");
    m_GuildInfoScrollView->SetUp();
    m_ContentObj = Child("GuildListPage/Info/Content");
    m_ContentObj->SetActive(false);

    OnTapAt("GuildListPage/Info/Content/MailBtn", {this, &UIGuildList::OnClickMailBtn});
    OnTapAt("GuildListPage/Info/Content/PagesBtn", {this, &UIGuildList::OnClickGuildPagesBtn});
    m_LordHead = AddPart<Lord_Head>(Child("GuildListPage/Info/Content/LordHead"), "UI/IconLord/IconLord");
    m_LordHead->SetUp();
    SetTextAt(root, "GuildListPage/Info/Content/LeaderTitleLabel", Format::GetTextData(kLeaderTitle));
    m_LeaderNameLabel = Child<ui::Label>("GuildListPage/Info/Content/LeaderNameLabel");
    m_LeaderNameLabel->SetText("");
    SetTextAt(root, "GuildListPage/Info/Content/Announcement/TitleLabel", Format::GetTextData(kDeclarationTitle));

    m_TranslateObj = Child("GuildListPage/Info/Content/Announcement/Btn_Translate (2)");
    OnTapAt("GuildListPage/Info/Content/Announcement/Btn_Translate (2)",
            {this, [this] { OnClickTranslate(m_TranslateObj); }});
    m_AnnouncementScrollView = Child<NormalScrollView>("GuildListPage/Info/Content/Announcement/NormalScrollView");
    m_AnnouncementScrollView->SetUp();
    // The announcement is a single item that stays in its scroll view; OnRecvGuildDeclaration only
    // changes its label's text, then lays the view out again.
    const Ref<Node> item = LoadPart(GUILD_LIST_ANNOUNCEMENT_ITEM_PATH)->Clone(GetNode());
    m_AnnouncementItemLabel = item->Find<ui::Label>("Label");
    m_AnnouncementItemLabel->SetText("");
    m_AnnouncementScrollView->AddItem(item);

    m_ControlBtn = Child<UniversalButton>("GuildListPage/Info/Content/Btn/UniversalButton");
    // This first action holds until a guild is chosen; from then on UpdateControlBtnState sets the
    // action for the states that need their own.
    m_ControlBtn->SetUp(ButtonEnum::BLUE, OtherTitleID != 0 ? Action<>(this, &UIGuildList::OnClickCheckBtn)
                                                            : Action<>(this, &UIGuildList::OnClickControlBtn));
    m_ControlBtn->ShowText(Format::GetTextData(kJoin));
    // Must stay last: the search reads the input field and clears or hides the list, the notice
    // and the details, all of which are found above.
    SearchGuildList();
}

void UIGuildList::OnTapAt(std::string_view path, Action<> action) {
    // A path that finds no node is passed over without an error, and a node without a button is
    // given one.
    if (const Ref<Node> node = Find(path)) node->GetOrAddComponent<ui::Button>()->onClick.Set(std::move(action));
}

void UIGuildList::OnFrame() {
    CheckSearchBarInputField();
    CheckSearchIsOver();
}

void UIGuildList::CheckSearchBarInputField() {
    if (!m_SearchBarInput) return;
    const bool empty = m_SearchBarInput->Value().empty();
    if (empty) m_SearchBarInput->SetPlaceholder(Format::GetTextData(kSearchHint));
    // The hint and the typed text share this label, so its colour has to follow the field's
    // content: grey while it is empty, white once something is typed.
    m_SearchBarInput->label->SetColor(empty ? kHintGrey : Color::White());
}

// Counts the frames' time since the last search and opens the button once it is past m_DelayTime,
// not when it equals it. With a delay of 1 second and frames of 0.25, the sum is 1.0 after four
// frames and the button opens on the fifth.
void UIGuildList::CheckSearchIsOver() {
    if (m_IsSearchOver) return;
    m_CurrentTime += engine::Time::Delta();
    if (m_CurrentTime <= m_DelayTime) return;
    m_IsSearchOver = true;
    if (m_SearchBtn) m_SearchBtn->SetInteractable(true);
}

void UIGuildList::OnClickSearchBtn() {
    // The tap arrives through ButtonEvent, while SetInteractable acts on the ui::Button, so the
    // pace is checked here as well.
    if (!m_IsSearchOver) return;
    if (GuildNameRules::Length(m_SearchBarInput->Value()) >= kShortestSearch) return SearchGuildList();
    Msg::Show(kTooShort);
}

// Swaps between the two outcomes of a search: the list with the details, or the notice alone.
// While an answer is awaited, SearchGuildList hides all three instead, a state that this method
// does not give.
void UIGuildList::ShowResults(bool shown) {
    m_NoticeLabel->SetActive(!shown);
    m_GuildInfoScrollView->GetNode()->SetActive(shown);
    m_ContentObj->SetActive(shown);
}

void UIGuildList::SearchGuildList() {
    // Marks the next answer as the one for this search. OnRecvSearchGuildInfos clears the mark,
    // and only a marked answer switches the page's parts and mixes the guilds.
    m_IsWaitGuildList = true;
    m_IsSearchOver = false;
    m_CurrentTime = 0;
    if (m_SearchBtn) m_SearchBtn->SetInteractable(false);
    m_GuildInfoScrollView->ClearAllItem();
    // The rows' references go together with the rows. An empty list here is also what lets the
    // first new row be chosen when the answer comes.
    m_GuildListInfoItemMap.clear();
    m_NoticeLabel->SetActive(false);
    m_GuildInfoScrollView->GetNode()->SetActive(false);
    m_ContentObj->SetActive(false);
    GuildManager::NewSearchGuilds(m_SearchBarInput->Value(), 0);
}

// Turns the ids of an answer into rows. An answer that no search was waiting for leaves the page's
// parts as they are, and its guilds are added after the rows already there, in the order received.
void UIGuildList::OnRecvSearchGuildInfos(const Maybe<std::vector<int>>& guildIDs) {
    const bool waiting = std::exchange(m_IsWaitGuildList, false);
    const bool none = !guildIDs || guildIDs->empty();
    if (waiting) {
        if (none) {
            ShowResults(false);
            return;
        }
        ShowResults(true);
    }
    if (none) return;
    // Comes before the rows are built, because IsPlayerApplyGuild below decides which of them show
    // a pending application.
    GuildManager::RecvPlayerApplyGuildList();
    std::vector<GuildInfo> found;
    for (const int id : *guildIDs) {
        // An id without a stored record is skipped, so there may be fewer rows than ids.
        if (const Maybe<GuildInfo> guild = SysPluginGuild::GetSearchGuildData(id)) found.push_back(*guild);
    }
    if (waiting) {
        // The first guilds keep their places; later ones may move up among them, so that the same few do not always
        // head the list.
        const int count = static_cast<int>(found.size());
        // With 8 guilds found, the places 6 and 7 are each swapped with a random place from 1 up.
        // Place 0 is outside the range and keeps its guild, and with 6 guilds or fewer the loop
        // does not run.
        for (int i = kKeptInOrder; i < count; ++i) {
            std::swap(found.at(static_cast<size_t>(i)),
                      found.at(static_cast<size_t>(engine::Random::Global().Range(1, count))));
        }
    }
    for (GuildInfo& guild : found) {
        guild.is_pending = GuildManager::IsPlayerApplyGuild(guild.guild_id);
        const Ref<Node> row = m_GuildListInfoItemPrefab->Clone(GetNode());
        const Ref<NewGuildInfoItem> item = row->Child<NewGuildInfoItem>(".");
        item->RegisterOnClickItem({this, &UIGuildList::OnClickGuildListInfoItem});
        // SetUp comes before SetGuildInfo, which writes to the labels and the emblem that SetUp
        // finds.
        item->SetUp();
        item->SetGuildInfo(guild);
        row->SetActive(true);
        m_GuildInfoScrollView->AddItem(row);
        m_GuildListInfoItemMap.push_back(item);
        // The row is already in the list at this point, so choosing it can light its own mark. The
        // size is 1 only for the first row after a clear, so rows added to a filled list leave the
        // player's choice alone.
        if (m_GuildListInfoItemMap.size() == 1) OnClickGuildListInfoItem(guild);
    }
    // Laid out once, after the last row is in, and only then scrolled back to the start.
    m_GuildInfoScrollView->TableReposition();
    m_GuildInfoScrollView->ResetPosition();
}

std::vector<GuildInfo> UIGuildList::ShownGuilds() const {
    std::vector<GuildInfo> guilds;
    for (const Ref<NewGuildInfoItem>& item : m_GuildListInfoItemMap) {
        if (item) guilds.push_back(item->GetGuildInfo());
    }
    return guilds;
}

// Makes a guild the chosen one, whether by a tap, as the first result, or as the first row left
// after a removal. The steps below read m_CurrGuildInfo, so it is set before them.
void UIGuildList::OnClickGuildListInfoItem(const GuildInfo& guildInfo) {
    m_CurrGuildInfo = guildInfo;
    for (const Ref<NewGuildInfoItem>& item : m_GuildListInfoItemMap) {
        // Compared by guild_id, so the same pass lights the chosen row and puts out the one
        // before.
        if (item) item->IsSelected(item->GetGuildInfo().guild_id == guildInfo.guild_id);
    }
    m_LeaderNameLabel->SetText(GuildTexts::Plain(guildInfo.head_name));
    UI_UserHeadMgr::Instance().Clear();
    UI_UserHeadMgr::Instance().SetUserID(guildInfo.leaderPlayerId, m_LordHead->GetNode());
    // The members' own announcement is theirs alone: another guild shows the player the one it writes for all, under
    // the name that its own page gives it.
    const bool own = guildInfo.guild_id == GuildManager::GetSelfGuildID();
    SetTextAt(GetNode(), "GuildListPage/Info/Content/Announcement/TitleLabel",
              Format::GetTextData(own ? kDeclarationTitle : kPublicDeclarationTitle));
    // The text comes later, through OnRecvGuildDeclaration; own selects which of the two
    // announcements is asked for.
    GuildManager::GetGuildDeclaration(guildInfo.guild_id, own);
    UpdateGuildListInfoItems();
    UpdateControlBtnState();
    // The leader of the guild shown has no one to write to as its leader.
    Child("GuildListPage/Info/Content/MailBtn")->SetActive(guildInfo.leaderPlayerId != SysPluginPlayer::GetUserID());
}

void UIGuildList::UpdateGuildListInfoItems() {
    for (const Ref<NewGuildInfoItem>& item : m_GuildListInfoItemMap) {
        // Copies the chosen record back into its row, so that the list and the button agree after
        // is_pending or is_need_application has changed.
        if (item && item->GetGuildInfo().guild_id == m_CurrGuildInfo.guild_id) item->SetGuildInfo(m_CurrGuildInfo);
    }
}

void UIGuildList::OnRecvGuildDeclaration(uint32_t, bool, const std::string& pDeclaration) {
    m_AnnouncementItemLabel->SetText(GuildTexts::Declaration(pDeclaration));
    m_AnnouncementScrollView->TableReposition();
}

void UIGuildList::UpdateControlBtnState() {
    // Tested first, so it outweighs the other states: a player who has a guild, or a choice with
    // no free place, gets View even where an application is pending.
    if (GuildManager::IsSelfGuildInfoExist() || IsFull(m_CurrGuildInfo)) {
        m_ControlBtn->SetStatus(ButtonEnum::GREEN);
        m_ControlBtn->ShowText(Format::GetTextData(kView));
        m_ControlBtn->OnClickBtn = {this, &UIGuildList::OnClickCheckBtn};
    } else if (m_CurrGuildInfo.is_pending) {
        // Its tap stays that of the state before, whose answer withdraws the application.
        m_ControlBtn->SetStatus(ButtonEnum::RED);
        m_ControlBtn->ShowText(Format::GetTextData(kWithdraw));
    } else {
        // A guild that takes applications gets a yellow Apply and an open one a blue Join; both
        // taps go through OnClickControlBtn, and the answer there settles what is done.
        m_ControlBtn->SetStatus(m_CurrGuildInfo.is_need_application ? ButtonEnum::YELLOW : ButtonEnum::BLUE);
        m_ControlBtn->ShowText(Format::GetTextData(m_CurrGuildInfo.is_need_application ? kApply : kJoin));
        m_ControlBtn->OnClickBtn = {this, &UIGuildList::OnClickControlBtn};
    }
}

void UIGuildList::OnClickCheckBtn() {
    PopWindowManager::instance->SetAllianceInfoWindow(static_cast<int>(m_CurrGuildInfo.guild_id));
}

void UIGuildList::OnClickGuildPagesBtn() {
    Taps::PlayConfirm();
    // Copied, so that the pages show the guild chosen at the tap even if the choice has changed by
    // the time the scene is ready.
    const GuildInfo guild = m_CurrGuildInfo;
    FlowMgr::instance->ShowScene<UI_Guild_OthersMainMgr>(
        Scene::GuildOthers, Action<Ref<UI_Guild_OthersMainMgr>>::Ownerless([guild](Ref<UI_Guild_OthersMainMgr> pages) {
            constexpr int kPagesDepth = 600;
            pages->SetUp(kPagesDepth);
            pages->ShowMainPage(guild);
        }));
}

// Does not join by itself: the row may be out of date, so the guild's record is asked for again
// and OnRecvQueryGuildInfo acts on it.
void UIGuildList::OnClickControlBtn() {
    GuildManager::RecvPlayerApplyGuildList();
    m_AskedGuild = m_CurrGuildInfo.guild_id;
    GuildManager::QueryGuildInfo(static_cast<int>(m_CurrGuildInfo.guild_id));
}

void UIGuildList::OnRecvQueryGuildInfo(const GuildInfo& guildInfo) {
    if (m_AskedGuild == 0 || guildInfo.guild_id != m_AskedGuild) return;
    // Cleared at the first matching answer, so one tap leads to one action; a further record of
    // the same guild is ignored until the next tap.
    m_AskedGuild = 0;
    if (IsFull(guildInfo)) {
        Msg::Show(kFull);
        const auto row = std::ranges::find_if(m_GuildListInfoItemMap, [&](const Ref<NewGuildInfoItem>& item) {
            return item && item->GetGuildInfo().guild_id == m_CurrGuildInfo.guild_id;
        });
        if (row == m_GuildListInfoItemMap.end()) return;
        // Taken before the erase, which makes the iterator invalid; the node is still needed to
        // remove it from the scroll view and discard it.
        const Ref<Node> node = (*row)->GetNode();
        m_GuildListInfoItemMap.erase(row);
        m_GuildInfoScrollView->RemoveItem(node);
        Discard(node);
        m_GuildInfoScrollView->TableReposition();
        if (m_GuildListInfoItemMap.empty()) return ShowResults(false);
        // Choosing the first row left also renews the details, the announcement and the button,
        // which still showed the removed guild.
        OnClickGuildListInfoItem(m_GuildListInfoItemMap.front()->GetGuildInfo());
        return;
    }
    // Read before the next line replaces the record, since it tells what the button offered when
    // the answer came.
    const bool shownApplied = m_CurrGuildInfo.is_pending;
    m_CurrGuildInfo = guildInfo;
    if (GuildManager::IsSelfGuildInfoExist()) return;
    if (GuildManager::IsPlayerApplyGuild(m_CurrGuildInfo.guild_id)) {
        // Only a Withdraw withdraws. An application that the page no longer showed, as after a withdrawal that the
        // game refused, is shown again, and the next tap withdraws it.
        if (shownApplied) GuildManager::RemoveApplicationGuildInfo(m_CurrGuildInfo);
        // If the page showed the application, it has just been withdrawn and the mark goes out; if
        // it did not, the mark is lit and nothing is withdrawn.
        m_CurrGuildInfo.is_pending = !shownApplied;
        if (!shownApplied) m_CurrGuildInfo.is_need_application = 1;
        UpdateGuildListInfoItems();
        UpdateControlBtnState();
        return;
    }
    // Reached only without a guild of one's own and without an application to this one.
    // OnRecvJoinGuild then marks the guild as applied to.
    GuildManager::JoinGuild(m_CurrGuildInfo.guild_id, "");
}

void UIGuildList::OnRecvJoinGuild() {
    m_CurrGuildInfo.is_pending = true;
    m_CurrGuildInfo.is_need_application = 1;
    UpdateGuildListInfoItems();
    UpdateControlBtnState();
}

void UIGuildList::OnRecvGuildInfo(int, int) {
    // Done before the windows close, so that later answers no longer reach this one on its way
    // out. OnDestroyed makes the same calls again.
    GiveUpSlots();
    FlowMgr::instance->CloseAllUI(true);
}

void UIGuildList::GiveUpSlots() {
    GuildManager::UnRegisterOnRecvSearchGuilds({this, &UIGuildList::OnRecvSearchGuildInfos});
    GuildManager::UnRegisterOnRecvGuildInfo({this, &UIGuildList::OnRecvGuildInfo});
    GuildManager::UnRegisterOnRecvGuildDeclaration({this, &UIGuildList::OnRecvGuildDeclaration});
    GuildManager::UnRegisterOnRecvQueryGuildInfo({this, &UIGuildList::OnRecvQueryGuildInfo});
}

void UIGuildList::OnClickMailBtn() {
    // One above the deepest panel of this window, so that the mail scene is drawn over it.
    MailManager::Instance().OpenSendMailScene(m_CurrGuildInfo.head_name.str(), m_CurrGuildInfo.leaderPlayerId,
                                              Format::GetMaxPanelDepth(GetNode()) + 1, nullptr);
}

void UIGuildList::OnClickTranslate(Ref<Node>) {
    Taps::PlayConfirm();
    if (VYXGameSDK::instance) VYXGameSDK::instance->Translator({m_AnnouncementItemLabel});
}

void UIGuildList::SetLordHead(int64_t playerID, int lordID) {
    m_LordHead->SetImgHead(playerID, lordID);
}

void UIGuildList::OnClickBackBtn() {
    FlowMgr::instance->UnLoadScene(Scene::GuildList);
}

void UIGuildList::OnClickCloseBtn() {
    FlowMgr::instance->CloseAllUI(true);
}

void UIGuildList::OnDestroyed() {
    GiveUpSlots();
    // The one handler that GiveUpSlots leaves in place, so it is removed only when the window
    // itself goes.
    GuildManager::UnRegisterOnJoinGuildApplication({this, &UIGuildList::OnRecvJoinGuild});
}
