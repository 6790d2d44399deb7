#pragma once

#include <vector>

#include "platform/scene/Component.h"

class BuildingProgress;

/// The bars of one building, which take turns when there are several.
class BuildingProgressList : public engine::Component {
public:
    void SetUp() { m_BuildingProgressList.clear(); }

    void Add(Ref<BuildingProgress> bar);
    /// These two only take the bar off the list.
    void Remove(Ref<BuildingProgress> bar);
    void RemoveBySeqID(int seqId) { Remove(GetBuildingProgressBySeqID(seqId)); }

    bool CheckExists(int seqId) const { return !!GetBuildingProgressBySeqID(seqId); }
    Ref<BuildingProgress> GetBuildingProgressBySeqID(int seqId) const;
    const std::vector<Ref<BuildingProgress>>& Bars() const { return m_BuildingProgressList; }

    /// Starts the turns again at the first bar.
    void ResetAnim();

private:
    void OnFrame() override;

    std::vector<Ref<BuildingProgress>> m_BuildingProgressList;
    float m_DelayTime = 3;
    float m_CurrentTime = 0;
    size_t m_CurrentShowIndex = 0;
};
