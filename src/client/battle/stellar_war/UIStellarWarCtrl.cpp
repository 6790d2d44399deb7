/*
 * Shows a stellar war from the figures its setters are given, and keeps a label over each followed
 * group. OnCreated looks the widgets up by path, and the setters write to them from then on. Bars
 * compare a current power with a total stored earlier, so the total has to be set first. Label
 * entries live in m_TargetHPMap from GenerateHPFollow to RemoveHPFollow; on each fixed step
 * LayOutLabels projects the groups through the scene camera, spreads the labels apart and fades
 * those under a panel. Without that camera no label is made or moved.
 */
#include "client/battle/stellar_war/UIStellarWarCtrl.h"

#include <algorithm>
#include <cmath>

#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UIStellarWarHPCtrl);
REGISTER_COMPONENT(UIStellarWarCtrl);

namespace {

constexpr TextId kAttackersWin{982000015};  // The end panel's hint says who won.
constexpr TextId kDefendersWin{982000016};
constexpr TextId kRound{982000024}, kWave{982000025};
// Handed to the round and wave texts as their second figure, beside the current one.
constexpr int kRounds = 10;
constexpr int kWaves = 10;
constexpr float kWaveSeconds = 2;
/// Between labels moved apart.
constexpr float kLabelGap = 2;
/// How long a label takes to fade out under a panel, or in again.
constexpr float kLabelFadeSeconds = 0.15f;
/// The panels that a label fades under.
constexpr const char* kCoverPaths[] = {"Main/Top", "Main/Atk", "Main/Def", "Main/BtnExit"};
// Node names below "Types", indexed by the `type` that the setters take; OnCreated reads kKinds of
// them, so the two must grow together.
constexpr const char* kKindNames[] = {"T0", "T1", "T2", "T3"};

struct LabelColours {
    const char* name;
    const char* power;
    const char* bar;
};
constexpr LabelColours kAttacking{"#e8f5f9ff", "#9ee7ffff", "#50f9ffff"};
constexpr LabelColours kDefending{"#ff8150ff", "#ff5f40ff", "#ff5f40ff"};
constexpr LabelColours kSpecial{"#d4ffb5ff", "#a6ff46ff", "#c4ff51ff"};

// Text that does not parse as a colour gives white.
Color Colour(const char* hex) {
    return Color::Parse(hex).value_or(Color::White());
}

void SetBar(const Ref<ui::ProgressBar>& bar, float value) {
    if (bar) bar->SetValue(value);
}

}  // namespace

// One label

void UIStellarWarHPCtrl::OnCreated() {
    m_RankSprite = Find<ui::Sprite>("Rank");
    m_NameLabel = Find<ui::Label>("Name");
    m_PowerLabel = Find<ui::Label>("Power");
    m_BarSprite = Find<ui::Sprite>("Bar");
}

void UIStellarWarHPCtrl::SetName(const std::string& name) {
    SetTextIfPresent(m_NameLabel, name);
}

void UIStellarWarHPCtrl::SetPower(int power) {
    SetTextIfPresent(m_PowerLabel, Format::ValueFormat(power));
}

void UIStellarWarHPCtrl::SetRank(int rank) {
    if (!m_RankSprite) return;
    // Both ends count: rank 1 gives "ranking_01" and rank 5 "ranking_05".
    m_RankSprite->SetSprite(rank >= 1 && rank <= 5 ? Format::Fill("ranking_{0:00}", rank) : std::string());
}

void UIStellarWarHPCtrl::SetColor(int colorState) {
    // Any value but 0 and 1 falls through to kSpecial, negative ones included.
    const LabelColours& colours = colorState == 0 ? kAttacking : colorState == 1 ? kDefending : kSpecial;
    if (m_NameLabel) m_NameLabel->SetColor(Colour(colours.name));
    if (m_PowerLabel) m_PowerLabel->SetColor(Colour(colours.power));
    if (m_BarSprite) m_BarSprite->SetColor(Colour(colours.bar));
}

// The HUD

std::string UIStellarWarCtrl::ThousandsCommaString(int number) {
    // Grouped with the marks of the player's language, as every number of the game is.
    return Format::ValueFormat(number);
}

// Minutes are not carried over into hours: 3725 gives "62:05".
std::string UIStellarWarCtrl::TimeText(int lastSec) {
    return Format::Fill("{0}:{1:00}", lastSec / 60, lastSec % 60);
}

