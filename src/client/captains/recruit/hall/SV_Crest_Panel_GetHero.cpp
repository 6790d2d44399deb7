/*
 * Presents a newly gained captain full screen: a model on a separate stage, drawn into a picture
 * of the panel, with name, description and specialties beside it. SetUp finds the widgets and
 * loads the backdrops one after another; once they are in, the black cover goes and the hall's
 * interface appears. For each captain Init resets the panel, the texts are filled and the model is
 * requested, and its arrival starts the slides and the voice. The end of the voice brings in the
 * return button, whose press sets bClose, the flag that the reveal in SV_Crest_LotteryAnimMgr
 * waits for.
 */
#include "client/captains/recruit/hall/SV_Crest_Panel_GetHero.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/HeroInfoHeroModelCtrl.h"
#include "client/captains/info_window/UIHeroInfoHeroExcelItem.h"
#include "client/captains/info_window/UIHeroInfoMainDetails.h"
#include "client/captains/recruit/hall/HeroClub_SceneMgr.h"
#include "client/captains/recruit/hall/SV_Crest_LotteryAnimMgr.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/layout/RenderSetting.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(SV_Crest_Panel_GetHero);

namespace {

using HeroExcelType = HeroInfoEnums::HeroExcelType;

constexpr TextId kReturn{100006029};
constexpr TextId kSecondCopy{203110019};
constexpr float kUnseen = 0.01f;
constexpr float kBeforeSlide = 0.2f;
constexpr float kBackdropRest = 0.1f;
constexpr int kVoiceLine = 2;
constexpr Vec3 kWholeScreen{2048, 2048, 0};
constexpr std::string_view kStageLayer = "RenderTexture";
/// The stage stands far from every other scene's things, since it is drawn by its own camera only.
constexpr Vec3 kStagePlace{0, -7000, 0};
constexpr Color kGreenTop = Color::Bytes(30, 110, 60), kGreenBottom = Color::Bytes(46, 160, 84);

/// The picture of a backdrop that is stretched with the screen.
std::string_view PictureOf(std::string_view backdrop) {
    if (backdrop == "bg") return "bg";
    if (backdrop == "bg_02") return "tex_hero_bg_02";
    if (backdrop == "bg_03") return "tex_hero_bg_03";
    // An empty result tells OnLoadedBg that there is nothing to stretch.
    return {};
}

}  // namespace

// Quality 4 gives "bg_02", 5 gives "bg_03" and any other value the plain "bg". SetBg3D compares
// the result with the names of the loaded backdrops, so the two must agree.
std::string_view SV_Crest_Panel_GetHero::BackdropFor(int quality) {
    return quality == 4 ? "bg_02" : quality == 5 ? "bg_03" : "bg";
}

// Turns a specialty from 1 to 6 into its text id: 3 reads index 2 and gives 206000060. Anything
// outside that range gives 0, which SetUI_Herodata shows as an empty label.
int SV_Crest_Panel_GetHero::SpecialtyText(int specialty) {
    static constexpr std::array<int, 6> kTexts{206000056, 206000058, 206000060, 206000062, 206000064, 206000066};
    return specialty >= 1 && specialty <= 6 ? kTexts.at(static_cast<size_t>(specialty - 1)) : 0;
}

