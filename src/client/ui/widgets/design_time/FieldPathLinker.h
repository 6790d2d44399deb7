#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// A designer's record of which field of a component belongs to which path. The game does not read it.
class FieldPathLinker : public engine::Component {
public:
    Ref<engine::Component> m_TargetBehavior;
    std::vector<int> fieldsIndex;
    std::vector<std::string> fieldsName, fieldsClass, fieldsPath;
    std::vector<bool> fieldsIsPrefab;
    bool IsDebug = false;

    FIELDS(m_TargetBehavior, fieldsIndex, fieldsName, fieldsClass, fieldsPath, IsDebug);
};
