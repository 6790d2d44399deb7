#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "client/mail/reports/ReportWarpper.h"
#include "client/ui/widgets/lists/InfiniteItem.h"
#include "core_api/Callbacks.h"
#include "core_api/enums/MailEnums.h"
#include "platform/scene/Component.h"

namespace ui {
class Button;
class Label;
class Toggle;
}  // namespace ui
class BattleReportBase;
class BlockCtrl;
class InfiniteScrollView;
class MailManager;
class SendMailCtrl;
class TopTabCtrl;
class UIMailListItem;
class SpaceStationRenderTexture;
class UIMailBuffWindow;
class UI_MailTroopDetailsWindow;
class UIPagePersonal;
class UI_TitleController;

/// The mail window (scene "UI/Scenes/Mail/Mail_Main"): a tab for each mail box, the list of its mail loaded page by
/// page from the newest end, and beside it the body of the chosen mail, a letter's page or the composer. All mining
/// reports share one row, as do all transport reports. New mail joins the list as the core announces it; mail older
/// than 30 days leaves it, but for favourites.
///
/// `MailManager` opens it with `SetUp` for the mail list, or with `SetUpSendMail` only to write a mail.
class UIMailMainMgr2 : public engine::Component {
public:
    using MailType = core_api::MailType;
    using ReportType = core_api::ReportType;
    using Warpper = Shared<ReportWarpper>;

    /// The pages beside the list.
    enum PageType { LIST = 1, CONTENT, PERSONAL, SEND, SEND_SINGLE, BATTLE_REPORT };

    /// The open window; empty while none is open.
    static inline Ref<UIMailMainMgr2> instance;
    /// The window opens again on the tab that was chosen last.
    static inline int Last_Select_Tab_Index = 3;
    static inline int Last_Select_Mail_Index = 0;
    static inline bool bShowDebugMailCount = false;
    static inline int LOAD_MAIL_PER_PAGE = 6;
    /// What is known of each mail's read state, for as long as the game runs.
    static inline std::map<uint32_t, bool> ReadStateTmp;
    static inline std::map<uint32_t, bool> CheckeStateTmp;

    static constexpr int MaxCount = 100;

    // Setting up
    /// `backToLast`: the window comes back to the tab it was left on, as after a report's replay.
    void SetUp(bool backToLast = false);
    void SetUpSendMail();
    void SetUpTab_(bool backToLast);
    /// The window opens on the battle reports while one is unread, so that a new report is what the player sees after
    /// a fight; else on the tab it was left on, unless only another tab has unread mail, which it then opens on. Coming
    /// back to where it was left, it opens on that tab.
    static int OpeningTab(int last, bool backToLast);
    void SelectTab(int tab);

    // Loading
    void LoadPage(int page, int type);
    void NoMorePageLoaded(int page, int type);
    void LoadPageFinish();
    void LoadNextPage() { m_bLoadNextPage = true; }
    void OnEnd() { LoadPage(CurPage + 1, static_cast<int>(m_LoadingType)); }
    void LoadBackStageMail();
    static void ListLoad(std::span<const int> pairs);
    /// The core's answer to the load of the listed mail, which a refused load never has.
    static void ListAnswered(int box, std::span<const int> ids);
    void ListLoadEnd();
    /// The core's notice that a load of letters ended, which follows every load, answered or not.
    void ListLoaded();
    /// Lays the tab's letters out afresh from the core, as when the player chooses it.
    void LoadTab(int tab);
    void SetupWapperList(int type, bool clear);
    void WarpperReport(int type);
    Warpper GetWarpperReportByID(int type, uint32_t id) const;
    Warpper GetWarpperReportByID(uint32_t id) const;
    std::vector<Warpper> GetVisibleWarpper();
    void ReloadMail();
    bool CheckEmpty();
    std::vector<Warpper> GetLoadedMail(int reportType) const;
    const std::vector<Warpper>& Warppers() const { return m_WarpperList; }

    // New and expired mail
    void MailAddCallBack(int type, uint32_t id);
    void MailRemoveCallBack(int, uint32_t) {}
    static void OnGetNewMailFinish(std::span<const int> pairs);
    void RunTimeAddMailFinish() { IsAddMail = false; }
    void CheckMailExpire();

    void SetCheckState(uint32_t id, bool state) { CheckeStateTmp[id] = state; }
    bool GetCheckState(uint32_t id) const;
    bool IsChecked(uint32_t id) const { return GetCheckState(id); }
    void ResetCheckState() { CheckeStateTmp.clear(); }
    void ResetCheckState(bool state);
    void SetRedPoint();
    /// Refreshes the tab red points half a second from now.
    void SetRedPointLater();
    int GetCount() const;

