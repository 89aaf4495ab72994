// The group form as the user meets it: the group's code and description
// over the list of its items, the items added, changed, deleted and sorted.

#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"

#include <gmock/gmock.h>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;

class GrupoIcmsDetalhe : public IcmsForms {};

TEST_F(GrupoIcmsDetalhe, ShowsTheGroupOverItsItems) {
    bool shown = false;
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        shown = true;
        EXPECT_EQ(form.DBEdit1->Text(), "200");
        EXPECT_EQ(form.DBEdit2->Text(), "Carnes bovinas");
        EXPECT_THAT(Column(*form.Q_Item_Grupo_Icms, "DESTINO"), ElementsAre("DE", "DE", "DE", "DE", "SP"));
        EXPECT_EQ(form.plano_contas_unificado, 1);
        EXPECT_TRUE(VclScript::SaveImage(form, ScreenshotPath("grupo_icms_detalhe")));
    });
    EXPECT_TRUE(shown);
    EXPECT_THAT(Messages(), ElementsAre());
}

}  // namespace
}  // namespace tulva::testing
