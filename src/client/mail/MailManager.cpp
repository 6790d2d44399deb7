/*
 * Carries mail between the core's callbacks, the mail window and the player's commands. SetUp
 * registers static handlers, which reach the single object through Instance() because the core
 * calls them without one. A new battle report's id goes from ReportAddNotify into a queue;
 * DoUpdate requests the front one, and PreLoadMailFinish files it and asks for its parts. The
 * scene openers only start a load, and the window is filled in by an action that runs afterwards.
 * Sending puts the network layer into a wait, which the answer callbacks end.
 */
#include "client/mail/MailManager.h"

#include <algorithm>

#include "client/battle/regional/MainBattle.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/Unsent.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/mail/window/SendMailCtrl.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "platform/base/Log.h"

namespace {

using MailType = MailManager::MailType;

constexpr TextId kNewMail = 204000011;
// Used for reports held back during a replay; one that arrives outside a replay is announced with
// kNewMail.
constexpr TextId kNewBattleReport = 902009;
constexpr TextId kGuildAddressee = 204001001;
constexpr TextId kMailSent = 204001005;

// The core's notices carry the box as a plain int, so the enum is converted for the comparison.
bool IsBox(MailType type, int value) {
    return static_cast<int>(type) == value;
}

/// Runs when the mail scene has loaded and its window is awake.
void WhenLoaded(Action<Ref<UIMailMainMgr2>> ready) {
    // Without a FlowMgr the request is dropped and the action does not run.
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(Scene::Mail_Main, nullptr, SceneCallback::Ownerless([ready] {
                                     // The window is looked up when the load has finished, not
                                     // when it was asked for, since it does not exist before and
                                     // may be gone again by then.
                                     if (const Ref<UIMailMainMgr2> window = UIMailMainMgr2::instance) ready(window);
                                 }));
}

/// The same for a letter to write: a mail window already open under a profile or a guild's page comes over them.
void WhenComposing(Action<Ref<UIMailMainMgr2>> ready) {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadOrRaiseScene(Scene::Mail_Main, SceneCallback::Ownerless([ready] {
                                            if (const Ref<UIMailMainMgr2> window = UIMailMainMgr2::instance)
                                                ready(window);
                                        }));
}

void UnloadMailScene() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::Mail_Main);
}

}  // namespace

MailManager::MailManager() {
    // Gives each value from 0 up to and including DEMO an empty list. Lookups still allow for a
    // missing box, and AddID creates one when needed.
    for (int box = 0; box <= static_cast<int>(MailType::DEMO); ++box) CurrMailTypeIDList[box] = {};
}

MailManager& MailManager::Instance() {
    static MailManager instance_;
    return instance_;
}

void MailManager::SetUp() {
    // The ids filed so far are those of the last sign-in, and the core may since have given them to other mail (a new
    // world counts from 1 again). The mail window files each box again as it lists it.
    for (auto& [box, ids] : CurrMailTypeIDList) ids.clear();
    // The queue holds ids of the last sign-in too, so it goes with them.
    PreLoadMailList.clear();
    // An answer that was pending when the connection broke may not come any more. If the flag
    // stayed set, DoUpdate would start no further preload.
    m_bMailPreLoading = false;
    SysPluginMail::RegisterOnMailAddNotify(CoreCallback<&MailManager::ReportAddNotify>);
    SysPluginMail::RegisterOnMailRemoveNotify(CoreCallback<&MailManager::ReportRemoveNotify>);
    SysPluginMail::RegistGetMailInfoEnd(CoreCallback<&MailManager::GetMailInfoEnd>);
}

// Notices

