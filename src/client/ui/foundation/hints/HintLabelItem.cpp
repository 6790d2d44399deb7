/*
 * Clones a text row from its template and sizes it. Create runs SetUp before it touches the label,
 * so the row it returns is ready for changes of font or spacing.
 */
#include "client/ui/foundation/hints/HintLabelItem.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/ui/widgets/text/UIFontScale.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(HintLabelItem);

Ref<HintLabelItem> HintLabelItem::Create(std::string_view text, float width, bool bold) {
    const auto item =
        ResourcesLoader::Instance()->GetAssetObject<Node>(kTemplatePath)->Clone()->GetComponent<HintLabelItem>();
    item->SetUp();
    // Divides by the label's scale to make up for the shrinking: at a scale of 0.5, a width of 200
    // is set as 400.
    item->m_Label->SetWidth(std::trunc(width / item->m_Label->GetNode()->LocalScale().x));
    item->m_Label->SetBold(bold);
    item->m_Label->SetText(text);
    return item;
}

void HintLabelItem::SetUp() {
    m_Label = Child<ui::Label>("Label");
    m_FontScale = Child<UIFontScale>("Label");
}

void HintLabelItem::SetFontSize(int fontSize) {
    m_FontScale->FontSize = fontSize;
    m_FontScale->CalculateSizeAndScale(m_FontScale->ScaleAmount);
}
