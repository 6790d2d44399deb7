/*
 * Shows a long message log through a small pool of reused cells. The log runs from oldest to
 * newest while cell indices count from the newest, so cell `index` shows log[n - 1 - index], and a
 * higher index sits higher on screen. The index is written into the node's name. ChangeChannel
 * fills the cells and starts RePos, which stacks them; after that OnClipMove carries one cell at a
 * time to the end the player scrolls towards, and near the oldest line OnScrollTop asks the facade
 * for an older page. Places are built from the neighbours' heights, so a cell's content and height
 * must be set before anything is stacked on it.
 */
#include <algorithm>

#include "client/chat/UI_ChatContent.h"
#include "client/chat/UI_ChatMgr.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

constexpr std::string_view kCellPrefix = "ChatData";
constexpr int kNoticeHeight = 57;
// Stands in for a height until the measuring label is there.
constexpr int kUnmeasuredHeight = 200;
constexpr int kBubbleMargin = 13;
constexpr int kFirstFillFew = 11;
constexpr int kFirstFillMany = 10;
// How far RePos moves the table away on each axis while it lays out the cells.
constexpr float kAside = 10000;

Ref<ui::Widget> WidgetOf(const Ref<UI_ChatContent>& cell) {
    return cell->GetNode()->GetComponent<ui::Widget>();
}

/// What a bubble comes to round a text: the room above and below the text of every layout, measured on the bubble
/// round one line, so that a longer text adds its further lines.
float BubbleHeight(const Ref<ui::Label>& text, const Ref<ui::Sprite>& bubble, std::string_view shown) {
    // The label has to be emptied before the bubble is measured, or the padding would come from
    // the previous text. A bubble of 40 round a label of 24 gives a padding of 16, so a text 72
    // high comes to 88. Without a bubble, or with one smaller than its label, the padding is 0.
    text->SetText("");
    const float padding = bubble ? bubble->Height() - text->Height() : 0;
    text->SetText(shown);
    return text->Height() + std::max(padding, 0.0f);
}

}  // namespace

int UI_ChatMgr::ChatObjSort::Compare(const ChatObjSort& ObjB, bool byVisibility) const {
    const bool active = CC_Obj->GetNode()->IsActive();
    const bool otherActive = ObjB.CC_Obj->GetNode()->IsActive();
    if (active != otherActive) return active ? 1 : -1;
    if (byVisibility && IsVisable && !ObjB.IsVisable) return -1;
    const int mine = CC_Obj->ChatObjIdx();
    const int theirs = ObjB.CC_Obj->ChatObjIdx();
    return mine < theirs ? -1 : mine > theirs ? 1 : 0;
}

// Pads to two digits, so index 7 is "ChatData07". GetChatObjIdx reads it back, so the two must
// change together.
std::string UI_ChatMgr::GetChatContentObjName(int Idx) {
    return engine::Compose("ChatData{0:00}", Idx);
}

// A name without a readable number gives 0, which is also the index of the newest line.
int UI_ChatMgr::GetChatObjIdx(std::string_view ObjName) {
    std::string digits(ObjName);
    if (digits.starts_with(kCellPrefix)) digits.erase(0, kCellPrefix.size());
    return engine::TryParse<int>(digits).value_or(0);
}

// Does nothing once the table holds kCells children, so it may be called again. The clones start
// inactive and serve as spares until a line needs them.
void UI_ChatMgr::CreateChatContent() {
    if (m_Table->GetNode()->ChildCount() > kCells - 1) return;
    for (int index = 0; index < kCells; ++index) {
        const Ref<Node> cell = m_OriginalCC->GetNode()->Clone(m_Table->GetNode());
        cell->SetName(GetChatContentObjName(index));
        cell->SetActive(false);
    }
}

Ref<Node> UI_ChatMgr::FindNonActiveChatContentObj() const {
    for (const Ref<Node>& cell : m_Table->GetNode()->Children()) {
        if (!cell->IsActive()) return cell;
    }
    return {};
}

// Sorted because reused cells keep their place among the children while their index changes.
std::vector<Ref<UI_ChatContent>> UI_ChatMgr::ActiveCells() const {
    std::vector<Ref<UI_ChatContent>> cells;
    for (const Ref<Node>& cell : m_Table->GetNode()->Children()) {
        if (cell->IsActive()) cells.push_back(cell->GetComponent<UI_ChatContent>());
    }
    std::ranges::sort(cells, {}, &UI_ChatContent::ChatObjIdx);
    return cells;
}