void UIStellarWarCtrl::OnCreated() {
    m_Main = Find("Main");
    m_End = Find("End");
    m_Wave = Find("Wave");
    m_Labels = Find("Labels");
    m_UICam = Find<ui::UiCamera>("Camera");
    m_HPTemplate = Find<UIStellarWarHPCtrl>("Labels/HPTemplate");
    for (const char* path : kCoverPaths) {
        if (const Ref<ui::Widget> cover = Find<ui::Widget>(path)) m_Covers.push_back(cover);
    }
    // Only the copies are to be seen. The template itself has to stay, since LayOutLabels takes
    // the labels' shape and parent from it.
    if (m_HPTemplate) m_HPTemplate->GetNode()->SetActive(false);
    LabelPlanetName = Find<ui::Label>("Main/Top/PlanetName");
    LabelRound = Find<ui::Label>("Main/Top/Round");
    LabelWave = Find<ui::Label>("Main/Top/Wave");
    LabelTime = Find<ui::Label>("Main/Top/Time");
    BtnExit = Find<ui::Button>("Main/BtnExit");
    BtnEndReplay = Find<ui::Button>("End/Panel/Replay");
    BtnEndBack = Find<ui::Button>("End/Panel/Back");
    // Both sides have the same tree under their own root, so the attackers' third kind has its
    // count at "Main/Atk/Types/T2/Count".
    for (const bool atk : {true, false}) {
        SidePanel& side = Side(atk);
        const std::string root = atk ? "Main/Atk/" : "Main/Def/";
        side.power = Find<ui::Label>(root + "Power");
        side.bar = Find<ui::ProgressBar>(root + "Bar");
        for (int t = 0; t < kKinds; ++t) {
            const std::string kind = root + "Types/" + kKindNames[t] + "/";
            side.typeCount[static_cast<std::size_t>(t)] = Find<ui::Label>(kind + "Count");
            side.typePower[static_cast<std::size_t>(t)] = Find<ui::Label>(kind + "Power");
            side.typeBar[static_cast<std::size_t>(t)] = Find<ui::ProgressBar>(kind + "Bar");
        }
    }
    ShowIfPresent(m_Wave, false);
    SwitchMain();
}

void UIStellarWarCtrl::SetPlanetName(const std::string& name) {
    SetTextIfPresent(LabelPlanetName, name);
}

void UIStellarWarCtrl::SetRound(int round) {
    SetTextIfPresent(LabelRound, Format::Text(kRound, round, kRounds));
}

void UIStellarWarCtrl::SetWave(int wave) {
    SetTextIfPresent(LabelWave, Format::Text(kWave, wave, kWaves));
}

void UIStellarWarCtrl::SetTime(int lastSec) {
    SetTextIfPresent(LabelTime, TimeText(lastSec));
}

// Only stores the figure; the bar follows at the next SetCurrPower.
void UIStellarWarCtrl::SetTotalPower(bool isAtk, int power) {
    Side(isAtk).total = power;
}

void UIStellarWarCtrl::SetCurrPower(bool isAtk, int power) {
    SidePanel& side = Side(isAtk);
    side.current = power;
    SetTextIfPresent(side.power, ThousandsCommaString(power));
    SetBar(side.bar, engine::Share(power, side.total));
}

void UIStellarWarCtrl::SetTypeCount(bool isAtk, int count, int type) {
    // Checked before the cast: a negative kind would turn into a huge index.
    if (type < 0 || type >= kKinds) return;
    SidePanel& side = Side(isAtk);
    side.count[static_cast<std::size_t>(type)] = count;
    SetTextIfPresent(side.typeCount[static_cast<std::size_t>(type)], Format::ValueFormat(count));
}

// Like SetTotalPower, this leaves the kind's bar as it is until SetTypeCurrPower.
void UIStellarWarCtrl::SetTypeTotalPower(bool isAtk, int power, int type) {
    if (type < 0 || type >= kKinds) return;
    Side(isAtk).typeTotal[static_cast<std::size_t>(type)] = power;
}

void UIStellarWarCtrl::SetTypeCurrPower(bool isAtk, int power, int type) {
    if (type < 0 || type >= kKinds) return;
    SidePanel& side = Side(isAtk);
    const auto t = static_cast<std::size_t>(type);
    side.typeCurrent[t] = power;
    SetTextIfPresent(side.typePower[t], ThousandsCommaString(power));
    SetBar(side.typeBar[t], engine::Share(power, side.typeTotal[t]));
}

void UIStellarWarCtrl::ShowWave() {
    if (!m_Wave) return;
    m_Wave->SetActive(true);
    // A hide still waiting from an earlier wave would cut this one short. Shown at 0 s and again
    // at 1.5 s, the banner goes at 3.5 s, not at 2 s.
    m_WaveTask.Stop();
    m_WaveTask = Start(HideWaveLater());
}

Task UIStellarWarCtrl::HideWaveLater() {
    co_await Wait::Seconds(kWaveSeconds);
    if (m_Wave) m_Wave->SetActive(false);
}

