#pragma once

#include "client/publisher_sdk/wrappers/VYXObject.h"

/// One of the publisher's terms.
class VYXAgreement : public VYXObject {
public:
    using VYXObject::VYXObject;

    int getId() const { return mObject.Call("getId").AsInt(); }
    int getVersion() const { return mObject.Call("getVersion").AsInt(); }
    bool isSubscriptionTerms() const { return mObject.Call("isSubscriptionTerms").AsBool(); }
    std::string getLocalizedName() const { return Text("getLocalizedName"); }
    std::string getUrl() const { return Text("getUrl"); }
};

/// The agreements there are, those still to sign, and the words to ask with.
class VYXSigningFile : public VYXObject {
public:
    using VYXObject::VYXObject;

    std::vector<VYXAgreement> getAgreements() const { return List("getAgreements"); }
    std::vector<VYXAgreement> getAgreementsToSign() const { return List("getAgreementsToSign"); }
    /// Whether a signature given earlier has been overtaken by a new version.
    bool shouldRenew() const { return mObject && mObject.Call("shouldRenew").AsBool(); }
    std::string getLocalizedTitle() const { return Text("getLocalizedTitle"); }
    std::string getLocalizedCaption() const { return Text("getLocalizedCaption"); }
    std::string getLocalizedActionSign() const { return Text("getLocalizedActionSign"); }

private:
    std::vector<VYXAgreement> List(std::string_view getter) const {
        std::vector<VYXAgreement> agreements;
        if (!mObject) return agreements;
        for (const engine::DeviceValue& item : mObject.Call(getter).AsList()) agreements.emplace_back(item.AsObject());
        return agreements;
    }
};

class VYXAgreementSigning : private VYXObject {
public:
    using Listener = Action<VYXException, VYXSigningFile>;

    static void requestStatus(Listener listener) {
        Service().Call("requestStatus", {Answering<VYXSigningFile>(listener)});
    }
    static void sign(Listener listener) { Service().Call("sign", {Answering<VYXSigningFile>(listener)}); }

private:
    static engine::DeviceObject Service() { return engine::DeviceBridge::Class("com.vyx.sdk.VYXAgreementSigning"); }
};
