/*
 * Renders the selected captain's model into a texture and runs the switch from one captain to the
 * next. ShowHeroModelObjByID starts a load, OnLoadedHeroModel adds the model hidden, and
 * PlayCamFadeWall plays a fade and a camera swing; the end of the fade swaps background and model,
 * the end of the swing clears up. SmoothCamera then moves the camera rig to the pose that the
 * model supplies for the current page. SetStageTexture belongs before SetUp, which looks for
 * another fade if the picture has none and sizes the texture to the picture.
 */
#include "client/captains/info_window/UIHeroInfoHeroStage.h"

#include <charconv>

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/HeroInfoHeroModelCtrl.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/home/MyHome.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/layout/RenderSetting.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Picture.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(UIHeroInfoHeroStage);

namespace {

using HeroInfoPage = HeroInfoEnums::HeroInfoPage;

constexpr std::string_view kStageLayer = "RenderTexture";
// BuildFadeWallMap also uses this number to recognise the wall tweens, so it has to match the
// group set on them in the rig's asset.
constexpr int kFadeGroup = 1;
constexpr int kMoveGroup = 2;
constexpr Vec3 kRigRestPosition{0.05f, 1.215f, 7.554f};
constexpr Vec3 kRigRestRotation{3, 180, 0};

int QualityOf(int heroID) {
    return DataTableManager::GetCaptainTypeData(heroID).Quality;
}

std::string ModelIdOf(int heroID) {
    return DataTableManager::GetCaptainTypeData(heroID).ModelID;
}

/// The tweeners of a node and of everything under it.
void CollectTweeners(const Ref<Node>& node, std::vector<Ref<ui::Tweener>>& found) {
    for (const Ref<ui::Tweener>& tween : node->GetComponents<ui::Tweener>()) found.push_back(tween);
    for (const Ref<Node>& child : node->Children()) CollectTweeners(child, found);
}

void PlayFromStart(const Ref<ui::Tweener>& tween, int group) {
    tween->group = group;
    tween->Replay(true);
    // SetUpRig turns the rig's tweens off, so playing one has to turn it on again.
    tween->SetEnabled(true);
}

}  // namespace

void UIHeroInfoHeroStage::SetStageTexture(Ref<ui::Picture> picture) {
    m_StageTexture = std::move(picture);
    // A picture without a TweenAlpha, or no picture at all, also drops the fade found earlier.
    m_TweenAlpha = m_StageTexture ? m_StageTexture->GetComponent<ui::TweenAlpha>() : nullptr;
}

void UIHeroInfoHeroStage::SetUp() {
    // MakeEffect hangs the effects under this node and makes nothing without it, so it is looked
    // up first.
    m_HeroListObj = Find("HeroList");
    // The fade is the stage picture's own tween, else that of a child TweenAlpha.
    if (const Ref<Node> alpha = engine::FindOptional(GetNode(), "TweenAlpha"); alpha && !m_TweenAlpha)
        m_TweenAlpha = alpha->GetComponent<ui::TweenAlpha>();
    SetUpRig();
    LoadBackground(0);
    MakeEffect(kSummonFxPath, m_SummonFxObj);
    MakeEffect(kAwakeFxPath, m_AwakeFxObj);
    MakeEffect(kAwakeFxQuality4Path, m_AwakeFxQuality4Obj);
    MakeEffect(kAwakeFxQuality5Path, m_AwakeFxQuality5Obj);
    engine::Screen::Resized() += {this, &UIHeroInfoHeroStage::SetRenderTextureToMainCamera};
    SetRenderTextureToMainCamera();
}

