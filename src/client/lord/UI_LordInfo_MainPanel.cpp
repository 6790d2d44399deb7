/*
 * Fills the first page of a lord's profile, for the player's own lord or for another one, and
 * answers its buttons. SetUp finds and wires the page's parts once, and SetPlayerData then stores
 * the id in PlayerID and fills the page. The own lord's values come from the Sys plugins and
 * GuildManager, another lord's from the query result that LordInfoNewMgr holds, so that result
 * must be in place before SetPlayerData is called with a foreign id. The lookups made in SetUp may
 * come back empty, so the methods test the kept parts before they use them. Buttons mostly hand
 * over to LordInfoNewMgr, FlowMgr or PopWindowManager; the detail page is a sibling node that
 * borrows this page's portrait and labels.
 */
#include "client/lord/UI_LordInfo_MainPanel.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/lord/UI_LordInfo_Detail.h"
#include "client/lord/UI_LordInfo_SettingNameWindow.h"
#include "client/mail/MailManager.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/red_points/RedPointManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/layout/SV_Clipboard.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_LordInfo_MainPanel);

namespace {

constexpr TextId kTitle{200010001}, kNameCaption{200010002}, kEditPortrait{200010003}, kCopied{200010014};
constexpr TextId kGuildCaption{200000002}, kPowerCaption{101000026}, kKillsCaption{100006005};
// kFullAsk is the question put when the action points are already at their maximum; kYes and kNo
// label its two buttons.
constexpr TextId kActionPoints{504000006}, kFullAsk{200010009}, kNoticeTitle{100005002}, kYes{100004001};
constexpr TextId kNo{100004002}, kMoreInfo{200010019}, kRankings{200030001}, kInvite{208110005};
// The own lord's full page, where the lord is chosen and renamed, named for what it shows first.
constexpr TextId kLordLevel{900331};
constexpr TextId kMail{208100002}, kInviteTitle{100005001}, kInviteAsk{208112005}, kInviteRefused{199000005};
// Takes two values, the current points and then the maximum.
constexpr TextId kPointsPattern{100002003};

// A page without a label at this path is left as it is, so layouts may differ in their captions.
void SetCaption(const Ref<Node>& root, std::string_view path, TextId text) {
    if (const Ref<ui::Label> label = root->Find<ui::Label>(path)) label->SetText(Format::GetTextData(text));
}

bool IsOwn(int64_t id) {
    return id == SysPluginPlayer::GetUserID();
}

}  // namespace

// The handler is bound together with this page as its owner. A path without a button is skipped,
// and the handler is then simply not reachable from the page.
void UI_LordInfo_MainPanel::Wire(std::string_view path, void (UI_LordInfo_MainPanel::*handler)()) {
    if (const Ref<ui::Button> button = Find<ui::Button>(path)) Taps::BindWithSound(button, {this, handler});
}

// For a button that some layouts of the page leave out. The guard is a named local so that it
// lives through the lookup inside Wire and ends with this call; the plain Wire calls in SetUp run
// outside it.
void UI_LordInfo_MainPanel::WireOptional(std::string_view path, void (UI_LordInfo_MainPanel::*handler)()) {
    const engine::OptionalParts optional;
    Wire(path, handler);
}

