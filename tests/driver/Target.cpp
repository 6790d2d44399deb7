/*
 * Turns the target strings of a journey into nodes, and a node into the screen point where a
 * finger would touch it. FindTargets splits a target at its separators and passes the active nodes
 * through Select, which keeps the shown ones that match by text or by path. AimAt takes the node's
 * rectangle from ScreenRectOf, cuts it down with VisiblePart and tests points on it with
 * ObstacleAt; a node without a rectangle goes through a camera in AimInScene instead. Screen
 * points have y going up, while journeys count from the top, so y is flipped on the way in. The
 * state kept between calls is the window set by CarryPointsFrom, which PointTarget and
 * CarriedDistance read.
 */
#include "driver/Target.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/base/Strings.h"
#include "platform/physics/Physics.h"
#include "platform/render/Drawable.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Events.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"

namespace {

/// The window whose pixels a journey's points are in, when it is not the screen.
Maybe<Vec2>& PointWindow() {
    static Maybe<Vec2> window;
    return window;
}

using Nodes = std::vector<Ref<Node>>;

// An element with a final alpha below this counts as hidden in IsShown: 0.01 is hidden, 0.02 still
// shows.
constexpr float kFaintest = 0.02f;
/// Where on a rectangle a finger tries, in order.
constexpr Vec2 kTries[] = {{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.75f}, {0.5f, 0.25f}};

// An inactive node ends the walk for its whole subtree. The order, each parent before its children
// and the children by index, is also the order in which "#N" counts.
void AppendActive(const Ref<Node>& node, Nodes& nodes) {
    if (!node->IsActiveInHierarchy()) return;
    nodes.push_back(node);
    for (int i = 0; i < node->ChildCount(); ++i) AppendActive(node->ChildAt(i), nodes);
}

bool HasArea(Rect rect) {
    return rect.width > 0 && rect.height > 0;
}

// Compares the steps from last to first while climbing from the node, one parent a step.
// "Mail/Close" needs a Close directly under a Mail; a level between them makes it fail, and so
// does running out of parents.
bool PathEndsWith(Ref<Node> node, const std::vector<std::string>& steps) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step, node = node->Parent()) {
        if (!node) return false;
        std::string_view name = node->Name();
        // The name is tried as it stands first, so that a pattern can ask for "(Clone)" itself.
        // After that "Row(Clone)(Clone)" also answers to "Row".
        if (MatchesPattern(name, *step)) continue;
        while (name.ends_with("(Clone)")) name.remove_suffix(std::string_view("(Clone)").size());
        if (!MatchesPattern(name, *step)) return false;
    }
    return true;
}

/// Takes a closing "#N" off a target; 0 when it has none.
size_t TakeOrdinal(std::string_view& target) {
    const size_t mark = target.rfind('#');
    size_t ordinal = 0;
    // A "#" at the start or after a space belongs to the text: "Rank #3" stays whole, while
    // "Row#3" becomes "Row" with ordinal 3.
    if (mark == target.npos || mark == 0 || target[mark - 1] == ' ') return 0;
    // The digits must reach the end of the target. "Row#", "Row#0", "Row#2a" and a number too
    // large for size_t are left untouched; the last leaves the ordinal at 0.
    if (std::from_chars(target.begin() + mark + 1, target.end(), ordinal).ptr != target.end() || ordinal == 0) return 0;
    target = target.substr(0, mark);
    return ordinal;
}

/// Texts come before names: they are what a player goes by.
Nodes Select(const Nodes& candidates, std::string_view target) {
    const size_t ordinal = TakeOrdinal(target);
    const std::vector<std::string> steps = engine::Split(target, '/');
    Nodes found, named;
    for (const Ref<Node>& node : candidates) {
        const std::string text = TextOf(node);
        // The text is compared with the whole target, slashes included, so "3/5" can find a label
        // that reads so although it also splits into two path steps.
        const bool byText = !text.empty() && MatchesPattern(text, target);
        if ((byText || PathEndsWith(node, steps)) && IsShown(node)) (byText ? found : named).push_back(node);
    }
    found.insert(found.end(), named.begin(), named.end());
    if (ordinal == 0) return found;
    // Ordinals start at 1 and run through the text matches, then the name matches: with two of
    // each, "#3" is the first name match. One past the end finds nothing rather than falling back
    // to all.
    return ordinal <= found.size() ? Nodes{found[ordinal - 1]} : Nodes{};
}

