/*
 * Projects a target through the game camera into the interface camera's view and moves the node
 * there on each update. A hold puts RestingTurn in place of that update, which writes the place to
 * a numbered record in a list shared by all anchors. A watch on the target marks the record when
 * the target moves, and only then is its position read again. Changes of the offsets are copied
 * into the record, while a new SetAnchor or a move of the node ends the hold and frees its number.
 */
#include "client/ui/widgets/layout/UI_3DAnchor.h"

#include <algorithm>

#include "platform/scene/ComponentType.h"
#include "platform/ui/UiCamera.h"

REGISTER_COMPONENT(UI_3DAnchor);

namespace {

constexpr Vec3 kParked{10000, 10000, 0};

}  // namespace

class UI_3DAnchor::TargetWatch : public engine::Component {
public:
    /// From now on tells the hold of that number, while that anchor holds it.
    void Follow(uint32_t number, const Ref<UI_3DAnchor>& anchor) {
        // Holds that ended are dropped here, so that the list stays as short as the holds that follow the node.
        std::erase_if(m_Holds, [](const Hold& hold) { return !RestOf(hold.number, hold.anchor); });
        // Each change of aim passes the same hold again, and one entry is enough.
        if (std::ranges::find(m_Holds, Hold{number, anchor}) == m_Holds.end()) m_Holds.push_back({number, anchor});
    }
    // Telling a hold more than once is harmless, as it only clears the same flag.
    ~TargetWatch() override { Tell(); }

private:
    struct Hold {
        uint32_t number = 0;
        Ref<UI_3DAnchor> anchor;
        bool operator==(const Hold&) const = default;
    };

    void OnMoved() override { Tell(); }
    void OnDestroyed() override { Tell(); }
    void Tell() {
        for (const Hold& hold : m_Holds) TargetMoved(hold.number, hold.anchor);
    }

    std::vector<Hold> m_Holds;
};

std::vector<UI_3DAnchor::Rest>& UI_3DAnchor::Rests() {
    // Never destroyed, so that a watch that goes during shutdown can still look its holds up.
    static auto& rests = *new std::vector<Rest>;
    return rests;
}

std::vector<uint32_t>& UI_3DAnchor::FreeRests() {
    static auto& free = *new std::vector<uint32_t>;
    return free;
}

void UI_3DAnchor::SetAnchor(Ref<Node> obj, Ref<engine::Camera> gameCamera, Ref<engine::Camera> uiCamera) {
    Target = obj;
    currGameCamera = gameCamera ? gameCamera : engine::Camera::Main();
    currUIUseCamera = uiCamera ? uiCamera : Ref<engine::Camera>(ui::UiCamera::Main());
    // The record still has the old aim, so the hold ends before the node is placed over the new
    // target.
    EndHold();
    OnUpdate();
}

void UI_3DAnchor::SetOffsetX(float offset) {
    offsetX = offset;
    AimChanged();
}

void UI_3DAnchor::SetOffsetY(float offset) {
    offsetY = offset;
    AimChanged();
}

void UI_3DAnchor::SetAutoOffset(bool /*use*/) {
    m_UseAutoOffset = true;
    AimChanged();
}

void UI_3DAnchor::SetAutoOffsetMaxValue(float offsetTop, float offsetBottom, float offsetRight, float offsetLeft) {
    // The parameters come as top, bottom, right, left, but the insets are filled as left, top,
    // right, bottom.
    m_AutoOffset = {offsetLeft, offsetTop, offsetRight, offsetBottom};
    AimChanged();
}

UI_3DAnchor::Aim UI_3DAnchor::CurrentAim() const {
    return {.target = Target,
            .gameCamera = currGameCamera,
            .uiCamera = currUIUseCamera,
            .offset = {offsetX, offsetY},
            .autoOffset = m_UseAutoOffset,
            .autoOffsets = m_AutoOffset};
}

