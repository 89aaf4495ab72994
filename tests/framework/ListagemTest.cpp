#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "platform/report/qrPreview.h"
#include "tests/framework/LibraryForms.h"
#include "tests/report/PdfText.h"
#include "tests/support/PrintSpooler.h"
#include "tests/support/WindowInput.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

struct ColumnSpec {
    const char* title;
    const char* field;
    int width;
    bool visible = true;
};

// What a test reads off either listing.
struct ListingView {
    TQuickRep* report;
    TQRBand* columnHeader;
    TQRBand* detail;
    TQRImage* logo;
    TQRLabel* title;
    std::array<TQRPrintable*, 4> rightFooter;  // QRLabel5, QRSysData1, QRLabel6, QRSysData2
};

struct ListingGeneration {
    const char* name;
    std::function<ListingView(TComponent* owner, TDBGrid* grid)> create;
    std::array<int, 4> footerLefts;
};

void PrintTo(const ListingGeneration& generation, std::ostream* os) { *os << generation.name; }

ListingView ViewOf(TF_Listagem* listing) {
    return {listing,
            listing->ColumnHeaderBand1,
            listing->DetailBand1,
            listing->QRImage1,
            listing->QRLabel1,
            {listing->QRLabel5, listing->QRSysData1, listing->QRLabel6, listing->QRSysData2}};
}

ListingView ViewOf(TF_Listagem5* listing) {
    return {listing,
            listing->ColumnHeaderBand1,
            listing->DetailBand1,
            listing->QRImage1,
            listing->QRLabel1,
            {listing->QRLabel5, listing->QRSysData1, listing->QRLabel6, listing->QRSysData2}};
}

const ListingGeneration kListingGenerations[] = {
    {"TF_Listagem",
     [](TComponent* owner, TDBGrid* grid) {
         auto* listing = new TF_Listagem(owner);
         listing->CriaRelatorio(grid);
         return ViewOf(listing);
     },
     {435, 496, 624, 676}},
    {"TF_Listagem5",
     [](TComponent* owner, TDBGrid* grid) {
         auto* listing = new TF_Listagem5(owner);
         listing->CriaRelatorio(grid);
         return ViewOf(listing);
     },
     {393, 451, 624, 672}},
};

// The printables of a band, in the order they were added.
template <class Printable> std::vector<Printable*> On(const TQRBand& band) {
    std::vector<Printable*> found;
    for (int i = 0; i < band.ComponentCount(); ++i)
        if (auto* printable = dynamic_cast<Printable*>(band.Components(i))) found.push_back(printable);
    return found;
}

std::vector<std::string> Titles(const TQRBand& columnHeader) {
    std::vector<std::string> titles;
    for (const TQRLabel* label : On<TQRLabel>(columnHeader)) titles.push_back(label->Caption());
    return titles;
}

std::vector<int> Lefts(const std::array<TQRPrintable*, 4>& items) {
    std::vector<int> lefts;
    for (const TQRPrintable* item : items) lefts.push_back(item->Left());
    return lefts;
}

// The companies of the ERP database under a data grid whose columns the test
// gives.
class Listing : public LibraryForms {
protected:
    void SetUp() override {
        LibraryForms::SetUp();
        AttachLibrary();
        query_ = new TQuery(application_.get());
        query_->SetDatabaseName("Data_Base");
        query_->SQL()->Add("select CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, RAMO_ATIVIDADE, UF from TULVA_FIS.EMPRESA");
        query_->SQL()->Add("order by CODIGO_EMPRESA");
        source_ = new TDataSource(application_.get());
        source_->SetDataSet(query_);
        grid_ = new TDBGrid(application_.get());
        grid_->SetDataSource(source_);
        query_->Open();
    }

    void TearDown() override {
        qrSetPreviewHook({});
        LibraryForms::TearDown();
    }

    void UseColumns(const std::vector<ColumnSpec>& specs) {
        for (const ColumnSpec& spec : specs) {
            TColumn* column = grid_->Columns().Add();
            column->SetFieldName(spec.field);
            column->Title().SetCaption(spec.title);
            column->SetWidth(spec.width);
            column->SetVisible(spec.visible);
        }
    }

