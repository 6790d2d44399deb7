#pragma once

#include <string>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
class Table;
}  // namespace ui
struct MallCashPackData;
class IconNameNumItem;
class WindowFrame;

/// What a cash pack holds: its credits with their bonus, its items and equipment, and a tip of its limit and its
/// time; from the older mall it counts down to the end of the sale.
class GiftPackageWindow : public TweenWindow {
public:
    void SetUp() override;
    void OnClose() override;
    /// Opens without a countdown, when the core knows the pack.
    void PopGiftPackage(int giftId);
    void PopGiftPackage(const MallCashPackData& data, int countDownTime);
    void OnCloseBtnClick();
    /// The credits a pack grants with its bonus.
    static int CreditsOf(const MallCashPackData& data);
    int Rows() const;

private:
    void OnLateFrame() override;
    void Init(const MallCashPackData& data, int countDownTime);
    void ArrangeTipLable(const MallCashPackData& data);
    void AppendItem(int nId, int nNum, bool bRes);

    int _id = 0;
    Ref<WindowFrame> _frame;
    Ref<ui::Label> _tipLabel;
    Ref<ui::Table> _list;
    Ref<Node> _rowPrefab;
    float _countDownTime = 0;
    int _totalTime = 0;
    bool _bCountDown = false;
    std::string _preTip;
};