Nodes SelectInside(const Nodes& scopes, std::string_view target) {
    Nodes inside = ActiveNodes();
    // With no scopes every node is erased, so a target inside something that was not found is not
    // found either.
    std::erase_if(inside, [&](const Ref<Node>& node) {
        return std::ranges::none_of(scopes, [&](const Ref<Node>& scope) { return node->IsWithin(scope); });
    });
    return Select(inside, target);
}

/// Widens the search by one parent at a time.
Nodes SelectBeside(Nodes scopes, std::string_view target) {
    // All scopes climb in step, and the first level with a match ends the search, so the nearest
    // match wins. Scopes that pass their root turn null and are erased, which ends the loop when
    // nothing matches anywhere.
    while (!scopes.empty()) {
        if (const Nodes found = SelectInside(scopes, target); !found.empty()) return found;
        for (Ref<Node>& scope : scopes) scope = scope->Parent();
        std::erase(scopes, nullptr);
    }
    return {};
}

Rect ToScreen(const Ref<Node>& node, Rect local) {
    const Vec2 a = ui::Root::WorldToScreen(node->ToWorld(Vec3(local.Min())));
    const Vec2 b = ui::Root::WorldToScreen(node->ToWorld(Vec3(local.Max())));
    // The corners are sorted again because a mirrored node swaps its minimum and maximum on the
    // screen.
    return Rect::MinMax(Vec2::Min(a, b), Vec2::Max(a, b));
}

/// The first collider at or under the node that is switched on.
Ref<engine::Collider> TouchColliderUnder(const Ref<Node>& node) {
    for (const Ref<engine::Collider>& collider : node->FindAllInChildren<engine::Collider>()) {
        if (collider->IsEnabled()) return collider;
    }
    return nullptr;
}

// The main camera is preferred when it sees the node's layer. The result can be null, which
// AimInScene reports as an obstacle.
Ref<engine::Camera> CameraOf(const Ref<Node>& node) {
    const Ref<engine::Camera> main = engine::Camera::Main();
    return main && main->Sees(node->Layer()) ? main : engine::Camera::ForLayer(node->Layer());
}

Rect WholeScreen() {
    return {{}, engine::Screen::Size()};
}

/// What a player aims at on a 3D object: its collider, or what it draws when it takes no touches of its own, a model
/// say.
engine::Bounds SceneBoundsOf(const Ref<Node>& node, const Ref<engine::Collider>& collider) {
    if (collider) return collider->WorldBounds();
    if (const Ref<engine::Drawable> drawn = node->FindInChildren<engine::Drawable>()) return drawn->WorldBounds();
    return {node->Position(), {}};
}

Rect ScreenBoxOf(const engine::Camera& camera, const engine::Bounds& bounds) {
    Maybe<Rect> box;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number pick the side on x, y and z: corner 5, binary 101,
        // is +x, -y, +z.
        const Vec3 side{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
        const Vec2 point = camera.WorldToScreen(bounds.center + bounds.extents * side).XY();
        // The first corner starts the box; starting from an empty rectangle would pull the origin
        // into it.
        box =
            box ? Rect::MinMax(Vec2::Min(box->Min(), point), Vec2::Max(box->Max(), point)) : Rect::MinMax(point, point);
    }
    return *box;
}

Aim AimInScene(const Ref<Node>& node, Maybe<Vec2> within) {
    const Ref<engine::Collider> collider = TouchColliderUnder(node);
    const Ref<engine::Camera> camera = CameraOf(collider ? collider->GetNode() : node);
    if (!camera) return {{}, "no camera sees it"};
    const engine::Bounds bounds = SceneBoundsOf(node, collider);
    // An empty answer means the touch arrives. The interface is asked before the scene, since
    // whatever it hits at the point covers a 3D object. The ray meets just the collider's own
    // layer, and a ray that hits nothing counts as no obstacle.
    const auto obstacleAt = [&](Vec3 point) -> std::string {
        if (point.z <= 0 || !WholeScreen().Contains(point.XY())) return "it is off the screen";
        if (const Ref<Node> cover = ui::Events::HitAt(point.XY())) return "it is covered by " + cover->Path();
        if (!collider) return "";
        const auto hit = engine::CastRay(camera->ScreenRay(point.XY()), engine::MaskOf(collider->GetNode()->Layer()));
        return hit && !hit->node->IsWithin(node) ? "it is behind " + hit->node->Path() : "";
    };
    if (within) {
        const Rect box = ScreenBoxOf(*camera, bounds);
        const Vec2 point{box.Min().x + box.Size().x * within->x, box.Max().y - box.Size().y * within->y};
        // The box is flat, so a depth of 1 stands in to pass the test for points behind the
        // camera.
        return {point, obstacleAt({point.x, point.y, 1})};
    }
    // Without a collider the middle of what it draws is where it is.
    const Vec3 spreadOver = collider ? bounds.Size() : Vec3{};
    Aim aim;
    for (const Vec2 fraction : kTries) {
        // Fractions become offsets from the centre: 0.25 on a box 4 wide moves the point by -1.
        // The second fraction drives both height and depth.
        const Vec3 spread = spreadOver * Vec3{fraction.x - 0.5f, fraction.y - 0.5f, fraction.y - 0.5f};
        const Vec3 point = camera->WorldToScreen(bounds.center + spread);
        aim = {point.XY(), obstacleAt(point)};
        // When all tries fail, the last point and its obstacle are what the caller gets.
        if (aim.obstacle.empty()) break;
    }
    return aim;
}

