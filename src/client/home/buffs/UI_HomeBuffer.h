#pragma once

#include <vector>

#include "client/home/buffs/HomeBuff_Manager.h"
#include "core_api/records/BuffRecords.h"
#include "platform/scene/Component.h"

class Buffer_Row;
class ExpandGroup;
class SimpleScrollView;
class UI_BuffItemPage;
class UI_TitleController;

/// The window of the base's boosts: a folding group for each kind of boost item, each row an item or the buff that it
/// keeps running. Every Init reads the core again and builds the window anew; the HUD's buff row and every row that
/// used an item call it.
class UI_HomeBuffer : public engine::Component {
public:
    void Init();
    /// The two data steps of Init, without the rows.
    void InitData();
    void OnCliclExpandBtn(bool expanded);
    void CloseClick();
    /// The buffs of the first group of that category, or none.
    const std::vector<BuffInfo>* GetBufferListByType(HomeBuffType _type) const;

    // What Init shows: one group for each item kind.
    void InitBuffUI2();
    // The layout by active buff, which nothing shows.
    void InitBuffUI();
    void InitItemDataUI();
    void InitBuffItemDataRow();

    const std::vector<HomeBuffer>& Groups() const { return buffer_list; }
    const std::vector<BuffItemData>& Items() const { return itemdata_list; }

private:
    void InitBuffData();
    void InitBuffItemData();
    Ref<ExpandGroup> AddGroup(std::string_view icon, std::string_view title);
    /// Lights or clears the group's mark by the item's buff; the buff's red point goes once it has lit a mark.
    static void MarkByRedPoint(const Ref<ExpandGroup>& group, const std::vector<int>& redPoints, int buffId);
    /// A row of an item that gives a buff, in the group; with red points, the group is marked by the item's buff.
    Ref<Buffer_Row> AddItemRow(const Ref<ExpandGroup>& group, const BuffItemData& item,
                               const std::vector<int>* redPoints);

    Ref<UI_TitleController> top;
    Ref<SimpleScrollView> scroll;
    std::vector<Ref<ExpandGroup>> expand_list;
    std::vector<HomeBuffer> buffer_list;
    std::vector<BuffItemData> itemdata_list;
    Ref<Node> BuffRow_prefab;
    Ref<Node> BuffNewRow_prefab;
    Ref<Node> Expand_prefab;
    Ref<UI_BuffItemPage> item_page;
    FIELDS(BuffRow_prefab, BuffNewRow_prefab, Expand_prefab);
};

/// The tabbed item page beside the buff list, which the window finds and leaves alone.
class UI_BuffItemPage : public engine::Component {
public:
    void Init();
    void OnClickTab_(int) {}
    void BtnInit() {}
};