void UIHeroInfoHeroStage::SetUpRig() {
    if (!m_CamFadeWallTemplate) m_CamFadeWallTemplate = LoadPart(kRigPath);
    const Ref<Node> cameraNode = Find("Main3DCamera");
    m_Main3DCamera = cameraNode ? cameraNode->GetComponent<engine::Camera>() : nullptr;
    // The rig is built once; a repeated SetUp keeps it and its tweens.
    if (m_Main3DCamera && m_CamFadeWallTemplate && !m_CamFadeWallObj) {
        m_CamFadeWallObj = m_CamFadeWallTemplate->Clone(GetNode());
        m_CamFadeWallObj->SetActive(true);
        // The rig takes over the camera's place before the camera goes under cam_node and has its
        // own place zeroed below. From then on, moving the rig moves the camera.
        m_CamFadeWallObj->SetLocalPosition(cameraNode->LocalPosition());
        m_CamFadeWallObj->SetLocalRotation(cameraNode->LocalRotation());
        m_CamFadeWallObj->SetLocalScale(cameraNode->LocalScale());
        RenderSetting::SetLayer(m_CamFadeWallObj, kStageLayer, false);
        m_TweenPosition = m_CamFadeWallObj->GetOrAddComponent<ui::TweenPosition>();
        m_TweenRotation = m_CamFadeWallObj->GetOrAddComponent<ui::TweenRotation>();
        m_TweenScale = m_CamFadeWallObj->GetOrAddComponent<ui::TweenScale>();
        // New tweens stay off until SmoothCamera gives them a start, an end and a duration.
        for (const Ref<ui::Tweener>& tween :
             std::initializer_list<Ref<ui::Tweener>>{m_TweenPosition, m_TweenRotation, m_TweenScale})
            tween->SetEnabled(false);
        if ((m_CamNodeObj = m_CamFadeWallObj->Find("cam_node")))
            m_CamNodeTweenRot = m_CamNodeObj->GetComponent<ui::TweenRotation>();
        BuildFadeWallMap();
    }
    if (m_Main3DCamera && m_CamNodeObj) {
        cameraNode->SetParent(m_CamNodeObj, engine::Keep::Local);
        cameraNode->SetLocalPosition({});
        cameraNode->SetLocalRotation(Quat::Identity());
        cameraNode->SetLocalScale({1, 1, 1});
    }
}

void UIHeroInfoHeroStage::BuildFadeWallMap() {
    // A wall is named by the two qualities it fades between: "3to5" is key 35.
    std::vector<Ref<ui::Tweener>> tweens;
    CollectTweeners(m_CamFadeWallObj, tweens);
    for (const Ref<ui::Tweener>& tween : tweens) {
        const Ref<Node> wall = tween->GetNode();
        // The rig and cam_node carry tweens of their own, which move the camera and are not walls.
        if (wall == m_CamNodeObj || wall == m_CamFadeWallObj || tween->group != kFadeGroup) continue;
        // Walls start hidden, even those whose names cannot be read below; SwitchCamFadeWall shows
        // the one it needs.
        wall->SetActive(false);
        std::vector<std::string> parts{""};
        for (const char ch : wall->Name()) {
            if (ch == 't' || ch == 'o') {
                parts.emplace_back();
            } else {
                parts.back() += ch;
            }
        }
        // Splitting at each t and each o turns "3to5" into "3", an empty part and "5". A name with
        // more or fewer of these letters gives another count and is left out.
        if (parts.size() != 3) continue;
        int from = 0, to = 0;
        // A part that does not start with a number leaves its value at 0.
        std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), from);
        std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), to);
        // If two tweens come to the same key, the later one replaces the earlier.
        m_FadeWallMap[from * 10 + to] = tween;
    }
}

void UIHeroInfoHeroStage::LoadBackground(int index) {
    // The backgrounds load one after another, each load starting the next. Only after the last is
    // the one for the current captain shown.
    if (index >= std::ssize(kBgPaths)) return SwitchHeroBg();
    ResourcesLoader::Instance()->GetAssetObjectAsync(
        kBgPaths[index], {this, [this, index](Ref<engine::Object> asset) { OnLoadedBackground(index, asset); }});
}

