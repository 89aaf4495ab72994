#pragma once

// How the tax-group forms refuse a value: a message, the cursor put in the
// field concerned, and a silent end. A refusal after its message brings
// forward the pages the field lies on, as the user's pick of their tabs
// does, so the user never has to look for the field refused. Which comes
// first is
// part of the refusal: a cursor moved before the message runs the exit of
// the field it leaves first. And the two tests of an empty column.

#include "platform/db/DB.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Dialogs.h"

#include <initializer_list>
#include <string>

// The control gets the focus when it can take it.
void FocaSePuder(TWinControl* controle);
// The pages the control lies on come forward, outermost first, then the
// control gets the focus when it can take it.
void MostraEFoca(TWinControl* controle);
// The cursor first, then the message: an exit refusing what its own field
// holds. Its field is on the page in front, unless the exit runs while the
// user is elsewhere (the editor's opening): no page comes forward.
[[noreturn]] void RecusaNoCampo(const std::string& mensagem, TMsgDlgType tipo, TWinControl* campo);
// The message first, then the cursor (none when campo is null): a check of
// the whole row, on saving it, or a refusal that names no field.
[[noreturn]] void RecusaEFoca(const std::string& mensagem, TMsgDlgType tipo, TWinControl* campo = nullptr);
// The same, the cursor in the first of the fields (null ones passed over)
// that could take it once its pages came forward.
[[noreturn]] void RecusaEFoca(const std::string& mensagem, TMsgDlgType tipo,
                              std::initializer_list<TWinControl*> campos);
// Another routine has shown the message: only the cursor and the silent end.
[[noreturn]] void VoltaAoCampo(TWinControl& campo);

// The column holds no text; spaces are text.
bool Vazio(TDataSet& linha, const char* coluna);
// The column holds no text but spaces.
bool EmBranco(TDataSet& linha, const char* coluna);
// The control shows no text; spaces are text.
bool Vazio(const TControl* controle);