// Must run before SetPlayerData, which writes into the labels found here and would skip those
// still null.
void UI_LordInfo_MainPanel::SetUp() {
    // A page with a title bar (Top04, set up below) has no title label or close button of its own.
    SetTextIfPresent(engine::FindOptional<ui::Label>(GetNode(), "Static/TitleLabel"), Format::GetTextData(kTitle));
    SetCaption(GetNode(), "Name/Label", kNameCaption);
    SetCaption(GetNode(), "Info/Guild/Label", kGuildCaption);
    SetCaption(GetNode(), "Info/Power/Label", kPowerCaption);
    SetCaption(GetNode(), "Info/Kill/Label", kKillsCaption);
    SetCaption(GetNode(), "ActPoint/Label", kActionPoints);
    LabelName = Find<ui::Label>("Name/NameLabel");
    LabelGuildName = Find<ui::Label>("Info/Guild/NameLabel");
    LabelPower = Find<ui::Label>("Info/Power/LabelValue");
    LabelKill = Find<ui::Label>("Info/Kill/LabelValue");
    LabelActPoint = Find<ui::Label>("ActPoint/LabelValue");

    // The portrait is a separate part cloned into its holder. It gets its own SetUp here, before
    // SetPlayerData gives it an image; without a holder or part LordHead stays null and the
    // portrait calls are skipped.
    if (const Ref<Node> holder = GetNode()->Find("Head/LordHead")) {
        if (const Ref<Node> portrait = LoadPart("UI/IconLord/IconLord")) {
            LordHead = portrait->Clone(holder)->GetComponent<Lord_Head>();
            PlaceUnder(LordHead->GetNode(), nullptr);
            LordHead->SetUp();
        }
    }
    InfoBG = GetNode()->Find("Info/BG_00_01");
    BtnNameEdit = GetNode()->Find("Name/BtnEdit");
    WireOptional("Static/BtnClose", &UI_LordInfo_MainPanel::OnClickClose);
    Wire("Name/BtnEdit", &UI_LordInfo_MainPanel::OnClickEditName);
    Wire("Name/BtnCopy", &UI_LordInfo_MainPanel::OnClickCopy);
    Wire("ActPoint/BtnHint", &UI_LordInfo_MainPanel::OnClickHint);
    Wire("ActPoint/BtnAdd", &UI_LordInfo_MainPanel::OnClickAddActPoint);
    if (const Ref<UniversalButton> edit = Find<UniversalButton>("Head/EditContainer/UniversalButton")) {
        edit->SetUp(ButtonEnum::BLUE, {this, &UI_LordInfo_MainPanel::OnClickEditImg});
        edit->ShowText(Format::GetTextData(kEditPortrait));
    }
    RedPoint = GetNode()->Find("Head/EditContainer/Redpoint");
    ProgressBar = Find<ui::ProgressBar>("ActPoint/ProgressBar");

    // The rename window belongs to PopWindowManager and is only borrowed here. Without it
    // SettingNameWindow stays null and OnClickEditName does nothing. The registered callback
    // rewrites the name label when the window reports a new name.
    if (PopWindowManager::instance && PopWindowManager::instance->settingNameWindow) {
        SettingNameWindow = PopWindowManager::instance->settingNameWindow;
        SettingNameWindow->SetUp(LordInfoChangeItem::NAME);
        UI_LordInfo_SettingNameWindow::RegisterOnRefreshName({this, &UI_LordInfo_MainPanel::RefreshPlayerName});
    }
    // In a layout with a title bar, the bar carries the title and the close action that other
    // layouts have as Static/TitleLabel and Static/BtnClose. Both ways of closing end in
    // OnClickClose.
    if (const Ref<UI_TitleController> title = Find<UI_TitleController>("Top04")) {
        title->SetUp(false);
        title->RegisterOnBack(nullptr);
        title->RegisterOnClose({this, &UI_LordInfo_MainPanel::OnClickClose});
        title->SetTitleText(Format::GetTextData(kTitle));
    }
}

void UI_LordInfo_MainPanel::OnFrame() {
    // The red point is read anew at each frame, so a change in RedPointManager shows without any
    // notice to this page.
    ShowIfPresent(RedPoint, RedPointManager::Instance().GetRedPointData(RedPointType::MAIN_UI_COMMANDER_HEAD).m_IsShow);
}

// An empty user name gives the literal text "Null", so the label is not left blank.
std::string UI_LordInfo_MainPanel::GetMyNameWithoutGuild() {
    const std::string name = SysPluginPlayer::GetUserName();
    return name.empty() ? "Null" : LordInfoMgr::WithoutGuild(name);
}

// Splits the queried name at each square bracket and drops the brackets. "[ABC]Bob" gives "",
// "ABC" and "Bob", so three parts mean a guild tag in [1] and the name in [2]; "Bob" gives one
// part. The list starts with one empty part, so [0] exists even for an empty name or without a
// manager.
std::vector<std::string> UI_LordInfo_MainPanel::FormatPlayerName() {
    const std::string name =
        LordInfoNewMgr::Instance ? std::string(LordInfoNewMgr::Instance->QueryDetailInfo().PlayerName) : "";
    std::vector<std::string> parts(1);
    for (const char letter : name) {
        if (letter == '[' || letter == ']') {
            parts.emplace_back();
        } else {
            parts.back() += letter;
        }
    }
    return parts;
}

