/*
 * Draws a march's path as one line with a marker at its ends, and can fade both in together. Set
 * stores the colour and places the line and the markers, then Paint gives each drawable its
 * material from that colour and the current fade progress. StartTweenAlpha starts a timer that
 * OnUpdate runs down, repainting through SetTweenAlpha until progress reaches 1. SetUp has to run
 * first, since it finds the child nodes and reads the base materials that Paint relies on.
 */
#include "client/galaxy/marches/GalaxyMarchLineController.h"

#include <array>
#include <map>
#include <tuple>

#include "client/core_bridge/TimeManager.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/ComponentType.h"

namespace {

// The marker and line materials use different property names, down to the case of the colour's, so
// Paint must pick the pair that belongs to its base.
constexpr const char* kNodeAlpha = "_alpha";
constexpr const char* kNodeColor = "_Color";
constexpr const char* kLineAlpha = "_transparency";
constexpr const char* kLineColor = "_color";

Vec3 Raised(Vec3 position, float offsetY) {
    return position + Vec3(0, offsetY, 0);
}

/// The material, made once, that every path drawn from `base` in one colour and at one transparency shares, so that
/// the map draws all their markers, and all their lines, in a call each. Paths come in a few colours and rest at one
/// transparency, so there are few of these.
Ref<engine::Material> SharedLook(const Ref<engine::Material>& base, const char* colorName, const Color& color,
                                 const char* alphaName, float alpha) {
    // A handle, unlike an address, never stands for another material once its own has gone.
    using Key = std::tuple<engine::RefBase, std::array<float, 4>, float>;
    // Entries are never removed, so the map grows with each new combination of base, colour and
    // transparency. The property names are not part of the key: a base must always come with the
    // same pair.
    static auto& looks = *new std::map<Key, Shared<engine::Material>>;
    // Indexing inserts an empty entry for a new key, which the test below then fills once; later
    // calls with an equal key get that same material.
    Shared<engine::Material>& look = looks[{base, {color.r, color.g, color.b, color.a}, alpha}];
    if (!look) {
        look = MakeShared<engine::Material>(*base->shader);
        look->CopyFrom(*base);
        look->SetColor(colorName, color);
        look->SetFloat(alphaName, alpha);
    }
    return look.Get();
}

}  // namespace

GalaxyMarchLineController::GalaxyMarchLineController() = default;

void GalaxyMarchLineController::SetUp() {
    m_TimeManager = TimeManager::Instance();
    m_NodeList.clear();
    m_NodePointList.clear();
    m_NodeCloner = GetNode()->Child<Node>("NodeCloner");
    // The template itself stays hidden; only its clones serve as markers.
    m_NodeCloner->SetActive(false);
    m_NodeMeshRenderer = m_NodeCloner->Child<engine::Drawable>("NodePoint");
    m_MarchLineRenderer = GetNode()->Child<engine::Line>("MarchLineRenderer");

    m_OriLineWidth = m_MarchLineRenderer->startWidth;
    const Color start = m_MarchLineRenderer->startColor;
    // Both colours go to the line's start, not its end: alpha 1 for a full path, alpha 0 for the
    // short stub, so that its tail begins transparent.
    m_OriShowLineEndColor = {start.r, start.g, start.b, 1};
    m_OriHideLineEndColor = {start.r, start.g, start.b, 0};

    m_NodeLook = m_NodeMeshRenderer->SharedMaterial();
    m_LineLook = m_MarchLineRenderer->SharedMaterial();
    // The base materials' own transparencies are the ceiling of the fade. With 0.8 here and a
    // progress of 0.5, Paint sets 0.4.
    m_NodeMaxTransparency = m_NodeLook->GetFloat(kNodeAlpha);
    m_LineMaxTransparency = m_LineLook->GetFloat(kLineAlpha);
}