std::string ObstacleAt(const Ref<Node>& node, Vec2 point) {
    // IsCovered is true only when HitAt found a node, so the result can be dereferenced here.
    if (IsCovered(node, point)) return "it is covered by " + ui::Events::HitAt(point)->Path();
    if (ui::Events::IsOverUi(point)) return "";
    // A name over a building, say.
    const Ref<engine::Camera> camera = engine::Camera::Main();
    return camera && engine::CastRay(camera->ScreenRay(point)) ? "" : "nothing there takes touches";
}

}  // namespace

Ref<ui::HitBox> HitBoxOf(const Ref<Node>& node) {
    const Ref<ui::HitBox> box = node->GetComponent<ui::HitBox>();
    return box && box->IsEnabled() ? box : nullptr;
}

std::vector<Ref<Node>> ActiveNodes() {
    Nodes nodes;
    for (const Ref<engine::Scene>& scene : engine::Scene::All()) {
        for (const Ref<Node>& root : scene->Roots()) AppendActive(root, nodes);
    }
    return nodes;
}

std::vector<Ref<Node>> FindTargets(std::string_view target) {
    const size_t inside = target.rfind(" > "), beside = target.rfind(" ~ ");
    if (inside == target.npos && beside == target.npos) return Select(ActiveNodes(), target);
    // npos is the largest size_t, so a plain max would pick the separator that is absent.
    const size_t last = inside == target.npos ? beside : beside == target.npos ? inside : std::max(inside, beside);
    // Splitting at the last separator makes targets read from left to right: "Mail > Row#2 ~
    // Close" finds the second Row in Mail, then a Close beside it.
    const Nodes scopes = FindTargets(target.substr(0, last));
    const std::string_view wanted = target.substr(last + 3);
    return last == inside ? SelectInside(scopes, wanted) : SelectBeside(scopes, wanted);
}

Maybe<Vec2> PointTarget(std::string_view target) {
    Vec2 point;
    if (std::sscanf(std::string(target).c_str(), "@%f,%f", &point.x, &point.y) != 2) return {};
    if (const Maybe<Vec2> window = PointsCarriedFrom()) {
        // With a window of 1000x500 on a screen of 2000x1500 the scale is 2, so "@600,300" lies
        // (100, 50) from the middle, becomes (1200, 850), and after the flip below (1200, 650).
        point = engine::Screen::Size() / 2 + CarriedDistance(point - *window / 2);
    }
    return Vec2{point.x, engine::Screen::Height() - point.y};
}

void CarryPointsFrom(Maybe<Vec2> window) {
    PointWindow() = window;
}

Maybe<Vec2> PointsCarriedFrom() {
    return PointWindow();
}

Vec2 CarriedDistance(Vec2 distance) {
    const Maybe<Vec2> window = PointWindow();
    if (!window) return distance;
    const Vec2 screen = engine::Screen::Size();
    // One factor, the smaller ratio, serves both axes, so directions keep their angle and the
    // whole window fits on the screen.
    return distance * std::min(screen.x / window->x, screen.y / window->y);
}

bool IsShown(const Ref<Node>& node) {
    if (!node->IsActiveInHierarchy()) return false;
    const Ref<ui::Element> element = node->FindInParents<ui::Element>();
    if (!element) return true;
    // Alpha is judged on the nearest element at or above the node, but a switched-off element
    // hides only its own node, not those below it.
    if (element->FinalAlpha() < kFaintest || (element->GetNode() == node && !element->IsEnabled())) return false;
    if (const Ref<ui::Root> root = node->FindInParents<ui::Root>()) {
        if (root->GetCamera() && !root->GetCamera()->IsRunning()) return false;
    }
    if (node->WorldScale().x == 0 || node->WorldScale().y == 0) return false;
    const Maybe<Rect> rect = ScreenRectOf(node);
    // A node without a size, such as a mere group, counts as shown; one with a size must have some
    // of it left after clipping.
    return !rect || !HasArea(*rect) || HasArea(VisiblePart(*rect, node));
}