void UIHeroInfoHeroStage::OnLoadedBackground(int index, Ref<engine::Object> asset) {
    Ref<Node>& background = index == 0 ? m_BgObj : index == 1 ? m_Bg2Obj : m_Bg3Obj;
    // A background that already exists is kept, so running the chain again adds no second copy.
    if (const Ref<Node> source = asset.As<Node>(); source && !background) {
        background = source->Clone(GetNode());
        RenderSetting::SetLayer(background, kStageLayer, false);
        background->SetActive(false);
    }
    // The chain goes on even when this load failed. SwitchHeroBg then changes nothing, because it
    // needs all three backgrounds.
    LoadBackground(index + 1);
}

// Fills the caller's member through the reference and leaves an existing instance alone, so it can
// be called repeatedly. The new effect is hidden until one of the show methods turns it on.
Ref<Node> UIHeroInfoHeroStage::MakeEffect(std::string_view path, Ref<Node>& instance) {
    if (instance || !m_HeroListObj) return instance;
    const Ref<Node> source = LoadPart(path);
    if (!source) return nullptr;
    instance = source->Clone(m_HeroListObj);
    RenderSetting::SetLayer(instance, kStageLayer, false);
    instance->SetActive(false);
    return instance;
}

void UIHeroInfoHeroStage::ShowHeroModelObjByID(int heroID, HeroInfoPage page, bool isPlayCamFadeWall) {
    m_HeroInfoPage = page;
    m_IsPrepareDestroyHeroMode = false;
    m_IsPlayCamFadeWall = isPlayCamFadeWall;
    // Only the main page can start a switch. The other pages show the model that is already there
    // and just move the camera.
    if (page != HeroInfoPage::MAIN) {
        if (m_HeroModelObj) m_HeroModelObj->SetActive(true);
    } else if (heroID != m_SelectHeroID) {
        // The flag sends the call on to the load below; choosing the same captain again on the
        // main page leaves it false and only moves the camera.
        m_IsPrepareDestroyHeroMode = true;
        if (OnShowMainDetailsBlackAreaCallback) OnShowMainDetailsBlackAreaCallback();
    }
    // The former captain is remembered before the id is replaced, because PlayCamFadeWall picks
    // the wall by both qualities.
    m_PrevHeroID = m_SelectHeroID;
    m_SelectHeroID = heroID;
    // With the wall, the background waits for OnFadeAlphaEnd; without it, there is no later moment
    // to change it.
    if (!isPlayCamFadeWall) SwitchHeroBg();
    const std::string model = ModelIdOf(heroID);
    if (!m_IsPrepareDestroyHeroMode) return SmoothCamera();
    ResourcesLoader::Instance()->GetAssetObjectAsync(engine::Compose(kModelPath, model, model),
                                                     {this, &UIHeroInfoHeroStage::OnLoadedHeroModel});
}

void UIHeroInfoHeroStage::OnLoadedHeroModel(Ref<engine::Object> asset) {
    const Ref<Node> source = asset.As<Node>();
    if (!source) return SmoothCamera();
    // Loads can finish after the selection has moved on, so the node's name, which is the model
    // id, tells whether this one is still wanted.
    if (source->Name() != ModelIdOf(m_SelectHeroID)) {
        // The player picked another captain while this one loaded; that load brings the right model. The pending
        // switch stays as it is, so that its fade still ends and uncovers the details.
        SmoothCamera();
        return;
    }
    if (!IsCurrNewHeroModelExistInScene(m_SelectHeroID) && m_HeroListObj) {
        m_HeroModelObj = source->Clone(m_HeroListObj);
        m_HeroModelObj->SetName(source->Name());
        RenderSetting::SetLayer(m_HeroModelObj, kStageLayer, false);
        // The new model stays hidden while the old one is still on the stage; OnFadeAlphaEnd
        // exchanges them.
        m_HeroModelObj->SetActive(false);
    }
    if (!m_HeroModelObj) return SmoothCamera();
    // The poses must be found before SmoothCamera runs below, since it does nothing until they are
    // known.
    FindPoseCameras();
    m_SelectHeroInfoModelCtrl = m_HeroModelObj->GetOrAddComponent<HeroInfoHeroModelCtrl>();
    m_SelectHeroInfoModelCtrl->SetUp();
    m_SelectHeroInfoModelCtrl->m_HeroID = m_SelectHeroID;
    if (m_IsPlayCamFadeWall) {
        PlayCamFadeWall();
    } else {
        m_HeroModelObj->SetActive(true);
    }
    if (OnSetHeroCallback) OnSetHeroCallback();
    SmoothCamera();
    if (FlowMgr::instance) FlowMgr::instance->HideBlackTexture();
}

