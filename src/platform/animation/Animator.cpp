#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(Animator);

void Animator::Play(std::string_view state, float progress) {
    const SharedClip clip = Named(state);
    if (!clip) return Log::Error("The animator of {} has no state \"{}\"", GetNode()->Path(), state);
    Begin(clip, progress * clip->length);
}

float Animator::Progress() const {
    if (!m_Current) return 0;
    return m_Current->length > 0 ? Elapsed() / m_Current->length : 1;
}

float Animator::LengthOf(std::string_view state) const {
    const SharedClip clip = Named(state);
    return clip ? clip->length : 0;
}

void Animator::SetTrigger(std::string name) {
    m_Triggers.insert(std::move(name));
}
void Animator::ResetTrigger(const std::string& name) {
    m_Triggers.erase(name);
}

void Animator::SetFlag(std::string name, bool value) {
    const bool changed = value ? m_Flags.insert(name).second : m_Flags.erase(name) > 0;
    if (changed) m_Changed.insert(std::move(name));
}

void Animator::OnEnabled() {
    if (!m_Current && !m_Start.empty()) Play(m_Start);
}

void Animator::OnDisabled() {
    // Merely disabled, it goes on later from where it is.
    if (IsActiveInHierarchy()) return;
    Stop();
    m_Current = nullptr;
    m_Flags.clear();
    m_Triggers.clear();
    m_Changed.clear();
}

void Animator::OnFrame() {
    if (!m_Triggers.empty() || !m_Changed.empty()) FollowChanges();
    Advance();
}

void Animator::FollowChanges() {
    const auto found = std::ranges::find_if(m_Clips, [this](const SharedClip& clip) { return IsCalledFor(*clip); });
    m_Triggers.clear();
    m_Changed.clear();
    if (found != m_Clips.end()) Begin(*found);
}

bool Animator::IsCalledFor(const Clip& clip) const {
    if (!clip.from.empty() && std::ranges::find(clip.from, State()) == clip.from.end()) return false;
    bool isNews = false;
    for (const std::string& condition : clip.when) {
        const bool wanted = !condition.starts_with('!');
        const std::string name = condition.substr(!wanted);
        if ((m_Triggers.contains(name) || Flag(name)) != wanted) return false;
        isNews = isNews || m_Triggers.contains(name) || m_Changed.contains(name);
    }
    return isNews;
}

void Animator::OnClipEnded() {
    if (!m_Current->next.empty()) Play(std::string(m_Current->next));
}

ClipPlayer::SharedClip Animator::Named(std::string_view state) const {
    const auto found = std::ranges::find_if(m_Clips, [&](const SharedClip& clip) { return clip->name == state; });
    return found == m_Clips.end() ? nullptr : *found;
}

}  // namespace engine
