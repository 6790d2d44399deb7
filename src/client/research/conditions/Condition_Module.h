#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class HintLabelItem;

enum class TechCondition { Build, Tech, Resource };

/// One line of what an upgrade or a research needs. Its owner says whether it is met and what the go button does.
class Condition_Module : public engine::Component {
public:
    void Init();
    void SetIcon(std::string_view sprite);
    void SetConditionName(std::string_view _name);
    void SetTechCondition(TechCondition type) { _type = type; }
    /// The item whose name a tap on the icon shows; without one the icon takes no taps.
    void SetIconHintData(int itemID);
    void SetStatusPass();
    void SetStatusUnPass();

    Ref<ui::Sprite> Icon;
    Ref<ui::Label> Con_Name;
    Ref<Node> Go_btn;
    TechCondition _type = TechCondition::Build;
    /// Gets `m_BuildID` and `m_ItemID`.
    Action<int, int> OnClickGotoCallback;
    int m_BuildID = 0;
    int m_ItemID = 0;

private:
    void ListenToIcon();
    void OnClickIconBtn();
    void OnClickGoBtn();

    static constexpr std::string_view HINT_LABEL_ITEM_PATH = "UI/Common/Hint/Item/HintLabelItem";

    Ref<Node> m_HintLabelItemPrefab;
    std::vector<Ref<Node>> m_HintItemObjs;
    Ref<HintLabelItem> m_HintLabelItemCs;

    FIELDS(Icon, Con_Name, Go_btn);
};
