#pragma once

#include "client/core_bridge/records/TroopInfo.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

/// What a troop is chosen for.
enum class Format_Enter_Type { Map_Defence = 6 };

/// The shared page on which the player picks the ships and captains of a troop.
class UI_Format_Select_Page : public engine::Component {
public:
    void RegisterDone_CB(Action<const TroopInfo&> done);
    void SetEnterType(Format_Enter_Type type);
    /// Without its title bar, with that many troop slots.
    void OpenSelectPageFromRally(int slots);
};