void MailManager::ReportAddNotify(int MailType, uint32_t MailID) {
    MailManager& self = Instance();
    // The parameter has the same name as the enum. Before "::" the name is looked up as a type, so
    // MailType::PERSONAL_MAIL is the enum's value, while the bare MailType is the int that the
    // core sent.
    if (IsBox(MailType::PERSONAL_MAIL, MailType) || IsBox(MailType::GUILD_MAIL, MailType) ||
        IsBox(MailType::SYSTEM_MAIL, MailType)) {
        Msg::Show(kNewMail);
    } else if (IsBox(MailType::BATTLE_REPORT, MailType)) {
        // A replay is not interrupted: its end screen tells of the reports that came in meanwhile.
        if (MainBattle::instance) {
            self.m_BattleReportMsgCacheList.push_back(kNewBattleReport);
        } else {
            Msg::Show(kNewMail);
        }
        // Queued during a replay as well; only the message is held back there.
        if (RRE_LOAD_MAIL) self.PreLoadMailList.push_back(MailID);
    }
    self.m_AddReportCallback(MailType, MailID);
}

// Only passes the notice on. The filed ids and the preload queue stay as they are, so an id leaves
// its box through RemoveID.
void MailManager::ReportRemoveNotify(int MailType, uint32_t MailID) {
    Instance().m_RemoveReportCallback(MailType, MailID);
}

void MailManager::ShowHeldBackMessages() {
    // The list is emptied before the first message is shown, so each is shown once, and a notice
    // that arrives meanwhile goes into the fresh list without disturbing this loop.
    for (const int text : std::exchange(m_BattleReportMsgCacheList, {})) Msg::Show(text);
}

void MailManager::GetMailInfoEnd() {
    MailManager& self = Instance();
    // A handler added while they run waits for the next notice; one removed meanwhile is skipped. Each handler is a
    // fault boundary of its own, so one that throws is logged and the rest still run.
    const std::vector<Action<>> handlers = self.m_CallbackGetMailInfoEnd;
    for (const Action<>& handler : handlers) {
        if (std::ranges::find(self.m_CallbackGetMailInfoEnd, handler) != self.m_CallbackGetMailInfoEnd.end()) {
            handler();
        }
    }
    // Runs after the table, so a preload that ended with this notice has already filed its id when
    // the slot is called.
    self.m_CallbackGetBattleReportMailEnd();
}

void MailManager::AddGetMailInfoEndCB(const Action<>& CB) {
    if (std::ranges::find(m_CallbackGetMailInfoEnd, CB) == m_CallbackGetMailInfoEnd.end()) {
        m_CallbackGetMailInfoEnd.push_back(CB);
    }
}

void MailManager::RemoveGetMailInfoEndCB(const Action<>& CB) {
    std::erase(m_CallbackGetMailInfoEnd, CB);
}

// Ids

void MailManager::AddID(MailType MailType, uint32_t ID) {
    // A box without a list gets one here. Filing 7, 9 and 7 again leaves 7, 9.
    std::vector<uint32_t>& ids = CurrMailTypeIDList[static_cast<int>(MailType)];
    if (std::ranges::find(ids, ID) == ids.end()) ids.push_back(ID);
}

void MailManager::RemoveID(MailType MailType, uint32_t ID) {
    std::erase(CurrMailTypeIDList[static_cast<int>(MailType)], ID);
}

bool MailManager::IsContainID(MailType MailType, uint32_t ID) const {
    // Uses find because operator[] would insert a missing box, which a const method cannot do.
    const auto box = CurrMailTypeIDList.find(static_cast<int>(MailType));
    return box != CurrMailTypeIDList.end() && std::ranges::find(box->second, ID) != box->second.end();
}

// Returns a copy, so the caller can add or remove ids while going through it.
std::vector<uint32_t> MailManager::GetIDAry(MailType MailType) const {
    const auto box = CurrMailTypeIDList.find(static_cast<int>(MailType));
    return box == CurrMailTypeIDList.end() ? std::vector<uint32_t>{} : box->second;
}

// Preloading

