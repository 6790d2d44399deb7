#pragma once

#include <string>

/// The damage and defence figures of the design being made, from its hull and modules.
class ValueCal {
public:
    /// Each module kind of the design whose damage kind is 1 adds its damage once, whatever its count.
    static float ValueCal_DPS();
    /// The same for damage kind 2.
    static float ValueCal_DPS2();
    /// The hull's physical and optical defence; 0 without a hull row.
    static float ValueCal_DPS_DEF();
    static float ValueCal_DPS2_DEF();

    /// Two decimals with no digit before the point below 1 (".50", "12.35"); "0" when not above 0.
    static std::string DamageText(float value);
    /// The same followed by "%"; "0%" when not above 0.
    static std::string DefenceText(float value);
};
