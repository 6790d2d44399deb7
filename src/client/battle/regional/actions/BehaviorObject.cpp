/*
 * Plays an object's actions from two lists, the sequence first and the parallel list second in
 * each tick. A finished action stays in its list until the following tick, which removes it and
 * calls its Destory. In the sequence the successor starts in that same tick, and an unfinished
 * head may absorb the move behind it.
 */
#include "client/battle/regional/actions/BehaviorObject.h"

#include "client/battle/regional/actions/MotionActions.h"

void BehaviorObject::Destory() {
    Clear();
    if (GetNode()) GetNode()->Destroy();
}

void BehaviorObject::Clear() {
    for (auto* list : {&_seqActionMgr, &_parallelActionMgr}) {
        while (!list->empty()) {
            const ActionPtr action = list->front();
            // Taken out before Destory runs, while the local pointer keeps the action alive.
            list->erase(list->begin());
            action->Destory();
        }
    }
    _seqMade = _parallelMade = false;
}

void BehaviorObject::Tick(float time) {
    TickSequenceAction(time);
    TickParallelAction(time);
}

bool BehaviorObject::bBevFinished() const {
    // Asking GetActionMgr for a list marks it as made, even if nothing is added.
    if (!_seqMade || !_parallelMade) return true;
    return _seqActionMgr.empty() && _parallelActionMgr.empty();
}

std::vector<ActionPtr>& BehaviorObject::GetActionMgr(ActionBehavior behavior) {
    if (behavior == ActionBehavior::eParallel) {
        _parallelMade = true;
        return _parallelActionMgr;
    }
    if (behavior == ActionBehavior::eSequence) _seqMade = true;
    return _seqActionMgr;
}

void BehaviorObject::AddAction(ActionBehavior behavior, ActionPtr action) {
    if (action) GetActionMgr(behavior).push_back(std::move(action));
}

void BehaviorObject::TickSequenceAction(float deltaTime) {
    if (_seqActionMgr.empty()) return;
    if (_seqActionMgr.front()->State() == ActionState::Finished) {
        const ActionPtr done = _seqActionMgr.front();
        _seqActionMgr.erase(_seqActionMgr.begin());
        done->Destory();
    }
    if (_seqActionMgr.empty()) return;
    const ActionPtr head = _seqActionMgr.front();
    head->Tick(deltaTime);
    if (head->State() != ActionState::Finished) MergeSequenceAction();
}

void BehaviorObject::TickParallelAction(float deltaTime) {
    for (std::size_t i = 0; i < _parallelActionMgr.size();) {
        // The index and the copied pointer stay valid if the action's tick adds to this list; an
        // action added so is ticked in the same pass.
        const ActionPtr action = _parallelActionMgr[i];
        if (action->State() == ActionState::Finished) {
            _parallelActionMgr.erase(_parallelActionMgr.begin() + static_cast<std::ptrdiff_t>(i));
            action->Destory();
            continue;
        }
        action->Tick(deltaTime);
        ++i;
    }
}

void BehaviorObject::MergeSequenceAction() {
    while (_seqActionMgr.size() >= 2) {
        const ActionPtr& head = _seqActionMgr[0];
        const ActionPtr& second = _seqActionMgr[1];
        if (!head->ActionData() || !second->ActionData()) return;
        const BActionData& first = *head->ActionData();
        const BActionData& next = *second->ActionData();
        // Frames must be consecutive: a head of frame 10 takes a move of frame 11 but not of 12.
        if (first.eAction != ActionType::eMove || next.eAction != ActionType::eMove || next.fps != first.fps + 1)
            return;
        const Shared<MoveAction> move = head.As<MoveAction>();
        const Shared<MoveData> nextMove = second->ActionData().As<MoveData>();
        if (!move || !nextMove) return;
        move->ResetActionData(*nextMove);
        // The reference points into the list, so a copy must outlive the erase. Destory comes last
        // because it clears the record that ResetActionData reads.
        const ActionPtr merged = second;
        _seqActionMgr.erase(_seqActionMgr.begin() + 1);
        merged->Destory();
    }
}
