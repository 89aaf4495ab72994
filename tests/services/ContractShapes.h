#pragma once

// What the binding tests compare a registered contract with.

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline const std::string ArraysURI = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

inline std::string ContractURI(std::string_view clrName) {
    return "http://schemas.datacontract.org/2004/07/" + std::string(clrName);
}

inline constexpr std::uint8_t Opt = xoOptional;
inline constexpr std::uint8_t OptNil = xoOptional | xoNillable;
inline constexpr std::uint8_t Req = xoNone;
inline constexpr std::uint8_t ReqNil = xoNillable;

struct ElementRow {
    std::string_view name;
    const TTypeInfo* type;
    std::uint8_t marks;
};

struct ContractShape {
    const TTypeInfo* contract;
    std::string_view xmlName;
    std::string_view clrNamespace;
    std::vector<ElementRow> elements;
};

// A contract of a binding that counts its own destruction.
template <class Contract> class Counted : public Contract {
public:
    explicit Counted(int& freed) : freed_(freed) {}
    ~Counted() override { ++freed_; }

private:
    int& freed_;
};
