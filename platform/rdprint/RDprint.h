#pragma once

// The text-mode page printer: a job of pages of a fixed number of lines and
// columns, texts placed at a line and a column in a size of so many
// characters per inch. Closing the job sends its pages where the
// component's own settings say: the preview window (a dot-matrix printer
// on the pre-printed form), a printer, a PDF file, a plain-text file, or
// only the job's record.
//
// Columns are cells of the default size (at 17 characters per inch a
// column is 1/17 inch wide) and lines are 1/6 or 1/8 inch high, so that
// a text at 10 characters per inch spans more columns than it has
// characters. A position outside the page is refused, never moved; a text
// too long for its place is cut where, on paper, it would pass the right
// edge or reach the next text on its line.

#include "platform/report/PrintDestination.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"

#include <string>
#include <vector>

namespace rdengine {
struct Trecho;
}

// Lines per inch.
enum TLinhasPorPolegada { Seis, Oito };

// Character sizes, in characters per inch.
enum TFonteTamanho { S10cpp, S17cpp };

constexpr int CaracteresPorPolegada(TFonteTamanho tamanho) { return tamanho == S10cpp ? 10 : 17; }

// The size a printer starts with, and so its texts and jobs.
constexpr TFonteTamanho kFonteTamanhoPadrao = S10cpp;

// The printer the host designs. A graphic printer is sent the pages
// painted; a text printer speaking Epson's ESC/P is sent them raw through
// the system's spooler (CUPS), as its own characters at the lines and
// columns placed, in its own pitches and line spacing.
enum class TRDModelo { Grafico, EscP };

// Where a closed job goes.
enum class TRDDestino {
    Visualizacao,  // the preview window (the default)
    Impressora,    // the printer of the model, without a dialog (PrintDestination.h)
    ArquivoPdf,    // the PDF file named by Arquivo
    ArquivoTexto,  // the plain-text file named by Arquivo
    Registro,      // only the job's record, written as JSON lines to Arquivo
};

enum class TRDAlinhamento { Inicio, Direita };

// One text as it was sent: its page (from 1), line and column (from 1),
// whether it starts at the column or ends there, its characters per inch,
// and whether it is a number (printed whole, never cut).
struct PLATFORM_API TRDItem {
    int Pagina = 0;
    int Linha = 0;
    int Coluna = 0;
    TRDAlinhamento Alinhamento = TRDAlinhamento::Inicio;
    int Cpi = CaracteresPorPolegada(kFonteTamanhoPadrao);
    std::string Texto;
    bool Numero = false;

    bool operator==(const TRDItem&) const = default;
};

// The job's record as JSON lines, one object per item in the order sent:
// {"page": 1, "line": 3, "column": 120, "placement": "at", "size": 17, "text": "001207"}
PLATFORM_API std::string RegistroJson(const std::vector<TRDItem>& itens);
PLATFORM_API std::string RegistroJson(const TRDItem& item);

// A refused position, a number its place cannot hold, or an operation
// outside an open job.
class PLATFORM_API ERDprintError : public Exception {
public:
    using Exception::Exception;
};

// A text refused because it would leave a number placed before it no
// place: the number is the job's item `Numero()` (of `Itens()`).
class PLATFORM_API ERDprintNumeroSemLugar : public ERDprintError {
public:
    ERDprintNumeroSemLugar(const std::string& message, std::size_t numero) : ERDprintError(message), numero_(numero) {}
    std::size_t Numero() const { return numero_; }

private:
    std::size_t numero_;
};

class PLATFORM_API TRDprint : public TComponent {
public:
    explicit TRDprint(TComponent* AOwner);
    ~TRDprint() override;

