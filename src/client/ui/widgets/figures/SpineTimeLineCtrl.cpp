/*
 * Plays a figure's timelines, stopping what came before. PlayLoop stops both entrances, as it is
 * not told which side was used.
 */
#include "client/ui/widgets/figures/SpineTimeLineCtrl.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Layers.h"

REGISTER_COMPONENT(SpineTimeLineCtrl);
REGISTER_COMPONENT(HeroPageTimeLineCtrl);

void SpineTimeLineCtrl::PlayLoop() {
    start_L->Stop();
    start_R->Stop();
    loop->Play();
}

void SpineTimeLineCtrl::PlayEnd(bool isLeft) {
    loop->Stop();
    (isLeft ? end_L : end_R)->Play();
}

// Moves the particles to a layer other than the one the stage's camera draws.
void SpineTimeLineCtrl::HideEffect() {
    for (const Ref<engine::Particles>& effect : spine_particle_list)
        effect->GetNode()->SetLayer(engine::LayerNamed("Effect"));
}
