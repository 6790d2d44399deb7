#pragma once

#include <cstdint>

// The shapes of the core's callbacks. In an answer the first value is the result code. A list is a count followed by a
// pointer, and is valid only during the call.

namespace core_api {

/// A plain function that lets no exception out; the client makes one with `CoreCallback`. May be null.
template <class... Args>
using Callback = void (*)(Args...) noexcept;

}  // namespace core_api

using OnRespNotifyCallBack_Void = core_api::Callback<>;
using OnRespNotifyCallBack_Int = core_api::Callback<int>;
using OnRespNotifyCallBack_Int2 = core_api::Callback<int, int>;
using OnRespNotifyCallBack_Int3 = core_api::Callback<int, int, int>;
using OnRespNotifyCallBack_Int4 = core_api::Callback<int, int, int, int>;
using OnRespNotifyCallBack_UInt = core_api::Callback<uint32_t>;
using OnRespNotifyCallBack_UInt2 = core_api::Callback<int, uint32_t>;
using OnRespNotifyCallBack_Int64 = core_api::Callback<int64_t>;
using OnRespNotifyCallBack_2Int64 = core_api::Callback<int64_t, int64_t>;
using OnRespNotifyCallBack_3Int64 = core_api::Callback<int64_t, int64_t, int64_t>;
using OnRespNotifyCallBack_4Int64 = core_api::Callback<int64_t, int64_t, int64_t, int64_t>;
using OnRespNotifyCallBack_2Int64_Uint = core_api::Callback<int64_t, int64_t, uint32_t>;
using OnRespNotifyCallBack_Int64_2Int = core_api::Callback<int64_t, int, int>;
using OnRespNotifyCallBack_String = core_api::Callback<const char*>;
using OnRespNotifyCallBack_Int64_String = core_api::Callback<int64_t, const char*>;
/// The client's text for an English wording of the core's own, in the player's language; null to keep the English.
/// The text lasts until the next call.
using WordingSource = const char* (*)(const char* english) noexcept;
/// The guild, non-zero for its inner declaration, and the text.
using OnRespNotifyCallBack_Declaration = core_api::Callback<uint32_t, int, const char*>;

using OnRespNotifyCallBack_Array = core_api::Callback<int, const int*>;
using OnRespNotifyCallBack_IntArray = core_api::Callback<int, const int*>;
using OnRespNotifyCallBack_Int64Array = core_api::Callback<int, const int64_t*>;
using OnRespNotifyCallBack_2IntArray = core_api::Callback<int, int, const int*>;
using OnRespNotifyCallBack_3IntArray = core_api::Callback<int, int, int, const int*>;
using OnRespNotifyCallBack_4IntArray = core_api::Callback<int, int, int, int, const int*>;
using OnRespNotifyCallBack_Int64_IntArray = core_api::Callback<int64_t, int, const int*>;
using OnResultCallBack_Intpoint = core_api::Callback<int, const int*>;
using OnRecvStoreItemListCallBack = core_api::Callback<int, const int*>;

/// Player count, then the list.
using OnResultGetNeighborPointsCallback = core_api::Callback<int, int, const int*>;
/// The push switches, by server index.
using OnRespNotifyCallBack_PushList = core_api::Callback<int, const int*>;
/// Success (non-zero), then the push switches.
using OnRespNotifyCallBack_UpdatePushList = core_api::Callback<int, int, const int*>;

/// Buff id.
using OnBuffAddCallBack = core_api::Callback<int>;
using OnBuffRemoveCallBack = core_api::Callback<int>;
/// Resource type, new amount.
using OnResourcChangeDelegate = core_api::Callback<uint16_t, uint32_t>;
/// Red-point type, count.
using OnRedpointSyncCallBack = core_api::Callback<int, int>;
/// Mail type, mail id.
using OnMailChangeCallBack = core_api::Callback<int, uint32_t>;
