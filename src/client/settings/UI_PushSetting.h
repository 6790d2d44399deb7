#pragma once

#include <array>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/core_bridge/TextId.h"

/// The switches of the kinds of push notification, in titled groups. A switch is stored and handed to the core as it
/// is flipped; the settings window sends the whole choice to the server when the player leaves the page.
class UI_PushSetting : public OverridableSceneBehaviour {
public:
    void InitObj();
    void Init();
    void SetUp();
    /// Flips the switch of the row that holds `tapped`; the row is named by its notification's id.
    void OnClick(Ref<Node> tapped);

private:
    void OnEnableMe() override;

    std::array<TextId, 4> m_title{200064001, 200064002, 200064003, 200064004};
    Ref<Node> m_OutFrame, m_Table, m_Title, m_Content;
};
