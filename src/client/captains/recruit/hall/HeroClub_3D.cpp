/*
 * Runs the captain hall's 3D stage, from taking over the home's light and scenery to the ship
 * flights of a draw. SetUp saves the light, camera pose and chip positions, hides parts of the
 * home and loads a group of ships per pool. PlayTimeLine picks the pool's timeline, and Play waits
 * for its end before it tells the reveal to show the items. PlayEnd resets the stage for the next
 * draw, and OnDestroyed gives the home back what SetUp took.
 */
#include "client/captains/recruit/hall/HeroClub_3D.h"

#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/captains/recruit/hall/HeroClub_SceneMgr.h"
#include "client/captains/recruit/hall/SV_Crest_LotteryAnimMgr.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/home/MyHome.h"
#include "client/home/camera/CameraShake.h"
#include "client/startup/sound/SoundMgr.h"
#include "platform/animation/Timeline.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Format.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(HeroClub_3D, {"StartTimeLine", &HeroClub_3D::StartTimeLine},
                   {"PlayCameraShake", &HeroClub_3D::PlayCameraShake});

namespace {

constexpr float kFlightSeconds = 5;
constexpr float kDefaultStartDelay = 0.5f;
constexpr float kDefaultReturnDelay = 0.2f;
/// The home's parts that would light or crowd the hall: its lights, baked scenery, signs and the shield's glow.
constexpr std::array<std::string_view, 5> kHomeObjects{"Lighting", "ScriptObject_02", "HOME_BAKE", "SignGroup_IDLE",
                                                       "fx_defence_force_01"};

bool IsHomeObject(std::string_view name) {
    return std::ranges::find(kHomeObjects, name) != kHomeObjects.end();
}

// The factor grows with the screen: a width of 1136 gives 1136 / 1136 / 5 + 1 = 1.2, a width of
// 2272 gives 1.4. It multiplies the scale the node already has, so a second call would widen it
// again.
void Widen(const Ref<Node>& background) {
    if (!background) return;
    Vec3 scale = background->LocalScale();
    scale.x *= static_cast<float>(engine::Screen::Width()) / 1136.0f / 5.0f + 1.0f;
    background->SetLocalScale(scale);
}

}  // namespace

int HeroClub_3D::SmallDrawSlot(int idx) {
    // A draw of five rewards asks for a fifth flight that the table has no slot for: it flies the first ship again.
    return playidx1.at(static_cast<size_t>(idx) % playidx1.size());
}

void HeroClub_3D::SetUp() {
    // Saved before the hall writes its own colours. m_LightTaken tells OnDestroyed that there is a
    // light to restore, as a hall destroyed before SetUp has none.
    HomeLightColor = engine::Ambient::Current();
    m_LightTaken = true;
    if (const Ref<HeroClub_SceneMgr> manager = HeroClub_SceneMgr::Instance()) {
        const Color club = manager->clubColor;
        engine::Ambient::Current().sky = club;
        engine::Ambient::Current().ground = {club.r * 0.45f, club.g * 0.45f, club.b * 0.45f, club.a};
    }
    HideHomeObjects();
    camera1 = Find("camera1");
    camera2 = Find("camera2");
    camera1bg = camera1 ? camera1->Find("bg") : nullptr;
    camera2bg = camera2 ? camera2->Find("bg") : nullptr;
    Widen(camera1bg);
    Widen(camera2bg);
    if (camera2bg) camera2bg->SetActive(false);
    if (camera1) {
        InitVecLocation = camera1->LocalPosition();
        InitVecRotation = camera1->LocalRotation();
    }
    if (const Ref<Node> shake = camera2 ? camera2->Find("shake_camera") : nullptr)
        cameraShake = shake->GetComponent<CameraShake>();
    Timeline_L = Find<engine::Timeline>("TimeLine/Timeline_L");
    Timeline_R = Find<engine::Timeline>("TimeLine/Timeline_R");
    for (const Ref<engine::Timeline>& timeline : {Timeline_L, Timeline_R}) {
        if (!timeline) continue;
        // Showing the node in Play must not start the timeline by itself; the explicit call there
        // does.
        timeline->playWhenShown = false;
        timeline->GetNode()->SetActive(false);
    }
    bg1 = Find("bg1");
    bg2 = Find("bg2");
    bg2planet01 = bg2 ? bg2->Find("planet01") : nullptr;
    chip1 = bg1 ? bg1->Find("Club/chip_L/jump") : nullptr;
    chip2 = bg1 ? bg1->Find("Club/chip_R/jump") : nullptr;
    if (chip1) InitChip1Location = chip1->LocalPosition();
    if (chip2) InitChip2Location = chip2->LocalPosition();
    ShipRoot1 = Find("Ship1");
    ShipRoot2 = Find("Ship2");
    LoadShips("ship1_{0}", ShipRoot1, ship1);
    LoadShips("ship2_{0}", ShipRoot2, ship2);
}

