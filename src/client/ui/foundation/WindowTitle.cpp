#include "client/ui/foundation/WindowTitle.h"

#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/pages/UI_TitleController.h"

namespace WindowTitle {

Ref<Node> Of(const Ref<Node>& node) {
    // A bar or frame that a template has made without its title has none to keep clear.
    if (!node) return nullptr;
    if (node->GetComponent<WindowFrame>()) return node->Find("TitleLabel");
    if (node->GetComponent<UI_TitleController>()) return node->Find("Title/Label_Title");
    if (node->GetComponent<UITitleBgCtrl>()) return node->FindDescendant("TitleLabel");
    return nullptr;
}

}  // namespace WindowTitle
