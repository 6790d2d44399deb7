/*
 * Runs the chat window: shows one channel's log as a column of cells, sends what the player types,
 * and serves the pop-up, shared reports and translation of single messages. A tapped tab or
 * ShowPage goes through OnRespRightClicked, which shows the channel's log and asks for its newest
 * page if the log is empty; answers and new lines come back through the callbacks that OnEnabled
 * registers. m_ListChannel names the log that listChat reads, while the facade's current channel
 * decides where Send delivers. InitObjs has to run before the window's nodes are touched, so both
 * ShowPage and ShowDiplomaticPage call it ahead of that.
 */
#include "client/chat/UI_ChatMgr.h"

#include <algorithm>

#include "client/chat/UI_ChatContent.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/guild/GuildManager.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/mail/MailManager.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/services/VYXAdvertisementSDK.h"
#include "client/publisher_sdk/services/VYXInGameReporting.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/tabs/LeftTabController.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Utf8.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/text/Markup.h"

REGISTER_COMPONENT(UI_ChatMgr);

namespace {

// The wait for a shared report asked from a chat line, which its answer ends, also one that comes after the chat
// closed, and no other part's.
TimeoutManager::Waits g_ReportAsked;

// These ids are looked up when a text is shown. Some of the texts take values: the needed level
// for kLevelTooLow, the end date for kMutedUntil, the map id, x and y for kCellText and the
// battle's number for kBattleNumber.
constexpr TextId kTitle = 200050001;
constexpr TextId kInputHint = 200050003;
constexpr TextId kPopTitle = 200050004;
constexpr TextId kBlock = 200050005;
constexpr TextId kNothingToSend = 200050010;
constexpr TextId kLevelTooLow = 200050011;
constexpr TextId kTooSoon = 200050012;
constexpr TextId kTooLong = 200050013;
constexpr TextId kMutedUntil = 200050018;
constexpr TextId kMutedForGood = 200050019;
constexpr TextId kReportTitle = 200050901;
constexpr TextId kReportSent = 200050902;
constexpr TextId kReportPlayer = 200050911;
constexpr TextId kReportQuestion = 200050961;
constexpr TextId kReportFailed = 200050962;
constexpr TextId kWorld = 100006001;
constexpr TextId kAlliance = 200000002;
constexpr TextId kBoard = 821;
constexpr TextId kNotice = 100005001;
constexpr TextId kComingSoon = 199000099;
constexpr TextId kCellText = 100001002;
constexpr TextId kSharedReport = 509040004;
constexpr TextId kBattleNumber = 938000006;
constexpr TextId kSharedReportGone = 999990701;
constexpr int kMainDepthDiplomatic = 0;
constexpr std::string_view kReportKind = "1";
constexpr std::string_view kImproperSpeech = "Improper speech";

// Empty while there is no SysPlugin instance, so callers test the result before they use it.
// AskForNewestPage leaves the test to its caller.
Ref<SyspluginChat> Facade() {
    return SysPlugin::instance ? SysPlugin::instance->Chat : Ref<SyspluginChat>();
}

void PlayConfirm() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
}

// Gives an empty ref for a missing button, which SetTextIfPresent is then handed in place of a
// label.
Ref<ui::Label> CaptionOf(const Ref<Node>& button) {
    return button ? button->Find<ui::Label>("TextMode/CenterLabel") : Ref<ui::Label>();
}

}  // namespace

// Life

void UI_ChatMgr::OnCreated() {
    instance = this;
}

// The first three callbacks are bound to this window and are taken back in OnDisabled. The mute
// answer stays registered after that; ChatMuteResp_ reads no member of the window, so it can also
// come while the window is hidden.
void UI_ChatMgr::OnEnabled() {
    const Ref<SyspluginChat> chat = Facade();
    if (!chat) return;
    chat->RegisterChatCallback({this, &UI_ChatMgr::OnRespChatChange});
    chat->RegisterOnFirstHistoryChatCallback({this, &UI_ChatMgr::OnRespFirstHistoryChatCallback});
    chat->RegisterOnNextHistoryChatCallback({this, &UI_ChatMgr::OnRespNextHistoryChat});
    SyspluginChat::RegisterMuteMsgResp(CoreCallback<&UI_ChatMgr::ChatMuteResp_>);
}

void UI_ChatMgr::OnDisabled() {
    TweenWindow::OnDisabled();
    const Ref<SyspluginChat> chat = Facade();
    if (!chat) return;
    chat->RegisterChatCallback({});
    chat->RegisterOnFirstHistoryChatCallback({});
    chat->RegisterOnNextHistoryChatCallback({});
}

// Looks the log up afresh on each call, so it follows m_ListChannel. The static empty log keeps
// the returned reference valid when there is no facade.
const SyspluginChat::ChatLog& UI_ChatMgr::listChat() const {
    static const SyspluginChat::ChatLog kNone;
    const Ref<SyspluginChat> chat = Facade();
    return chat ? chat->GetChatLog(m_ListChannel) : kNone;
}

