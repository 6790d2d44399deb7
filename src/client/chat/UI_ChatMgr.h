#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/publisher_sdk/services/VYXInGameReporting.h"
#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
class Panel;
class ScrollView;
class Sprite;
class Table;
class TextInput;
}  // namespace ui
class LeftTabController;
class UI_ChatContent;
class UI_TitleController;

/// The chat window (scene "UI/Scenes/Main/Chat"): a tab for each channel, the messages of one channel from the
/// newest at the bottom up, an input with its counter and send button, and a pop-up on another player's message.
/// The window keeps no messages of its own: it shows the facade's list of the channel, into whose front older pages
/// arrive as the player scrolls up. Text that starts a developer command is handled here and not sent.
class UI_ChatMgr : public TweenWindow {
public:
    using ChatData = SyspluginChat::ChatData;

    static constexpr int MSG_ROW_HEIGHT = 48;
    static constexpr int MAX_INPUT_LENGTH = 140;
    static constexpr double UPDATE_CHAT_TIME = 1.0;
    static constexpr int kCells = 20;
    /// How long a translation may take before the window gives up on it.
    static constexpr double kTranslateTimeout = 10;

    /// One message shown translated, or waiting for its translation.
    struct ChatObjTranslate {
        int ListIdx = 0;
        std::string Current_Content;
        std::string Translate_Content;
        Ref<UI_ChatContent> CC;
    };

    /// One cell in the scratch lists of the layout.
    struct ChatObjSort {
        int TableIdx = 0;
        Ref<UI_ChatContent> CC_Obj;
        bool IsVisable = false;
        float PosY = 0;
        /// Inactive cells first, then shown ones before hidden ones unless told to leave that out, then by index.
        int Compare(const ChatObjSort& ObjB, bool byVisibility = true) const;
    };

    /// The open window; empty while none is open.
    static inline Ref<UI_ChatMgr> instance;

    // From other screens
    void ShowPage(const std::string& defaultStr, int startIndex);
    void ShowDiplomaticPage(uint32_t guildID, int depth);
    void InitTabLeft(bool bForceInit);

    // From the cells and the commands
    void ShowPop(const ChatData& chatData);
    void GetReportFromChat(const ChatData& chatData);
    void DoTranslate(Ref<UI_ChatContent> aCC, int aChatID, Ref<ui::Label> aLbl);
    const std::map<int, ChatObjTranslate>& TranslateRecord() const { return Dic_TranslateRecord; }
    void AddCustumChat(const std::string& message, const std::string& name);
    int CurTranslateObjChatID() const { return m_CurTranslateObjChatID; }

    // Handlers
    void OnRespChatChange(int channel);
    void OnRespFirstHistoryChatCallback(int channel);
    void OnRespNextHistoryChat(int channel);
    static void ChatMuteResp_(int64_t aTime);
    void OnRespRightClicked(int tabIndex, int value);
    void OnRespInputChanged();
    void OnClickEnterMsg();
    void OnClickCloseView();
    void OnClose() override;
    void OnClickClosePop();
    void FitPopToButtons();
    void OnClickBGToHideWindow_();
    void OnClickPopPlayerInfo();
    void OnClickPopCoord();
    void OnClickPopBlockPlayer();
    void OnClickReportImproperly();
    void AfterSendReport();
    bool CheckCanSendMsgNeedLord() const;
    bool CheckCanSendMsgByEmpty() const;
    bool CheckCanSendMsgByRow();
    void SwichBtnSendOutStatus(bool bVal);
    static std::string GetLangulageChannelName();
    /// Whether nothing but spaces and line breaks is left of a text.
    static bool IsBlank(std::string_view text);

    // The list
    void CreateChatContent();
    static std::string GetChatContentObjName(int Idx);
    static int GetChatObjIdx(std::string_view ObjName);
    Ref<Node> FindNonActiveChatContentObj() const;
    int GetContentHeight(int aChatID, const ChatInfo& chatInfo);
    void SetupChatContent(Ref<UI_ChatContent> CC, const ChatData& chatData, int ObjIdx);
    void SetupAllCC();
    void ChangeChannel(int channel, bool bScrollToBottom);
    Task RePos();
    void RePosTableFromWhichObj(const std::string& ObjName);
    void OnClipMove();
    void OnScrollTop();
    /// The messages that the cells show now, the newest first, for tests and the commands.
    std::vector<Ref<UI_ChatContent>> ActiveCells() const;
    const SyspluginChat::ChatLog& listChat() const;
    Ref<LeftTabController> Tabs() const { return m_TabObjLeft; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void InitObjs();
    /// A channel that the facade has no line of yet is asked for its newest page.
    void AskForNewestPage(int channel);
    void SetUpInput(bool keepValue, const std::string& value);
    /// True when a command took the text.
    bool TryCommand(const std::string& text);
    void Send(const std::string& text);
    Task TimeOutTranslation(int chatID);
    void FinishTranslation();
    void Restack(const Ref<UI_ChatContent>& cell, int listIdx);
    void ShowLine(const Ref<UI_ChatContent>& cell, int index);
    static void OnComplaintAnswered(bool sent, Maybe<WebRequestReturn> answer);
    static void OnSharedReport(int box, std::span<const int> ids);
    static void OnSharedReportLoaded();
    std::vector<ChatObjSort> Entries(bool visibleOnly) const;
    /// Shows or hides the column of channel tabs, which only the chat itself has.
    void ShowChannels(bool shown);
    int ChannelCount() const;

    Ref<LeftTabController> m_Original_TabObjLeft, m_TabObjLeft;
    Ref<UI_TitleController> titleObj;
    Ref<ui::TextInput> inputDesc;
    Ref<ui::Label> labelPrediction, m_SeverMsgLblPrediction, m_labelPredictionSelf;
    Ref<ui::Sprite> spriteBgChecker, m_SeverMsgLblBgChecker, m_spriteBgCheckerSelf;
    Ref<ui::Label> labelCurrInputLength, labelSendMsgChecker;
    Ref<ui::Panel> panel_Main, scrollViewPanel, panel_Pop;
    Ref<ui::ScrollView> scrollViewScrollView;
    Ref<ui::Table> m_Table;
    Ref<Node> bottomMoveObj;
    Ref<ui::Sprite> m_Sp_SendOut;
    Ref<UI_ChatContent> m_OriginalCC;
    double beforeUpdateChatRealtime_ = -UPDATE_CHAT_TIME;
    double beforeSendMsgRealtime_ = -1e9;
    /// Set from a line's Send until the line comes back as said.
    bool m_AwaitingOwnLine = false;
    std::vector<ChatObjSort> SortTableObjList, SortTableObjList_Visable;
    /// The channel whose list `listChat` gives: the facade's own, which grows at the front as older pages come.
    int m_ListChannel = ChatChannel::kWorld;
    std::map<int, ChatObjTranslate> Dic_TranslateRecord;
    int m_CurTranslateObjChatID = -1;
    bool bInitChannel = false;
    int m_CurTopObjIdx = -1;
    int UnVisableCount_FromBottom = 0;
    Ref<Node> objPop;
    Ref<Node> m_Btn_Info, m_Btn_Coord, m_Btn_Block, m_Btn_ReportImproperly;
    Ref<ui::Label> m_Lbl_Btn_Info, m_Lbl_Btn_Coord, m_Lbl_Btn_Block, m_Lbl_Btn_ReportImproperly;
    Ref<Node> btn_Coord_Parent, btn_Block_Parent, btn_ReportImproperly_Parent;
    Maybe<ChatData> pop_ChatData_;
    /// The sender and text of the complaint in flight.
    static inline ChatData s_Complaint;
};
