#pragma once

#include "core_api/records/LordRecords.h"
#include "platform/scene/Component.h"

/// The menu that a tap on the map opens.
class GalaxyUISpacePopUp : public engine::Component {
public:
    void setUP();
    void CheckIsInFirstTutorial();
    void RefreshPopObjData();
    void RefreshPopObjPlayer(int64_t playerID, const std::string& playerName);
    void RefreshPopObjPlayerRes(const QueryUserDetailInfo& data);
    void RefreshStellarInfo();
};
