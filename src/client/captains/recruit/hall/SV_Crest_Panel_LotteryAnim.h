#pragma once

#include "platform/scene/Component.h"

class HeroClub_3D;

/// The reveal's link to the hall's ship flights.
class SV_Crest_Panel_LotteryAnim : public engine::Component {
public:
    void SetUp() {}
    void ResetAnim();
    void PlayShipAnim(int idx, int count);

private:
    Ref<HeroClub_3D> Stage();

    Ref<HeroClub_3D> ShipAnim;
};
