#pragma once

#include <vector>

#include "client/battle/regional/actions/BaseAction.h"
#include "platform/scene/Component.h"

/// Anything that runs actions in the regional battle: one list that plays its actions one at a time, in order, and
/// one that plays them all at once. Its owner ticks it.
class BehaviorObject : public engine::Component {
public:
    virtual void Init() {}
    /// Clears, then destroys the node.
    virtual void Destory();
    /// Destroys every action.
    virtual void Clear();
    virtual void Tick(float time);

    /// True while neither list holds an action, finished ones included, or a list was never made.
    bool bBevFinished() const;
    std::vector<ActionPtr>& GetActionMgr(ActionBehavior behavior);
    void AddAction(ActionBehavior behavior, ActionPtr action);
    void TickSequenceAction(float deltaTime);
    void TickParallelAction(float deltaTime);
    /// A move of the next frame joins the move at the head of the sequence, so that the ship never stops between.
    void MergeSequenceAction();

private:
    std::vector<ActionPtr> _seqActionMgr;
    std::vector<ActionPtr> _parallelActionMgr;
    bool _seqMade = false;
    bool _parallelMade = false;
};
