#pragma once

#include "client/battle/regional/records/ActionData.h"
#include "platform/base/Ref.h"

class BattleObject;
class BehaviorObject;

enum class ActionState : int32_t { Inited, Excuting, Finished };
enum class ActionBehavior : int32_t { eSequence, eParallel };

/// Plays one action record on the object that performs it. From its first tick, `Excute` runs at every tick once
/// `delayTime` has passed, and the action is finished once `time` has; its owner removes it at its next tick.
class BaseAction {
public:
    virtual ~BaseAction() = default;
    virtual bool Init(Ref<BattleObject> battleObject, ActionRecord data);
    virtual void Inited() {}
    virtual void Tick(float time);
    virtual void Excute(float /*deltaTime*/) {}
    /// Clears and drops the record.
    virtual void Destory();

    const ActionRecord& ActionData() const { return _data; }
    ActionState State() const { return m_actionState; }
    float ExcuteTime() const { return m_excuteTime; }

protected:
    template <class Record>
    Record& DataAs() const {
        return *_data.template As<Record>();
    }
    void Finish() { m_actionState = ActionState::Finished; }

    Ref<BattleObject> m_object;
    float m_excuteTime = 0;
    ActionState m_actionState = ActionState::Inited;
    ActionRecord _data;
};

using ActionPtr = Shared<BaseAction>;

/// An action whose record carries further records, which it hands to the object it made.
class BActionTakeActions : public BaseAction {
public:
    /// Every carried record becomes an action of `battleObject`, in the list of the outer record's type.
    virtual void AddActions(const Ref<BehaviorObject>& battleObject);
};

/// Turns records into actions, and says which list each kind runs in.
class ActionFactory {
public:
    /// None, with an error line, for a kind that no action plays.
    static ActionPtr MakeAction(Ref<BattleObject> battleObject, const ActionRecord& data);
    static ActionBehavior GetActionBehavior(ActionType type);
};
