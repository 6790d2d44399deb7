#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class FormationScriptableObject;
class GalaxySpriteUnitController;

/// One slot of a formation being laid out: its node's place is the slot's, and it names the ship shown there. When
/// its scene starts it puts a sprite ship of that picture set in the slot, turning with the formation (the slot's
/// grandparent) and scaled as the ship gallery scales the set, and keeps it there every frame.
class FormationSlotData : public engine::Component {
public:
    Color m_Color = Color::White();
    /// The template of the ship that stands in the slot while the layout is drawn.
    Ref<Node> m_UnitPrefab;
    int m_TestShip = 0;
    Ref<Node> m_UnitObj;
    Ref<GalaxySpriteUnitController> m_UnitCtrl;

    /// Moves the preview to the slot, changes its pictures when the test ship changed, and scales it again.
    void FollowSlot();

    FIELDS(m_Color, m_UnitPrefab, m_TestShip);

protected:
    void OnStarted() override;
    void OnFrame() override { FollowSlot(); }

private:
    void ApplyGalleryScale() const;
};

/// A group of slots of a formation being laid out; its slots are its children.
class FormationGroupData : public engine::Component {
public:
    Color m_Color = Color::White();
    Vec3 m_GroupSize{50, 50, 50};
    std::vector<Ref<FormationSlotData>> m_FormationSlotDatas;

    FIELDS(m_Color, m_GroupSize, m_FormationSlotDatas);
};

/// A formation being laid out, in blocks of `m_BlockSize`; its groups are its children.
class FormationData : public engine::Component {
public:
    int m_BlockSize = 40;
    int m_LimitBlockCount = 6;
    Color m_Color = Color::White();
    Vec3 m_FormationSize{500, 500, 500};
    std::vector<Ref<FormationGroupData>> m_FormationGroupDatas;

    /// How far its marks reach from its origin: the block size times the most blocks.
    float Reach() const { return static_cast<float>(m_BlockSize * m_LimitBlockCount); }

    FIELDS(m_BlockSize, m_LimitBlockCount, m_Color, m_FormationSize, m_FormationGroupDatas);
};

/// The root of a scene in which a designer lays out formations by hand. The layouts that the map loads are made by
/// the content builder from assets/formations/, in the same form.
class FormationDataCreater : public engine::Component {
public:
    Ref<FormationScriptableObject> m_FormationAsset;
    std::vector<Ref<FormationData>> m_FormationDatas;

    FIELDS(m_FormationDatas);
};
