/*
 * Links the recruitment interface to the hall's 3D stage: creation raises the black cover, dims
 * the interface and finds the stage, and later calls are passed on to it. Play and PlayEnd form a
 * pair, the first switching off the interface camera that the second switches on again. Without a
 * stage the camera still changes, but nothing flies.
 */
#include "client/captains/recruit/hall/HeroClub_SceneMgr.h"

#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/captains/recruit/hall/HeroClub_3D.h"
#include "client/startup/flow/FlowMgr.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Root.h"
#include "platform/ui/UiCamera.h"

REGISTER_COMPONENT(HeroClub_SceneMgr);

namespace {

constexpr float kUnseen = 0.01f;

}  // namespace

void HeroClub_SceneMgr::OnCreated() {
    if (FlowMgr::instance) FlowMgr::instance->ShowBlackTexture();
    // The interface waits, all but invisible, until the reveal's panels have loaded what they show.
    if (const Ref<Node> parent = GetNode()->Parent()) {
        if (const Ref<ui::Panel> panel = parent->GetComponent<ui::Panel>()) panel->SetAlpha(kUnseen);
    }
    instance_ = this;
    if (const Ref<engine::Scene> scene = GetNode()->GetScene()) {
        for (const Ref<Node>& root : scene->Roots()) {
            // The first root of this name ends the search even if it lacks the component;
            // heroClub_3D then stays null.
            if (root->Name() != "3D") continue;
            heroClub_3D = root->GetComponent<HeroClub_3D>();
            break;
        }
    }
    if (heroClub_3D) heroClub_3D->SetUp();
    // The hall's interface is shown by its root's camera, which the flight switches off.
    if (const Ref<ui::Root> root = GetNode()->Parent() ? GetNode()->Parent()->GetComponent<ui::Root>() : nullptr)
        UIcamera = root->GetCamera();
}

void HeroClub_SceneMgr::OnDestroyed() {
    // Cleared only by its current holder, so a hall destroyed after its successor was created
    // leaves the successor registered.
    if (instance_.Get() == this) instance_ = nullptr;
}

void HeroClub_SceneMgr::Play() {
    if (UIcamera) UIcamera->SetEnabled(false);
    if (heroClub_3D) heroClub_3D->PlayTimeLine();
}

void HeroClub_SceneMgr::PlayEnd() {
    if (UIcamera) UIcamera->SetEnabled(true);
    if (heroClub_3D) heroClub_3D->PlayEnd();
    UI_SV_CrestLottery::RestoreTutorialOverlay();
}

void HeroClub_SceneMgr::SetBg2planet01(bool visible) {
    if (heroClub_3D) heroClub_3D->SetBg2planet01(visible);
}