// Building the window

void UI_ChatMgr::InitObjs() {
    // Each block below is guarded by the first thing that it finds, so InitObjs can run on every
    // opening and still looks up nodes and hooks up listeners once.
    if (!panel_Main) {
        panel_Main = Child<ui::Panel>("Panel_Main");
        panel_Pop = Child<ui::Panel>("Panel_Pop");
        scrollViewPanel = Child<ui::Panel>("Panel_Main/Panel_List/Scrollview");
        scrollViewScrollView = scrollViewPanel->GetNode()->GetComponent<ui::ScrollView>();
        // Adds a handler instead of replacing one: without the guard on panel_Main, each opening
        // would add another call of OnClipMove per movement.
        scrollViewPanel->clipMoved += {this, &UI_ChatMgr::OnClipMove};
        m_Table = Child<ui::Table>("Panel_Main/Panel_List/Scrollview/Table");
        m_OriginalCC = Child<UI_ChatContent>("Panel_Main/Panel_List/Scrollview_Content/ChatContent");
        m_OriginalCC->GetNode()->SetActive(false);
        bottomMoveObj = Child("Panel_Main/Bottom/MoveObj");
        inputDesc = Child<ui::TextInput>("Panel_Main/Bottom/MoveObj/Input");
        labelCurrInputLength = Child<ui::Label>("Panel_Main/Bottom/MoveObj/Input/Label_Cnt");
        labelSendMsgChecker = Child<ui::Label>("Panel_Main/Bottom/MoveObj/Label_SendMsg");
        m_Sp_SendOut = Child<ui::Sprite>("Panel_Main/Bottom/MoveObj/Btn_Enter/Sp_SendOut");
        labelPrediction = Child<ui::Label>("Panel_Main/Bottom/MoveObj/PlayerMsgPage/Label_Description");
        spriteBgChecker = Child<ui::Sprite>("Panel_Main/Bottom/MoveObj/PlayerMsgPage/Sprite_Bg");
        m_SeverMsgLblPrediction = Child<ui::Label>("Panel_Main/Bottom/MoveObj/ServerMsgPage/Label_Description");
        m_SeverMsgLblBgChecker = Child<ui::Sprite>("Panel_Main/Bottom/MoveObj/ServerMsgPage/Bg_Black");
        m_labelPredictionSelf = Child<ui::Label>("Panel_Main/Bottom/MoveObj/MineMsgPage/Label_Description");
        m_spriteBgCheckerSelf = Child<ui::Sprite>("Panel_Main/Bottom/MoveObj/MineMsgPage/bg");
    }
    if (!titleObj) {
        titleObj = Child<UI_TitleController>("Panel_Main/Top04");
        titleObj->RegisterOnBack({});
        titleObj->RegisterOnClose({this, &UI_ChatMgr::OnClickCloseView});
        titleObj->SetUp(false);
        titleObj->SetTitleText(Format::GetTextData(kTitle));
    }
    if (!objPop) {
        objPop = Child("Panel_Pop");
        ui::Listen(Child("Panel_Pop/Content/CloseBtn")).click = {this, [this](Ref<Node>) { OnClickClosePop(); }};
        SetTextIfPresent(Find<ui::Label>("Panel_Pop/Content/Label_Title"), Format::GetTextData(kPopTitle));
        objPop->SetActive(false);
    }
    if (!m_Original_TabObjLeft) {
        m_Original_TabObjLeft = Child<LeftTabController>("Panel_Main/Left/TabLeft");
        // This column is only the pattern: it stays hidden, and InitTabLeft clones it and switches
        // the clone on.
        m_Original_TabObjLeft->GetNode()->SetActive(false);
        InitTabLeft(false);
    }
    if (!m_Btn_Info) {
        ui::Listen(Child("Panel_Main/Bottom/MoveObj/Btn_Enter")).click = {this,
                                                                          [this](Ref<Node>) { OnClickEnterMsg(); }};
        // Finds one pop-up button below its holder in the grid, keeps the button and its caption,
        // and ties the tap to the given method of this window.
        const auto hook = [this](std::string_view holder, Ref<Node>& button, Ref<ui::Label>& caption,
                                 void (UI_ChatMgr::*handler)()) {
            button = Child(engine::Concat("Panel_Pop/Content/Grid/", holder, "/SingleLineButton"));
            caption = CaptionOf(button);
            ui::Listen(button).click = {this, [this, handler](Ref<Node>) { (this->*handler)(); }};
        };
        hook("Btn_Info", m_Btn_Info, m_Lbl_Btn_Info, &UI_ChatMgr::OnClickPopPlayerInfo);
        hook("Btn_Coord", m_Btn_Coord, m_Lbl_Btn_Coord, &UI_ChatMgr::OnClickPopCoord);
        hook("Btn_Block", m_Btn_Block, m_Lbl_Btn_Block, &UI_ChatMgr::OnClickPopBlockPlayer);
        hook("Btn_ReportImproperly", m_Btn_ReportImproperly, m_Lbl_Btn_ReportImproperly,
             &UI_ChatMgr::OnClickReportImproperly);
        SetTextIfPresent(m_Lbl_Btn_Block, Format::GetTextData(kBlock));
        SetTextIfPresent(m_Lbl_Btn_ReportImproperly, Format::GetTextData(kReportPlayer));
        // These are the buttons' holders, the direct children of the grid. ShowPop switches the
        // holders and not the buttons inside them, so that a hidden choice gives up its whole
        // place.
        btn_Coord_Parent = Child("Panel_Pop/Content/Grid/Btn_Coord");
        btn_Block_Parent = Child("Panel_Pop/Content/Grid/Btn_Block");
        btn_ReportImproperly_Parent = Child("Panel_Pop/Content/Grid/Btn_ReportImproperly");
    }
    CreateChatContent();
}

