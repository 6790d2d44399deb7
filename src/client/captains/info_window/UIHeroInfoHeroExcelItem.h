#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/captains/HeroInfoEnums.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui

/// One of a captain's specialities: an icon and a name, sized to the name, with a tap that explains it.
class UIHeroInfoHeroExcelItem : public engine::Component {
public:
    using HeroExcelType = HeroInfoEnums::HeroExcelType;
    static constexpr std::string_view HINT_LABEL_ITEM_PREFAB_PATH = "UI/Common/Hint/Item/HintLabelItem";

    struct Kind {
        std::string_view sprite;
        int nameID = 0;
        int hintID = 0;
    };
    /// The icon, name and explanation of a kind; empty for NULL_ or a number beyond the six.
    static Kind KindOf(HeroExcelType type);

    void SetUp();
    void InitHeroExcelItem();
    void InitHintLabelItem();
    void SetExcelIcon(HeroExcelType heroExcelType);
    void SetExcelLabel(const std::string& excelName);
    void DetectItemWidgetWidth();
    void OnClickHintBtn();

private:
    void OnDisabled() override;

    Ref<Node> m_HintLabelItemPrefabObj;
    Ref<ui::Sprite> m_ExcelIcon;
    Ref<ui::Label> m_ExcelLabel;
    Ref<Node> m_HintBtnObj;
    Ref<ui::Widget> m_ThisWidget;
    HeroExcelType m_HeroExcelType = HeroExcelType::NULL_;
    std::string m_ExcelIconName;
    std::string m_ExcelName;
    bool m_IsCurrShowHint = false;
    std::vector<Ref<Node>> m_HintObjArr;
};
