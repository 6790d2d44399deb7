#pragma once

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "client/ui/widgets/layout/UI_3DAnchor.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class GalaxyUIObjectInfo;
namespace ui {
class Widget;
}  // namespace ui

/// Keeps the map's name plates readable. A plate that would lie under the interface, run off the screen or cover a
/// plate that matters more is faded out until its place is clear again. Fights matter most, then the own base, other
/// bases, marches and the rest; of equals, the one nearer the middle of the screen. It sits on the map's interface
/// root and works on the plates of its panels after they have followed their objects. A number that rises over a fight
/// is not seen while it lies under the interface either.
///
/// Measuring a plate walks its parts, so what a plate covers is kept in the space of its root, and measured again only
/// when something in the plate has changed (which `engine::BranchChanges` tells) or its root has been scaled; so is its
/// weight. A plate that is not shown is not moved either: its anchor holds it, and the plate is weighed where the
/// anchor would have put it, read from the record of the hold (`UI_3DAnchor::RestOf`), and moved there only when it
/// shows again.
class GalaxyPlateLayout : public engine::Component {
public:
    /// A plate as the layout sees it: where its visible parts lie in window pixels, and its weight (lower first).
    struct Place {
        Rect rect;
        int rank = 0;
        float fromMiddle = 0;
    };
    /// A selected march's plate, with its buttons, always shows.
    enum Rank : int { Selected, Fight, OwnBase, Base, March, Other };

    /// Which plates may show, in their order: those clear of the interface, inside `screen`, and not on top of a
    /// plate that ranks before them and shows.
    static std::vector<bool> ChooseShown(std::span<const Place> plates, std::span<const Rect> interface, Rect screen);
    /// The same into `shown`, whose room it reuses. `order` names each plate once, in the order to weigh them from:
    /// the last frame's, which is nearly this one's as the map pans, costs little to sort again. It is left in the
    /// order they were weighed, which does not hang on the order they came in.
    static void ChooseShown(std::span<const Place> plates, std::span<const Rect> interface, Rect screen,
                            std::vector<size_t>& order, std::vector<bool>& shown);
    /// The last frame's order for this frame's `count` plates: `kept` says, in the last frame's order, where each of
    /// its plates stands now, or a place past the end for one that went; those that came since follow in their own
    /// order.
    static void CarryOrder(std::span<const size_t> kept, size_t count, std::vector<size_t>& order);

private:
    struct Measured;
    struct Plate {
        Ref<ui::Widget> root;
        Ref<UI_3DAnchor> anchor;
        Measured* measured = nullptr;
        Place place;
    };
    /// What the layout remembers of a plate between frames.
    struct Measured {
        Ref<Node> node;
        /// What its parts cover in the space of its root; nothing when no part can be seen. It holds while nothing in
        /// the plate changes and its root's world scale and the screen are those it was measured at.
        Maybe<Rect> cover;
        bool isMeasured = false;
        Vec3 scale;
        Vec2 screen;
        /// Its root, and its parts that change its weight, found when it came into use.
        Ref<ui::Widget> root;
        Ref<GalaxyUIObjectInfo> plate;
        Ref<UI_3DAnchor> anchor;
        Ref<Node> menu;
        Ref<Node> fighting;
        /// The number of the record of its anchor's hold, which the layout reads in place of the anchor.
        uint32_t rest = UINT32_MAX;
        /// Every hold of its anchor since it was last looked at is the one `rest` names: a hold that `rest` does not
        /// name is over, and the anchor is not held.
        bool holdKnown = false;
        /// Its weight, worked out from its parts and its record when it came into use or changed.
        Maybe<int> rank;
        /// The frame on which it was last seen.
        uint64_t seenAt = 0;
        /// Its place among the plates weighed on the frame `placedOn`.
        size_t place = 0;
        uint64_t placedOn = 0;
        /// Something in it has changed since it was last looked at through its node.
        bool changed = false;
        /// It has a root to weigh, as when it was last looked at through its node.
        bool hasRoot = false;
        /// Its root was faded out here, and nothing in it, its alpha included, has changed since.
        bool hidden = false;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void ForgetMeasures();
    /// Fades out at once the numbers over fights that lie under the interface, and shows again those clear of it.
    void FadeNumbers();
    /// What the slots of a panel still tell.
    struct Follows {
        /// They may be followed: the panel is the one they were filled for.
        bool slots = false;
        /// Its list of children has changed since, so each child is looked for among the slots.
        bool listChanged = false;
    };
    /// Forgets the measures of the plates of the panel that have changed, and lists in m_LookAgain those whose slots
    /// cannot tell what they hold.
    Follows FollowChanges(size_t index, const Ref<Node>& panel);
    /// Takes the changes that the layout's own pass made, which are none that it need follow.
    void ForgetOwnChanges();
    void MeasureInterface();
    /// `scale` is the world scale of the plate's root.
    static void Measure(Vec3 scale, Measured& measured);
    /// The panel's slots hold, by the plates' places among its children, where each is remembered.
    void Collect(const Ref<Node>& panel, size_t index, Follows follows, std::vector<Plate>& plates);
    struct Weighing {
        engine::Mat4 panelWorld;
        engine::Mat4 panelInverse;
        int64_t self = 0;
    };
    /// Has the processor fetch the records of the plates a few slots after `at`, and their anchors' holds.
    static void FetchAhead(const std::vector<Measured*>& slots, size_t at);
    /// Logs an error for each slot of a panel that does not hold what a look at its children finds.
    void CheckSlots(const Ref<Node>& panel, const std::vector<Measured*>& slots, int64_t self);
    /// Weighs a plate in use, and holds it if it is out of reach.
    void Weigh(Measured& measured, const Weighing& weighing, std::vector<Plate>& plates);
    Measured& Remember(const Ref<Node>& node);
    void Forget();
    /// Moves every held plate to its place and lets it follow again.
    void ReleaseAll();
    /// Moves a plate that is shown again to where it was weighed.
    void Release(const Plate& plate);
    /// Fades a plate out at once, and holds it where it is.
    static void Hide(const Ref<ui::Widget>& root, const Ref<UI_3DAnchor>& anchor, Measured& measured);
    /// The record of the hold of a plate's anchor, or null while it follows its target.
    static const UI_3DAnchor::Rest* RestOf(Measured& measured);
    /// Fights first, then the own base, other bases, marches and the rest.
    static int RankOf(const Measured& measured, int64_t self);