void HeroClub_3D::HideHomeObjects() {
    if (!MyHome::instance) return;
    // The hall fills the screen: the home is not drawn behind it.
    MyHome::instance->ShowHomeCamera(false);
    m_HomeCameraHidden = true;
    const Ref<engine::Scene> home = MyHome::instance->GetNode()->GetScene();
    if (!home) return;
    const auto hide = [this](const Ref<Node>& node) {
        // Parts that are already off stay out of the list, so OnDestroyed does not switch on
        // something that was hidden before the hall came.
        if (!IsHomeObject(node->Name()) || !node->IsActive()) return;
        node->SetActive(false);
        m_HiddenHome.push_back(node);
    };
    // The home keeps these parts at its top, or one level down under the node that groups the base.
    for (const Ref<Node>& root : home->Roots()) {
        hide(root);
        for (const Ref<Node>& child : root->Children()) hide(child);
    }
}

// Undoes only what was done: the camera if this hall hid it, the listed parts that still exist,
// the light if it was saved. MyHome may be gone before the hall, hence the check.
void HeroClub_3D::OnDestroyed() {
    if (m_HomeCameraHidden && MyHome::instance) MyHome::instance->ShowHomeCamera(true);
    for (const Ref<Node>& node : m_HiddenHome) {
        if (node) node->SetActive(true);
    }
    if (m_LightTaken) engine::Ambient::Current() = HomeLightColor;
}

// Ship n goes into slot n - 1, so HeroClub/ship1_1 fills slot 0. A missing asset leaves its slot
// empty instead of shifting the others, which is why the flights check ship.node first.
void HeroClub_3D::LoadShips(std::string_view kind, const Ref<Node>& root, Group& group) {
    if (!root) return;
    for (int n = 1; n <= kShips; ++n) {
        const std::string name = engine::Compose(kind, n);
        const Ref<Node> source =
            ResourcesLoader::Instance()->GetAssetObject<Node>(engine::Compose("HeroClub/{0}", name));
        if (!source) continue;
        Ship& ship = group.at(static_cast<size_t>(n - 1));
        ship.node = source->Clone(root);
        ship.node->SetName(name);
        ship.node->SetLayerRecursively(root->Layer());
        ship.node->SetActive(false);
        if (const Ref<Node> move = ship.node->Find("center/move")) ship.move = move->GetComponent<ui::TweenPosition>();
        if (const Ref<Node> flash = ship.node->Find("flash")) ship.flash = flash->GetComponent<ui::TweenScale>();
    }
}

// Asks the window for the pool at each flight, so callDataID has to stay the same until the last
// ship has left. Without a window, pool 1 counts.
HeroClub_3D::Group& HeroClub_3D::PoolGroup() {
    const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance();
    return IsLeftPool(window ? window->callDataID : 1) ? ship1 : ship2;
}

void HeroClub_3D::PlayTimeLine() {
    if (SoundMgr::instance && SoundMgr::instance->MusicPlayer()) SoundMgr::instance->MusicPlayer()->SetPaused(true);
    for (const Ref<engine::Timeline>& timeline : {Timeline_L, Timeline_R}) {
        if (timeline) timeline->GetNode()->SetActive(false);
    }
    const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance();
    Timeline_ = IsLeftPool(window ? window->callDataID : 1) ? Timeline_L : Timeline_R;
    Start(Play());
}

void HeroClub_3D::StartTimeLine() {
    Start(Play());
}

Task HeroClub_3D::Play() {
    // A delayTimeline of 0 or less counts as unset and gives half a second here; ReturnToInit
    // reads the same field with its own default of 0.2.
    co_await Wait::Seconds(delayTimeline > 0 ? delayTimeline : kDefaultStartDelay);
    if (!Timeline_) co_return;
    SoundMgr::SoundPlay(SoundMgr::LotteryStart);
    Timeline_->GetNode()->SetActive(true);
    Timeline_->Play();
    if (camera2bg) camera2bg->SetActive(true);
    while (Timeline_ && Timeline_->IsPlaying() && Timeline_->Elapsed() < Timeline_->Length()) co_await Wait::Frame();
    // The wait above ends at the timeline's length, but also when it is stopped or cleared, and
    // the reveal is called in each case.
    const Ref<engine::Scene> reveal = engine::Scene::Find("SV_CrestLotteryAnim");
    if (!reveal) co_return;
    for (const Ref<Node>& root : reveal->Roots()) {
        if (const Ref<SV_Crest_LotteryAnimMgr> manager = root->GetComponent<SV_Crest_LotteryAnimMgr>()) {
            manager->PlayItemList();
            break;
        }
    }
}

