#pragma once

#include <string>

#include "core_api/records/BattleRecords.h"
#include "platform/scene/Component.h"

struct UnitData;

/// One ship marker of a war group: its kind and power, its ring, point and range marks, the model under its slot,
/// and its death. The stellar war sets it up from a unit of the report, the base war from a unit's design row.
class StellarWarShipCtrl : public engine::Component {
public:
    static constexpr const char* kAttackColour = "#42EFFFFF";
    static constexpr const char* kDefenceColour = "#FF627FFF";

    /// The wars count ship kinds 0 to 3 where the designer rows say 1 to 4.
    static int KindOf(int rowShipType);
    /// The model of a design: the war template named by the row's model name, else the one of its kind.
    static std::string ModelPathOf(const UnitData& row);

    void SetShip(const WarUnit& unit, const Ref<Node>& prototypeShip);
    void SetShip2(int unitID, const UnitData& shipData);
    /// The markers' shared materials take the side's colour, which every marker that shares them shows.
    void SetAppearance(bool isBlue);
    void SetRingSwitch(bool isOn);
    /// Shrinks away over 0.3 s; it counts as dead at once.
    void SetDead();
    /// Explodes where it stands.
    void PlayDead();
    void OnAppear();
    void OnDisappear();

    Ref<Node> m_Ring;
    Ref<Node> m_Point;
    Ref<Node> m_Range;
    Ref<Node> m_Slot;
    bool m_Dead = false;
    int m_ShipType = 0;
    bool m_IsCanDead = false;
    int m_Power = 0;
    int m_ID = 0;

private:
    void ScaleMarks();
    void AddModel(const Ref<Node>& prototype);

    FIELDS(m_Ring, m_Point, m_Range, m_Slot);
};