// A line with a translation record is measured by its translation, so the record must be current
// before the cell is set up. Each kind of sender has its own label and bubble to measure with.
int UI_ChatMgr::GetContentHeight(int aChatID, const ChatInfo& chatInfo) {
    if (!labelPrediction) return kUnmeasuredHeight;
    const auto translated = Dic_TranslateRecord.find(aChatID);
    const std::string& text =
        translated != Dic_TranslateRecord.end() ? translated->second.Translate_Content : chatInfo.message;
    // Lines of sender -1 have a fixed height, whatever their text.
    if (chatInfo.playerID == -1) return kNoticeHeight;
    float height = 0;
    if (chatInfo.playerID == -2 || chatInfo.playerID == -3) {
        height = BubbleHeight(m_SeverMsgLblPrediction, m_SeverMsgLblBgChecker, text);
    } else if (chatInfo.playerID == SysPluginPlayer::GetUserID()) {
        height = BubbleHeight(m_labelPredictionSelf, m_spriteBgCheckerSelf, text);
    } else {
        height = BubbleHeight(labelPrediction, spriteBgChecker, text);
    }
    return engine::ToInt<int>(height) + kBubbleMargin;
}

// Leaves the position alone: the caller has to place the cell, and can do so only after the height
// is set here.
void UI_ChatMgr::SetupChatContent(Ref<UI_ChatContent> CC, const ChatData& chatData, int ObjIdx) {
    CC->GetNode()->SetName(GetChatContentObjName(ObjIdx));
    CC->SetUp(chatData);
    WidgetOf(CC)->SetHeight(static_cast<float>(GetContentHeight(chatData.chatID, chatData.chatInfo)));
    CC->GetNode()->SetActive(true);
}

void UI_ChatMgr::ShowLine(const Ref<UI_ChatContent>& cell, int index) {
    const SyspluginChat::ChatLog& log = listChat();
    const int n = engine::Count(log);
    const int i = n - (index + 1);
    // With 30 lines, index 0 shows log[29] and index 29 shows log[0]; index 30 gives -1, and the
    // cell is hidden.
    if (i < 0 || i >= n) return cell->GetNode()->SetActive(false);
    cell->GetNode()->SetActive(true);
    SetupChatContent(cell, log[i], index);
}

// Numbers the cells afresh in child order, which undoes the shuffling by OnClipMove. Positions are
// out of date until RePos has run.
void UI_ChatMgr::SetupAllCC() {
    int k = 0;
    for (const Ref<Node>& node : m_Table->GetNode()->Children()) ShowLine(node->GetComponent<UI_ChatContent>(), k++);
}

void UI_ChatMgr::ChangeChannel(int channel, bool bScrollToBottom) {
    // Dropped on a refresh of the same channel too, so translated lines go back to their own text.
    Dic_TranslateRecord.clear();
    m_CurTopObjIdx = 0;
    // Must be set before listChat is called, which picks its log by this channel.
    m_ListChannel = channel;
    const SyspluginChat::ChatLog& log = listChat();
    const int n = engine::Count(log);
    if (bInitChannel) {
        if (bScrollToBottom) {
            SetupAllCC();
            Start(RePos());
            return;
        }
        // Scrolled up: the cells stay where the player left them; the newest lines come as they scroll back down.
        const int index = n - m_Table->GetNode()->ChildCount();
        if (index >= 0 && index < m_Table->GetNode()->ChildCount() && n > 0) {
            const Ref<UI_ChatContent> cell = m_Table->GetNode()->Children().at(index)->GetComponent<UI_ChatContent>();
            cell->GetNode()->SetActive(true);
            SetupChatContent(cell, log.front(), index);
        }
        return;
    }
    // Hides and renumbers the whole pool first, so that no cell keeps an index from an earlier
    // fill.
    int k = 0;
    for (const Ref<Node>& node : m_Table->GetNode()->Children()) {
        node->SetActive(false);
        node->SetName(GetChatContentObjName(k++));
    }
    // Up to 11 lines are shown in full, but 12 or more start with 10. OnClipMove asks for older
    // pages only at a multiple of ten active cells.
    const int filled = n <= kFirstFillFew ? n : kFirstFillMany;
    const std::vector<Ref<Node>> cells = m_Table->GetNode()->Children();
    for (int index = 0; index < filled && index < engine::Count(cells); ++index) {
        SetupChatContent(cells[index]->GetComponent<UI_ChatContent>(), log[n - 1 - index], index);
    }
    bInitChannel = true;
    const Ref<SyspluginChat> chat = SysPlugin::instance ? SysPlugin::instance->Chat : Ref<SyspluginChat>();
    // For a channel other than the facade's current one, the fill covers the whole pool, and cells
    // beyond the log are hidden.
    if (chat && channel != chat->currentChannel()) SetupAllCC();
    Start(RePos());
}

