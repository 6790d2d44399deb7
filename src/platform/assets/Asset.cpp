#include "platform/assets/Asset.h"

#include <unordered_set>

#include "platform/base/Fault.h"

namespace engine {
namespace {

/// Never freed: at exit the devices that assets would give their memory back to are gone.
std::unordered_set<Asset*>& Owned() {
    static auto* assets = new std::unordered_set<Asset*>;
    return *assets;
}

}  // namespace

void Asset::SetSourcePath(std::string path) {
    m_Name = path.substr(path.rfind('/') + 1);
    m_SourcePath = std::move(path);
}

std::string Asset::Describe() const {
    return TypeName(typeid(*this)) + " " + (m_SourcePath.empty() ? m_Name : m_SourcePath);
}

void Asset::Destroy() {
    if (Owned().erase(this) > 0) Retire(std::unique_ptr<Object>(this));
}

void Asset::DestroyAll() {
    while (!Owned().empty()) (*Owned().begin())->Destroy();
}

void Asset::Adopt(std::unique_ptr<Asset> asset) {
    Owned().insert(asset.release());
}

}  // namespace engine