    bool IsLoadPageFinish() const { return m_LoadPageFinish; }
    int CurrentPage() const { return m_CurrPageID; }
    bool IsAcceptAllMail() const { return AcceptAllMail; }
    bool SelectAll() const { return DefaultCheck; }
    int CurrType() const { return static_cast<int>(m_CurrType); }

    // Choosing a mail
    void OnItemClick_(Shared<InfiniteDataManager> data, int index, Ref<InfiniteItem> row);
    void ShowMailDetail(int dataIndex);
    void SelectNextMail();
    Ref<UIMailListItem> GetUIMainListItemByID(uint32_t reportId) const;
    /// The rows of the list on screen, each over an entry of the list.
    std::vector<Ref<InfiniteItem>> ShownRows() const;
    std::vector<uint32_t> GetCurrentReportIDs(const ReportBase& report) const;

    // Pages and the title bar
    Ref<Node> SwitchPage(int page);
    void SwitchToMain();
    void BackMainPage();
    void BackPrevPage();
    /// After a send from a composer opened on its own: back the way its title bar's back button goes, to the screen
    /// that opened it, rather than closing every window.
    void LeaveComposer();
    /// From a reply back to the letter that it answers, or to the next once that letter has left the list, kept in
    /// the favourites as the reply was written.
    void BackToPersonalMail();
    /// Opens the mail at the place of the one that left the list, or shows the list empty, on the tab's page.
    void ShowNextMail();
    void SetUpMainPage_();
    void CloseAllPageFunction();
    void SetMainPageFunction(int mailType, int reportType);
    void CloseAllPage();
    void SetCheckBtn(bool allChecked);
    void SetTitleBtnCallback(Action<> close, Action<> back);
    void SetTitleBtnCallback(Action<> back);
    void SetUpBackButton(Action<> onClick);
    Ref<SendMailCtrl> GetPageSend();
    Ref<UIPagePersonal> GetPagePersonal() const { return m_PagePersonal; }

    // Operations
    void SelectItem(Warpper warpper, Ref<ui::Toggle> toggle);
    void OnBtnCheckClick();
    void OnBtnDeleteClick();
    void OnBtnReadClick();
    void OnBtnFavoriteClick();
    void OnBtnShareClick();
    void OnBtnTranslateClick();
    /// Runs `remove` at once for one mail; for more, or for one kept in the favourites, once the player agrees to lose
    /// them.
    void AskToDelete(std::size_t count, Action<> remove);
    /// Asks first; the read mail of the tab goes once the player agrees.
    void OnBtnDeleteAllReadClick();
    void DeleteAllRead();
    void OnBtnReadAllClick();
    void OnBtnReplyClick();
    void TestSendMail();
    void OnBtnAddMailClick() {}
    void OnBtnNewMailClick() {}
    void OpenSendPage();
    void DeleteCurrentMail();
    /// The ticked mail of the tab, once the player agrees; the open mail stays open unless it is among them.
    void DeleteTickedMail();
    void DeleteSingleMail(int type, uint32_t id);
    /// The player's delete of the mails, which leave the list, told by a toast, once the core has taken them away.
    void DeleteMultiMail(int type, const std::vector<uint32_t>& ids);
    static void OnDeleteMailsCallback(std::span<const int> ids);
    /// The oldest row, deleted to make room for a new letter, is told once the core has taken it away.
    static void OnOldestRowDeleted(std::span<const int> ids);
    void DeleteAllMailByType(int type);
    static void DeleteMail(uint32_t id, int type);
    bool FavoriteSingleMail(int type, uint32_t id);
    static void OnFavoriteMailCallback(int box, uint32_t id);
    static bool FavoriteMail(uint32_t id, int type);
    static void OnDeleteCallback(std::span<const int>);
    static void OnDeleteAllReadMailCallback();
    static void OnReadAllMailCallback();
    static void OnDeleteAllMailByType();
    void Reflash();
    void DelMailCallback(int index);

