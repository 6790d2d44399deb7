#pragma once

#include <string>
#include <vector>

#include "client/core_bridge/Facades.h"
#include "client/core_bridge/TextId.h"
#include "core_api/Callbacks.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/GameStateType.h"
#include "platform/base/DateTime.h"
#include "platform/base/Upcall.h"
#include "platform/scene/Component.h"

class LoadLocalData;

/// What the client is busy with outside the game.
enum class ClienGameState { NONE, IN_MAINTAIN_UI, SWITCH_AC, IN_PURCHASE };

/// The frame rates that the player may choose from.
enum class FPSRateType { FPS_15 = 15, FPS_30 = 30, FPS_60 = 60 };

/// The persistent hub of the core bridge: it holds the facades, pumps the core once a frame and follows its state.
///
/// Starting up: add it to a node, `Init()`, `LoadXML->Init()`, wait for `bLoadXMLFinish`, then `Net->Login(...)`.
class SysPlugin : public engine::Component, public Facades {
public:
    /// Empty before the hub exists and after it is destroyed.
    static inline Ref<SysPlugin> instance;

    // Life

    /// Starts the core and listens to it. False, after a server error that says why, when the core cannot be loaded.
    bool Init();
    /// Forgets that the core was started and that the player's data arrived.
    void DataInit();
    /// Has every facade register its notifications.
    void GamePlayerInit();
    /// Signs out and stops the core for good.
    void Shutdown();
    bool IsShutdown() const { return m_Shutdown; }
    /// True when the core turned out to be missing or incomplete; `Init` tells the player.
    bool HasCoreProblem() const { return !m_CoreProblem.empty(); }
    static void Quit();

    /// Remembers the state and, unless it is `TUTORIAL`, sends it to the core.
    void Sys_GameState_ChangeState(int state);
    /// The core's report of a new state.
    void GameState_Change(int state);
    int GameState() const { return m_GameState; }
    /// From `RESP_DATA_END` until the player is signed out.
    bool IsDataComplete() const { return m_DataComplete; }
    /// Listeners get a `GameStateType`, the one added last first.
    void RegistGameStateChange(Action<int> listener);
    void RemoveGameStateChange(const Action<int>& listener);

    ClienGameState CurClienGameState() const { return m_ClientState; }
    void SetCurClienGameState(ClienGameState state) { m_ClientState = state; }
    void OnApplicationPause(bool paused);

    // Messages

    /// A toast: its text and type. See `Msg`.
    Event<const std::string&, int> MessageEvent;
    /// News that the player should confirm having read, such as a restored save.
    Event<const std::string&> NoticeEvent;
    /// The game cannot go on. Fires at most once; the window that shows it ends in `Quit`.
    Event<const std::string&> ServerErrorEvent;

    /// Lifts the network-wait veil and gives the standard reaction to a result code: for most failures, a toast.
    static void ShowResultCode(int result, const std::string& msg = {});
    /// Codes that are news about joining a guild go, in place of a toast, to the guild, which fills this as the
    /// library loads.
    static Upcall<void(int)>& GuildJoinNews();
    void ShowServerError(const std::string& text);

    // Texts and language

    /// In the player's language, else in English. An id with no row gives the empty text and, above 0, an error.
    static const std::string& Sys_GetTextData(TextId id);
    static bool HasText(TextId id);
    /// A text that is written as its wording (a template's word, the core's own words) in the player's language;
    /// null in English and where the language has no translation of it.
    static const std::string* TranslatedWording(std::string_view wording);
    /// From the start-up texts while those are loaded.
    static std::string GetLocalTextData(TextId id);
    Shared<LoadLocalData> LoadLocalXML;

    /// One of the codes of `GlobalConst`.
    static std::string Sys_GetLanguage();
    static void Sys_SetLanguage(const std::string& code);
    static inline Event<> LanguageChanged;
    static int Sys_GetLanguage_EnumVersion();
    /// A `GlobalConst::LanguageChannel`.
    static int Sys_GetLanguage_Channel();
    static std::string Sys_GetLanguage_ChannelName();
    /// "Any language", then the name of each language.
    const std::vector<std::string>& GetGuildLanguageTexts();
    /// Each language's name in itself.
    const std::vector<std::string>& GetSystemSettingLanguageTexts();

