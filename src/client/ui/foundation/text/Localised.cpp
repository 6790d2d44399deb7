#include "client/ui/foundation/text/Localised.h"

#include "client/core_bridge/SysPlugin.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(Localised);

void Localised::OnEnabled() {
    SysPlugin::LanguageChanged += {this, &Localised::Refresh};
    Refresh();
}

void Localised::OnDisabled() {
    SysPlugin::LanguageChanged -= {this, &Localised::Refresh};
}

// A template that is shown by itself, with no game round it, keeps its sample text.
void Localised::Refresh() {
    if (SysPlugin::instance) GetNode()->FindInChildren<ui::Label>(true)->SetText(SysPlugin::Sys_GetTextData(m_TextId));
}
