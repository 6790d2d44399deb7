/*
 * Keeps downloaded bundles on disk, in a folder named by the hash of the bundle's name and a file
 * named by the version's hash. A BundleFetch tries that file in its constructor and starts a web
 * request if no bundle came of it; IsDone, polled or reached through Block, then turns the
 * finished download into a bundle. Both ways pass through Accept, which also records the bundle in
 * the list that Clear consults before deleting the folder.
 */
#include "platform/assets/BundleCache.h"

#include "platform/base/Log.h"

namespace engine {
namespace {

std::vector<Ref<Bundle>> g_OpenedFromCache;

Path CacheFolder() {
    return DataFolder() / "BundleCache";
}

/// A name comes from a server, so it is hashed and never becomes part of a path.
Path FolderOf(const std::string& name) {
    return CacheFolder() / Hash128::Of(name).ToString();
}
Path FileOf(const std::string& name, Hash128 hash) {
    return FolderOf(name) / hash.ToString();
}

}  // namespace

bool BundleCache::Has(const std::string& name, Hash128 hash) {
    return FileExists(FileOf(name, hash));
}
bool BundleCache::Remove(const std::string& name, Hash128 hash) {
    return RemoveFile(FileOf(name, hash));
}

void BundleCache::RemoveAllBut(const std::string& name, Hash128 hash) {
    for (const std::string& version : ListFiles(FolderOf(name))) {
        if (version != hash.ToString()) RemoveFile(FolderOf(name) / version);
    }
}

bool BundleCache::Clear() {
    std::erase(g_OpenedFromCache, nullptr);
    if (!g_OpenedFromCache.empty()) return false;
    std::error_code error;
    std::filesystem::remove_all(CacheFolder(), error);
    return !error;
}

BundleFetch::BundleFetch(const std::string& url, BundleVersion version) : m_Version(std::move(version)) {
    try {
        if (const auto cached = TryReadFile(FileOf(m_Version.name, m_Version.hash))) Accept(*cached, false);
    } catch (const std::runtime_error& error) {
        Log::Warning("The cached bundle {} is fetched again: {}", m_Version.name, error.what());
    }
    if (!m_Bundle) m_Download = WebRequest::Get(url);
}

bool BundleFetch::IsDone() {
    if (!m_Download) return true;
    if (!m_Download->IsDone()) return false;
    m_Error = m_Download->Error();
    try {
        if (m_Download->Succeeded()) Accept(m_Download->Body(), true);
    } catch (const std::runtime_error& error) {
        m_Error = error.what();
    }
    // With the request gone, later calls return true at once and the archive is not accepted
    // twice.
    m_Download.reset();
    return true;
}

void BundleFetch::Block() {
    if (m_Download) m_Download->Block();
    IsDone();
}

void BundleFetch::Accept(std::string_view archive, bool store) {
    if (m_Version.crc != 0 && Crc32(archive) != m_Version.crc) throw std::runtime_error("CRC mismatch");
    const Ref<Bundle> bundle = Bundle::Open(m_Version.name, archive);
    try {
        // Written after the checksum and the opening have passed, so an archive that fails either
        // does not reach the cache. If the write fails, the bundle is closed again, as m_Bundle
        // does not hold it yet.
        if (store) WriteFile(FileOf(m_Version.name, m_Version.hash), archive);
    } catch (const FileError&) {
        bundle->Close(LoadedAssets::Keep);
        throw;
    }
    std::erase(g_OpenedFromCache, nullptr);
    m_Bundle = g_OpenedFromCache.emplace_back(bundle);
}

}  // namespace engine
