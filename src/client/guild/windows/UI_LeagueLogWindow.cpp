/*
 * Draws the guild's log as a scrolling list of ten recycled rows over one vector of entries. SetUp
 * empties that vector and places blank rows; AddLogDataArray merges and sorts entries, sets the
 * index range and refreshes the list, which calls OnUpdateContent to fill a row for an index.
 * Scrolling to the end asks GuildManager for more, and half a second later whatever its list holds
 * beyond the window's own count is appended. SetUp has to run before entries are added, since it
 * finds the widgets and makes the rows.
 */
#include "client/guild/windows/UI_LeagueLogWindow.h"

#include <algorithm>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/guild/GuildManager.h"
#include "client/guild/views/GuildTexts.h"
#include "client/research/TechnologyManager.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/ScrollBar.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/scrolling/WrapList.h"

REGISTER_COMPONENT(UI_LeagueLogContent);
REGISTER_COMPONENT(UI_LeagueLogWindow);

namespace {

constexpr TextId kTitle{435}, kNoEntries{900310};
constexpr int kNameValue = 1;
constexpr int kTechnologyLevel = 101, kTechnologyGroup = 102;
constexpr float kLoadPause = 0.5f, kScrollBarPause = 0.01f;
/// The scroll bar's value at the end of the list, short of 1 by what rounding may take.
constexpr float kListEnd = 0.999f;
constexpr Color kHighlight = Color::Bytes(255, 174, 0, 255);

struct LogIcon {
    std::string_view sprite;
    Color tint;
};

// Looked up with m_IconName - 1, so the order matters: an m_IconName of 3 takes icon_con_tech03 in
// white. The tint colours both the icon and the text of the line.
constexpr LogIcon kIcons[] = {
    {"icon_guildrank02", kHighlight},
    {"icon_guildrank01", kHighlight},
    {"icon_con_tech03", Color::White()},
    {"icon_furnacecore", Color::White()},
};

Maybe<int> ParseId(std::string_view text) {
    const std::optional<int> id = engine::TryParse<int>(engine::Trim(text));
    return id ? Maybe<int>(*id) : Maybe<int>();
}

// Finds the technology by the id in `value`, then names either the technology or, with
// `ofItsType`, the type that its m_Gather refers to. An unreadable id, or a technology or type
// that is not found, gives an empty string, so the line still appears, only without the name.
std::string TechnologyName(const std::string& value, bool ofItsType) {
    const Maybe<int> id = ParseId(value);
    const Maybe<TechData> tech = id ? TechnologyManager::GetTechDataByID(*id) : Maybe<TechData>();
    if (!tech) return {};
    if (!ofItsType) return Format::GetTextData(tech->m_NameID);
    const Maybe<TechTypeData> type = SysPluginTech::GetTechTypeDataByID(tech->m_Gather);
    return type ? Format::GetTextData(type->m_NameID) : std::string();
}

}  // namespace

// A line

std::string UI_LeagueLogContent::DecodeByteText(std::string_view byteText) {
    if (byteText.size() % 2 != 0) return {};
    try {
        return Format::GetByteTextToString(byteText);
    } catch (const engine::ParseError&) {
        return {};
    }
}

std::string UI_LeagueLogContent::GetContent(const LeagueLogData& logData, const std::string& value) {
    switch (logData.m_ID) {
        case kTechnologyLevel: return Format::Text(logData.m_NameID, TechnologyName(value, false));
        case kTechnologyGroup: return Format::Text(logData.m_NameID, TechnologyName(value, true));
        default: break;
    }
    // Records 1 and 2 take a name whatever their m_ValueType1 says; others do so only when it is
    // kNameValue. The technology records have returned above, so their ids are never decoded as
    // bytes.
    const bool named = logData.m_ID == 1 || logData.m_ID == 2 || logData.m_ValueType1 == kNameValue;
    // Another player's name: shown as written, never as markup.
    if (named) return Format::Text(logData.m_NameID, GuildTexts::Plain(DecodeByteText(value)));
    return Format::GetTextData(logData.m_NameID);
}

void UI_LeagueLogContent::SetUp() {
    _ContentLabel = Child<ui::Label>("ContentLabel");
    _TimerLabel = Child<ui::Label>("TimerLabel");
    _ContentLabel->SetText("");
    _TimerLabel->SetText("");
    _LogIconSprite = Child<ui::Sprite>("Icon");
    _BgSprite = Find("Bg");
    _LineSprite = Find("Line");
}

