#pragma once

#include <array>

#include "core_api/enums/RedpointType.h"
#include "platform/scene/Component.h"

/// Lights the HUD's red dots from the core's red points.
class RedPointMgr : public engine::Component {
public:
    static inline Ref<RedPointMgr> instance;

    /// Syncs now, and whenever the core's red points change.
    void SetUp();
    void Sync();
    /// A group or id of -1 matches any.
    void Clear(int type, int group, int id);
    /// Marks the kinds of blueprint of which one can be researched.
    void CheckAllTech();
    void OnSceneChange(int, int) { Sync(); }

    /// As of the last `Sync`.
    int Count(RedpointType type) const { return m_Counts.at(type); }

protected:
    void OnCreated() override { instance = this; }

private:
    static void OnCoreChanged();

    std::array<int, RedpointType::MAX> m_Counts{};
};
