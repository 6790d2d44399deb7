#pragma once

namespace core_api::game_state_type {
/// The core's state. At `RESP_DATA_END` all of the player's data has arrived.
enum GameStateType : int {
    LOGO = 0,
    LOGIN = 1,
    LOADING = 2,
    RESP_DATA_END = 3,
    GAMEING = 4,
    BATTLE = 5,
    EXIT = 6,
    TUTORIAL = 7,
};
}  // namespace core_api::game_state_type
using core_api::game_state_type::GameStateType;
