/*
 * Builds a grid of ship pictures from m_GenerateShips and turns them all together through the
 * headings. OnStarted clones one template per entry, puts each picture into editor mode and shows
 * the first heading; after that the arrow keys change the one shared heading index, which is
 * pushed to every picture. The scales stay in m_GenerateShips and are applied anew each frame, so
 * that list is the source for the display, for ScaleOf and for the exported text.
 */
#include "client/tools/galaxy/TestGalaxyMain.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/tools/galaxy/GalaxySpriteUnitController.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/DebugPanel.h"

REGISTER_COMPONENT(TestGalaxyMain);

void TestGalaxyMain::OnCreated() {
    // The pointer is shared by all galleries, so the one created last is the one found through it.
    m_Instance = this;
}

void TestGalaxyMain::OnStarted() {
    m_CameraRoot = Find("CameraRoot");
    m_CameraObj = Find("CameraRoot/Camera");
    m_Center = Find("Center");
    if (!m_Center) m_Center = GetNode();
    if (m_CameraRoot) m_CameraRootOriginPos = m_CameraRoot->LocalPosition();
    if (m_CameraObj) m_CameraObjOriginPos = m_CameraObj->LocalPosition();
    // At least one column, since the grid divides by this number.
    const int columns = std::max(m_Column, 1);
    const Ref<Node> prefab = ResourcesLoader::Instance()->GetAssetObject<Node>(m_ShipUnitPrefab);
    if (!prefab) return engine::Log::Warning("[TestGalaxyMain] No ship template {}", m_ShipUnitPrefab);
    for (std::size_t i = 0; i < m_GenerateShips.size(); ++i) {
        const TestShipData& ship = m_GenerateShips[i];
        const int place = static_cast<int>(i);
        const Ref<Node> made = prefab->Clone(m_Center);
        // Fills row by row: with 3 columns, place 5 lands in column 2 of row 1, both counted from
        // 0.
        made->SetLocalPosition({m_Padding.x * static_cast<float>(place % columns), m_ShipOffset,
                                static_cast<float>(place / columns) * m_Padding.y});
        made->SetLocalScale(Vec3::One() * (static_cast<float>(ship.scaleRate) / 100));
        const Ref<GalaxySpriteUnitController> unit = made->GetComponent<GalaxySpriteUnitController>();
        if (!unit) continue;
        unit->SetUp();
        unit->SetUnitID(ship.shipID);
        // Has to come before the heading is set, because SetEditorModeDirection works in editor
        // mode only.
        unit->SetEditorMode(true);
        m_UnitCtrls.push_back(unit);
    }
    SetAllUnitDirectionIndex();
}

// OnDisabled removes the same pair of object and method, so the two must be changed together.
void TestGalaxyMain::OnEnabled() {
    ui::DebugPanel::Add({this, &TestGalaxyMain::DrawDebug});
}

void TestGalaxyMain::OnDisabled() {
    ui::DebugPanel::Remove({this, &TestGalaxyMain::DrawDebug});
}

void TestGalaxyMain::OnFrame() {
    if (engine::Input::Released(engine::Key::Left)) StepDirection(+1);
    if (engine::Input::Released(engine::Key::Right)) StepDirection(-1);
    // Written every frame so that a changed scaleRate shows at once; a rate of 85 gives a scale of
    // 0.85.
    for (std::size_t i = 0; i < m_UnitCtrls.size() && i < m_GenerateShips.size(); ++i) {
        if (m_UnitCtrls[i])
            m_UnitCtrls[i]->GetNode()->SetLocalScale(Vec3::One() *
                                                     (static_cast<float>(m_GenerateShips[i].scaleRate) / 100));
    }
}

void TestGalaxyMain::StepDirection(int by) {
    constexpr int kHeadings = GalaxySpriteUnitController::kDirectionNum;
    // Headings run from 1 to 32, so the sum is done from 0 and shifted back. From 32 a step up
    // gives 64 % 32 + 1 = 1; from 1 a step down gives 31 % 32 + 1 = 32. The added kHeadings keeps
    // the left side from going negative for steps down to -32.
    m_CurrDirectionIndex = (m_CurrDirectionIndex - 1 + by + kHeadings) % kHeadings + 1;
    SetAllUnitDirectionIndex();
}

void TestGalaxyMain::SetAllUnitDirectionIndex() {
    for (const Ref<GalaxySpriteUnitController>& unit : m_UnitCtrls)
        if (unit) unit->SetEditorModeDirection(m_CurrDirectionIndex);
}

// If a picture set is listed twice, the first entry counts.
int TestGalaxyMain::ScaleOf(int shipID) const {
    const auto found = std::ranges::find(m_GenerateShips, shipID, &TestShipData::shipID);
    return found != m_GenerateShips.end() ? found->scaleRate : 100;
}

std::string TestGalaxyMain::ScaleText() const {
    std::string text;
    for (const TestShipData& ship : m_GenerateShips)
        text += GalaxySpriteUnitController::SetNumber(ship.shipID) + "," + std::to_string(ship.scaleRate) + "\n";
    return text;
}

// Failures end here as a log line and false; the debug button ignores the result, so there the log
// is the only sign.
bool TestGalaxyMain::ExportScales() const {
    try {
        engine::WriteFile(engine::DataFolder() / kExportFolder / "Scale.txt", ScaleText());
        return true;
    } catch (const std::exception& error) {
        engine::Log::Warning("[TestGalaxyMain] Could not write the scales: {}", error.what());
        return false;
    }
}

// Goes back to the positions noted in OnStarted; a camera node that was not found then is left
// out.
void TestGalaxyMain::ResetCamera() {
    if (m_CameraRoot) m_CameraRoot->SetLocalPosition(m_CameraRootOriginPos);
    if (m_CameraObj) m_CameraObj->SetLocalPosition(m_CameraObjOriginPos);
}

// The heading in large figures at the top left, to be read at a glance while the arrows turn the ships; the camera's
// reset and the export in the bottom right corner, the export above.
void TestGalaxyMain::DrawDebug() {
    constexpr float kHeadingSize = 60;
    ui::DebugPanel::Label(std::to_string(m_CurrDirectionIndex), {1, 1, 1}, kHeadingSize);
    ui::DebugPanel::From(ui::DebugPanel::Corner::BottomRight);
    if (ui::DebugPanel::Button("重置")) ResetCamera();
    ui::DebugPanel::NewRow();
    if (ui::DebugPanel::Button("輸出txt")) ExportScales();
}
