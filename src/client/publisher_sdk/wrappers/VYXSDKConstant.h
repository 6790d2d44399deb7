#pragma once

#include <string_view>

#include "platform/base/Fields.h"

/// The enumerations of the publisher's SDK. The device's side numbers them the same way.
struct VYXSDKConstant {
    enum class VYXIDC { SND, TW, SG, EU };
    enum class VYXLoginType {
        NONE,
        GUEST,
        GOOGLE_PLAY,
        VYX,
        Email,
        FACEBOOK,
        PHONE_NO,
        WECHAT,
        AMAZON,
        VK,
        TWITTER,
        LINE,
        INSTAGRAM,
        VYX_PASSPORT,
        GAMECENTER,
    };
    /// Whether an account belongs to a platform already (`ChangeAccount`) or would be created for it.
    enum class AccountState { CreateAccount, ChangeAccount };
    enum class GuestBindState { NONE, BIND_CURRENT_DEVICE, BIND_NO_CURRENT_DEVICE };
    /// Who may not buy now: the account, the device, both, or nobody more this period.
    enum class VYXPaymentPurchaseLimitation {
        VYXPaymentPurchaseLimitationNone,
        VYXPaymentPurchaseLimitationUser,
        VYXPaymentPurchaseLimitationDevice,
        VYXPaymentPurchaseLimitationBoth,
        VYXPaymentPurchaseLimitationRunOutOfQuota,
    };
    /// Passed to the device's side by name.
    enum class Currency {
        USD,
        RMB,
        EUR,
        TWD,
        BRL,
        MXN,
        THB,
        RUB,
        JPY,
        KRW,
        IDR,
        VND,
        AED,
        QAR,
        EGP,
        INR,
        SGD,
        CAD,
        GBP,
        AUD,
        MOP,
        PHP,
        COP,
        MYR,
    };
    /// A set of plain translations, or of named ones.
    enum class VYXTranslationType { NORMAL, NAME };

    /// The enumerator's name, as the device's side knows it.
    template <class Enum>
    static std::string_view NameOf(Enum value) {
        for (const auto& entry : EnumNames(value)) {
            if (entry.value == value) return entry.name;
        }
        return "?";
    }
};

ENUM_NAMES(VYXSDKConstant::VYXPaymentPurchaseLimitation, VYXPaymentPurchaseLimitationNone,
           VYXPaymentPurchaseLimitationUser, VYXPaymentPurchaseLimitationDevice, VYXPaymentPurchaseLimitationBoth,
           VYXPaymentPurchaseLimitationRunOutOfQuota);
ENUM_NAMES(VYXSDKConstant::Currency, USD, RMB, EUR, TWD, BRL, MXN, THB, RUB, JPY, KRW, IDR, VND, AED, QAR, EGP, INR,
           SGD, CAD, GBP, AUD, MOP, PHP, COP, MYR);

using VYXLoginType = VYXSDKConstant::VYXLoginType;
