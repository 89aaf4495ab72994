#pragma once

// Inside the text-mode printer: a closed job's pages and the one geometry
// every device paints them with.

#include "platform/rdprint/RDprint.h"

#include <QString>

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

    double LarguraPolegadas() const { return static_cast<double>(colunas) / cpiPadrao; }
    double AlturaPolegadas() const { return static_cast<double>(linhas) / linhasPorPolegada; }
};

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
void Imprime(const Job& job);
void Visualiza(const Job& job);

// The plain text of the job: one line per form line, each page ended by a
// form feed; one character per column.
std::string TextoDoTrabalho(const Job& job);

}  // namespace rdengine
