#pragma once

#include <span>
#include <vector>

#include "client/startup/flow/Scenes.h"
#include "core_api/records/HomeRecords.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace ui {
class Tweener;
}  // namespace ui

/// The window that offers the buildings for an empty slot: the one type that the slot is kept for, or every type of
/// the area, each with what it does or still needs and how many of it the area holds. Choosing one shows it on the
/// slot; the build button orders it.
class UI_Home_BuildingSelect : public engine::Component {
public:
    static inline Ref<UI_Home_BuildingSelect> instance;

    void SceneFinish(Ref<engine::Scene> scene, bool isNormal, int area, int slot);
    void ShowRssBuilding(int SelArea, int SelSlotNum);
    void ShowNormalBuilding(int SelArea, int SelSlotNum, int SingleBuildType, const BuildAreaData& area,
                            std::span<const int> BuildCount, std::span<const int> BuildType);
    void OnSelect(int idx, int SelArea, int SelSlotNum, int BuildType, bool IsActive);
    void Build(int SelArea, int SelSlotNum, int BuildID);
    void ClearSelBuilding();
    void OnClose();
    void Close();

    Ref<Node> Preview() const { return CurrSelObj; }
    /// The offers of the area's list, in the order of the area's types.
    const std::vector<Ref<Node>>& Offers() const { return m_Offers; }
    /// Whether the node lies in the offer of the list that was tapped last, whose building stands in the slot.
    bool IsChosen(const Ref<Node>& node) const { return m_Chosen && node && node->IsWithin(m_Chosen); }

private:
    struct Offer {
        int type = 0;
        int limit = 0;
        int count = 0;
        Maybe<BuildData> first;
        bool full = false;  ///< The area holds as many of the kind as it may.
        bool available = false;
    };

    void OnCreated() override;
    static Offer Assess(const BuildAreaData& area, int j, std::span<const int> counts, std::span<const int> types);
    /// Fills an offer's two parts, and gives the build button the look of its availability.
    void ShowOffer(const Ref<Node>& item, const Offer& offer, bool sharedName);
    void SetBuildAction(Action<> action);

    Ref<Node> Normal;
    Ref<Node> Resource;
    Ref<Node> ResItem;
    Ref<Node> SingleItem;
    Ref<Node> BuildBtn;
    int SceneIdx = Scene::BuildingSelect;
    Ref<Node> CurrSelObj;
    std::vector<Ref<ui::Tweener>> BtnTween;
    Ref<Node> m_Chosen;
    std::vector<Ref<Node>> m_Offers;
    bool TestMode = false;
    Action<> m_BuildAction;
    FIELDS(Normal, Resource, ResItem, SingleItem, BuildBtn);
};
