/*
 * Pins a march's ships to the slots of an attack animation until the march tween leaves its start,
 * then resets the ships' local transforms and removes animation and component together. Play takes
 * over the animation object, gathers its tweeners, particles and slots, and restarts them; OnFrame
 * then does the carrying. The tween reference and ship list double as the running state: with
 * either one empty, OnFrame does nothing.
 */
#include "client/galaxy/animations/GalaxyTroopAttackAnim.h"

#include <algorithm>

#include "client/galaxy/animations/TweenLists.h"
#include "platform/render/effects/Particles.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(GalaxyTroopAttackAnim);

void GalaxyTroopAttackAnim::Play(Ref<ui::TweenPosition> marchTween, std::vector<Ref<Node>> ships, Ref<Node> animObj) {
    // Passing the object already held keeps it and merely restarts it.
    if (currAnimObj && currAnimObj != animObj) currAnimObj->Destroy();
    currAnimObj = animObj;
    InitObjs();
    currTweenPos = marchTween;
    currListTransform = std::move(ships);
    ReTween();
}

void GalaxyTroopAttackAnim::InitObjs() {
    if (!currAnimObj) return;
    if (!m_ListsGathered) {
        m_ListsGathered = true;
        listPos = currAnimObj->FindAllInChildren<ui::TweenPosition>(true);
        listRot = currAnimObj->FindAllInChildren<ui::TweenRotation>(true);
        listScale = currAnimObj->FindAllInChildren<ui::TweenScale>(true);
        listParticle = currAnimObj->FindAllInChildren<engine::Particles>(true);
    }
    // Slots are gathered once, in the order of the children, because a ship is matched to its slot
    // by index.
    if (!listShipSlot.empty()) return;
    for (const Ref<Node>& child : currAnimObj->Children()) {
        if (const Ref<Node> slot = child->Find(SHIP_SLOT_NAME)) listShipSlot.push_back(slot);
    }
}

void GalaxyTroopAttackAnim::ReTween() {
    TweenLists::Play(listScale, true);
    TweenLists::Play(listRot, true);
    TweenLists::Play(listPos, true);
    for (const Ref<engine::Particles>& particles : listParticle) {
        if (!particles) continue;
        particles->Clear(false);
        particles->Play(false);
    }
}

void GalaxyTroopAttackAnim::OnFrame() {
    if (!currTweenPos || currListTransform.empty()) return;
    // A factor of 0 means that the march has not begun to move, so the slots still lead.
    if (currTweenPos->Factor() <= 0) {
        const size_t carried = std::min(currListTransform.size(), listShipSlot.size());
        for (size_t i = 0; i < carried; ++i) {
            const Ref<Node>& ship = currListTransform[i];
            const Ref<Node>& slot = listShipSlot[i];
            if (!ship || !slot) continue;
            // Position and rotation are copied in world space, since ship and slot need not share
            // a parent; the scale is copied as a local value.
            ship->SetLocalScale(slot->LocalScale());
            ship->SetRotation(slot->Rotation());
            ship->SetPosition(slot->Position());
        }
        return;
    }
    for (const Ref<Node>& ship : currListTransform) {
        if (!ship) continue;
        ship->SetLocalScale(1);
        ship->SetLocalRotation(Quat::Identity());
        ship->SetLocalPosition({});
    }
    // Cleared before recycling, so that a further OnFrame returns at its first test.
    currTweenPos = nullptr;
    currListTransform.clear();
    RecycleObj();
}

void GalaxyTroopAttackAnim::Stop() {
    currTweenPos = nullptr;
    currListTransform.clear();
    RecycleObj();
}

void GalaxyTroopAttackAnim::RecycleObj() {
    if (currAnimObj) currAnimObj->Destroy();
    // Nulled so that OnDestroyed finds nothing left to destroy.
    currAnimObj = nullptr;
    DestroyComponent();
}

// Covers a component that is destroyed without passing through RecycleObj.
void GalaxyTroopAttackAnim::OnDestroyed() {
    if (currAnimObj) currAnimObj->Destroy();
    currAnimObj = nullptr;
}
