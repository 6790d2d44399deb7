#pragma once

#include <string>

#include "client/content/pooling/OverridableSceneBehaviour.h"

/// A pooled view that is set up once, when the pool makes it, and released each time it goes back.
class ObjectPoolBase : public OverridableSceneBehaviour {
public:
    /// Called while the new instance is still hidden, so before OnAwakeMe.
    virtual void SetUp() = 0;

    const std::string& PrefabPath() const { return _PrefabPath; }
    void SetPrefabPath(std::string path) { _PrefabPath = std::move(path); }
    /// Whether it is made of widgets.
    bool IsLumoObject() const { return _IsLumoObject; }
    void SetIsLumoObject(bool isLumoObject) { _IsLumoObject = isLumoObject; }

protected:
    virtual void Release() {}
    /// Releases it and gives it back to its pool; call this in place of destroying it.
    void OnRecoveryObject();

private:
    std::string _PrefabPath;
    bool _IsLumoObject = false;
};
