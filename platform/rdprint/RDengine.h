#pragma once

// Inside the text-mode printer: a closed job's pages and the one geometry
// every device paints them with.

#include "platform/rdprint/RDprint.h"

#include <QString>

#include <span>
#include <string>
#include <vector>

class QPainter;

namespace rdengine {

struct Job {
    std::string titulo;
    int linhas = 0;
    int colunas = 0;
    int linhasPorPolegada = 6;
    int cpiPadrao = 17;
    int paginas = 0;
    // The printer's own items: a job lives only while it is sent.
    const std::vector<TRDItem>& itens;
    TRDModelo modelo = TRDModelo::Grafico;
    std::string fila;

    double LarguraPolegadas() const { return static_cast<double>(colunas) / cpiPadrao; }
    double AlturaPolegadas() const { return static_cast<double>(linhas) / linhasPorPolegada; }
};

// The items of one page (from 1): the record holds the pages in order.
std::span<const TRDItem> ItensDaPagina(const Job& job, int pagina);

// Appends the item's line of the record, without its line break.
void AcrescentaRegistroJson(std::string& out, const TRDItem& item);

// The characters a device draws: control characters (line breaks, tabs)
// become blanks, so that a text never leaves its line.
QString Desenhavel(const std::string& texto);
// The text's length in characters (not bytes).
int Caracteres(const std::string& texto);
// Where the item's first character starts, in inches from the form's left
// edge; negative when a right-aligned text would begin before the form.
double InicioPolegadas(const TRDItem& item, int cpiPadrao);

// Paints the items of one page (from 1) on a device of the given
// resolution, each character in its cell of 1/cpi inch.
void PintaPagina(QPainter& painter, const Job& job, int pagina, double dpiX, double dpiY);

// The devices; each raises ERDprintError when it cannot do its work. A file
// is replaced only once it is whole: a failed write leaves it as it was.
void GravaPdf(const Job& job, const std::string& arquivo);
void GravaTexto(const Job& job, const std::string& arquivo);
void GravaRegistro(const Job& job, const std::string& arquivo);
// The printer of the job's model, or a PDF where PrintDestination.h says.
void Imprime(const Job& job);
void Visualiza(const Job& job);

// One column of a form line: the character printed there and the item it
// comes from, with its place in the item's text (none for a blank).
struct Celula {
    char32_t caractere = U' ';
    const TRDItem* item = nullptr;
    int indice = 0;
};
using LinhaDoFormulario = std::vector<Celula>;

// The one text of a page, which the text devices print: per form line, one
// cell per column; a right-aligned text ends at its column, a later text
// covers an earlier one, the right edge cuts what runs past it.
std::vector<LinhaDoFormulario> TextoDaPagina(const Job& job, int pagina);

// The plain text of the job (UTF-8): one line per form line, blanks at its
// end dropped, each page ended by a form feed.
std::string TextoDoTrabalho(const Job& job);
// The same text for an Epson ESC/P printer: set up for the job's line
// spacing, form length and code page (PC850), each run of an item's text
// placed on its line at its start in 1/60 inch in the item's pitch, each
// line ended by CR LF and each page by CR FF.
std::string EscPDoTrabalho(const Job& job);
// Whether the spooler has the job's queue (its default one when none is
// named), and sends the bytes as one raw job to it.
bool HaFila(const Job& job);
void EnviaAoSpooler(const Job& job, const std::string& bytes);

}  // namespace rdengine
