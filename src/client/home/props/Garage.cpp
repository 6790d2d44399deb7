/*
 * Places the bays of a hangar and keeps them moving. RefreshState brings bays forward and starts
 * RandomTweenGo, which calls MoveRandomBay again and again. That opens or closes a bay through
 * AddTween, which copies template tweeners onto the bay's parts. When a copy ends, RemoveTween
 * deletes it and may move the bay's state on, and this state decides what the next random pick may
 * do.
 */
#include "client/home/props/Garage.h"

#include "client/home/props/Garage.h"
#include "platform/base/Checked.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/render/MeshView.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(Garage);

namespace {

using Row = Garage::GarageType;

constexpr int kBaysPerRow = 10;
constexpr int kBaysAtStart = 5;
constexpr float kSetBackX = -0.7f;

// Bays are counted from 0 across both rows: bay 9 is the last of Atk, and bay 12 is index 2 of
// Def.
Row RowOf(int bay) {
    return bay < kBaysPerRow ? Row::Atk : Row::Def;
}

int IndexInRow(int bay) {
    return bay < kBaysPerRow ? bay : bay - kBaysPerRow;
}

// An index outside the list gives null, so callers can ask for a bay or a light that may not
// exist.
template <class T>
Ref<T> ItemAt(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < engine::Count(list) ? list[index] : nullptr;
}

/// A tweener of the part's own, so that a motion that is started again does not take over the running one.
template <class T>
Ref<T> AddTweener(Ref<Node> part, Vec3 from, Vec3 to) {
    const Ref<T> tweener = part->AddComponent<T>();
    tweener->from = from;
    tweener->to = to;
    return tweener;
}

}  // namespace

void Garage::OnStarted() {
    // The state lists must be sized first, because the loop below takes its counts from them. All
    // bays are set back and darkened, and RefreshState then brings the first five forward.
    ObjPlayingA.assign(GarageObjA.size(), PlayeringState::None);
    ObjPlayingB.assign(GarageObjB.size(), PlayeringState::None);
    for (const Row row : {Row::Atk, Row::Def}) {
        for (int index = 0; index < engine::Count(States(row)); ++index) PlaceBay(row, index, kSetBackX, LightBlack);
    }
    UpgradeClose();
    RefreshState(kBaysAtStart);
}

void Garage::OnFrame() {
    // Each key returns at once, so one action at most runs in a frame, and Space comes first.
    if (engine::Input::Pressed(engine::Key::Space)) return GoOut(1);
    if (engine::Input::Pressed(engine::Key::PadPlus)) return UpgradeShow();
    if (engine::Input::Pressed(engine::Key::PadMinus)) UpgradeClose();
}

Ref<Node> Garage::BayAt(Row row, int index) const {
    return ItemAt(row == Row::Atk ? GarageObjA : GarageObjB, index);
}

void Garage::PlaceBay(Row row, int index, float x, Color light) {
    const Ref<Node> bay = BayAt(row, index);
    if (!bay) return;
    // Only x changes, so each bay keeps its own height and depth.
    bay->SetLocalPosition({x, bay->LocalPosition().y, bay->LocalPosition().z});
    ChangeLight(row, index, light);
}

void Garage::RefreshState(int level) {
    // Level 12 brings forward Atk 0 to 9 and Def 0 and 1. Bays above the level are not set back
    // here, and places that a row lacks are skipped.
    for (int bay = 0; bay < level; ++bay) PlaceBay(RowOf(bay), IndexInRow(bay), 0, LightNormal);
    CurrLevel = level;
    // The running loop is stopped before another starts, or two would move bays side by side.
    AutoAnimation.Stop();
    AutoAnimation = Start(RandomTweenGo());
}

void Garage::ChangeLight(Row row, int index, Color color) {
    if (const auto strip = ItemAt(row == Row::Atk ? LightObjA : LightObjB, index)) strip->OwnMesh().SetColor(color);
}

Task Garage::RandomTweenGo() {
    while (true) {
        MoveRandomBay();
        co_await Wait::Seconds(engine::Random::Global().Range(1, 4));
    }
}

void Garage::MoveRandomBay() {
    // This remainder bounds the index for both rows: 5 at level 5, 2 at level 12. Below 2 nothing
    // moves.
    const int baysInUse = CurrLevel % kBaysPerRow;
    if (baysInUse < 2) return;
    const int index = engine::Random::Global().Range(1, baysInUse) - 1;
    const int roll = engine::Random::Global().Range(0, 4);
    // The bay is tested first. The state lists have the length of the bay lists, so an existing
    // bay also has a valid state entry.
    const auto is = [&](Row row, PlayeringState state) { return BayAt(row, index) && States(row).at(index) == state; };

    // A roll of 0 or 1 that finds no fitting Atk bay falls through to Def, and a roll of 2 can
    // only close a Def bay. Higher rolls do nothing, so some turns pass without motion. A bay that
    // is Going fits no case and is left to finish.
    if (roll == 0 && is(Row::Atk, PlayeringState::None)) return AddOpenTween(Row::Atk, index);
    if (roll == 1 && is(Row::Atk, PlayeringState::GoEnd)) return AddCloseTween(Row::Atk, index);
    if (roll < 2 && is(Row::Def, PlayeringState::None)) return AddOpenTween(Row::Def, index);
    if (roll < 3 && is(Row::Def, PlayeringState::GoEnd)) AddCloseTween(Row::Def, index);
}

