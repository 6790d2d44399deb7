#pragma once

#include <string_view>
#include <vector>

#include "client/home/overlays/OverlayLayer.h"
#include "core_api/records/HomeRecords.h"

class BuildingData;
class BuildingProgressList;
class DailyRewardProgress;

/// The HUD's layer of countdown bars. In the records it is given, `time` is the seconds left.
class BuildingProgressManager : public OverlayLayer {
public:
    static constexpr std::string_view BUILDING_PROGRESS_LIST_PREFAB_PATH = "UI/Common/BuildingProgressList";
    static constexpr std::string_view BUILDING_PROGRESS_PREFAB_PATH = "UI/Common/BuildingProgress";

    BuildingProgressManager() : OverlayLayer(-1) {}

    /// Drops the bars of an earlier home scene.
    void SetUp();

    /// Adds the job's bar over the building, or refreshes the one it has.
    void TryAddProgress(int seqType, const SequenceData& record, Ref<BuildingData> building, int area, int slot);
    /// These two reach the job's bars over every building.
    void RemoveProgressBySeqId(int seqId);
    void UpdateProgressSeqData(const SequenceData& record);
    /// Removes the bars of one job of one kind only, since jobs of two kinds may share an id.
    void RemoveProgress(int seqType, int seqId);
    bool ShowsProgress(int seqType, int seqId) const;

    struct Job {
        int type = 0;
        int id = 0;
        bool operator==(const Job&) const = default;
    };
    /// The jobs that bars stand for, each once.
    std::vector<Job> JobsShown() const;
    void ResetAllProgressAnim();

    void FadeIn() { FadeTo(1); }
    void FadeOut() { FadeTo(0); }

    void ShowDailyRewardProgress();
    void OnDailyRewardChanged();

private:
    struct BuildingBars {
        Ref<BuildingData> building;
        Ref<BuildingProgressList> list;
    };

    void OnDestroyed() override;
    Ref<BuildingProgressList> ListOf(Ref<BuildingData> building);

    std::vector<BuildingBars> m_BuildingProgressListMap;
    Ref<DailyRewardProgress> m_DailyRewardProgress;
};