void UIHeroInfoHeroStage::FindPoseCameras() {
    const auto find = [this](std::string_view name, PoseCamera& pose) {
        const Ref<Node> node = m_HeroModelObj->Find(name);
        if (!node) return;
        pose.transform = node;
        pose.camera = node->GetComponent<engine::Camera>();
        // These cameras only supply a place and settings for SmoothCamera to use, so they are
        // switched off and draw nothing themselves.
        node->SetActive(false);
    };
    find("Camera_Main", m_HeroCameraMain);
    find("Camera_Intro", m_HeroCameraIntro);
    find("Camera_StarUpgrade", m_HeroCameraStarUpgrade);
    find("Camera_SkillUpgrade", m_HeroCameraSkillUpgrade);
    SetRenderTextureToMainCamera();
}

bool UIHeroInfoHeroStage::IsCurrNewHeroModelExistInScene(int heroID) const {
    if (!m_HeroListObj) return false;
    for (const Ref<Node>& child : m_HeroListObj->Children()) {
        const Ref<HeroInfoHeroModelCtrl> ctrl = child->GetComponent<HeroInfoHeroModelCtrl>();
        // Hidden models do not count, so a copy that is still waiting for its fade is not reported
        // as being in the scene.
        if (child->IsActive() && ctrl && ctrl->m_HeroID == heroID) return true;
    }
    return false;
}

void UIHeroInfoHeroStage::CheckOldHeroModelExistInScene(int heroID) {
    if (!m_HeroListObj) return;
    for (const Ref<Node>& child : m_HeroListObj->Children()) {
        const Ref<HeroInfoHeroModelCtrl> ctrl = child->GetComponent<HeroInfoHeroModelCtrl>();
        // A new model waits hidden for its fade and must survive this check. Children without a
        // HeroInfoHeroModelCtrl are not captains and are passed over as well, since the effects
        // hang under the same node.
        if (!ctrl || !child->IsActive()) continue;
        // Both the id and the node have to match, so a second copy of the same captain goes too.
        if (ctrl->m_HeroID != heroID || child != m_HeroModelObj) Discard(child);
    }
}

void UIHeroInfoHeroStage::LoopCheckOldHeroModelExistInScene(int heroID) {
    CheckOldHeroModelExistInScene(heroID);
    // After the check at once, 100 more follow at steps of 0.01, from 0.01 to 1 second, to catch
    // models that become active in the meantime.
    for (int i = 1; i <= 100; ++i) {
        CallAfter(0.01f * static_cast<float>(i),
                  Action<>{this, [this, heroID] { CheckOldHeroModelExistInScene(heroID); }});
    }
}

void UIHeroInfoHeroStage::SwitchHeroBg() {
    if (!m_BgObj || !m_Bg2Obj || !m_Bg3Obj) return;
    const int quality = QualityOf(m_SelectHeroID);
    // Backgrounds exist for qualities 3 to 5; with another quality the current one stays.
    if (quality < 3 || quality > 5) return;
    m_BgObj->SetActive(quality == 3);
    m_Bg2Obj->SetActive(quality == 4);
    m_Bg3Obj->SetActive(quality == 5);
}

