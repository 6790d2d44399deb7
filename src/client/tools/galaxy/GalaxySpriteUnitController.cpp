/*
 * Shows a galaxy unit as flat pictures, one of the hull and one of its engine glow, chosen by
 * heading. Step turns a smoothed rotation towards the root node, queues the direction numbers it
 * passes through, and shows them one at a time at a fixed pace, so a sharp turn plays as a
 * sequence. SetUp must run first, as it finds the renderers and opens the queue. In editor mode
 * the stepping rests and the direction is set by hand.
 */
#include "client/tools/galaxy/GalaxySpriteUnitController.h"

#include <algorithm>
#include <cmath>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/render/Texture.h"
#include "platform/render/effects/Billboard.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(GalaxySpriteUnitController);

namespace {

// Pads with zeros on the left, 7 to four digits giving "0007"; a longer number is kept whole.
std::string Padded(int value, int digits) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

// Glow pictures are numbered 100 above the hull's: direction 5 uses "005" and "105".
constexpr int kGlowOffset = 100;

/// A picture that the content lacks (a wreck has no engine glow) leaves its renderer without one, and hidden, since a
/// billboard without a picture would draw a plain square.
void ShowPicture(engine::Billboard& renderer, const std::string& path) {
    renderer.texture = ResourcesLoader::Instance()->GetAssetObject<engine::Texture>(path);
    renderer.SetEnabled(renderer.texture != nullptr);
}

}  // namespace

std::string GalaxySpriteUnitController::SetNumber(int unitID) {
    return Padded(unitID, 4);
}

std::string GalaxySpriteUnitController::UnitPicture(int unitID, int direction) {
    return engine::Compose(UNIT_SPRITE_PATH, Padded(unitID, 4), Padded(unitID, 4), Padded(direction, 3));
}

std::string GalaxySpriteUnitController::EffectPicture(int unitID, int direction) {
    return engine::Compose(EFFECT_SPRITE_PATH, Padded(unitID, 4), Padded(unitID, 4),
                           Padded(direction + kGlowOffset, 3));
}

void GalaxySpriteUnitController::StaggerHover(const Ref<Node>& movementRoot, engine::Random& random) {
    for (const Ref<ui::TweenPosition>& hover : movementRoot->GetComponents<ui::TweenPosition>()) {
        // Whole seconds, drawn separately for each tween so that units do not bob in step. Replay
        // follows so that the tween restarts with the new delay.
        hover->delay = static_cast<float>(random.Range(0, kMostHoverDelaySeconds + 1));
        hover->Replay(true);
    }
}

void GalaxySpriteUnitController::SetUp() {
    m_TimeManager = TimeManager::Instance();
    m_UnitSpriteRenderer = Find<engine::Billboard>("MovementRoot/Unit");
    m_EffectSpriteRenderer = Find<engine::Billboard>("MovementRoot/Effect");
    if (const Ref<Node> movement = Find<Node>("MovementRoot")) StaggerHover(movement, engine::Random::Global());
    // Must be set before UpdateDirection, which returns at once without it.
    m_HasQueue = true;
    m_RotateDirectionQueue.clear();
    UpdateDirection(0);
    m_UnitCurrDirection = 1;
    // No direction is numbered 0, so the first LoadPictures sees a change and loads.
    m_UnitPrevDirection = 0;
}

float GalaxySpriteUnitController::GetSamePointsRotation(Quat rotation) const {
    if (!m_RootTransform) return 0;
    // fmod keeps the sign of its input, so 360 is added to bring a negative yaw into range: -30
    // becomes 330 before the m_HalfDegree shift.
    return std::fmod(rotation.ToEuler().y + 360 + m_HalfDegree, 360.0f);
}

float GalaxySpriteUnitController::GetSamePointsRotation() const {
    return m_RootTransform ? GetSamePointsRotation(m_RootTransform->Rotation()) : 0;
}

float GalaxySpriteUnitController::GetTwoPointsRotation(Vec2 from, Vec2 to) const {
    const Vec2 along = to - from;
    const float angle = std::atan2(along.y, along.x) * 180 / static_cast<float>(M_PI);
    // Turns the counterclockwise angle from the x axis into a clockwise heading from the y axis:
    // along +x, 0 becomes 90; along +y, 90 becomes 0; along -x, 180 becomes 270, each plus
    // m_HalfDegree.
    return std::fmod(-angle + 180 - 90 + 360 + m_HalfDegree, 360.0f);
}

