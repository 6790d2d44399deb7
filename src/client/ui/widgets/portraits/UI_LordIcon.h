#pragma once

#include "client/ui/widgets/portraits/HeadImages.h"
#include "platform/scene/Component.h"
#include "platform/ui/Picture.h"

/// A player's portrait on a button.
class UI_LordIcon : public engine::Component {
public:
    /// Portrait 0 stands for a picture of the player's own, which is fetched.
    void SetUp(int64_t playerID, int lordID);

private:
    void ShowOwnPicture(HeadImages::Picture picture);

    Ref<ui::Picture> m_PlayerHeadTx;
    HeadImages::Picture m_OwnPicture;
};
