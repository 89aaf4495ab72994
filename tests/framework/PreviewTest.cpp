#include "framework/U_Preview.h"
#include "platform/report/ppReport.h"
#include "tests/framework/LibraryForms.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowInput.h"

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

// Rows of a tax-group list, enough for several pages.
class GroupRows : public IppRowSource {
public:
    void First() override { row_ = 1; }
    bool Eof() const override { return row_ > kRows; }
    void Next() override { ++row_; }
    std::string DisplayText(const std::string& field) const override {
        static const char* const states[] = {"MS", "SP", "PR", "MT", "GO", "RJ", "MG", "SC"};
        if (field == "CODIGO") return std::to_string(row_);
        if (field == "DESCRICAO") return "Grupo de tributação " + std::to_string(row_) + " - operações internas";
        if (field == "UF") return states[row_ % 8];
        return std::to_string(7 + row_ % 12) + ",00";
    }
    std::string AsString(const std::string& field) const override { return DisplayText(field); }

    static constexpr int kRows = 260;

private:
    int row_ = 1;
};

class Preview : public LibraryForms {
protected:
    void SetUp() override {
        LibraryForms::SetUp();
        report_ = new TppReport(application_.get());
        pipeline_ = new TppBDEPipeline(application_.get());
        pipeline_->SetRowSource(&rows_);
        report_->SetDataPipeline(pipeline_);
        report_->PrinterSetup().DocumentName = "Grupos ICMS";
        report_->BeforePrint = [this](TObject*) { ++generations_; };

        TppBand* header = report_->HeaderBand();
        header->SetHeight(24);
        Label(header, "Relação de Grupos ICMS", {0, 2, 197, 7}, 14, true, taLeftJustify);
        Label(header, "Página gerada pelo sistema", {97, 4, 100, 5}, 8, false, taRightJustify);
        Line(header, 11);
        const std::vector<std::pair<const char*, double>> titles{
            {"Código", 0}, {"Descrição", 18}, {"UF", 140}, {"Alíquota", 170}};
        for (const auto& [title, left] : titles) Label(header, title, {left, 15, 25, 5}, 9, true, taLeftJustify);
        Line(header, 21.5);

        TppBand* detail = report_->DetailBand();
        detail->SetHeight(5);
        Field(detail, "CODIGO", {0, 0.5, 14, 4}, taRightJustify);
        Field(detail, "DESCRICAO", {18, 0.5, 115, 4}, taLeftJustify);
        Field(detail, "UF", {140, 0.5, 12, 4}, taLeftJustify);
        Field(detail, "ALIQUOTA", {170, 0.5, 20, 4}, taRightJustify);

        preview_ = new TF_Preview(application_.get());
    }

    void TearDown() override {
        delete preview_;
        LibraryForms::TearDown();
    }

    struct Box {
        double left, top, width, height;
    };

    static void Label(TppBand* band, const char* caption, Box box, double size, bool bold, TAlignment alignment) {
        auto* label = new TppLabel(band);
        label->SetCaption(caption);
        label->SetBounds(box.left, box.top, box.width, box.height);
        label->Font().Size = size;
        label->Font().Bold = bold;
        label->SetAlignment(alignment);
    }

    static void Line(TppBand* band, double top) {
        auto* line = new TppLine(band);
        line->SetBounds(0, top, 197, 1);
    }

    void Field(TppBand* band, const char* field, Box box, TAlignment alignment) {
        auto* text = new TppDBText(band);
        text->SetDataPipeline(pipeline_);
        text->SetDataField(field);
        text->SetBounds(box.left, box.top, box.width, box.height);
        text->Font().Size = 9;
        text->SetAlignment(alignment);
    }

    // Runs the action with the preview on screen, maximised, the page box
    // focused.
    void WhileShown(const std::function<void()>& action) {
        VclScript::OnModalForm([&](TCustomForm&) {
            ProcessEvents();
            action();
        });
        preview_->Execute(report_);
    }

