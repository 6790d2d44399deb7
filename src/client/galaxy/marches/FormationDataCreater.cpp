/*
 * Puts a preview ship into a formation slot and keeps it matched to the slot. OnStarted clones the
 * template and sets up its controller once; FollowSlot then copies the position and any new ship
 * number, and does nothing if the clone or controller is missing.
 */
#include "client/galaxy/marches/FormationDataCreater.h"

#include <algorithm>

#include "client/tools/galaxy/GalaxySpriteUnitController.h"
#include "client/tools/galaxy/TestGalaxyMain.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

REGISTER_COMPONENT(FormationSlotData);
REGISTER_COMPONENT(FormationGroupData);
REGISTER_COMPONENT(FormationData);
REGISTER_COMPONENT(FormationDataCreater);

void FormationSlotData::OnStarted() {
    if (!m_UnitPrefab) return;
    m_UnitObj = m_UnitPrefab->Clone();
    m_UnitCtrl = m_UnitObj->GetComponent<GalaxySpriteUnitController>();
    if (!m_UnitCtrl) return;
    m_UnitCtrl->SetUp();
    m_UnitCtrl->SetUnitID(m_TestShip);
    const Ref<Node> group = GetNode()->Parent();
    m_UnitCtrl->SetRootTransform(group ? group->Parent() : nullptr);
    ApplyGalleryScale();
}

void FormationSlotData::FollowSlot() {
    if (!m_UnitObj || !m_UnitCtrl) return;
    m_UnitObj->SetPosition(GetNode()->Position());
    if (m_UnitCtrl->UnitID() != m_TestShip) m_UnitCtrl->SetUnitID(m_TestShip);
    ApplyGalleryScale();
}

void FormationSlotData::ApplyGalleryScale() const {
    const Ref<TestGalaxyMain>& gallery = TestGalaxyMain::m_Instance;
    if (!gallery) return;
    const auto found = std::ranges::find(gallery->m_GenerateShips, m_TestShip, &TestShipData::shipID);
    // A scaleRate of 150 gives a scale of 1.5 on all axes. A ship that isn't in the gallery's list
    // leaves the scale as it was.
    if (found != gallery->m_GenerateShips.end()) m_UnitObj->SetLocalScale(Vec3::One() * (found->scaleRate / 100.0f));
}
