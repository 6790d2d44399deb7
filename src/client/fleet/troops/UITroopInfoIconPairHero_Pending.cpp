#include "client/fleet/troops/UITroopInfoIconPairHero.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UITroopInfoIconPairHero);

void UITroopInfoIconPairHero::SetUp() {
    NotBuilt("UITroopInfoIconPairHero::SetUp");
}

void UITroopInfoIconPairHero::SetBgSpirte(int, int) {
    NotBuilt("UITroopInfoIconPairHero::SetBgSpirte");
}

void UITroopInfoIconPairHero::SetFrameSprite(int, int) {
    NotBuilt("UITroopInfoIconPairHero::SetFrameSprite");
}

void UITroopInfoIconPairHero::SetIconPair(std::string_view, std::string_view) {
    NotBuilt("UITroopInfoIconPairHero::SetIconPair");
}
