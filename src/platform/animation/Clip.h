#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Curve.h"
#include "platform/scene/Node.h"

namespace engine {

struct XmlElement;

/// Something about a node that a clip can key. Whatever its type, its value travels as four numbers.
struct ClipProperty {
    enum class Kind {
        Numbers,
        /// Keys are added to the value that the node had before it was first animated.
        Offset,
        Color,
        /// True or false, with nothing in between.
        Switch,
    };

    std::string_view name;
    Kind kind = Kind::Numbers;
    Vec4 (*get)(Node&) = nullptr;
    void (*set)(Node&, Vec4) = nullptr;

    /// Returns true, so that a module can add its properties as it loads.
    static bool Add(std::initializer_list<ClipProperty> properties);
    /// Null when there is none.
    static const ClipProperty* Named(std::string_view name);
};

/// The keys of one property of one node.
struct ClipTrack {
    struct Key {
        float time = 0;
        Vec4 value;
    };

    std::string path;
    const ClipProperty* property = nullptr;
    std::vector<Key> keys;
    /// The way from each key to the next.
    Curve curve = Ease::InOutSine;

    Vec4 ValueAt(float time) const;
};

/// A moment of a clip at which something happens.
struct ClipCue {
    float time = 0;
    /// For listeners in code.
    std::string name;
    /// A method that content may name.
    std::string call;
    /// A clip for the animator at `path`.
    std::string play;
    std::string path;
};

/// Keyed motion, as a template writes it; see docs/animation.md.
struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    /// Seconds over which it takes over from the pose before.
    float blend = 0;
    /// The clip that follows it.
    std::string next;
    /// The triggers and flags that must all be set ("!Flag": clear) for it to start.
    std::vector<std::string> when;
    /// The clips that it may interrupt; any when empty.
    std::vector<std::string> from;
    std::vector<ClipTrack> tracks;
    std::vector<ClipCue> cues;

    /// From a `<Clip>`. Throws std::exception at what it cannot accept.
    static Clip Read(const XmlElement& element);
};

}  // namespace engine
