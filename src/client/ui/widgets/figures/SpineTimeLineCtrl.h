#pragma once

#include <vector>

#include "platform/animation/Timeline.h"
#include "platform/render/effects/Particles.h"
#include "platform/scene/Component.h"

/// On the template of a lord's figure: the timelines of its entrance, its idling and its exit.
class SpineTimeLineCtrl : public engine::Component {
public:
    void PlayStart(bool isLeft) { (isLeft ? start_L : start_R)->Play(); }
    void PlayLoop();
    void PlayEnd(bool isLeft);
    /// Takes the particles out of the picture, for a locked figure.
    void HideEffect();

private:
    Ref<engine::Timeline> start_L, start_R, loop, end_L, end_R;
    std::vector<Ref<engine::Particles>> spine_particle_list;
    FIELDS(start_L, start_R, loop, end_L, end_R, spine_particle_list);
};

/// The same on a captain's.
class HeroPageTimeLineCtrl : public SpineTimeLineCtrl {};
