#pragma once

#include <string>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"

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
};
