/*
 * Records edit operations in a list and undoes them through handlers that the editor registers.
 * m_CurrentStep is a cursor just past the step to undo next. SaveStep wraps the rows in a step and
 * AddStep stamps it with the current map; Back moves the cursor down and CallFunction hands the
 * rows to a handler. An undone step stays in the list.
 */
#include "client/tools/map_editor/edit/ReturnEditSystem.h"

namespace SV_MapEditor {
namespace {

// EDIT is its own inverse, through the default case.
ReturnEditDoType Inverse(ReturnEditDoType type) {
    switch (type) {
        case ReturnEditDoType::CREATE: return ReturnEditDoType::DELETE;
        case ReturnEditDoType::DELETE: return ReturnEditDoType::CREATE;
        default: return ReturnEditDoType::EDIT;
    }
}

template <class Row>
void Call(const std::array<Action<std::vector<Row>>, 3>& slots, ReturnEditDoType type, const std::vector<Row>& rows) {
    // The enum value is the array index: CREATE 0, EDIT 1, DELETE 2. A slot without a handler is
    // skipped silently.
    if (const auto& slot = slots.at(static_cast<size_t>(type))) slot(rows);
}

}  // namespace

// Drops the handlers along with the history, so registration has to follow this call. The current
// map id is kept.
void ReturnEditSystem::SetUp() {
    m_StepList.clear();
    m_CurrentStep = 0;
    _OnGroundSetFunction = {};
    _OnObjectArrayFunction = {};
    _OnMapArtObjectFunction = {};
}

void ReturnEditSystem::RegisterGroundSetFunction(ReturnEditDoType type,
                                                 Action<std::vector<Designer_NewGroundSetData>> callback) {
    _OnGroundSetFunction.at(static_cast<size_t>(type)) = std::move(callback);
}

void ReturnEditSystem::RegisterObjectArrayFunction(ReturnEditDoType type,
                                                   Action<std::vector<Designer_NewObjectArrayData>> callback) {
    _OnObjectArrayFunction.at(static_cast<size_t>(type)) = std::move(callback);
}

void ReturnEditSystem::RegisterArtObjectFunction(ReturnEditDoType type,
                                                 Action<std::vector<MapArtObjectData>> callback) {
    _OnMapArtObjectFunction.at(static_cast<size_t>(type)) = std::move(callback);
}

void ReturnEditSystem::SaveStep(const std::vector<Designer_NewGroundSetData>& dataList, ReturnEditDoType type) {
    if (dataList.empty()) return;
    // The 0 is a placeholder for the map id, which AddStep overwrites.
    AddStep({ReturnEditDataType::GROUND_SET, type, 0, dataList, {}, {}});
}

void ReturnEditSystem::SaveStep(const std::vector<Designer_NewObjectArrayData>& dataList, ReturnEditDoType type) {
    if (dataList.empty()) return;
    AddStep({ReturnEditDataType::OBJECT_ARRAY, type, 0, {}, dataList, {}});
}

void ReturnEditSystem::SaveStep(const std::vector<MapArtObjectData>& dataList, ReturnEditDoType type) {
    if (dataList.empty()) return;
    const int count = static_cast<int>(m_StepList.size());
    if (m_CurrentStep < count - 1) {
        // With 5 steps and 2 undos the cursor is 3: steps 3 and 4 are dropped, and the new step
        // takes index 3.
        m_StepList.resize(static_cast<size_t>(m_CurrentStep));
        m_CurrentStep = static_cast<int>(m_StepList.size());
    }
    AddStep({ReturnEditDataType::ART_OBJECT, type, 0, {}, {}, dataList});
}

void ReturnEditSystem::AddStep(ReturnEditStepData step) {
    step.MapID = m_MapID;
    if (static_cast<int>(m_StepList.size()) >= MAX_BACK_STEP_COUNT) {
        RemoveStep(0);
        // Erasing the oldest step shifts the others down by one, so the cursor follows: from 50 it
        // goes to 49, and back to 50 after the push.
        --m_CurrentStep;
    }
    m_StepList.push_back(std::move(step));
    ++m_CurrentStep;
}

// Leaves the cursor alone; the caller adjusts it.
void ReturnEditSystem::RemoveStep(int index) {
    if (index < 0 || index >= static_cast<int>(m_StepList.size())) return;
    m_StepList.erase(m_StepList.begin() + index);
}

void ReturnEditSystem::Back() {
    --m_CurrentStep;
    if (m_CurrentStep < 0) {
        // Without this reset, extra undos would drive the cursor further below zero, and later
        // steps would be counted from there.
        m_CurrentStep = 0;
        return;
    }
    const ReturnEditStepData& step = m_StepList.at(static_cast<size_t>(m_CurrentStep));
    if (step.MapID == m_MapID) CallFunction(step);
}

void ReturnEditSystem::CallFunction(const ReturnEditStepData& step) {
    // Handlers are looked up by the action to perform, not the one recorded: a saved CREATE runs
    // the DELETE handler.
    const ReturnEditDoType slot = Inverse(step.DoType);
    switch (step.DataType) {
        case ReturnEditDataType::GROUND_SET: return Call(_OnGroundSetFunction, slot, step.GsDataList);
        case ReturnEditDataType::OBJECT_ARRAY: return Call(_OnObjectArrayFunction, slot, step.ObjAryDataList);
        case ReturnEditDataType::ART_OBJECT: return Call(_OnMapArtObjectFunction, slot, step.ArtObjDataList);
    }
}

// Unlike SetUp, keeps the registered handlers.
void ReturnEditSystem::Clear() {
    m_StepList.clear();
    m_CurrentStep = 0;
}

}  // namespace SV_MapEditor
