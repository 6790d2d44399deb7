#pragma once

#include "platform/scene/Component.h"

/// The camp choice of the troop scene: attack or defence. Neither choice leads anywhere yet.
class UI_Format_Type_Page : public engine::Component {
public:
    void Init();
    void AttackClick(Ref<Node> go);
    void DefenseClick(Ref<Node> go);

private:
    Ref<Node> Attack_Type, Defense_Type;
};
