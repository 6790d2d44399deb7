#pragma once

#include "core_api/records/LordRecords.h"
#include "platform/scene/Component.h"

class GalaxyMarchController;
class GalaxyUITroopMenuBtnInfo;

/// The menu that a tap on the map opens.
class GalaxyUISpacePopUp : public engine::Component {
public:
    void setUP();
    void CheckIsInFirstTutorial();
    void RefreshPopObjData();
    void RefreshPopObjPlayer(int64_t playerID, const std::string& playerName);
    void RefreshPopObjPlayerRes(const QueryUserDetailInfo& data);
    void RefreshStellarInfo();
    void ShowAttackPirate(Ref<GalaxyMarchController> marchCtrl);
    void ShowAttackUSEMonster(Ref<GalaxyMarchController> marchCtrl);

    /// The march buttons that it stands in for and follows.
    Ref<GalaxyUITroopMenuBtnInfo> m_FollowTMInfo;
};
