#pragma once

#include "client/core_bridge/TextId.h"
#include "platform/scene/Component.h"

/// Keeps the first label at or below its node showing a text in the player's language:
/// `<Title with="Localised" textId="158"/>`.
class Localised : public engine::Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Refresh();

    TextId m_TextId = 0;
    FIELDS(m_TextId);
};
