#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/controls/Button.h"

/// A full-screen preview of a picture, which the player closes or confirms.
class ImgView : public engine::Component {
public:
    /// Runs by itself when it is first shown; an owner may call it before that.
    void SetUp();
    /// The callback gets the index that came with the picture.
    void SetConfirmEvent(Action<int> Confirm) { ConfirmAction = Confirm; }
    void Init(Ref<engine::Texture> texture, int idx);
    void Show(Ref<engine::Texture> texture);
    void OnClickConfirm(int idx);
    void CloseView() { SetActive(false); }

private:
    void OnCreated() override { SetUp(); }

    Ref<ui::Button> BtnConfirm;
    Action<int> ConfirmAction;
};
