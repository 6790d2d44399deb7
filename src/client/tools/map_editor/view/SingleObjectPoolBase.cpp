/*
 * Copies of the template are cloned hidden under the pool node, handed out from the front of the
 * queue and put back at its end. SetUp has to run first, since it makes the node that holds them.
 */
#include "client/tools/map_editor/view/SingleObjectPoolBase.h"

namespace SV_MapEditor {

void SingleObjectPoolBase::SetUp() {
    m_PoolQueue.clear();
    m_PoolParent = Node::Create("Pool", GetNode());
    m_PoolParent->SetLocalPosition({});
    m_PoolParent->SetLocalScale(1);
}

Ref<Node> SingleObjectPoolBase::GetPoolObject() {
    if (!CloneObject) return nullptr;
    // An empty queue grows by one copy on demand, so front() below has something to return.
    if (m_PoolQueue.empty()) AddPoolObject(1);
    const Ref<Node> obj = m_PoolQueue.front();
    m_PoolQueue.pop_front();
    return obj;
}

void SingleObjectPoolBase::AddPoolObject(int count) {
    if (count <= 0 || !CloneObject) return;
    for (int i = 0; i < count; ++i) {
        const Ref<Node> copy = CloneObject->Clone(m_PoolParent);
        copy->SetLocalPosition({});
        copy->SetActive(false);
        m_PoolQueue.push_back(copy);
    }
}

void SingleObjectPoolBase::RecoveryObject(Ref<Node> obj) {
    if (!obj) return;
    obj->SetParent(m_PoolParent);
    obj->SetActive(false);
    m_PoolQueue.push_back(obj);
}

}  // namespace SV_MapEditor
