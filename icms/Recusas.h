#pragma once

// How the tax-group forms refuse a value: a message, the cursor put in the
// field concerned when it can take the focus, and a silent end. Which comes
// first is part of the refusal: a cursor moved before the message runs the
// exit of the field it leaves first. And the two tests of an empty column.

#include "platform/db/DB.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Dialogs.h"

#include <string>

// The cursor goes to the control when it can take the focus.
void FocaSePuder(TWinControl* controle);
// The cursor first, then the message: an exit refusing what its own field
// holds.
[[noreturn]] void RecusaNoCampo(const std::string& mensagem, TMsgDlgType tipo, TWinControl* campo);
// The message first, then the cursor (none when campo is null): a check of
// the whole row, on saving it.
[[noreturn]] void RecusaEFoca(const std::string& mensagem, TMsgDlgType tipo, TWinControl* campo = nullptr);
// The caller has shown the message (and cleared what it names): only the
// cursor and the silent end.
[[noreturn]] void VoltaAoCampo(TWinControl& campo);

// The column holds no text; spaces are text.
bool Vazio(TDataSet& linha, const char* coluna);
// The column holds no text but spaces.
bool EmBranco(TDataSet& linha, const char* coluna);
// The control shows no text; spaces are text.
bool Vazio(const TControl* controle);
