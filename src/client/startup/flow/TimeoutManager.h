#pragma once

#include <cstddef>
#include <deque>
#include <source_location>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

/// Counts who is waiting for the server, and keeps the network-wait veil up until they are done or time runs out.
class TimeoutManager : public engine::Component {
public:
    static TimeoutManager& Instance();

    /// Hears each wait begin (true, with no name) and the veil close (false), with the function that ended the last
    /// wait, or none when the countdown ran out: for the checks that the veil stays while what it waits for is away.
    static Action<bool, std::string_view>& WaitsHook();
    /// Ends the waits that no part keeps count of, as a refused request's do; the veil closes unless a part's own
    /// `Waits` still stand, which their answers end, refusals included. Only the keeper begins such waits.
    void CancelUnownedWaits(std::source_location by = std::source_location::current()) { CancelTimeout(true, by); }
    /// Ends every wait, a part's own too, for what takes every answer away: the lost connection, whose answers never
    /// come, and the game taken apart to start again. The waits begun before end nothing after it, so that the first
    /// answer once signed in again ends the wait of a request sent since. The countdown that runs out ends every wait
    /// too, but the late answers of its requests still come.
    void EndEveryWait(std::source_location by = std::source_location::current());
    bool IsTimeoutActing() const;
    /// The parts whose waits keep the veil up, each by the function that began its last wait: for the checks that the
    /// veil stands only while an answer that a part waits for is on its way.
    static std::vector<std::string_view> StandingParts();
    /// Renumbers the veil's panels from that depth.
    void SetDepth(int depth);
    /// Puts the veil that stands back over a window just stacked over all, as a page that raised it as it loaded: the
    /// veil holds the player's touches back from every window until what it waits for is done.
    static void KeepOver(const Ref<Node>& stacked);

    float timeoutTime = 3;
    bool isCountdown = false;

    /// The waits that one part of the game began. Ending them ends only those, so that an answer that it did not ask
    /// for, or one that comes after the veil ran out, takes away no wait of another's, as an upgrade's.
    class Waits {
    public:
        Waits() = default;
        /// `onRunOut` is what the part does when the countdown runs out over a wait of its own that still stands, as
        /// give its window back: every part whose wait stood is told, each once however many it began.
        explicit Waits(Action<> onRunOut) : m_OnRunOut(std::move(onRunOut)) {}
        /// Takes the other's waits over as they stand, and what it does when they run out, as a part set afresh does;
        /// the other keeps none, so that only one of them ends each. No two parts share a wait: none is copied.
        Waits(Waits&& other) noexcept;
        /// Ends its own waits, as the part that it was is gone, then takes the other's over.
        Waits& operator=(Waits&& other) noexcept;
        Waits(const Waits&) = delete;
        Waits& operator=(const Waits&) = delete;
        /// Ends the waits that it began under the veil that stands: the part that awaited is gone, and nothing could
        /// end them any more.
        ~Waits();

        /// Sets what the part does when the countdown runs out over its waits, in place of what it did before.
        void OnRunOut(Action<> action) { m_OnRunOut = std::move(action); }
        void Start(bool bBlockTouch, std::source_location by = std::source_location::current()) {
            Start(Instance().timeoutTime, bBlockTouch, by);
        }
        void Start(float timeoutInterval, bool bBlockTouch, std::source_location by = std::source_location::current());
        /// Ends every wait that it began while the veil stood.
        void End(std::source_location by = std::source_location::current());
        /// Ends the oldest of them, as the answer to one of several requests comes: answers come in the order that
        /// their requests went. One begun under a veil that ran out since ends nothing, so that its late answer
        /// leaves standing a wait begun since, as a second request's. Those begun before the connection was lost are
        /// passed over, as their answers never come.
        void EndOne(std::source_location by = std::source_location::current());
        /// Ends the wait begun last, as for a request that could not be sent.
        void EndLast(std::source_location by = std::source_location::current());
        /// How many of its waits still have answers to come, the latest of them: those begun since the connection was
        /// last lost and not yet ended. A list kept beside them, one entry a wait, keeps only its last that many.
        std::size_t Awaited() const;

    private:
        friend class TimeoutManager;
        /// Whether a wait that it began under the veil that stands is still to be ended.
        bool Stands() const;
        /// Keeps it among the parts to be told while it stands, and out of them once it does not.
        void Settle();
        void TakeOver(Waits& other);
        void EndBegunUnder(int veil, std::source_location by);
        /// Drops the waits begun before the connection was lost.
        void ForgetLost();

        struct Begun {
            int veil;
            int connection;
        };
        /// The veil and the connection that each wait still to end was begun under, oldest first.
        std::deque<Begun> m_Begun;
        Action<> m_OnRunOut;
        /// The function that began its last wait.
        std::string_view m_BegunBy;
    };

private:
    // A part waits with `Waits` of its own, never with these, so that no part ends another's wait.
    /// One waiter more, and the veil stands at least `timeoutInterval` seconds from now, or longer when a wait begun
    /// before runs later.
    void StartTimeout(float timeoutInterval, bool bBlockTouch);
    /// One of the waits that no part keeps count of less, or all of them when forced; the veil closes when no wait is
    /// left. A part's own `Waits` end only with its answers. `by` is the part that ends the wait.
    void CancelTimeout(bool forceCancel, std::source_location by);
    void OnFrame() override;
    void OnDestroyed() override;
    /// Ends every wait, as the countdown runs out or every answer is lost.
    void EndAll(std::source_location by);
    /// One of a part's own waits less.
    void EndOwned(std::source_location by);
    /// The veil closes once no wait is left.
    void CloseWhenNoneWaits(std::source_location by);

    int m_Waiters = 0;
    /// Of those, the ones that parts began with `Waits` under the veil that stands.
    int m_Owned = 0;
    /// Counts the veils: it goes up each time the veil closes. The game taken apart to start again makes a new keeper,
    /// which counts on, so that a part's waits begun before are never taken for waits under a veil that stands now.
    static inline int m_Veil = 0;
    /// Counts the times that every answer was lost, as the connection was; it counts on over a new keeper too.
    static inline int m_Connection = 0;
    float m_TimeLeft = 0;
};
