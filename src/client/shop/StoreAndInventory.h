#pragma once

#include "platform/scene/Component.h"

/// The bag: every item the player holds, in five tabs by kind, to use one, several or a box at a time.
class StoreAndInventory : public engine::Component {
public:
    /// The message that the answer to an item use needs: a shield while fleets are out, or busy fleets.
    static void UseShieldCheck(int result);
};
