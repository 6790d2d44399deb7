#pragma once

#include "platform/scene/Component.h"

/// Counts who is waiting for the server, and keeps the network-wait veil up until they are done or time runs out.
class TimeoutManager : public engine::Component {
public:
    static TimeoutManager& Instance();

    void StartTimeout(bool bBlockTouch) { StartTimeout(timeoutTime, bBlockTouch); }
    void StartTimeout(float timeoutInterval, bool bBlockTouch);
    /// One waiter less; the veil closes when none is left, or when forced.
    void CancelTimeout(bool forceCancel = false);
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
        void Start(bool bBlockTouch);
        /// Ends every wait that it began while the veil stood.
        void End();

    private:
        int m_Begun = 0;
        int m_Veil = -1;
    };

private:
    void OnFrame() override;

    int m_Waiters = 0;
    /// Counts the veils: it goes up each time the veil closes.
    int m_Veil = 0;
    float m_TimeLeft = 0;
};
