/*
 * Sends requests for help with build, research and repair queues, and tells the player what came
 * of them. AddHelp asks plainly, while AddHelpWaiting asks under the command wait, which its own
 * answer handler must end before it joins the common path. CheckAddHelpAndVipFree picks between
 * asking for help and finishing a job for free. The flag data.helpedEveryone links HelpAll's
 * answer to the later news of single helps, so that both are told in the same words.
 */
#include <string>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/GuildRecords.h"
#include "core_api/records/HomeRecords.h"
#include "platform/base/Log.h"

namespace {

constexpr TextId kHelpSent{208050011};
constexpr TextId kHelpedEveryone{208050012};
constexpr TextId kHelpReceived{208050013};
constexpr TextId kConstruction{208050015};
constexpr TextId kResearch{208050016};
constexpr TextId kRepairs{208050017};

// Both build queues share one name. An unknown type gives an empty string, so the message is still
// shown, with nothing in place of the queue's name.
std::string QueueName(int64_t sequenceType) {
    switch (sequenceType) {
        case SequenceType::BUILD:
        case SequenceType::BUILD2: return Format::GetTextData(kConstruction);
        case SequenceType::TECH: return Format::GetTextData(kResearch);
        case SequenceType::SHIP_FIX: return Format::GetTextData(kRepairs);
        default: return {};
    }
}

// Shared by the news of added and of deleted help: the result and the red point are dealt with
// even while the main UI does not exist.
void ShowHelpListChange(int result) {
    SysPlugin::ShowResultCode(result);
    GuildManager::RefreshGuildRedPoint();
    if (MainUIMgr::instance) MainUIMgr::instance->TurnHelpBtn(true);
}

// The core counts slots from 0 and the caller from 1: a job in slot 2 matches slotNumber 3. The
// type is fetched because the call fills it, but takes no part in the comparison.
bool BuildsAt(int jobID, int areaID, int slotNumber) {
    int type = 0, area = 0, slot = 0;
    SysPluginSequence::GetBuildAreaIDandSlotIndex(jobID, type, area, slot);
    return area == areaID && slot + 1 == slotNumber;
}

}  // namespace

void GuildManager::ListenToHelp() {
    SysPluginGuild::RegisterOnHelpOne(CoreCallback<&HelpOneResp_>);
    SysPluginGuild::RegisterOnHelpDelete(CoreCallback<&HelpDeleteResp_>);
    SysPluginGuild::RegisterOnAddHelp(CoreCallback<&AddHelpResp_>);
    SysPluginGuild::RegisterOnAHelpB(CoreCallback<&AHelpBResp_>);
}

void GuildManager::AddHelp(int sequenceType, int sequenceID) {
    SentOrTold(SysPluginGuild::AddHelp(sequenceType, sequenceID, CoreCallback<&OnAddHelpResp_>));
}

// Returns false when SysPlugin is absent or the request was not sent. The lambda copies both
// numbers, so it does not depend on this call's frame.
bool GuildManager::AddHelpWaiting(int sequenceType, int sequenceID) {
    return SentOrTold(SysPlugin::instance && SysPlugin::instance->Net->SendWaiting([=] {
        return SysPluginGuild::AddHelp(sequenceType, sequenceID, CoreCallback<&OnAddHelpWaitedResp_>);
    }));
}

void GuildManager::OnAddHelpWaitedResp_(int64_t result, int64_t playerID) {
    // The wait ends whatever the result is: a refused ask must release it just as a granted one
    // does.
    if (SysPlugin::instance) SysPlugin::instance->Net->StopWaitCmd();
    // Said once the ask is in, so that a refusal is not preceded by word of help coming.
    if (result == GameResult::BASIC_SUCCESS) Msg::Show(kHelpSent);
    // From here on the answer is treated like that of a plain AddHelp, result message and event
    // included.
    OnAddHelpResp_(result, playerID);
}

void GuildManager::OnAddHelpResp_(int64_t result, int64_t playerID) {
    ShowResultMsg(static_cast<int>(result));
    OnAddHelpComplet_(result, playerID);
}

void GuildManager::HelpOne(int64_t playerID, int sequenceType, int sequenceID) {
    // Clears what an earlier HelpAll left behind, so that the news of this single help is told as
    // kHelpSent and not as kHelpedEveryone.
    data.helpedEveryone = false;
    SentOrTold(SysPluginGuild::HelpOne(playerID, sequenceType, sequenceID));
}

void GuildManager::HelpAll() {
    SentOrTold(SysPluginGuild::HelpAll(CoreCallback<&OnHelpAllResp_>));
}

