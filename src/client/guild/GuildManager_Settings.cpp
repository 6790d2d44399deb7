/*
 * Sends changes to the guild's name, tag, language, flag, declaration and disbanding, and handles
 * the core's answers. Most answers come through the handlers that ListenToSettings registers; the
 * calls that pass their own callback are answered there instead. Refusals of a banner or language
 * change are told to the player, and listeners for those changes are called only if the player
 * leads the guild. The league log is built from two sources, history asked for by chat ID and live
 * lines read from the chat channel, which share one list but keep separate positions. The
 * disbanding time and the icon masks are kept in the manager's data between calls.
 */
#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/core_bridge/records/ChatInfo.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/guild/GuildManager.h"
#include "client/settings/UI_IconWindow.h"
#include "client/shop/stores/SV_Crest_Guild_Store.h"
#include "client/startup/system/MessageBoard.h"
#include "client/ui/foundation/LangInfo.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/Chat.h"
#include "core_api/enums/GameResult.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Checked.h"
#include "platform/render/Texture.h"

namespace {

constexpr TextId kDisbandingCalledOff{955000092};

constexpr TextId kDismissalBegun{208113004};
constexpr TextId kStoreClosed{208090003};
constexpr int kIconMasks = 16;

constexpr TextId kRenamed{208109030}, kRetagged{208109031}, kNewFlag{208109032};

/// The guild's new name or tag, once the core has taken it.
template <class Field>
void TellOfNewBanner(TextId news, int result, Field GuildInfo::* field) {
    if (result != GameResult::BASIC_SUCCESS) return;
    // The answer carries only a result, so the new text is read from the guild's own record, with
    // the field pointer choosing name or tag. Without a record nothing is shown.
    if (const Maybe<GuildInfo> guild = GuildManager::GetSelfGuildInfo()) {
        Msg::Show(Format::Text(news, std::string((*guild.*field).str())));
    }
}

/// A refused new name or tag says why, in the words of the founding's refusal.
void TellRefusal(int result) {
    if (result != GameResult::BASIC_SUCCESS) GuildManager::ShowResultMsg(result);
}

// The job is checked as the answer arrives, not as the request was sent. Other members may still
// see the messages, but their listeners are not called.
void TellLeader(const Action<int>& slot, int result) {
    if (GuildManager::IsJobLeader(GuildManager::GetSelfJob())) slot(result);
}

const SyspluginChat::ChatLog& LiveLog() {
    return SysPlugin::instance->Chat->GetChatLog(ChatChannel::kLeagueLog);
}

}  // namespace

// The name, tag, language, flag and dismissal requests carry no callback of their own, so without
// these registrations their answers would reach no handler.
void GuildManager::ListenToSettings() {
    SysPluginGuild::RegisterOnGuildChangeShortNameResp(CoreCallback<&OnGuildChangeCodeNameResp_>);
    SysPluginGuild::RegisterOnGuildChangeNameResp(CoreCallback<&OnGuildChangeNameResp_>);
    SysPluginGuild::RegisterOnGuildChangeLanguageResp(CoreCallback<&OnGuildChangeLanguageResp_>);
    SysPluginGuild::RegisterOnGuildChangeIconResp(CoreCallback<&OnGuildChangeIconResp_>);
    SysPluginGuild::RegisterOnDismissGuildResp(CoreCallback<&OnDismissGuildResp_>);
    SysPluginGuild::RegistOnUpdateGuildInfo(CoreCallback<&OnUpdateGuildInfo_>);
    SysPluginGuild::RegisterOnLeagueLogResp(CoreCallback<&OnLeagueLogResp_>);
    SysPluginGuild::RegisterGuildStoreOpenCloseResp(CoreCallback<&OnRespGuildStoreOpenClose>);
    SysPluginGuild::RegistGuildBookmarkList(CoreCallback<&OnRegistGuildBookmarkList>);
    SysPluginGuild::RegistGuildBookmarkUpdate(CoreCallback<&OnRegistGuildBookmarkUpdate>);
}

