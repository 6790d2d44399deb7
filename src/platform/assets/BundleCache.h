#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/assets/Bundle.h"
#include "platform/base/Hash.h"
#include "platform/net/WebRequest.h"

namespace engine {

/// One version of one bundle.
struct BundleVersion {
    std::string name;
    Hash128 hash;
    /// Of the archive's bytes; 0 is not checked.
    uint32_t crc = 0;
};

/// The downloaded bundles, kept in the data folder by name and hash.
class BundleCache {
public:
    static bool Has(const std::string& name, Hash128 hash);
    /// False when that version was not there.
    static bool Remove(const std::string& name, Hash128 hash);
    static void RemoveAllBut(const std::string& name, Hash128 hash);
    /// Refuses while a bundle from the cache is open.
    static bool Clear();
};

/// Opens a bundle from the cache. When it is not there or is damaged, it is first downloaded, checked and stored.
class BundleFetch {
public:
    BundleFetch(const std::string& url, BundleVersion version);

    /// Makes progress when asked.
    bool IsDone();
    /// Holds up the frame until it is done.
    void Block();
    /// Empty when it failed.
    Ref<Bundle> Result() const { return m_Bundle; }
    const std::string& Error() const { return m_Error; }

private:
    /// Throws when the archive is not this version or cannot be stored.
    void Accept(std::string_view archive, bool store);

    BundleVersion m_Version;
    std::optional<WebRequest> m_Download;
    Ref<Bundle> m_Bundle;
    std::string m_Error;
};

}  // namespace engine