    void StoreCompanyLogo(int width, int height) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        auto statement = host_->Prepare(
            "UPDATE TULVA_FIS.EMPRESA SET LOGOTIPO = :logo WHERE CODIGO_EMPRESA = TULVA.PKG_TULVA.GET_EMPRESA");
        statement->BindBlob("logo", png.toStdString());
        statement->Execute();
    }

    TQuery* query_ = nullptr;
    TDataSource* source_ = nullptr;
    TDBGrid* grid_ = nullptr;
};

class EitherListing : public Listing, public ::testing::WithParamInterface<ListingGeneration> {
protected:
    ListingView Create() { return GetParam().create(application_.get(), grid_); }
};

TEST_P(EitherListing, ColumnsThatFitPrintPortraitSideBySideWithTheFooterAsDesigned) {
    UseColumns({{"Código", "CODIGO_EMPRESA", 60}, {"Razão Social", "RAZAO_SOCIAL", 320}, {"UF", "UF", 30}});
    const ListingView listing = Create();
    EXPECT_EQ(listing.report->Page().Orientation(), poPortrait);
    EXPECT_EQ(listing.report->DataSet(), query_);
    EXPECT_EQ(Lefts(listing.rightFooter),
              std::vector<int>(GetParam().footerLefts.begin(), GetParam().footerLefts.end()));

    const auto titles = On<TQRLabel>(*listing.columnHeader);
    const auto fields = On<TQRDBText>(*listing.detail);
    ASSERT_EQ(titles.size(), 3u);
    ASSERT_EQ(fields.size(), 3u);
    const int lefts[] = {10, 80, 410};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(titles[i]->Left(), lefts[i]);
        EXPECT_EQ(fields[i]->Left(), lefts[i]);
        EXPECT_EQ(fields[i]->Width(), titles[i]->Width());
        EXPECT_FALSE(titles[i]->AutoSize());
        EXPECT_FALSE(fields[i]->AutoSize());
        EXPECT_TRUE(titles[i]->Transparent());
        EXPECT_TRUE(titles[i]->Font().Style() & fsBold);
        EXPECT_EQ(fields[i]->DataSet(), query_);
    }
    EXPECT_EQ(fields[1]->DataField(), "RAZAO_SOCIAL");
    delete listing.report;
}

TEST_P(EitherListing, TheFirstColumnTooWideForPortraitTurnsThePageOnceAndMovesTheFooterOnce) {
    UseColumns({{"Razão Social", "RAZAO_SOCIAL", 340},
                {"CNPJ", "CNPJ", 300},
                {"Código", "CODIGO_EMPRESA", 200},
                {"UF", "UF", 120}});
    const ListingView listing = Create();
    EXPECT_EQ(listing.report->Page().Orientation(), poLandscape);
    EXPECT_EQ(listing.detail->Width(), 1046) << "the band follows the landscape page";
    std::vector<int> moved;
    for (int left : GetParam().footerLefts) moved.push_back(left + 328);
    EXPECT_EQ(Lefts(listing.rightFooter), moved) << "moved once, not once per column";
    EXPECT_EQ(Titles(*listing.columnHeader), (std::vector<std::string>{"Razão Social", "CNPJ", "Código", "UF"}));
    delete listing.report;
}

TEST_P(EitherListing, AColumnTooWideEvenForLandscapeIsLeftOutAndANarrowerOneFollowsTheLastKept) {
    UseColumns({{"Razão Social", "RAZAO_SOCIAL", 400}, {"CNPJ", "CNPJ", 900}, {"UF", "UF", 40}});
    const ListingView listing = Create();
    EXPECT_EQ(listing.report->Page().Orientation(), poLandscape) << "the dropped column still turned the page";
    EXPECT_EQ(Titles(*listing.columnHeader), (std::vector<std::string>{"Razão Social", "UF"}));
    const auto fields = On<TQRDBText>(*listing.detail);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1]->DataField(), "UF");
    EXPECT_EQ(fields[1]->Left(), 420);
    delete listing.report;
}

TEST_P(EitherListing, AGridWithoutADataSetGivesAReportWithoutColumns) {
    UseColumns({{"Código", "CODIGO_EMPRESA", 60}});
    grid_->SetDataSource(nullptr);
    const ListingView listing = Create();
    EXPECT_EQ(listing.report->DataSet(), nullptr);
    EXPECT_TRUE(On<TQRPrintable>(*listing.columnHeader).empty());
    EXPECT_TRUE(On<TQRPrintable>(*listing.detail).empty());
    delete listing.report;
}

