#pragma once

#include <array>
#include <string>

#include "platform/base/Delegate.h"
#include "platform/scene/Node.h"

class UIIconSkill;

/// How a report shows one captain's stars and six skills, wherever it does.
struct CaptainSlots {
    using Icons = std::array<std::string, 6>;
    using Levels = std::array<int, 6>;

    /// Of the six stars `prefix` + 1 to 6 (the sixth always hidden), the first `stars` lit and the rest dim; none at 0.
    static void SetStars(const Ref<Node>& under, std::string_view prefix, int stars);
    /// Slots `prefix` + 1 to 6: an empty icon hides its slot. The sixth is the awakening skill, with its own background
    /// and no level. A tap on an icon runs `onTap` with the icon's node and the slot's index.
    static void SetSkills(const Ref<Node>& under, std::string_view prefix, const Icons& icons, const Levels& levels,
                          const Action<Ref<Node>, int>& onTap);
    /// The skill icon of a slot: the first below it, or a new one.
    static Ref<UIIconSkill> IconOf(const Ref<Node>& slot);
    /// The skills of one of the player's own captains, as its data holds them: ids and levels, zero where it has none.
    static void KnownSkills(int captainId, std::array<int, 6>& ids, std::array<int, 6>& levels);
    /// Whether a finger or the mouse is down now; an open hint goes at the next touch.
    static bool PointerHeld();
    /// The greatest depth of the panels of a tree, above which a pop-up of it stands.
    static int TopPanelDepth(const Ref<Node>& root);
};
