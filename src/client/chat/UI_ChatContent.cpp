/*
 * Shows one chat line in a row that carries four page layouts, one for each kind of sender.
 * `SetUp` runs for every line the row takes on: it binds the parts on first use, copies the data,
 * picks the page by the sender's id, fills it and writes the line's age. After that a fixed step
 * keeps the age current, and taps go on to the chat window, which may be closed by then. Until a
 * line has been set, the step and the taps do nothing.
 */
#include "client/chat/UI_ChatContent.h"

#include "client/chat/UI_ChatMgr.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/guild/GuildConsultant.h"
#include "client/guild/GuildManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/portraits/IconLordCreater.h"
#include "client/ui/widgets/portraits/PlayerInfo.h"
#include "platform/base/Format.h"
#include "platform/base/ParseError.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/text/Markup.h"

REGISTER_COMPONENT(UI_ChatContent);

namespace {

constexpr TextId kServerTitle = 200050008;
// Notices of this kind carry a job number as their fourth part, where others carry an encoded
// text.
constexpr int kConsultantKind = 4;
/// The portrait template is drawn large; the cells show it small.
constexpr float kPortraitScale = 0.42f;
// The order follows `ChatContentType`, because `SetPage` compares a page's index with the type.
constexpr std::string_view kPageNames[] = {"PlayerMsgPage", "LocalMsgPage", "ServerMsgPage", "MineMsgPage"};

void PlayConfirm() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
}

/// A value of a notice, written as hexadecimal bytes; as it stands when it is not.
std::string Decoded(const std::string& hex) {
    try {
        return Format::GetByteTextToString(hex);
    } catch (const engine::ParseError&) {
        return hex;
    }
}

}  // namespace

// A notice reads as kind, text id and one or two values, parted by commas. In "4,500,(hex name),2"
// the text 500 is filled with the decoded name and the title of job 2. A message with another
// number of parts, or whose second part is no number, comes back unchanged.
std::string UI_ChatContent::LocalNoticeText(const std::string& message) {
    const std::vector<std::string> parts = engine::Split(message, ',');
    if (parts.size() != 3 && parts.size() != 4) return message;
    const auto textId = engine::TryParse<int>(parts[1]);
    if (!textId) return message;
    const std::string& pattern = Format::GetTextData(*textId);
    if (parts.size() == 3) return Format::Fill(pattern, Decoded(parts[2]));
    const auto kind = engine::TryParse<int>(parts[0]);
    // A job that cannot be read counts as 0, and a kind that cannot be read is treated as an
    // ordinary notice.
    const std::string second = kind && *kind == kConsultantKind
                                   ? GuildConsultant::GetJobString(engine::TryParse<int>(parts[3]).value_or(0))
                                   : Decoded(parts[3]);
    return Format::Fill(pattern, Decoded(parts[2]), second);
}

void UI_ChatContent::InitObjs() {
    for (std::size_t page = 0; page < _PageList.size(); ++page) {
        if (!_PageList[page]) _PageList[page] = Child(kPageNames[page]);
    }
    // The description label marks its page as bound. The row is set up again for each new line,
    // and without this test every pass would create another portrait.
    if (!label_Desc) {
        vipObj = Find("PlayerMsgPage/VIP");
        m_SpBG = Child<ui::Sprite>("PlayerMsgPage/bg");
        label_vip = Find<ui::Label>("PlayerMsgPage/VIP/Value");
        playerInfo = Child<PlayerInfo>("PlayerMsgPage/PlayerInfo");
        playerInfo->SetUp();
        playerInfo->SetDepth(500, 1000);
        label_Desc = Child<ui::Label>("PlayerMsgPage/Label_Description");
        label_TimeLeft = Child<ui::Label>("PlayerMsgPage/Label_Time");
        m_Wid_Lord = Child("PlayerMsgPage/Wid_Lord");
        obj_Translate = Child("PlayerMsgPage/Btn_Translate");
        ui::Listen(m_SpBG).click = {this, [this](Ref<Node>) { OnClickContent(); }};
        m_PlayerHeadTx = IconLordCreater::Create(0, m_Wid_Lord, kPortraitScale);
        ui::Listen(obj_Translate).click = {this, [this](Ref<Node>) { OnClickTranslate(); }};
    }
    if (!label_local_Desc) {
        sprite_local_bg = Child<ui::Sprite>("LocalMsgPage/bg");
        label_local_Desc = Child<ui::Label>("LocalMsgPage/Label_Description");
        label_local_TimeLeft = Child<ui::Label>("LocalMsgPage/Label_Time");
    }
    if (!label_server_Desc) {
        sprite_server_bg = Child<ui::Sprite>("ServerMsgPage/bg");
        label_server_title = Child<ui::Label>("ServerMsgPage/Label_Title");
        label_server_Desc = Child<ui::Label>("ServerMsgPage/Label_Description");
        label_server_TimeLeft = Child<ui::Label>("ServerMsgPage/Label_Time");
        m_Btn_ServerMsgTranslate = Child("ServerMsgPage/Btn_ServerMsgTranslate");
        ui::Listen(m_Btn_ServerMsgTranslate).click = {this, [this](Ref<Node>) { OnClickTranslate(); }};
    }
    if (!m_Mine_label_Desc) {
        m_Mine_vipObj = Find("MineMsgPage/VIP");
        m_Mine_SpBG = Child<ui::Sprite>("MineMsgPage/bg");
        m_Mine_label_vip = Find<ui::Label>("MineMsgPage/VIP/Value");
        m_Mine_label_Desc = Child<ui::Label>("MineMsgPage/Label_Description");
        m_Mine_label_TimeLeft = Child<ui::Label>("MineMsgPage/Label_Time");
        m_Mine_Wid_Lord = Child("MineMsgPage/Wid_Lord");
        // The player's own lines need no translation, so their page may have no button for it.
        m_Mine_obj_Translate = engine::FindOptional(GetNode(), "MineMsgPage/Btn_Translate");
        ui::Listen(m_Mine_SpBG).click = {this, [this](Ref<Node>) { OnClickContent(); }};
        m_Mine_PlayerHeadTx = IconLordCreater::Create(0, m_Mine_Wid_Lord, kPortraitScale);
    }
}

