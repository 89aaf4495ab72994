// The error dialog: its drawn layout, the database's words for the error,
// and the accounting inconsistencies it lists instead.

#include "plugin/U_Erro.h"

#include "platform/db/DBTables.h"
#include "platform/vcl/Clipbrd.h"
#include "library/LibraryApplication.h"
#include "library/LibraryQuery.h"
#include "plugin/U_ProcessarContabilizacaoInconsistencia.h"

#include <exception>
#include <initializer_list>
#include <memory>
#include <utility>

TF_Erro* F_Erro = nullptr;

TF_Erro& DialogoErro() { return MadeOnFirstUse(F_Erro); }

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr int kWidth = 479;
constexpr int kHeight = 208;
// The dark band on the left; the sign, the text and the button stand right
// of it.
constexpr int kBandWidth = 148;
constexpr int kContentLeft = 162;
constexpr int kContentRight = 467;
// The OK button stands on a plate of the background.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 24;
constexpr int kButtonTop = 178;

bool ErroDaContabilizacao(const std::string& mensagem) { return mensagem.find("CTB_ONLINE") != std::string::npos; }

// A block the accounting package runs, its lines joined without separators.
void ExecutaBloco(std::initializer_list<const char*> linhas) {
    std::string bloco;
    for (const char* linha : linhas) bloco += linha;
    QueryOn("Data_Base", {bloco})->ExecSQL();
}

void MostraInconsistencias(TComponent* owner) {
    F_ProcessarContabilizacaoInconsistencia = new TF_ProcessarContabilizacaoInconsistencia(owner);
    TQuery& inconsistencias = *F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
    inconsistencias.Close();
    inconsistencias.Open();
    if (!inconsistencias.IsEmpty()) F_ProcessarContabilizacaoInconsistencia->ShowModal();
}

// The database records the inconsistencies of the failed posting, the list
// shows them when there are any, and they are cleared whatever happened to
// the list.
void ProcessaInconsistencias(TComponent* owner) {
    ExecutaBloco({"BEGIN", "  TULVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;", "END;"});
    std::exception_ptr falha;
    try {
        MostraInconsistencias(owner);
    } catch (...) {
        falha = std::current_exception();
    }
    if (auto* lista = std::exchange(F_ProcessarContabilizacaoInconsistencia, nullptr)) lista->Release();
    ExecutaBloco({"BEGIN", "  TULVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;",
                  "  DELETE TULVA_FIS.INCONSISTENCIA_CONTABILIZACAO;", "END;"});
    if (falha) std::rethrow_exception(falha);
}

// ----------------------------------------------------------------- pictures

constexpr TColor kAzulEscuro = RGB(0x17, 0x34, 0x5F);

// A large speech balloon with three dots.
TPath Balao() {
    TPath balao = TPath()
                      .AddRoundRect(30, 62, 118, 122, 14)
                      .AddPolygon({{50, 120}, {66, 120}, {44, 140}})
                      .Minus(TPath().AddRoundRect(34, 66, 114, 118, 10));
    for (const double x : {56.0, 74.0, 92.0}) balao.AddEllipse(x, 92, 5, 5);
    return balao;
}

// The dark band on the left with faint light and the balloon on it, the
// rules of the page, the OK button's plate and the frame.
void DesenhaFundo(TBitmap& fundo) {
    fundo.SetSize(kWidth, kHeight);
    TCanvas canvas(fundo);
    const TPath faixa = TPath().AddRoundRect(0, 0, kBandWidth, kHeight, 0);
    canvas.Brush().SetColor(clWhite);
    canvas.RoundRect(0, 0, kWidth, kHeight, 0);
    canvas.Brush().SetGradient(0, kHeight, kAzulEscuro, RGB(0x2D, 0x64, 0xA6));
    canvas.FillPath(faixa);
    canvas.Brush().SetColor(clWhite, 18);
    canvas.Ellipse(-10, 230, 120, 120);
    canvas.Brush().SetColor(clWhite, 14);
    canvas.FillPath(TPath().AddEllipse(140, 10, 70, 70).Minus(TPath().AddRoundRect(kBandWidth, 0, kWidth, kHeight, 0)));
    canvas.Brush().SetColor(clWhite, 70);
    canvas.FillPath(Balao());
    canvas.Brush().SetColor(RGB(0xD5, 0xDE, 0xEA));
    canvas.RoundRect(kContentLeft + 64, 41.5, kContentRight, 42.5, 0);
    canvas.Brush().SetColor(RGB(0xE3, 0xE8, 0xEF));
    canvas.RoundRect(kContentLeft, 171.5, kContentRight, 172.5, 0);
    const double button = kContentRight - kButtonWidth;
    canvas.Brush().SetColor(RGB(0xB9, 0xC9, 0xDF));
    canvas.RoundRect(button, kButtonTop, kContentRight, kButtonTop + kButtonHeight, 4);
    canvas.Brush().SetGradient(kButtonTop, kButtonTop + kButtonHeight, clWhite, RGB(0xE2, 0xEA, 0xF5));
    canvas.RoundRect(button + 1, kButtonTop + 1, kContentRight - 1, kButtonTop + kButtonHeight - 1, 3);
    canvas.Brush().SetColor(kAzulEscuro);
    canvas.FillPath(
        TPath().AddRoundRect(0, 0, kWidth, kHeight, 0).Minus(TPath().AddRoundRect(1, 1, kWidth - 1, kHeight - 1, 0)));
}

