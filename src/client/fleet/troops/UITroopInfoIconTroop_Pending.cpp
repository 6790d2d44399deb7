/*
 * Registers the troop icon component and gives each of its five methods a body that only hands the
 * method's own name to NotBuilt, so no argument is read and no icon is changed here.
 */
#include "client/fleet/troops/UITroopInfoIconTroop.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UITroopInfoIconTroop);

void UITroopInfoIconTroop::SetUp() {
    NotBuilt("UITroopInfoIconTroop::SetUp");
}

void UITroopInfoIconTroop::SetIconTroopType(TroopInfoEnums::IconTroopType) {
    NotBuilt("UITroopInfoIconTroop::SetIconTroopType");
}

void UITroopInfoIconTroop::LoadIconHero(const FormatInfoHeroItemInfo&) {
    NotBuilt("UITroopInfoIconTroop::LoadIconHero");
}

void UITroopInfoIconTroop::RefreshIconHero(const FormatInfoHeroItemInfo&) {
    NotBuilt("UITroopInfoIconTroop::RefreshIconHero");
}

void UITroopInfoIconTroop::ShowPickObj(bool) {
    NotBuilt("UITroopInfoIconTroop::ShowPickObj");
}
