/*
 * Runs a pop-up in which the player picks a count by step buttons, slider or number pad. ShowPage
 * stores the caller's limits and draws the first count. The step buttons and the pad go through
 * SetAmount, which clamps the count and moves the slider; a drag goes through CalSlider, which
 * reads the slider instead. Both end in SetCount, where the count label, the total and the button
 * states are derived. `bForceChangeSliderValue` keeps the first path from setting off the second.
 * Each way of closing unloads the scene, but only OnClickOK calls back.
 */
#include "client/shop/UI_ItemSelectCount.h"

#include <algorithm>
#include <cmath>

#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/counts/UI_Calculator.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"

REGISTER_COMPONENT(UI_ItemSelectCount);

namespace {

constexpr TextId kYouGet{391}, kCost{966000001};
constexpr std::string_view kPop = "Panel_Count/Pop/";

}  // namespace

// Runs from both OnCreated and ShowPage, so the window is ready whichever comes first. What
// `bCommonInit` guards must happen once: the slider's handlers are added with `+=`, so a second
// pass would make each drag recount twice.
void UI_ItemSelectCount::Init() {
    const Ref<Node> pop = Child(kPop);
    if (!bCommonInit) {
        ui::Listen(pop->Child("Top/Close/Btn")).click = {this, &UI_ItemSelectCount::ClosePanel};
        TweenWindow::SetUp();
        AddClickBackgroundEvent({this, &UI_ItemSelectCount::ClosePanelWithoutSoundEffect});
    }
    FindOnce(objMidHint, pop, "Mid/Hint");
    FindOnce(objUseInfo, pop, "Mid/UseInfo");
    FindOnce(objBuyInfo, pop, "Mid/BuyInfo");
    FindOnce(textTitle, pop, "Top/LabelTitle");
    FindOnce(textItemName, pop, "Top/LabelName");
    FindOnce(textCurrSelectNum, pop, "Top/Num/Widget/Input/Label");
    FindOnce(textMaxNum, pop, "Top/Num/LabelMaxNum");
    FindOnce(textGetUseTotalRss, pop, "Mid/UseInfo/LabelNum");
    FindOnce(textGetBuyTotalRss, pop, "Mid/BuyInfo/LabelNum");
    FindOnce(textUpperLimitHint, pop, "Mid/LabelUpperLimitHint");
    FindOnce(textHint, pop, "Mid/Hint/LabelHint");
    FindOnce(iconItem, pop, "Top/Icon");
    FindOnce(iconGetUseRss, pop, "Mid/UseInfo/IconObj");
    FindOnce(iconGetBuyRss, pop, "Mid/BuyInfo/IconObj");
    FindOnce(currSlider, pop, "Top/SelectNum/Slider");
    FindOnce(btnMinus, pop, "Top/SelectNum/Btn_Minus");
    FindOnce(btnPlus, pop, "Top/SelectNum/Btn_Plus");
    // One node serves twice: `currPage` hides and shows it, `currPanel` gives its depth for
    // stacking.
    FindOnce(currPage, GetNode(), "Panel_Count");
    FindOnce(currPanel, GetNode(), "Panel_Count");
    if (bCommonInit) return;
    bCommonInit = true;
    // Using shows what the items give, buying what they cost.
    SetTextIfPresent(pop->Find<ui::Label>("Mid/UseInfo/LabelTitle"), Format::GetTextData(kYouGet));
    SetTextIfPresent(pop->Find<ui::Label>("Mid/BuyInfo/LabelTitle"), Format::GetTextData(kCost));
    ui::Listener& amount = ui::Listen(pop->Child("Top/Num/Widget/Input"));
    amount.click = {this, &UI_ItemSelectCount::OnClickAmount};
    for (const auto& [path, handler] : {std::pair{"Top/SelectNum/Btn_Plus", &UI_ItemSelectCount::OnClickAdd},
                                        std::pair{"Top/SelectNum/Btn_Minus", &UI_ItemSelectCount::OnClickSub}}) {
        ui::Listener& step = ui::Listen(pop->Child(path));
        step.bBlockMultiClick = false;
        step.click = {this, handler};
    }
    useBtn = pop->Child<SingleLineButton>("Bottom/Use/Btn/SingleLineButton");
    useBtn->SetUp();
    useBtn->SetMode(ButtonEnum::TEXT);
    useBtn->SetStatus(ButtonEnum::GREEN);
    // Both captions stay blank until ShowPage puts in the caller's.
    useBtn->SetCenterText("");
    useBtn->OnClickBtn = {this, &UI_ItemSelectCount::OnClickOK};
    cancelBtn = pop->Child<SingleLineButton>("Bottom/Cancel/Btn/SingleLineButton");
    cancelBtn->SetUp();
    cancelBtn->SetMode(ButtonEnum::TEXT);
    cancelBtn->SetStatus(ButtonEnum::RED);
    cancelBtn->SetCenterText("");
    cancelBtn->OnClickBtn = {this, &UI_ItemSelectCount::CancelPanel};
    currSlider->onChange += {this, &UI_ItemSelectCount::DragSilderThumb};
    currSlider->onReleased += {this, &UI_ItemSelectCount::UnDragSilderThumb};
}

