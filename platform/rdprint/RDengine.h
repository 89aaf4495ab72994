#pragma once

// Inside the text-mode printer: a closed job's pages and the one geometry
// every device paints them with.

#include "platform/report/PrintDestination.h"
#include "platform/rdprint/RDprint.h"

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <vector>

class QPainter;

namespace rdengine {

// Places across the form are counted in steps of 1/1020 inch: a character
// at 10, 12 or 17 per inch, and so a column of either default size, is a
// whole number of them, so texts meet and the right edge falls exactly
// where they do on paper.
constexpr int kPassosPorPolegada = 1020;
// The printer's pitches, widest first: a number too wide for its place
// takes the next narrower one.
constexpr int kCpiDaImpressora[] = {10, 12, 17};
constexpr int Passos(int cpi) { return kPassosPorPolegada / cpi; }
// The form's width: its columns at its own pitch.
constexpr int LarguraEmPassos(int colunas, int cpi) { return colunas * Passos(cpi); }

struct Job {
    std::string titulo;
    int linhas = 0;
    int colunas = 0;
    int linhasPorPolegada = 6;
    int cpiPadrao = CaracteresPorPolegada(kFonteTamanhoPadrao);
    int paginas = 0;
    // The printer's own items: a job lives only while it is sent.
    const std::vector<TRDItem>& itens;
    TRDModelo modelo = TRDModelo::Grafico;
    std::string fila;

    double LarguraPolegadas() const { return static_cast<double>(colunas) / cpiPadrao; }
    int LarguraEmPassos() const { return rdengine::LarguraEmPassos(colunas, cpiPadrao); }
    double AlturaPolegadas() const { return static_cast<double>(linhas) / linhasPorPolegada; }
};

// The items of one page (from 1): the record holds the pages in order.
std::span<const TRDItem> ItensDaPagina(const Job& job, int pagina);

// Appends the item's line of the record, without its line break.
void AcrescentaRegistroJson(std::string& out, const TRDItem& item);

// Where the item's first character starts, in steps from the form's left
// edge; negative when a right-aligned text would begin before the form.
int InicioEmPassos(const TRDItem& item, int cpiPadrao);

// What the paper takes of one item: the characters it draws (control
// characters, line breaks too, as blanks: a text never leaves its line;
// one the code page lacks as its plain form or "?", as the paper prints
// it), from its start in steps, each 1/cpi inch wide. A text is cut where
// it would pass the form's right edge or reach the next text placed on the
// line (an empty one too: its field begins there), a blank before it when
// that is a number. A number is whole, a blank apart from the texts beside
// it, in its own pitch or the widest narrower one where it fits. Every
// device prints these.
struct Trecho {
    const TRDItem* item = nullptr;
    int inicio = 0;
    int cpi = 0;
    // How many characters the paper takes, and which (none when only
    // measured).
    int tamanho = 0;
    std::u32string caracteres;

    int Fim() const { return inicio + tamanho * Passos(cpi); }
};
Trecho TrechoDoItem(const TRDItem& item, int cpiPadrao);
// The same without its characters: enough to lay out a line.
Trecho MedidaDoItem(const TRDItem& item, int cpiPadrao);
// Lays out one line's texts (from TrechoDoItem) as the paper takes them,
// within the form's width; in the order they start on it (a right-aligned
// number where it would start in the narrowest pitch), of two that start
// at one place the one given later. The first number that fits at
// no pitch, if any, is left in its own pitch and cut as a text is.
const TRDItem* DispoeLinha(std::vector<Trecho>& linha, int largura);
// The texts of one page (from 1): per form line, laid out by DispoeLinha.
std::vector<std::vector<Trecho>> TrechosDaPagina(const Job& job, int pagina);

// Paints the texts of one page (from 1) on a device of the given
// resolution, each character in its cell of 1/cpi inch.
void PintaPagina(QPainter& painter, const Job& job, int pagina, double dpiX, double dpiY);

// The devices; each raises ERDprintError when it cannot do its work. A file
// is replaced only once it is whole: a failed write leaves it as it was.
void GravaPdf(const Job& job, const std::string& arquivo);
void GravaTexto(const Job& job, const std::string& arquivo);
void GravaRegistro(const Job& job, const std::string& arquivo);
// The printer of the job's model, or a PDF where PrintDestination.h says:
// where the job went when not simply on paper (the PDF written in the
// printer's place, or the queue's words for a job taken but not printed
// yet). A text printer's job goes raw to its queue unless TULVA_PDF_DIR is
// set; the graphic one's pages go as PDF to the default queue. Either
// raises with the spooler's words when it does not print the job
// (Spooler.h).
PrintedWhere Envia(const Job& job);
void Visualiza(const Job& job);

// The plain text of the job (UTF-8): one line per form line, a column per
// character, each text's characters from the first column that does not
// start before the text does on paper, blanks at its end dropped, each page
// ended by a form feed.
std::string TextoDoTrabalho(const Job& job);
// The same texts for an Epson ESC/P printer: set up for the job's line
// spacing, form length and code page (PC850), each text placed on its line
// at its start in 1/60 inch in the item's pitch, each line ended by CR LF
// and each page by CR FF.
std::string EscPDoTrabalho(const Job& job);

}  // namespace rdengine
