/*
 * Runs a page's title bar: its back, close and description buttons, its box of credits and stars,
 * and its entry on the window stack. Init_ finds the parts once, and the setters that touch them
 * call it first, so they work before the bar has started. The stack calls OnClose, which chooses
 * between going back and closing. When a busy page refuses either, StaysWhileBusy_ puts the entry
 * back and CloseOnceFree repeats the request later.
 */
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"

#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/UISound.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/layout/SafeAreaAdaptor.h"
#include "client/ui/widgets/text/RandomWords.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

constexpr float kBarHeight = 52;
constexpr int kNotchDecoGrowth = 121;

// The sound plays only when a callback is registered, and before it runs, since the callback may
// close the page.
void RunWithSound(const Action<>& action, int sound) {
    if (action) AudioManager::Instance().PlayAudio(sound);
    action();
}

}  // namespace

REGISTER_COMPONENT(UI_TitleController);

void UI_TitleController::OnStarted() {
    Init_();
    ResetPos_();
}

void UI_TitleController::Init_() {
    // backBtn doubles as the mark that the parts have been found. FitSafeArea depends on this
    // guard, because a second run would widen the decoration again.
    if (backBtn) return;
    titleField_ = Find<RandomWords>("Title/Label_Title");
    backBtn = Child("Back/Btn");
    backBtnIcon = backBtn->Child("Img");
    closeBtn = Child("Close/Btn");
    promitBtn = Child("Title/Description/Btn");
    resInfoObj_ = Find<ui::Widget>("Title/Deco_L/ResourceInfo");
    resInfoCreditAddBtn_ = Find<ButtonEvent>("Title/Deco_L/ResourceInfo/Credit/AddBtn");
    // The box stays hidden until SetResInfo asks for it.
    if (resInfoObj_) resInfoObj_->SetActive(false);
    FitSafeArea();
}

void UI_TitleController::FitSafeArea() {
    closeBtn->Parent()->GetOrAddComponent<SafeAreaAdaptor>()->UpdateAdapts();
    const Ref<SafeAreaAdaptor> adaptor = backBtn->Parent()->GetOrAddComponent<SafeAreaAdaptor>();
    adaptor->UpdateAdapts();
    const Ref<ui::Widget> deco = Find<ui::Widget>("Title/Deco_L");
    if (deco && adaptor->UI_OFFSET_X > 0) {
        // The further the safe area pushes the button in, the less the decoration grows: an offset
        // of 50 adds 121 - 50 = 71 to its width. Without an offset the width is left alone.
        deco->SetWidth(deco->Width() + static_cast<float>(kNotchDecoGrowth - adaptor->UI_OFFSET_X));
    }
}

void UI_TitleController::ResetPos_() {
    const Ref<ui::Panel> panel = GetNode()->FindInParents<ui::Panel>();
    const Ref<ui::Widget> bar = GetComponent<ui::Widget>();
    if (!panel || !bar) return;
    const Ref<ui::Anchors> anchors = bar->Anchors();
    // The bar spans the panel's full width and reaches from its top edge to 52 below it.
    anchors->Set(ui::Edge::Left, panel->GetNode(), 0, 0);
    anchors->Set(ui::Edge::Right, panel->GetNode(), 1, 0);
    anchors->Set(ui::Edge::Top, panel->GetNode(), 1, 0);
    anchors->Set(ui::Edge::Bottom, panel->GetNode(), 1, -kBarHeight);
    // The bar takes its new place before its parts update theirs.
    anchors->Update();
    // A bar may leave out either decoration of its title.
    for (const char* path : {"Title/Deco_L", "Title/Deco_R", "Back", "Close"}) {
        if (const auto part = engine::FindOptional<ui::Widget>(GetNode(), path)) part->UpdateAnchors();
    }
}

void UI_TitleController::SetUp(bool showRes) {
    SetResInfo(showRes);
    if (titleField_) titleField_->SetUp();
    ui::Listen(backBtn).click = {this, &UI_TitleController::OnBackClick_};
    ui::Listen(closeBtn).click = {this, &UI_TitleController::OnCloseClick_};
    ui::Listen(promitBtn).click = {this, &UI_TitleController::OnPromitClick_};
}

void UI_TitleController::SetTitleText(std::string_view text) {
    Init_();
    if (titleField_) titleField_->SetString(titleField_->GetNode(), text);
}

void UI_TitleController::PlayTween() {
    const Ref<ui::Tweener> tweens[] = {Find<ui::TweenPosition>("Title"), Find<ui::TweenAlpha>("Back"),
                                       Find<ui::TweenAlpha>("Close")};
    // The three tweens play together or not at all, so a bar that lacks one of them stays still.
    if (std::ranges::any_of(tweens, std::logical_not())) return;
    for (const Ref<ui::Tweener>& tween : tweens) tween->Replay();
}

void UI_TitleController::RegisterOnBack(Action<> OnBack) {
    OnBack_ = std::move(OnBack);
    SetBackButtonEnable(static_cast<bool>(OnBack_));
}

