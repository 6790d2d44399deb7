/*
 * Plays one clip at a time by writing sampled track values to node properties and firing timed
 * cues. Begin maps each track to a channel that outlasts the clip; Advance, which Timeline calls
 * each frame, then runs Pose and FireCuesUpTo. Setting a property or firing a cue can start or
 * stop a clip from within, so both loops compare m_Plays with the value they saw first and give up
 * once it has changed.
 */
#include "platform/animation/ClipPlayer.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/scene/ComponentType.h"

namespace engine {
namespace {

/// Frame times are single precision: sixty sixtieths must count as a second.
constexpr double kSlack = 1e-5;

}  // namespace

REGISTER_COMPONENT(ClipPlayer);

bool ClipPlayer::ReadElement(const XmlElement& element) {
    if (element.name != "Clip") return false;
    m_Clips.push_back(std::make_shared<const Clip>(Clip::Read(element)));
    return true;
}

void ClipPlayer::Stop() {
    m_Playing = false;
    ++m_Plays;
}

void ClipPlayer::Begin(SharedClip clip, float time) {
    Stop();
    m_Current = std::move(clip);
    m_ChannelOfTrack.clear();
    for (const ClipTrack& track : m_Current->tracks) m_ChannelOfTrack.push_back(ChannelFor(track));
    // The new clip blends from what was last shown, even when it cuts in halfway through an
    // earlier blend.
    for (Channel& channel : m_Channels) channel.blendFrom = channel.shown;
    m_Elapsed = time = math::Clamp(time, 0, m_Current->length);
    m_LoopStart = 0;
    m_NextCue = std::ranges::lower_bound(m_Current->cues, time, {}, &ClipCue::time) - m_Current->cues.begin();
    m_Playing = true;
    Pose(time);
}

size_t ClipPlayer::ChannelFor(const ClipTrack& track) {
    const Ref<Node> node = Child(track.path);
    for (size_t i = 0; i < m_Channels.size(); ++i) {
        if (m_Channels[i].node == node && m_Channels[i].property == track.property) return i;
    }
    // The value found here stays the rest value for later clips, so offsets don't pile up: rest 10
    // with offset 5 shows 15 on a replay too, not 20.
    const Vec4 now = track.property->get(*node);
    m_Channels.push_back({node, track.property, now, now, now});
    return m_Channels.size() - 1;
}

void ClipPlayer::Pose(float time) {
    const float weight = m_Current->blend > 0 ? Eased(Ease::InOutSine, Elapsed() / m_Current->blend) : 1;
    // Showing a node may wake a component that plays another clip.
    const int play = m_Plays;
    for (size_t i = 0; i < m_ChannelOfTrack.size() && play == m_Plays; ++i) {
        Channel& channel = m_Channels[m_ChannelOfTrack[i]];
        const ClipProperty::Kind kind = channel.property->kind;
        Vec4 value = m_Current->tracks[i].ValueAt(time);
        if (kind == ClipProperty::Kind::Offset) value = value + channel.rest;
        if (kind != ClipProperty::Kind::Switch && weight < 1) value = Vec4::Lerp(channel.blendFrom, value, weight);
        // Stored before the set, because a Begin inside it copies shown into blendFrom. The
        // reference isn't used after the set, as that Begin may grow m_Channels.
        channel.shown = value;
        if (channel.node) channel.property->set(*channel.node, value);
    }
}

void ClipPlayer::Advance() {
    if (!m_Playing || !(speed > 0)) return;
    m_Elapsed += speed * (realTime ? Time::UnscaledDelta() : Time::Delta());
    const SharedClip clip = m_Current;
    if (clip->loop && clip->length > 0 && m_Elapsed - m_LoopStart >= clip->length) {
        if (!FireCuesUpTo(clip->length)) return;
        m_LoopStart = m_Elapsed - std::fmod(m_Elapsed, clip->length);
        m_NextCue = 0;
    }
    const double time = m_Elapsed - m_LoopStart;
    // A clip shorter than its blend goes on until the blend is done: length 0.2 with blend 0.5
    // ends at 0.5.
    const bool ends = !clip->loop && time + kSlack >= std::max(clip->length, clip->blend);
    const int play = m_Plays;
    Pose(ends ? clip->length : static_cast<float>(time));
    if (play != m_Plays || !FireCuesUpTo(time) || !ends) return;
    // Stopped first, so that either listener may begin another clip without having it stopped
    // here.
    Stop();
    OnClipEnded();
    onFinished(clip->name);
}

bool ClipPlayer::FireCuesUpTo(double time) {
    const SharedClip clip = m_Current;
    const int play = m_Plays;
    while (play == m_Plays && m_NextCue < clip->cues.size() && clip->cues[m_NextCue].time <= time + kSlack) {
        Fire(clip->cues[m_NextCue++]);
    }
    return play == m_Plays && GetNode();
}

void ClipPlayer::Fire(const ClipCue& cue) {
    if (!cue.play.empty() && GetNode()) Child<Animator>(cue.path)->Play(cue.play);
    // Looked up now, as code often adds the component that listens.
    if (!cue.call.empty() && GetNode()) ResolveMethod(cue.call, GetNode())();
    if (!cue.name.empty()) onCue(cue.name);
}

}  // namespace engine
