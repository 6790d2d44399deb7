/*
 * Plays a scripted talk between two figures. OnEnabled finds the parts, resets them and starts
 * Exchange, which moves on by fixed waits and calls the public setters; the typing of a line and
 * the fade of the left figure run beside it as tasks of their own. The handle of such a task is
 * stopped before a new one is stored, so that two typings or two fades do not run against each
 * other. SaveScreen needs no window and borrows the main camera for one picture.
 */
#include "client/tutorial/UI_HeroChat.h"

#include <algorithm>
#include <cmath>

#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/helpers/Extension.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/figures/SpineColor.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/tweeners/Skeleton.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(UI_HeroChat);

namespace {

// The exchange that the window plays: names and lines stand in for the captains' own.
constexpr const char* kLeftName = "HERO1";
constexpr const char* kRightName = "Hero2";
constexpr const char* kLeftLine = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
constexpr const char* kRightLine =
    "987654321000000000000000000000000000000000000000000000000098764546664464664646464464646464646646666446";
constexpr const char* kIdle = "Idle";

// Takes the skeleton below the second child of the first child. A shorter tree gives null, and
// InitObjs then looks again the next time it runs.
Ref<ui::Skeleton> FigureUnder(const Ref<Node>& scale) {
    if (!scale || scale->ChildCount() < 1) return nullptr;
    const Ref<Node> first = scale->ChildAt(0);
    return first->ChildCount() > 1 ? first->ChildAt(1)->FindInChildren<ui::Skeleton>(true) : nullptr;
}

}  // namespace

int UI_HeroChat::CharsPerFrame(size_t length, float frameSeconds) {
    // Written as a negated test so that a NaN time ends here too, along with zero and negative
    // ones, before the division.
    if (!(frameSeconds > 0)) return 1;
    // Rounding up keeps the typing within CHAT_PLAY_TIME: 90 characters at 0.1 s a frame have 20
    // frames, 4.5 rounds up to 5, and the line is done in 18.
    const double count = std::ceil(static_cast<double>(length) / (CHAT_PLAY_TIME / frameSeconds));
    // The cap comes before the cast, as turning a double too large for an int into one is
    // undefined.
    return std::max(1, static_cast<int>(std::min(count, 1e6)));
}

void UI_HeroChat::SaveScreen() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera || !FlowMgr::instance || !FlowMgr::instance->LoadingRT()) return;
    const auto target = camera->target;
    const auto clear = camera->clear;
    const auto mask = camera->layerMask;
    camera->clear = engine::ClearMode::Color;
    for (const char* layer : {"UI", "SystemUI"}) {
        const int index = engine::LayerNamed(layer);
        // A negative index must not reach the shift, which would be undefined.
        if (index >= 0) camera->layerMask &= ~(engine::LayerMask{1} << index);
    }
    camera->RenderInto(FlowMgr::instance->LoadingRT());
    // The main camera goes on drawing the game, so what was changed for the picture is put back.
    camera->target = target;
    camera->clear = clear;
    camera->layerMask = mask;
}

void UI_HeroChat::OnCreated() {
    InitObjs();
}

void UI_HeroChat::OnEnabled() {
    ShowPage();
    m_Exchange.Stop();
    m_Exchange = Start(Exchange());
}

void UI_HeroChat::ShowPage() {
    InitObjs();
    SetDefault();
}

void UI_HeroChat::InitObjs() {
    const Ref<Node> at = GetNode();
    FindOnce(animFrame, at, "TopUI/Frame");
    FindOnce(labelFrame, at, "TopUI/Frame/Label");
    FindOnce(animNameLeft, at, "TopUI/NameLeft/Anim");
    FindOnce(animNameRight, at, "TopUI/NameRight/Anim");
    FindOnce(labelNameLeft, at, "TopUI/NameLeft/Anim/Label");
    FindOnce(labelNameRight, at, "TopUI/NameRight/Anim/Label");
    FindOnce(animObjLeftMoveIn, at, "3DObj/Hero_Left/Anim");
    FindOnce(animObjRightMoveIn, at, "3DObj/Hero_Right/Anim");
    if (!spineLeft) spineLeft = FigureUnder(at->Find("3DObj/Hero_Left/Anim/Scale"));
    if (!spineRight) spineRight = FigureUnder(at->Find("3DObj/Hero_Right/Anim/Scale"));
    if (spineLeft && !spineColorLeft) spineColorLeft = spineLeft->GetNode()->GetOrAddComponent<SpineColor>();
    if (spineRight && !spineColorRight) spineColorRight = spineRight->GetNode()->GetOrAddComponent<SpineColor>();
    if (const Ref<Node> skip = at->Find("TopUI/BtnSkip")) ui::Listen(skip).click = {this, &UI_HeroChat::CloseUI};
}

float UI_HeroChat::SetDefault() {
    if (animFrame) {
        animFrame->Rewind();
        animFrame->PlayForward();
    }
    // The name plates wait at their start, switched off, until SetNameLeft or SetNameRight replays
    // them.
    for (const Ref<ui::TweenPosition>& plate : {animNameLeft, animNameRight}) {
        if (!plate) continue;
        plate->SetCurrentValueToStart();
        plate->SetEnabled(false);
    }
    MoveObjLeft(false);
    MoveObjRight(false);
    return Extension::ReTween(GetNode());
}

