#pragma once

#include "core_api/records/HomeRecords.h"
#include "platform/render/model/ModelView.h"
#include "platform/scene/Component.h"

namespace engine {
class Material;
class ModelView;
}  // namespace engine

/// One building place of the home scene, on its "BuildingPoint" node: what stands there, and its construction,
/// upgrade and selection looks. The node's first child is the model.
class BuildingData : public engine::Component {
public:
    enum class State { IDLE, WORK, UPGRADE, SELECT, SELECT_ChangeShader, MAX };
    enum class TweenType { Grow, Down };

    /// A copy of a look's model under `parent`; empty when its template is missing.
    static Ref<Node> MakeModel(const BuildEffectData& look, Ref<Node> parent);

    void SetData(const BuildData& _builddata, const Maybe<BuildEffectData>& _buildeff);
    void SetAreaSlot(int area, int slotnum);
    int GetThisArea() const { return thisArea; }
    int GetThisSlot() const { return thisSlot; }
    void SetSquenceID(int setid) { SequenceTimerID = setid; }
    int GetSquenceID() const { return SequenceTimerID; }
    State GetState() const { return _State; }
    Ref<Node> GetBuildingProgressPointObj() const { return m_BuildingProgressPointObj; }
    Ref<Node> GetBuildingNamePointObj() const { return m_BuildingNamePointObj; }

    /// Empty while nothing stands here.
    Ref<Node> CurrentModel() const;
    /// Removes the model and the looks on it. They leave the node at once, so that the next model is its first child.
    void ClearModel();
    /// Replaces the model by a look's; false when its template is missing.
    bool ShowBuilding(const BuildData& row, const BuildEffectData& look);
    /// Forgets the building, and shows the marker of an empty place.
    void ShowEmpty();

    /// Shows a building that is being raised; a `BuildID` of -1 takes the one that the area lists for the slot.
    void WorkShow(int area, int slot, int BuildID, bool useCredit);
    void WorkClose();
    /// The scanning overlay and drones of an upgrade.
    void UpgradeShow(int area, int slot);
    void UpgradeClose();

    /// Marks the place with its selection effect.
    void SelectShow(int area, int slot);
    /// Brightens a model instead.
    void SelectShow(Ref<Node> obj, int area, int slot);
    void SelectHide();

    static void RobotShow(Vec3 SetPos);
    static void RobotHide();
    void AddGrowTween(float /*delaytime*/) {}
    float AddDownTween(float /*delaytime*/) { return 0; }

    /// A build queue works on the place.
    bool bBuild = false;
    bool bMake = false;
    bool bUpgrade = false;
    Ref<Node> BuildingObj;
    /// The id of the standing building's row; 0 for none.
    int BuildTableID = 0;
    int BuildType = 0;
    Maybe<BuildData> BuildDataTable;
    Maybe<BuildEffectData> BuildEffTable;

private:
    void FillRows(int area, int slot);
    void ClearUpgradeEff();
    /// False when the model was already as asked.
    static bool SetOverlay(const Ref<Node>& model, bool shown);

    static inline Ref<Node> SelectEffectObj;
    static inline Ref<engine::ModelView> SelectBuildingObj;

    Ref<Node> m_BuildingProgressPointObj;
    Ref<Node> m_BuildingNamePointObj;
    /// The template of what an empty place shows.
    Ref<Node> m_Placeholder;
    /// The see-through model of a building being raised.
    Ref<Node> m_Scaffold;
    int SequenceTimerID = 0;
    int thisArea = -1;
    int thisSlot = -1;
    State _State = State::IDLE;

    FIELDS(m_BuildingProgressPointObj, m_BuildingNamePointObj, m_Placeholder);
};