// Stores the caller's terms first and draws afterwards, because SetAmount and SetCount read the
// behaviour, the odds, the limits and the time format from the fields. The page is hidden while it
// is refilled and shown again before the tween plays.
void UI_ItemSelectCount::ShowPage(std::vector<int> parameters, ItemSelectBehavior behavior_, std::string itemIconPath,
                                  std::string rssSpriteName, std::string titleName, std::string useItemName,
                                  std::string btnOKTitle, std::string btnCancelTitle, int totalItemAmount,
                                  float itemOdds, Action<std::vector<int>, int> callback, int useMaxCount,
                                  int useOverCount_, bool IsTransTimeFormat, std::string textHintValue,
                                  int customDepth) {
    Init();
    ShowIfPresent(currPage, false);
    behavior = behavior_;
    // Starts at one, or at zero when the total is zero: min(1, 0) = 0, which leaves the confirm
    // button grey.
    currCount = std::min(1, totalItemAmount);
    maxCnt = totalItemAmount;
    useItemOdds = itemOdds;
    // A limit of 50 with 12 items in total gives 12. The slider, the step buttons and the number
    // pad are all bounded by this field.
    useMaxCnt = std::min(useMaxCount, totalItemAmount);
    useOverCount = useOverCount_;
    SelectCountCallback = std::move(callback);
    tempParameters = std::move(parameters);
    bTransTimeFormat = IsTransTimeFormat;
    // A depth of its own lifts the window over its opener's layers, but never below where it was stacked as it
    // loaded: over a long stay the pages' depths climb past any fixed number.
    if (currPanel) currPanel->SetDepth(std::max(customDepth, currPanel->Depth()));

    if (iconItem) LoadIcon::LoadTexture(iconItem, itemIconPath);
    // `NULL_` counts as not buying here, so with a sprite name it shows the use row; SetCount then
    // writes neither total.
    const bool buying = behavior == ItemSelectBehavior::BUY;
    if (rssSpriteName.empty()) {
        ShowIfPresent(iconGetUseRss, false);
        ShowIfPresent(iconGetBuyRss, false);
    } else {
        ShowIfPresent(objBuyInfo, buying);
        ShowIfPresent(iconGetBuyRss, buying);
        ShowIfPresent(objUseInfo, !buying);
        ShowIfPresent(iconGetUseRss, !buying);
        if (const Ref<ui::Sprite> icon = buying ? iconGetBuyRss : iconGetUseRss) icon->SetSprite(rssSpriteName);
    }
    resType = ResourceType::GetResType(rssSpriteName);

    SetTextIfPresent(textTitle, titleName);
    SetTextIfPresent(textItemName, useItemName);
    SetTextIfPresent(textMaxNum, Format::Fill("/ {0}", Format::ValueFormat(useMaxCnt)));
    // Must come before SetAmount below, which can show the hint again when the first count already
    // reaches `useOverCount`.
    ShowIfPresent(textUpperLimitHint, false);
    ShowIfPresent(objMidHint, !textHintValue.empty());
    SetTextIfPresent(textHint, textHintValue);

    bForceChangeSliderValue = true;
    SetAmount(currCount);
    bForceChangeSliderValue = false;
    useBtn->SetCenterText(btnOKTitle);
    cancelBtn->SetCenterText(btnCancelTitle);
    ShowIfPresent(currPage, true);
    PlayTweenWindow();
}

