#pragma once

#include <deque>

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace SV_MapEditor {

/// Keeps hidden copies of one template under a child "Pool" and hands them out first in, first out. A caller gives
/// back each copy once.
class SingleObjectPoolBase : public engine::Component {
public:
    /// The template; set in the scene. Without one the pool hands out nothing.
    Ref<Node> CloneObject;

    virtual void SetUp();
    /// Still hidden and under the pool node; the caller shows and places it.
    Ref<Node> GetPoolObject();
    void AddPoolObject(int count);
    void RecoveryObject(Ref<Node> obj);

protected:
    std::deque<Ref<Node>> m_PoolQueue;
    Ref<Node> m_PoolParent;
};

}  // namespace SV_MapEditor
