/*
 * Shows a reactor's level and the experience and energy it still lacks, and animates its two bars
 * and three lights. SetUp must run first, as the other methods use the nodes it finds. Each path
 * that shows figures goes through ShowFigures, which also stores the record that the gift preview
 * reads later. Figures and bars can be set together at once, or the figures refreshed alone while
 * the two fill methods run the bars from an old record to a new one. Only the energy fill reports
 * its end to the registered callback.
 */
#include "client/guild/features/UI_ReactorInfo.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/guild/views/GuildTexts.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_ReactorInfo);
REGISTER_COMPONENT(ReactorUpgradeLED);

namespace {

constexpr TextId kLevel{100006008}, kExpNeeded{983}, kEnergyNeeded{900117}, kRewardTitle{900120};
// The window takes its title from a text id before the given title; none, so that the title shows.
constexpr int kRewardTitleId = 0;
// Seconds: the wait put at the head of a fill, the run that completes the bar already begun, each
// further full bar, and the last run to the new value.
constexpr float kLead = .7f, kQuickFill = .1f, kBonusFill = .5f, kSettle = 1;

// Switches the effect off before on, since it may still be active from an earlier fill and would
// then see no change. A null effect is allowed.
void Restart(const Ref<Node>& effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace

// The lights

void ReactorUpgradeLED::SetUp() {
    for (const Ref<ui::Widget>& light : ledSprites) {
        if (light) light->SetAlpha(0);
    }
}

// Builds the tween without touching the light itself. The light must be 0 to 2, as at() throws
// beyond that; an empty slot is accepted and its tween then changes nothing.
engine::Tween ReactorUpgradeLED::Fade(int light, float from, float to, float seconds) const {
    const Ref<ui::Widget> widget = ledSprites.at(light);
    return engine::Tween::Value(from, to, seconds, {this, [widget](float alpha) {
                                                        if (widget) widget->SetAlpha(alpha);
                                                    }});
}

// Each light rises and falls in turn, overlapping the next. With the default timings the second
// starts at .15 s, is full at .35 s and dark at .55 s; the last is dark at .7 s.
void ReactorUpgradeLED::PlayCharge() {
    engine::Tween sequence = engine::Tween::Sequence();
    for (int light = 0; light < 3; ++light) {
        const float start = interval * static_cast<float>(light);
        sequence = sequence.At(start, Fade(light, 0, 1, duration)).At(start + duration, Fade(light, 1, 0, duration));
    }
}

void ReactorUpgradeLED::PlayMultiCharge() {
    engine::Tween sequence = engine::Tween::Sequence();
    for (int light = 0; light < 3; ++light) {
        sequence = sequence.At(phase_1_interval * static_cast<float>(light), Fade(light, 0, 1, phase_1_duration))
                       .At(phase_2_delay, Fade(light, 1, 0, phase_2_duration));
    }
}

// The panel

void UI_ReactorInfo::SetUp() {
    reactorUpgradeLED_ = Child<ReactorUpgradeLED>("ReactorUpgradeLED");
    reactorUpgradeLED_->SetUp();
    SetTextAt(GetNode(), "Level/TitleLabel", Format::GetTextData(kLevel));
    lvLabel_ = Child<ui::Label>("Level/ValueLabel");
    lvUpLabel_ = Child<ui::Label>("Level/LvUpLabel");
    // Collected once, so a level-up replays just the tweeners that are under the label now.
    lvUpTweeners_ = lvUpLabel_->GetNode()->FindAllInChildren<ui::Tweener>(true);
    SetTextAt(GetNode(), "Exp/TitleLabel", Format::GetTextData(kExpNeeded));
    expLabel_ = Child<ui::Label>("Exp/ValueLabel");
    expLabel_->SetText("0");
    expProgressBar_ = Child<ui::Sprite>("ExpProgressBar");
    SetTextAt(GetNode(), "Energy/TitleLabel", Format::GetTextData(kEnergyNeeded));
    energyLabel_ = Child<ui::Label>("Energy/ValueLabel");
    energyLabel_->SetText("0");
    energyProgressBar_ = Child<ui::Sprite>("EnergyProgressBar");
    Child("RewardButton")->GetOrAddComponent<ui::Button>()->onClick.Set({this, &UI_ReactorInfo::OnClickReward});
}

// Shows what is missing, not what is there: 250 of 1000 reads as 750. The maximum is widened to 64
// bits before the subtraction so that the difference can't overflow.
void UI_ReactorInfo::ShowFigures(const ReactorInfo& info) {
    reactorInfo_ = info;
    lvLabel_->SetText(std::to_string(info.lv));
    lvUpLabel_->SetText(std::to_string(info.lv));
    expLabel_->SetText(GuildTexts::Power(int64_t{info.maxEXP} - info.currEXP));
    energyLabel_->SetText(GuildTexts::Power(int64_t{info.guildEnergyMax} - info.guildEnergy));
}

void UI_ReactorInfo::SetRecatorInfo(const ReactorInfo& info) {
    ShowFigures(info);
    SetExpBar(engine::Share(info.currEXP, info.maxEXP));
    SetEnergyBar(engine::Share(info.guildEnergy, info.guildEnergyMax));
}

// Leaves both bars where they are, so that the fill methods can animate them.
void UI_ReactorInfo::RefreshRecatorInfo(const ReactorInfo& info, bool isLvUp) {
    ShowFigures(info);
    if (!isLvUp) return;
    lvUpLabel_->GetNode()->SetActive(true);
    for (const Ref<ui::Tweener>& tween : lvUpTweeners_) tween->Replay(true);
}

// Keeps the value even without a sprite, as the fill methods read it back as the start of their
// tween.
void UI_ReactorInfo::SetExpBar(float value) {
    currentExpBar_ = value;
    if (expProgressBar_) expProgressBar_->SetFillAmount(value);
}

void UI_ReactorInfo::SetEnergyBar(float value) {
    currentEenrgyBar_ = value;
    if (energyProgressBar_) energyProgressBar_->SetFillAmount(value);
}

// A level-up runs the bar to full, empties it and fills it to the new share: from 80 of 100 to 30
// of 200 it goes .8 to 1, then 0 to .15. It makes one full pass however many levels were gained,
// and leaves the effect active.
void UI_ReactorInfo::PlayFillExpBar(const ReactorInfo& oldInfo, const ReactorInfo& newInfo, bool isLvUp,
                                    Ref<Node> effect) {
    SetExpBar(engine::Share(oldInfo.currEXP, oldInfo.maxEXP));
    const float target = engine::Share(newInfo.currEXP, newInfo.maxEXP);
    const Action<float> set{this, &UI_ReactorInfo::SetExpBar};
    engine::Tween sequence = engine::Tween::Sequence().Wait(kLead);
    if (!isLvUp) {
        sequence.With(engine::Tween::Value(currentExpBar_, target, kSettle, set));
        return;
    }
    sequence.With(engine::Tween::Value(currentExpBar_, 1, kQuickFill, set))
        .Call({this,
               [this, effect] {
                   Restart(effect);
                   SetExpBar(0);
               }})
        .With(engine::Tween::Value(0, target, kSettle, set));
}

// Runs through bounsTimes full bars before settling; zero or less means a single run straight to
// the target, without the effect.
void UI_ReactorInfo::PlayFillEnergyBar(const ReactorInfo& oldInfo, const ReactorInfo& newInfo, int bounsTimes,
                                       bool isSelfFillEnergy, Ref<Node> effect) {
    SetEnergyBar(engine::Share(oldInfo.guildEnergy, oldInfo.guildEnergyMax));
    const float target = engine::Share(newInfo.guildEnergy, newInfo.guildEnergyMax);
    const Action<float> set{this, &UI_ReactorInfo::SetEnergyBar};
    // Holds the flag by value because it runs after this method has returned. Both branches end
    // with it, so the listener is told in either case.
    const auto finish = [this, isSelfFillEnergy] { OnFillBarComplete_(isSelfFillEnergy); };
    engine::Tween sequence = engine::Tween::Sequence().Wait(kLead);
    if (bounsTimes <= 0) {
        sequence.With(engine::Tween::Value(currentEenrgyBar_, target, kSettle, set)).OnComplete({this, finish});
        return;
    }
    const Action<> filled{this, [this, effect] {
                              Restart(effect);
                              SetEnergyBar(0);
                          }};
    sequence = sequence.With(engine::Tween::Value(currentEenrgyBar_, 1, kQuickFill, set)).Call(filled);
    // Starts at 1 because the run above already completed the first bar. With bounsTimes 3 this
    // adds two more, and the effect restarts three times in all.
    for (int fill = 1; fill < bounsTimes; ++fill) {
        sequence = sequence.Then(engine::Tween::Value(0, 1, kBonusFill, set)).Call(filled);
    }
    sequence.With(engine::Tween::Value(0, target, kSettle, set)).OnComplete({this, [effect, finish] {
                                                                                 if (effect) effect->SetActive(false);
                                                                                 finish();
                                                                             }});
}

void UI_ReactorInfo::PlayCharge() {
    reactorUpgradeLED_->PlayCharge();
}

void UI_ReactorInfo::PlayMultiCharge() {
    reactorUpgradeLED_->PlayMultiCharge();
}

// Previews the gift of the record shown last. Clicks are ignored while a timeout countdown is
// running.
void UI_ReactorInfo::OnClickReward() {
    if (TimeoutManager::Instance().isCountdown) return;
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(reactorInfo_.giftDropID, items, counts, equipment, equipmentCounts);
    // Gives every item a count: missing ones become 0 and surplus ones are cut.
    counts.resize(items.size(), 0);
    PopWindowManager::instance->ui_GetReward->ShowPage(items, counts, Format::GetTextData(kRewardTitle), false, "",
                                                       kRewardTitleId);
}
