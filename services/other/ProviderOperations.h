#pragma once

// The seven generic operations of the data-provider interface that the
// look-up services' port types carry before their own operations, on the
// platform's self-describing variant value.

#include "platform/soap/DataContract.h"

#include <algorithm>
#include <array>
#include <cstddef>

inline constexpr TParamInfo AS_ApplyUpdatesParams[] = {
    {"ProviderName", TypeInfoOf<xs_string>()},
    {"Delta", TypeInfoOf<xs_anyType>(), xoNone, TParamMode::InReference},
    {"MaxErrors", TypeInfoOf<xs_int>()},
    {"OwnerData", TypeInfoOf<xs_anyType>(), xoNone, TParamMode::InOut},
    {"ErrorCount", TypeInfoOf<xs_int>(), xoNone, TParamMode::Out},
};
inline constexpr TParamInfo AS_GetRecordsParams[] = {
    {"ProviderName", TypeInfoOf<xs_string>()},
    {"Count", TypeInfoOf<xs_int>()},
    {"Options", TypeInfoOf<xs_int>()},
    {"CommandText", TypeInfoOf<xs_string>()},
    {"Params", TypeInfoOf<xs_anyType>(), xoNone, TParamMode::InOut},
    {"OwnerData", TypeInfoOf<xs_anyType>(), xoNone, TParamMode::InOut},
    {"RecsOut", TypeInfoOf<xs_int>(), xoNone, TParamMode::Out},
};
inline constexpr TParamInfo AS_DataRequestParams[] = {
    {"ProviderName", TypeInfoOf<xs_string>()},
    {"Data", TypeInfoOf<xs_anyType>(), xoNone, TParamMode::InReference},
};
inline constexpr TParamInfo AS_GetParamsParams[] = {
    {"ProviderName", TypeInfoOf<xs_string>()},
    {"OwnerData", TypeInfoOf<xs_anyType>(), xoNone, TParamMode::InOut},
};
inline constexpr TParamInfo AS_RowRequestParams[] = {
    {"ProviderName", TypeInfoOf<xs_string>()},
    {"Row", TypeInfoOf<xs_anyType>(), xoNone, TParamMode::InReference},
    {"RequestType", TypeInfoOf<xs_int>()},
    {"OwnerData", TypeInfoOf<xs_anyType>(), xoNone, TParamMode::InOut},
};
inline constexpr TParamInfo AS_ExecuteParams[] = {
    {"ProviderName", TypeInfoOf<xs_string>()},
    {"CommandText", TypeInfoOf<xs_string>()},
    {"Params", TypeInfoOf<xs_anyType>(), xoNone, TParamMode::InOut},
    {"OwnerData", TypeInfoOf<xs_anyType>(), xoNone, TParamMode::InOut},
};

inline constexpr TMethodInfo ProviderOperations[] = {
    {"AS_ApplyUpdates", AS_ApplyUpdatesParams, TypeInfoOf<xs_anyType>()},
    {"AS_GetRecords", AS_GetRecordsParams, TypeInfoOf<xs_anyType>()},
    {"AS_DataRequest", AS_DataRequestParams, TypeInfoOf<xs_anyType>()},
    {"AS_GetProviderNames", {}, TypeInfoOf<xs_anyType>()},
    {"AS_GetParams", AS_GetParamsParams, TypeInfoOf<xs_anyType>()},
    {"AS_RowRequest", AS_RowRequestParams, TypeInfoOf<xs_anyType>()},
    {"AS_Execute", AS_ExecuteParams, nullptr},
};

// A look-up port type's operations: the provider's, then its own.
template <std::size_t N> constexpr std::array<TMethodInfo, std::size(ProviderOperations) + N> WithProviderOperations(
    const TMethodInfo (&own)[N]) {
    std::array<TMethodInfo, std::size(ProviderOperations) + N> methods{};
    std::ranges::copy(own, std::ranges::copy(ProviderOperations, methods.begin()).out);
    return methods;
}