void UIStellarWarCtrl::SwitchEnd(bool atkWon) {
    // The panels in kCoverPaths all lie under Main, so once it is hidden Covers leaves them out
    // and labels there fade in again.
    ShowIfPresent(m_Main, false);
    ShowIfPresent(m_End, true);
    // Shown first: the hint's own text comes back when it shows.
    SetTextIfPresent(Find<ui::Label>("End/Panel/LabelHint"), Format::Text(atkWon ? kAttackersWin : kDefendersWin));
}

// Only swaps the panels; figures and labels stay as they were last set.
void UIStellarWarCtrl::SwitchMain() {
    ShowIfPresent(m_Main, true);
    ShowIfPresent(m_End, false);
}

// Places the labels one by one, never moving one already placed, so the order of `anchors` is the
// order of precedence. With a shape from -10,-5 to 10,5, a gap of 2 and anchors at 0,0 and 0,4,
// the first stays and fills heights -5 to 5. The second would overlap it, so it may go to 5 + 2 +
// 5 = 12 or to -5 - 2 - 5 = -12; 12 is nearer to 4 and is taken.
std::vector<Vec2> UIStellarWarCtrl::SpreadLabels(std::span<const Vec2> anchors, Rect shape, float gap) {
    std::vector<Vec2> places;
    std::vector<Rect> taken;
    std::vector<float> heights;
    for (const Vec2 anchor : anchors) {
        const auto at = [&](float y) { return Rect(anchor.x + shape.x, y + shape.y, shape.width, shape.height); };
        const auto clear = [&](float y) {
            return std::ranges::none_of(taken, [rect = at(y)](Rect other) { return other.Overlaps(rect); });
        };
        // At its anchor, or just above or just below a label in the way; the nearest of these that is clear.
        heights.assign(1, anchor.y);
        const Rect here = at(anchor.y);
        for (const Rect other : taken) {
            // Labels move only up and down, so one that shares no width with this label can't be
            // in its way; edges that just touch share none.
            if (other.XMax() <= here.x || other.x >= here.XMax()) continue;
            heights.push_back(other.YMax() + gap - shape.y);
            heights.push_back(other.y - gap - shape.YMax());
        }
        // The stable sort settles ties by the order of adding: the anchor comes first, and above
        // comes before below. Two labels with the same anchor therefore end up with the second on
        // top.
        std::ranges::stable_sort(heights, {}, [&anchor](float y) { return std::abs(y - anchor.y); });
        const auto found = std::ranges::find_if(heights, clear);
        // Above all those in the way is always clear.
        const float y = found != heights.end() ? *found : std::ranges::max(heights);
        places.push_back({anchor.x, y});
        taken.push_back(at(y));
    }
    return places;
}

// Worked out anew at each layout, since panels are shown and hidden while labels are up.
std::vector<Rect> UIStellarWarCtrl::Covers(const Ref<Node>& space) const {
    std::vector<Rect> covers;
    for (const Ref<ui::Widget>& cover : m_Covers) {
        if (cover && cover->GetNode()->IsActiveInHierarchy()) covers.push_back(cover->RectIn(space));
    }
    return covers;
}

