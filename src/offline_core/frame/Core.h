#pragma once

#include "offline_core/frame/Clock.h"
#include "offline_core/frame/Dice.h"
#include "offline_core/frame/Result.h"
#include "offline_core/frame/SaveFile.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace offline {

/// How signing in went.
enum class SignIn {
    NewPlayer,
    Loaded,
    LoadedPrevious,  ///< The save was damaged and set aside; the one before it is in use.
    StartedOver,     ///< Every save was damaged and set aside; this is a new player.
    NoTables,        ///< Refused: the designer tables have not been fed.
    Locked,          ///< Refused: another copy of the game uses the data folder.
};

/// What the log says as a request that `DelayNextRequest` held back is answered, so that a watcher can tell what its
/// answer changes from what the player did meanwhile.
inline constexpr std::string_view kHeldBackAnswered = "A request held back is answered";

/// The running world: it signs a player in, moves time, works off requests, saves, and hands out the news.
class Core {
public:
    static Core& Instance();

    Clock& GetClock() { return m_Clock; }
    Dice& GetDice() { return m_Dice; }
    Time Now() const { return m_SignedIn ? m_Simulated : m_Clock.Present(); }
    /// Whether the world is catching up on the clock: what changes now comes by itself, not from a request.
    bool CatchingUp() const { return m_CatchingUp; }

    /// Where saves are kept, in place of "saves" in the application's data folder.
    void SetDataFolder(std::filesystem::path folder) { m_DataFolder = std::move(folder); }

    /// Loads or creates the player, catches up on the time away and connects. For the player who is already signed
    /// in it only connects again.
    SignIn SignInAs(std::int64_t userId);
    /// Saves, forgets what is under way and frees the data folder.
    void SignOut();
    bool IsSignedIn() const { return m_SignedIn; }
    std::int64_t UserId() const { return m_UserId; }

    bool IsConnected() const { return m_Connected; }
    /// Loses the requests and news under way, and has the next pump call the handler below.
    void DropConnection();
    void SetConnectionLostHandler(std::function<void()> handler) { m_OnConnectionLost = std::move(handler); }
    /// Shows the player a result code: a save that failed, once until one works again.
    void SetMessageHandler(std::function<void(Result)> handler) { m_OnMessage = std::move(handler); }

    /// One frame: ticks the domains, works off the requests sent before it, saves if need be, delivers the news.
    void Pump();
    /// Has the next pump save. Requests do so by themselves; this is for entries that change the world at once.
    void MarkChanged() { m_Changed = true; }
    /// Moves the clock on and plays the world through that time.
    void Skip(int seconds);

    /// A request that `changes` nothing of the world is answered without saving it. `by` names the function that sent
    /// it, as the compiler writes it; it must outlive the core, as a function's name does.
    bool Send(std::function<Result()> work, std::function<void(Result)> answer, bool changes = true,
              std::string_view by = {});
    void Post(std::function<void()> delivery);
    /// A read answered as news, which `answer` gives as it is delivered: with the next pump, or as late as
    /// `DelayNextInquiry` asked. False, with no answer to come, while nobody is connected.
    bool Inquire(std::function<void()> answer);
    /// Like `Post`, but also while nobody is connected: for game states and the errors of signing in.
    void PostAlways(std::function<void()> delivery);

    /// How many requests the client has sent since the core was made, answered or not, also those sent while nobody was
    /// connected, which fail at once.
    std::int64_t RequestsSent() const { return m_RequestsSent; }
    /// Of those, the requests that may change the world: not a read.
    std::int64_t ChangesAsked() const { return m_ChangesAsked; }
    /// How many times a pump has saved the world since the core was made (written it, unless it was as last saved).
    std::int64_t Saves() const { return m_Saves; }
    /// Whether a request or its answer is still on its way.
    bool AnswersAwaited() const {
        return !m_Requests.empty() ||
               std::ranges::any_of(m_Outbox, [](const Delivery& d) { return d.result.has_value(); });
    }
    /// The requests that may change the world whose answer is still on its way, by their number in `RequestsSent`
    /// (the first is 1).
    std::vector<std::int64_t> ChangesAwaited() const;
    /// The entry that sent a change of those, by its name alone; empty for one not awaited.
    std::string_view ChangeSentBy(std::int64_t number) const;

    void RefuseNextRequest(Result result) { m_NextRefusal = result; }
    /// Holds back the request that comes after `passing` others, as the second of two that one tap sends.
    void DelayNextRequest(double seconds, int passing = 0) {
        m_NextDelay = seconds;
        m_DelayPassing = passing;
    }
    /// Holds back the answer to the next inquiry that long, as a slow server's: requests go on as before.
    void DelayNextInquiry(double seconds) { m_NextInquiryDelay = seconds; }

private:
    struct PendingRequest {
        std::function<Result()> work;
        std::function<void(Result)> answer;
        double due = 0;
        bool changes = true;
        bool heldBack = false;
        std::int64_t number = 0;
        std::string_view by{};
    };

    /// A piece of news: an answer, which has a result, or a notification.
    struct Delivery {
        std::function<void(Result)> run;
        std::optional<Result> result;
        bool needsConnection = true;
        /// An answer's request, of those that may change the world; else 0.
        std::int64_t change = 0;
        /// The function that sent that request.
        std::string_view changeBy{};
    };

    void Connect();
    SignIn LoadOrCreate();
    void StartNewPlayer();
    void CatchUp();
    void WorkOffRequests();
    void Commit();
    void Deliver();
    void ForgetTraffic();
    std::string Snapshot() const;
    bool Restore(const std::string& snapshot);

    Clock m_Clock;
    Dice m_Dice;
    std::filesystem::path m_DataFolder;
    std::optional<SaveFile> m_SaveFile;
    std::string m_LastSaved;

    std::int64_t m_UserId = 0;
    bool m_SignedIn = false;
    bool m_Connected = false;
    bool m_Changed = false;
    bool m_Pumping = false;
    Time m_Simulated = 0;
    bool m_CatchingUp = false;

    std::vector<PendingRequest> m_Requests;
    std::deque<Delivery> m_Outbox;
    std::function<void()> m_OnConnectionLost;
    std::function<void(Result)> m_OnMessage;
    bool m_SaveFailureTold = false;
    std::optional<Result> m_NextRefusal;
    double m_NextDelay = 0;
    int m_DelayPassing = 0;
    double m_NextInquiryDelay = 0;
    std::int64_t m_RequestsSent = 0;
    std::int64_t m_ChangesAsked = 0;
    std::int64_t m_Saves = 0;
};

}  // namespace offline
