#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Material;
class ModelView;
}  // namespace engine
namespace ui {
class Label;
class Sprite;
class TweenAlpha;
}  // namespace ui

/// The security centre's picture of the base as three defence areas: the numbered marks of the troops on each
/// area's drop points, the ring of each area, and per area the attacking and defending power, the troops on their way
/// and the conflict point, from the base's war report.
///
/// It lives on the defence page's "Zone/Right". The rings and the conflict points stand in the 3D part beside the
/// interface, "3D_zone" under the scene's top node, which the page shows and hides with itself.
class Def_Setting_Zone : public engine::Component {
public:
    static constexpr int kAreas = 3;
    static constexpr int kSlots = 7;
    static constexpr Color COLOR_ALLY = Color::Bytes(61, 120, 228, 255);
    static constexpr Color COLOR_ENEMY = Color::Bytes(255, 95, 64, 255);

    static inline Ref<Def_Setting_Zone> _Instance;

    /// Looks up only what is still missing, so it may run again.
    void _Init();
    void Create();
    /// Places or takes out a troop's mark; a troop stands in one area at most.
    void _Set_Troop_In_Area(int troopIndex, int area, bool set);
    /// A free drop point of the area, at random; any point when all are taken.
    int _GetRandomSlotIndex(int area) const;
    void _Set_Area_Material(int area);
    void _Refresh(std::span<const int> value, std::span<const int> selfTroopNum, std::span<const int> selfPower);
    void SetUIColor(bool bAlly);
    void SetLabelPower(int area, int valueAtk, int valueDef);
    void SetMovingArrow(int areaIndex, std::span<const int> value);
    void SetArrivalArrow(int areaIndex, std::span<const int> value);
    void SetConflictPoint(int areaIndex, int atkPower, int defPower);
    void OnClickHintAtk(Ref<Node> go, bool bPress);
    void OnClickHintDef(Ref<Node> go, bool bPress);
    void _TweenAplha_BattleInfo();
    /// Whether the troop belongs to the home defence that the core last reported, not whether its mark shows.
    static bool IsIn_TroopList(int idx);

    const std::array<std::array<int, kSlots>, kAreas>& TroopList() const { return _TroopList; }
    /// The ring looks: none, under the finger, holding troops.
    std::array<Ref<engine::Material>, 3> rssRingMaterial{};
    std::array<Ref<engine::ModelView>, kAreas> listObjZone1{};
    Vec2 posDragMark{};
    Ref<Node> _3D_Root;

private:
    void OnStarted() override;
    void FitZoneCamera();
    void OnHint(Ref<Node> go, bool bPress, bool attack);
    Ref<Node> Slot(int area, int slot) const;

    std::array<Ref<engine::ModelView>, kAreas> listObjZone2{};
    std::array<std::array<int, kSlots>, kAreas> _TroopList{};
    std::array<std::array<Ref<ui::Sprite>, 2>, kAreas> listIconValue{};
    std::array<std::array<Ref<ui::Label>, 2>, kAreas> listLabelValue{};
    std::array<std::array<Ref<ui::Label>, 2>, kAreas> listTroopNum{};
    std::array<std::array<Ref<Node>, 2>, kAreas> listObjMovingPower{};
    std::array<Ref<ui::TweenAlpha>, kAreas> _TweenAlpha_BattleInfo{};
    std::array<Ref<Node>, kAreas> listConflictPoint{};
    std::vector<std::vector<Ref<Node>>> listMarkSlot;
    Ref<Node> objZoneStep1;
    Ref<Node> objZoneStep2;
    bool m_RingsFound = false;
    bool m_LabelsFound = false;
};
