/*
 * Hands the whole list to UIUtility in one call, with the opposite of isInvert.
 */
#include "client/ui/widgets/motion/TweenPlayer.h"

#include "client/ui/widgets/layout/UIUtility.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(TweenPlayer, {"Play", &TweenPlayer::Play});

void TweenPlayer::Play() {
    UIUtility::Instance().PlayTween(uiTweeners, !isInvert);
}
