#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core_api/records/CaptainRecords.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace engine {
class Scene;
}  // namespace engine
namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui
class Exp_Item_Row;
class SimpleScrollView;
class UI_ItemSelectCount;
class UI_TitleController;

/// The older captain window's experience page: one captain's level and experience above the experience items that
/// the player owns, each to be used one at a time or by a chosen count. A count drops as its request leaves.
class UI_UseExp_Page : public engine::Component {
public:
    static constexpr int EXPItemResType = 72;
    static constexpr int Continuously_UsePageDepth = 1450;

    static inline Ref<UI_UseExp_Page> instance;

    void ObjInit();
    void TopInject(Ref<UI_TitleController> title) { top = title; }
    void RegisterOnBack(Action<> callback) { _OnBack = std::move(callback); }
    /// Sets the content up; the caller shows the node.
    void Init();
    void InitHeroDataByCaptainInsID(int id);
    void DataInitByCaptainInsID(int id);

    void SetHeroImg(std::string_view sprite);
    void SetHeroName(std::string_view name);
    void SetLevel(int level);
    void SetExpAndLV();
    void SetExpText(int now, int max);

    void SingleUseExp(int itemId);
    void ContinousUse(std::vector<int> parameters, int count);
    void ShowContinuously_UsePage(int itemId);
    void ShowPageCB(Ref<engine::Scene> scene);
    void ShowPage();

    static void OnRespGetExpItemList(std::span<const int> ids);
    static void AddExpCB(int result, int captainID, int itemID);

    const std::vector<ItemData>& ExpItems() const { return exp_item_list; }
    const std::vector<Ref<Exp_Item_Row>>& Rows() const { return item_modlist; }

private:
    void TextInit();
    void BtnInit() {}
    void InitExpItem();
    void ExpDataInit();
    void ExpItemSpawn();
    void RefreshItemList(std::span<const int> ids);
    void LowerCount(int itemId, int count);

    Ref<UI_TitleController> top;
    Ref<ui::Label> Level, Hero_name, Exp;
    Ref<ui::Sprite> Hero_Img;
    Ref<SimpleScrollView> Item_scroll;
    Ref<ui::ProgressBar> exp_progress;
    Ref<Node> NoItem;
    Ref<Node> Exp_Item_Row_prefab;
    int CaptainInsID = 0;
    Maybe<CaptainData> _data;
    Maybe<CaptainInstance> _ins;
    Maybe<CaptainTypeData> _type_data;
    std::vector<ItemData> exp_item_list;
    Action<> _OnBack;
    std::vector<Ref<Exp_Item_Row>> item_modlist;
    Ref<UI_ItemSelectCount> itemSelectTool;
    int Continuously_UseItemID = 0;
};
