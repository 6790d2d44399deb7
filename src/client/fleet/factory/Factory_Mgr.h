#pragma once

/// The state that the ship factory's pages share.
class Factory_Mgr {
public:
    /// Tells the player that ships of a class, 1 to 4, are finished.
    static void ShowCompleteMsg(int listType, int shipInstance, int count);
};