void UIHeroInfoHeroStage::PlayCamFadeWall() {
    // With no former captain there is no pair of qualities to choose a wall by.
    if (!m_CamNodeTweenRot || m_PrevHeroID <= 0 || m_SelectHeroID <= 0) {
        // Without the swing the switch ends at once.
        OnFadeAlphaEnd();
        OnFadeSwingEnd();
        return;
    }
    if (MyHome::instance) {
        MyHome::instance->ShowHomeCamera(false);
        MyHome::instance->HomeLightingSetActive(false);
    }
    if (GalaxyMain::instance) {
        GalaxyMain::instance->EanbleGalaxyLight(false);
        GalaxyMain::instance->SetGalaxyUIRootShow(false);
    }
    const HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    // Going from quality 4 to quality 5 gives 4 * 10 + 5 = 45, the key of the wall named "4to5".
    const int key = heroes.GetHeroQualityByHeroID(m_PrevHeroID) * 10 + heroes.GetHeroQualityByHeroID(m_SelectHeroID);
    if (m_TweenAlpha) {
        // The handlers are cleared first, or each further switch would add one more and
        // OnFadeAlphaEnd would run several times per fade.
        m_TweenAlpha->onFinished.Clear();
        m_TweenAlpha->onFinished += {this, &UIHeroInfoHeroStage::OnFadeAlphaEnd};
        PlayFromStart(m_TweenAlpha, kFadeGroup);
    } else {
        // Without a fade the models change places now, while the swing still plays.
        OnFadeAlphaEnd();
    }
    // A pair of qualities without a wall hides all the others and lets the swing play alone.
    if (const Ref<ui::Tweener> wall = SwitchCamFadeWall(key)) PlayFromStart(wall, kFadeGroup);
    m_CamNodeTweenRot->onFinished.Clear();
    m_CamNodeTweenRot->onFinished += {this, &UIHeroInfoHeroStage::OnFadeSwingEnd};
    // The swing is needed even without a wall, because its end uncovers the details and closes the
    // pending switch.
    PlayFromStart(m_CamNodeTweenRot, kFadeGroup);
}

Ref<ui::Tweener> UIHeroInfoHeroStage::SwitchCamFadeWall(int key) {
    Ref<ui::Tweener> chosen;
    // Every wall is visited, not just the chosen one, so the wall of an earlier switch is hidden
    // at the same time. No wall named after two real qualities has key 0, so that key hides them
    // all.
    for (const auto& [wallKey, tween] : m_FadeWallMap) {
        if (!tween) continue;
        tween->GetNode()->SetActive(wallKey == key);
        if (wallKey == key) chosen = tween;
    }
    return chosen;
}

void UIHeroInfoHeroStage::OnFadeAlphaEnd() {
    SwitchHeroBg();
    DetectAwakeFxQuality(m_SelectHeroID);
    // The old model is discarded before the new one, hidden since its load, is shown. The
    // callbacks come last and so find the new captain on the stage.
    CheckOldHeroModelExistInScene(m_SelectHeroID);
    if (m_HeroModelObj) m_HeroModelObj->SetActive(true);
    if (OnSetSelectHeroCallback) OnSetSelectHeroCallback(m_SelectHeroID);
    if (OnSetSelectHeroCallback2) OnSetSelectHeroCallback2(m_SelectHeroID);
}

void UIHeroInfoHeroStage::OnFadeSwingEnd() {
    // The wall has swept past and narrowed to a sliver by now; left lit, that sliver stood as a bright seam down the
    // stage on every page after the switch.
    SwitchCamFadeWall(0);
    // The fade and the swing end separately, so this second check also removes an old model that
    // became active after the first.
    CheckOldHeroModelExistInScene(m_SelectHeroID);
    m_IsPrepareDestroyHeroMode = false;
    if (OnHideMainDetailsBlackAreaCallback) OnHideMainDetailsBlackAreaCallback();
}