    // What the report views and the personal page call back into
    void SetBattleKey(int key);
    void SetDebugInfo(const ReportBase& report, bool append);
    void SetReportTitle(Ref<ui::Label> label, const ReportBase& report) const;
    void SetReportContent(Ref<ui::Label> label, const ReportBase& report) const;
    void SetReportDate(Ref<ui::Label> label, const ReportBase& report) const;
    void SetReportDeadLine(Ref<ui::Label> label, const ReportBase& report) const;
    void SetReportCoordinate(Ref<ui::Label> label, const ReportBase& report) const;
    /// A tap replays that fight of the report, against the backdrop of the level it was fought at.
    void SetReportBtnView(Ref<ui::Button> button, Shared<BattleReportBase> report, int index);
    void SetReportBtnWar(Ref<ui::Button> button, Shared<ReportBase> report);
    void SetSpaceStationRenderTexture(int level);
    /// Shows or closes the window, which is none while the window has no such pop-up.
    Ref<UI_MailTroopDetailsWindow> ShowTroopDetailsWindow(bool show);
    Ref<UIMailBuffWindow> ShowBuffWindow(bool show);

private:
    /// Takes the mails from their box and from the list with no toast of a delete, and answers whether the core was
    /// asked.
    bool RemoveMails(int type, const std::vector<uint32_t>& ids, OnRespNotifyCallBack_Array callback);
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnFrame() override;

    void FindPages();
    Task _AddMailProcess();
    Task ICheckMailExpire();
    void ShowBody(const Warpper& warpper);
    void MarkRowsRead(const std::vector<Warpper>& rows);
    void RefreshRows();
    void RestoreSelection();
    void RemoveWarppers(uint32_t id);
    /// Lays the list out again once mail has left it, unless a reply begun meanwhile stands over a list left empty,
    /// which would take the reply away: the reply stays as it is written, and leaving it shows the list. Whether a
    /// reply stands.
    bool ReloadUnderReply();
    /// The last batch carries the answer, unless `answered` is false. Whether every batch went: one that did not
    /// stops the rest, has told the player, and leaves its letters listed.
    bool SendBatches(bool group, ReportType reportType, MailType requestType, const std::vector<uint32_t>& ids,
                     bool answered = true);
    Ref<ui::Button> FunctionButton(std::string_view name) const;

    Ref<ui::Label> m_DebugLabel, m_BattleKey;
    Ref<Node> m_CheckAll, m_CheckNone;
    Ref<Node> m_DeleteBtn, m_FavoriteBtn, m_ShareBtn, m_TranslateBtn, m_DeleteAllReadedBtn, m_ReadAllBtn, m_ReplyBtn,
        m_ReadBtn;
    Ref<InfiniteScrollView> m_InfiniteScrollView;
    Ref<BlockCtrl> m_BlockCtrl;
    Ref<Node> m_EmptyObj;
    Ref<UI_TitleController> m_TitleCtrl;
    /// What the title bar's back button does now.
    Action<> m_TitleBack;
    Ref<Node> m_BG, m_MailList, m_MailContent, m_MailSend, m_MailPersonal;
    Ref<UIPagePersonal> m_PagePersonal;
    Ref<TopTabCtrl> m_TabCtrl;
    Ref<UI_MailTroopDetailsWindow> m_TroopDetailsWnd;
    Ref<UIMailBuffWindow> m_BuffWnd;
    Ref<SpaceStationRenderTexture> m_SpaceStationRenderTexture;

    MailType m_CurrType = MailType::MAX;
    MailType m_LoadingType = MailType::MAX;
    std::vector<Warpper> m_WarpperList;
    bool m_bLoadBackStageMail = false;
    bool m_LoadPageFinish = false;
    /// A load of the listed mail was sent and is not answered yet.
    bool m_ListUnanswered = false;
    /// Loads of the listed mail that a tab loaded again took over before they were answered. Their answers and notices
    /// come first, as they went first, and end nothing of the load sent since.
    int m_TakenOverLoads = 0;
    bool m_bLoadNextPage = false;
    int m_CurrPageID = LIST;
    /// While the window opens a letter of its own accord, after a load or a delete, rather than at the player's tap.
    bool m_ShowingByItself = false;
    int PageCount = 6;
    int CurPage = 0;
    int CurrMailTypeCount = 0;
    bool IsAddMail = false;
    bool AcceptAllMail = false;
    bool DefaultCheck = false;
    MailType m_currentLoadingMailType = MailType::MAX;
    uint32_t m_currentLoadingMailID = 0;
    bool m_bAddingMail = false;
    /// The new letters waiting to be taken into the list, each with its box: the system tab shows the operators' too.
    std::vector<std::pair<MailType, uint32_t>> m_AddMailList;
    int m_pageStarIndex = 0, m_pageEndIndex = 0;
    int m_OriWarpperListCount = 0;
    static inline int m_RemovingAllOf = 0;
    TaskHandle m_ExpiryLoop;
};