void UI_ChatMgr::ShowChannels(bool shown) {
    if (m_TabObjLeft) m_TabObjLeft->GetNode()->SetActive(shown);
}

// Zero until InitTabLeft has built the tabs. OnRespChatChange tests for that, since min(channel, 0
// - 1) would name tab -1.
int UI_ChatMgr::ChannelCount() const {
    return m_TabObjLeft ? m_TabObjLeft->Count() : 0;
}

std::string UI_ChatMgr::GetLangulageChannelName() {
    return SysPlugin::Sys_GetLanguage_ChannelName();
}

// Builds the tabs in the order world, alliance, language, with the alliance tab only for a player
// who has a guild. Membership is read only while building, so a column that exists changes with it
// only when bForceInit is true.
void UI_ChatMgr::InitTabLeft(bool bForceInit) {
    if (!bForceInit && m_TabObjLeft) return;
    // Removed at once, before the clone is made, so that the old and the new column do not stand
    // in the same place together.
    if (m_TabObjLeft) m_TabObjLeft->GetNode()->DestroyNow();
    const Ref<Node> column = m_Original_TabObjLeft->GetNode()->Clone(m_Original_TabObjLeft->GetNode()->Parent());
    column->SetActive(true);
    m_TabObjLeft = column->GetComponent<LeftTabController>();
    std::vector<std::string> titles{Format::GetTextData(kWorld)};
    std::vector<std::string> icons{"Icon_Chat_World"};
    if (GuildManager::IsSelfGuildInfoExist()) {
        titles.push_back(Format::GetTextData(kAlliance));
        icons.emplace_back("Icon_Chat_Alliance");
    }
    titles.push_back(GetLangulageChannelName());
    icons.emplace_back("Icon_Chat_LanguageFamily");
    m_TabObjLeft->SetUp(titles, icons, 0, nullptr, true);
    // The language tab is last, at index 1 without a guild and 2 with one, and neither index is
    // its channel. It is given the language channel as its value, which is what OnRespRightClicked
    // receives as the channel to show.
    m_TabObjLeft->SetValue(engine::Count(titles) - 1, SysPlugin::Sys_GetLanguage_Channel());
    m_TabObjLeft->RegisterOnClickPage({this, &UI_ChatMgr::OnRespRightClicked});
    m_TabObjLeft->ClearHint();
}

// Prepares the input box for the current channel. With keepValue set, value is ignored and what
// was typed stays.
void UI_ChatMgr::SetUpInput(bool keepValue, const std::string& value) {
    // Sets the colour by lord level first, because OnRespInputChanged leaves the button alone for
    // a player who may not send. Such a player keeps the gray set here; for others the call below
    // colours it by the text.
    SwichBtnSendOutStatus(SyspluginChat::DiplomaticChat_CheckLordLV());
    inputDesc->onChange.Set({this, &UI_ChatMgr::OnRespInputChanged});
    inputDesc->limit = MAX_INPUT_LENGTH;
    inputDesc->SetPlaceholder(Format::GetTextData(kInputHint));
    if (!keepValue) inputDesc->SetValue(value);
    OnRespInputChanged();
}

void UI_ChatMgr::ShowPage(const std::string& defaultStr, int startIndex) {
    InitObjs();
    ShowChannels(true);
    bottomMoveObj->SetLocalPosition({});
    // With three tabs and a startIndex of 7, min(7, 2) lights tab 2, while OnRespRightClicked
    // still gets channel 7.
    m_TabObjLeft->SetStartIndex(std::min(startIndex, ChannelCount() - 1));
    // The tab is clamped to those there are, but the channel asked for is shown: the HUD passes the language channel.
    if (scrollViewPanel) OnRespRightClicked(startIndex, startIndex);
    // Comes after the channel is set: the input check lets the guild channel pass at any lord
    // level, and it reads the facade's current channel to know.
    SetUpInput(false, defaultStr);
}

