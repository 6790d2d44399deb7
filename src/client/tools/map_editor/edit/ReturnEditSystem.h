#pragma once

#include <array>
#include <vector>

#include "client/content/tables/rows/MapRows.h"
#include "client/tools/map_editor/MapDataRecords.h"
#include "platform/base/Delegate.h"

namespace SV_MapEditor {

enum class ReturnEditDataType : int32_t { GROUND_SET, OBJECT_ARRAY, ART_OBJECT };
enum class ReturnEditDoType : int32_t { CREATE, EDIT, DELETE };

/// The map editor's undo history: at most 50 steps, each the records of one kind that one operation created, edited
/// or deleted, as they were after it. Undoing a step runs the handler of its inverse: a creation is deleted, a
/// deletion created again, an edit applied again (the values before it come back with the next undo, from the step
/// that the earlier operation saved). The history outlives a change of map, but a step undoes only on the map it was
/// made on: an undo of another map's step uses the step up and changes nothing.
class ReturnEditSystem {
public:
    static constexpr int MAX_BACK_STEP_COUNT = 50;

    struct ReturnEditStepData {
        ReturnEditDataType DataType = ReturnEditDataType::GROUND_SET;
        ReturnEditDoType DoType = ReturnEditDoType::CREATE;
        /// The map that was open.
        int MapID = 0;
        std::vector<Designer_NewGroundSetData> GsDataList;
        std::vector<Designer_NewObjectArrayData> ObjAryDataList;
        std::vector<MapArtObjectData> ArtObjDataList;
    };

    void SetUp();
    /// The map that new steps belong to and that undo works on.
    void SetCurrentMap(int mapID) { m_MapID = mapID; }
    void RegisterGroundSetFunction(ReturnEditDoType type, Action<std::vector<Designer_NewGroundSetData>> callback);
    void RegisterObjectArrayFunction(ReturnEditDoType type, Action<std::vector<Designer_NewObjectArrayData>> callback);
    void RegisterArtObjectFunction(ReturnEditDoType type, Action<std::vector<MapArtObjectData>> callback);

    /// An empty list records nothing. After two or more undos, the art-object form first drops the undone steps.
    void SaveStep(const std::vector<Designer_NewGroundSetData>& dataList, ReturnEditDoType type);
    void SaveStep(const std::vector<Designer_NewObjectArrayData>& dataList, ReturnEditDoType type);
    void SaveStep(const std::vector<MapArtObjectData>& dataList, ReturnEditDoType type);
    void AddStep(ReturnEditStepData step);
    void RemoveStep(int index);
    /// Undoes one step; nothing when none is left.
    void Back();
    /// The redo key: it does nothing.
    void Do() {}
    void CallFunction(const ReturnEditStepData& step);
    void Clear();

    const std::vector<ReturnEditStepData>& Steps() const { return m_StepList; }
    int CurrentStep() const { return m_CurrentStep; }

private:
    std::vector<ReturnEditStepData> m_StepList;
    int m_CurrentStep = 0;
    int m_MapID = 0;
    std::array<Action<std::vector<Designer_NewGroundSetData>>, 3> _OnGroundSetFunction;
    std::array<Action<std::vector<Designer_NewObjectArrayData>>, 3> _OnObjectArrayFunction;
    std::array<Action<std::vector<MapArtObjectData>>, 3> _OnMapArtObjectFunction;
};

}  // namespace SV_MapEditor
