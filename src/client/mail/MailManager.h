#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core_api/enums/MailEnums.h"
#include "platform/base/Delegate.h"

/// The one keeper of the player's mail between the core and the windows. It files the ids that the core announces by
/// box, tells the player of new mail, preloads new battle reports one at a time, opens the mail scene in its three
/// modes, and sends the player's mail. It is made on first use and lives as long as the game.
class MailManager {
public:
    using MailType = core_api::MailType;
    using MailChange = Action<int, uint32_t>;

    /// The mail window shows all mining reports as one row, and all transport reports as another.
    static inline bool bMailCombine = true;
    /// Whether new battle reports are preloaded; set at every sign-in from a designer constant.
    static inline bool RRE_LOAD_MAIL = true;

    static MailManager& Instance();
    /// Registers the core's three mail notices and forgets the ids filed before; runs again after every reconnect.
    void SetUp();
    /// Runs once a frame while the HUD is up: starts the next preload.
    void DoUpdate();

    // The core's notices
    static void ReportAddNotify(int MailType, uint32_t MailID);
    static void ReportRemoveNotify(int MailType, uint32_t MailID);
    /// Requested mails have arrived: every handler of the table runs, then the battle-report slot.
    static void GetMailInfoEnd();

    /// One slot each; an empty action empties it.
    void SetAddReportCallback(MailChange Callback) { m_AddReportCallback = Callback; }
    void SetRemoveReportCallback(MailChange Callback) { m_RemoveReportCallback = Callback; }
    void SetGetBattleReportMailCallback(Action<> Callback) { m_CallbackGetBattleReportMailEnd = Callback; }
    /// A handler stays until it is removed, and runs at every notice from the next one on. Handlers are told apart as
    /// delegates are: one of the same method of the same object is added only once.
    void AddGetMailInfoEndCB(const Action<>& CB);
    void RemoveGetMailInfoEndCB(const Action<>& CB);

    // The known ids of each box, in the order they were first filed
    void AddID(MailType MailType, uint32_t ID);
    void RemoveID(MailType MailType, uint32_t ID);
    bool IsContainID(MailType MailType, uint32_t ID) const;
    std::vector<uint32_t> GetIDAry(MailType MailType) const;

    // Preloading
    void PreLoadBattleMail(uint32_t mailId);
    static void PreLoadMailFinish();
    const std::vector<uint32_t>& PreLoadQueue() const { return PreLoadMailList; }
    /// The replay's end screen shows what was held back while it ran.
    void ShowHeldBackMessages();

    // The mail scene
    void OpenMailScene(bool backToLast = false);
    void OpenSendMailScene(const std::string& TargetName, int64_t TargetID);
    /// The callback runs first; going back also restores the galaxy's HUD when the map is open.
    void OpenSendMailScene(const std::string& TargetName, int64_t TargetID, int depth, Action<> callback);
    void OpenGuildSendMailScene(int depth);
    void SceneMainUISet();
    void CloseMailScene();
    /// A replay that leaves the mail window brings the player back into it once the base or the map is up again:
    /// the first is told as the replay opens, the second as the base or the map comes up.
    void LeaveForReplay();
    void ComeBackFromReplay();

    // Sending. False when nothing was sent.
    bool SendPersonalMail(int64_t senderID, const std::string& title, const std::string& msg);
    bool SendGuildMail(const std::string& title, const std::string& msg);
    /// Whether a request waits for its answer, so that a send now would not go; the answer, a refusal or a lost
    /// connection ends the wait.
    static bool SendUnderWay();
    static void SendPersonalMailCallback_();
    static void SendGuildMailCallback_();
    /// One slot each; an empty action empties it.
    static void RegisterOnSendPersonalMailCallback(Action<> callback) { OnSendPersonalMailCallback_ = callback; }
    static void RegisterOnSendGuildMailCallback(Action<> callback) { OnSendGuildMailCallback_ = callback; }

private:
    bool m_BackAfterReplay = false;
    MailManager();
    static void PersonalComposerLoaded(std::string name, int64_t id, bool hideBlock);
    static void GuildComposerLoaded();

    std::vector<uint32_t> PreLoadMailList;
    bool m_bMailPreLoading = false;
    static inline Action<> OnSendPersonalMailCallback_, OnSendGuildMailCallback_;
    MailChange m_AddReportCallback, m_RemoveReportCallback;
    std::vector<Action<>> m_CallbackGetMailInfoEnd;
    Action<> m_CallbackGetBattleReportMailEnd;
    std::map<int, std::vector<uint32_t>> CurrMailTypeIDList;
    std::vector<int> m_BattleReportMsgCacheList;
};