void GuildManager::GetGuildDeclaration(uint32_t guildID, bool isInner) {
    SysPluginGuild::GetGuildDeclaration(guildID, isInner, CoreCallback<&OnGetGuildDeclarationResp_>);
}

void GuildManager::OnGetGuildDeclarationResp_(uint32_t guildID, int isInner, const char* text) {
    OnRecvGuildDeclaration_(guildID, isInner != 0, CopyText(text));
}

// Sends the same request as GetGuildDeclaration; only the callback differs, so that each asker's
// answer reaches its own listener and not the other's.
void GuildManager::GetGuildDeclaration02(uint32_t guildID, bool isInner) {
    SysPluginGuild::GetGuildDeclaration(guildID, isInner, CoreCallback<&OnGetGuildDeclarationResp02_>);
}

void GuildManager::OnGetGuildDeclarationResp02_(uint32_t guildID, int isInner, const char* text) {
    OnRecvGuildDeclaration02_(guildID, isInner != 0, CopyText(text));
}

// The returned value says only that the request was sent. Whether the text was accepted comes
// later, in OnSetGuildDeclarationResp_.
bool GuildManager::SetGuildDeclaration(uint32_t guildID, bool isInner, const std::string& text) {
    return SentOrTold(
        SysPluginGuild::SetGuildDeclaration(guildID, isInner, text, CoreCallback<&OnSetGuildDeclarationResp_>));
}

void GuildManager::SetGuildChangeName(const std::string& name) {
    SentOrTold(SysPluginGuild::GuildChangeName(name));
}

void GuildManager::OnGuildChangeNameResp_(int result) {
    // The refusal and the success message exclude each other, as each tests the result. The
    // leader's listeners are called for both outcomes, so they must check the result themselves.
    TellRefusal(result);
    TellOfNewBanner(kRenamed, result, &GuildInfo::name);
    TellLeader(OnRecvGuildChangeName_, result);
    TellLeader(OnRecvGuildChangeName02_, result);
}

void GuildManager::SetGuildChangeCodeName(const std::string& shortName) {
    SentOrTold(SysPluginGuild::GuildChangeShortName(shortName));
}

void GuildManager::OnGuildChangeCodeNameResp_(int result) {
    TellRefusal(result);
    TellOfNewBanner(kRetagged, result, &GuildInfo::short_name);
    TellLeader(OnRecvGuildChangeCodeName_, result);
    TellLeader(OnRecvGuildChangeCodeName02_, result);
}

void GuildManager::SetGuildChangeLanguage(int language) {
    SentOrTold(SysPluginGuild::GuildChangeLanguage(language));
}

void GuildManager::OnGuildChangeLanguageResp_(int result) {
    TellRefusal(result);
    TellLeader(OnRecvGuildChangeLanguage_, result);
}

void GuildManager::SetGuildChangeIcon(int count, std::span<const uint16_t> parts) {
    SentOrTold(SysPluginGuild::GuildChangeIcon(count, parts));
}

void GuildManager::OnGuildChangeIconResp_(int result) {
    TellRefusal(result);
    // The flag has no text to quote, so this message is fixed and needs no guild record.
    if (result == GameResult::BASIC_SUCCESS) Msg::Show(kNewFlag);
    TellLeader(OnRecvGuildChangeIcon_, result);
}

void GuildManager::DismissGuild() {
    SentOrTold(SysPluginGuild::DismissGuild());
}

// Told as the order is given, and again as it comes due, when its end is no news.
void GuildManager::OnDismissGuildResp_(uint32_t endTime) {
    // Stored before the listeners are called, so that one that asks DisbandSecondsLeft gets the
    // new count-down.
    data.disbandingUntil = endTime;
    // Told again as the game signs in, while the count-down still runs.
    if (endTime > SysPlugin::GetServerTime()) MessageBoard::ShowOnceLoaded(Format::GetTextData(kDismissalBegun));
    OnRecvDismissGuild_(endTime);
    OnRecvDismissGuild02_(endTime);
}

