/*
 * Gives every marker below this node a ship picture and lets it chase the marker at the marker's
 * own speed. OnStarted fills two lists in step, and OnFrame measures the real time passed and
 * hands it to MoveShips, which pairs the lists by index.
 */
#include "client/tools/galaxy/TestGalaxyTroop.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/tools/galaxy/GalaxySpriteUnitController.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(TestShipInfo);
REGISTER_COMPONENT(TestGalaxyTroop);

void TestGalaxyTroop::OnStarted() {
    const Ref<Node> prefab = ResourcesLoader::Instance()->GetAssetObject<Node>(m_ShipUnit);
    if (!prefab) return engine::Log::Warning("[TestGalaxyTroop] No ship template {}", m_ShipUnit);
    for (const Ref<TestShipInfo>& marker : GetNode()->FindAllInChildren<TestShipInfo>(true)) {
        const Ref<Node> made = prefab->Clone();
        made->SetPosition(marker->GetNode()->Position());
        made->SetLocalScale(Vec3::One() * marker->scale);
        const Ref<GalaxySpriteUnitController> ship = made->GetComponent<GalaxySpriteUnitController>();
        if (!ship) continue;
        ship->SetUp();
        ship->SetUnitID(marker->m_ShipID);
        // The heading comes from the marker's parent, so turning the marker itself does not turn
        // the ship.
        ship->SetRootTransform(marker->GetNode()->Parent());
        // Both lists grow together, after the last test that can skip a marker, so that one index
        // always means one pair.
        m_TestShipInfo.push_back(marker);
        m_ShipCtrls.push_back(ship);
    }
}

void TestGalaxyTroop::OnFrame() {
    const double now = engine::Time::Real();
    const double step = now - m_CacheRealtime;
    m_CacheRealtime = now;
    MoveShips(static_cast<float>(step));
}

void TestGalaxyTroop::MoveShips(float timeStep) {
    for (std::size_t i = 0; i < m_ShipCtrls.size() && i < m_TestShipInfo.size(); ++i) {
        const Ref<GalaxySpriteUnitController>& ship = m_ShipCtrls[i];
        const Ref<TestShipInfo>& marker = m_TestShipInfo[i];
        if (!ship || !marker) continue;
        const Vec3 from = ship->GetNode()->Position();
        const Vec3 to = marker->GetNode()->Position();
        const Vec3 along = to - from;
        const float distance = along.Length();
        const float most = timeStep * marker->speed;
        // With a distance of 10, speed 2 and a step of 0.5 s the ship may go 1 unit, a tenth of
        // the way. A ship that would reach or pass the marker is put right on it, and the
        // tiny-length test avoids dividing by a distance near zero.
        const Vec3 next =
            distance <= most || distance <= engine::math::kTinyLength ? to : from + along * (most / distance);
        ship->SetUnitTargetPos(next);
        ship->GetNode()->SetPosition(next);
    }
}