// The one page serves both kinds of lord in turn, so each branch sets the parts that the other one
// hides or shows: the edit button, the action points, the portrait button and the info background.
void UI_LordInfo_MainPanel::SetPlayerData(int64_t id) {
    ShowIfPresent(InfoBG, false);
    PlayerID = id;
    const bool my = IsOwn(id);
    if (my) {
        // A negative lord id is raised to 0 before it reaches the portrait.
        if (LordHead) LordHead->SetImgHead(PlayerID, std::max(0, SysPluginLord::GetLordID()), false);
        ShowIfPresent(BtnNameEdit, true);
        SetTextIfPresent(LabelName, GetMyNameWithoutGuild());
        const Maybe<GuildInfo> guild = GuildManager::GetSelfGuildInfo();
        // A guild record with id 0 counts as no guild, just like a missing record, and shows "-".
        SetTextIfPresent(LabelGuildName, guild && guild->guild_id != 0 ? std::string(guild->name) : "-");
        SetTextIfPresent(LabelPower, Format::LongValueFormat(SysPluginPlayer::GetCombatPoint()));
        SetTextIfPresent(LabelKill, Format::ValueFormat(SysPluginPlayer::GetKillCounter()));
        ShowActionPoints(false);
        ShowIfPresent(GetNode()->Find("ActPoint"), true);
        ShowIfPresent(GetNode()->Find("Head/EditContainer"), true);
    } else {
        const QueryLordDetailInfo& detail = LordInfoNewMgr::Instance->QueryDetailInfo();
        // Asked before the labels are filled, because the answer may be what GuildNameOf needs;
        // the wait started further down picks it up.
        QueryOtherGuild(detail.GuildId);
        if (LordHead) LordHead->SetImgHead(PlayerID, detail.LoadId, false);
        ShowIfPresent(InfoBG, true);
        ShowIfPresent(BtnNameEdit, false);
        const std::vector<std::string> parts = FormatPlayerName();
        // With a tag, "[ABC]Bob" shows Bob as the name and ABC as the guild. Without one, the
        // whole name is shown and the guild is looked up by its id.
        SetTextIfPresent(LabelName, parts.size() == 3 ? parts[2] : parts[0]);
        SetTextIfPresent(LabelGuildName, parts.size() == 3 ? parts[1] : GuildNameOf(detail.GuildId));
        // Waits only if the name had no tag, the lord has a guild, and that guild's name is not
        // known yet. A lord with guild id 0 keeps the "-", as no answer will come.
        if (parts.size() != 3 && GuildNameOf(detail.GuildId) == "-" && detail.GuildId != 0)
            Start(ShowGuildNameOnceKnown(PlayerID, detail.GuildId));
        SetTextIfPresent(LabelPower, Format::ValueFormat(static_cast<float>(detail.CombatPower), 0));
        SetTextIfPresent(LabelKill, Format::ValueFormat(static_cast<float>(detail.KillCount), 0));
        ShowIfPresent(GetNode()->Find("ActPoint"), false);
        ShowIfPresent(GetNode()->Find("Head/EditContainer"), false);
    }
    InitFunctionList(my);
}

// A name without its guild's tag: the guild is named from what the game knows of it, the player's own or one found.
std::string UI_LordInfo_MainPanel::GuildNameOf(uint32_t guildId) {
    // The "-" returned here and at the end also tells the callers that no name is known, so both
    // places must give the same text that they compare with.
    if (guildId == 0) return "-";
    const Maybe<GuildInfo> own = GuildManager::GetSelfGuildInfo();
    if (own && own->guild_id == guildId) return std::string(own->name);
    const Maybe<GuildInfo> found = SysPluginGuild::GetSearchGuildData(static_cast<int>(guildId));
    return found ? std::string(found->name) : "-";
}

// Looks for the name about every 0.1 seconds for some ten seconds, roughly a hundred tries, then
// gives up and leaves the "-". The parameters are taken by value because they are read again after
// each wait. Once PlayerID differs from player the page shows another lord, and the loop ends
// without writing this guild's name over the new one.
Task UI_LordInfo_MainPanel::ShowGuildNameOnceKnown(int64_t player, uint32_t guildId) {
    constexpr double kLongestWait = 10;
    for (double waited = 0; waited < kLongestWait && PlayerID == player; waited += 0.1) {
        if (const std::string name = GuildNameOf(guildId); name != "-") {
            SetTextIfPresent(LabelGuildName, name);
            co_return;
        }
        co_await Wait::Seconds(0.1);
    }
}

