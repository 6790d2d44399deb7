#include "client/publisher_sdk/services/VYXTranslator.h"

#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "platform/base/Format.h"

using engine::DeviceArgs;
using engine::DeviceBridge;
using engine::DeviceObject;

namespace {

constexpr const char* kDataCentres[] = {"SND", "TW", "SG", "EU"};

}  // namespace

VYXTranslationSource::VYXTranslationSource(const std::string& text)
    : VYXObject(DeviceBridge::New("com.vyx.sdk.translate.VYXTranslationSource", {text})) {}

VYXTranslationNamedSource::VYXTranslationNamedSource(const std::string& name, const std::string& text)
    : VYXObject(DeviceBridge::New("com.vyx.sdk.translate.VYXTranslationNamedSource", {name, text})) {}

std::string VYXTranslation::ToString() const {
    return engine::Compose("VYXTranslation:source {0} target:{1} sourceText:{2} targetText:{3}", getSourceLanguage(),
                           getLanguage(), getSourceText(), getText());
}

VYXTranslator::VYXTranslator(const std::string& sourceLanguage, const std::string& targetLanguage) {
    const auto centre = static_cast<size_t>(VYXSDK::getDataCenter());
    const DeviceObject dataCentre =
        EnumToObject(kDataCentres[centre < std::size(kDataCentres) ? centre : 0], "com.vyx.sdk.VYXSDKConstant$VYXIDC");
    mObject = DeviceBridge::New("com.vyx.sdk.translate.VYXTranslator",
                                {dataCentre, VYXSDK::getGameId(), sourceLanguage, targetLanguage});
}

void VYXTranslator::translateText(const VYXTranslationSource& source, Listener1 onTranslated,
                                  Listener2 onFailed) const {
    mObject.Call("translateText", {source.GetObject(), VYXTranslatorListener(onTranslated, onFailed)});
}

void VYXTranslator::translateTexts(const std::vector<VYXTranslationSource>& sources, Listener1 onTranslated,
                                   Listener2 onFailed) const {
    mObject.Call("translateTexts", {ListToList(sources), VYXTranslatorListener(onTranslated, onFailed)});
}

void VYXTranslator::translateNamedTexts(const std::vector<VYXTranslationNamedSource>& sources, Listener1 onTranslated,
                                        Listener2 onFailed) const {
    mObject.Call("translateNamedTexts", {ListToList(sources), VYXTranslatorListener(onTranslated, onFailed)});
}

DeviceObject VYXTranslator::VYXTranslatorListener(Listener1 onTranslated, Listener2 onFailed) {
    VYXSDK::shareInstance();  // Its queue is served only while it exists.
    return Proxy("com.vyx.sdk.translate.VYXTranslatorListener")
        .Define("onTranslated",
                [onTranslated](DeviceObject&, const DeviceArgs& args) {
                    if (!onTranslated) return engine::DeviceValue();
                    const VYXTranslationSet set(args.at(0).AsObject());
                    VYXSDK::RunInMainThread(Action<>::Ownerless([=] { onTranslated(set); }));
                    return engine::DeviceValue();
                })
        .Define("onFailed", [onFailed](DeviceObject&, const DeviceArgs& args) {
            if (!onFailed) return engine::DeviceValue();
            std::vector<VYXTranslationSource> untranslated;
            for (const DeviceObject& source : ReadList(args.at(1).AsObject())) untranslated.emplace_back(source);
            const VYXException error(args.at(0).AsObject());
            VYXSDK::RunInMainThread(Action<>::Ownerless([=] { onFailed(error, untranslated); }));
            return engine::DeviceValue();
        });
}
