#pragma once

#include <string>
#include <vector>

#include "client/publisher_sdk/wrappers/VYXObject.h"
#include "client/publisher_sdk/wrappers/VYXSDKConstant.h"

/// A text to translate.
class VYXTranslationSource : public VYXObject {
public:
    explicit VYXTranslationSource(const std::string& text);
    explicit VYXTranslationSource(engine::DeviceObject object) : VYXObject(std::move(object)) {}

    std::string getText() const { return Text("getText"); }
};

/// A text to translate under a name, by which its translation is found again.
class VYXTranslationNamedSource : public VYXObject {
public:
    VYXTranslationNamedSource(const std::string& name, const std::string& text);

    std::string getText() const { return Text("getText"); }
    std::string getName() const { return Text("getName"); }
};

/// One text and its translation.
class VYXTranslation : public VYXObject {
public:
    using VYXObject::VYXObject;

    std::string getText() const { return Text("getText"); }
    std::string getLanguage() const { return Text("getLanguage"); }
    std::string getSourceLanguage() const { return Text("getSourceLanguage"); }
    std::string getSourceText() const { return Text("getSourceText"); }
    std::string ToString() const;
};

/// The answer to one request. Translation i belongs to source i of the request.
class VYXTranslationSet : public VYXObject {
public:
    using VYXObject::VYXObject;

    VYXTranslation getByIndex(int index) const {
        return VYXTranslation(mObject.Call("getByIndex", {index}).AsObject());
    }
    VYXTranslation getByName(const std::string& name) const {
        return VYXTranslation(mObject.Call("getByName", {name}).AsObject());
    }
    VYXSDKConstant::VYXTranslationType getType() const {
        return static_cast<VYXSDKConstant::VYXTranslationType>(ObjectToEnum(mObject.Call("getType").AsObject()));
    }
};

/// The publisher's machine translation from one language to another; the codes are the service's own, and "auto"
/// lets it find the source language. Listeners run on the main thread, and a request without a failure listener
/// fails silently.
class VYXTranslator : public VYXObject {
public:
    using Listener1 = Action<VYXTranslationSet>;
    /// Gets the error and the sources that were not translated.
    using Listener2 = Action<VYXException, std::vector<VYXTranslationSource>>;

    VYXTranslator(const std::string& sourceLanguage, const std::string& targetLanguage);
    explicit VYXTranslator(engine::DeviceObject translator) : VYXObject(std::move(translator)) {}

    void translateText(const VYXTranslationSource& source, Listener1 onTranslated, Listener2 onFailed = {}) const;
    void translateTexts(const std::vector<VYXTranslationSource>& sources, Listener1 onTranslated,
                        Listener2 onFailed = {}) const;
    void translateNamedTexts(const std::vector<VYXTranslationNamedSource>& sources, Listener1 onTranslated,
                             Listener2 onFailed = {}) const;

private:
    /// A new listener for each request.
    static engine::DeviceObject VYXTranslatorListener(Listener1 onTranslated, Listener2 onFailed);
};