// The veil waits for the guild's answer, which ends it; a player without a guild has none to ask after.
void UI_LordInfo_MainPanel::QueryOtherGuild(uint32_t guildId) {
    const Maybe<GuildInfo> own = GuildManager::GetSelfGuildInfo();
    if (guildId == 0 || (own && own->guild_id == guildId)) return;
    GuildManager::QueryGuildInfo(static_cast<int>(guildId), true);
}

// Called with false on filling the page, for a plain "50/200", and with true on return from the
// action point page, for the localized pattern with the same two numbers.
void UI_LordInfo_MainPanel::ShowActionPoints(bool withPattern) {
    const int current = SysPluginPlayer::GetActionPoint();
    const int most = SysPluginPlayer::GetMaxActionPoint();
    const std::string now = Format::ValueFormat(current), top = Format::ValueFormat(most);
    SetTextIfPresent(LabelActPoint, withPattern ? Format::Text(kPointsPattern, now, top) : now + "/" + top);
    // The bar takes a fraction: 50 of 200 gives 0.25. The casts keep the integer division from
    // giving 0, and a maximum of 0 empties the bar instead of dividing by it.
    if (ProgressBar) ProgressBar->SetValue(most > 0 ? static_cast<float>(current) / static_cast<float>(most) : 0);
}

// Gives the same four buttons their text, icon and handler for the kind of lord shown. The own
// lord gets details, rankings, guild and full page; another lord gets details, guild or
// invitation, and mail, with the fourth button hidden.
void UI_LordInfo_MainPanel::InitFunctionList(bool my) {
    struct Entry {
        TextId text;
        const char* sprite;
        void (UI_LordInfo_MainPanel::*handler)();
    };
    // Stays false for the own lord, whose guild has its own entry. For another lord it picks
    // between showing the guild and inviting the player; OnClickOtherGuild makes the same choice
    // again from GuildId.
    const bool hasGuild = !my && LordInfoNewMgr::Instance && LordInfoNewMgr::Instance->QueryDetailInfo().GuildId != 0;
    const Entry entries[] = {
        {kMoreInfo, "Icon_00_MoreInfo", &UI_LordInfo_MainPanel::OnClickDetailInfo},
        my ? Entry{kRankings, "Icon_00_Rankings", &UI_LordInfo_MainPanel::OnClickHitParade}
           : Entry{hasGuild ? kGuildCaption : kInvite, hasGuild ? "Icon_00_League_B" : "Icon_00_Invite",
                   &UI_LordInfo_MainPanel::OnClickOtherGuild},
        my ? Entry{kGuildCaption, "Icon_00_League_B", &UI_LordInfo_MainPanel::OnClickGuildPage}
           : Entry{kMail, "Icon_00_Mail", &UI_LordInfo_MainPanel::OnClicMail},
        Entry{kLordLevel, "Icon_00_Lord", &UI_LordInfo_MainPanel::OnClickLordLevel},
    };
    for (int i = 0; i < std::ssize(entries); ++i) {
        // The buttons are numbered from 1 in the layout, so entry 0 goes to "BtnUnit (1)". A
        // layout with fewer buttons skips the rest. SetActive is called with true as well as
        // false, so a button hidden for another lord comes back for the own one.
        const Ref<Node> unit = GetNode()->Find(fmt::format("FunctionList/Scroll View/Table/BtnUnit ({})", i + 1));
        if (!unit) continue;
        // Only the player's own lord has a full page.
        unit->SetActive(my || entries[i].handler != &UI_LordInfo_MainPanel::OnClickLordLevel);
        SetTextIfPresent(unit->Find<ui::Label>("LabelName"), Format::GetTextData(entries[i].text));
        if (const Ref<ui::Sprite> sprite = unit->Find<ui::Sprite>("Sprite")) sprite->SetSprite(entries[i].sprite);
        if (const Ref<ui::Button> button = unit->GetComponent<ui::Button>())
            Taps::BindWithSound(button, {this, entries[i].handler});
    }
}

