#pragma once

#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/MapRecords.h"

namespace ui {
class Label;
class TextInput;
}  // namespace ui

/// The pop-up that moves the map view to typed coordinates: a map id and the x and y that the map's position lines
/// show. What is typed is held inside the chosen map's limits as it is typed; anything that is not a number falls
/// back to the view's map, or to the largest x or y.
class GalaxyUIPlayerPosSearch : public TweenWindow {
public:
    /// Display coordinates are map cells divided by this.
    static constexpr int MapScale = 10;

    void Show(const UserMapInfo& currPos);
    void OnChangeMap();
    /// Also run before going.
    void CheckInput();
    void OnClickGo();
    void OnClickCloseView(Ref<Node> clicked = nullptr);
    void OnClickMapBtn(Ref<Node> clicked);
    void OnClickXBtn(Ref<Node> clicked);
    void OnClickYBtn(Ref<Node> clicked);

    Ref<ui::Label> inputPosMap;
    Ref<ui::Label> inputPosX;
    Ref<ui::Label> inputPosY;
    Ref<Node> goBtn;
    /// The limits of the last map id that had settings.
    int MapX_Max = 1200;
    int MapY_Max = 1200;
    int Min_MapID = 0;
    int Max_MapID = 0;
    Ref<ui::TextInput> UIInputPosMap;
    Ref<ui::TextInput> UIInputPosX;
    Ref<ui::TextInput> UIInputPosY;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void BuildWidgets();
    static void Clamp(const Ref<ui::TextInput>& input, int maximum);

    FIELDS(inputPosMap, inputPosX, inputPosY, goBtn, MapX_Max, MapY_Max, Min_MapID, Max_MapID);
};