void UIHeroInfoHeroStage::DetectAwakeFxQuality(int heroID) {
    const HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    const bool awake = heroes.IsAwakeingByHeroID(heroID);
    const int quality = heroes.GetQualityByHeroID(heroID);
    // Both effects are set each time, so the former captain's effect goes off. An awake captain of
    // quality 4 gets only the second one, and quality 3 gets neither.
    ShowAwakeFxQuality5Obj(awake && quality == 5);
    ShowAwakeFxQuality4Obj(awake && quality == 4);
}

UIHeroInfoHeroStage::PoseCamera* UIHeroInfoHeroStage::PoseOf(HeroInfoPage page) {
    switch (page) {
        case HeroInfoPage::MAIN: return &m_HeroCameraMain;
        case HeroInfoPage::INTRO: return &m_HeroCameraIntro;
        case HeroInfoPage::STAR_UPGRADE: return &m_HeroCameraStarUpgrade;
        case HeroInfoPage::SKILL_UPGRADE: return &m_HeroCameraSkillUpgrade;
        default: return nullptr;
    }
}

void UIHeroInfoHeroStage::SmoothCamera() {
    if (!m_CamFadeWallObj || !m_Main3DCamera || !m_HeroCameraMain.camera || m_SelectHeroID < 1) return;
    for (const PoseCamera* pose :
         {&m_HeroCameraMain, &m_HeroCameraIntro, &m_HeroCameraStarUpgrade, &m_HeroCameraSkillUpgrade}) {
        // All four poses must be known, whichever page is open, so the camera does not move before
        // a complete model has been loaded.
        if (!pose->transform) return;
    }
    const Ref<Node>& rig = m_CamFadeWallObj;
    // A rig at exactly zero or without rotation counts as not yet placed and gets a rest pose,
    // which the move below then starts from.
    if (rig->LocalPosition() == Vec3{}) rig->SetLocalPosition(kRigRestPosition);
    if (rig->LocalRotation() == Quat::Identity()) rig->SetLocalRotation(Quat::Euler(kRigRestRotation));
    if (rig->LocalScale() == Vec3{}) rig->SetLocalScale({1, 1, 1});
    const PoseCamera* pose = PoseOf(m_HeroInfoPage);
    if (!pose) return;
    if (pose->camera) {
        // The copy brings in the pose camera's settings. The target and layer mask belong to the
        // stage and are put back, so that the camera goes on drawing the stage's layers into its
        // texture.
        const Ref<engine::RenderTexture> target = m_Main3DCamera->target;
        const engine::LayerMask layers = m_Main3DCamera->layerMask;
        m_Main3DCamera->CopyFrom(*pose->camera);
        m_Main3DCamera->target = target;
        m_Main3DCamera->layerMask = layers;
        const Ref<Node> cameraNode = m_Main3DCamera->GetNode();
        // The camera keeps no offset of its own; its place comes from the rig and cam_node alone.
        if (m_CamNodeObj) cameraNode->SetParent(m_CamNodeObj, engine::Keep::Local);
        cameraNode->SetLocalPosition({});
        cameraNode->SetLocalRotation(Quat::Identity());
        cameraNode->SetLocalScale({1, 1, 1});
    }
    // The main page sets no time, so the way back takes as long as the last move to another page:
    // after INTRO, both directions use m_SmoothTimeMainToIntro.
    if (m_HeroInfoPage == HeroInfoPage::INTRO) m_LastSmoothTime = m_SmoothTimeMainToIntro;
    if (m_HeroInfoPage == HeroInfoPage::STAR_UPGRADE) m_LastSmoothTime = m_SmoothTimeMainToStar;
    if (m_HeroInfoPage == HeroInfoPage::SKILL_UPGRADE) m_LastSmoothTime = m_SmoothTimeMainToSkill;
    const Ref<Node>& to = pose->transform;
    const auto play = [this]<class T>(const Ref<T>& tween, auto from, auto target) {
        tween->from = from;
        tween->to = target;
        tween->duration = m_LastSmoothTime;
        tween->delay = 0;
        tween->repeat = ui::Tweener::Repeat::Once;
        tween->curve = engine::Curve::Smooth();
        PlayFromStart(tween, kMoveGroup);
    };
    // SetUpRig creates these three tweens together with the rig, so the rig check at the top
    // covers them. Each starts from the rig's present place, so a move that is interrupted
    // continues from where it stands.
    play(m_TweenPosition, rig->LocalPosition(), to->LocalPosition());
    play(m_TweenRotation, rig->Rotation().ToEuler(), to->Rotation().ToEuler());
    play(m_TweenScale, rig->LocalScale(), to->LocalScale());
    SetRenderTextureToMainCamera();
}