// Meant to run once and before Init, which uses the button and the backdrop root unchecked. The
// lookups under "3D/" have to come before the stage is moved out of the panel, because afterwards
// those paths no longer lead anywhere from here.
void SV_Crest_Panel_GetHero::SetUp() {
    GetNode()->SetActive(true);
    SetPanelAlpha(kUnseen);
    ReturnButton = Child<UniversalButton>("2D/Button/UniversalButton");
    ReturnButton->SetUp(ButtonEnum::BLUE, {this, &SV_Crest_Panel_GetHero::ClickReturn});
    ReturnButton->ShowText(Format::GetTextData(kReturn));
    ShowAt(ReturnButton->GetNode(), "BgSprite", false);
    // The collider reaches far beyond the button itself, so a tap elsewhere on the screen counts
    // as the return too.
    if (const Ref<engine::BoxCollider> box = ReturnButton->GetComponent<engine::BoxCollider>())
        box->size = kWholeScreen;
    TweenButton = Child("2D/Button")->GetComponent<ui::TweenPosition>();
    Tween2DPosition = Child("2D/UI")->GetComponent<ui::TweenPosition>();
    Tween3D = Child("3D/cam_fade_wall/cam_node")->GetComponent<ui::TweenPosition>();
    // The slides are put at their start and switched off, so that none runs before InitTween or
    // OnPlayHeroSoundComplete replays it.
    for (const Ref<ui::TweenPosition>& tween : {TweenButton, Tween2DPosition, Tween3D}) {
        if (!tween) continue;
        tween->Rewind();
        tween->SetEnabled(false);
    }
    // The end of the button's slide is what arms it; without this tween OnPlayHeroSoundComplete
    // calls SetReturn directly.
    if (TweenButton) TweenButton->onFinished.Set({this, &SV_Crest_Panel_GetHero::SetReturn});
    constexpr std::string_view kIntro = "2D/UI/MainPage/MainDetails/Intro/";
    NameLabel = Find<ui::Label>(engine::Concat(kIntro, "Name/NameLabel"));
    ReGainLabel = Find<ui::Label>(engine::Concat(kIntro, "Name/ReGainLabel"));
    // The nodes are named from 1, so slot 0 holds node "1". A missing node leaves its slot null,
    // and SetUI_Herodata passes over it.
    for (size_t at = 0; at < ExcelItem.size(); ++at) {
        const Ref<Node> tag = Find(engine::Concat(kIntro, "Excel/Table/", std::to_string(at + 1)));
        if (!tag) continue;
        ExcelItem.at(at) = tag->GetOrAddComponent<UIHeroInfoHeroExcelItem>();
        ExcelItem.at(at)->SetUp();
        tag->SetActive(false);
    }
    DescriptionLabel = Find<ui::Label>("2D/UI/MainPage/MainDetails/Content/ScrollView/DescriptionLabel");
    IntroBg = Find<ui::Sprite>(engine::Concat(kIntro, "Static/Bg"));
    HeroRoot = Child("3D/HeroList/ObjectHero");
    HeroBgObj = Child("3D/HeroBgObj");
    CameraTransform = Child("3D/cam_fade_wall/cam_node/Main3DCamera");
    // The figure is drawn by the stage's own camera into a picture of the panel, out of the interface's scale.
    m_Stage = Child("3D");
    // Without a parent the stage no longer follows the panel's activity or lifetime, which is why
    // OnEnabled, OnDisabled and OnDestroyed carry both over by hand.
    m_Stage->SetParent(nullptr, engine::Keep::Local);
    m_Stage->SetLocalPosition(kStagePlace);
    m_Stage->SetLocalScale(1);
    // This reaches only what is on the stage now; backdrops and models are cloned in later and get
    // the layer at that point.
    RenderSetting::SetLayer(m_Stage, kStageLayer, false);
    m_StageTexture = Find<ui::Picture>("2D/Stage");
    if (const Ref<engine::Camera> camera = CameraTransform->GetComponent<engine::Camera>(); camera && m_StageTexture) {
        // At the size it is shown, of the screen's shape: neither stretched nor soft on a wide screen.
        m_StageTexture->FitRenderTexture(m_RenderTexture);
        camera->target = m_RenderTexture.get();
    }
    // Comes last because a finished load clones into HeroBgObj, which has to be found by then.
    LoadBg();
}

// The stage is drawn only while the panel shows, and goes with it.
void SV_Crest_Panel_GetHero::OnEnabled() {
    if (m_Stage) m_Stage->SetActive(true);
}

void SV_Crest_Panel_GetHero::OnDisabled() {
    if (m_Stage) m_Stage->SetActive(false);
}

void SV_Crest_Panel_GetHero::OnDestroyed() {
    if (m_Stage) m_Stage->Destroy();
}

void SV_Crest_Panel_GetHero::SetPanelAlpha(float alpha) {
    if (const Ref<ui::Panel> panel = GetComponent<ui::Panel>()) panel->SetAlpha(alpha);
}

// Requests only the backdrop at loadIdx. OnLoadedBg raises the index and calls this again, so one
// load runs at a time and the clones arrive in the order of bgStr.
void SV_Crest_Panel_GetHero::LoadBg() {
    ResourcesLoader::Instance()->GetAssetObjectAsync(
        engine::Concat(BG_PREFAB_PATH, bgStr.at(static_cast<size_t>(loadIdx))),
        {this, &SV_Crest_Panel_GetHero::OnLoadedBg});
}

