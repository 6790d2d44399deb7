// Templates and scenes, with the content's own kit; the components are the platform's.
#include <filesystem>
#include <memory>

#include "fuzz/Reader.h"
#include "platform/base/Files.h"
#include "platform/scene/Templates.h"

namespace {

/// The kit's sheets from the checkout; no other template can be used.
class KitOnly : public engine::TemplateSource {
    Maybe<engine::SourceFile> Read(std::string_view) override { return {}; }
    std::vector<engine::SourceFile> Sheets() override {
        std::vector<engine::SourceFile> sheets;
        for (const auto& entry : std::filesystem::directory_iterator(FARHOLD_SOURCE_DIR "/assets/kit"))
            sheets.push_back({entry.path().filename().string(), engine::ReadTextFile(entry.path())});
        return sheets;
    }
    Ref<engine::Object> LoadAsset(std::string_view) override { return nullptr; }
};

}  // namespace

FUZZ_READER(text) {
    [[maybe_unused]] static const bool kSourceSet = (engine::Templates::SetSource(std::make_unique<KitOnly>()), true);
    try {
        for (const Ref<Node>& root : engine::Templates::BuildScene({"fuzz.xml", std::string(text)})) root->DestroyNow();
    } catch (const engine::ParseError&) {
    }
}