void UI_LeagueLogContent::Enable(bool yes) {
    for (const Ref<Node>& part :
         {_ContentLabel->GetNode(), _TimerLabel->GetNode(), _LogIconSprite->GetNode(), _BgSprite, _LineSprite}) {
        if (part) part->SetActive(yes);
    }
}

void UI_LeagueLogContent::SetLogData(const Maybe<LeagueLogData>& logData,
                                     const std::vector<std::string>& messageArray) {
    // A kind of entry that this version does not know keeps the row as it was.
    if (!logData) return engine::Log::Info("A line of the guild's log is of an unknown kind.");
    // The value is the third part of the message. A shorter message gives an empty one, and the
    // line is built with nothing in that place.
    const std::string value = messageArray.size() >= 3 ? messageArray[2] : std::string();
    _ContentLabel->SetText(GetContent(*logData, value));
    const int icon = logData->m_IconName;
    // m_IconName counts from 1 and the table from 0; with four icons, only 1 to 4 get past this
    // check.
    if (icon < 1 || icon > static_cast<int>(std::size(kIcons))) return;
    const LogIcon& look = kIcons[icon - 1];
    _LogIconSprite->SetSprite(look.sprite);
    _LogIconSprite->SetColor(look.tint);
    _ContentLabel->SetColor(look.tint);
}

void UI_LeagueLogContent::SetTime(uint32_t time) {
    // The age is worked out when the row is filled: an entry that came 90 seconds ago passes on
    // 90, and the label keeps that text until the list fills the row again.
    _TimerLabel->SetText(Format::SecondsPassFormat_WithString(static_cast<int>(SysPlugin::GetServerTime() - time)));
}

// The window

void UI_LeagueLogWindow::SetUp() {
    // Lookups and registrations are done on the first call only; on a repeated call the += below
    // would add the scroll bar's handler a second time.
    if (!_WindowFrame) {
        TweenWindow::SetUp();
        AddClickBackgroundEvent({this, &UI_LeagueLogWindow::OnClickClose});
        _WindowFrame = Child<WindowFrame>("Content/WindowFrame");
        _WindowFrame->SetUp();
        _WindowFrame->RegisterOnClickCloseBtn({this, &UI_LeagueLogWindow::OnClickClose});
        _LogScrollView = Child<ui::ScrollView>("Content/LogScrollView");
        _LogScrollBar = Child<ui::ScrollBar>("Content/LogScrollBar");
        _LogScrollBar->onChange += {this, [this](float) { OnChangeScrollBar(); }};
        _Notice = Child("Content/Notice");
        _NoticeLabel = Child<ui::Label>("Content/Notice/Label");
        _Notice->SetActive(true);
    }
    _WindowFrame->SetTitle(Format::GetTextData(kTitle));
    _NoticeLabel->SetText(Format::GetTextData(kNoEntries));
    _ChatInfoList.clear();
    _IsLoading = false;
    SetUpUIWrapContent();
    PlayTweenWindow();
}

void UI_LeagueLogWindow::SetUpUIWrapContent() {
    if (!_WrapContent) {
        _WrapContent = Child<ui::WrapList>("Content/LogScrollView/WrapContent");
        _WrapContent->onFill = {this, &UI_LeagueLogWindow::OnUpdateContent};
        // The list stays disabled while its rows are made, and is enabled below once the rows and
        // the index range are in place.
        _WrapContent->SetEnabled(false);
        const Ref<Node> row = Child("Content/LeagueLogContent");
        for (int i = 0; i < MAX_WRAP_COUNT; ++i) {
            const Ref<UI_LeagueLogContent> content =
                ui::AddChild(_WrapContent->GetNode(), row)->Child<UI_LeagueLogContent>(".");
            content->SetUp();
            content->GetNode()->SetActive(false);
            _LogContentList.push_back(content);
        }
    } else {
        for (const Ref<UI_LeagueLogContent>& content : _LogContentList) content->Enable(false);
    }
    _LogScrollView->SetEnabled(true);
    SetIndexRange_(1);
    _WrapContent->SetEnabled(true);
    // The view finds its top from the rows that show, so the empty rows are placed first.
    _WrapContent->Refresh();
    _LogScrollView->ResetPosition();
    Start(ResetScrollBarLater());
}

void UI_LeagueLogWindow::SetIndexRange_(int count) {
    // Entry n sits at index -n, so the range runs downwards from 0. Twelve entries give -12 to 0,
    // which is 13 places; OnUpdateContent blanks the row at -12.
    _WrapContent->minIndex = -count;
    _WrapContent->maxIndex = 0;
}