int GalaxySpriteUnitController::DirectionOf(float heading) const {
    const int index = static_cast<int>(heading / m_Degree);
    // Index 0 and the wrap-around at kDirectionNum both use picture 1, so results run from 1 to
    // kDirectionNum - 1.
    return index == kDirectionNum || index == 0 ? 1 : index;
}

void GalaxySpriteUnitController::UpdateDirection(float deltaTime) {
    if (!m_HasQueue) return;
    float heading = 0;
    if (m_RootTransform) {
        m_CurrentRotation =
            Quat::RotateTowards(m_CurrentRotation, m_RootTransform->Rotation(), kTurnDegreesPerSecond * deltaTime);
        heading = GetSamePointsRotation(m_CurrentRotation);
    }
    m_CacheRotationY = heading;
    const int index = DirectionOf(heading);
    m_UnitCurrTargetDirection = index;
    // A direction is queued only if it is neither shown nor already waiting, which keeps the queue
    // free of duplicates.
    if (index != m_UnitCurrDirection &&
        std::ranges::find(m_RotateDirectionQueue, index) == m_RotateDirectionQueue.end())
        m_RotateDirectionQueue.push_back(index);
    m_UnitPrevTargetDirection = index;
}

void GalaxySpriteUnitController::OnUpdate() {
    Step(m_TimeManager ? m_TimeManager->DeltaTime : 0);
}

void GalaxySpriteUnitController::Step(float deltaTime) {
    if (m_IsEditorMode) return;
    UpdateDirection(deltaTime);
    if (m_RotateDirectionQueue.empty()) return;
    // The timer runs only while something waits and restarts at 0 after each change, so a
    // direction queued after a rest also waits its full time.
    m_CurrTimer += deltaTime;
    if (m_CurrTimer <= kSpriteReplaceTime) return;
    m_UnitCurrDirection = m_RotateDirectionQueue.front();
    m_RotateDirectionQueue.pop_front();
    LoadPictures(false);
    m_CurrTimer = 0;
}

void GalaxySpriteUnitController::LoadPictures(bool forced) {
    if (!m_UnitSpriteRenderer || !m_EffectSpriteRenderer) return;
    // m_UnitPrevDirection is the direction last loaded here. SetUnitID forces the load because a
    // new unit needs new pictures even in the same direction.
    if (m_UnitCurrDirection == m_UnitPrevDirection && !forced) return;
    m_UnitPrevDirection = m_UnitCurrDirection;
    m_SpritePath = UnitPicture(m_UnitID, m_UnitCurrDirection);
    ShowPicture(*m_UnitSpriteRenderer, m_SpritePath);
    m_SpritePath = EffectPicture(m_UnitID, m_UnitCurrDirection);
    ShowPicture(*m_EffectSpriteRenderer, m_SpritePath);
}

void GalaxySpriteUnitController::SetUnitID(int unitID) {
    m_UnitID = unitID;
    LoadPictures(true);
}

void GalaxySpriteUnitController::SetRootTransform(Ref<Node> rootTransform) {
    m_RootTransform = std::move(rootTransform);
    // Takes over the rotation at once, so the unit does not sweep round from its former heading.
    if (m_RootTransform) m_CurrentRotation = m_RootTransform->Rotation();
}

void GalaxySpriteUnitController::SetEditorModeDirection(int directionIndex) {
    if (!m_IsEditorMode || !m_UnitSpriteRenderer || !m_EffectSpriteRenderer) return;
    ShowPicture(*m_UnitSpriteRenderer, UnitPicture(m_UnitID, directionIndex));
    m_SpritePath = EffectPicture(m_UnitID, directionIndex);
    ShowPicture(*m_EffectSpriteRenderer, m_SpritePath);
    // Remembered so that a later SetUnitID loads the new unit in the chosen direction.
    m_UnitCurrDirection = directionIndex;
}

// Loads nothing itself; the differing pair makes the next queued direction load even if its
// pictures are already showing.
void GalaxySpriteUnitController::RefreshSpriteUnit() {
    m_UnitCurrDirection = 1;
    m_UnitPrevDirection = 0;
}