// Opens the detail page. The component is fetched or added on the first opening and kept; later
// openings just switch the panel and show it.
void UI_LordInfo_MainPanel::SetDetail() {
    const Ref<LordInfoNewMgr> profile = LordInfoNewMgr::Instance;
    if (!profile) return;
    profile->SwitchPanel(LordInfoNewMgr::PANEL_DETAIL);
    if (!DetailInfoPanel) {
        const Ref<Node> page = GetNode()->Parent()->Find("DetailInfoPanel");
        if (!page) return;
        DetailInfoPanel = page->GetOrAddComponent<UI_LordInfo_Detail>();
        const Ref<Node> head = LordHead ? LordHead->GetNode() : nullptr;
        // The detail page receives this page's own portrait pictures and labels, so SetPlayerData
        // should have filled them. Without a portrait it gets null for both pictures.
        DetailInfoPanel->Init(head ? head->Find<ui::Picture>("ImgPanel/ImgTexture") : nullptr,
                              head ? head->Find<ui::Sprite>("ImgPanel/Sprite") : nullptr, LabelName, LabelPower,
                              LabelKill);
        DetailInfoPanel->SetOnClickEditNameCall({this, &UI_LordInfo_MainPanel::OnClickEditName});
        DetailInfoPanel->SetOnClickCopyNameCall({this, &UI_LordInfo_MainPanel::OnClickCopy});
        // An id below 1 means no lord was set, and the player's own details are asked for.
        profile->GetDetail(PlayerID >= 1 ? PlayerID : SysPluginPlayer::GetUserID());
    }
    DetailInfoPanel->Show(IsOwn(PlayerID));
}

// Showing the page again would hide and show it, and its title bar would go back on top of the window stack over what
// was opened from it meanwhile, such as the rename window.
void UI_LordInfo_MainPanel::FillDetail() {
    // A detail page not yet created or not showing is skipped, as SetDetail calls Show itself when
    // it opens.
    if (DetailInfoPanel && DetailInfoPanel->GetNode()->IsActive()) DetailInfoPanel->Show(IsOwn(PlayerID));
}

void UI_LordInfo_MainPanel::SetTextureHeadByID(int id) {
    // An id of 0 or less leaves the portrait as it is.
    if (id > 0 && LordHead) LordHead->SetImgHead(PlayerID, id, false);
}

void UI_LordInfo_MainPanel::SetHeadTexture(const std::string& fileName) {
    if (LordHead) LordHead->SetHeadTexture(fileName);
}

void UI_LordInfo_MainPanel::RefreshPlayerName() {
    SetTextIfPresent(LabelName, GetMyNameWithoutGuild());
}

// The way back from the action point page: the points may have changed there, and the profile's
// root, hidden by OpenActionPointPage, must be shown again.
void UI_LordInfo_MainPanel::RefreshMy() {
    ShowActionPoints(true);
    if (const Ref<Node> root = GetNode()->Parent()) root->SetActive(true);
}

void UI_LordInfo_MainPanel::OnClickClose() {
    if (!LordInfoNewMgr::Instance) return;
    LordInfoNewMgr::Instance->Leave();
}

void UI_LordInfo_MainPanel::OnClickLordLevel() {
    LordInfoMgr::OpenFullPage();
}

void UI_LordInfo_MainPanel::OnClickEditImg() {
    if (LordInfoNewMgr::Instance) LordInfoNewMgr::Instance->SwitchPanel(LordInfoNewMgr::PANEL_HEAD);
}

void UI_LordInfo_MainPanel::OnClickEditName() {
    if (!SettingNameWindow) return;
    // The window is shared through PopWindowManager, so it is set to the name again at each
    // opening rather than relying on what SetUp left.
    SettingNameWindow->SetUp(LordInfoChangeItem::NAME);
    SettingNameWindow->Show();
}

void UI_LordInfo_MainPanel::OnClickCopy() {
    // Takes the text as shown, so a lord queried as "[ABC]Bob" is copied as "Bob".
    if (LabelName) SV_Clipboard::SetText(LabelName->Text());
    Msg::Show(kCopied);
}