    int Page() const { return preview_->ppViewer1->AbsolutePageNo(); }
    int LastPage() const { return preview_->ppViewer1->AbsolutePageCount(); }
    TControlScrollBar& V() const { return preview_->ppViewer1->ScrollBox()->VertScrollBar(); }
    int Bottom() const { return V().Range() - preview_->ppViewer1->ScrollBox()->ClientHeight(); }

    void ChooseZoom(const std::string& item) { WindowChooseInList(preview_->AdrockComboBox1, item); }

    GroupRows rows_;
    TppReport* report_ = nullptr;
    TppBDEPipeline* pipeline_ = nullptr;
    TF_Preview* preview_ = nullptr;
    int generations_ = 0;
};

TEST_F(Preview, TheReportIsGeneratedOncePerShowing) {
    for (int showing = 1; showing <= 2; ++showing) {
        WhileShown([&] {
            EXPECT_TRUE(preview_->NumEdit1->Focused()) << "the page box is first in tab order";
            preview_->AdrockComboBox1->SetFocus();
            preview_->NumEdit1->SetFocus();
            EXPECT_EQ(generations_, showing);
        });
    }
    EXPECT_GT(LastPage(), 3);
}

TEST_F(Preview, TypingAPageAndEnterShowsIt) {
    WhileShown([&] {
        EXPECT_EQ(Page(), 1);
        KeyboardType("3");
        KeyboardKey(Qt::Key_Return);
        EXPECT_EQ(Page(), 3);
        EXPECT_EQ(preview_->L_Status->Caption(), "Página 3 de " + std::to_string(LastPage()));
        KeyboardType("99");
        KeyboardKey(Qt::Key_Return);
        EXPECT_EQ(Page(), LastPage());
        EXPECT_DOUBLE_EQ(preview_->NumEdit1->Value(), LastPage());
        EXPECT_EQ(VclScript::BeepCount(), 0) << "Enter is the box's own key";
    });
}

// Whatever the user types and however, the box ends showing the page shown:
// a page past the last one on the last page too, and after Ctrl+A what is
// typed replaces the whole box.
TEST_F(Preview, ThePageBoxShowsThePageShown) {
    struct PageCase {
        const char* name;
        std::function<void()> keys;  // from page 1, the box's number selected
        bool fromLastPage;
        int page;  // 0: the last
    };
    const auto enter = [](const char* typed) {
        KeyboardType(typed);
        KeyboardKey(Qt::Key_Return);
    };
    const PageCase cases[] = {
        {"a page past the last, on the last", [&] { enter("9"); }, true, 0},
        {"a page past the last", [&] { enter("99"); }, false, 0},
        {"Ctrl+A selects the page typed before",
         [&] {
             KeyboardType("2");
             KeyboardKey(Qt::Key_A, Qt::ControlModifier);
             enter("3");
         },
         false, 3},
        {"Ctrl+A after a page turn",
         [&] {
             enter("2");
             KeyboardKey(Qt::Key_A, Qt::ControlModifier);
             enter("1");
         },
         false, 1},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        WhileShown([&] {
            if (c.fromLastPage) WindowClick(preview_->SpeedButton6);
            WindowClick(preview_->NumEdit1);
            const int beeps = VclScript::BeepCount();
            c.keys();
            const int page = c.page == 0 ? LastPage() : c.page;
            EXPECT_EQ(Page(), page);
            EXPECT_EQ(preview_->NumEdit1->Text(), std::to_string(page));
            EXPECT_EQ(VclScript::BeepCount(), beeps);
        });
    }
}

TEST_F(Preview, PagingButtonsUpdateTheBox) {
    WhileShown([&] {
        const int last = LastPage();
        const std::vector<std::pair<TSpeedButton*, int>> clicks{{preview_->SpeedButton5, 2},
                                                                {preview_->SpeedButton6, last},
                                                                {preview_->SpeedButton4, last - 1},
                                                                {preview_->SpeedButton3, 1}};
        for (const auto& [button, page] : clicks) {
            WindowClick(button);
            EXPECT_EQ(Page(), page) << button->Hint();
            EXPECT_DOUBLE_EQ(preview_->NumEdit1->Value(), page) << button->Hint();
        }
    });
}

