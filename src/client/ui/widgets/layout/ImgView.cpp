/*
 * Wires the close and confirm buttons once, then shows a texture at the size of the panel on the
 * view's own node. Confirming hides the view and hands the owner's callback the index that Init
 * bound to the button.
 */
#include "client/ui/widgets/layout/ImgView.h"

#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(ImgView);

void ImgView::SetUp() {
    constexpr TextId kConfirmText = 100004001;
    // The button doubles as the mark that set-up has run, so calls from Init, OnCreated and an
    // owner do the work once.
    if (BtnConfirm) return;
    if (const Ref<Node> close = Find("Close/Btn")) ui::Listen(close).click = {this, &ImgView::CloseView};
    const Ref<SingleLineButton> confirm = Child<SingleLineButton>("Confirm/SingleLineButton");
    confirm->SetUp();
    confirm->SetCenterText(Format::GetTextData(kConfirmText));
    BtnConfirm = confirm->GetOrAddComponent<ui::Button>();
}

void ImgView::Init(Ref<engine::Texture> texture, int idx) {
    SetUp();
    // The index is captured by value, so each Init binds again for its own picture.
    Taps::BindWithSound(BtnConfirm, {this, [this, idx] { OnClickConfirm(idx); }});
    Show(texture);
}

void ImgView::Show(Ref<engine::Texture> texture) {
    const Ref<ui::Picture> picture = Child<ui::Picture>("ImgTexture");
    picture->SetTexture(texture);
    picture->SetSize(Child<ui::Panel>(".")->ViewSize());
    SetActive(true);
}

void ImgView::OnClickConfirm(int idx) {
    // Hidden first, so that a callback which shows another picture here is not undone.
    CloseView();
    ConfirmAction(idx);
}