// Covers both groups whatever the pool, including ships cut off in mid-flight that their
// onFinished has not hidden yet.
void HeroClub_3D::ResetAnim() {
    for (Group* group : {&ship1, &ship2}) {
        for (const Ship& ship : *group) {
            if (!ship.node) continue;
            ship.node->SetActive(false);
            if (ship.move) ship.move->Rewind();
            if (ship.flash) ship.flash->Rewind();
        }
    }
}

void HeroClub_3D::Fly(const Ship& ship, bool rewind) {
    if (ship.move) {
        if (rewind) ship.move->Rewind();
        ship.move->duration = kFlightSeconds;
        // The callback runs long after this call, so it keeps the node itself rather than the ship
        // reference. It is what hides the ship; one without a move tween stays visible until
        // ResetAnim.
        const Ref<Node> node = ship.node;
        ship.move->onFinished.Set({node, [node] { node->SetActive(false); }});
        ship.move->PlayForward();
    }
    if (ship.flash) ship.flash->Replay();
}

// A draw of fewer than kShips picks its ship by idx. A larger one ignores idx and takes the next
// slot from a counter that outlasts the call and returns to 0 after kShips - 1.
void HeroClub_3D::PlayShipAnim(int idx, int count) {
    if (count < kShips) return PlayShipAnim1(idx);
    if (play2Indx >= kShips) play2Indx = 0;
    const int at = play2Indx++;
    PlayShipAnim2(at);
}

void HeroClub_3D::PlayShipAnim1(int idx) {
    const Ship& ship = PoolGroup().at(static_cast<size_t>(SmallDrawSlot(idx)));
    if (!ship.node) return;
    ship.node->SetActive(true);
    Fly(ship, false);
    SoundMgr::SoundPlay(SoundMgr::LotteryShip);
}

void HeroClub_3D::PlayShipAnim2(int idx) {
    const Ship& ship = PoolGroup().at(static_cast<size_t>(playidx2.at(static_cast<size_t>(idx))));
    if (!ship.node) return;
    // This ship may still be flying from an earlier round, so it is hidden while Fly puts it back
    // to its start, which keeps the jump out of sight.
    ship.node->SetActive(false);
    Fly(ship, true);
    ship.node->SetActive(true);
    SoundMgr::SoundPlay(SoundMgr::LotteryShip);
}

void HeroClub_3D::PlayEnd() {
    Start(ReturnToInit());
}

Task HeroClub_3D::ReturnToInit() {
    co_await Wait::Seconds(delayTimeline > 0 ? delayTimeline : kDefaultReturnDelay);
    if (Timeline_) {
        Timeline_->Stop();
        Timeline_->GetNode()->SetActive(false);
        // With this cleared, a later StartTimeLine plays nothing until PlayTimeLine has chosen
        // again.
        Timeline_ = nullptr;
    }
    // The window stacks itself as it shows; only then does the reveal give up its place on the stack.
    if (const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance()) window->ShowMainPage();
    if (const Ref<SV_Crest_LotteryAnimMgr> reveal = SV_Crest_LotteryAnimMgr::Instance()) reveal->Leave();
    for (const Ref<Node>& camera : {camera1, camera2}) {
        if (camera) camera->SetActive(true);
    }
    if (camera2bg) camera2bg->SetActive(false);
    if (bg1) bg1->SetActive(true);
    if (bg2) bg2->SetActive(false);
    // Puts the camera back to the pose saved in SetUp, so that the next draw starts from the same
    // view.
    if (camera1) {
        camera1->SetLocalPosition(InitVecLocation);
        camera1->SetLocalRotation(InitVecRotation);
    }
    if (chip1) chip1->SetLocalPosition(InitChip1Location);
    if (chip2) chip2->SetLocalPosition(InitChip2Location);
}

void HeroClub_3D::SetBg2planet01(bool visible) {
    if (bg2planet01) bg2planet01->SetActive(visible);
}

void HeroClub_3D::PlayCameraShake() {
    Start(ShakeLater());
}

// The shake is tested after the delay, and is empty if camera2 has no shake_camera node.
Task HeroClub_3D::ShakeLater() {
    co_await Wait::Seconds(delayCameraShake);
    if (cameraShake) cameraShake->Play();
}