// Opens the window on a guild's board. The guild's id is kept in the facade, where Send finds it
// again when a message is written to the board.
void UI_ChatMgr::ShowDiplomaticPage(uint32_t guildID, int depth) {
    const Ref<SyspluginChat> chat = Facade();
    if (!chat) return;
    chat->currentGuildID = guildID;
    chat->SetCurrentChannel(ChatChannel::kDiplomatic);
    InitObjs();
    // The board is a guild's own list, none of the chat's channels: a lit World tab over it told of lines not there.
    ShowChannels(false);
    titleObj->SetTitleText(Format::GetTextData(kBoard));
    // The list has to lie over the main panel and the pop-up over both: a depth of 20 gives 20, 21
    // and 22.
    panel_Main->SetDepth(depth + kMainDepthDiplomatic);
    scrollViewPanel->SetDepth(depth + 1);
    panel_Pop->SetDepth(depth + 2);
    bottomMoveObj->SetLocalPosition({65, 0, 0});
    // Set by hand, as no tab is tapped on this way in, and ahead of the request, so that listChat
    // already reads the board's log when the answer comes.
    m_ListChannel = ChatChannel::kDiplomatic;
    chat->GetAllGuildDiplomatic(chat->currentGuildID);
    SetUpInput(true, "");
}

// Channels

void UI_ChatMgr::OnRespRightClicked(int, int value) {
    bInitChannel = false;
    ChangeChannel(value, true);
    if (MainUIMgr::instance) MainUIMgr::instance->currentChannel = value;
    const Ref<SyspluginChat> chat = Facade();
    if (!chat) return;
    chat->SetCurrentChannel(value);
    // A log that already holds lines is shown as it is, with no new request; later lines arrive
    // through OnRespChatChange.
    if (listChat().empty()) AskForNewestPage(value);
}

// Picks the request by channel. The guild is asked only for a member, and the board not at all, as
// ShowDiplomaticPage asks for it with the guild's id. A channel that is none of the four named
// here counts as a language channel.
void UI_ChatMgr::AskForNewestPage(int channel) {
    const Ref<SyspluginChat> chat = Facade();
    if (channel == ChatChannel::kWorld) {
        chat->GetAllMapHistoryChat();
    } else if (channel == ChatChannel::kGuild) {
        if (GuildManager::IsSelfGuildInfoExist()) chat->GetAllGuildChat();
    } else if (channel != ChatChannel::kDiplomatic && channel != ChatChannel::kLeagueLog) {
        SyspluginChat::GetLangHistoryChat(-1);
    }
}

void UI_ChatMgr::OnRespNextHistoryChat(int channel) {
    // Older pages reach the cells as the player scrolls; only a channel that showed nothing yet is filled now.
    const Ref<SyspluginChat> chat = Facade();
    if (!chat || channel != chat->currentChannel() || !ActiveCells().empty()) return;
    bInitChannel = false;
    ChangeChannel(channel, true);
}

// Runs when a channel's log has changed, shown or not. Whether the change is the player's own is
// judged by the newest line alone.
void UI_ChatMgr::OnRespChatChange(int channel) {
    const Ref<SyspluginChat> chat = Facade();
    if (!chat || !m_TabObjLeft) return;
    const SyspluginChat::ChatLog& lines = chat->GetChatLog(channel);
    const bool own = !lines.empty() && lines.back().chatInfo.playerID == SysPluginPlayer::GetUserID();
    // The flag is read and cleared only when the newest line is the player's own. Another player's
    // line that comes first leaves the flag and the typed text as they are, and the box is emptied
    // once per awaited line, so a text begun later is not wiped.
    if (own && std::exchange(m_AwaitingOwnLine, false) && inputDesc) inputDesc->SetValue("");
    // The player's own line is no news to the player: only others' lines light their tab.
    if (!own && ChannelCount() > 0) m_TabObjLeft->PlayChatHint(std::min(channel, ChannelCount() - 1));
    // A channel that is not being shown gets no more than the hint on its tab.
    if (channel != chat->currentChannel()) return;
    m_ListChannel = channel;
    // The flag is true for the player's own line wherever the list stands. For another player's
    // line it is true while UnVisableCount_FromBottom is 0 and false from 1 on.
    ChangeChannel(channel, own || UnVisableCount_FromBottom < 1);
}

// An answer for a channel that the player has left meanwhile is dropped here; its lines are read
// from the log when that tab is opened again.
void UI_ChatMgr::OnRespFirstHistoryChatCallback(int channel) {
    const Ref<SyspluginChat> chat = Facade();
    if (!chat || channel != chat->currentChannel()) return;
    m_ListChannel = channel;
    ChangeChannel(channel, true);
}

// Sending

void UI_ChatMgr::OnRespInputChanged() {
    if (labelCurrInputLength && inputDesc) {
        // Counts characters and not bytes: two Chinese characters count as 2, though they take 6
        // bytes in UTF-8.
        labelCurrInputLength->SetText(engine::Concat(engine::utf8::Length(inputDesc->Value()), "/", MAX_INPUT_LENGTH));
    }
    if (labelSendMsgChecker && CheckCanSendMsgNeedLord()) {
        SwichBtnSendOutStatus(CheckCanSendMsgByEmpty() && CheckCanSendMsgByRow());
    }
}

