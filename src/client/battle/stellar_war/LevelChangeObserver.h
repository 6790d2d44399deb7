#pragma once

#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

/// Switches a part of an object, or runs the events that the scene binds, as the camera's distance level enters or
/// leaves a range.
class LevelChangeSetter : public engine::Component {
public:
    /// Runs the enable or the disable event, or without listeners switches its own node; then the level event when
    /// the level changed.
    void Notify(bool isOn, int level);

    int LevelStart = 0;
    int LevelEnd = 0;
    Event<> m_CallbackEnable;
    Event<> m_CallbackDisable;
    Event<int> m_CallbackLevel;
    int CurrLevel = -1;
    bool CurrSwitch = true;

private:
    FIELDS(LevelStart, LevelEnd, m_CallbackEnable, m_CallbackDisable, m_CallbackLevel);
};

/// A group's setters, each on between its two levels (`m_LevelEnd` to `m_LevelStart`, both included).
class LevelChangeObserver : public engine::Component {
public:
    void Notify(int level);
    void AddSetterSetting(const Ref<LevelChangeSetter>& setter, int levelStart, int levelEnd);

    std::vector<Ref<LevelChangeSetter>> m_Setters;
    std::vector<int> m_LevelStart;
    std::vector<int> m_LevelEnd;

private:
    FIELDS(m_Setters, m_LevelStart, m_LevelEnd);
};
