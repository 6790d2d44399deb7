/*
 * Carries an action through its life and builds actions from records. MakeAction picks the class
 * by the record's type and passes object and record to Init; after that the owner's ticks drive
 * the action, with Inited on the first and Excute once delayTime is reached. Destory drops the
 * record but keeps the object, so subclasses can still restore the object afterwards.
 * GetActionBehavior decides whether an action waits its turn or runs beside others.
 */
#include "client/battle/regional/actions/BaseAction.h"

#include "client/battle/regional/actions/BehaviorObject.h"
#include "client/battle/regional/actions/CombatActions.h"
#include "client/battle/regional/actions/MotionActions.h"
#include "client/battle/regional/objects/BattleObject.h"
#include "client/core_bridge/Debuger.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

bool BaseAction::Init(Ref<BattleObject> battleObject, ActionRecord data) {
    m_object = std::move(battleObject);
    _data = std::move(data);
    m_excuteTime = 0;
    m_actionState = ActionState::Inited;
    return true;
}

// The tick's time is added before the tests: with delayTime 0.5, time 1 and ticks of 0.4, Excute
// runs at 0.8 and 1.2, and the latter tick finishes the action.
void BaseAction::Tick(float time) {
    if (m_actionState == ActionState::Finished) return;
    if (m_actionState == ActionState::Inited) {
        Inited();
        // Inited may already have called Finish, a state that must not be overwritten.
        if (m_actionState == ActionState::Inited) m_actionState = ActionState::Excuting;
    }
    m_excuteTime += time;
    if (_data && m_excuteTime >= _data->delayTime) Excute(time);
    // Tested after Excute, so a record whose delay and time are both 0 still runs once.
    if (_data && m_excuteTime >= _data->time) m_actionState = ActionState::Finished;
}

// A second call finds no record and just resets the time.
void BaseAction::Destory() {
    if (_data) {
        _data->Clear();
        _data = nullptr;
    }
    m_excuteTime = 0;
}

void BActionTakeActions::AddActions(const Ref<BehaviorObject>& battleObject) {
    if (!_data || !battleObject) return;
    const Shared<BActionDataTakeActions> carrier = _data.As<BActionDataTakeActions>();
    if (!carrier) return;
    // One list serves all carried records: under a create record even carried moves go to the
    // parallel list, where moves are not merged.
    const ActionBehavior list = ActionFactory::GetActionBehavior(_data->eAction);
    for (const ActionRecord& record : carrier->takeActions)
        battleObject->AddAction(list, ActionFactory::MakeAction(battleObject.As<BattleObject>(), record));
}

namespace {

template <class Action>
ActionPtr Make() {
    return MakeShared<Action>();
}

}  // namespace

ActionPtr ActionFactory::MakeAction(Ref<BattleObject> battleObject, const ActionRecord& data) {
    ActionPtr action;
    switch (data->eAction) {
        case ActionType::eCreate: action = Make<CreateAction>(); break;
        case ActionType::eMove: action = Make<MoveAction>(); break;
        case ActionType::eRotation: action = Make<RotationAction>(); break;
        case ActionType::eAttack: action = Make<AttackAction>(); break;
        case ActionType::eBeAttacked: action = Make<BeAttackAction>(); break;
        case ActionType::eDead: action = Make<DeadAction>(); break;
        case ActionType::eUpdateHp: action = Make<HpUpdateAction>(); break;
        case ActionType::eBuff: action = Make<BaseBuffAction>(); break;
        case ActionType::eSkill: action = Make<SkillAction>(); break;
        case ActionType::eLock: action = Make<LockAction>(); break;
        case ActionType::eRevoke: action = Make<RevokeAction>(); break;
        // AddAction ignores the null, so an unknown kind is skipped and the rest of a batch still
        // runs.
        default: Debuger::LogWarning(engine::Concat("不存在的动作id ", NameOf(data->eAction))); return nullptr;
    }
    action->Init(std::move(battleObject), data);
    return action;
}

ActionBehavior ActionFactory::GetActionBehavior(ActionType type) {
    switch (type) {
        case ActionType::eMove:
        case ActionType::eStandAttack:
        case ActionType::eDead:
        case ActionType::eSkill: return ActionBehavior::eSequence;
        case ActionType::eCreate:
        case ActionType::eRotation:
        case ActionType::eAttack:
        case ActionType::eBeAttacked:
        case ActionType::eUpdateHp:
        case ActionType::eBuff:
        case ActionType::eLock:
        case ActionType::eRevoke: return ActionBehavior::eParallel;
        default:
            Debuger::LogWarning(engine::Concat("不存在的动作类型 ", NameOf(type)));
            return ActionBehavior::eSequence;
    }
}
