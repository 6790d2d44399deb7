#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

/// Describes one tab on the right of a window.
struct TabRightItemInfo {
    int m_ID = 0;
    std::string m_TitleName;
    bool m_IsSelected = false;
    Action<> m_ClickCallback;
};

/// One tab of a UITabRightScrollView, known by a class and an index within that.
class UITabRightItem : public engine::Component {
public:
    /// Gets the class, the index and the value.
    using ClickCallback = Action<int, int, int>;

    virtual void SetUp();
    virtual void SetTabClass(int classValue) { m_TabClass = classValue; }
    virtual void SetIsSelected(bool isSelected);

    int GetTabClass() const { return m_TabClass; }
    int GetTabIndex() const { return m_TabIndex; }
    void SetTabIndex(int index) { m_TabIndex = index; }
    int GetTabValue() const { return m_TabValue; }
    void SetTabValue(int value) { m_TabValue = value; }
    void SetTitleLabel(std::string_view title);
    void SetupRedPoint(bool IsVisable, std::string_view aContent);

    void RegisterOnClickItemCallback(ClickCallback callback) { OnClickItemCallback = callback; }
    void RegisterOnRefreshAllItemSelectedCallback(Action<int, int, bool> callback) {
        OnRefreshAllItemSelectedCallback = callback;
    }
    void OnClickUnSelectedBtn();

protected:
    Ref<ui::Label> m_TitleLabel;

private:
    int m_TabClass = 0, m_TabIndex = 0, m_TabValue = 0;
    ClickCallback OnClickItemCallback;
    Action<int, int, bool> OnRefreshAllItemSelectedCallback;
};