void GalaxyMarchLineController::Paint(engine::Drawable& drawable, bool line) const {
    const Ref<engine::Material>& base = line ? m_LineLook : m_NodeLook;
    const char* colorName = line ? kLineColor : kNodeColor;
    const char* alphaName = line ? kLineAlpha : kNodeAlpha;
    const Color& color = line ? m_LineColor : m_NodeColor;
    const float alpha = (line ? m_LineMaxTransparency : m_NodeMaxTransparency) * m_Progress;
    // Only a finished fade may use the shared materials: every step of a running one would add
    // another transparency to the map. The comparison is exact, which is why OnUpdate ends by
    // passing a literal 1.
    if (m_Progress == 1) {
        drawable.SetMaterial(SharedLook(base, colorName, color, alphaName, alpha));
        return;
    }
    // While it fades in, each path has a transparency of its own.
    const Ref<engine::Material> own = drawable.OwnMaterial();
    own->SetColor(colorName, color);
    own->SetFloat(alphaName, alpha);
}

void GalaxyMarchLineController::Set(GalaxyMarchTeamTag marchTeamTag, const std::vector<Vec3>& nodeWorldPosArray,
                                    bool needShowAllLine) {
    Set(Format::GetMarchTeamTagColor(marchTeamTag), nodeWorldPosArray, needShowAllLine);
}

void GalaxyMarchLineController::Set(const Color& color, const std::vector<Vec3>& nodeWorldPosArray,
                                    bool needShowAllLine) {
    SetLine(color, nodeWorldPosArray, needShowAllLine);
    SetNode(color, nodeWorldPosArray, needShowAllLine);
}

void GalaxyMarchLineController::SetLine(const Color& color, const std::vector<Vec3>& worldNodePosArray,
                                        bool needShowAllLine) {
    // The stub below needs at least one point. An empty path leaves the line's points and colour
    // as they were.
    if (!m_MarchLineRenderer || worldNodePosArray.empty()) return;
    std::vector<Vec3> points;
    if (needShowAllLine) {
        m_MarchLineRenderer->startColor = m_OriShowLineEndColor;
        points.reserve(worldNodePosArray.size());
        for (const Vec3& node : worldNodePosArray) points.push_back(Raised(node, m_OffsetY));
    } else {
        // A stub that ends at the destination and points back along the last segment.
        m_MarchLineRenderer->startColor = m_OriHideLineEndColor;
        const Vec3 last = worldNodePosArray.back();
        // With a single point, an index of size minus two would wrap around, so the point stands
        // in for its own predecessor.
        const Vec3 before = worldNodePosArray.size() > 1 ? worldNodePosArray[worldNodePosArray.size() - 2] : last;
        // For a last segment from (0,0,0) to (10,0,0) the direction is (1,0,0), so the stub runs
        // from x = 10 - CUTLINE_LENGTH to x = 10.
        const Vec3 back = (last - before).Normalized() * CUTLINE_LENGTH;
        points = {Raised(last - back, m_OffsetY), Raised(last, m_OffsetY)};
    }
    m_MarchLineRenderer->points = std::move(points);
    // Stored before Paint, which reads it, and kept so that later fade steps can repaint without
    // being given the colour again.
    m_LineColor = color;
    Paint(*m_MarchLineRenderer, true);
    EnableLine(true);
}

void GalaxyMarchLineController::SetNode(const Color& color, const std::vector<Vec3>& worldNodePosArray,
                                        bool /*needShowAllLine*/) {
    // Full or reduced, only the two ends of the path get a marker.
    std::vector<Vec3> marked;
    if (!worldNodePosArray.empty()) {
        marked.push_back(worldNodePosArray.front());
        // A path of one point gets one marker instead of two on the same spot.
        if (worldNodePosArray.size() > 1) marked.push_back(worldNodePosArray.back());
    }
    m_TempNodeIndex = 0;
    for (const Vec3& node : marked) {
        // Markers are reused from path to path and cloned only when the list is too short.
        if (m_TempNodeIndex >= static_cast<int>(m_NodeList.size())) CloneNewNode();
        const Ref<Node> marker = m_NodeList.at(m_TempNodeIndex);
        if (!marker->IsActive()) marker->SetActive(true);
        marker->SetPosition(Raised(node, m_OffsetY));
        m_NodeColor = color;
        Paint(*m_NodePointList.at(m_TempNodeIndex), false);
        ++m_TempNodeIndex;
    }
    // Markers beyond this count are left over from a longer path. After two markers, a one-point
    // path uses index 0 and hides index 1.
    m_CurrUsingNodeIndex = m_TempNodeIndex;
    HideNode(m_CurrUsingNodeIndex);
}

