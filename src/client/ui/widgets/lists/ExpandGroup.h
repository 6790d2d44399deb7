#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/base/Checked.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/layout/Table.h"

/// A section of a page that folds away under its title. The page lays its sections out again when it hears of a change.
class ExpandGroup : public engine::Component {
public:
    enum class eTitleType { ICON, INDEX };

    /// Whether SetUp leaves it open.
    bool expand = true;

    /// Also empties it.
    void SetUp();
    /// The callback is told whether it is open now.
    void RegisterOnCliclExpandBtn(Action<bool> OnClickExpandBtn) { OnClickExpandBtn_ = OnClickExpandBtn; }

    void SetTitleIcon(std::string_view spriteName, Color color);
    void SetTitleIndex(int index);
    void SetTitleText(std::string_view title) { Child<ui::Label>("Title/TitleLabel")->SetText(title); }
    void SetredSprite(bool bl) { Child("redSprite")->SetActive(bl); }
    void SetExpandSize(int x, int y) { Child<ui::Widget>(".")->SetSize(x, y); }
    void SetExpandWidth(int x) { Child<ui::Widget>(".")->SetWidth(x); }

    void AddItem(Ref<Node> itemObj);
    void RemoveItem(Ref<Node> itemObj);
    /// Stops counting it as an item, but leaves it where it is.
    void RemoveData(Ref<Node> itemObj) { std::erase(itemList_, itemObj); }
    /// Also destroys what was not added as an item.
    void ClearItems();
    int getItemListCount() const { return engine::Count(itemList_); }
    bool IsItemExists(Ref<Node> itemObj) const { return std::ranges::count(itemList_, itemObj) > 0; }
    /// Does nothing while it is folded.
    void Reposition();
    /// Takes its arrow away while it holds nothing to open or fold.
    void HideArrowWhileEmpty() { Child("ExpandButton")->SetActive(!itemList_.empty()); }
    void SetTableSorting(ui::Arranger::Sorting sorting) { contentTable_->sort = sorting; }

private:
    void OnCreated() override { SetredSprite(false); }
    void ShowTitleOf(eTitleType type);
    void ShowState();
    void Toggle();

    Ref<ui::Sprite> titleIconSprite_;
    Ref<ui::Label> titleIndexLabel_;
    Ref<ui::Table> contentTable_;
    Action<bool> OnClickExpandBtn_;
    bool isExpand_ = true;
    std::vector<Ref<Node>> itemList_;
    FIELDS(expand);
};
