#include "client/galaxy/GalaxyMain.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GalaxyMain);

void GalaxyMain::OnAwakeMe() {
    instance = this;
    m_IsInit = false;
}

void GalaxyMain::OnDestroyMe() {
    if (instance.Get() == this) instance = nullptr;
    INIT_GALAXY_VIEW_POS = {0, 0, 0};
    INIT_GALAXY_VIEW_MARCH_ID = 0;
}

void GalaxyMain::OnDisabled() {
    StopAllTasks();
}

void GalaxyMain::OnUpdate() {
    if (!m_IsInit) return;
}

void GalaxyMain::OnFixedUpdate() {
    if (!m_IsInit) return;
}
