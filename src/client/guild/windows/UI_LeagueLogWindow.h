#pragma once

#include <string>
#include <vector>

#include "client/core_bridge/records/ChatInfo.h"
#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/GuildRecords.h"

class WindowFrame;
namespace ui {
class Label;
class ScrollBar;
class ScrollView;
class Sprite;
class WrapList;
}  // namespace ui

/// One line of the guild's log: its text with the entry's value, its icon and how long ago it came.
class UI_LeagueLogContent : public engine::Component {
public:
    void SetUp();
    /// Shows or hides what the row draws; the row itself stays, for the list to place.
    void Enable(bool yes);
    void SetLogData(const Maybe<LeagueLogData>& logData, const std::vector<std::string>& messageArray);
    void SetTime(uint32_t time);

    /// The line of an entry: the value of a name is hexadecimal bytes, checked, and of a technology its id; a value
    /// that cannot be read leaves the place empty.
    static std::string GetContent(const LeagueLogData& logData, const std::string& value);
    /// The bytes of hexadecimal pairs, zero bytes left out; empty for an odd length or a bad digit.
    static std::string DecodeByteText(std::string_view byteText);

private:
    Ref<ui::Label> _ContentLabel, _TimerLabel;
    Ref<ui::Sprite> _LogIconSprite;
    Ref<Node> _BgSprite, _LineSprite;
};

/// The guild's log, newest first, in a list whose ten rows are placed again and refilled as it scrolls; scrolled to
/// its end, it asks for the next page. A notice shows until the first entry comes.
class UI_LeagueLogWindow : public TweenWindow {
public:
    void SetUp() override;
    /// With `addFront` the new entries go before the old ones; either way the whole list is sorted newest first.
    void AddLogDataArray(const std::vector<ChatInfo>& chatInfoAry, bool addFront);
    void RegisterOnClickClose(Action<> callback) { _OnCloseCallback = std::move(callback); }
    void OnClickClose();
    /// The back key closes the log as its close button does, where it only took it off the window stack.
    void OnClose() override { OnClickClose(); }
    void SetNotice(bool yes);
    /// At the list's end, with ten entries or more and no page on its way.
    void OnChangeScrollBar();
    /// Fills a row for the entry at |realIndex|; past the list's end its widgets go off.
    void OnUpdateContent(Ref<Node> go, int index, int realIndex);
    void ResetScrollBar();

    const std::vector<ChatInfo>& Entries() const { return _ChatInfoList; }
    const std::vector<Ref<UI_LeagueLogContent>>& Rows() const { return _LogContentList; }
    bool Draggable() const;

    static constexpr int MAX_WRAP_COUNT = 10;

private:
    static constexpr int kPageSize = 10;
    static constexpr int kFitsWithoutScrolling = 8;
    static bool SortChatInfoTime(const ChatInfo& c1, const ChatInfo& c2) { return c2.time < c1.time; }
    Task LoadTimeDone();
    /// The pause after asking is over: the entries that came meanwhile join the end of the list.
    void OnLoadTimeDone();
    /// Makes the ten rows the first time, and puts the list back at its top, empty.
    void SetUpUIWrapContent();
    /// The recycler covers one place more than the list, which stays empty.
    void SetIndexRange_(int count);
    Task ResetScrollBarLater();

    Ref<WindowFrame> _WindowFrame;
    Ref<ui::ScrollView> _LogScrollView;
    Ref<ui::ScrollBar> _LogScrollBar;
    Ref<ui::WrapList> _WrapContent;
    std::vector<Ref<UI_LeagueLogContent>> _LogContentList;
    Ref<Node> _Notice;
    Ref<ui::Label> _NoticeLabel;
    std::vector<ChatInfo> _ChatInfoList;
    bool _IsLoading = false;
    Action<> _OnCloseCallback;
};
