#pragma once

#include <memory>

#include "platform/animation/Clip.h"
#include "platform/scene/Component.h"

namespace engine {

/// What animators and timelines share: playing one clip at a time on the nodes at and below their own.
class ClipPlayer : public Component {
public:
    /// 0 pauses.
    float speed = 1;
    /// Ignores the time scale.
    bool realTime = false;
    /// Gets the name of each cue that has one.
    Event<std::string> onCue;
    /// Gets the name of a clip that has played to its end.
    Event<std::string> onFinished;

    bool IsPlaying() const { return m_Playing; }
    /// Seconds into the clip; it goes on counting through loops.
    float Elapsed() const { return static_cast<float>(m_Elapsed); }
    /// Holds the present pose.
    void Stop();

    /// Takes the `<Clip>` elements.
    bool ReadElement(const XmlElement& element) override;

protected:
    using SharedClip = std::shared_ptr<const Clip>;

    /// Shows the pose at `time` at once; cues before it are passed over.
    void Begin(SharedClip clip, float time = 0);
    void Advance();
    virtual void OnClipEnded() {}

    std::vector<SharedClip> m_Clips;
    SharedClip m_Current;

private:
    /// One property of one node that some clip has keyed.
    struct Channel {
        Ref<Node> node;
        const ClipProperty* property = nullptr;
        Vec4 rest;
        Vec4 shown;
        Vec4 blendFrom;
    };

    size_t ChannelFor(const ClipTrack& track);
    void Pose(float time);
    /// False when what a cue did has stopped or replaced the clip.
    bool FireCuesUpTo(double time);
    void Fire(const ClipCue& cue);

    std::vector<Channel> m_Channels;
    std::vector<size_t> m_ChannelOfTrack;
    double m_Elapsed = 0;
    double m_LoopStart = 0;
    size_t m_NextCue = 0;
    int m_Plays = 0;
    bool m_Playing = false;
    FIELDS(speed, realTime, m_Clips);
};

}  // namespace engine
