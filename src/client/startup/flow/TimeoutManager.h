#pragma once

#include <deque>
#include <source_location>
#include <string_view>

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
    /// come, and the game taken apart to start again. The countdown that runs out does the same.
    void EndEveryWait(std::source_location by = std::source_location::current());
    /// The one action for a countdown that runs out. It stays set until another takes its place.
    static void RegisterOnTimeoutComplete(Action<> action);
    bool IsTimeoutActing() const;
    /// Renumbers the veil's panels from that depth.
    void SetDepth(int depth);

    float timeoutTime = 3;
    bool isCountdown = false;

    /// The waits that one part of the game began. Ending them ends only those, so that an answer that it did not ask
    /// for, or one that comes after the veil ran out, takes away no wait of another's, as an upgrade's.
    class Waits {
    public:
        void Start(bool bBlockTouch) { Start(Instance().timeoutTime, bBlockTouch); }
        void Start(float timeoutInterval, bool bBlockTouch);
        /// Ends every wait that it began while the veil stood.
        void End(std::source_location by = std::source_location::current());
        /// Ends the oldest of them, as the answer to one of several requests comes: answers come in the order that
        /// their requests went. One begun under a veil that ran out since ends nothing, so that its late answer
        /// leaves standing a wait begun since, as a second request's.
        void EndOne(std::source_location by = std::source_location::current());
        /// Ends the wait begun last, as for a request that could not be sent.
        void EndLast(std::source_location by = std::source_location::current());

    private:
        static void EndBegunUnder(int veil, std::source_location by);

        /// The veil that each wait still to end was begun under, oldest first.
        std::deque<int> m_Begun;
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
    float m_TimeLeft = 0;
};
