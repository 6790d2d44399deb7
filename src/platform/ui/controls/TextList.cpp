/*
 * Each change to the paragraphs rewrites the label's whole text and may then move a scroll view
 * above the label.
 */
#include "platform/ui/controls/TextList.h"

#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace ui {

REGISTER_COMPONENT(TextList);

Ref<Label> TextList::GetLabel() const {
    return label ? label : GetNode()->FindInChildren<Label>(true);
}

void TextList::Add(std::string paragraph) {
    m_Paragraphs.push_back(std::move(paragraph));
    // With a limit of 100, the 101st paragraph pushes out the first.
    if (Count() > maxParagraphs) m_Paragraphs.erase(m_Paragraphs.begin());
    Show();
}

void TextList::Clear() {
    m_Paragraphs.clear();
    Show();
}

void TextList::Show() {
    const Ref<Label> shown = GetLabel();
    shown->SetText(engine::Join(m_Paragraphs, "\n"));
    // A scroll view round the list itself has other content to mind.
    const Ref<ScrollView> view = shown->GetNode()->FindInParents<ScrollView>();
    // Unless it follows the end, the view returns to the top only at one paragraph or none, so
    // later ones leave the reader's place alone.
    if (view && view->GetNode()->IsWithin(GetNode()) && (followEnd || Count() <= 1))
        view->SetFraction({0, followEnd ? 1.0f : 0.0f});
}

}  // namespace ui