void MailManager::DoUpdate() {
    // With 5 and 8 queued, one frame requests 5 and the flag holds 8 back. Once PreLoadMailFinish
    // has taken 5 out, the next frame requests 8.
    if (RRE_LOAD_MAIL && !PreLoadMailList.empty() && !m_bMailPreLoading) PreLoadBattleMail(PreLoadMailList.front());
}

// Expects the id at the front of the queue, because PreLoadMailFinish takes the front one and is
// not told which mail was requested.
void MailManager::PreLoadBattleMail(uint32_t mailId) {
    // Set before the request, since a refusal clears it again within this same call. Set
    // afterwards, it would stay true and stop the queue.
    m_bMailPreLoading = true;
    // Asked for at every preload, but the table keeps one entry because it refuses duplicates.
    AddGetMailInfoEndCB(Action<>(&MailManager::PreLoadMailFinish));
    const uint32_t ids[] = {mailId};
    // A refused request brings no answer, so the preload is finished at once and the queue moves
    // on.
    if (!SysPluginMail::GetMail(MailType::BATTLE_REPORT, 1, ids, nullptr)) PreLoadMailFinish();
}

void MailManager::PreLoadMailFinish() {
    MailManager& self = Instance();
    // The handler stays in the table and also runs when mail requested elsewhere arrives, so an
    // empty queue is a normal case.
    if (self.PreLoadMailList.empty()) return;
    self.m_bMailPreLoading = false;
    const uint32_t id = self.PreLoadMailList.front();
    self.PreLoadMailList.erase(self.PreLoadMailList.begin());
    self.AddID(MailType::BATTLE_REPORT, id);
    // The id has left the queue and is filed by now; with a mail window present only the request
    // for the parts is skipped.
    if (UIMailMainMgr2::instance) return;
    const Shared<BaseWarBattleReportReport> report = SysPluginMail::GetBaseWarBattleRReport(id);
    // None when the core holds no such record for the id, for instance after a refused request.
    if (!report) return;
    std::vector<uint32_t> parts;
    // A report with three parts gives the ids at 0, 1 and 2, which then go out in one request.
    for (uint32_t index = 0; index < report->ReportIdCnt(); ++index) parts.push_back(report->GetReportId(index));
    Unawaited(SysPluginMail::GetSubBattleReportMail(MailType::BATTLE_REPORT, CountOf(parts), parts, nullptr));
}

// The mail scene

void MailManager::OpenMailScene(bool backToLast) {
    WhenLoaded(Action<Ref<UIMailMainMgr2>>::Ownerless([backToLast](Ref<UIMailMainMgr2> window) {
        window->SetUp(backToLast);
        Instance().SceneMainUISet();
    }));
}

void MailManager::LeaveForReplay() {
    const Ref<UIMailMainMgr2> window = UIMailMainMgr2::instance;
    // A window that exists but is hidden does not count, so a replay started from elsewhere does
    // not lead back to the mail.
    m_BackAfterReplay = window && window->IsActiveInHierarchy();
}

void MailManager::ComeBackFromReplay() {
    // Back on the tab of the report that led to the replay, which is read by now.
    if (std::exchange(m_BackAfterReplay, false)) OpenMailScene(true);
}

// The part that both personal openers share. They call SetUpSendMail first; this then resets the
// reply state, the title and the text, so that nothing of an earlier letter remains.
void MailManager::PersonalComposerLoaded(std::string name, int64_t id, bool hideBlock) {
    const Ref<UIMailMainMgr2> window = UIMailMainMgr2::instance;
    if (!window) return;
    const Ref<SendMailCtrl> page = window->GetPageSend();
    page->IsReply = false;
    page->SetName(name, id);
    page->SetTitle("");
    page->SetDescription("");
    page->IsSendEndClose = true;
    page->SetGuildMode(false);
    if (hideBlock && page->m_Block) page->m_Block->SetActive(false);
}