void Garage::AddOpenTween(Row row, int index) {
    // Set before the motion starts, so that the next random pick does not open the same bay again.
    States(row).at(index) = PlayeringState::Going;
    ChangeLight(row, index, LightFix);
    AddTween(BayAt(row, index), row, TweenType::Open, index);
}

void Garage::AddCloseTween(Row row, int index) {
    States(row).at(index) = PlayeringState::GoEnd;
    AddTween(BayAt(row, index), row, TweenType::Close, index);
}

// Copies each tweener under template k, inactive ones included by the flag, onto part k of the
// bay. The bay therefore needs at least as many parts as there are templates.
void Garage::AddTween(Ref<Node> bay, Row row, TweenType type, int index) {
    if (!bay) return;
    const std::vector<Ref<Node>>& patterns = type == TweenType::Open ? TweenOpenObj : TweenCloseObj;
    const Ref<Node> parts = bay->Child(row == Row::Atk ? "Dummy_GarageA@Root" : "Dummy_GarageB@Root");
    for (int k = 0; k < engine::Count(patterns); ++k) {
        for (const Ref<ui::Tweener>& pattern : patterns[k]->FindAllInChildren<ui::Tweener>(true)) {
            const Ref<ui::Tweener> motion = CopyMotion(pattern, parts->ChildAt(k));
            motion->CopyTiming(*pattern);
            // Only motions from template 0 carry the bay's index; the others pass -1 and just
            // remove themselves. The bay's state thus follows its first part.
            motion->onFinished += {this, [=, this] { RemoveTween(motion, row, type, k == 0 ? index : -1); }};
        }
    }
}

// Position and scale start from where the part is now and take only the target from the template,
// while rotation takes both ends. A pattern that is neither position nor scale must be a rotation.
Ref<ui::Tweener> Garage::CopyMotion(const Ref<ui::Tweener>& pattern, Ref<Node> part) {
    if (const auto move = pattern.As<ui::TweenPosition>()) {
        return AddTweener<ui::TweenPosition>(part, part->LocalPosition(), move->to);
    }
    if (const auto grow = pattern.As<ui::TweenScale>()) {
        const auto motion = AddTweener<ui::TweenScale>(part, part->LocalScale(), grow->to);
        // Scale and rotation return to their neutral values at the end, whereas a moved part stays
        // where it arrived.
        motion->onFinished += {part, [part] { ResetScale(part); }};
        return motion;
    }
    const auto turn = pattern.As<ui::TweenRotation>();
    const auto motion = AddTweener<ui::TweenRotation>(part, turn->from, turn->to);
    motion->onFinished += {part, [part] { ResetRotate(part); }};
    return motion;
}

void Garage::RemoveTween(Ref<ui::Tweener> tweener, Row row, TweenType type, int index) {
    // Each motion adds a tweener of its own, so without this they would pile up on the parts.
    tweener->DestroyComponent();
    // After opening, GoEnd allows the bay to be closed; after closing, None allows it to be opened
    // again.
    if (index >= 0) States(row).at(index) = type == TweenType::Open ? PlayeringState::GoEnd : PlayeringState::None;
}

void Garage::GoOut(int number) {
    const Ref<Node> pattern = ItemAt(TweenGoOutObj, 0);
    // The number counts from 1, so 1 is Atk 0 and 11 is Def 0. A number of 0 gives index -1, finds
    // no bay and does nothing.
    const Ref<Node> bay = BayAt(RowOf(number - 1), IndexInRow(number - 1));
    if (!pattern || !bay) return;
    const auto slide = pattern->GetComponent<ui::TweenPosition>();
    const Vec3 place = bay->LocalPosition();
    const auto motion =
        ui::TweenTo<ui::TweenPosition>(bay, {slide->to.x, place.y, place.z}, slide->duration, slide->curve);
    // The start is set after the tween is made, so the slide begins at the template's x rather
    // than the bay's own. Both ends share y and z, which keeps the motion sideways.
    motion->from = {slide->from.x, place.y, place.z};
}

void Garage::ShowUpgrades(bool shown) {
    for (const Ref<Node>& upgrade : UpgradeObjA) upgrade->SetActive(shown);
    for (const Ref<Node>& upgrade : UpgradeObjB) upgrade->SetActive(shown);
}