void GalaxyMarchLineController::Hide() {
    HideNode(0);
    EnableLine(false);
}

// Switches off the markers from startIndex on but keeps them in the list for reuse; a negative
// index counts as 0.
void GalaxyMarchLineController::HideNode(int startIndex) {
    for (int i = std::max(startIndex, 0); i < static_cast<int>(m_NodeList.size()); ++i) {
        if (m_NodeList[i]->IsActive()) m_NodeList[i]->SetActive(false);
    }
}

void GalaxyMarchLineController::EnableLine(bool enable) {
    if (m_MarchLineRenderer && m_MarchLineRenderer->GetNode()->IsActive() != enable) {
        m_MarchLineRenderer->GetNode()->SetActive(enable);
    }
}

bool GalaxyMarchLineController::IsLineEnabled() const {
    return m_MarchLineRenderer && m_MarchLineRenderer->GetNode()->IsActive();
}

void GalaxyMarchLineController::SetLineWidth(float width) {
    if (m_MarchLineRenderer) m_MarchLineRenderer->SetWidth(width);
}

void GalaxyMarchLineController::SetNodeSize(Vec3 size) {
    // The template is resized as well, so that markers cloned later have the same size as the
    // present ones.
    if (m_NodeMeshRenderer) m_NodeMeshRenderer->GetNode()->SetLocalScale(size);
    for (const Ref<engine::Drawable>& point : m_NodePointList) point->GetNode()->SetLocalScale(size);
}

// Expects a progress from 0 to 1 and keeps it, so a path set in the middle of a fade is painted at
// the same step. Only markers in use are repainted.
void GalaxyMarchLineController::SetTweenAlpha(float progress) {
    m_Progress = progress;
    if (m_MarchLineRenderer) Paint(*m_MarchLineRenderer, true);
    for (int i = 0; i < m_CurrUsingNodeIndex && i < static_cast<int>(m_NodePointList.size()); ++i) {
        Paint(*m_NodePointList[i], false);
    }
}

void GalaxyMarchLineController::CloneNewNode() {
    const Ref<Node> marker = m_NodeCloner->Clone(GetNode());
    // Both lists grow together, so one index means the same marker in each.
    m_NodeList.push_back(marker);
    m_NodePointList.push_back(marker->Child<engine::Drawable>("NodePoint"));
}

void GalaxyMarchLineController::StartTweenAlpha() {
    m_TweenTimer = TWEEN_TIME;
    // OnUpdate puts itself to sleep when no fade is running, so without this call the timer would
    // not move. A call during a fade restarts it from zero.
    WakeUpdate();
}

void GalaxyMarchLineController::OnUpdate() {
    // Until the next fade, its frames would do nothing.
    if (m_TweenTimer <= 0) return SleepUntilWoken();
    // Painted before the timer moves, so a fade's first frame shows progress 0. If TWEEN_TIME were
    // 1 and frames took 0.4, the steps would be 0, 0.4 and 0.8, and that third frame would also
    // finish at 1.
    SetTweenAlpha((TWEEN_TIME - m_TweenTimer) / TWEEN_TIME);
    m_TweenTimer -= m_TimeManager->DeltaTime;
    if (m_TweenTimer <= 0) {
        // The timer rarely lands exactly on zero, so the end is set explicitly; this also moves
        // the path back to the shared materials.
        SetTweenAlpha(1);
        m_TweenTimer = 0;
    }
}

REGISTER_COMPONENT(GalaxyMarchLineController);
