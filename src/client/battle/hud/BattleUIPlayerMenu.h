#pragma once

#include <string>
#include <vector>

#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

/// The line-up window of the opening: each side's captain skills, the two names and the mask that hands over to the
/// battle.
class BattleUIPlayerMenu : public engine::Component {
public:
    /// Shows the window with the skill ids of each side's main fleet and of its support.
    void PlayAnim(const std::vector<int>& mine, const std::vector<int>& mineSupport, const std::vector<int>& enemy,
                  const std::vector<int>& enemySupport);
    void SetPlayerName(const Maybe<std::string>& atkPlayerName, const Maybe<std::string>& defPlayerName);
    /// The mask that closes the window and opens the battle.
    Task PlaySwitchMask();
};
