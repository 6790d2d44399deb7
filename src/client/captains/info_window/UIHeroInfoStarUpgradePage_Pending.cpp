/*
 * Registers the star upgrade page as a scene component; its set-up and its page refresh do nothing
 * but pass their own names to NotBuilt.
 */
#include "client/captains/info_window/UIHeroInfoStarUpgradePage.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIHeroInfoStarUpgradePage);

void UIHeroInfoStarUpgradePage::SetUp() {
    NotBuilt("UIHeroInfoStarUpgradePage::SetUp");
}

void UIHeroInfoStarUpgradePage::SetHeroStage(Ref<UIHeroInfoHeroStage>) {
    NotBuilt("UIHeroInfoStarUpgradePage::SetHeroStage");
}

void UIHeroInfoStarUpgradePage::SetStarUpgradePage() {
    NotBuilt("UIHeroInfoStarUpgradePage::SetStarUpgradePage");
}