void UI_3DAnchor::AimChanged() {
    // Without a hold there is nothing to copy, since OnUpdate reads the fields afresh.
    if (!IsHeld()) return;
    Rest& rest = Rests().at(m_Rest);
    rest.aim = CurrentAim();
    // The target itself may have been changed meanwhile.
    rest.targetStill = false;
    // A former target's watch may go on telling this hold, which costs no more than another
    // reading.
    if (Target) Target->GetOrAddComponent<TargetWatch>()->Follow(m_Rest, this);
}

void UI_3DAnchor::OnUpdate() {
    // Without a target the node stays where it is; it is not parked.
    if (!Target) return;
    GetNode()->SetPosition(Place());
}

bool UI_3DAnchor::RestingTurn(uint64_t number) {
    // Records are emptied but never erased, so a number once given stays in range.
    Rest& rest = Rests()[number];
    if (!rest.targetStill) {
        // The node is read again only after its watch told of a move, or before it had one.
        const Node* target = rest.aim.target.Get();
        // When the target is gone, the place last worked out is kept.
        if (!target) return true;
        rest.targetAt = target->Position();
        rest.targetStill = true;
    }
    rest.place = PlaceOver(rest.aim, rest.targetAt, rest.scale).Or(kParked);
    return true;
}

void UI_3DAnchor::FetchRest(uint64_t number) {
    const std::vector<Rest>& rests = Rests();
    if (number >= rests.size()) return;
    // Every line of it, wherever it starts in one.
    constexpr size_t kLine = 64;
    const char* record = reinterpret_cast<const char*>(&rests[number]);
    for (size_t at = 0; at < sizeof(Rest); at += kLine) __builtin_prefetch(record + at);
    // The steps start at the record, not at a cache line, so its end may reach one line more: 100
    // bytes starting 60 into a line touch three lines, and the loop fetches two.
    __builtin_prefetch(record + sizeof(Rest) - 1);
}

void UI_3DAnchor::TargetMoved(uint32_t number, const Ref<UI_3DAnchor>& anchor) {
    // The number may have passed to another anchor since, whose record must not be marked.
    if (RestOf(number, anchor)) Rests()[number].targetStill = false;
}

Vec3 UI_3DAnchor::Place() const {
    // From its own fields, which the record of a hold copies.
    return PlaceOver(CurrentAim(), IsHeld() ? HeldScale() : GetNode()->WorldScale()).Or(kParked);
}

// Takes a free record or adds one, copies the aim and the node's present stance into it, and puts
// the update to sleep. A second call returns the same number.
uint32_t UI_3DAnchor::Hold() {
    if (IsHeld()) return m_Rest;
    const Ref<Node> node = GetNode();
    std::vector<uint32_t>& free = FreeRests();
    if (free.empty()) {
        m_Rest = static_cast<uint32_t>(Rests().size());
        // Growing the list may move every record, so a pointer from RestOf must not be kept across
        // a new hold.
        Rests().emplace_back();
    } else {
        m_Rest = free.back();
        free.pop_back();
    }
    Rest& rest = Rests()[m_Rest];
    // Reading the world matrix leaves it fresh, so that the next move of the node or its parent is heard.
    rest = {.anchor = this,
            .aim = CurrentAim(),
            .scale = node->WorldScale(),
            .place = node->Position(),
            .from = node->Position(),
            .fromWorld = node->LocalToWorld(),
            .rotation = node->LocalRotation(),
            .localScale = node->LocalScale()};
    if (Target) Target->GetOrAddComponent<TargetWatch>()->Follow(m_Rest, this);
    SleepUpdate(&RestingTurn, m_Rest, &FetchRest);
    return m_Rest;
}

void UI_3DAnchor::EndHold() {
    if (!IsHeld()) return;
    // Emptied before the number is freed, so that RestOf gives null for it until another anchor
    // takes it.
    Rests().at(m_Rest) = {};
    FreeRests().push_back(m_Rest);
    m_Rest = kNoRest;
    WakeUpdate();
}

