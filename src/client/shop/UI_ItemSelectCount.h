#pragma once

#include <string>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Button;
class Label;
class Panel;
class Slider;
class Sprite;
}  // namespace ui
class SingleLineButton;

/// What the count chooser counts: items to use, items to buy, or neither.
enum class ItemSelectBehavior { USE = 0, BUY = 1, NULL_ = 2 };

/// The pop-up that chooses how many items to use or buy, and hands the count back to its caller with the caller's
/// parameters. Its scene is loaded by the caller and unloaded when it closes.
class UI_ItemSelectCount : public TweenWindow {
public:
    /// `itemOdds` is what one item gives (use) or costs (buy); `useMaxCount` is cut to `totalItemAmount`; from
    /// `useOverCount` on the upper-limit hint shows; `IsTransTimeFormat` shows the total as a duration.
    void ShowPage(std::vector<int> parameters, ItemSelectBehavior behavior, std::string itemIconPath,
                  std::string rssSpriteName, std::string titleName, std::string useItemName, std::string btnOKTitle,
                  std::string btnCancelTitle, int totalItemAmount, float itemOdds,
                  Action<std::vector<int>, int> callback, int useMaxCount, int useOverCount, bool IsTransTimeFormat,
                  std::string textHintValue, int customDepth);
    /// Shows or hides the upper-limit hint; the owner calls it every frame.
    void UpdatePage(int needItemCount, int useOverCount, int hintCode);
    /// The number pad's answer.
    void GetFromCalculator(int value);

    void OnClickAdd();
    void OnClickSub();
    void OnClickOK();
    void OnClickAmount();
    void CancelPanel();
    void ClosePanel();
    void DragSilderThumb();
    void UnDragSilderThumb() {}

    int CurrentCount() const { return currCount; }
    int TotalRss() const { return totalRss; }

private:
    void RaiseAbove(const Ref<Node>& padRoot) const;
    void OnCreated() override { Init(); }
    void OnClose() override;
    void Init();
    void SetAmount(int setCnt);
    void SetCount();
    void CalSlider();
    void ToggleCalculor(int minValue, int maxValue);
    void ClosePanelWithoutSoundEffect();
    void Unload();
    std::string ShowTotal(int total) const;

    Action<std::vector<int>, int> SelectCountCallback;
    std::vector<int> tempParameters;
    int needCost = 0;
    int currCount = 1;
    int maxCnt = 1;
    int useMaxCnt = 1;
    int useOverCount = 1;
    float useItemOdds = 1;
    bool bTransTimeFormat = false;
    bool bForceChangeSliderValue = false;
    bool bCommonInit = false;
    Ref<Node> currPage;
    Ref<Node> objMidHint, objUseInfo, objBuyInfo;
    ItemSelectBehavior behavior = ItemSelectBehavior::NULL_;
    Ref<ui::Label> textTitle, textItemName, textCurrSelectNum, textMaxNum, textGetUseTotalRss, textGetBuyTotalRss,
        textUpperLimitHint, textHint;
    Ref<SingleLineButton> useBtn, cancelBtn;
    Ref<Node> iconItem;
    Ref<ui::Sprite> iconGetUseRss, iconGetBuyRss;
    Ref<ui::Slider> currSlider;
    /// Switched off while their step would leave the count as it is.
    Ref<ui::Button> btnMinus, btnPlus;
    Ref<ui::Panel> currPanel;
    int totalRss = 0;
    int resType = 0;
};
