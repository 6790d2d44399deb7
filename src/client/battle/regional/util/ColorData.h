#pragma once

#include "client/battle/regional/records/ActionData.h"
#include "platform/scene/Component.h"

/// The three colours of a marker by how its unit stands to the viewer; the scene sets them.
class ColorData : public engine::Component {
public:
    Color ColorOf(FriendType side) const;

    Color selfColor = Color::White();
    Color allyColor = Color::White();
    Color enemyColor = Color::White();

private:
    FIELDS(selfColor, allyColor, enemyColor);
};