// The offset is added and later subtracted, not saved and restored, so overlapping runs still
// bring the table back to its place. The cells are stacked after the wait, and the scroll view is
// reset last, when the table is back with its final layout.
Task UI_ChatMgr::RePos() {
    const Ref<Node> table = m_Table->GetNode();
    table->SetPosition(table->Position() + Vec3(kAside, kAside, kAside));
    m_Table->Reposition();
    co_await Wait::Seconds(0.2);
    RePosTableFromWhichObj("");
    table->SetPosition(table->Position() - Vec3(kAside, kAside, kAside));
    scrollViewScrollView->ResetPosition();
}

std::vector<UI_ChatMgr::ChatObjSort> UI_ChatMgr::Entries(bool visibleOnly) const {
    std::vector<ChatObjSort> entries;
    int sibling = 0;
    for (const Ref<Node>& node : m_Table->GetNode()->Children()) {
        // Counted before inactive cells are skipped, so TableIdx is the true place among the
        // children.
        const int index = sibling++;
        if (!node->IsActive()) continue;
        const Ref<UI_ChatContent> cell = node->GetComponent<UI_ChatContent>();
        const bool shown = scrollViewPanel->Shows(WidgetOf(cell));
        if (visibleOnly && !shown) continue;
        entries.push_back({index, cell, shown, node->LocalPosition().y});
    }
    std::ranges::sort(entries, [](const ChatObjSort& a, const ChatObjSort& b) { return a.Compare(b, false) < 0; });
    return entries;
}

// An empty name restacks every child in child order from the first one's height on screen: heights
// 50 and 70 put the first three at 0, 50 and 120. That is right only while child order and index
// order agree, as after a fill. A name restacks by index the cells above that one and leaves it
// and those below in place.
void UI_ChatMgr::RePosTableFromWhichObj(const std::string& ObjName) {
    engine::Log::Debug("RePosTableFromWhichObj = {}", ObjName);
    SortTableObjList = Entries(false);
    if (ObjName.empty()) {
        Maybe<Vec3> next;
        for (const Ref<Node>& node : m_Table->GetNode()->Children()) {
            const Vec3 at = next ? *next : Vec3(0, node->LocalPosition().y, 0);
            node->SetLocalPosition(at);
            next = at + Vec3(0, node->GetComponent<ui::Widget>()->Height(), 0);
        }
        return;
    }
    const int from = GetChatObjIdx(ObjName);
    const auto start = std::ranges::find_if(
        SortTableObjList, [from](const ChatObjSort& entry) { return entry.CC_Obj->ChatObjIdx() == from; });
    // An unknown index makes `start` the end of the list, and nothing moves. The end test must
    // come first, as std::next past the end is undefined.
    for (auto it = start; it != SortTableObjList.end() && std::next(it) != SortTableObjList.end(); ++it) {
        const Ref<Node> below = it->CC_Obj->GetNode();
        std::next(it)->CC_Obj->GetNode()->SetLocalPosition(below->LocalPosition() +
                                                           Vec3(0, WidgetOf(it->CC_Obj)->Height(), 0));
    }
}

