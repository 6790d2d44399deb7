#pragma once

#include "platform/scene/Component.h"

/// Turns a ship towards its target, banking into the turn, and moves it on: the fleet closing in on the base.
class BattleLookAtTarget : public engine::Component {
public:
    int level = 0;
    Ref<Node> target;
    float speed = 0.01f;

protected:
    void OnStarted() override { mTrans = GetNode(); }

private:
    void OnFrame() override;

    Ref<Node> mTrans;
    Vec3 dir;
    float mag = 0;

    FIELDS(level, target, speed);
};

/// Keeps an effect's forward axis pointing straight away from a target: the skill lines.
class BattleConnectLine : public engine::Component {
public:
    Ref<Node> m_Target;

private:
    void OnFrame() override;

    FIELDS(m_Target);
};