    // Time

    /// Seconds since 1970 UTC.
    static uint32_t GetServerTime();
    static int CurrentTime();
    /// `input1 - input2`, where an `input2` of -1 is the server time. With `zeroMode` 1, never below 0.
    static int TimeIntMinus(int zeroMode, int input1, int input2);
    /// In the device's time zone.
    static engine::DateTime Int2DateTime(int seconds);
    static uint32_t ServerToClientTime(uint32_t serverTime);
    static std::string GetServerTimeString(uint32_t serverTime);
    /// The next daily reset.
    static uint32_t GetResetTime();
    static std::string GetResetTimeUI();

    /// Asks for the server's date; the answer sets the two fields below.
    static void GetServerUTCTime();
    static inline engine::DateTime serverDateTime;
    /// The real time at which `serverDateTime` arrived.
    static inline double disTime = 0;
    static engine::DateTime CurServerDateTime();

    // The player's marches: listeners get the march's id.

    void SequenceChangeCallback(Action<int64_t> listener) { m_MarchChanged += std::move(listener); }
    void SequenceRemoveCallback(Action<int64_t> listener) { m_MarchRemoved += std::move(listener); }
    void SequenceRemoveDoneCallback(Action<int64_t> listener) { m_MarchRemovalDone += std::move(listener); }
    void RemoveSequenceChangeCallback(const Action<int64_t>& listener) { m_MarchChanged -= listener; }
    void RemoveSequenceRemoveCallback(const Action<int64_t>& listener) { m_MarchRemoved -= listener; }
    void RemoveSequenceRemoveDoneCallback(const Action<int64_t>& listener) { m_MarchRemovalDone -= listener; }

    // Requests and queries with no facade of their own

    /// Uses speed-up items on a queue; the answer is the result and the item.
    [[nodiscard]] static bool SpeedUp(int type, int id, int itemId, int count, OnRespNotifyCallBack_Int2 callback);
    /// The section (0 to 2) that a troop holds at a point, or 3 and above for none.
    static uint8_t GetTroopSectionInfo(uint8_t troopId, int mapId, int x, int y);
    /// The callback gets the player, the item and the amount used; it replaces the one before.
    static void RegistEffectItemNotify(OnRespNotifyCallBack_Int64_2Int callback);
    static bool AlreadyStarRating(int platform);
    [[nodiscard]] static bool SaveStarRating(int platform);
    [[nodiscard]] static bool SaveReadContractVersion(int contractId, int version);
    /// 0 for an agreement that the player has not read.
    static int GetReadContractVersion(int contractId);
    static std::string GetAvatarHashKey();

    // Settings

    /// The address given to `SysPluginNet::SetLoginServer`, or else the one in the core's configuration.
    static std::string Sys_GameConfig_GetLoginSrvIP();
    static std::string Sys_GameConfig_GetAvatarDownloadUrl();
    static std::string Sys_GameConfig_GetAvatarUploadUrl();

    static FPSRateType GetSysSettingFPS();
    static void SetSysSettingFPS(FPSRateType rate);
    static void SetFPS(int framesPerSecond);
    /// Keeps the aspect ratio.
    static void SetResolution(int height);
    static bool IsGraphLow();
    /// Whether videos may play.
    static bool isAllowMpeg();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void ListenToCore();
    void OnPlayerDataArrived();

    bool m_Initialised = false;
    bool m_Shutdown = false;
    bool m_DataComplete = false;
    bool m_ServerErrorShown = false;
    /// Why the facades could not be set up, if the core is to blame.
    std::string m_CoreProblem;
    int m_GameState = GameStateType::LOGO;
    ClienGameState m_ClientState = ClienGameState::NONE;
    std::vector<Action<int>> m_StateListeners;
    Event<int64_t> m_MarchChanged;
    Event<int64_t> m_MarchRemoved;
    Event<int64_t> m_MarchRemovalDone;
    std::vector<std::string> m_GuildLanguageTexts;
    std::vector<std::string> m_SettingLanguageTexts;
};