// Acts when the index of the topmost visible cell changes, and moves at most one cell per call. A
// positive delta means scrolling up to older lines.
void UI_ChatMgr::OnClipMove() {
    SortTableObjList = Entries(false);
    SortTableObjList_Visable = Entries(true);
    if (SortTableObjList_Visable.empty()) return;
    const int top = SortTableObjList_Visable.back().CC_Obj->ChatObjIdx();
    if (top == m_CurTopObjIdx) return;
    // A negative stored index means that no top is known yet, so this call just records it.
    const int delta = m_CurTopObjIdx < 0 ? 0 : top - m_CurTopObjIdx;
    m_CurTopObjIdx = top;
    if (delta == 0) return;
    const SyspluginChat::ChatLog& log = listChat();
    const int n = engine::Count(log);
    const int active = engine::Count(SortTableObjList);
    // Asks four lines early: with 30 lines, from top index 26 on. No cell is moved in that call.
    if (delta > 0 && n > 0 && active % 10 == 0 && top + 4 >= n) return OnScrollTop();

    UnVisableCount_FromBottom = 0;
    for (const ChatObjSort& entry : SortTableObjList) {
        if (entry.IsVisable) break;
        ++UnVisableCount_FromBottom;
    }
    const Ref<Node> spare = FindNonActiveChatContentObj();
    if (delta < 0) {
        if (UnVisableCount_FromBottom < 1 || UnVisableCount_FromBottom > 2) return;
        // An inactive cell is used first; once the pool is used up, the cell at the far end is
        // taken.
        const Ref<UI_ChatContent> reused =
            spare ? spare->GetComponent<UI_ChatContent>() : SortTableObjList.back().CC_Obj;
        const Ref<UI_ChatContent> lowest = SortTableObjList.front().CC_Obj;
        const int e = lowest->ChatObjIdx();
        // The new cell gets index e - 1, hence log[n - e]: with 30 lines and e = 5 it shows
        // log[25]. At e = 0 the newest line is already there, i equals n, and the move stops.
        const int i = n - e;
        if (i < 0 || i >= n) {
            engine::Log::Info("UnVisableCount_FromBottom fail = {}, listChat.Count = {}", i, n);
            return;
        }
        reused->GetNode()->SetActive(true);
        SetupChatContent(reused, log[i], e - 1);
        // Going down, the cell's own height sets the distance, so this has to follow
        // SetupChatContent.
        reused->GetNode()->SetLocalPosition(lowest->GetNode()->LocalPosition() -
                                            Vec3(0, WidgetOf(reused)->Height(), 0));
        return;
    }
    int hiddenAbove = 0;
    for (auto it = SortTableObjList.rbegin(); it != SortTableObjList.rend() && !it->IsVisable; ++it) ++hiddenAbove;
    if (hiddenAbove < 1 || hiddenAbove > 2) return;
    const Ref<UI_ChatContent> reused = spare ? spare->GetComponent<UI_ChatContent>() : SortTableObjList.front().CC_Obj;
    const Ref<UI_ChatContent> topmost = SortTableObjList.back().CC_Obj;
    const int e = topmost->ChatObjIdx();
    // Index e + 1 shows log[n - e - 2]: with 30 lines and e = 9 that is log[19]. At the oldest
    // line, e = 29, it is -1 and nothing moves.
    const int i = n - e - 2;
    if (i < 0 || i >= n) return;
    reused->GetNode()->SetActive(true);
    SetupChatContent(reused, log[i], e + 1);
    reused->GetNode()->SetLocalPosition(topmost->GetNode()->LocalPosition() + Vec3(0, WidgetOf(topmost)->Height(), 0));
}

void UI_ChatMgr::OnScrollTop() {
    // Scrolling calls this repeatedly, so requests are held to one per UPDATE_CHAT_TIME. The time
    // is noted before the facade is checked, so a call without a facade uses up the interval too.
    if (Time::Real() - beforeUpdateChatRealtime_ < UPDATE_CHAT_TIME) return;
    beforeUpdateChatRealtime_ = Time::Real();
    const Ref<SyspluginChat> chat = SysPlugin::instance ? SysPlugin::instance->Chat : Ref<SyspluginChat>();
    if (!chat) return;
    const int channel = chat->currentChannel();
    const Maybe<ChatData> oldest = chat->GetLastChatData(channel);
    const auto last = static_cast<int16_t>(oldest ? oldest->chatID : -1);
    // The diplomatic and league log channels ask for nothing; those not named here use the
    // language history.
    if (channel == ChatChannel::kWorld) {
        SyspluginChat::GetMapHistoryChat(last);
    } else if (channel == ChatChannel::kGuild) {
        SyspluginChat::GetGuildChat(last);
    } else if (channel != ChatChannel::kDiplomatic && channel != ChatChannel::kLeagueLog) {
        SyspluginChat::GetLangHistoryChat(last);
    }
}
