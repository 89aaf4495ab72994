/*
 * Tests for TcxStyleRepository: creating styles and sheets, finding them by name regardless of
 * case, refusing duplicate names, and how a sheet's named slots follow the styles put into them.
 */
#include "platform/dx/cxStyles.h"

#include <gtest/gtest.h>

namespace {

class StyleRepositoryTest : public ::testing::Test {
protected:
    TcxStyleRepository repository{nullptr};
};

TEST_F(StyleRepositoryTest, StylesAndSheetsAreFoundByName) {
    TcxStyle* style = repository.CreateStyle("cxStyle1");
    style->SetColor(clBtnFace);
    style->Font().SetStyle(fsBold);
    TcxStyleSheet* sheet = repository.CreateStyleSheet("Default", "Windows Standard");
    sheet->SetStyle("Header", style);

    EXPECT_EQ(repository.FindStyle("CXSTYLE1"), style);
    EXPECT_EQ(repository.FindStyleSheet("default"), sheet);
    EXPECT_EQ(repository.FindStyle("Default"), nullptr) << "a sheet is no style";
    EXPECT_EQ(sheet->Caption(), "Windows Standard");
    EXPECT_EQ(sheet->Style("Header")->Color(), clBtnFace);
    EXPECT_EQ(sheet->Style("Content"), nullptr);
}

TEST_F(StyleRepositoryTest, DuplicateNameIsRefusedAndNotKept) {
    repository.CreateStyle("cxStyle1");
    EXPECT_THROW(repository.CreateStyle("CXSTYLE1"), EComponentError);
    // The refused creation leaves nothing behind, so the repository still holds only the first
    // style.
    EXPECT_EQ(repository.ComponentCount(), 1);
}

TEST_F(StyleRepositoryTest, FreedStyleLeavesTheSheets) {
    TcxStyle* style = repository.CreateStyle("cxStyle1");
    TcxStyleSheet* sheet = repository.CreateStyleSheet("Default", "Windows Standard");
    sheet->SetStyle("Footer", style);
    // The style is deleted directly rather than through the repository, and the sheet's slot that
    // pointed to it must still be cleared.
    delete style;
    EXPECT_EQ(sheet->Style("Footer"), nullptr);
}

TEST_F(StyleRepositoryTest, SheetTakesOnlyItsOwnRepositorysStyles) {
    TcxStyleRepository other(nullptr);
    TcxStyleSheet* sheet = repository.CreateStyleSheet("Default", "Windows Standard");
    // The style comes from the other repository, so the sheet refuses it with an Exception.
    EXPECT_THROW(sheet->SetStyle("Header", other.CreateStyle("cxStyle1")), Exception);
}

}  // namespace
