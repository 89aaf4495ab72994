#pragma once

// The grid suite's banded table view over a data source: a table view whose
// columns are grouped under bands. The grid shows it as its columns; the
// row of band captions is not drawn.

#include "platform/dx/cxGrid.h"

class PLATFORM_API TcxGridDBBandedTableView : public TcxGridDBTableView {
public:
    explicit TcxGridDBBandedTableView(TComponent* AOwner) : TcxGridDBTableView(AOwner) {}
};
