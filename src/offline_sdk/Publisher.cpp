#include "offline_sdk/Publisher.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/RecordJson.h"

namespace offline {
namespace {

std::filesystem::path PublisherFile() {
    return engine::DataFolder() / "publisher.json";
}

}  // namespace

using engine::DeviceArgs;
using engine::DeviceObject;
using engine::DeviceValue;

Publisher ReadPublisher() {
    try {
        const auto text = engine::TryReadFile(PublisherFile());
        return text ? engine::ParseJsonAs<Publisher>(*text, "publisher.json") : Publisher();
    } catch (const engine::ParseError& error) {
        engine::Log::Warning("Ignoring {}", error.what());
        return {};
    }
}

void WritePublisher(const Publisher& publisher) {
    engine::WriteFile(PublisherFile(), engine::WriteJson(engine::ToJson(publisher)));
}

DeviceObject Record(std::string className, std::initializer_list<std::pair<const char*, DeviceValue>> getters) {
    DeviceObject record(std::move(className));
    for (const auto& [getter, value] : getters)
        record.Define(getter, [value](DeviceObject&, const DeviceArgs&) { return value; });
    return record;
}

DeviceObject Error(const std::string& code) {
    return Record("VYXException", {{"isOccurred", true}, {"getCode", code}, {"getUnderlyingException", nullptr}});
}

DeviceObject NoError() {
    return Record("VYXException", {{"isOccurred", false}, {"getCode", ""}, {"getUnderlyingException", nullptr}});
}

DeviceObject EnumValue(int ordinal) {
    return Record("Enum", {{"ordinal", ordinal}});
}

DeviceObject ListOf(const DeviceArgs& items) {
    return engine::DeviceBridge::New("java.util.ArrayList").SetField("items", DeviceValue::List(items));
}

DeviceArgs ItemsOf(const DeviceObject& list) {
    return list ? list.Field("items").AsList() : DeviceArgs();
}

void DefineRequest(DeviceObject service, std::string method, DeviceArgs (*answer)(const DeviceArgs&)) {
    service.Define(std::move(method), [answer](DeviceObject&, const DeviceArgs& args) {
        return args.back().AsObject().Call("onComplete", answer(args));
    });
}

DeviceObject::Method Ignore() {
    return [](DeviceObject&, const DeviceArgs&) { return DeviceValue(); };
}

}  // namespace offline
