/*
 * Helps with places on screen, in the scene tree and on the galaxy map. The map methods convert
 * between detail points and the coarser blocks that the player sees: the overloads with a map id
 * fetch the map's size and the scale through ConvertOnMap, then hand over to the six-number
 * overloads, which do the arithmetic and clamp the result. MapPositionText builds on the same
 * path.
 */
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/MapPositionText.h"
#include "platform/base/Checked.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PanelOrder.h"
#include "platform/ui/Widget.h"

namespace {

template <class Element>
int MaxDepthUnder(Ref<Node> root) {
    const std::vector<Ref<Element>> elements = root->FindAllInChildren<Element>(true);
    // The empty case must be caught first, since the maximum of an empty range is undefined; -1
    // then means that nothing was found.
    return elements.empty() ? -1 : std::ranges::max(elements, {}, &Element::Depth)->Depth();
}

// Both ends are included. The lower bound is applied last, so a negative limit gives 0.
int Within(int value, int limit) {
    return std::max(0, std::min(value, limit));
}

// A map without settings leaves the point unconverted. The hub must exist, as it is used without a
// check.
Point ConvertOnMap(int mapID, Point point, Point (*convert)(int, int, int, int, int, int)) {
    const Maybe<MapSettingData> map = SysPlugin::instance->Galaxy->GetMapSettingData(mapID);
    if (!map) return point;
    return convert(point.x, point.y, map->m_MapSizeX, map->m_MapSizeY, SysPluginMap::GetMapScaleX(),
                   SysPluginMap::GetMapScaleY());
}

}  // namespace

int Format::GetMaxPanelDepth(Ref<Node> rootObj) {
    return MaxDepthUnder<ui::Panel>(rootObj);
}

int Format::GetMaxWidgetDepth(Ref<Node> rootObj) {
    return MaxDepthUnder<ui::Widget>(rootObj);
}

void Format::SortPanelsByDepth(Ref<Node> rootObj, int startDepth) {
    ui::RestackPanels(rootObj, startDepth);
}

// Reorders the caller's own vector and returns that same vector. Panels of equal depth keep their
// relative order, and no depth is changed.
std::vector<Ref<ui::Panel>>& Format::SortPanelsDepth_(std::vector<Ref<ui::Panel>>& panels) {
    std::ranges::stable_sort(panels, {}, &ui::Panel::Depth);
    return panels;
}

std::string Format::GetSceneNodePath(Ref<Node> node) {
    return "/" + node->Path();
}

// Looks at the roots only, not below them; the first exact match wins, and null means none.
Ref<Node> Format::FindSceneRootObj(Ref<engine::Scene> sc, std::string_view objName) {
    for (const Ref<Node>& root : sc->Roots()) {
        if (root->Name() == objName) return root;
    }
    return nullptr;
}

Point Format::GetMapBigPoint(int mapID, Point detailPoint) {
    // The parameter type of ConvertOnMap makes the address pick the overload with six numbers.
    return ConvertOnMap(mapID, detailPoint, &GetMapBigPoint);
}

Point Format::GetMapBigPoint(int mapID, int detailPointX, int detailPointY) {
    return GetMapBigPoint(mapID, {detailPointX, detailPointY});
}

Point Format::GetMapBigPoint(int detailPointX, int detailPointY, int mapDataSizeX, int mapDataSizeY, int mapScaleX,
                             int mapScaleY) {
    using engine::Divide;
    // With scale 20 and size 1000, detail 240 becomes block 12. The far edge is allowed, so detail
    // 1000 gives block 50.
    return {Within(Divide(detailPointX, mapScaleX), Divide(mapDataSizeX, mapScaleX)),
            Within(Divide(detailPointY, mapScaleY), Divide(mapDataSizeY, mapScaleY))};
}

std::string MapPositionText(int mapID, int detailPointX, int detailPointY) {
    constexpr TextId kMapPosition = 100001002;
    const Point shown = Format::GetMapBigPoint(mapID, detailPointX, detailPointY);
    return Format::Text(kMapPosition, mapID, shown.x, shown.y);
}

Point Format::GetMapDetailPoint(int mapID, Point bigPoint) {
    return ConvertOnMap(mapID, bigPoint, &GetMapDetailPoint);
}

Point Format::GetMapDetailPoint(int mapID, int bigPointX, int bigPointY) {
    return GetMapDetailPoint(mapID, {bigPointX, bigPointY});
}

Point Format::GetMapDetailPoint(int bigPointX, int bigPointY, int mapDataSizeX, int mapDataSizeY, int mapScaleX,
                                int mapScaleY) {
    // Gives the point where the block begins: block 12 at scale 20 is detail 240, so a position
    // inside the block is not recovered. Block 60 on a map of size 1000 is held at 1000.
    return {Within(bigPointX * mapScaleX, mapDataSizeX), Within(bigPointY * mapScaleY, mapDataSizeY)};
}