void SV_Crest_Panel_GetHero::OnLoadedBg(Ref<engine::Object> asset) {
    if (const Ref<Node> source = asset.As<Node>()) {
        const Ref<Node> backdrop = source->Clone(HeroBgObj);
        // PictureOf and SetBg3D recognise a backdrop by its name, so the clone has to carry that
        // of its source.
        backdrop->SetName(source->Name());
        RenderSetting::SetLayer(backdrop, kStageLayer, false);
        // A backdrop drawn into a texture, or around a picture, is fitted to the screen; one made of billboards that
        // fill the stage's view, as these are, has neither part.
        if (const Ref<Node> texture = engine::FindOptional(backdrop, "RenderTexture")) {
            Vec3 at = texture->LocalPosition();
            at.y = -0.72f;
            texture->SetLocalPosition(at);
        }
        if (const Ref<Node> picture = PictureOf(backdrop->Name()).empty()
                                          ? nullptr
                                          : engine::FindOptional(backdrop, PictureOf(backdrop->Name()))) {
            Vec3 scale = picture->LocalScale();
            // The widening grows by a tenth for each 1136 pixels of screen width: 1136 gives a
            // factor of 1.1, 2272 gives 1.2.
            scale.x *= static_cast<float>(engine::Screen::Width()) / 1136.0f / 10.0f + 1.0f;
            picture->SetLocalScale(scale);
        }
        Start(HideNewBg(backdrop));
    }
    if (++loadIdx < static_cast<int>(bgStr.size())) LoadBg();
}

// Hides one new backdrop after its short rest. The first run to find all of them in place also
// opens the hall, so this is both the clean-up of a single load and the end of the whole loading.
Task SV_Crest_Panel_GetHero::HideNewBg(Ref<Node> backdrop) {
    co_await Wait::Seconds(kBackdropRest);
    backdrop->SetActive(false);
    // Runs can overlap when loads are quicker than the rest of 0.1 seconds. If three backdrops
    // arrive at 0, 0.03 and 0.06 seconds, the run of the first wakes at 0.1, counts three children
    // and opens the hall; the flag then turns the other two away after they have hidden their own.
    if (m_BackdropsIn || HeroBgObj->ChildCount() < static_cast<int>(bgStr.size())) co_return;
    m_BackdropsIn = true;
    // Everything the reveal shows is in: the hall may be seen.
    if (FlowMgr::instance) FlowMgr::instance->HideBlackTexture();
    if (const Ref<HeroClub_SceneMgr> hall = HeroClub_SceneMgr::Instance()) {
        if (const Ref<Node> root = hall->GetNode()->Parent()) {
            // Undoes the dimming that HeroClub_SceneMgr::OnCreated applied to this same panel.
            if (const Ref<ui::Panel> panel = root->GetComponent<ui::Panel>()) panel->SetAlpha(1);
        }
    }
    // A draw tapped under the cover may be under way: its reveal, and a captain's showcase in it, stay as they are.
    const Ref<SV_Crest_LotteryAnimMgr> reveal = SV_Crest_LotteryAnimMgr::Instance();
    if (reveal && !reveal->HoldsADraw()) reveal->GetNode()->SetActive(false);
    // m_Shown is set by Init, so a showcase that began before the last backdrop was in is not
    // closed here.
    if (!m_Shown) GetNode()->SetActive(false);
}

// The reveal calls this before it activates the panel, so the reset is complete when the panel
// comes up.
void SV_Crest_Panel_GetHero::Init(const ItemData&, int captainID) {
    m_Shown = true;
    // The panel stays all but invisible until the model's load has answered, or until the captain
    // proves unknown, so that the previous captain is not seen meanwhile.
    SetPanelAlpha(kUnseen);
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow)
        PopWindowManager::instance->hintWindow->Close();
    // The button answers again only once it has slid in.
    ReturnButton->OnClickBtn = {};
    // Clearing the click handler stops taps, and clearing this stops the back key, which asks
    // IsReturnArmed.
    m_Armed = false;
    ReturnButton->GetNode()->Parent()->SetActive(false);
    // Still true from the previous showcase; left so, the reveal's wait would end at once for the
    // second captain of a draw.
    bClose = false;
    InitHero3D(captainID);
}

