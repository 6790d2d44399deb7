/*
 * Takes one beam through charge, burn and fade, as a small state machine that OnFrame advances.
 * Fire starts it; each phase counts its own time from zero, and the registered callbacks are
 * called as the burn starts, as the fade starts and when the beam is over. The setters store the
 * two ends, and each running frame lays them onto the line and the effects. Reset_ restores the
 * idle look on enabling, before a shot and after it.
 */
#include "client/battle/weapons/LaserController.h"

#include "platform/render/effects/Line.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(LaserController);

namespace {

/// How fast a fading beam narrows: the share of the way to nothing that it goes in a second.
constexpr float kFadeRate = 5;

void ShowIfPresent(const Ref<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

}  // namespace

Vec3 LaserController::AppandLength_(Vec3 a, Vec3 b, float d) {
    // With a at 0, b at 10 and d at 5 the result is 15; a negative d stops short of b.
    const Vec3 along = b - a;
    const float length = along.Length();
    return length > 0 ? b + along * (d / length) : b;
}

void LaserController::OnCreated() {
    if (!laserLine) laserLine = GetNode()->FindInChildren<engine::Line>();
    if (laserLine && laserLine->points.size() < 2) laserLine->points.resize(2);
}

void LaserController::OnEnabled() {
    Reset_();
}

void LaserController::SetFromPosition(Vec3 position) {
    from = position;
    if (laserLine && !laserLine->points.empty()) laserLine->points[0] = position;
}

void LaserController::SetToPosition(Vec3 position) {
    to = position;
    // The bare aim goes in here; the next running frame takes a penetrating beam on past it.
    if (laserLine && laserLine->points.size() > 1) laserLine->points[1] = position;
}

void LaserController::Fire(bool penetrate, bool hitShip) {
    // Reset_ clears isFire_ and hides a shot still under way, so it has to come before the flags
    // are set.
    Reset_();
    EnableCharge_();
    isHitShip_ = hitShip;
    isFire_ = true;
    isRun_ = true;
    isPenetrate = penetrate;
}

void LaserController::Pause() {
    // OnFrame does nothing while isRun_ is false, so phase time and width stand still until
    // Resume.
    if (isFire_) isRun_ = false;
}

void LaserController::Resume() {
    if (isFire_) isRun_ = true;
}

void LaserController::Reset_() {
    currentState_ = IDLE;
    currentTime_ = 0;
    isFire_ = false;
    if (laserLine) laserLine->GetNode()->SetActive(false);
    ShowIfPresent(laserChargeEffect, false);
    ShowIfPresent(laserEndEffect, false);
    ShowIfPresent(laserEndLightEffect, false);
    SetWidths(startWidth, endWidth);
    ShowIfPresent(laserExplosionEffect, false);
}

void LaserController::EnableCharge_() {
    currentState_ = CHARGE;
    currentTime_ = 0;
    ShowIfPresent(laserChargeEffect, true);
}

void LaserController::SetWidths(float start, float end) {
    currentStartWidth_ = start;
    currentEndWidth_ = end;
    if (!laserLine) return;
    laserLine->startWidth = start;
    laserLine->endWidth = end;
}

void LaserController::UpdatePositions() {
    if (laserLine && laserLine->points.size() > 1) {
        laserLine->points[0] = from;
        laserLine->points[1] = isPenetrate ? AppandLength_(from, to, penetrateLength) : to;
    }
    if (laserChargeEffect) {
        laserChargeEffect->SetPosition(from);
        if ((to - from).Length() > 0) laserChargeEffect->SetRotation(Quat::LookRotation(to - from));
    }
    // The end effects go with the explosion: a beam template without one shows none of them.
    if (!laserExplosionEffect) return;
    const Vec3 end = AppandLength_(from, to, hitPointOffset);
    if (isHitShip_) laserExplosionEffect->SetPosition(end);
    if (laserEndEffect) laserEndEffect->SetPosition(end);
    if (laserEndLightEffect) laserEndLightEffect->SetPosition(end);
}

void LaserController::OnFrame() {
    if (!isFire_ || !isRun_) return;
    UpdatePositions();
    const float delta = engine::Time::Delta();
    switch (currentState_) {
        case CHARGE:
            currentTime_ += delta;
            if (currentTime_ < chargeDuration) return;
            currentState_ = BURN;
            currentTime_ = 0;
            if (laserLine) laserLine->GetNode()->SetActive(true);
            OnLaserBurn_();
            if (laserExplosionEffect) {
                if (isHitShip_) laserExplosionEffect->SetActive(true);
                ShowIfPresent(laserEndEffect, true);
                ShowIfPresent(laserEndLightEffect, true);
            }
            return;
        case BURN:
            currentTime_ += delta;
            if (currentTime_ < burnDuration) return;
            currentState_ = REDUCE;
            currentTime_ = 0;
            OnLaserReduce_();
            ShowIfPresent(laserEndLightEffect, false);
            return;
        case REDUCE: {
            // Each frame takes a share of the width that is left: at 0.02 seconds the share is
            // 0.1, so a width of 1 goes to 0.9 and then 0.81. The cap of 1 keeps a long frame from
            // making the width negative.
            const float step = std::min(delta * kFadeRate, 1.0f);
            SetWidths(currentStartWidth_ + (0 - currentStartWidth_) * step,
                      currentEndWidth_ + (0 - currentEndWidth_) * step);
            currentTime_ += delta;
            if (currentTime_ < hideDuration) return;
            // Resetting comes before the callback, so a callback that fires the beam again is not
            // undone.
            Reset_();
            OnLaserOver_();
            return;
        }
        case IDLE: return;
    }
}