void UIHeroInfoHeroStage::SetRenderTextureToMainCamera() {
    // Drawn at the size the window shows it, so that the captain is as sharp as the interface around it.
    if (m_StageTexture) {
        m_StageTexture->FitRenderTexture(m_RenderTexture);
    } else if (!m_RenderTexture) {
        m_RenderTexture =
            std::make_unique<engine::RenderTexture>(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
    // The camera gets the texture through get() and does not own it, so the target is set again
    // after each fit, in case m_RenderTexture now holds another texture.
    if (m_Main3DCamera && m_RenderTexture) m_Main3DCamera->target = m_RenderTexture.get();
}

void UIHeroInfoHeroStage::PlayHeroAnim() {
    // While a new captain is loading, the control still belongs to the former one, and the call is
    // ignored.
    if (!m_SelectHeroInfoModelCtrl || m_SelectHeroInfoModelCtrl->m_HeroID != m_SelectHeroID) return;
    m_SelectHeroInfoModelCtrl->PlayHeroAnim(HeroInfoEnums::HeroModelAnimType::TYPE2);
    m_SelectHeroInfoModelCtrl->Reset();
}

void UIHeroInfoHeroStage::ShowSummonFxObj(bool show) {
    if (m_SummonFxObj) m_SummonFxObj->SetActive(show);
}

void UIHeroInfoHeroStage::DestroySummonFxObj() {
    if (m_SummonFxObj) Discard(m_SummonFxObj);
    // MakeEffect keeps an instance it finds, so the member has to be empty for InitSummonFx to
    // build a new one.
    m_SummonFxObj = nullptr;
}

void UIHeroInfoHeroStage::InitSummonFx() {
    MakeEffect(kSummonFxPath, m_SummonFxObj);
}

void UIHeroInfoHeroStage::ShowAwakeFxObj(bool show) {
    if (m_AwakeFxObj) m_AwakeFxObj->SetActive(show);
}

void UIHeroInfoHeroStage::DestroyAwakeFxObj() {
    if (m_AwakeFxObj) Discard(m_AwakeFxObj);
    // Emptied for the same reason, so that InitAwakeFx can make the effect again.
    m_AwakeFxObj = nullptr;
}

void UIHeroInfoHeroStage::InitAwakeFx() {
    MakeEffect(kAwakeFxPath, m_AwakeFxObj);
}

void UIHeroInfoHeroStage::ShowAwakeFxQuality4Obj(bool show) {
    if (m_AwakeFxQuality4Obj) m_AwakeFxQuality4Obj->SetActive(show);
}

void UIHeroInfoHeroStage::ShowAwakeFxQuality5Obj(bool show) {
    if (m_AwakeFxQuality5Obj) m_AwakeFxQuality5Obj->SetActive(show);
}

void UIHeroInfoHeroStage::OnDestroyed() {
    // The texture is destroyed with this stage, which owns it, so the camera must let go of it
    // first and not draw into it afterwards.
    if (m_Main3DCamera) m_Main3DCamera->target = nullptr;
}
