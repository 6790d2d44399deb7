#pragma once

#include "platform/scene/Component.h"

/// Replaces each label text "TEXT:100,200" at or below its node by the texts of those ids, once.
class NumberToString : public engine::Component {
public:
    /// Runs when it is created; call it again after adding labels. Throws ParseError at an id that is no number.
    void ApplyTextIds();

private:
    void OnCreated() override { ApplyTextIds(); }
};
