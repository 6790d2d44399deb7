#pragma once

#include <cstdint>

#include "core_api/enums/FreeGoState.h"

/// Decides, for one march on the map, which parts of its overlay show and which command buttons it offers. The
/// answers are the object's own flag records, overwritten by the next decision of the same kind; a rule that keeps the
/// overlay as it is leaves the flags of the previous decision.
class GalaxyStates {
public:
    /// Whose march it is, as far as commands go.
    enum class ViewSide { SELF = 0, ALLY = 1, OTHER = 2 };

    struct GalaxyUITroopInfoStates {
        bool m_ShowSimpleInfo = false;
        bool m_ShowDetailInfo = false;
        bool m_ShowFightingInfo = false;
        bool m_ShowDefeatedInfo = false;
        bool m_ShowTimeInfo = false;
        bool m_ShowMenuBtnInfo = false;
        bool operator==(const GalaxyUITroopInfoStates&) const = default;
    };

    struct GalaxyBtnStates {
        bool m_ShowCamp = false;
        bool m_ShowAttack = false;
        bool m_ShowBack = false;
        bool m_ShowDetect = false;
        bool m_ShowRally = false;
        bool m_ShowReinforce = false;
        bool m_ShowBARAtk = false;  ///< The map's action menu for attacking a monster, in place of the ring.
        bool operator==(const GalaxyBtnStates&) const = default;
    };

    /// Clears both flag records.
    void SetUp();

    /// Also kept as the last side.
    ViewSide GetViewSide(int64_t ownerID);
    ViewSide LastViewSide() const { return m_ViewSide; }

    const GalaxyUITroopInfoStates& GetGalaxyUITroopInfoStates(FreeGoState state, int shipCount, bool isSelected,
                                                              bool isFighting, TroopType troopType);
    const GalaxyUITroopInfoStates& GetSelectedGalaxyUITroopInfoStates(FreeGoState state, int shipCount, bool isFighting,
                                                                      TroopType troopType);
    const GalaxyUITroopInfoStates& GetUnSelectedGalaxyUITroopInfoStates(FreeGoState state, int shipCount,
                                                                        bool isFighting, TroopType troopType);

    /// On a hunter map one rule holds for every side.
    const GalaxyBtnStates& GetGalaxyBtnStates(FreeGoState state, ViewSide side, int shipCount, bool hasRallyID,
                                              TroopType troopType, bool isInHunterMap);
    const GalaxyBtnStates& GetSelfSideGalaxyBtnStates(FreeGoState state, int shipCount, bool hasRallyID,
                                                      TroopType troopType);
    const GalaxyBtnStates& GetAllySideGalaxyBtnStates(FreeGoState state, int shipCount, bool hasRallyID,
                                                      TroopType troopType);
    const GalaxyBtnStates& GetOtherSideGalaxyBtnStates(FreeGoState state, int shipCount, bool hasRallyID,
                                                       TroopType troopType);
    const GalaxyBtnStates& GetGalaxyBtnStatesInHunterMao(bool isSelf, FreeGoState state);

private:
    ViewSide m_ViewSide = ViewSide::OTHER;
    GalaxyUITroopInfoStates m_GalaxyUITroopInfoStates;
    GalaxyBtnStates m_GalaxyBtnStates;
};