// An amber warning triangle with its exclamation mark, on a soft shadow.
void DesenhaSinal(TBitmap& sinal) {
    sinal.SetSize(53, 57);
    TCanvas canvas(sinal);
    const TPath triangulo = TPath().AddPolygon({{26.5, 9}, {47, 45}, {6, 45}});
    const TColor tinta = RGB(0x3B, 0x2A, 0x06);
    canvas.Brush().SetColor(clBlack, 34);
    canvas.Ellipse(26.5, 52.5, 22, 2.8);
    canvas.Brush().SetColor(RGB(0xC9, 0x7A, 0x06));
    canvas.FillPath(triangulo.Grown(5));
    canvas.Brush().SetGradient(4, 50, RGB(0xFF, 0xD2, 0x57), RGB(0xF2, 0x9A, 0x0E));
    canvas.FillPath(triangulo.Grown(3.8));
    canvas.Brush().SetColor(tinta);
    canvas.FillPath(TPath().AddPolygon({{25, 20}, {28, 20}, {27.3, 35}, {25.7, 35}}).Grown(1.3));
    canvas.Ellipse(26.5, 40.5, 2.4, 2.4);
}

TImage* Picture(TF_Erro& form, const std::string& name, int left, int top, int width, int height) {
    auto* image = MakeControl<TImage>(form, &form, name, left, top, width, height);
    image->SetTransparent(true);
    return image;
}

void Draw(TImage& image, void (*draw)(TBitmap&)) {
    TBitmap bitmap;
    draw(bitmap);
    image.Picture().Assign(bitmap);
}

}  // namespace

TF_Erro::TF_Erro(TComponent* AOwner) : TForm(AOwner) {
    SetName("F_Erro");
    SetCaption("Mensagem");
    SetBorderStyle(bsNone);
    SetPosition(poScreenCenter);
    SetClientWidth(kWidth);
    SetClientHeight(kHeight);
    SetColor(clWhite);

    Image1 = Picture(*this, "Image1", 0, 0, kWidth, kHeight);
    Image2 = Picture(*this, "Image2", kContentLeft, 14, 53, 57);
    OnShow = [this](TObject* Sender) { FormShow(Sender); };

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    Copiarinformaestcnicas1 = new TMenuItem(this);
    Copiarinformaestcnicas1->SetName("Copiarinformaestcnicas1");
    Copiarinformaestcnicas1->SetCaption("Copiar informações técnicas");
    Copiarinformaestcnicas1->OnClick = [this](TObject* Sender) { Copiarinformaestcnicas1Click(Sender); };
    PopupMenu1->Add(Copiarinformaestcnicas1);
    Fechar1 = new TMenuItem(this);
    Fechar1->SetName("Fechar1");
    Fechar1->SetCaption("Fechar");
    Fechar1->SetShortCut(ShortCut(VK_RETURN, 0));
    Fechar1->OnClick = [this](TObject* Sender) { SpeedButton1Click(Sender); };
    PopupMenu1->Add(Fechar1);

    Memo1 = MakeControl<TMemo>(*this, this, "Memo1", kContentLeft, 80, 305, 90);
    Memo1->SetBorderStyle(bsNone);
    Memo1->SetReadOnly(true);
    Memo1->SetTabStop(true);
    Memo1->Font().SetName("Tahoma");
    Memo1->Font().SetSize(9);
    Memo1->Font().SetColor(clNavy);
    Memo1->SetPopupMenu(PopupMenu1);

    SpeedButton1 = MakeControl<TSpeedButton>(*this, this, "SpeedButton1", kContentRight - kButtonWidth + 1,
                                             kButtonTop + 1, kButtonWidth - 2, kButtonHeight - 2);
    SpeedButton1->SetCaption("&OK");
    SpeedButton1->SetFlat(true);
    SpeedButton1->Font().SetStyle(fsBold);
    SpeedButton1->Font().SetColor(clNavy);
    SpeedButton1->SetCursor(crHandPoint);
    SpeedButton1->OnClick = [this](TObject* Sender) { SpeedButton1Click(Sender); };

    SetActiveControl(Memo1);
    DoCreate();
}

void TF_Erro::Translate(TObject*, const Exception& E) {
    try {
        if (ErroDaContabilizacao(E.Message())) {
            ProcessaInconsistencias(vcl::ApplicationOf(this));
            return;
        }
        MostraMensagemDoBanco(E.Message());
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& falha) {
        MostraMensagemBruta(E.Message(), falha.what());
    }
    ShowModal();
}

void TF_Erro::MostraMensagemDoBanco(const std::string& mensagem) {
    sMensagemTecnica = mensagem;
    std::unique_ptr<TQuery> query =
        QueryOn("Data_Base", {"select tulva.pkg_erro.mensagem_erro(:1) mensagem from dual"}, this);
    query->ParamByName("1")->SetAsString(mensagem);
    query->Open();
    Memo1->SetText(query->FieldByName("mensagem")->AsString());
}

void TF_Erro::MostraMensagemBruta(const std::string& mensagem, const std::string& falha) {
    sMensagemTecnica = mensagem + kLineBreak + falha;
    Memo1->SetText(mensagem);
}

// An error of the online accounting makes the dialog without showing it:
// its pictures are drawn on its first showing.
void TF_Erro::FormShow(TObject*) {
    if (!Image1->Picture().Bitmap().Empty()) return;
    Draw(*Image1, DesenhaFundo);
    Draw(*Image2, DesenhaSinal);
}

void TF_Erro::SpeedButton1Click(TObject*) { SetModalResult(mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click(TObject*) {
    std::string texto;
    for (const std::string& entrada : {std::string("****** Mensagem Exibida ******"), Memo1->Lines().Text(),
                                       std::string(), std::string("****** Mensagem Técnica ******"), sMensagemTecnica})
        texto += entrada + kLineBreak;
    Clipboard()->SetAsText(texto);
}
