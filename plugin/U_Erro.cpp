#include "plugin/U_Erro.h"

#include "framework/Pictures.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Clipbrd.h"
#include "plugin/LibraryQuery.h"
#include "plugin/U_ProcessarContabilizacaoInconsistencia.h"

#include <exception>
#include <initializer_list>
#include <memory>
#include <utility>

TF_Erro* F_Erro = nullptr;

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

// A large speech balloon with three dots, faint on the band.
void DesenhaBalao(pictures::Canvas& canvas) {
    using namespace pictures;
    const Rgba tinta = Hex(0xFFFFFF, 70);
    canvas.Fill(Minus(RoundedRect(30, 62, 118, 122, 14), RoundedRect(34, 66, 114, 118, 10)), tinta);
    canvas.Fill(Minus(Polygon({{50, 120}, {66, 120}, {44, 140}}), RoundedRect(34, 66, 114, 118, 10)), tinta);
    for (const double x : {56.0, 74.0, 92.0}) canvas.Fill(Circle(x, 92, 5), tinta);
}

void DesenhaFundo(TBitmap& fundo) {
    using namespace pictures;
    Canvas canvas(kWidth, kHeight, Hex(0xFFFFFF));
    canvas.Fill(RoundedRect(0, 0, kBandWidth, kHeight, 0), VerticalGradient(0, kHeight, Hex(0x17345F), Hex(0x2D64A6)));
    canvas.Fill(Circle(-10, 230, 120), Hex(0xFFFFFF, 18));
    canvas.Fill(Minus(Circle(140, 10, 70), RoundedRect(kBandWidth, 0, kWidth, kHeight, 0)), Hex(0xFFFFFF, 14));
    DesenhaBalao(canvas);
    canvas.Fill(RoundedRect(kContentLeft + 64, 41.5, kContentRight, 42.5, 0), Hex(0xD5DEEA));
    canvas.Fill(RoundedRect(kContentLeft, 171.5, kContentRight, 172.5, 0), Hex(0xE3E8EF));
    const double button = kContentRight - kButtonWidth;
    canvas.Fill(RoundedRect(button, kButtonTop, kContentRight, kButtonTop + kButtonHeight, 4), Hex(0xB9C9DF));
    canvas.Fill(RoundedRect(button + 1, kButtonTop + 1, kContentRight - 1, kButtonTop + kButtonHeight - 1, 3),
                VerticalGradient(kButtonTop, kButtonTop + kButtonHeight, Hex(0xFFFFFF), Hex(0xE2EAF5)));
    canvas.Fill(Minus(RoundedRect(0, 0, kWidth, kHeight, 0), RoundedRect(1, 1, kWidth - 1, kHeight - 1, 0)),
                Hex(0x17345F));
    canvas.LoadInto(fundo);
}

// An amber warning triangle with its exclamation mark, on a soft shadow.
void DesenhaSinal(TBitmap& sinal) {
    using namespace pictures;
    Canvas canvas(53, 57, Hex(0xFFFFFF, 0));
    const std::vector<Point> triangulo{{26.5, 9}, {47, 45}, {6, 45}};
    canvas.Fill(Ellipse(26.5, 52.5, 22, 2.8), Hex(0x000000, 34));
    canvas.Fill(RoundedPolygon(triangulo, 5), Hex(0xC97A06));
    canvas.Fill(RoundedPolygon(triangulo, 3.8), VerticalGradient(4, 50, Hex(0xFFD257), Hex(0xF29A0E)));
    canvas.Fill(RoundedPolygon({{25, 20}, {28, 20}, {27.3, 35}, {25.7, 35}}, 1.3), Hex(0x3B2A06));
    canvas.Fill(Circle(26.5, 40.5, 2.4), Hex(0x3B2A06));
    canvas.LoadInto(sinal);
}

TImage* Picture(TF_Erro& form, const std::string& name, int left, int top, int width, int height,
                void (*draw)(TBitmap&)) {
    auto* image = new TImage(&form);
    image->SetName(name);
    image->SetParent(&form);
    image->SetBounds(left, top, width, height);
    image->SetTransparent(true);
    TBitmap bitmap;
    draw(bitmap);
    image->Picture().Assign(bitmap);
    return image;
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

    Image1 = Picture(*this, "Image1", 0, 0, kWidth, kHeight, DesenhaFundo);
    Image2 = Picture(*this, "Image2", kContentLeft, 14, 53, 57, DesenhaSinal);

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

    Memo1 = new TMemo(this);
    Memo1->SetName("Memo1");
    Memo1->SetParent(this);
    Memo1->SetBounds(kContentLeft, 80, 305, 90);
    Memo1->SetBorderStyle(bsNone);
    Memo1->SetReadOnly(true);
    Memo1->SetTabStop(true);
    Memo1->Font().SetName("Tahoma");
    Memo1->Font().SetSize(9);
    Memo1->Font().SetColor(clNavy);
    Memo1->SetPopupMenu(PopupMenu1);

    SpeedButton1 = new TSpeedButton(this);
    SpeedButton1->SetName("SpeedButton1");
    SpeedButton1->SetParent(this);
    SpeedButton1->SetBounds(kContentRight - kButtonWidth + 1, kButtonTop + 1, kButtonWidth - 2, kButtonHeight - 2);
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

void TF_Erro::SpeedButton1Click(TObject*) { SetModalResult(mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click(TObject*) {
    std::string texto;
    for (const std::string& entrada : {std::string("****** Mensagem Exibida ******"), Memo1->Lines().Text(),
                                       std::string(), std::string("****** Mensagem Técnica ******"), sMensagemTecnica})
        texto += entrada + kLineBreak;
    Clipboard()->SetAsText(texto);
}