// The guild channel is open at any lord level; every other channel needs the level that the core
// asks for.
bool UI_ChatMgr::CheckCanSendMsgNeedLord() const {
    const Ref<SyspluginChat> chat = Facade();
    return (chat && chat->currentChannel() == ChatChannel::kGuild) || SyspluginChat::DiplomaticChat_CheckLordLV();
}

// Decoded first, so that the full-width space U+3000 is compared as one character and not as three
// bytes. A space, a line break and a full-width space together leave nothing and count as blank; "
// a " leaves one letter and does not. A tab counts as text.
bool UI_ChatMgr::IsBlank(std::string_view text) {
    std::u32string left = engine::utf8::Decode(text);
    std::erase_if(left, [](char32_t c) { return c == U'\n' || c == U'\r' || c == U' ' || c == U'\u3000'; });
    return left.empty();
}

bool UI_ChatMgr::CheckCanSendMsgByEmpty() const {
    return inputDesc && !IsBlank(inputDesc->Value());
}

// Measures the text by laying it out in a label kept for this and reading the label's height. With
// 4 rows allowed, the limit is 4 * MSG_ROW_HEIGHT + 50, and a text of exactly that height still
// passes. Without the label or the box, nothing is refused.
bool UI_ChatMgr::CheckCanSendMsgByRow() {
    if (!labelSendMsgChecker || !inputDesc) return true;
    labelSendMsgChecker->SetText(inputDesc->Value());
    return labelSendMsgChecker->Height() <= SyspluginChat::GetMsgMaxRows() * MSG_ROW_HEIGHT + 50;
}

// Changes the colour only. A gray button still takes taps, which is why OnClickEnterMsg makes
// every check again and tells the player what is wrong.
void UI_ChatMgr::SwichBtnSendOutStatus(bool bVal) {
    if (m_Sp_SendOut) m_Sp_SendOut->SetColor(bVal ? Color::White() : Color::Gray());
}

// The checks run in a fixed order, level, interval, length, blank, and the first that fails gives
// the one message shown. The typed text stays in the box after each of them.
void UI_ChatMgr::OnClickEnterMsg() {
    if (!inputDesc) return;
    PlayConfirm();
    // The converted text is what TryCommand sees and what is sent; the length and blank checks
    // read the box itself.
    const std::string text = Format::FormatStringToHalf(inputDesc->Value());
    if (!CheckCanSendMsgNeedLord()) {
        return Msg::Show(Format::Text(kLevelTooLow, SyspluginChat::DiplomaticChat_GetNeedLordLV()));
    }
    // Measured from the last call of Send. With an interval of 5 seconds and a message sent at
    // 100, a tap at 103 is refused and one at 105 passes.
    if (Time::Real() - beforeSendMsgRealtime_ < SyspluginChat::GetMsgInterval()) return Msg::Show(kTooSoon);
    if (!CheckCanSendMsgByRow()) return Msg::Show(kTooLong);
    if (!CheckCanSendMsgByEmpty()) return Msg::Show(kNothingToSend);
    // A text taken as a command goes no further: it is not sent, and it does not start the
    // interval anew.
    if (TryCommand(text)) return;
    Send(text);
}

// Sends by the facade's current channel, not by m_ListChannel. The calls give no result here; that
// a message went through is seen when OnRespChatChange finds it at the end of the log.
void UI_ChatMgr::Send(const std::string& text) {
    const Ref<SyspluginChat> chat = Facade();
    if (!chat) return;
    beforeSendMsgRealtime_ = Time::Real();
    const int channel = chat->currentChannel();
    if (channel == ChatChannel::kGuild) {
        if (!GuildManager::IsSelfGuildInfoExist()) return;
        SyspluginChat::Chat_Send(ChatChannel::kGuild, text);
        if (const Ref<VYXAdvertisementSDK> analytics = VYXAdvertisementSDK::shareInstance()) {
            analytics->DoGuildChannelChatEvent();
        }
    } else if (channel == ChatChannel::kDiplomatic) {
        SyspluginChat::DiplomaticChat_Send(chat->currentGuildID, text);
    } else {
        SyspluginChat::Chat_Send(channel, text);
    }
    // The line stays in the box until it comes back as said: a refused one is there to send again.
    m_AwaitingOwnLine = true;
}

// Closing

void UI_ChatMgr::OnClickCloseView() {
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    if (MyHome::instance) MyHome::instance->RefreshMyHomeInfo();
}

// A close that arrives through TweenWindow thus ends as the title's close button does, with all
// windows closed and the home's data refreshed.
void UI_ChatMgr::OnClose() {
    TweenWindow::OnClose();
    OnClickCloseView();
}

