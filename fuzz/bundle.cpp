// Downloaded bundles: the archive, its entries as assets, and the manifest that lists the bundles.
#include "platform/assets/Bundle.h"
#include "fuzz/Reader.h"
#include "platform/assets/BundleManifest.h"
#include "platform/assets/Zip.h"
#include "platform/base/ParseError.h"

FUZZ_READER(text) {
    // Each reader gets the same bytes in a try of its own, so one refusal does not keep the next
    // from running. Only a ParseError counts as a refusal; another exception ends the run.
    try {
        (void)engine::UnpackZip(text, "fuzz.zip");
    } catch (const engine::ParseError&) {
    }
    try {
        const engine::BundleManifest manifest = engine::BundleManifest::Unpack(text, "fuzz.manifest");
        for (const auto& [name, entry] : manifest.bundles) (void)manifest.AllDependencies(name);
    } catch (const engine::ParseError&) {
    }
    try {
        const Ref<engine::Bundle> bundle = engine::Bundle::Open("fuzz", text);
        for (const std::string& name : bundle->AssetNames()) {
            // One bad asset must not skip the others, nor the Close after the loop.
            try {
                (void)bundle->Load(name);
            } catch (const engine::ParseError&) {
            }
        }
        bundle->Close(engine::LoadedAssets::Destroy);
    } catch (const engine::ParseError&) {
    }
}