TEST_P(EitherListing, TheCompanyLogoReplacesTheStandByPictureOnceAReport) {
    UseColumns({{"Código", "CODIGO_EMPRESA", 60}});
    HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    const ListingView standBy = Create();
    const int standByWidth = standBy.logo->Picture().Bitmap().Width();
    standBy.report->PreviewModal();
    EXPECT_EQ(standBy.logo->Picture().Bitmap().Width(), standByWidth) << "no logo stored: the stand-by stays";
    EXPECT_GT(standByWidth, 0);
    delete standBy.report;

    StoreCompanyLogo(30, 10);
    const ListingView listing = Create();
    TakeSentSql();
    listing.report->PreviewModal();
    listing.report->PreviewModal();
    EXPECT_EQ(listing.logo->Picture().Bitmap().Width(), 30);
    EXPECT_EQ(listing.logo->Picture().Bitmap().Height(), 10);
    const auto sent = TakeSentSql();
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const std::string& sql) { return sql.find("SELECT LOGOTIPO") != std::string::npos; }),
              1)
        << "read once per report however often it prints";
    delete listing.report;
}

// The listing's "Imprimir" says what the spooler did with a job it did not
// print, or why a PDF took the printer's place: a spooler down or silent
// past the bound (set short here) is said so, never that there is no printer.
TEST_P(EitherListing, ItsPrintSaysWhatTheSpoolerDidOrWhyAPdfTookThePrintersPlace) {
    UseColumns({{"Código", "CODIGO_EMPRESA", 60}});
    unsetenv("TULVA_PDF_DIR");
    testsupport::PrintSpooler spooler("laser");
    using Fault = testsupport::SpoolerStandIn::Fault;
    testsupport::SpoolerStandIn standIn(spooler.Socket());
    const testsupport::SilentSpooler silent;
    const QTemporaryDir home;
    const std::string nowhere = home.filePath(QStringLiteral("no-spooler.sock")).toStdString();
    const std::string keptHome = getenv("HOME") ? getenv("HOME") : "";
    const std::string inPdf = "\" em vez de ir para a impressora: o spooler de impressão (";
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::string spooler;
        std::string told;  // a part of it; empty: nothing told
        bool printed = false;
    };
    const Case cases[] = {
        {"the queue printing", [] {}, spooler.Socket(), "", true},
        {"the queue holding every job", [&] { spooler.HoldJobs(); }, spooler.Socket(),
         "\" por ora: ela retém cada trabalho até que o liberem."},
        {"the spooler answering late", [&] { standIn.Set(Fault::SilentFromJob); }, standIn.Socket(),
         "\": o spooler de impressão (" + standIn.Socket() +
             ") não respondeu em 1,5 s, e o trabalho pode ter sido recebido; veja a fila antes de imprimir de novo.",
         true},
        {"the link dropped after the whole job", [&] { standIn.Set(Fault::DropAfterJob); }, standIn.Socket(),
         "\": o spooler de impressão (" + standIn.Socket() +
             ") fechou a conexão sem responder, e o trabalho pode ter sido recebido; veja a fila antes de imprimir "
             "de novo.",
         true},
        {"the job's state never answered", [&] { standIn.Set(Fault::NothingAfterJob); }, standIn.Socket(),
         "\" como a solicitação laser-", true},
        {"a device slow to print", [&] { spooler.SlowDevice(); }, spooler.Socket(),
         " (1 arquivo(s)), que ainda não foi impressa.", true},
        {"a device dropping the job", [&] { spooler.AbortJobsAtDevice("Printer on fire"); }, spooler.Socket(),
         "descartou \""},
        {"a device asking for a password", [&] { spooler.DeviceAsksPassword(); }, spooler.Socket(),
         "\" por ora: seu dispositivo pede uma senha, e a impressão não pergunta senhas."},
        {"a spooler not answering", [] {}, silent.Server(), inPdf + silent.Server() + ") não respondeu em 1,5 s."},
        {"no spooler", [] {}, nowhere, inPdf + nowhere + ") não responde."},
    };
    setenv("TULVA_SPOOLER_WAIT", "1.5", 1);
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    for (const Case& c : cases) {
        c.setUp();
        setenv("CUPS_SERVER", c.spooler.c_str(), 1);
        cupsSetServer(nullptr);
        const ListingView listing = Create();
        std::string told;
        qrSetPreviewHook([&](TQRPreview&) { told = WindowClickButtonReadingMessage("&Imprimir"); });
        listing.report->PreviewModal();
        qrSetPreviewHook({});
        delete listing.report;
        if (c.told.empty()) {
            EXPECT_EQ(told, "") << c.name;
        } else {
            EXPECT_THAT(told, ::testing::HasSubstr(c.told)) << c.name;
        }
        EXPECT_THAT(told, ::testing::Not(::testing::HasSubstr("não há impressora"))) << c.name;
        setenv("CUPS_SERVER", spooler.Socket().c_str(), 1);
        cupsSetServer(nullptr);
        if (c.printed) {
            EXPECT_THAT(spooler.NextJob(), ::testing::StartsWith("%PDF-")) << c.name;
        }
        spooler.Restore();
        standIn.Set(Fault::None);
    }
    setenv("HOME", keptHome.c_str(), 1);
    unsetenv("TULVA_SPOOLER_WAIT");
    EXPECT_FALSE(spooler.MoreJobs());
}