int GuildManager::DisbandSecondsLeft() {
    // Widened to signed 64 bits so that a time already past gives a negative number instead of
    // wrapping. With an end of 1000, a server time of 940 leaves 60 seconds, and 1060 gives -60,
    // which is returned as 0.
    const int64_t left = int64_t{data.disbandingUntil} - int64_t{SysPlugin::GetServerTime()};
    // An end time of 0 stands for no disbanding under way; OnDismissGuildCancelResp_ sets it.
    return data.disbandingUntil != 0 && left > 0 ? static_cast<int>(left) : 0;
}

void GuildManager::DismissGuildCancel() {
    SentOrTold(SysPluginGuild::DismissGuildCancel(CoreCallback<&OnDismissGuildCancelResp_>));
}

void GuildManager::OnDismissGuildCancelResp_(int result) {
    // Cleared only when the core agrees; after a refusal the stored end time stays and the
    // count-down goes on.
    if (result == GameResult::BASIC_SUCCESS) data.disbandingUntil = 0;
    result == GameResult::BASIC_SUCCESS ? Msg::Show(kDisbandingCalledOff) : ShowResultMsg(result);
    OnRecvDismissGuildCancel_(result);
}

void GuildManager::ShowGuildChangeLanguageWindow(Action<> onClose, Action<const LangInfo&> onConfirm) {
    LangInfo current;
    PopWindowManager::instance->SetLanguageWindow(GetSelfGuildInfo()->language, current, std::move(onClose),
                                                  std::move(onConfirm), LanguageWindowType::GUILD, false);
}

void GuildManager::ShowGuildChangeIconWindow(const GuildInfo& guild, int depth, Action<> onClose,
                                             Action<const std::vector<uint16_t>&> onConfirm, int creditPrice,
                                             bool isCreate) {
    const Ref<UI_IconWindow> window = PopWindowManager::instance->guildIconWindow;
    // Without the window neither action is kept or called, so the caller hears nothing back.
    if (!window) return;
    // The actions and the mode are set before PopUp, so that the window opens with this caller's
    // handlers and not those of an earlier one.
    window->RegisterOnClickCloseBtn(std::move(onClose));
    window->RegisterOnClickConfirmBtn(std::move(onConfirm));
    window->SetCreateMode(isCreate);
    window->PopUp(guild, depth, creditPrice);
}

// Returns the manager's own map, not a copy. A later call may clear and refill it, so iterators
// and references into it should not be kept across calls.
const std::map<std::string, Ref<engine::Texture>>& GuildManager::GetIconMaskMap() {
    // A main scene's loading frees the textures.
    const auto isLoaded = [](const auto& entry) { return static_cast<bool>(entry.second); };
    // The map is reused only while all 16 textures are loaded. If 15 are left, the whole map is
    // rebuilt, which replaces the freed entries along with the rest.
    if (std::ranges::count_if(data.iconMaskMap, isLoaded) == kIconMasks) return data.iconMaskMap;
    data.iconMaskMap.clear();
    for (const BadgeData& badge : CopyByIndex(kIconMasks, SysPluginGuild::GetBadgeDataByIndex)) {
        const std::string name = badge.m_BorderName2;
        // Keyed by the border name, which is also the texture's name under UI/Mask.
        data.iconMaskMap[name] = ResourcesLoader::Instance()->GetAssetObject<engine::Texture>("UI/Mask/" + name);
    }
    return data.iconMaskMap;
}

