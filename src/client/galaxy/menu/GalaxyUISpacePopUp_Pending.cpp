#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "platform/base/NotBuilt.h"

void GalaxyUISpacePopUp::setUP() {
    NotBuilt("GalaxyUISpacePopUp::setUP");
}

void GalaxyUISpacePopUp::CheckIsInFirstTutorial() {
    NotBuilt("GalaxyUISpacePopUp::CheckIsInFirstTutorial");
}

void GalaxyUISpacePopUp::RefreshPopObjData() {
    NotBuilt("GalaxyUISpacePopUp::RefreshPopObjData");
}

void GalaxyUISpacePopUp::RefreshPopObjPlayer(int64_t, const std::string&) {
    NotBuilt("GalaxyUISpacePopUp::RefreshPopObjPlayer");
}

void GalaxyUISpacePopUp::RefreshPopObjPlayerRes(const QueryUserDetailInfo&) {
    NotBuilt("GalaxyUISpacePopUp::RefreshPopObjPlayerRes");
}

void GalaxyUISpacePopUp::RefreshStellarInfo() {
    NotBuilt("GalaxyUISpacePopUp::RefreshStellarInfo");
}

void GalaxyUISpacePopUp::ShowAttackPirate(Ref<GalaxyMarchController>) {
    NotBuilt("GalaxyUISpacePopUp::ShowAttackPirate");
}

void GalaxyUISpacePopUp::ShowAttackUSEMonster(Ref<GalaxyMarchController>) {
    NotBuilt("GalaxyUISpacePopUp::ShowAttackUSEMonster");
}