TEST_F(Preview, CtrlEndAndCtrlHomeJumpWhileEndAndHomeOnlyScroll) {
    WhileShown([&] {
        ASSERT_GT(Bottom(), 0) << "at page width a page is taller than the box";
        KeyboardKey(Qt::Key_End);
        EXPECT_EQ(Page(), 1);
        EXPECT_EQ(V().Position(), Bottom());
        KeyboardKey(Qt::Key_Home);
        EXPECT_EQ(Page(), 1);
        EXPECT_EQ(V().Position(), 0);
        KeyboardKey(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(Page(), LastPage());
        KeyboardKey(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(Page(), 1);
    });
}

TEST_F(Preview, PageDownScrollsToTheBottomThenTurnsThePageButNeverPastTheLast) {
    WhileShown([&] {
        KeyboardKey(Qt::Key_PageDown);
        EXPECT_EQ(V().Position(), 10 * V().Increment());
        while (V().Position() != Bottom()) KeyboardKey(Qt::Key_PageDown);
        EXPECT_EQ(Page(), 1);
        KeyboardKey(Qt::Key_PageDown);
        EXPECT_EQ(Page(), 2);
        EXPECT_EQ(V().Position(), 0);
        KeyboardKey(Qt::Key_PageUp);
        EXPECT_EQ(Page(), 1);
        EXPECT_EQ(V().Position(), Bottom()) << "back to the bottom of the page before";

        KeyboardKey(Qt::Key_End, Qt::ControlModifier);
        KeyboardKey(Qt::Key_End);
        KeyboardKey(Qt::Key_PageDown);
        EXPECT_EQ(Page(), LastPage());
    });
}

// At normal size, one press at a time as the window system sends them:
// page 1 down to its bottom, the turn to the top of page 2, then page 2
// down to its footer; the bar on screen and the sheet follow every press.
TEST_F(Preview, PageDownWalksPageAfterPageToItsFooterAtNormalSize) {
    WhileShown([&] {
        ChooseZoom("Tamanho Normal");
        QWidget* box = preview_->NumEdit1->Widget();
        WindowKey(box, Qt::Key_Home, Qt::ControlModifier);
        const int range = V().Range();
        const int step = 10 * V().Increment();
        ASSERT_GT(Bottom(), step) << "a page takes several presses";
        std::vector<std::pair<int, int>> expected;  // page, position
        for (int page = 1; page <= 2; ++page)
            for (int position = 0;; position = std::min(position + step, Bottom())) {
                expected.emplace_back(page, position);
                if (position == Bottom()) break;
            }
        const auto& area = *static_cast<QScrollArea*>(preview_->ppViewer1->ScrollBox()->Widget());
        for (std::size_t press = 1; press < expected.size(); ++press) {
            WindowKey(box, Qt::Key_PageDown);
            ProcessEvents();
            const auto [page, position] = expected[press];
            EXPECT_EQ(Page(), page) << "press " << press;
            EXPECT_EQ(preview_->L_Status->Caption(),
                      "Página " + std::to_string(page) + " de " + std::to_string(LastPage()))
                << "press " << press;
            EXPECT_EQ(V().Position(), position) << "press " << press;
            EXPECT_EQ(V().Range(), range) << "press " << press;
            EXPECT_EQ(area.verticalScrollBar()->maximum(), Bottom()) << "press " << press;
            EXPECT_EQ(area.widget()->y(), -position) << "press " << press;
        }
        EXPECT_EQ(expected.back(), std::make_pair(2, Bottom()));
    });
}

TEST_F(Preview, APageShorterThanTheBoxTurnsWithEveryPageDown) {
    WhileShown([&] {
        ChooseZoom("50%");
        EXPECT_LT(V().Range(), preview_->ppViewer1->ScrollBox()->ClientHeight()) << "the page fits the box";
        KeyboardKey(Qt::Key_PageDown);
        KeyboardKey(Qt::Key_PageDown);
        EXPECT_EQ(Page(), 3);
    });
}

TEST_F(Preview, NormalSizeIsAHundredPercentAndTheFocusGoesBackToThePageBox) {
    WhileShown([&] {
        const double pageWidth = preview_->ppViewer1->CalculatedZoom();
        ChooseZoom("Tamanho Normal");
        const double normal = preview_->ppViewer1->CalculatedZoom();
        const int normalRange = V().Range();
        EXPECT_TRUE(preview_->NumEdit1->Focused());
        ChooseZoom("50%");
        EXPECT_DOUBLE_EQ(preview_->ppViewer1->CalculatedZoom(), 50);
        ChooseZoom("100%");
        EXPECT_DOUBLE_EQ(preview_->ppViewer1->CalculatedZoom(), normal);
        EXPECT_EQ(V().Range(), normalRange);
        EXPECT_DOUBLE_EQ(normal, 100);
        EXPECT_NE(pageWidth, normal);
    });
}

TEST_F(Preview, PopupShortcutsFocusPrintAndClose) {
    QTemporaryDir folder;
    setenv("TULVA_PDF_DIR", folder.path().toLocal8Bit().constData(), 1);
    bool stillOpen = false;
    WhileShown([&] {
        KeyboardKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(preview_->AdrockComboBox1->Focused());
        KeyboardKey(Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(preview_->NumEdit1->Focused());
        KeyboardKey(Qt::Key_P, Qt::ControlModifier);
        stillOpen = preview_->Visible();
        KeyboardKey(Qt::Key_Escape);
    });
    unsetenv("TULVA_PDF_DIR");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(preview_->ModalResult(), mrCancel);
    EXPECT_TRUE(QDir(folder.path()).exists(QStringLiteral("Grupos ICMS.pdf")));
    EXPECT_EQ(generations_, 1) << "printing sends the pages shown";
}

// The picture shows the second page, white on the desk, with its printed
// lines, the status and every control of the bar; a blank one shows none of
// them.
TEST_F(Preview, PictureOfAReportOfSeveralPages) {
    WhileShown([&] {
        WindowClick(preview_->SpeedButton5);
        const std::string path = ScreenshotPath("preview");
        ASSERT_TRUE(VclScript::SaveImage(*preview_, path));
        const QWidget& window = *preview_->Widget();
        const QRect desk = AreaIn(window, *preview_->ppViewer1->ScrollBox()->Widget());
        // Each detail line is 5 mm high: at page width more than thirty show.
        const auto missing = [&](const QImage& picture) {
            std::vector<std::string> absent;
            if (Share(picture, desk, Qt::white) < 0.5) absent.push_back("the page");
            const int lines = InkedLines(picture, desk, Qt::black);
            if (lines < 30) absent.push_back("the printed lines (" + std::to_string(lines) + ")");
            if (InkedLines(picture, AreaIn(window, *preview_->L_Status->Widget()),
                           preview_->L_Status->Widget()->palette().color(QPalette::WindowText)) != 1)
                absent.push_back("the status");
            for (TControl* control : std::initializer_list<TControl*>{
                     preview_->B_Sair, preview_->B_Imprime, preview_->SpeedButton3, preview_->SpeedButton4,
                     preview_->NumEdit1, preview_->SpeedButton5, preview_->SpeedButton6, preview_->AdrockComboBox1})
                if (!Drawn(picture, AreaIn(window, *control->Widget()))) absent.push_back(control->Name());
            return absent;
        };
        EXPECT_THAT(missing(SavedPicture(path)), ::testing::IsEmpty());
        EXPECT_EQ(missing(BlankPicture(window.size())).size(), 11u);
    });
}

}  // namespace
}  // namespace tulva::testing
