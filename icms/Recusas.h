#pragma once

// How the tax-group forms refuse a value. Every refusal of theirs goes
// through one of five ways: RecusaNoCampo, the two RecusaEFoca,
// RecusaNaPagina and VoltaAoCampo. Each shows a message (VoltaAoCampo's
// comes from another routine), puts the cursor in the field concerned or in
// none, and ends silently. Which comes first is part of the refusal: a
// cursor moved before the message runs the exit of the field it leaves
// first; one moved after it brings forward the pages its field lies on, as
// the user's pick of their tabs does. The file also holds the three
// routines those ways use to bring pages forward and give the cursor, and
// the three tests of an empty value.

#include "platform/db/DB.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Dialogs.h"

#include <initializer_list>
#include <string>

class TTabSheet;

// The control gets the focus when it can take it.
void FocaSePuder(TWinControl* controle);
// The pages the control lies on (itself, when a page) come forward,
// outermost first.
void MostraPaginas(TControl* controle);
// Those pages come forward, then the control gets the focus when it can
// take it.
void MostraEFoca(TWinControl* controle);
// The cursor first, then the message: an exit refusing what its own field
// holds. Its field is on the page in front, unless the exit runs while the
// user is elsewhere (the editor's opening): no page comes forward.
[[noreturn]] void RecusaNoCampo(const std::string& mensagem, TMsgDlgType tipo, TWinControl* campo);
// The message first, then the cursor (none when campo is null): a check of
// the whole row, on saving it, or a refusal that names no field.
[[noreturn]] void RecusaEFoca(const std::string& mensagem, TMsgDlgType tipo, TWinControl* campo = nullptr);
// The same, the cursor in the first of the fields (null ones passed over)
// that could take it once its pages came forward; when none could (a field
// locked, filled by the look-up button beside it, which takes no focus),
// the cursor is in no field, so the next key changes none.
[[noreturn]] void RecusaEFoca(const std::string& mensagem, TMsgDlgType tipo,
                              std::initializer_list<TWinControl*> campos);
// The message first, then the page it names comes forward; a field of
// another page keeps no cursor: a refusal that names a page and no field.
[[noreturn]] void RecusaNaPagina(const std::string& mensagem, TMsgDlgType tipo, TTabSheet& pagina);
// Another routine has shown the message: only the cursor and the silent end.
[[noreturn]] void VoltaAoCampo(TWinControl& campo);

// The column holds no text; spaces are text.
bool Vazio(TDataSet& linha, const char* coluna);
// The column holds no text but spaces.
bool EmBranco(TDataSet& linha, const char* coluna);
// The control shows no text; spaces are text.
bool Vazio(const TControl* controle);
