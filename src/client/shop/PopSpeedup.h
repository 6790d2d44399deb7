#pragma once

#include "core_api/records/BuffRecords.h"
#include "platform/scene/Component.h"

/// The pop-up that spends items on time, resources and action points.
class PopSpeedup : public engine::Component {
public:
    void ShowResourceUsePage(int index);
    void ShowActionPointPage(Ref<Node> opener);
    static inline std::vector<int> NeedTypeArray;
    static inline std::vector<int> NeedValueArray;
    void ShowNormalSpeedUpPage(int type, int id, bool showBack);
    void ShowResourceUsePage(std::vector<int> types, std::vector<int> needs, int defaultIndex, bool showBack);
    void ShowBuffItemUsePage(const BuffItemData& item, bool showBack);
    void SetBackCallback(Action<> callback);
    void SetCloseCallback(Action<> callback);
    void SetGemUsedSpeedUpCallback(Action<> callback);
    void SetItemUsedCallback(Action<> callback);
    /// Also run when the shown queue completes while the pop-up is open.
    void SetFreeCallback(Action<> callback);
    void SetTitleText(const std::string& title);
};