// Works from the threshold passed in, not from the stored `useOverCount`. With a valid hint code,
// a threshold of 5, a need of 3 and a count of 6 show the hint; a need of 8 hides it, as the
// threshold is then below the need.
void UI_ItemSelectCount::UpdatePage(int needItemCount, int useOverCount_, int hintCode) {
    if (currCount < 0 || !textUpperLimitHint) return;
    const bool shown =
        hintCode >= 1 && useOverCount_ >= 1 && currCount >= useOverCount_ && useOverCount_ >= needItemCount;
    textUpperLimitHint->GetNode()->SetActive(shown);
    if (shown) textUpperLimitHint->SetText(Format::GetTextData(hintCode));
}

// Counting

void UI_ItemSelectCount::SetAmount(int setCnt) {
    // With a limit of 12, 13 becomes 12 and -1 becomes 0. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp does not allow.
    currCount = std::clamp(setCnt, 0, std::max(0, useMaxCnt));
    if (currSlider) {
        // Should setting the value raise onChange, this flag stops DragSilderThumb from deriving
        // the count again from a rounded fraction. The earlier state is put back rather than
        // cleared, since callers may already hold the flag set.
        const bool guarded = std::exchange(bForceChangeSliderValue, true);
        // A count of 3 out of 12 puts the slider at 0.25; a limit of zero gets 0 instead of a
        // division by zero.
        currSlider->SetValue(useMaxCnt > 0 ? static_cast<float>(currCount) / static_cast<float>(useMaxCnt) : 0.f);
        bForceChangeSliderValue = guarded;
    }
    SetCount();
}

void UI_ItemSelectCount::DragSilderThumb() {
    if (!bForceChangeSliderValue) CalSlider();
}

// The reverse of SetAmount: 0.25 of a limit of 12 gives 3. The slider is not written back, so the
// thumb stays where the player has dragged it.
void UI_ItemSelectCount::CalSlider() {
    currCount =
        std::clamp(engine::ToInt<int>(currSlider->Value() * static_cast<float>(useMaxCnt)), 0, std::max(0, useMaxCnt));
    SetCount();
}

std::string UI_ItemSelectCount::ShowTotal(int total) const {
    return bTransTimeFormat ? Format::SecondsFormat_WithString(total) : Format::ValueFormat(total);
}

void UI_ItemSelectCount::SetCount() {
    SetTextIfPresent(textCurrSelectNum, Format::ValueFormat(currCount));
    // Fractions round up: 3 items at 0.5 make 1.5, shown as 2. A single item at 0.5 thus still
    // totals 1, enough for the confirm button to stay lit.
    totalRss = engine::ToInt<int>(std::ceil(static_cast<double>(currCount) * useItemOdds));
    if (behavior == ItemSelectBehavior::BUY) {
        SetTextIfPresent(textGetBuyTotalRss, ShowTotal(totalRss));
    } else if (behavior == ItemSelectBehavior::USE) {
        SetTextIfPresent(textGetUseTotalRss, ShowTotal(totalRss));
        if (textUpperLimitHint) {
            // A threshold of zero turns the hint off. The text is blanked here because the wording
            // depends on a hint code that only UpdatePage receives.
            const bool shown = useOverCount >= 1 && currCount >= useOverCount;
            textUpperLimitHint->GetNode()->SetActive(shown);
            if (shown) textUpperLimitHint->SetText("");
        }
    }
    // Confirm hands on only a count that gives or costs something, and shows so.
    if (useBtn) useBtn->SetStatus(currCount < 1 || totalRss < 1 ? ButtonEnum::GRAY : ButtonEnum::GREEN);
    // A step that would leave the count as it is shows itself off.
    if (btnMinus) btnMinus->SetInteractable(currCount > 0);
    if (btnPlus) btnPlus->SetInteractable(currCount < useMaxCnt);
}

