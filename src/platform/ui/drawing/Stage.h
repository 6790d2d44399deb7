#pragma once

#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/base/Maybe.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Node.h"

namespace ui {

class HitBox;
class Layered;
class Panel;
class PanelCanvas;
class Root;
class UiCamera;
class Widget;

/// Puts the running panels of all scenes, and what is in them, into drawing order, and hands them to the cameras.
class Stage : public engine::DrawListSource {
public:
    static Stage& Get();

    /// Says that a member was shown, hidden or moved in the hierarchy, or got another depth, alpha or greyness.
    static void Invalidate(const Layered& changed);
    /// Says that only its alpha changed. A widget with no panel below it fades what its panel draws without a survey.
    static void Fade(const Layered& changed);
    void Enlist(Panel& panel);

    /// Back to front. Valid until anything changes.
    std::span<PanelCanvas* const> Canvases();
    /// The mouse passes by the widgets of a camera that does not take it.
    HitBox* HitAt(Vec2 screenPoint, bool fromMouse = false);
    /// The hit boxes that take touches, topmost first as `HitAt` takes them, each with the upright rectangle of the
    /// window round what of it the clipping panels leave: what a touch at any point would find at this moment.
    std::vector<std::pair<HitBox*, Rect>> Touchables();
    void Collect(const engine::Camera& camera, std::vector<const engine::DrawList*>& lists) override;
    /// Refuses where the glyph page would be made anew, which the cameras drawn before would show.
    bool CollectAhead(const engine::Camera& camera, std::vector<const engine::DrawList*>& lists) override;

private:
    /// The camera's lists, each canvas's meshed again if it changed.
    void CollectOnce(const engine::Camera& camera, std::vector<const engine::DrawList*>& lists);

    /// What passes down the hierarchy.
    struct Inherited {
        PanelCanvas* canvas = nullptr;
        int panelDepth = 0;
        int widgetDepth = 0;
        float alpha = 1;
        bool grey = false;

        bool operator==(const Inherited&) const = default;
    };

    /// The running members that a survey found at and below a node straight under a panel's node (an item: a row,
    /// a name plate), in order, and what passed down to that node. The next survey takes them as they are unless
    /// something among them has changed or something else passes down, so that it walks only the items that changed.
    struct Kept {
        struct Member {
            Layered* member = nullptr;
            int depth = 0;
            bool isWidget = false;
        };
        Inherited passed;
        std::vector<Member> members;
        int survey = 0;
        bool valid = false;
    };
    /// The items straight under an entered panel's node as the last survey found them, in order, and the members
    /// they held, so that the next survey takes each item in which nothing changed from here without looking at its
    /// node: a node is only compared with the one found in its place before, never followed. Removing some items from
    /// a panel of thousands leaves the others to be taken as they are.
    struct Items {
        struct Item {
            const Node* node = nullptr;
            /// Null for an item that was hidden, and for one that no member names, which is walked every time.
            Kept* kept = nullptr;
            uint32_t first = 0;
            uint32_t count = 0;
            bool active = false;
            /// It may be taken as it is while nothing in it changes.
            bool clean = false;
        };
        Ref<Node> node;
        Inherited passed;
        std::vector<Item> items;
        std::vector<Kept::Member> members;
        /// Where the next survey puts what it finds, so that neither list is allocated again.
        std::vector<Item> nextItems;
        std::vector<Kept::Member> nextMembers;
        int survey = -1;
    };
    /// Which item's kept members last held each member. Open addressing, since a survey of new rows sets an entry for
    /// each of their thousands of widgets and a table of nodes would allocate one for each.
    class KeptBy {
    public:
        void Set(const Layered& member, const Ref<Layered>& item);
        /// Null where no item held it.
        const Ref<Layered>* Find(const Layered& member) const;
        size_t Size() const { return m_Count; }
        /// Keeps only the entries for which `keep(member, item)` holds.
        void KeepIf(const std::function<bool(const Ref<Layered>&, const Ref<Layered>&)>& keep);

    private:
        struct Entry {
            Ref<Layered> member;
            Ref<Layered> item;
        };
        size_t SlotOf(const Ref<Layered>& member) const;
        void Grow();

        std::vector<Entry> m_Slots;
        size_t m_Count = 0;
    };
    /// The item being surveyed, and the first member of its node, which names it.
    struct Recording {
        Kept* kept = nullptr;
        Layered* item = nullptr;
    };

    Stage();

    /// The members of a node, in the order in which they are stacked; valid until the next call.
    static std::span<Layered* const> MembersOf(const Node& node);
    void Survey();
    void Visit(const Node& node, Inherited inherited);
    /// The children of a node whose panel was entered, each an item.
    void VisitItems(const Node& node, const Inherited& inherited);
    /// What was kept of the item, or null where no member names it.
    Kept* VisitItem(const Node& node, const Inherited& inherited);
    /// Hands a member kept from an earlier survey to the canvas, in the next place of the order.
    void AddKept(const Kept::Member& found, PanelCanvas& canvas);
    /// Whether anything at or below an item's node has changed since the last survey.
    bool ChangedSince(const Node& item) const;
    void Forget(const Layered& changed);
    void ForgetItem(const Layered* item);
    void Prune();
    void EnterPanel(Panel& panel, Inherited& inherited);
    void AddMember(Layered& member, Inherited& inherited);
    /// What a survey would pass down to the node's members, from the top panel above it; nothing where none is.
    static Maybe<float> AlphaAbove(const Node& node);
    /// Gives the members at and below a node the alphas that a survey would, with `alpha` coming down to it; false
    /// where the branch holds a panel or a widget that another panel draws.
    bool FadeBranch(const Node& node, float alpha, PanelCanvas& canvas);
    void ChooseCameras();
    bool IsDrawnBy(const PanelCanvas& canvas, const engine::Camera& camera) const;

    static inline bool s_Stale = false;
    /// Every panel that has ever been enabled, oldest first.
    std::vector<Ref<Panel>> m_Panels;
    std::vector<PanelCanvas*> m_Canvases;
    /// For each camera depth in use, the one camera that draws.
    std::vector<Ref<UiCamera>> m_Drawing;
    std::unordered_map<Ref<Layered>, Kept> m_Kept;
    /// The members that all of m_Kept holds.
    size_t m_KeptMembers = 0;
    KeptBy m_KeptBy;
    /// By the canvas of the panel.
    std::unordered_map<const PanelCanvas*, Items> m_Items;
    /// The nodes of the items in which something changed since the last survey, and those that the survey running
    /// was told of, sorted.
    std::vector<const Node*> m_Changed;
    std::vector<const Node*> m_Surveying;
    Recording m_Recording;
    int m_Surveys = 0;
    int m_NextOrder = 0;
    int m_LastDrawnFrame = -2;
    bool m_Animating = false;
};

}  // namespace ui