void SV_Crest_Panel_GetHero::InitHero3D(int captainID) {
    // Kept for OnLoadedHeroModel, which receives only the asset and not the captain it was
    // requested for.
    HeroID = captainID;
    if (HeroModelObj) HeroModelObj->Destroy();
    HeroModelObj = nullptr;
    const Designer_CaptainTypeData& type = DataTableManager::GetCaptainTypeData(static_cast<uint32_t>(captainID));
    // The table hands out a reference, never a null, so an ID of 0 is the sign of a missing row.
    if (type.ID == 0) {
        engine::Log::Warning("captainType is null {}", captainID);
        // Nothing to show, but the player must still get out.
        SetPanelAlpha(1);
        OnPlayHeroSoundComplete();
        return;
    }
    DetectIntroBg(type.Quality);
    SetUI_Herodata(captainID);
    // Folder and asset share the model's id: a ModelID of 12 asks for "Characters/models/12/12".
    ResourcesLoader::Instance()->GetAssetObjectAsync(
        engine::Compose("Characters/models/{0}/{1}", type.ModelID, type.ModelID),
        {this, &SV_Crest_Panel_GetHero::OnLoadedHeroModel});
    SetBg3D(type.Quality);
}

// Colours the strip behind the introduction: 3 is blue, 4 purple, 5 orange, and everything else
// green. BackdropFor divides the qualities differently, so a captain of quality 3 has a blue strip
// before the plain "bg".
void SV_Crest_Panel_GetHero::DetectIntroBg(int quality) {
    if (!IntroBg) return;
    using Details = UIHeroInfoMainDetails;
    switch (quality) {
        case 3: IntroBg->SetGradient(ui::Gradient{Details::m_BlueTopColor, Details::m_BlueBottomColor}); break;
        case 4: IntroBg->SetGradient(ui::Gradient{Details::m_PurpleTopColor, Details::m_PurpleBottomColor}); break;
        case 5: IntroBg->SetGradient(ui::Gradient{Details::m_OrangeTopColor, Details::m_OrangeBottomColor}); break;
        default: IntroBg->SetGradient(ui::Gradient{kGreenTop, kGreenBottom}); break;
    }
}

void SV_Crest_Panel_GetHero::SetUI_Herodata(int captainID) {
    const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(captainID);
    if (!type) return;
    SetTextIfPresent(NameLabel, SysPlugin::Sys_GetTextData(TextId{type->m_NameID}));
    SetTextIfPresent(DescriptionLabel, SysPlugin::Sys_GetTextData(TextId{type->m_DescriptionID}));
    const std::array<int, 3> specialties{type->m_Type1, type->m_Type2, type->m_Type3};
    for (size_t at = 0; at < ExcelItem.size(); ++at) {
        const Ref<UIHeroInfoHeroExcelItem>& tag = ExcelItem.at(at);
        if (!tag) continue;
        // The specialties are separate slots, so a gap is allowed: 2, 0, 5 shows the first and
        // third tags with texts 206000058 and 206000064 and hides the second. There are three
        // values, and at() would throw for a fourth tag.
        const int specialty = specialties.at(at);
        tag->GetNode()->SetActive(specialty > 0);
        if (specialty <= 0) continue;
        tag->SetExcelIcon(static_cast<HeroExcelType>(specialty));
        tag->SetExcelLabel(SpecialtyText(specialty) ? Format::GetTextData(TextId{SpecialtyText(specialty)}) : "");
    }
    const Maybe<CaptainQuality> quality = SysPluginData::GetCaptainQuality(type->m_Quality);
    const Maybe<ItemData> medal = SysPluginData::GetItemData(type->m_MedalItem);
    // Both rows are needed, since the text takes the quality's call value and the medal's name as
    // its arguments.
    if (quality && medal && ReGainLabel) {
        ReGainLabel->SetText(Format::Text(kSecondCopy, Format::ValueFormat(quality->m_CallValue),
                                          TableValueFormat::_TableValueFormat_ItemData_Name(medal->m_ID)));
    }
}

// Shows the one backdrop that suits the quality and hides the rest; a second child of the same
// name stays hidden, and if none matches, none is shown. The hall's far planet goes as well, until
// ClickReturn brings it back.
void SV_Crest_Panel_GetHero::SetBg3D(int quality) {
    if (const Ref<HeroClub_SceneMgr> hall = HeroClub_SceneMgr::Instance()) hall->SetBg2planet01(false);
    const std::string_view wanted = BackdropFor(quality);
    bool shown = false;
    for (const Ref<Node>& backdrop : HeroBgObj->Children()) {
        const bool show = !shown && backdrop->Name() == wanted;
        backdrop->SetActive(show);
        shown = shown || show;
    }
}

