#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class SimpleScrollView;
namespace ui {
class Label;
class Sprite;
class Table;
}  // namespace ui

/// One row of the older info window: up to three caption and value cells, with the two lines between them.
class InfoWindow_Row : public engine::Component {
public:
    void Init() { ObjInit(); }
    void ObjInit();
    void SetTitle(const std::vector<std::string>& list);
    void SetLabel(const std::vector<std::string>& list);
    void SetTitleByIndex(std::string_view str, int index);
    void SetLabelByIndex(std::string_view str, int index);
    void SetLongContentTitle(std::string_view str);
    void SetLongContent(std::string_view str);
    /// One, two or three cells shown, by the number of texts.
    void CheckAll(const std::vector<std::string>& list);
    /// 0 no line, 1 the first, 2 both.
    void SetLineByIndex(int index);

private:
    bool Ready() const;

    Ref<Node> line0;
    Ref<Node> line1;
    std::vector<Ref<ui::Label>> title_list;
    std::vector<Ref<ui::Label>> label_list;
};

/// The older, list-style info window of a ship or module row: a grid of caption and value cells and three full-width
/// rows below it. Its host calls `Init` once and then an open operation.
class InfoWindow : public engine::Component {
public:
    enum class InfoPageType { ShipInfo = 0, ModuleInfo = 1 };

    void Init();
    void ObjInit();
    void BtnInit();
    void CloseClick();
    void OpenInfoPageByShipID(int ID);
    void OpenInfoPageByModuleID(int ID);
    void InitInfoPageByShipID(int ID);
    void InitInfoPageByModuleID(int ID);
    void InitTableTitleByPageType(InfoPageType type) { InitTitleByType(type); }
    void InitTitleByType(InfoPageType type);
    void InitTableByTitleList(const std::vector<std::string>& list);
    void SetAllContentByList(const std::vector<std::string>& list);
    static std::vector<std::string> GetShipInfoTitleList();
    static std::vector<std::string> GetModuleInfoTitleList();
    static std::vector<std::string> GetAllContentListByShipID(int ID);
    static std::vector<std::string> GetAllContentListByModuleID(int ID);
    void SetWindowTitle(std::string_view title);
    void SetInfoTitle(std::string_view info_title);
    void SetInfoName(std::string_view info_name);
    void SetInfoIcon(std::string_view sprite_name);

    const std::vector<Ref<InfoWindow_Row>>& Rows() const { return info_row_list; }

    /// The row template, which the window's layout names.
    Ref<Node> InfoRow_prefab;

private:
    Ref<InfoWindow_Row> AddRow();

    Ref<Node> Mask;
    Ref<Node> Btn_close;
    Ref<ui::Label> Window_Title;
    Ref<ui::Sprite> Info_Icon;
    Ref<ui::Label> Info_Title;
    Ref<ui::Label> Info_name;
    Ref<SimpleScrollView> scroll;
    Ref<ui::Table> row_table;
    std::vector<Ref<InfoWindow_Row>> info_row_list;
    int title_count = 0;
    FIELDS(InfoRow_prefab);
};