void MailManager::OpenSendMailScene(const std::string& TargetName, int64_t TargetID) {
    // Name and id are captured by value, because the action may run after this call has returned
    // and the caller's string is gone.
    WhenComposing(Action<Ref<UIMailMainMgr2>>::Ownerless([TargetName, TargetID](Ref<UIMailMainMgr2> window) {
        Instance().SceneMainUISet();
        window->SetUpSendMail();
        window->SetTitleBtnCallback(Action<>::Ownerless(&UnloadMailScene));
        PersonalComposerLoaded(TargetName, TargetID, true);
    }));
}

void MailManager::OpenSendMailScene(const std::string& TargetName, int64_t TargetID, int, Action<> callback) {
    WhenComposing(Action<Ref<UIMailMainMgr2>>::Ownerless([TargetName, TargetID, callback](Ref<UIMailMainMgr2> window) {
        callback();
        window->SetUpSendMail();
        window->SetTitleBtnCallback(Action<>::Ownerless([] {
            UnloadMailScene();
            if (GalaxyMain::instance && MainUIMgr::instance)
                MainUIMgr::instance->SceneMainUISet(MainUIMgr::kGalaxyFlow);
        }));
        PersonalComposerLoaded(TargetName, TargetID, false);
        // Comes after the callback, so the mail scene's HUD setting is applied over any that the
        // callback made.
        Instance().SceneMainUISet();
    }));
}

void MailManager::GuildComposerLoaded() {
    const Ref<UIMailMainMgr2> window = UIMailMainMgr2::instance;
    if (!window) return;
    window->SetUpSendMail();
    window->SetTitleBtnCallback(Action<>::Ownerless(&UnloadMailScene));
    const Ref<SendMailCtrl> page = window->GetPageSend();
    page->SetUp();
    // The addressee is a fixed text and no id goes with it; the guild mode set below tells the
    // page whom the letter is for.
    page->SetName(SysPlugin::Sys_GetTextData(kGuildAddressee));
    page->IsSendEndClose = true;
    page->SetGuildMode(true);
    Instance().SceneMainUISet();
}

void MailManager::OpenGuildSendMailScene(int) {
    WhenLoaded(Action<Ref<UIMailMainMgr2>>::Ownerless([](Ref<UIMailMainMgr2>) { GuildComposerLoaded(); }));
}

void MailManager::SceneMainUISet() {
    if (MainUIMgr::instance) MainUIMgr::instance->SceneMainUISet(Scene::Mail_Main);
}

void MailManager::CloseMailScene() {
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}

// Sending

bool MailManager::SendPersonalMail(int64_t senderID, const std::string& title, const std::string& msg) {
    return SysPlugin::instance->Net->SendWaiting([&] {
        return SysPluginMail::SendPersonalMail(senderID, title, msg,
                                               CoreCallback<&MailManager::SendPersonalMailCallback_>);
    });
}

bool MailManager::SendGuildMail(const std::string& title, const std::string& msg) {
    return SysPlugin::instance->Net->SendWaiting(
        [&] { return SysPluginMail::SendGuildMail(title, msg, CoreCallback<&MailManager::SendGuildMailCallback_>); });
}

bool MailManager::SendUnderWay() {
    // Before SysPlugin exists nothing can be waiting, so the answer is false.
    return SysPlugin::instance && SysPlugin::instance->Net->IsWaitingCmd();
}

// The word that a mail went is said here, and not by the composer, which the player may have left before the answer.
void MailManager::SendPersonalMailCallback_() {
    // The wait ends before the callback runs, so a callback that sends another mail does not find
    // this request still waiting.
    if (SysPlugin::instance) SysPlugin::instance->Net->StopWaitCmd();
    Msg::Show(kMailSent);
    OnSendPersonalMailCallback_();
}

void MailManager::SendGuildMailCallback_() {
    if (SysPlugin::instance) SysPlugin::instance->Net->StopWaitCmd();
    Msg::Show(kMailSent);
    OnSendGuildMailCallback_();
}
