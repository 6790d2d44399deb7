#pragma once

#include <string>
#include <vector>

#include "client/ui/foundation/hints/HeroInfoHeroSkillHintData.h"
#include "platform/base/Math.h"
#include "platform/scene/Node.h"
#include "platform/ui/Pivot.h"

/// The lines of the captain window's hints, and the shared hint window that shows them.
struct HeroInfoHints {
    /// One line, from the left, as high as its text; empty when the line template is missing.
    static Ref<Node> Line(const std::string& text, float width, int fontSize, Color color);
    /// The twelve lines of a skill's hint, the empty ones hidden; none when a line cannot be made.
    static std::vector<Ref<Node>> SkillLines(const HeroInfoHeroSkillHintData& hint);
    /// Beside a point: to its right with the left pivot, to its left with the right one.
    static void Pop(Vec3 position, const std::vector<Ref<Node>>& lines, ui::Pivot pivot = ui::Pivot::Left);
    static void Close();
};
