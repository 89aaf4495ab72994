// The tax-group list and the group form as the user meets them: groups
// added, changed and deleted through the list's buttons.

#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"

#include <gmock/gmock.h>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;

class GrupoIcms : public IcmsForms {};

TEST_F(GrupoIcms, TheListShowsTheGroupsByCode) {
    TF_Grupo_Icms& browse = OpenBrowse();
    EXPECT_TRUE(browse.Visible());
    EXPECT_EQ(browse.Caption(), "Grupo Icms");
    EXPECT_THAT(Column(*browse.Q_Grupo_Icms, "CODIGO_GRUPO_ICMS"), ElementsAre("100", "200", "300"));
    EXPECT_TRUE(browse.B_Print->Enabled());
    EXPECT_FALSE(browse.Permisses1->Visible());
    EXPECT_TRUE(VclScript::SaveImage(browse, ScreenshotPath("grupo_icms_lista")));
}

}  // namespace
}  // namespace tulva::testing
