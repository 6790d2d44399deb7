#include <cctype>

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/ui/Control.h"
#include "platform/ui/Events.h"
#include "platform/ui/Root.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

/// What a window reads, its figures left out, which tell nothing of what it is about and go on by themselves: a
/// countdown, the count that a "+" raises.
std::string ReadsWithoutFigures(const Ref<Node>& window) {
    std::string reads;
    std::vector<Ref<Node>> nodes{window};
    while (!nodes.empty()) {
        const Ref<Node> node = nodes.back();
        nodes.pop_back();
        if (!node->IsActive()) continue;
        std::string text = TextOf(node);
        std::erase_if(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        if (!text.empty()) reads += (reads.empty() ? "" : " | ") + text;
        for (const Ref<Node>& child : node->Children()) nodes.push_back(child);
    }
    return reads;
}

bool TakesSecondTap(const Ref<Node>& part) {
    return std::ranges::any_of(part->GetComponents<ui::Control>(), [](const Ref<ui::Control>& control) {
        return control->IsRunning() && control->TakesSecondTap();
    });
}

/// Where what a window read first differs from what it reads now, enough of each to tell one letter or row from
/// another.
std::pair<std::string, std::string> WhereTheyDiffer(const std::string& before, const std::string& now) {
    constexpr size_t kBefore = 20, kShown = 80;
    const size_t differs = std::ranges::mismatch(before, now).in1 - before.begin();
    const size_t from = differs > kBefore ? differs - kBefore : 0;
    const auto cut = [&](const std::string& reads) {
        const std::string part = reads.substr(std::min(from, reads.size()), kShown);
        return (from > 0 ? "…" : "") + part + (from + kShown < reads.size() ? "…" : "");
    };
    return {cut(before), cut(now)};
}

}  // namespace

Driver::UnderFinger Driver::LookUnder(Vec2 point) {
    UnderFinger under;
    under.part = ui::Events::HitAt(point);
    if (!under.part) return under;
    under.path = under.part->Path();
    under.reads = ReadsWithoutFigures(checks::WindowOf(under.part));
    return under;
}

Maybe<std::string> Driver::SecondTouchWrong(const UnderFinger& then, bool samePlace, std::string_view what) {
    const Ref<Node> reached = ui::Events::LastPressed();
    if (!reached && reached.WasSet()) {
        // What the touch pressed has gone since, as a row of a list that an answer emptied meanwhile: the touch was
        // the interface's all the same, and a press on what lay under the finger is held to nothing more.
        if (then.part.WasSet() && reached == then.part) return {};
        return fmt::format(
            "the second touch of {} acted on a part of the interface that has gone since, where {} lay "
            "under the finger as the first landed",
            what, then.path.empty() ? std::string("nothing of the interface") : then.path);
    }
    if (!reached) {
        if (ui::Events::LastPressWasLetGo() || then.path.empty()) return {};
        return fmt::format(
            "the second touch of {} reached the world behind the interface, where {} lay under the "
            "finger as the first landed",
            what, then.path);
    }
    if (then.part && reached->IsWithin(then.part)) {
        // At the first's place, a control that does not take a second tap is the first's no more once the first has
        // changed what it is about, as Delete once the next letter has opened under it.
        if (!samePlace || TakesSecondTap(reached)) return {};
        const std::string reads = ReadsWithoutFigures(checks::WindowOf(reached));
        if (reads == then.reads) return {};
        const auto [before, now] = WhereTheyDiffer(then.reads, reads);
        return fmt::format(
            "the second touch of {} acted on {} in a window that read \"{}\", where as the first landed "
            "it stood in one that read \"{}\"",
            what, reached->Path(), now, before);
    }
    // A list that held what lay there, as the pages hold a page's own list: the finger lands on the same content, which
    // a press only holds or drags.
    if (then.part && then.part->IsWithin(reached) && reached->GetComponent<ui::ScrollView>()) return {};
    return fmt::format("the second touch of {} acted on {}, where {} lay under the finger as the first landed", what,
                       reached->Path(), then.path.empty() ? std::string("nothing of the interface") : then.path);
}
