#pragma once

/// What a battle scene opened by itself, with no game round it, brings up for itself.
namespace battle_alone {

/// The core bridge, on a persistent object, with the designer tables read and the core's tables being fed, for a
/// screen of that height. False when the bridge cannot start.
bool StartCore(int screenHeight);

}  // namespace battle_alone