bool UI_ChatContent::bMsgMe() const {
    return currData.chatInfo.playerID == SysPluginPlayer::GetUserID();
}

int UI_ChatContent::ChatObjIdx() const {
    // The index is taken from the node's name, so whoever names the rows decides it.
    return UI_ChatMgr::GetChatObjIdx(GetNode()->Name());
}

// The label that holds the text on the page in use; it depends on `currType`, which `SetUp` sets.
Ref<ui::Label> UI_ChatContent::DescriptionLabel() const {
    switch (currType) {
        case LOCAL_MSG: return label_local_Desc;
        case SERVER_MSG: return label_server_Desc;
        case MINE_MSG: return m_Mine_label_Desc;
        default: return label_Desc;
    }
}

void UI_ChatContent::SetUp(const ChatData& aCurData) {
    // Comes first, since the calls below use the pages and labels it binds.
    InitObjs();
    currData = aCurData;
    m_HasData = true;
    const int64_t sender = currData.chatInfo.playerID;
    // Negative ids stand for senders that are not players: -3 and -2 give the server page, -1 the
    // local one. Any other id is compared with the player's own to choose between the last two
    // pages.
    currType = sender == -3 || sender == -2 ? SERVER_MSG : sender == -1 ? LOCAL_MSG : bMsgMe() ? MINE_MSG : PLAYER_MSG;
    SetPage(currType);
    if (currType == PLAYER_MSG || currType == MINE_MSG) {
        SetPlayerMsgInfo();
    } else if (currType == LOCAL_MSG) {
        label_local_Desc->SetText(LocalNoticeText(currData.chatInfo.message));
    } else {
        label_server_title->SetText(Format::GetTextData(kServerTitle));
        label_server_Desc->SetText(currData.chatInfo.message);
        // Fitted after the text is set, because the bubble takes its height from the label.
        FitBubble(sprite_server_bg, label_server_Desc,
                  {label_server_title->GetNode(), label_server_TimeLeft->GetNode()});
    }
    // Written at once, so that a reused row does not show the age of its former line until the
    // next refresh.
    RefreshTimeLeft();
}

void UI_ChatContent::FitBubble(const Ref<ui::Sprite>& bubble, const Ref<ui::Label>& text,
                               std::initializer_list<Ref<Node>> header) {
    if (!bubble || !text) return;
    const float height = text->Height() + kBubbleTop + kBubbleBottom;
    bubble->SetHeight(height);
    // The header goes to the middle of the top margin, counted up from the bubble's position. With
    // the bubble at 10, a text 40 high and margins of 30 above and 10 below, the height is 80 and
    // the header stands at 10 + 80 - 15 = 75. Only the y of each header line changes.
    const float top = bubble->GetNode()->LocalPosition().y + height - kBubbleTop / 2;
    for (const Ref<Node>& line : header) {
        if (!line) continue;
        const Vec3 at = line->LocalPosition();
        line->SetLocalPosition({at.x, top, at.z});
    }
}

void UI_ChatContent::SetPage(ChatContentType type) {
    for (std::size_t page = 0; page < _PageList.size(); ++page) {
        // A row laid out while its list is hidden still drops the page of the line it held before.
        _PageList[page]->SetActive(static_cast<int>(page) == type);
    }
}

// Splits the guild tag from the name: "[ABC]Nova" stores "[ABC]" in `guildShortName` and returns
// "Nova". A name without a closing bracket clears the stored tag, so that the tag of the row's
// former line does not stay.
std::string UI_ChatContent::GetMsgName_() {
    const std::string& name = currData.chatInfo.name;
    const std::size_t close = name.find(']');
    if (close == std::string::npos) {
        guildShortName.clear();
        return name;
    }
    guildShortName = "[" + name.substr(1, close - 1) + "]";
    return name.substr(close + 1);
}