// The pop-up on a message

void UI_ChatMgr::ShowPop(const ChatData& chatData) {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UI_ChatMgr::OnClickBGToHideWindow_});
    // Kept for the buttons, whose handlers run later and are handed no message of their own.
    pop_ChatData_ = chatData;
    // A player's name is theirs to choose, and shows as it was typed.
    SetTextIfPresent(m_Lbl_Btn_Info, ui::EscapeMarkup(chatData.chatInfo.name));
    if (chatData.coord) {
        const std::string cell =
            Format::Text(kCellText, chatData.coord->map_id, chatData.coord->map_x, chatData.coord->map_y);
        SetTextIfPresent(m_Lbl_Btn_Coord, Format::Fill("[B3FF3B][u]{0}[/u][-]", cell));
        btn_Coord_Parent->SetActive(true);
        btn_Block_Parent->SetLocalPosition({0, -47.2f, 0});
    } else {
        btn_Coord_Parent->SetActive(false);
        btn_Block_Parent->SetLocalPosition({0, 31, 0});
    }
    // The block choice is hidden for every message. What remains is the player's info, the place
    // if the message has one, and the report unless the message is the player's own.
    btn_Block_Parent->SetActive(false);
    btn_ReportImproperly_Parent->SetActive(chatData.chatInfo.playerID != SysPluginPlayer::GetUserID());
    if (!objPop) return;
    PlayTweenWindow();
    objPop->SetActive(true);
    // Has to follow the switching of the holders above, as the height is worked out from the items
    // that the grid then has.
    FitPopToButtons();
    // Over the chat, on the window stack, so that the back key closes the pop-up alone; hidden, it drops off.
    UIManager::Instance().AddUI(objPop, {this, &UI_ChatMgr::OnClickClosePop});
}

// The pop-up is as tall as the buttons that it shows (two or three), below its title.
void UI_ChatMgr::FitPopToButtons() {
    const Ref<ui::Grid> grid = Find<ui::Grid>("Panel_Pop/Content/Grid");
    const Ref<ui::Widget> frame = Find<ui::Widget>("Panel_Pop/Content");
    if (!grid || !frame) return;
    // Lays the buttons out anew first, so that a hidden one leaves no gap between the others.
    grid->Reposition();
    constexpr float kHead = 70, kFoot = 24;
    // With cells 80 high, two buttons give 70 + 160 + 24 = 254 and three give 334.
    const float height = kHead + static_cast<float>(grid->Items().size()) * grid->cell.y + kFoot;
    // The frame grows evenly up and down, so its top edge moves by half the difference: from 254
    // to 334 the title and the close button rise by 40. It is taken before SetSize, from the size
    // the frame still has; a second call with the same buttons therefore moves nothing.
    const Vec3 shift{0, (height - frame->Size().y) / 2, 0};
    frame->SetSize(frame->Size().x, height);
    for (const std::string_view path : {"Label_Title", "CloseBtn"}) {
        if (const Ref<Node> part = frame->Find(path)) part->SetLocalPosition(part->LocalPosition() + shift);
    }
    // Puts the middle of the first row half a cell below the head. At a height of 334 with cells
    // of 80 that is 167 - 70 - 40 = 57, so the row's top lies at 97, which is 70 below the frame's
    // top.
    grid->GetNode()->SetLocalPosition({0, height / 2 - kHead - grid->cell.y / 2, 0});
}

void UI_ChatMgr::OnClickClosePop() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    objPop->SetActive(false);
}

void UI_ChatMgr::OnClickBGToHideWindow_() {
    if (objPop) objPop->SetActive(false);
}

void UI_ChatMgr::OnClickPopPlayerInfo() {
    if (!pop_ChatData_ || !FlowMgr::instance) return;
    // Set before the scene is loaded, since the call that loads it carries no player.
    LordInfoNewMgr::PlayerID = pop_ChatData_->chatInfo.playerID;
    FlowMgr::instance->LoadScene(Scene::LordInfo);
    PlayConfirm();
}

void UI_ChatMgr::OnClickPopCoord() {
    if (!pop_ChatData_ || !pop_ChatData_->coord) return;
    PlayConfirm();
    // Copied out first, because CloseAllUI closes this window too and the place is still needed
    // afterwards.
    const UserMapInfo cell = *pop_ChatData_->coord;
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    const Point detail = Format::GetMapDetailPoint(cell.map_id, cell.map_x, cell.map_y);
    if (MainUIMgr::instance) MainUIMgr::instance->EnterGalaxy(cell.map_id, detail.x, detail.y, true);
}

void UI_ChatMgr::OnClickPopBlockPlayer() {
    PlayConfirm();
    Msg::Show(kComingSoon);
}

// Only asks for confirmation; the complaint is filed by AfterSendReport, which the check window
// calls back.
void UI_ChatMgr::OnClickReportImproperly() {
    PlayConfirm();
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kReportTitle),
                                                {Format::GetTextData(kReportQuestion)},
                                                {this, &UI_ChatMgr::AfterSendReport});
}