INSTANTIATE_TEST_SUITE_P(Generations, EitherListing, ::testing::ValuesIn(kListingGenerations));

TEST_F(Listing, AnInvisibleGridColumnIsPrintedByTheFifthGenerationOnly) {
    UseColumns({{"Código", "CODIGO_EMPRESA", 60}, {"CNPJ", "CNPJ", 130, false}, {"UF", "UF", 30}});
    TF_Listagem first(application_.get());
    first.CriaRelatorio(grid_);
    EXPECT_EQ(Titles(*first.ColumnHeaderBand1), (std::vector<std::string>{"Código", "UF"}));
    TF_Listagem5 fifth(application_.get());
    fifth.CriaRelatorio(grid_);
    EXPECT_EQ(Titles(*fifth.ColumnHeaderBand1), (std::vector<std::string>{"Código", "CNPJ", "UF"}));
}

TEST_F(Listing, AlignmentComesFromTheGridOrFromTheFieldType) {
    UseColumns({{"Código", "CODIGO_EMPRESA", 60}, {"UF", "UF", 30}});
    grid_->Columns()[0]->Title().SetAlignment(taCenter);
    grid_->Columns()[0]->SetAlignment(taRightJustify);
    grid_->Columns()[1]->SetAlignment(taCenter);

    TF_Listagem first(application_.get());
    first.CriaRelatorio(grid_);
    auto titles = On<TQRLabel>(*first.ColumnHeaderBand1);
    auto fields = On<TQRDBText>(*first.DetailBand1);
    EXPECT_EQ(titles[0]->Alignment(), taCenter);
    EXPECT_EQ(fields[0]->Alignment(), taRightJustify);
    EXPECT_EQ(titles[1]->Alignment(), taLeftJustify);
    EXPECT_EQ(fields[1]->Alignment(), taCenter);

    TF_Listagem5 fifth(application_.get());
    fifth.CriaRelatorio(grid_);
    titles = On<TQRLabel>(*fifth.ColumnHeaderBand1);
    fields = On<TQRDBText>(*fifth.DetailBand1);
    EXPECT_EQ(titles[0]->Alignment(), taRightJustify) << "a number";
    EXPECT_EQ(fields[0]->Alignment(), taRightJustify);
    EXPECT_EQ(titles[1]->Alignment(), taLeftJustify) << "text in a data grid";
    EXPECT_EQ(fields[1]->Alignment(), taLeftJustify);
}

TEST_F(Listing, AnEmptyListingPrintsOnlyInTheFifthGenerationUnderItsTitle) {
    UseColumns({{"Código", "CODIGO_EMPRESA", 60}});
    query_->Close();
    query_->SQL()->SetText("select CODIGO_EMPRESA from TULVA_FIS.EMPRESA where 1 = 0");
    query_->Open();
    std::vector<std::string> captions;
    qrSetPreviewHook([&](TQRPreview& preview) { captions.push_back(preview.Caption()); });

    TF_Listagem first(application_.get());
    first.CriaRelatorio(grid_);
    first.PreviewModal();
    EXPECT_TRUE(captions.empty()) << "nothing to show";

    TF_Listagem5 fifth(application_.get());
    fifth.CriaRelatorio(grid_);
    fifth.PreviewModal();
    EXPECT_EQ(captions, std::vector<std::string>{"Visualização"});
    EXPECT_EQ(fifth.PageCount(), 1);
}

