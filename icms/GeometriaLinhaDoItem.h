#pragma once

// Where the row editors of an item's lists (aggregated taxes, products)
// place a row's parts: the label above its field, the magnifier beside a
// code and its description after it.

#include "framework/ConstrutorDeLayout.h"

inline constexpr layout::TGeometria kGeometriaLinhaDoItem{
    .rotuloDy = -16,
    .unidadeDy = 4,
    .botaoLupa = true,
    .botaoDy = -1,
    .botaoLargura = 23,
    .botaoAltura = 23,
    .descricaoDx = 5,
    .descricaoDy = 4,
    .descricaoAltura = 13,
};
