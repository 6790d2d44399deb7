#pragma once

#include "client/galaxy/animations/TweenLists.h"
#include "platform/scene/Component.h"

/// The looping animation of a fleet gathering at a field, played by the tweeners below its node.
class GalaxyTroopCollectingAnim : public engine::Component {
public:
    void InitObjs() { m_Lists.Gather(GetNode()); }
    void Play();
    void ReTween() { Play(); }
    /// Stops it at the end of its curves.
    void SetStateToFinish();

private:
    TweenLists m_Lists;
};