void UIStellarWarCtrl::LayOutLabels(const Node* made) {
    if (!m_MainSceneCam || !m_UICam || !m_HPTemplate) return;
    std::vector<const Follow*> laying;
    for (const auto& [key, follow] : m_TargetHPMap) {
        // An entry whose group or label is gone is passed over here, but stays in the map until
        // RemoveHPFollow.
        if (follow.target && follow.label) laying.push_back(&follow);
    }
    // The map is ordered by node address, which says nothing about age. Sorting by `order` gives
    // the labels the same precedence at every step, so they don't swap places.
    std::ranges::sort(laying, {}, &Follow::order);
    std::vector<Vec2> anchors;
    std::vector<float> depths;
    for (const Follow* follow : laying) {
        const Vec3 screen = m_MainSceneCam->WorldToScreen(follow->target->Position());
        // Only the place on the screen is carried over to the HUD's camera; the group's distance
        // from the scene camera is dropped.
        const Vec3 world = m_UICam->ScreenToWorld({screen.x, screen.y, 0});
        const Ref<Node> parent = follow->label->Parent();
        // SetLocalPosition below works in the parent's space, so the world point has to be brought
        // into it first.
        const Vec3 local = parent ? parent->ToLocal(world) : world;
        anchors.push_back({local.x, local.y});
        depths.push_back(local.z);
    }
    // One shape serves for all labels, as they are copies of the template. A label resized on its
    // own would be spread and covered by the wrong rectangle.
    const Ref<ui::Widget> shape = m_HPTemplate->GetComponent<ui::Widget>();
    const Rect rect = shape ? shape->LocalRect() : Rect();
    const std::vector<Vec2> places = SpreadLabels(anchors, rect, kLabelGap);
    // The copies have the same parent as the template, so covers, screen edge and label places can
    // be compared in this one space.
    const Ref<Node> space = m_HPTemplate->GetNode()->Parent();
    const std::vector<Rect> covers = Covers(space);
    // Nor does a label show cut by the screen's edge.
    Maybe<Rect> screen;
    if (const Ref<ui::Widget> whole = space ? space->GetComponent<ui::Widget>() : nullptr) screen = whole->LocalRect();
    // The part of the full alpha that one step changes. With a step of 0.03 s it would be 0.03 /
    // 0.15 = 0.2, so five steps for a whole fade.
    const float fade = engine::Time::kFixedStep / kLabelFadeSeconds;
    for (std::size_t i = 0; i < laying.size(); ++i) {
        const Ref<Node>& label = laying[i]->label;
        // Faded labels are placed too, and they keep their room: SpreadLabels has run before any
        // cover is looked at.
        label->SetLocalPosition({places[i].x, places[i].y, depths[i]});
        const Ref<ui::Widget> widget = label->GetComponent<ui::Widget>();
        if (!widget) continue;
        const Rect placed(places[i].x + rect.x, places[i].y + rect.y, rect.width, rect.height);
        // A label that sticks out of the screen is cut by the intersection, which then differs
        // from the label's own rectangle.
        const bool covered = std::ranges::any_of(covers, [&placed](Rect cover) { return cover.Overlaps(placed); }) ||
                             (screen && placed.Intersection(*screen) != placed);
        // A step of 1 takes any alpha to 0 or 1 at once after the clamp, so a new label doesn't
        // flash up under a panel.
        const float step = label.Get() == made ? 1 : fade;
        const float alpha = std::clamp(widget->Alpha() + (covered ? -step : step), 0.0f, 1.0f);
        if (alpha != widget->Alpha()) widget->SetAlpha(alpha);
    }
}

Ref<UIStellarWarHPCtrl> UIStellarWarCtrl::GenerateHPFollow(const Ref<Node>& target, int state) {
    if (!m_MainSceneCam) {
        engine::Log::Error("UIStellarWarCtrl's m_MainSceneCam is null.");
        return nullptr;
    }
    // A group has at most one label. A caller asking again gets null, not the label it already
    // has, and so must keep the first.
    if (!target || !m_HPTemplate || HasHPFollow(target)) return nullptr;
    const Ref<Node> copy = m_HPTemplate->GetNode()->Clone(m_HPTemplate->GetNode()->Parent());
    copy->SetLocalScale(1);
    // The copy is made from a hidden template and has to be switched on itself.
    copy->SetActive(true);
    // Entered before LayOutLabels below, which places only what is in the map. The entry holds its
    // target, so RemoveHPFollow can find it by the same node.
    m_TargetHPMap[target.Get()] = {target, copy, m_NextOrder++};
    const Ref<UIStellarWarHPCtrl> label = copy->GetComponent<UIStellarWarHPCtrl>();
    // `state` counts from 1 where SetColor counts from 0: 1 is attacking, 2 defending, and
    // anything else special.
    label->SetColor(state - 1);
    // Placed right away, so that the label isn't seen at the template's position until the next
    // fixed step.
    LayOutLabels(copy.Get());
    return label;
}

void UIStellarWarCtrl::RemoveHPFollow(const Ref<Node>& target) {
    const auto found = m_TargetHPMap.find(target.Get());
    // Removing a group that has no label, or removing it twice, does nothing.
    if (found == m_TargetHPMap.end()) return;
    if (found->second.label) found->second.label->Destroy();
    m_TargetHPMap.erase(found);
}

// Groups and camera move, so places are worked out anew at each step; the fade's speed also counts
// on one call per step.
void UIStellarWarCtrl::OnFixedStep() {
    LayOutLabels();
}

// Switches the node that holds the template and its copies. Hidden labels are still laid out, so
// they are in place when shown again.
void UIStellarWarCtrl::ShowLabels(bool shown) {
    ShowIfPresent(m_Labels, shown);
}

// Like the two setters below, this drops the call when its button has not been found, so it has to
// come after OnCreated.
void UIStellarWarCtrl::SetBtnExitCall(Action<> call) {
    if (BtnExit) BtnExit->onClick.Set(std::move(call));
}

void UIStellarWarCtrl::SetBtnEndBackCall(Action<> call) {
    if (BtnEndBack) BtnEndBack->onClick.Set(std::move(call));
}

void UIStellarWarCtrl::SetBtnEndReplayCall(Action<> call) {
    if (BtnEndReplay) BtnEndReplay->onClick.Set(std::move(call));
}