    std::vector<Rect> m_Interface;
    double m_MeasuredAt = -1;
    std::unordered_map<const Node*, Measured> m_Measured;
    /// For each panel.
    std::array<std::vector<Measured*>, 3> m_Slots;
    /// The child that each slot was filled for: compared with the children, and followed only once it matches.
    struct SlotNode {
        const Node* node = nullptr;
        Ref<Node> ref;
    };
    std::array<std::vector<SlotNode>, 3> m_SlotNodes;
    /// Where a collection puts the slots it fills, so that neither list is allocated again.
    std::vector<Measured*> m_NextSlots;
    std::vector<SlotNode> m_NextSlotNodes;
    /// The children that changed and are not among the last frame's plates, sorted.
    std::vector<const Node*> m_LookAgain;
    /// The panels whose plates' changes are followed, and the plates last told of.
    std::array<Ref<Node>, 3> m_Panels;
    /// Whether each panel showed when its plates were last collected.
    std::array<bool, 3> m_PanelShown{};
    std::vector<Ref<Node>> m_Changed;
    /// A panel's list of children changed while its own changes were taken, to be heard in the next frame.
    std::array<bool, 3> m_ChildrenChanged{};
    uint64_t m_Frame = 0;
    /// The player whose base the weights were worked out for.
    int64_t m_RankedFor = 0;
    std::vector<Plate> m_Plates;
    std::vector<Place> m_Places;
    std::vector<bool> m_Shown;
    /// The order the plates were weighed in, this frame's by their places and the last frame's by what they are.
    std::vector<size_t> m_Order;
    std::vector<Measured*> m_LastOrder;
    std::vector<size_t> m_Kept;
};