    TLinhasPorPolegada TamanhoQteLPP() const { return lpp_; }
    void SetTamanhoQteLPP(TLinhasPorPolegada value);
    TFonteTamanho FonteTamanhoPadrao() const { return fontePadrao_; }
    void SetFonteTamanhoPadrao(TFonteTamanho value);
    int TamanhoQteLinhas() const { return linhas_; }
    void SetTamanhoQteLinhas(int value);
    int TamanhoQteColunas() const { return colunas_; }
    void SetTamanhoQteColunas(int value);
    // The job's name: the preview's caption, the printer's document name.
    const std::string& Titulo() const { return titulo_; }
    void SetTitulo(const std::string& value) { titulo_ = value; }
    TRDDestino Destino() const { return destino_; }
    void SetDestino(TRDDestino value) { destino_ = value; }
    TRDModelo Modelo() const { return modelo_; }
    void SetModelo(TRDModelo value) { modelo_ = value; }
    // The spooler's queue of the text printer; empty: the default queue.
    const std::string& Fila() const { return fila_; }
    void SetFila(const std::string& value) { fila_ = value; }
    // The file of the PDF, text and record destinations.
    const std::string& Arquivo() const { return arquivo_; }
    void SetArquivo(const std::string& value) { arquivo_ = value; }

    // Opens a job with its first page. The page settings cannot change
    // while it is open.
    void Abrir();
    bool Aberto() const { return aberto_; }
    void NovaPagina();
    // The text's first character at the line and column, in the default
    // size or the one given.
    void Imprime(int linha, int coluna, std::string texto);
    void Imprime(int linha, int coluna, std::string texto, TFonteTamanho tamanho);
    // The text ending at the column.
    void ImprimeDireita(int linha, int coluna, std::string texto);
    void ImprimeDireita(int linha, int coluna, std::string texto, TFonteTamanho tamanho);
    // A number's text, at or ending at the column: printed whole, a blank
    // apart from the texts beside it, at the next narrower pitch (12, then
    // 17 per inch) where its place on the line is too narrow for it at its
    // size. Refused when no pitch fits it; so is any text that would leave
    // a number placed before it no pitch that fits.
    void ImprimeNumero(int linha, int coluna, std::string texto, TRDAlinhamento alinhamento, TFonteTamanho tamanho);
    // Ends the job, then sends it to its destination; a destination that
    // fails raises, the job being closed all the same. Nothing happens
    // when no job is open.
    void Fechar();
    // Ends the job without sending it anywhere and drops its pages: a job
    // that could not be laid out whole reaches no device. Nothing happens
    // when no job is open.
    void Descarta();

    // The PDF that the last job closed was written to in the printer's
    // place (PrintDestination.h: TULVA_PDF_DIR set, or no printer at all),
    // for the caller to tell; empty when it reached the printer or went
    // elsewhere.
    std::string PdfEmVezDaImpressora() const { return ondeFoi_.pdf ? ondeFoi_.pdf->path : std::string(); }
    // The queue's words for the last job closed when it took the job but
    // had not printed it yet; empty otherwise.
    const std::string& NaFilaSemImprimir() const { return ondeFoi_.queued; }

    // The items of the open job, or of the last one closed (none after
    // Descarta).
    const std::vector<TRDItem>& Itens() const { return itens_; }
    int Paginas() const { return paginas_; }

private:
    void Coloca(TRDItem item);
    void ExigeLugarParaOsNumeros(const TRDItem& item, const rdengine::Trecho& medida);
    void EsvaziaLinhasDaPagina();
    void ExigeFechado(const char* setting) const;

    TLinhasPorPolegada lpp_ = Seis;
    TFonteTamanho fontePadrao_ = kFonteTamanhoPadrao;
    int linhas_ = 66;
    int colunas_ = 80;
    std::string titulo_;
    TRDDestino destino_ = TRDDestino::Visualizacao;
    TRDModelo modelo_ = TRDModelo::Grafico;
    std::string fila_;
    std::string arquivo_;

    bool aberto_ = false;
    int paginas_ = 0;
    std::vector<TRDItem> itens_;
    PrintedWhere ondeFoi_;
    // The line an item is tried on, kept so that no item allocates it.
    std::vector<rdengine::Trecho> linhaEmEnsaio_;
    // The open page's lines, each with its items (places in itens_) and
    // their measures: an item is measured once and tried against its own
    // line, not the page.
    struct TLinhaDaPagina {
        std::vector<std::size_t> itens;
        std::vector<rdengine::Trecho> medidas;
        bool temNumero = false;
    };
    std::vector<TLinhaDaPagina> linhasDaPagina_;
};
