#pragma once

#include "client/fleet/repair/Factory_Repair.h"
#include "client/ui/widgets/lists/InfiniteItem.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class UIFormatInfoShipItem;

/// A broken stack of the repair window, with the count of its ships to repair.
class Factory_Repair_Content_To_Repair : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    /// Within 0 and the stack's broken ships; the window then recounts the cost.
    void SetAmount(int n);
    void SetTableData(int instanceId);
    /// The row's selection, with the slider at the end.
    void TakeSelectionOfRow();

    Factory_Repair::Row currData;
    Ref<UIFormatInfoShipItem> FormatInfoShipItem;

private:
    void SetCount();
    bool m_InputReady = false;
};

/// A stack under repair, with how many of its ships are done.
class Factory_Repair_Content_To_Fix : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    /// Only for the design that this cell shows.
    void UpdateProgressBar(int designId, float secondsSpent);
    int ShipID() const { return _ShipID; }

    Factory_Repair::Row currData;

private:
    Ref<ui::Sprite> Sp_Progress;
    Ref<ui::Label> Lbl_ShipTon;
    int _ShipID = 0;
    int UnitFixTime = 0;
    int TotalFixTime = 0;
};

/// A broken stack as a scrap list would show it.
class Factory_Repair_Content_To_Destroy : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
    void OnClickDestroy() {}

    Factory_Repair::Row currData;
};

/// "Lv.7", or "Lv.Max" at the top of a rank.
std::string ShipLevelText(int level);
/// The quality badge and the class icon of a design, under `root`.
void ShowShipClass(const Ref<Node>& root, std::string_view basePath, int designId);
