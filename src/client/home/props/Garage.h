#pragma once

#include <vector>

#include "platform/render/MeshView.h"
#include "platform/scene/Component.h"
#include "platform/ui/tweeners/Tweener.h"

namespace engine {
class MeshView;
}
namespace ui {
class Tweener;
}

/// Brings a hangar to life: two rows of bays, of which one opens or closes every few seconds.
class Garage : public engine::Component {
public:
    enum class PlayeringState { None, Going, GoEnd, Backing };
    /// Row A and row B.
    enum class GarageType { Atk, Def };
    enum class TweenType { Open, Close };

    /// Brings the first bays into place, row A before row B, and restarts the random animation.
    void RefreshState(int level);
    void ChangeLight(GarageType row, int index, Color color);

    void AddOpenTween(GarageType row, int index);
    void AddCloseTween(GarageType row, int index);
    void AddTween(Ref<Node> bay, GarageType row, TweenType type, int index);
    /// With an index, the bay's motion is over.
    void RemoveTween(Ref<ui::Tweener> tweener, GarageType row, TweenType type, int index);
    static void ResetRotate(Ref<Node> part) { part->SetLocalRotation(Quat::Identity()); }
    static void ResetScale(Ref<Node> part) { part->SetLocalScale(1); }

    /// Slides a bay out: 1 to 10 are row A, 11 to 20 row B.
    void GoOut(int number);
    void UpgradeShow() { ShowUpgrades(true); }
    void UpgradeClose() { ShowUpgrades(false); }

    std::vector<Ref<Node>> GarageObjA, GarageObjB;
    /// The tweeners of the k-th template move the k-th part of a bay.
    std::vector<Ref<Node>> TweenOpenObj, TweenCloseObj;
    std::vector<Ref<Node>> TweenGoOutObj;
    Color LightBlack{0, 0, 0, 1};
    Color LightFix{1, 0.92156863f, 0.015686275f, 1};
    Color LightNormal{0, 1, 0, 1};
    std::vector<Ref<engine::MeshView>> LightObjA, LightObjB;
    std::vector<Ref<Node>> UpgradeObjA, UpgradeObjB;
    std::vector<PlayeringState> ObjPlayingA, ObjPlayingB;
    int CurrLevel = 1;

private:
    void OnStarted() override;
    void OnFrame() override;

    Task RandomTweenGo();
    void MoveRandomBay();
    void PlaceBay(GarageType row, int index, float x, Color light);
    Ref<ui::Tweener> CopyMotion(const Ref<ui::Tweener>& pattern, Ref<Node> part);
    void ShowUpgrades(bool shown);
    /// Empty for a bay that the row lacks.
    Ref<Node> BayAt(GarageType row, int index) const;
    std::vector<PlayeringState>& States(GarageType row) { return row == GarageType::Atk ? ObjPlayingA : ObjPlayingB; }

    TaskHandle AutoAnimation;
    FIELDS(GarageObjA, GarageObjB, TweenOpenObj, TweenCloseObj, TweenGoOutObj, LightBlack, LightFix, LightNormal,
           LightObjA, LightObjB, UpgradeObjA, UpgradeObjB, CurrLevel);
};
