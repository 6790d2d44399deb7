/*
 * Collects a weapon's target notices and unit notices into one list of strings, so that a test can
 * check both their order and, through Count, how often each came.
 */
#pragma once

#include <string>
#include <vector>

#include "client/battle/weapons/Weapon.h"

/// What a weapon told, in order, as the units that armed it would hear it.
struct Notices {
    std::vector<std::string> heard;

    // The callbacks keep this object's address, so it must stay alive and in place for as long as
    // the weapon may raise a notice.
    void Arm(Weapon& weapon) {
        weapon.m_StartTargetNotice += Action<>::Ownerless([this] { heard.push_back("target start"); });
        weapon.m_HitTargetNotice += Action<Weapon::HitDetail, Vec3>::Ownerless([this](Weapon::HitDetail hit, Vec3) {
            heard.push_back(fmt::format("hit {} {}", hit.UnitID, hit.WeaponDataID));
        });
        weapon.m_EndTargetNotice += Action<int, int>::Ownerless([this](int, int) { heard.push_back("target end"); });
        weapon.SetUnitNotice(Action<>::Ownerless([this] { heard.push_back("owner start"); }),
                             Action<int>::Ownerless([this](int) { heard.push_back("owner end"); }),
                             Action<int>::Ownerless([this](int) { heard.push_back("owner shot end"); }));
    }
    int Count(const std::string& notice) const { return static_cast<int>(std::ranges::count(heard, notice)); }
};
