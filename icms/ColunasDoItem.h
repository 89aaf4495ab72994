#pragma once

// The columns of the item table, one row each with every fact about it:
// the group form writes its update statements, display formats and the
// defaults of a new item from them, and the editor reads the defaults it
// restores. A new item column is one row here and its column, with its
// default, in the item table's SQL file (both checked against each other);
// shown in the editor, its member and layout row; copied, three places of
// the copy form; printed, five of the conference report: the twelve places
// are listed in icms/README.md.

#include "platform/rtl/Variant.h"

#include <span>
#include <string_view>
#include <variant>

struct TColunaItem {
    const char* nome = nullptr;
    // For a number column; none leaves the field's own.
    const char* formato = nullptr;
    // What a new item starts with; none leaves the column empty.
    std::variant<std::monostate, int, const char*> padrao{};
    // By the parameter of the column's own name unless an expression is given.
    const char* valorInsercao = nullptr;
    const char* valorAlteracao = nullptr;
    // Set after every other column by the modify statement.
    bool fimDaAlteracao = false;
};

// In the order of the insert statement.
std::span<const TColunaItem> ColunasDoItem();
// The column of that name, in any letter case; nullptr for none.
const TColunaItem* ColunaDoItem(std::string_view nome);
bool TemPadrao(const TColunaItem& coluna);
Variant ValorPadrao(const TColunaItem& coluna);
