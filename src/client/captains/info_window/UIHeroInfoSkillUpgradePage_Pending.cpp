/*
 * Registers the page component and gives its methods bodies that do no page work: each passes its
 * own qualified name to NotBuilt, and the stage and show arguments are ignored.
 */
#include "client/captains/info_window/UIHeroInfoSkillUpgradePage.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIHeroInfoSkillUpgradePage);

void UIHeroInfoSkillUpgradePage::SetUp() {
    NotBuilt("UIHeroInfoSkillUpgradePage::SetUp");
}

void UIHeroInfoSkillUpgradePage::SetHeroStage(Ref<UIHeroInfoHeroStage>) {
    NotBuilt("UIHeroInfoSkillUpgradePage::SetHeroStage");
}

void UIHeroInfoSkillUpgradePage::SetSkillUpgradePage() {
    NotBuilt("UIHeroInfoSkillUpgradePage::SetSkillUpgradePage");
}

void UIHeroInfoSkillUpgradePage::ShowAwakeSkilUnlockFx(bool) {
    NotBuilt("UIHeroInfoSkillUpgradePage::ShowAwakeSkilUnlockFx");
}
