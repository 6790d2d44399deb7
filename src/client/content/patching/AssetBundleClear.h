#pragma once

/// Wipes all downloaded content.
class AssetBundleClear {
public:
    /// Does nothing while a cached bundle is open.
    static void ClearAssetBundleFile();
};