void UI_ChatMgr::AfterSendReport() {
    if (!pop_ChatData_) return;
    // The player hears that the complaint was filed only once the service has taken it.
    s_Complaint = *pop_ChatData_;
    // A message "hello" is filed as "Improper speech:hello".
    const std::string content = Format::Fill("{0}:{1}", kImproperSpeech, s_Complaint.chatInfo.message);
    // The callback is bound to no window, and OnComplaintAnswered reads no member, so the player
    // hears the outcome even if the chat was closed while the service was answering.
    VYXInGameReporting::shareInstance()->ReportComplain(
        std::to_string(s_Complaint.chatInfo.playerID), s_Complaint.chatInfo.name, content, std::string(kReportKind),
        VYXInGameReporting::RequestCallback::Ownerless(&UI_ChatMgr::OnComplaintAnswered));
}

// Taken means all three: the request got through, an answer could be read, and its error code is
// 0. The player sees the same text for each failure; the log tells a refusal, with the service's
// message, from a lost connection.
void UI_ChatMgr::OnComplaintAnswered(bool sent, Maybe<WebRequestReturn> answer) {
    const bool taken = sent && answer && answer->error.code == 0;
    if (taken) {
        engine::Log::Info("举报成功");
        PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(kNotice),
                                                    {Format::GetTextData(kReportSent)});
        return;
    }
    if (sent && answer) {
        engine::Log::Info("举报失败:{}", answer->error.message);
    } else {
        engine::Log::Info("举报失败:连接错误");
    }
    Msg::Show(kReportFailed);
}

void UI_ChatMgr::OnSharedReport(int, std::span<const int> ids) {
    // Ended before anything else, so that an empty answer ends the wait as well.
    g_ReportAsked.End();
    // The report views that show a report are still to come: until then the player hears which report it was, by the
    // number that heads it in the mail.
    // The sharer may have deleted it since.
    if (ids.empty()) return Msg::Show(kSharedReportGone);
    // GetReportFromChat asks for a single id, so the first is the one wanted. If it yields no base
    // war report, the battle counts as 0 and the general text is shown; a battle of 37 is named by
    // its number.
    const Shared<BaseWarBattleReportReport> war = SysPluginMail::GetBaseWarBattleRReport(ids.front());
    const int battle = war ? war->BattleKey() : 0;
    Msg::Show(battle >= 1 ? Format::Text(kBattleNumber, battle) : Format::GetTextData(kSharedReport));
}

void UI_ChatMgr::GetReportFromChat(const ChatData& chatData) {
    // A shared report is fetched from the core by its mail id, never from anything that the line itself names.
    if (chatData.battleMailD <= 0) return;
    // The call takes a count and an array, here of one. The cast cannot turn a negative id into a
    // large one, as such ids have returned above.
    const uint32_t ids[] = {static_cast<uint32_t>(chatData.battleMailD)};
    // Started before the request, so that an answer given within the call itself still finds a
    // wait to end.
    g_ReportAsked.Start(true);
    // A refused fetch is never answered: the loaded notice that ends every fetch of mail, refused or not, ends the
    // wait then.
    MailManager::Instance().AddGetMailInfoEndCB(&UI_ChatMgr::OnSharedReportLoaded);
    // A false result means that the fetch did not start, so no notice can be relied on to end the
    // wait. The handler is called directly, which also takes its registration back.
    if (!SysPluginMail::GetOtherBattleReport(1, ids, CoreCallback<&UI_ChatMgr::OnSharedReport>)) {
        OnSharedReportLoaded();
    }
}

// Takes itself off the list first, otherwise the end of each later mail fetch would call it again.
// After an answered fetch both this and OnSharedReport may end the same wait.
void UI_ChatMgr::OnSharedReportLoaded() {
    MailManager::Instance().RemoveGetMailInfoEndCB(&UI_ChatMgr::OnSharedReportLoaded);
    g_ReportAsked.End();
}

// Translation

