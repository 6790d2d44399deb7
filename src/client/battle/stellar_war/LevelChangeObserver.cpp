/*
 * Switches setters on and off by level: the observer tests the level against each setter's range,
 * and the setter acts on the result.
 */
#include "client/battle/stellar_war/LevelChangeObserver.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(LevelChangeSetter);
REGISTER_COMPONENT(LevelChangeObserver);

void LevelChangeSetter::Notify(bool isOn, int level) {
    Event<>& change = isOn ? m_CallbackEnable : m_CallbackDisable;
    // Listeners replace the default of switching the node itself.
    if (change.Count() > 0)
        change();
    else
        GetNode()->SetActive(isOn);
    CurrSwitch = isOn;
    if (level == CurrLevel) return;
    if (m_CallbackLevel.Count() > 0) m_CallbackLevel(level);
    CurrLevel = level;
}

void LevelChangeObserver::Notify(int level) {
    for (std::size_t i = 0; i < m_Setters.size(); ++i) {
        if (!m_Setters[i]) continue;
        // The start is the upper bound: with start 5 and end 2, level 3 is on and level 6 is off.
        const bool on =
            i < m_LevelEnd.size() && i < m_LevelStart.size() && m_LevelEnd[i] <= level && level <= m_LevelStart[i];
        m_Setters[i]->Notify(on, level);
    }
}

void LevelChangeObserver::AddSetterSetting(const Ref<LevelChangeSetter>& setter, int levelStart, int levelEnd) {
    m_Setters.push_back(setter);
    m_LevelStart.push_back(levelStart);
    m_LevelEnd.push_back(levelEnd);
}