void UI_3DAnchor::Release() {
    if (!IsHeld()) return;
    // Copied out first, because EndHold empties the record.
    const Vec3 place = HeldPlace();
    EndHold();
    GetNode()->SetPosition(place);
}

Vec3 UI_3DAnchor::HeldPlace() const {
    return IsHeld() ? Rests().at(m_Rest).place : Vec3{};
}

Vec3 UI_3DAnchor::HeldScale() const {
    return IsHeld() ? Rests().at(m_Rest).scale : Vec3{};
}

engine::Mat4 UI_3DAnchor::HeldWorld(const engine::Mat4& parentWorld, const engine::Mat4& parentInverse) const {
    // Needs a hold: unlike HeldPlace and HeldScale, which give zero without one, this fails on the
    // range check.
    return Rests().at(m_Rest).World(parentWorld, parentInverse);
}

engine::Mat4 UI_3DAnchor::Rest::World(const engine::Mat4& parentWorld, const engine::Mat4& parentInverse) const {
    // As Node::SetPosition would: no move to the place it stands at, else a local place through the parent.
    if (place == from) return fromWorld;
    return parentWorld * engine::Mat4::TRS(parentInverse.TransformPoint(place), rotation, localScale);
}

const UI_3DAnchor::Rest* UI_3DAnchor::RestOf(uint32_t number, const Ref<UI_3DAnchor>& anchor) {
    const std::vector<Rest>& rests = Rests();
    // An empty anchor would match the empty one in a free record, so it is turned away first.
    if (number >= rests.size() || !anchor.WasSet()) return nullptr;
    const Rest& rest = rests[number];
    return rest.anchor == anchor ? &rest : nullptr;
}

void UI_3DAnchor::OnMoved() {
    // A move makes the stance in the record stale, so the hold ends without placing the node, and
    // OnUpdate takes over again.
    EndHold();
}

void UI_3DAnchor::OnDisableMe() {
    Release();
}

void UI_3DAnchor::OnDestroyMe() {
    // Only the record is given back; the node is not moved to the kept place as it is on
    // disabling.
    EndHold();
}

Maybe<Vec3> UI_3DAnchor::PlaceOver(const Aim& aim, Vec3 worldScale) {
    if (!aim.gameCamera || !aim.uiCamera) return {};
    // Reads the target without a check, so the aim must have one, as OnUpdate makes sure.
    return PlaceOver(aim, aim.target->Position(), worldScale);
}

Maybe<Vec3> UI_3DAnchor::PlaceOver(const Aim& aim, Vec3 targetAt, Vec3 worldScale) {
    if (!aim.gameCamera || !aim.uiCamera) return {};
    const Vec3 seen = aim.gameCamera->WorldToViewport(targetAt);
    // Leaves a margin of a fifth of the screen on each side: a target at 1.1 is still followed,
    // while one at 1.3 gives an empty result, which the callers turn into the parked place.
    const auto isNear = [](float place) { return place >= -0.2f && place <= 1.2f; };
    if (!isNear(seen.x) || !isNear(seen.y) || seen.z <= 0) return {};

    // The scale turns the offset from the node's units into world units: 50 at a scale of 0.01
    // adds 0.5.
    Vec2 place = aim.uiCamera->ViewportToWorld(seen).XY() + aim.offset * worldScale.XY();
    if (aim.autoOffset) {
        // The push grows from zero at the middle: with 40 on both sides, a target at x 0.75 is
        // moved 10 to the right, and one at 0.25 is moved 10 to the left.
        const Vec2 fromMiddle = seen.XY() - Vec2(0.5f, 0.5f);
        place += fromMiddle * Vec2(fromMiddle.x >= 0 ? aim.autoOffsets.right : aim.autoOffsets.left,
                                   fromMiddle.y >= 0 ? aim.autoOffsets.top : aim.autoOffsets.bottom);
    }
    return Vec3(place);
}