void UI_LeagueLogWindow::AddLogDataArray(const std::vector<ChatInfo>& chatInfoAry, bool addFront) {
    // Joins the lists in the order that ties shall keep: the sort below is stable, so of two
    // entries with the same time the one standing first here stays first. With `addFront` that is
    // the new one.
    std::vector<ChatInfo> entries = addFront ? chatInfoAry : std::move(_ChatInfoList);
    entries.insert(entries.end(), (addFront ? _ChatInfoList : chatInfoAry).begin(),
                   (addFront ? _ChatInfoList : chatInfoAry).end());
    _ChatInfoList = std::move(entries);
    if (!_ChatInfoList.empty()) {
        std::ranges::stable_sort(_ChatInfoList, &UI_LeagueLogWindow::SortChatInfoTime);
        SetNotice(false);
    }
    SetIndexRange_(static_cast<int>(_ChatInfoList.size()));
    _WrapContent->SetEnabled(true);
    _WrapContent->Refresh();
    // New entries in front send the scroll bar back to the top, while a page appended at the end
    // leaves the reader's place alone.
    if (addFront) Start(ResetScrollBarLater());
    _LogScrollView->SetEnabled(Draggable());
}

void UI_LeagueLogWindow::OnUpdateContent(Ref<Node> go, int, int realIndex) {
    const Ref<UI_LeagueLogContent> row = go->GetComponent<UI_LeagueLogContent>();
    if (!row) return;
    const size_t at = static_cast<size_t>(std::abs(realIndex));
    if (at >= _ChatInfoList.size()) return row->Enable(false);
    row->Enable(true);
    go->SetName(std::to_string(realIndex));
    const ChatInfo& entry = _ChatInfoList[at];
    // A message "1,0,4142" gives the id 1 and the value "4142", which as the name of record 1
    // decodes to "AB".
    const std::vector<std::string> parts = engine::Split(entry.message, ',');
    const Maybe<int> id = parts.empty() ? Maybe<int>() : ParseId(parts.front());
    row->SetLogData(id ? SysPluginGuild::GetLeagueLogData(*id) : Maybe<LeagueLogData>(), parts);
    row->SetTime(entry.time);
}

Task UI_LeagueLogWindow::ResetScrollBarLater() {
    // The pause lets the caller finish first; AddLogDataArray, for one, still decides after
    // starting this task whether the view can be dragged.
    co_await Wait::Seconds(kScrollBarPause);
    ResetScrollBar();
}

void UI_LeagueLogWindow::ResetScrollBar() {
    _LogScrollBar->SetValue(0);
}

bool UI_LeagueLogWindow::Draggable() const {
    return static_cast<int>(_ChatInfoList.size()) > kFitsWithoutScrolling;
}

void UI_LeagueLogWindow::OnChangeScrollBar() {
    // The bar can change many times near its end; _IsLoading lets one request through until the
    // pause is over. A list of fewer than ten entries is less than a page, so no further page is
    // asked for.
    if (_LogScrollBar->Value() < kListEnd || _IsLoading || static_cast<int>(_ChatInfoList.size()) < kPageSize) return;
    _IsLoading = true;
    GuildManager::Instance().LoadMoreGuildLeagueLog();
    Start(LoadTimeDone());
}

Task UI_LeagueLogWindow::LoadTimeDone() {
    co_await Wait::Seconds(kLoadPause);
    OnLoadTimeDone();
}

void UI_LeagueLogWindow::OnLoadTimeDone() {
    _IsLoading = false;
    const std::vector<ChatInfo>& held = GuildManager::Instance().GetLeagueLogList();
    // The window's own count marks where the new entries begin: with 10 shown and 20 held, those
    // from index 10 on are appended. This relies on both lists having taken in the same entries,
    // as only their sizes are compared.
    if (held.size() > _ChatInfoList.size()) {
        AddLogDataArray(
            std::vector<ChatInfo>(held.begin() + static_cast<std::ptrdiff_t>(_ChatInfoList.size()), held.end()), false);
    }
}

void UI_LeagueLogWindow::OnClickClose() {
    Taps::PlayConfirm();
    if (_OnCloseCallback) _OnCloseCallback();
    // The qualified call is needed: OnClose is overridden to call this method, so a plain
    // OnClose() would recurse without end.
    TweenWindow::OnClose();
    GetNode()->SetActive(false);
}

void UI_LeagueLogWindow::SetNotice(bool yes) {
    if (_Notice->IsActive() != yes) _Notice->SetActive(yes);
}