void UI_ChatMgr::DoTranslate(Ref<UI_ChatContent> aCC, int aChatID, Ref<ui::Label> aLbl) {
    if (!aCC || !aLbl) return;
    // A line with a record is turned back to its saved text, so taps switch between the two. If
    // its translation is still under way, the record goes but the lock stays, until
    // FinishTranslation or the timeout finds no record and only releases it.
    if (const auto shown = Dic_TranslateRecord.find(aChatID); shown != Dic_TranslateRecord.end()) {
        aLbl->SetText(shown->second.Current_Content);
        // Read before the erase, which makes the iterator invalid.
        const int listIdx = shown->second.ListIdx;
        Dic_TranslateRecord.erase(shown);
        return Restack(aCC, listIdx);
    }
    // One translation runs at a time: the field holds the line's chat id while one is under way
    // and -1 otherwise. Taps on other lines are ignored until then.
    if (m_CurTranslateObjChatID >= 0) return;
    int listIdx = 0;
    const SyspluginChat::ChatLog& log = listChat();
    for (int i = 0; i < engine::Count(log); ++i) {
        if (log[i].chatID == aChatID) listIdx = i;
    }
    // Saves the text before the translator gets the label, as this is the only copy to turn back
    // to.
    Dic_TranslateRecord[aChatID] = {listIdx, aLbl->Text(), "", aCC};
    m_CurTranslateObjChatID = aChatID;
    const Ref<VYXGameSDK> sdk = VYXGameSDK::instance;
    // With no SDK the text is unchanged, so FinishTranslation drops the record and frees the lock
    // at once.
    if (!sdk) return FinishTranslation();
    // Set before the request, since the answer may come within the call; the test below then finds
    // the lock released and starts no timeout.
    sdk->m_TranslateAfterAct = {this, &UI_ChatMgr::FinishTranslation};
    sdk->Translator({aLbl});
    // The service may never answer; the window does not stay locked for it.
    if (m_CurTranslateObjChatID == aChatID) Start(TimeOutTranslation(aChatID));
}

Task UI_ChatMgr::TimeOutTranslation(int chatID) {
    co_await Wait::RealSeconds(kTranslateTimeout);
    // A finished translation has set the field to -1, or a later one has put another line's id
    // there; in both cases this wait has nothing left to do.
    if (m_CurTranslateObjChatID != chatID) co_return;
    engine::Log::Info("Translation of chat line {} timed out", chatID);
    // The record may be gone although the lock is held, if the player tapped the line again while
    // waiting.
    if (const auto record = Dic_TranslateRecord.find(chatID); record != Dic_TranslateRecord.end()) {
        if (record->second.CC) record->second.CC->DescriptionLabel()->SetText(record->second.Current_Content);
        Dic_TranslateRecord.erase(record);
    }
    m_CurTranslateObjChatID = -1;
}

// The translation is handed over in the label itself, so the result is read from there and
// compared with the saved text.
void UI_ChatMgr::FinishTranslation() {
    const auto record = Dic_TranslateRecord.find(m_CurTranslateObjChatID);
    if (record != Dic_TranslateRecord.end() && record->second.CC) {
        record->second.Translate_Content = record->second.CC->DescriptionLabel()->Text();
        Restack(record->second.CC, record->second.ListIdx);
        // A line that no translation changed has nothing to turn back to: the next tap asks again, and hears again
        // that none is available.
        if (record->second.Translate_Content == record->second.Current_Content) Dic_TranslateRecord.erase(record);
    }
    // Released also when no record or cell was found, or DoTranslate would turn away every further
    // line.
    m_CurTranslateObjChatID = -1;
}

// A changed text changes the cell's height, so the cells are placed anew starting from this one,
// which is found by its node's name. The index was saved earlier and the log may differ by now,
// hence the range test.
void UI_ChatMgr::Restack(const Ref<UI_ChatContent>& cell, int listIdx) {
    const SyspluginChat::ChatLog& log = listChat();
    if (listIdx >= 0 && listIdx < engine::Count(log)) {
        cell->GetNode()->GetComponent<ui::Widget>()->SetHeight(
            static_cast<float>(GetContentHeight(log[listIdx].chatID, log[listIdx].chatInfo)));
    }
    RePosTableFromWhichObj(cell->GetNode()->Name());
}

// Notices

void UI_ChatMgr::ChatMuteResp_(int64_t aTime) {
    const engine::DateTime until = engine::DateTime::FromUnixSeconds(static_cast<double>(aTime));
    const std::string content =
        aTime < 0 ? Format::GetTextData(kMutedForGood)
                  : Format::Text(kMutedUntil, Format::DateAndTime(until.Year(), until.Month(), until.Day(),
                                                                  until.Hour(), until.Minute()));
    if (VYXGameSDK::instance) {
        VYXGameSDK::instance->ShowSdkPopWindowMsg(PopWindowType::OKCheck, Format::GetTextData(kNotice), content,
                                                  nullptr, nullptr, true);
    }
}

// Adds a line to the local world log only; nothing is sent to the server. The list is then
// switched to the world channel to show it.
void UI_ChatMgr::AddCustumChat(const std::string& message, const std::string& name) {
    const Ref<SyspluginChat> chat = Facade();
    if (!chat) return;
    ChatData line;
    line.channel = ChatChannel::kWorld;
    line.chatInfo.message = message;
    line.chatInfo.name = name.empty() ? "自動測試AI" : name;
    // Server time, as the cells show how long ago a line was sent and the device's clock may be
    // off.
    line.chatInfo.time = SysPlugin::GetServerTime();
    chat->GetChatLog(ChatChannel::kWorld).push_back(std::move(line));
    m_ListChannel = ChatChannel::kWorld;
    ChangeChannel(ChatChannel::kWorld, true);
    Start(RePos());
}