// The grid suite's views over the same companies.
class ViewListing : public Listing {
protected:
    template <class View> View* MakeView() {
        auto* view = new View(application_.get());
        view->DataController().SetDataSource(source_);
        const ColumnSpec specs[] = {{"Código", "CODIGO_EMPRESA", 60}, {"CNPJ", "CNPJ", 130, false}, {"UF", "UF", 30}};
        for (const ColumnSpec& spec : specs) {
            TcxGridDBColumn* column = view->CreateColumn();
            column->SetCaption(spec.title);
            column->DataBinding().SetFieldName(spec.field);
            column->SetWidth(spec.width);
            column->SetVisible(spec.visible);
        }
        return view;
    }
};

TEST_F(ViewListing, ATableViewPrintsEveryColumnAndABandedViewTheVisibleOnes) {
    TF_Listagem5 table(application_.get());
    table.CriaRelatorio(MakeView<TcxGridDBTableView>());
    EXPECT_EQ(table.DataSet(), query_);
    EXPECT_EQ(Titles(*table.ColumnHeaderBand1), (std::vector<std::string>{"Código", "CNPJ", "UF"}));
    for (const TQRDBText* field : On<TQRDBText>(*table.DetailBand1))
        EXPECT_EQ(field->Alignment(), taRightJustify) << field->DataField() << ": the views count text as numeric";

    TF_Listagem5 banded(application_.get());
    banded.CriaRelatorio(MakeView<TcxGridDBBandedTableView>());
    EXPECT_EQ(Titles(*banded.ColumnHeaderBand1), (std::vector<std::string>{"Código", "UF"}));

    TF_Listagem5 withoutData(application_.get());
    auto* view = MakeView<TcxGridDBTableView>();
    view->DataController().SetDataSource(nullptr);
    withoutData.CriaRelatorio(view);
    EXPECT_TRUE(Titles(*withoutData.ColumnHeaderBand1).empty());
}

// A grid too wide for portrait: the listing is printed landscape without the
// column that does not fit, as a reader of the PDF file sees it.
class WideListing : public Listing {
protected:
    void SetUp() override {
        Listing::SetUp();
        UseColumns({{"Código", "CODIGO_EMPRESA", 60},
                    {"Razão Social", "RAZAO_SOCIAL", 380},
                    {"CNPJ", "CNPJ", 150},
                    {"Ramo de Atividade", "RAMO_ATIVIDADE", 110},
                    {"Observações", "RAZAO_SOCIAL", 700},
                    {"UF", "UF", 40}});
        listing_ = std::make_unique<TF_Listagem>(application_.get());
        listing_->CriaRelatorio(grid_);
        listing_->QRLabel1->SetCaption("Listagem Empresas");
    }

    void TearDown() override {
        listing_.reset();
        Listing::TearDown();
    }

    std::unique_ptr<TF_Listagem> listing_;
};

TEST_F(WideListing, PrintedAsPdfInLandscapeWithoutTheDroppedColumn) {
    ASSERT_EQ(listing_->Page().Orientation(), poLandscape);
    QTemporaryDir folder;
    const std::string pdf = folder.filePath(QStringLiteral("listagem.pdf")).toStdString();
    listing_->ExportToPdf(pdf);
    const std::string text = PdfText(pdf);
    for (const char* expected : {"Listagem Empresas", "Código", "Razão Social", "CNPJ", "Ramo de Atividade", "UF",
                                 "Comércio de Grãos Araucária S.A.", "03.456.789/0001-12",
                                 "Emissão:", "Página:", "TULVA - Sistemas Corporativos"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " missing in:\n" << text;
    EXPECT_EQ(text.find("Observações"), std::string::npos) << "the dropped column";
}

TEST_F(WideListing, FirstPageKeptAsAPictureOfThePreview) {
    bool saved = false;
    qrSetPreviewHook([&](TQRPreview& preview) {
        EXPECT_EQ(preview.PageCount(), 1);
        preview.SetZoomState(qrZoom100);
        saved = preview.SavePageImage(ScreenshotPath("listagem"));
        const auto texts = preview.PageTexts(1);
        EXPECT_EQ(texts.front(), "Listagem Empresas");
    });
    listing_->PreviewModal();
    EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace tulva::testing
