#pragma once

#include "platform/scene/Component.h"

namespace ui {
class TweenPosition;
class TweenRotation;
class TweenScale;
}  // namespace ui

/// One numbered place of the troop stage: the ship model that stands there, a mark for the next place to fill and
/// one for a filled place, and the smoke of a destroyed ship. A place counts as filled from the moment a ship is
/// asked for, before its model has arrived.
class Format_3D_Ship_Slot : public engine::Component {
public:
    void SetUp();
    /// Takes a designer ship id.
    void ShowShipModel(int shipInsID);
    void RemoveShip();
    void SetEmptyShip();
    void SetNextSpace();
    /// The smoke shows only when the next model arrives, so mark a place right after giving it its ship.
    void SetDestroy(bool yes);
    void ClearShipModel();
    void CloseAllSpace();
    /// 0 shows the next-place mark, 1 the filled mark with the ship's entry; anything else only hides both.
    void StartIconSpaceTween(int index);
    void LoadModelAsync(const std::string& path);
    void ProcessLoadModel(Ref<engine::Object> obj);

    /// The designer ship id shown; 0 for an empty place.
    int ShipInsID() const { return _ShipInsID; }
    bool IsDestroy() const { return _IsDestroy; }
    Ref<Node> ShipModel() const { return _ShipModel; }
    bool IsNextSpaceShown() const;
    bool IsFilledMarkShown() const;
    bool IsDestroyEffectShown() const;

private:
    Ref<Node> AddMark(std::string_view name, bool excludeParticles);

    Ref<Node> _ShipTrans, _IconTrans, _UITrans;
    Ref<ui::TweenPosition> _ShipTransTweenPos;
    Ref<ui::TweenRotation> _ShipTransTweenRon;
    Ref<Node> _IconSpace1;
    Ref<ui::TweenScale> _IconSpace1TweenScale, _IconSpace1GroupTweenScale;
    Ref<Node> _IconSpace2;
    Ref<ui::TweenScale> _IconSpace2TweenScale;
    Ref<ui::TweenRotation> _IconSpace2GroupTweenRon;
    Ref<Node> _ShipModel;
    Ref<Node> _ShipDestroyEffect;
    int _ShipInsID = 0;
    bool _IsDestroy = false;
    /// Counts the model requests, so that an answer to an older one is dropped.
    int m_LoadSerial = 0;
};