void UI_ItemSelectCount::OnClickAdd() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    bForceChangeSliderValue = true;
    // At the limit the clamp in SetAmount keeps the count where it is.
    SetAmount(currCount + 1);
    bForceChangeSliderValue = false;
}

void UI_ItemSelectCount::OnClickSub() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    bForceChangeSliderValue = true;
    SetAmount(currCount - 1);
    bForceChangeSliderValue = false;
}

void UI_ItemSelectCount::OnClickAmount() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    ToggleCalculor(0, useMaxCnt);
}

// The pad's scene is handed over in a callback, so the range is captured by value and does not
// depend on this call's locals. The first root that carries a UI_Calculator is used.
void UI_ItemSelectCount::ToggleCalculor(int minValue, int maxValue) {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(Scene::Calculator, nullptr,
                                 {this, [this, minValue, maxValue](Ref<engine::Scene> scene) {
                                      for (const Ref<Node>& root : scene->Roots()) {
                                          if (const Ref<UI_Calculator> pad = root->GetComponent<UI_Calculator>()) {
                                              pad->ShowPage(minValue, maxValue,
                                                            {this, &UI_ItemSelectCount::GetFromCalculator}, 1);
                                              // Comes after the pad's ShowPage, so the depth
                                              // compared is the one the pad has once shown.
                                              RaiseAbove(root);
                                              return;
                                          }
                                      }
                                      // Reached only when no root holds a pad; the scene is
                                      // unloaded so that it does not stay loaded without use.
                                      FlowMgr::instance->UnLoadScene(Scene::Calculator);
                                  }});
}

// The count window may have been given a depth of its own, above that of a newly loaded scene.
void UI_ItemSelectCount::RaiseAbove(const Ref<Node>& padRoot) const {
    const Ref<ui::Panel> pad = padRoot->GetComponent<ui::Panel>();
    // Equal depths also count as too low: a pad at 50 over a window at 50 moves to 51, while a pad
    // at 60 stays.
    if (pad && currPanel && pad->Depth() <= currPanel->Depth()) pad->SetDepth(currPanel->Depth() + 1);
}

// Whatever number arrives is clamped by SetAmount to the range from 0 to `useMaxCnt`.
void UI_ItemSelectCount::GetFromCalculator(int value) {
    bForceChangeSliderValue = true;
    SetAmount(value);
    bForceChangeSliderValue = false;
}

// Closing

void UI_ItemSelectCount::OnClickOK() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // Repeats the condition that greys the button, so a click that arrives all the same hands
    // nothing on and leaves the window open.
    if (currCount < 1 || totalRss < 1) return;
    // The callback, its parameters and the count are copied to locals because unloading the scene
    // may end this object. After Unload no member may be read. Calling back last also means that
    // the caller's code runs once the unload has been requested, so it can go on to open windows
    // of its own.
    const Action<std::vector<int>, int> callback = SelectCountCallback;
    const std::vector<int> parameters = tempParameters;
    const int count = currCount;
    Unload();
    if (callback) callback(parameters, count);
}

// Like the other ways of closing without confirming, this leaves the callback uncalled, so the
// caller gets no word that the choice was dropped.
void UI_ItemSelectCount::CancelPanel() {
    SoundMgr::SoundPlay(SoundMgr::CancelBtnClick);
    Unload();
}

void UI_ItemSelectCount::ClosePanel() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    Unload();
}

void UI_ItemSelectCount::ClosePanelWithoutSoundEffect() {
    Unload();
}

// Lets the base class finish its own closing before the scene is unloaded.
void UI_ItemSelectCount::OnClose() {
    TweenWindow::OnClose();
    Unload();
}

void UI_ItemSelectCount::Unload() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::ItemSelectCount);
}
