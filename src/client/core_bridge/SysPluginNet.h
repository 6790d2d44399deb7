#pragma once

#include <functional>
#include <string>

#include "client/core_bridge/SysPluginBase.h"
#include "platform/base/Event.h"

/// The connection: signing in, waiting for commands, and coming back after it was lost.
class SysPluginNet : public SysPluginBase {
public:
    void InitGamePlayer() override;
    /// Stops listening to the network, and with it the core's pump.
    void Release() override;
    bool IsListening() const { return m_Listening; }

    void SetLoginServer(const std::string& address);
    const std::string& LoginServer() const { return m_LoginServer; }
    static void SetAccessKey(const std::string& key);
    /// Ends in the game state `RESP_DATA_END`, or in a server error.
    void Login(int64_t userId, int platform, const std::string& deviceAddress);

    /// Starts 30 seconds after which the connection counts as lost. False when a wait is running already.
    bool Sys_StartWaitCmd();
    bool StopWaitCmd();
    /// Whether a request waits for its answer under the command wait.
    bool IsWaitingCmd() const { return static_cast<bool>(m_Wait); }
    /// The same for the game's connection: a window whose orders go under the command wait takes no other meanwhile,
    /// past the moment that the wait notice goes, and shows it.
    static bool CommandUnderWay();
    /// Sends a request under the command wait, which its answer, a refusal or a lost connection ends. False when a
    /// wait is running already, and when the request is not sent, which then leaves no wait running.
    bool SendWaiting(const std::function<bool()>& send);

    /// Closes every pop-up and signs the same user in again.
    void SetReConnect();
    /// The same, but leaves the pop-ups open: for the tutorial, and after time in the background.
    void SetReConnectInGame();
    /// Has the next lost connection use `SetReConnectInGame`.
    void MarkReConnectInGame() { m_ReconnectInGame = true; }
    /// From a lost connection until the listeners of `RESP_DATA_END` have run.
    bool IsReconnecting() const { return m_Reconnecting; }
    void EndReconnect() { m_Reconnecting = false; }
    /// Whether the game's connection is being restored, so that no answer to a request sent before will come: a
    /// window that waits for one must not hold itself open.
    static bool AnswersAreLost();
    /// Hears each refusal that the core's error notice brings, by its code, once the player has been told: the only
    /// answer of a request whose own answer carries no code, as a personal bookmark's add. The notice names no request,
    /// so a part takes one for its own only while such a request of its own is away.
    static Event<int>& Refusals();

    /// What the features above do when the connection is lost. The tutorial fills it as the library loads.
    struct FeatureHooks {
        /// First thing when the game signs in again: the tutorial drops what waited for an answer.
        Upcall<void()> reconnecting;
        /// Whether a window that the sign-in closes holds what the player set and has not sent, as a troop half formed.
        Upcall<bool()> holdsUnsentChoices;
    };
    static FeatureHooks& Hooks();

private:
    static void OnError(int code, int reason);
    static void OnConnectionLost();
    static void SignIn();
    Task WaitCmd();

    std::string m_LoginServer;
    engine::TaskHandle m_Wait;
    bool m_Listening = false;
    bool m_Reconnecting = false;
    bool m_ReconnectInGame = false;
};
