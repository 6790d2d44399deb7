#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The debug switch's read-out: whether the pointer is over the interface, the galaxy map's object counts while the
/// map is up, the frame rate and the memory in use, in green, or in red once the memory passes the loader's limit
/// of the device's memory. Memory is read every half second, the frame rate over half-second windows.
class MemoryShower : public engine::Component {
public:
    static constexpr float kRefreshSeconds = 0.5f;

    /// Takes the memory readings.
    void Refresh();
    /// Whether the memory in use passes the loader's share of the device's memory.
    bool CheckMemoryUsageLimited() const;
    /// The lines that the next pass draws, each ending in a line feed.
    const std::string& Text();
    bool IsMemoryLimited() const { return _IsMemoryLimited; }
    float FPS() const { return m_FPS; }

    /// For tests: the device's memory and the memory in use, in MB.
    void SetReadings(float deviceMegabytes, float usedMegabytes);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void Draw();

    float m_HeapMegabytes = 0;
    float _MaxMemUsage = 0;
    float _TotalMemUsage = 0;
    std::string _Str;
    bool _IsMemoryLimited = false;
    bool m_ReadingsFixed = false;
    double m_LastUpdateShowTime = 0;
    double m_NextRefresh = 0;
    float m_UpdateShowDeltaTime = kRefreshSeconds;
    int m_FrameUpdate = 0;
    float m_FPS = 0;
};