// The hint is on the window stack while it shows, so that the back key closes it alone, as a tap on it does.
void UI_LordInfo_MainPanel::OnClickHint() {
    // Looked up at the first tap and kept in HintPanel; a layout without a hint ends here.
    FindOnce(HintPanel, GetNode(), "Hint");
    if (!HintPanel) return;
    HintPanel->SetActive(true);
    if (const Ref<Node> collider = HintPanel->Find("Panel/Collider"))
        ui::Listen(collider).click = {this, [this] { HintPanel->SetActive(false); }};
    UIManager::Instance().AddUI(HintPanel, {this, [this] { HintPanel->SetActive(false); }});
}

void UI_LordInfo_MainPanel::OnClickAddActPoint() {
    const auto open = Action<>(this, &UI_LordInfo_MainPanel::OpenActionPointPage);
    // With 50 of 200 the page opens at once. With 200 of 200 or more the player is asked first,
    // and only a yes runs the same action.
    if (SysPluginPlayer::GetActionPoint() < SysPluginPlayer::GetMaxActionPoint()) return open();
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kNoticeTitle),
                                                {Format::GetTextData(kFullAsk)}, open, nullptr,
                                                Format::GetTextData(kYes), Format::GetTextData(kNo));
}

void UI_LordInfo_MainPanel::OpenActionPointPage() {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(Scene::UseSpeedUP, nullptr,
                                 {this, [this](Ref<engine::Scene>) {
                                      const Ref<PopSpeedup> page = PopSpeedup::Instance();
                                      // The scene has loaded but holds no page, so it is unloaded
                                      // again; the profile has not been hidden yet and stays in
                                      // view.
                                      if (!page) return FlowMgr::instance->UnLoadScene(Scene::UseSpeedUP);
                                      page->ShowResourceUsePage(ResourceType::ACTION_POINT,
                                                                SysPluginPlayer::GetMaxActionPoint(), true);
                                      // Both ways out need RefreshMy, since the root is hidden
                                      // just below and a way out without it would leave the
                                      // profile invisible.
                                      page->SetBackCallback({this, &UI_LordInfo_MainPanel::RefreshMy});
                                      page->SetCloseCallback({this, &UI_LordInfo_MainPanel::RefreshMy});
                                      if (const Ref<Node> root = GetNode()->Parent()) root->SetActive(false);
                                  }});
}

void UI_LordInfo_MainPanel::OnClickDetailInfo() {
    SetDetail();
}

void UI_LordInfo_MainPanel::OnClickHitParade() {
    // Tested before the profile is closed, so that without a FlowMgr the player keeps the profile
    // instead of losing it for nothing.
    if (!FlowMgr::instance) return;
    if (LordInfoNewMgr::Instance) LordInfoNewMgr::Instance->CloseUI(true);
    FlowMgr::instance->ShowRankInfoScene();
}

void UI_LordInfo_MainPanel::OnClickGuildPage() {
    if (LordInfoNewMgr::Instance) LordInfoNewMgr::Instance->CloseUI(true);
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Guild();
}

void UI_LordInfo_MainPanel::OnClicMail() {
    // The recipient is given by the label's text, which is the name without its guild tag, and by
    // PlayerID.
    if (MainUIMgr::instance && LabelName) MailManager::Instance().OpenSendMailScene(LabelName->Text(), PlayerID);
}

void UI_LordInfo_MainPanel::OnClickOtherGuild() {
    const Ref<LordInfoNewMgr> profile = LordInfoNewMgr::Instance;
    if (!profile) return;
    const QueryLordDetailInfo& detail = profile->QueryDetailInfo();
    // A lord in a guild gets that guild's window; the code below is reached only with guild id 0
    // and offers an invitation.
    if (detail.GuildId != 0) return PopWindowManager::instance->SetAllianceInfoWindow(static_cast<int>(detail.GuildId));
    // The id is copied now because the answer comes later, when the query result may describe
    // another lord. The action captures this number alone and nothing of the page, so it does not
    // depend on the page still being there.
    const int64_t player = detail.UserId;
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kInviteTitle),
                                                {Format::GetTextData(kInviteAsk)}, Action<>::Ownerless([player] {
                                                    // A false result means the invitation was not made,
                                                    // and the player is told by a message; success shows
                                                    // nothing here.
                                                    if (!GuildManager::GuildInvite(player)) Msg::Show(kInviteRefused);
                                                }));
}
