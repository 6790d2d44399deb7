/*
 * Restarts the scale, rotation and position tweeners below its node, or freezes them at time 1,
 * gathering them first if needed.
 */
#include "client/galaxy/animations/GalaxyTroopCollectingAnim.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GalaxyTroopCollectingAnim);

void GalaxyTroopCollectingAnim::Play() {
    InitObjs();
    TweenLists::Play(m_Lists.listScale, true);
    TweenLists::Play(m_Lists.listRot, true);
    TweenLists::Play(m_Lists.listPos, true);
}

void GalaxyTroopCollectingAnim::SetStateToFinish() {
    InitObjs();
    m_Lists.Snap(1, 1, 1);
}
