#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/core_bridge/records/MapObjectData.h"
#include "client/galaxy/PlayerSet.h"
#include "client/ui/foundation/hints/UI_HintBase.h"
#include "platform/scene/Component.h"

class GalaxyUIInfo_Res01;
class GalaxyUIInfo_Hunt;
class UI_ItemIcon_Old;
namespace ui {
class Grid;
class ScrollView;
}  // namespace ui

/// The map's info window (its own scene): one page for a resource field or trigger point, one for a hunting point.
/// It exists while its scene is loaded; closing unloads the scene, and the next opening loads it again. A page shown
/// stands on the window stack, so that the back key closes it.
class GalaxyUIInfo_Mgr : public engine::Component {
public:
    static Ref<GalaxyUIInfo_Mgr> Instance() { return instance; }

    /// The player's own gathering at the field.
    void OpenResource01UI(const MapObjectData& data, const PlayerSet& player);
    /// Anybody else's gathering, or nobody's.
    void OpenResource02UI(const MapObjectData& data, const PlayerSet& player);
    void OpenHuntUI(const MapObjectData& data, int16_t sequenceID);
    void CloseUI(Ref<Node> tapped = nullptr);

    /// The galaxy scene reports every changed or removed march here.
    void OnArmySequenceChange(const std::string& playerName, int troopID);
    void OnArmySequenceRemove(const std::string& playerName, int troopID);

    /// Fills a page's drop icons from a drop group, growing the pool from `iconTemplate`, which lies in the page's
    /// scroll view; returns how many it shows, the items that have a row. The pool only grows: the icons past those
    /// are hidden.
    static int ShowDrops(int dropGroup, Ref<Node> iconTemplate, Ref<ui::Grid> grid, HintWindowDirection direction,
                         std::vector<Ref<UI_ItemIcon_Old>>& pool);

    /// A row of a page: its path under the page and its title.
    struct PageRow {
        std::string_view path;
        TextId title;
    };
    /// Finds a page's rows into `found` and titles them, titles the page, and makes its close button close the window.
    static void SetUpPage(const Ref<Node>& page, TextId title, std::span<const PageRow> rows,
                          std::span<Ref<Node>> found);
    /// After a drag, a page whose rows overflow its view keeps them inside it; one whose rows fit springs back to
    /// `rest`.
    static void SettleAfterDrag(const Ref<ui::ScrollView>& scroll, Vec2 rest);

private:
    static inline Ref<GalaxyUIInfo_Mgr> instance;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void FindPages();
    void ShowPage(Ref<Node> page);
    void Stack();

    Ref<GalaxyUIInfo_Res01> Resource;
    Ref<GalaxyUIInfo_Hunt> Hunt;
    Ref<Node> bg;
};