void UI_TitleController::RegisterOnPromit(Action<> OnPromit) {
    Init_();
    OnPromit_ = std::move(OnPromit);
    promitBtn->SetActive(static_cast<bool>(OnPromit_));
}

void UI_TitleController::SetBackButtonEnable(bool bEnable) {
    Init_();
    // Only the icon and the hit box are switched, not the button's node. OnClose reads the icon's
    // state, so disabling the button also makes the back key close the page, even with a back
    // callback registered.
    backBtnIcon->SetActive(bEnable);
    backBtn->GetComponent<ui::HitBox>()->SetEnabled(bEnable);
}

void UI_TitleController::SetResInfo(bool showRes) {
    Init_();
    if (resInfoCreditAddBtn_)
        resInfoCreditAddBtn_->RegisterOnClickBtn({this, &UI_TitleController::clickResInfoCreditAddBtn_});
    if (!resInfoObj_) return;
    resInfoObj_->UpdateAnchors();
    resInfoObj_->SetActive(showRes);
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    // Removing the notification first keeps a single registration when the box is shown twice in a
    // row, and ends the updates when it is hidden.
    resources->RemoveResourceChangeNotify({this, &UI_TitleController::RefreshResInfo});
    if (!showRes) return;
    resources->RegistResourceChangeNotify({this, &UI_TitleController::RefreshResInfo});
    // The box is filled now, since the notification comes only with the next change.
    RefreshResInfo();
}

void UI_TitleController::RefreshResInfo() {
    // A hidden box is not kept up to date; SetResInfo fills it afresh when it shows again.
    if (!resInfoObj_ || !resInfoObj_->IsActive()) return;
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    const std::pair<std::string_view, int> box[] = {{"Credit/Value", ResourceType::CREDIT},
                                                    {"Star/Value", ResourceType::STAR}};
    for (const auto& [path, type] : box) {
        SetTextIfPresent(resInfoObj_->Find<ui::Label>(path), Format::ValueFormat(resources->GetResourceValue(type)));
    }
}

void UI_TitleController::OnDestroyed() {
    // The registration refers to this object and must not outlive it. The instance is tested
    // because it can already be gone here.
    if (const Ref<SysPluginResource> resources = SysPluginResource::Instance())
        resources->RemoveResourceChangeNotify({this, &UI_TitleController::RefreshResInfo});
}

void UI_TitleController::PushOnStack() {
    UIManager::Instance().AddUI(GetNode(), {this, &UI_TitleController::OnClose});
}

bool UI_TitleController::StaysOpenWhileBusy(const Delegate<bool()>& busy) {
    return StaysWhileBusy_(busy, false);
}

bool UI_TitleController::StaysWhileBusyOnBack(const Delegate<bool()>& busy) {
    return StaysWhileBusy_(busy, true);
}

// Returns false when the caller may go on and leave, and true when the page stays. While one wait
// is pending a further refusal starts no other, so the first request decides between back and
// close: a refused back followed by a refused close still goes back.
bool UI_TitleController::StaysWhileBusy_(const Delegate<bool()>& busy, bool back) {
    if (!busy() || SysPluginNet::AnswersAreLost()) return false;
    PushOnStack();
    // The player asked to leave: once the answer is in, the page closes, or goes back, as asked, rather than wait for
    // another close that a tutorial's overlay, or the page's own veil, may not let through.
    if (!closeWaits_) closeWaits_ = Start(CloseOnceFree(busy, back));
    return true;
}

// `busy` is taken by value because the task runs on after the caller's reference has ended.
Task UI_TitleController::CloseOnceFree(Delegate<bool()> busy, bool back) {
    while (busy() && !SysPluginNet::AnswersAreLost()) co_await Wait::EndOfFrame();
    // The callback is looked at after the wait, so a back whose callback was cleared meanwhile
    // closes the page instead.
    if (back && OnBack_) {
        OnBack_();
        co_return;
    }
    // The same order as in OnCloseClick_, but without the sound, as no button is pressed at this
    // moment.
    OnAfterClose_();
    OnClose_();
}

void UI_TitleController::OnClose() {
    if (!OnBack_ || !backBtnIcon->IsActive()) return OnCloseClick_();
    OnBackClick_();
    // Going up a level keeps the page open, so it needs its stack entry again for the next press
    // of the back key. The closing path above leaves the entry off.
    PushOnStack();
}

void UI_TitleController::OnBackClick_() {
    RunWithSound(OnBack_, UISound::kBack);
}

void UI_TitleController::OnCloseClick_() {
    OnAfterClose_();
    RunWithSound(OnClose_, UISound::kClose);
}

void UI_TitleController::OnPromitClick_() {
    RunWithSound(OnPromit_, UISound::kConfirm);
}

void UI_TitleController::clickResInfoCreditAddBtn_() {
    RunWithSound(OnClickResInfoCreditAddBtn_, UISound::kConfirm);
}
