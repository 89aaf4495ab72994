#pragma once

// The system clipboard, as text.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"

#include <string>

class PLATFORM_API TClipboard : public TObject {
public:
    std::string AsText() const;
    void SetAsText(const std::string& text);
    void Clear();
};

PLATFORM_API TClipboard* Clipboard();
