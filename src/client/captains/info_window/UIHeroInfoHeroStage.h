#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "client/captains/HeroInfoEnums.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine
namespace ui {
class Picture;
class TweenAlpha;
class TweenPosition;
class TweenRotation;
class TweenScale;
class Tweener;
}  // namespace ui
class HeroInfoHeroModelCtrl;

/// The 3D stage behind the captain window. It loads the selected captain's model, puts the background of its quality
/// behind it, shows the summon and awakening effects, and draws it all with its own camera into a picture of the
/// window. Each captain model carries a camera pose for every page; the stage camera swings to it. When the player
/// picks another captain on the main page the stage fades: the picture's alpha, the fade wall between the two
/// qualities, and a swing of the camera. A model is loaded only on the main page, when the captain changes.
class UIHeroInfoHeroStage : public engine::Component {
public:
    using HeroInfoPage = HeroInfoEnums::HeroInfoPage;
    static constexpr std::string_view kRigPath = "Characters/background/cam_fade_wall";
    static constexpr std::string_view kBgPaths[] = {"Characters/background/bg", "Characters/background/bg_02",
                                                    "Characters/background/bg_03"};
    static constexpr std::string_view kSummonFxPath = "Characters/background/fx_get_hero_1";
    static constexpr std::string_view kAwakeFxPath = "Characters/background/fx_hero_awake_1";
    static constexpr std::string_view kAwakeFxQuality4Path = "Characters/background/fx_awake_hero_2";
    static constexpr std::string_view kAwakeFxQuality5Path = "Characters/background/fx_awake_hero_3";
    static constexpr std::string_view kModelPath = "Characters/models/{0}/{1}";
    static constexpr float m_SmoothTimeMainToIntro = 0.5f;
    static constexpr float m_SmoothTimeMainToStar = 0.5f;
    static constexpr float m_SmoothTimeMainToSkill = 0.7f;

    void SetUp();
    /// The window's picture that shows what the stage camera draws, with its alpha tween.
    void SetStageTexture(Ref<ui::Picture> picture);
    void ShowHeroModelObjByID(int heroID, HeroInfoPage page, bool isPlayCamFadeWall);
    void PlayHeroAnim();
    void ShowSummonFxObj(bool show);
    void DestroySummonFxObj();
    void InitSummonFx();
    void ShowAwakeFxObj(bool show);
    void DestroyAwakeFxObj();
    void InitAwakeFx();
    void DetectAwakeFxQuality(int heroID);
    void ShowAwakeFxQuality4Obj(bool show);
    void ShowAwakeFxQuality5Obj(bool show);
    /// Destroys every model but the current one of this captain.
    void CheckOldHeroModelExistInScene(int heroID);
    bool IsCurrNewHeroModelExistInScene(int heroID) const;
    void LoopCheckOldHeroModelExistInScene(int heroID);
    void SwitchHeroBg();
    void SmoothCamera();
    void SetRenderTextureToMainCamera();
    void PlayCamFadeWall();
    Ref<ui::Tweener> SwitchCamFadeWall(int key);
    Ref<HeroInfoHeroModelCtrl> ModelCtrl() const { return m_SelectHeroInfoModelCtrl; }
    Ref<Node> HeroModelObj() const { return m_HeroModelObj; }
    /// Whether a model is loading or the fade is playing, for the tests.
    bool IsSwitching() const { return m_IsPrepareDestroyHeroMode; }

    void RegisterOnSetHeroCallback(Action<> callback) { OnSetHeroCallback = std::move(callback); }
    void RegisterOnSetSelectHeroCallback(Action<int> callback) { OnSetSelectHeroCallback = std::move(callback); }
    void RegisterOnSetSelectHeroCallback2(Action<int> callback) { OnSetSelectHeroCallback2 = std::move(callback); }
    void RegisterOnShowMainDetailsBlackAreaCallback(Action<> callback) {
        OnShowMainDetailsBlackAreaCallback = std::move(callback);
    }
    void RegisterOnHideMainDetailsBlackAreaCallback(Action<> callback) {
        OnHideMainDetailsBlackAreaCallback = std::move(callback);
    }

    Action<> OnSetHeroCallback;
    Action<int> OnSetSelectHeroCallback;
    Action<int> OnSetSelectHeroCallback2;
    Action<> OnShowMainDetailsBlackAreaCallback;
    Action<> OnHideMainDetailsBlackAreaCallback;

private:
    struct PoseCamera {
        Ref<Node> transform;
        Ref<engine::Camera> camera;
    };

    void OnDestroyed() override;
    void SetUpRig();
    void BuildFadeWallMap();
    void LoadBackground(int index);
    void OnLoadedBackground(int index, Ref<engine::Object> asset);
    Ref<Node> MakeEffect(std::string_view path, Ref<Node>& instance);
    void OnLoadedHeroModel(Ref<engine::Object> asset);
    void FindPoseCameras();
    void OnFadeAlphaEnd();
    void OnFadeSwingEnd();
    PoseCamera* PoseOf(HeroInfoPage page);

    Ref<Node> m_CamFadeWallTemplate, m_CamFadeWallObj;
    Ref<ui::TweenPosition> m_TweenPosition;
    Ref<ui::TweenRotation> m_TweenRotation;
    Ref<ui::TweenScale> m_TweenScale;
    Ref<Node> m_CamNodeObj;
    Ref<ui::TweenRotation> m_CamNodeTweenRot;
    Ref<ui::Picture> m_StageTexture;
    Ref<ui::TweenAlpha> m_TweenAlpha;
    Ref<engine::Camera> m_Main3DCamera;
    std::unique_ptr<engine::RenderTexture> m_RenderTexture;
    Ref<Node> m_BgObj, m_Bg2Obj, m_Bg3Obj;
    Ref<Node> m_SummonFxObj, m_AwakeFxObj, m_AwakeFxQuality4Obj, m_AwakeFxQuality5Obj;
    Ref<Node> m_HeroListObj;

    Ref<Node> m_HeroModelObj;
    Ref<HeroInfoHeroModelCtrl> m_SelectHeroInfoModelCtrl;
    PoseCamera m_HeroCameraMain, m_HeroCameraIntro, m_HeroCameraStarUpgrade, m_HeroCameraSkillUpgrade;
    std::map<int, Ref<ui::Tweener>> m_FadeWallMap;

    int m_SelectHeroID = 0;
    int m_PrevHeroID = 0;
    HeroInfoPage m_HeroInfoPage = HeroInfoPage::NULL_;
    bool m_IsPlayCamFadeWall = false;
    bool m_IsPrepareDestroyHeroMode = false;
    float m_LastSmoothTime = 0.5f;
};