void UI_ChatContent::SetPlayerMsgInfo() {
    const bool mine = currType == MINE_MSG;
    const Ref<ui::Label> text = mine ? m_Mine_label_Desc : label_Desc;
    std::string shown = currData.chatInfo.message;
    if (const Ref<UI_ChatMgr> window = UI_ChatMgr::instance) {
        // A translation recorded under this chat id replaces the message, so a translated line
        // stays translated when a row is set up with it again.
        const auto translated = window->TranslateRecord().find(currData.chatID);
        if (translated != window->TranslateRecord().end()) shown = translated->second.Translate_Content;
    }
    text->SetText(shown);
    if (mine) {
        FitBubble(m_Mine_SpBG, text, {m_Mine_label_TimeLeft->GetNode()});
    } else {
        FitBubble(m_SpBG, text, {playerInfo->GetNode(), label_TimeLeft->GetNode()});
    }
    // This call also sets `guildShortName`, which the tag below reads, so it has to come first.
    const std::string name = GetMsgName_();
    const std::string vip = std::to_string(currData.chatInfo.vipLV);
    if (mine) {
        SetTextIfPresent(m_Mine_label_vip, vip);
        SetPlayerLordIcon();
        ShowIfPresent(m_Mine_obj_Translate, false);
        // The rest fills the name panel and the translate button of the other players' page, which
        // the player's own line does not use.
        return;
    }
    SetTextIfPresent(label_vip, vip);
    SetPlayerLordIcon();
    playerInfo->GetNode()->SetActive(true);
    // The job is held within 1 to 3 before the cast: 0 becomes 1, and 7 becomes 3.
    const auto rank = static_cast<eGuildJob>(std::clamp<int>(currData.chatInfo.guildJob, 1, 3));
    // A name is its owner's to choose, and shows as it was typed; the tag and nickname lines take no markup.
    const std::string& tag = guildShortName;
    if (currData.channel == ChatChannel::kGuild) {
        // A sender who is not found among the members gets an empty nickname.
        const Maybe<GuildMemberInfo> member = GuildManager::GetGuildMemberInfo(currData.chatInfo.playerID);
        const std::string nick = member ? member->NickName.str() : std::string();
        playerInfo->SetData(rank, tag, -1, ui::EscapeMarkup(name), nick);
        playerInfo->ShowInfo(true, true, true, false, true, false);
    } else {
        playerInfo->SetData(rank, tag, -1, ui::EscapeMarkup(name), "");
        playerInfo->ShowInfo(false, true, true, false, false, false);
    }
    // A line with `coord` set offers no translation.
    obj_Translate->SetActive(!currData.coord);
}

void UI_ChatContent::SetPlayerLordIcon() {
    // Each of the two player pages has a portrait of its own, so the head must match the page
    // shown.
    const Ref<Lord_Head> head = currType == MINE_MSG ? m_Mine_PlayerHeadTx : m_PlayerHeadTx;
    if (head) head->SetImgHead(currData.chatInfo.playerID, currData.chatInfo.lordID, false);
}

void UI_ChatContent::OnFixedStep() {
    // The step does nothing until `kTimeRefresh` has passed since the last refresh, which spares
    // most steps the formatting of the text.
    if (Time::Now() - LastFixedUpdateTime < kTimeRefresh) return;
    LastFixedUpdateTime = static_cast<float>(Time::Now());
    RefreshTimeLeft();
}

void UI_ChatContent::RefreshTimeLeft() {
    if (!m_HasData) return;
    // In the order of `ChatContentType`, as `currType` picks the label by its value.
    const Ref<ui::Label> labels[] = {label_TimeLeft, label_local_TimeLeft, label_server_TimeLeft,
                                     m_Mine_label_TimeLeft};
    // The age is measured on the server's clock: a line sent at 940 and read at 1000 is 60 seconds
    // old.
    const int passed = static_cast<int>(SysPlugin::GetServerTime()) - static_cast<int>(currData.chatInfo.time);
    SetTextIfPresent(labels[currType], Format::SecondsPassFormat_WithString(passed));
}

void UI_ChatContent::OnClickContent() {
    // Notices have no player behind them, so a tap on one ends here without a sound.
    if (!m_HasData || currData.chatInfo.playerID <= 0) return;
    PlayConfirm();
    const Ref<UI_ChatMgr> window = UI_ChatMgr::instance;
    if (!window) return;
    // A line that carries a battle report opens the report in place of the player menu.
    if (currData.battleMailD != 0) return window->GetReportFromChat(currData);
    window->ShowPop(currData);
}

void UI_ChatContent::OnClickTranslate() {
    if (!m_HasData) return;
    PlayConfirm();
    // Only the lines of other players and of the server are translated. The click sound has
    // already played by now, whatever the type.
    if (currType != PLAYER_MSG && currType != SERVER_MSG) return;
    if (const Ref<UI_ChatMgr> window = UI_ChatMgr::instance) {
        // The chat id goes along with the label, the same key by which `SetPlayerMsgInfo` looks up
        // a finished translation.
        window->DoTranslate(this, currData.chatID, currType == SERVER_MSG ? label_server_Desc : label_Desc);
    }
}
