#include "platform/animation/Clip.h"

#include <algorithm>
#include <deque>

#include "platform/base/Strings.h"
#include "platform/scene/FieldText.h"

namespace engine {
namespace {

using Kind = ClipProperty::Kind;

std::deque<ClipProperty>& Properties() {
    constexpr auto getPosition = [](Node& node) { return Vec4(node.LocalPosition(), 0); };
    constexpr auto setPosition = [](Node& node, Vec4 value) { node.SetLocalPosition(value.XYZ()); };
    constexpr auto getAngles = [](Node& node) { return Vec4(node.LocalEuler(), 0); };
    constexpr auto setAngles = [](Node& node, Vec4 value) { node.SetLocalEuler(value.XYZ()); };
    static std::deque<ClipProperty> properties{
        {"position", Kind::Numbers, getPosition, setPosition},
        {"move", Kind::Offset, getPosition, setPosition},
        {"rotation", Kind::Numbers, getAngles, setAngles},
        {"turn", Kind::Offset, getAngles, setAngles},
        {"scale", Kind::Numbers, [](Node& node) { return Vec4(node.LocalScale(), 0); },
         [](Node& node, Vec4 value) { node.SetLocalScale(value.XYZ()); }},
        {"active", Kind::Switch, [](Node& node) { return Vec4(node.IsActive(), 0, 0, 0); },
         [](Node& node, Vec4 value) { node.SetActive(value.x != 0); }},
    };
    return properties;
}

std::vector<std::string> Words(std::string_view text) {
    return SplitAny(text, kWhiteSpace, EmptyParts::Drop);
}

Vec4 ReadValue(std::string_view text, const ClipProperty& property) {
    if (property.kind == Kind::Switch) return Vec4(ParseAs<bool>(text), 0, 0, 0);
    if (property.kind == Kind::Color) {
        const Color color = ParseAs<Color>(text);
        return {color.r, color.g, color.b, color.a};
    }
    const size_t count = Words(text).size();
    const Vec3 value = ParseAs<Vec3>(text);
    // Flat things turn about z and keep their depth.
    if (count == 1 && (property.name == "rotation" || property.name == "turn")) return {0, 0, value.x, 0};
    if (count == 2 && property.name == "scale") return {value.x, value.y, 1, 0};
    return {value, 0};
}

std::vector<ClipTrack::Key> ReadKeys(std::string_view text, const ClipProperty& property) {
    std::vector<ClipTrack::Key> keys;
    for (const std::string_view item : SplitItems(text, false)) {
        const size_t colon = item.find(':');
        if (colon == item.npos) ThrowNotA(item, "key like \"TIME: VALUE\"");
        keys.push_back(
            {ParseAs<float>(Trim(item.substr(0, colon))), ReadValue(Trim(item.substr(colon + 1)), property)});
    }
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &ClipTrack::Key::time))
        ThrowNotA(text, "row of keys in time order");
    return keys;
}

void ReadTracks(const XmlElement& element, Clip& clip) {
    for (const auto& [name, text] : element.attributes) {
        if (name == "path" || name == "curve") continue;
        const ClipProperty* property = ClipProperty::Named(name);
        if (!property) ThrowNotA(name, "property that a clip can key");
        clip.tracks.push_back({element.Attribute("path", "."), property, ReadKeys(text, *property),
                               Curve::Parse(element.Attribute("curve", "in-out"))});
        clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
    }
}

void ReadCue(const XmlElement& element, Clip& clip) {
    clip.cues.push_back({ParseAs<float>(element.Attribute("time", "0")), element.Attribute("name"),
                         element.Attribute("call"), element.Attribute("play"), element.Attribute("path", ".")});
    clip.length = std::max(clip.length, clip.cues.back().time);
}

}  // namespace

bool ClipProperty::Add(std::initializer_list<ClipProperty> properties) {
    Properties().insert(Properties().end(), properties);
    return true;
}

const ClipProperty* ClipProperty::Named(std::string_view name) {
    const auto found = std::ranges::find(Properties(), name, &ClipProperty::name);
    return found == Properties().end() ? nullptr : &*found;
}

Vec4 ClipTrack::ValueAt(float time) const {
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const Key& from = *(to - 1);
    if (to == keys.end() || property->kind == Kind::Switch) return from.value;
    return Vec4::LerpUnclamped(from.value, to->value, curve((time - from.time) / (to->time - from.time)));
}

Clip Clip::Read(const XmlElement& element) {
    Clip clip;
    clip.name = element.Attribute("name");
    clip.length = ParseAs<float>(element.Attribute("length", "0"));
    clip.loop = ParseAs<bool>(element.Attribute("loop", "false"));
    clip.blend = ParseAs<float>(element.Attribute("blend", "0"));
    clip.next = element.Attribute("next");
    clip.when = Words(element.Attribute("when", clip.name));
    clip.from = Words(element.Attribute("from"));
    for (const XmlElement& child : element.children) {
        if (child.name != "Track" && child.name != "Cue") ThrowNotA(child.name, "Track or Cue");
        (child.name == "Track" ? ReadTracks : ReadCue)(child, clip);
    }
    std::ranges::stable_sort(clip.cues, {}, &ClipCue::time);
    return clip;
}

}  // namespace engine
