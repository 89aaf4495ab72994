#pragma once

// How the row editors of an item's lists place their controls: labels,
// edits, texts and memos bound to one field of the editor's list, and the
// look-up button beside a code.

#include "platform/db/DB.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

#include <string>

TLabel* NovoRotulo(TCustomForm& form, const std::string& name, const std::string& caption, int left, int top);
TDBEdit* NovoCampo(TCustomForm& form, const std::string& name, TDataSource& source, const std::string& field, int left,
                   int top, int width);
TDBText* NovoTexto(TCustomForm& form, const std::string& name, TDataSource& source, const std::string& field, int left,
                   int top, int width);
TDBMemo* NovoMemo(TCustomForm& form, const std::string& name, TDataSource& source, const std::string& field, int left,
                  int top, int width, int height);
// The magnifier button that opens a code's look-up (F3 in the code clicks it).
TSpeedButton* NovoBotaoPesquisa(TCustomForm& form, const std::string& name, int left, int top);