// Starts the log afresh: the list is emptied and history may be asked for again, even if an
// earlier load had reached its end.
void GuildManager::LoadFirstGuildLeagueLog() {
    _LeagueLogList.clear();
    _IsNeedUpdateLeagueLog = true;
    // What the channel holds at the first load comes with the history.
    if (_LastUpdateLogCount < 0 || LiveLog().empty()) _LastUpdateLogCount = engine::Count(LiveLog());
    // No line has been loaded yet, so kNoChatLine takes the place of the chat ID that
    // LoadMoreGuildLeagueLog passes.
    SysPluginGuild::GetGuildLeagueLog(kNoChatLine, CoreCallback<&OnProcessGuildLeagueLogResp_>);
    // Registered after the live count is set, because AppendLiveLeagueLog uses that count as an
    // index and a negative one would be out of range.
    SysPlugin::instance->Chat->RegisterChatCallback(&AppendLiveLeagueLog);
}

void GuildManager::LoadMoreGuildLeagueLog() {
    // Stops when the history has ended or a request is still unanswered. The order matters: the
    // loading flag is taken only if the first test passes, so it is never set for a request that
    // the ended history prevents.
    if (!_IsNeedUpdateLeagueLog || std::exchange(_IsLoadingLeagueLog, true)) return;
    SysPluginGuild::GetGuildLeagueLog(static_cast<int16_t>(_LastUpdateChatID),
                                      CoreCallback<&OnProcessGuildLeagueLogResp_>);
}

void GuildManager::OnProcessGuildLeagueLogResp_(int channel, int chatID, int) {
    GuildManager& self = Instance();
    // An answer with kNoChatLine marks the end of the history, and LoadMoreGuildLeagueLog sends
    // nothing more until the log is loaded afresh.
    if (chatID == kNoChatLine) {
        self._IsNeedUpdateLeagueLog = false;
    } else if (const Maybe<ChatInfo> line = SyspluginChat::GetChatInfo(channel, chatID)) {
        self.AddChatInfoForLog(*line, chatID);
    }
    // Cleared for every answer, also one that ended the history or whose line was not found;
    // otherwise no further page could be asked for.
    self._IsLoadingLeagueLog = false;
}

void GuildManager::AppendLiveLeagueLog(int channel) {
    if (channel != ChatChannel::kLeagueLog) return;
    GuildManager& self = Instance();
    while (self._LastUpdateLogCount < engine::Count(LiveLog())) {
        self.AddChatInfoForLog(LiveLog()[self._LastUpdateLogCount++].chatInfo, kNoChatLine);
    }
}

void GuildManager::AddChatInfoForLog(const ChatInfo& line, int chatID) {
    // Only an ID of 0 or more moves the position from which older history is asked. A line with a
    // negative ID is added to the list and leaves that position alone.
    if (chatID >= 0) _LastUpdateChatID = chatID;
    _LeagueLogList.push_back(line);
}

void GuildManager::OnRespGuildStoreOpenClose(int isOpen, int) {
    // Only 1 means open; any other value closes the store. The state is stored even when the store
    // page is not showing.
    Instance().mIsGuildStoreSysOpen = isOpen == 1;
    if (isOpen == 1 || !SV_Crest_Guild_Store::instance) return;
    // A player who has the store open as it closes is taken back a page and told why; others get
    // no message.
    SV_Crest_Guild_Store::instance->BackPrevPage_();
    Msg::Show(kStoreClosed);
}

void GuildManager::OnRegistGuildBookmarkList(int value) {
    // Listeners are called before the map refreshes, so whatever they change is in place by then.
    // The map is skipped when no galaxy scene exists.
    OnRegistGuildBookmarkList_(value);
    if (GalaxyMain::instance) GalaxyMain::instance->RefreshBookMark();
}

void GuildManager::OnRegistGuildBookmarkUpdate(int type, int mapID, int x, int y) {
    OnRegistGuildBookmarkUpdate_(type, mapID, x, y);
    // Passes on the one bookmark that changed, where the list's handler refreshes without naming
    // any.
    if (GalaxyMain::instance) GalaxyMain::instance->RefreshBookMark(type, mapID, x, y);
}
