#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Material;
}

/// The stage of the newest ship design: shows the model of the chosen hull, materialising, plays the camera's
/// introduction and then loads the hull step over itself. The steps drive its camera and its inspection view.
///
/// Camera motion 0 is the introduction; 1 and 2 are the two views that SwitchCamera alternates. Views 0 and 1 are the
/// inspection views of acts 0 and 1, views 2 and 3 their ordinary views. A motion lasts as many seconds as its
/// animator has clips.
class FactoryScene : public engine::Component {
public:
    static constexpr std::string_view kHullStep = "UI/Scenes/Diy01Ship";
    static constexpr std::string_view kDissolve = "_dissolve_value";

    std::vector<Ref<Node>> cam_motion_group;
    std::vector<Ref<Node>> view_motion_group;
    int PlayAct = 0;
    float Animator_time_length = 0;
    Ref<Node> MainCamera;
    /// 1 while a camera motion plays.
    int PlayMode = 0;
    Ref<Node> Ship_Pt;
    Ref<Node> ShipObject;
    Ref<engine::Material> ShipMaterial;
    Vec3 position;
    std::vector<Ref<Node>> HideObjs;
    /// The hull on show; 0 before the first.
    int DataID = 0;

    /// Logs when there is no stage.
    static Ref<FactoryScene> Instance();

    /// Shows the model of the design's hull, unless it is on show already.
    void ChangeMesh();
    void PlayBeginning();
    void LoadScene();
    void End();
    void Play();
    void MoveCamera();
    void SwitchCamera();
    void SwitchEnd() { PlayMode = 0; }
    /// Enters model inspection; the argument is not used.
    void HideObj(Ref<Node> obj = nullptr);
    void ShowEffect();
    void ShowObj();

protected:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnFixedStep() override;

private:
    static int ClipsOf(const Ref<Node>& motion);
    Ref<Node> Booster() const;
    static void ShowEach(const std::vector<Ref<Node>>& nodes, bool shown);
    void ShowView(size_t index, bool shown);

    static inline Ref<FactoryScene> instance;

    FIELDS(cam_motion_group, view_motion_group, Animator_time_length, MainCamera, Ship_Pt, HideObjs);
};