void UI_HeroChat::SetChat(std::string text) {
    routineChat.Stop();
    routineChat = Start(TypeChat(std::move(text)));
}

Task UI_HeroChat::TypeChat(std::string text) {
    std::string shown;
    // Taken once from the frame in which typing starts; later frames of other lengths make the
    // line run faster or slower than planned.
    const int perFrame = CharsPerFrame(text.size(), Time::Delta());
    size_t index = 0;
    while (index < text.size()) {
        const size_t take = std::min(static_cast<size_t>(perFrame), text.size() - index);
        shown += text.substr(index, take);
        index += take;
        SetTextIfPresent(labelFrame, shown);
        co_await Wait::EndOfFrame();
    }
    // Matters for an empty text, where the loop does not run and the label still has to be
    // cleared.
    SetTextIfPresent(labelFrame, shown);
}

std::string UI_HeroChat::ShownText() const {
    return labelFrame ? labelFrame->Text() : "";
}

void UI_HeroChat::SetNameLeft(const std::string& name) {
    SetTextIfPresent(labelNameLeft, name);
    if (animNameLeft) animNameLeft->Replay(true);
}

void UI_HeroChat::SetNameRight(const std::string& name) {
    SetTextIfPresent(labelNameRight, name);
    if (animNameRight) animNameRight->Replay(true);
}

void UI_HeroChat::HideNameLeft() {
    if (animNameLeft) animNameLeft->Replay(false);
}

void UI_HeroChat::HideNameRight() {
    if (animNameRight) animNameRight->Replay(false);
}

void UI_HeroChat::Move(const Ref<ui::TweenPosition>& tween, bool reverse) {
    if (!tween) return;
    reverse ? tween->SetCurrentValueToEnd() : tween->SetCurrentValueToStart();
    tween->Replay(!reverse);
}

void UI_HeroChat::MoveObjLeft(bool bReverse) {
    Move(animObjLeftMoveIn, bReverse);
}

void UI_HeroChat::MoveObjRight(bool bReverse) {
    Move(animObjRightMoveIn, bReverse);
}

void UI_HeroChat::FadeObjLeft(bool bReverse) {
    routineAlphaObjLeft.Stop();
    routineAlphaObjLeft = Start(FadeLeft(bReverse));
}

Task UI_HeroChat::FadeLeft(bool reverse) {
    const float length = animObjLeftMoveIn ? animObjLeftMoveIn->duration : 0;
    // The clock runs down for a reversed fade: with a length of 0.5 s, 0.25 s left gives an alpha
    // of 0.5. The call after the loop sets the exact end, also when the length is 0 and the loop
    // is skipped.
    float time = reverse ? length : 0;
    const auto show = [this](float alpha) {
        if (spineColorLeft) spineColorLeft->ChangeRGBA(Color(1, 1, 1, alpha));
    };
    while (reverse ? time > 0 : time < length) {
        time += reverse ? -Time::Delta() : Time::Delta();
        show(length > 0 ? std::clamp(time / length, 0.f, 1.f) : 1);
        co_await Wait::EndOfFrame();
    }
    show(reverse ? 0 : 1);
}

void UI_HeroChat::SetObjLeftAnim(bool bAnim) {
    if (spineLeft) spineLeft->SetAnimation(bAnim ? kIdle : "", true);
}

void UI_HeroChat::SetObjRightAnim(bool bAnim) {
    if (spineRight) spineRight->SetAnimation(bAnim ? kIdle : "", true);
}

void UI_HeroChat::Tint(Color left, Color right) {
    if (spineColorLeft) spineColorLeft->ChangeRGBA(left);
    if (spineColorRight) spineColorRight->ChangeRGBA(right);
}

Task UI_HeroChat::Exchange() {
    SetTextIfPresent(labelFrame, "");
    Tint(OBJ_COLOR_ACTIVE, OBJ_COLOR_ACTIVE);
    // SetDefault gives the length of the entrances, so the first line waits until they are over.
    co_await Wait::Seconds(SetDefault());

    SetNameLeft(kLeftName);
    Tint(OBJ_COLOR_ACTIVE, OBJ_COLOR_DISABLE);
    SetObjLeftAnim(true);
    SetObjRightAnim(false);
    SetChat(kLeftLine);
    // Four seconds leave about two to read in, since typing is planned to take up to two.
    co_await Wait::Seconds(4);

    SetNameRight(kRightName);
    Tint(OBJ_COLOR_DISABLE, OBJ_COLOR_ACTIVE);
    SetChat(kRightLine);
    SetObjLeftAnim(false);
    SetObjRightAnim(true);
    // The last speaker's plate stays for 0.6 s more, so the two plates overlap during the change
    // of speaker.
    co_await Wait::Seconds(0.6);
    HideNameLeft();
    co_await Wait::Seconds(4);

    SetNameLeft(kLeftName);
    Tint(OBJ_COLOR_ACTIVE, OBJ_COLOR_DISABLE);
    SetChat(kLeftLine);
    SetObjLeftAnim(true);
    SetObjRightAnim(false);
    co_await Wait::Seconds(0.6);
    HideNameRight();
    co_await Wait::Seconds(4);

    SetTextIfPresent(labelFrame, "");
    HideNameLeft();
    FadeObjLeft(true);
    // The exchange ends here with the window still open; CloseUI is what unloads the scene.
    MoveObjRight(true);
}

void UI_HeroChat::CloseUI(Ref<Node>) {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::HeroChat);
}