void SV_Crest_Panel_GetHero::OnLoadedHeroModel(Ref<engine::Object> asset) {
    const Ref<Node> source = asset.As<Node>();
    // Made visible before the asset is checked, so that a model that failed to load still leaves
    // the texts and a way out.
    SetPanelAlpha(1);
    if (!source) {
        OnPlayHeroSoundComplete();
        return;
    }
    HeroModelObj = source->Clone(HeroRoot);
    HeroModelObj->SetName(source->Name());
    RenderSetting::SetLayer(HeroModelObj, kStageLayer, false);
    HeroModelObj->SetActive(true);
    ShowAt(HeroModelObj, "Camera_Main", false);
    // The model brings its own viewpoint as a node. Its local pose is copied to the stage's
    // camera, whose parent is cam_node and not the model, so the framing also depends on how those
    // two are placed. The slide moves cam_node and therefore does not overwrite the pose.
    if (const Ref<Node> pose = HeroModelObj->Find("Camera_SkillUpgrade")) {
        pose->SetActive(false);
        CameraTransform->SetLocalPosition(pose->LocalPosition());
        CameraTransform->SetLocalRotation(pose->LocalRotation());
    }
    for (const std::string_view other : {"Camera_Intro", "Camera_StarUpgrade"}) ShowAt(HeroModelObj, other, false);
    HeroModelCtrl = HeroModelObj->GetOrAddComponent<HeroInfoHeroModelCtrl>();
    HeroModelCtrl->SetUp();
    HeroModelCtrl->m_HeroID = HeroID;
    HeroInfoMgr& captains = HeroInfoMgr::Instance();
    // PlayCurrentHeroSound is given no captain, so the selection has to be made before the voice
    // is started.
    captains.SetSelectHeroID(HeroID);
    HeroModelCtrl->PlayHeroAnim(HeroInfoEnums::HeroModelAnimType::TYPE2);
    HeroModelCtrl->Reset();
    Start(InitTween());
    // A captain the manager holds nothing for has no voice to wait for.
    if (!captains.GetHeroInfoHeroDataByID(HeroID)) {
        OnPlayHeroSoundComplete();
        return;
    }
    // The return button waits for the voice, as its slide starts only from this callback.
    captains.PlayCurrentHeroSound(kVoiceLine, {this, &SV_Crest_Panel_GetHero::OnPlayHeroSoundComplete});
}

Task SV_Crest_Panel_GetHero::InitTween() {
    // The tags were switched on or off for this captain in SetUI_Herodata, so the table is laid
    // out anew before the slide shows it.
    if (const Ref<ui::Table> table = Find<ui::Table>("2D/UI/MainPage/MainDetails/Intro/Excel/Table"))
        table->Reposition();
    co_await Wait::Seconds(kBeforeSlide);
    for (const Ref<ui::TweenPosition>& tween : {Tween2DPosition, Tween3D}) {
        if (!tween) continue;
        tween->SetEnabled(true);
        tween->Replay();
    }
    if (TweenButton) TweenButton->Rewind();
}

// Brings in the return button, not only after the voice: an unknown captain, a model that failed
// to load and a captain without data all end here too, so that each of these paths leaves a way
// out. The parent is activated first, as it carries the tween and Init had hidden it.
void SV_Crest_Panel_GetHero::OnPlayHeroSoundComplete() {
    ReturnButton->GetNode()->Parent()->SetActive(true);
    if (!TweenButton) return SetReturn();
    TweenButton->SetEnabled(true);
    TweenButton->Replay();
}

// Taps and the back key are admitted together, once the button has arrived.
void SV_Crest_Panel_GetHero::SetReturn() {
    ReturnButton->OnClickBtn = {this, &SV_Crest_Panel_GetHero::ClickReturn};
    m_Armed = true;
}

// m_Armed stays set after a return until the next Init, so the button must also be showing;
// otherwise a closed showcase would still count as ready.
bool SV_Crest_Panel_GetHero::IsReturnArmed() const {
    return m_Armed && ReturnButton->GetNode()->IsActiveInHierarchy();
}

// Reached from the button and from the reveal's OnBack. It does not deactivate the panel itself:
// the reveal sees bClose in a later frame, hides the panel and shows the hall and the list again.
void SV_Crest_Panel_GetHero::ClickReturn() {
    // The hall's node is inactive during the showcase, but its instance is cleared only on
    // destruction, so the call still reaches the stage.
    if (const Ref<HeroClub_SceneMgr> hall = HeroClub_SceneMgr::Instance()) hall->SetBg2planet01(true);
    SetPanelAlpha(kUnseen);
    // Back to the start for the next captain; the alpha was lowered first, so the jump is hardly
    // seen.
    for (const Ref<ui::TweenPosition>& tween : {TweenButton, Tween2DPosition, Tween3D}) {
        if (tween) tween->Rewind();
    }
    bClose = true;
}