Maybe<Rect> ScreenRectOf(const Ref<Node>& node) {
    if (const Ref<ui::HitBox> box = HitBoxOf(node)) return box->ScreenRect();
    const bool onScreen = node->FindInParents<ui::Root>() != nullptr;
    const Ref<ui::Label> label = node->GetComponent<ui::Label>();
    // A label under a root is measured by its text, not by the element's rectangle, so that a
    // finger aims at the letters.
    if (label && onScreen) return ToScreen(node, label->TextRect());
    if (const Ref<ui::Element> element = node->GetComponent<ui::Element>()) return element->ScreenRect();
    if (onScreen) return ToScreen(node, ui::BoundsOf(node));
    return {};
}

Rect VisiblePart(Rect rect, const Ref<Node>& node) {
    // The climb starts at the node itself, so a clipping panel is cut by its own rectangle too.
    for (Ref<Node> above = node; above; above = above->Parent()) {
        const Ref<ui::Panel> panel = above->GetComponent<ui::Panel>();
        if (panel && panel->Clips()) rect = rect.Intersection(panel->ScreenRect());
    }
    return rect.Intersection(WholeScreen());
}

bool IsCovered(const Ref<Node>& node, Vec2 point) {
    const Ref<Node> hit = ui::Events::HitAt(point);
    if (!hit || hit->IsWithin(node) || node->IsWithin(hit)) return false;
    // A caption may lie beside its button rather than in it, as long as it has no button of its own.
    Ref<Node> above = node;
    while (above && !hit->IsWithin(above) && !HitBoxOf(above)) above = above->Parent();
    // In a Row holding a Caption and a Button, a touch on the Caption that hits the Button climbs
    // to Row, the Button's parent, and is not covered. A Button one level deeper, or a hit box met
    // on the way up, makes it covered.
    return !above || above != hit->Parent();
}

bool TakesTouches(const Ref<Node>& node) {
    const Ref<engine::Collider> collider = node->GetComponent<engine::Collider>();
    return node->GetComponent<ui::HitBox>() || (collider && collider->IsEnabled());
}

Aim AimAt(const Ref<Node>& node, Maybe<Vec2> within) {
    const Maybe<Rect> rect = ScreenRectOf(node);
    if (!rect) return AimInScene(node, within);
    const Rect visible = VisiblePart(*rect, node);
    if (!HasArea(visible)) return {visible.Center(), "it has no size on the screen"};
    if (within) {
        // The fractions apply to the visible part, not the full rectangle, and y is taken down
        // from the top edge.
        const Vec2 point{visible.Min().x + visible.Size().x * within->x,
                         visible.Max().y - visible.Size().y * within->y};
        return {point, ObstacleAt(node, point)};
    }
    for (const Vec2 fraction : kTries) {
        const Vec2 point = visible.Min() + visible.Size() * fraction;
        if (ObstacleAt(node, point).empty()) return {point, ""};
    }
    // With every try blocked, the centre and its obstacle are reported, whatever stopped the
    // others.
    return {visible.Center(), ObstacleAt(node, visible.Center())};
}

std::string TextOf(const Ref<Node>& node) {
    const Ref<ui::Label> label = node->GetComponent<ui::Label>();
    return label ? label->PlainText() : "";
}

bool MatchesPattern(std::string_view text, std::string_view pattern) {
    // A no-break space reads as a space: a journey names "Speed-up (1 min)" as it shows.
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    if (text.find(kNoBreakSpace) != text.npos)
        return MatchesPattern(engine::Replace(text, kNoBreakSpace, " "), pattern);
    const size_t star = pattern.find('*');
    if (star == pattern.npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // The rest of the pattern is tried on every remaining suffix, the empty one included, so
    // "Mail*" matches "Mail". For "Lv*up" on "Lv 3 up" the loop succeeds at 5, where "up" is left.
    for (size_t rest = star; rest <= text.size(); ++rest) {
        if (MatchesPattern(text.substr(rest), pattern.substr(star + 1))) return true;
    }
    return false;
}
