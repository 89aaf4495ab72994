// The item editor of a tax group on the seeded ERP database.

#include "icms/U_Grupo_Icms_Item.h"
#include "tests/framework/LibraryForms.h"

#include <gtest/gtest.h>

#include <memory>

namespace tulva::testing {
namespace {

class GrupoIcmsItem : public LibraryForms {};

TEST_F(GrupoIcmsItem, TheGlobalDesignatesTheEditorWhileItLivesAndItsComponentsCarryTheirNames) {
    auto editor = std::make_unique<TF_Grupo_Icms_Item>(application_.get());
    EXPECT_EQ(F_Grupo_Icms_Item, editor.get());
    EXPECT_EQ(editor->Name(), "F_Grupo_Icms_Item");
    // The components the item validation and the row editors reach by name.
    for (const char* nome :
         {"DBEdit1", "dbcheckDescontaIcmsIsento", "edtAliquotaInternaDestino", "edtAliquotaInternaReducaoDestino",
          "edtAliquotaFundoPobreza", "edtAliquotaSimplesNacional", "edtReducaoSimplesNacional",
          "edtRetencaoSimplesNacional", "edtPresumidoSimplesNacional", "memObsSimplesNacional", "DBEdit_CODIGO_DAE",
          "TabSheet2", "PageControl1", "Q_ContaContabil", "DS_BeneficioFiscal", "Qr_BeneficioFiscal"})
        EXPECT_NE(editor->FindComponent(nome), nullptr) << nome;
    editor.reset();
    EXPECT_EQ(F_Grupo_Icms_Item, nullptr);
}

}  // namespace
}  // namespace tulva::testing