void GuildManager::OnHelpAllResp_(int result, int hasHelped) {
    ShowResultMsg(result);
    // The shared results keep the plain refusals quiet, and the help buttons stay as they were: they are told here.
    if (result == GameResult::BASIC_ERROR || result == GameResult::BASIC_FAIL) Msg::ShowResult(GameResult::BASIC_FAIL);
    // An invalid request is told under its own code, whereas BASIC_ERROR and BASIC_FAIL are both
    // told as BASIC_FAIL.
    if (result == GameResult::BASIC_INVALID) Msg::ShowResult(result);
    // The news of each help follows the answer, and says the same, so that the last word is not one of asking.
    data.helpedEveryone = hasHelped == 1;
    if (hasHelped == 1) Msg::Show(kHelpedEveryone);
    OnHelpAllComplet_(result);
}

void GuildManager::AddHelpResp_(int value) {
    ShowHelpListChange(value);
    OnRecvAddHelp_(value);
}

void GuildManager::HelpDeleteResp_(int value) {
    ShowHelpListChange(value);
    OnRecvHelpDelete_(value);
}

// Three cases: the player was helped, the player helped somebody, or the matter is between two
// others. The last shows no message and only raises the event.
void GuildManager::AHelpBResp_(int64_t helperID, int64_t helpedID, int64_t sequenceType) {
    if (helpedID == GetSelfPlayerID()) {
        const Maybe<GuildMemberInfo> helper = GetGuildMemberInfo(helperID);
        // A helper who is not found among the members ends the handler here, so OnRecvAHelpB_ is
        // not raised for them either.
        if (!helper)
            return engine::Log::Warning("Help with queue {} came from {}, who is no member", sequenceType, helperID);
        Msg::Show(Format::Text(kHelpReceived, std::string(helper->name), QueueName(sequenceType)));
    } else if (helperID == GetSelfPlayerID()) {
        // The flag was set by the answer to HelpAll or cleared by HelpOne, so it tells which of
        // the two requests this news belongs to.
        Msg::Show(data.helpedEveryone ? kHelpedEveryone : kHelpSent);
    }
    OnRecvAHelpB_(helperID, helpedID);
}

// Tells whether the job now in the queue is the one the caller named, and if so tries to speed it
// up. The result does not say that a request was sent: it is true even when neither branch below
// applies.
bool GuildManager::CheckAddHelpAndVipFree(int sequenceType, int sequenceID, int areaID, int slotNumber) {
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(sequenceType);
    if (!job) return false;
    const bool isBuilding = sequenceType == SequenceType::BUILD || sequenceType == SequenceType::BUILD2;
    // Buildings are matched by place, and sequenceID is ignored for them. Other queues are matched
    // by id, with -1 standing for whichever job is running: against job 7, both -1 and 7 match,
    // but 5 does not.
    const bool isNamed = isBuilding ? BuildsAt(job->id, areaID, slotNumber) : sequenceID == -1 || sequenceID == job->id;
    if (!isNamed) return false;

    // Under the command wait: a second ask while the first waits for its answer asks nothing more.
    if (IsSelfGuildInfoExist() && SysPluginGuild::CanAddHelp(sequenceType, job->id)) {
        // Help comes first; finishing for free is tried only when no help can be asked for, and
        // then only with less than 1 left of the VIP waiting time.
        AddHelpWaiting(sequenceType, job->id);
    } else if (SysPluginVip::GetVIPFreeLastWaitingTime(sequenceType, job->id) < 1) {
        FreeDoneWaiting(sequenceType);
    }
    return true;
}

// Returns false without sending when there is no SysPlugin. The answer comes to
// OnFreeDoneWaitedResp_, which has to end the wait begun here.
bool GuildManager::FreeDoneWaiting(int sequenceType) {
    if (!SysPlugin::instance) return false;
    const bool sent = SysPlugin::instance->Net->SendWaiting(
        [=] { return SysPluginSequence::SequenceFreeDone(sequenceType, CoreCallback<&OnFreeDoneWaitedResp_>); });
    return SentOrTold(sent);
}

void GuildManager::OnFreeDoneWaitedResp_(int result) {
    if (SysPlugin::instance) SysPlugin::instance->Net->StopWaitCmd();
    // A refusal is shown and goes no further; the research window is told only of a success.
    if (result != GameResult::BASIC_SUCCESS) return ShowResultMsg(result);
    if (UI_Tech_Mgr::instance) UI_Tech_Mgr::instance->ResearchWindowFree();
}
