// The texts of each page as the paper takes them, and the two text
// devices' bytes made of them, plain (UTF-8) and for an Epson ESC/P printer.

#include "platform/rdprint/RDengine.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>

namespace rdengine {
namespace {

constexpr char kEsc = '\x1b';

struct PorPagina {
    bool operator()(const TRDItem& item, int pagina) const { return item.Pagina < pagina; }
    bool operator()(int pagina, const TRDItem& item) const { return pagina < item.Pagina; }
};

// Code page 850's upper half, by byte from 0x80: the Portuguese letters
// are all there, and ESC/P printers hold it.
constexpr std::array<char16_t, 128> kPc850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Characters pasted from word processors that the code page lacks, each
// as its plain form.
constexpr std::pair<char32_t, char32_t> kFormaSimples[] = {
    {U'\u2018', U'\''}, {U'\u2019', U'\''}, {U'\u201A', U'\''}, {U'\u201B', U'\''}, {U'\u2032', U'\''},
    {U'\u201C', U'"'},  {U'\u201D', U'"'},  {U'\u201E', U'"'},  {U'\u201F', U'"'},  {U'\u2033', U'"'},
    {U'\u2010', U'-'},  {U'\u2011', U'-'},  {U'\u2012', U'-'},  {U'\u2013', U'-'},  {U'\u2014', U'-'},
    {U'\u2015', U'-'},  {U'\u2212', U'-'},  {U'\u2002', U' '},  {U'\u2003', U' '},  {U'\u2009', U' '},
    {U'\u202F', U' '},
};

// What the paper prints for the character: itself when the code page has
// it, else its plain form, else "?".
char32_t NaPaginaDeCodigo(char32_t c) {
    if (c < 0x80 || std::find(kPc850.begin(), kPc850.end(), c) != kPc850.end()) return c;
    const auto simples = std::find_if(std::begin(kFormaSimples), std::end(kFormaSimples),
                                      [c](const auto& forma) { return forma.first == c; });
    return simples == std::end(kFormaSimples) ? U'?' : simples->second;
}

// The byte of a character the code page has (NaPaginaDeCodigo's).
char Pc850(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    return static_cast<char>(0x80 + (std::find(kPc850.begin(), kPc850.end(), c) - kPc850.begin()));
}

void AcrescentaUtf8(std::string& out, const std::u32string& caracteres) {
    out += QString::fromUcs4(caracteres.data(), static_cast<qsizetype>(caracteres.size())).toStdString();
}

bool Ascii(const std::string& texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The characters a device draws: those the paper prints. Most texts are
// plain ASCII, laid out at every item placed: they skip the decoding.
std::u32string Desenhavel(const std::string& texto) {
    if (Ascii(texto)) {
        std::u32string caracteres(texto.size(), U' ');
        std::transform(texto.begin(), texto.end(), caracteres.begin(),
                       [](char c) { return c < ' ' || c == '\x7f' ? U' ' : static_cast<char32_t>(c); });
        return caracteres;
    }
    std::u32string caracteres = QString::fromUtf8(texto).toStdU32String();
    for (char32_t& c : caracteres) c = QChar::category(c) == QChar::Other_Control ? U' ' : NaPaginaDeCodigo(c);
    return caracteres;
}

int Caracteres(const std::string& texto) {
    if (Ascii(texto)) return static_cast<int>(texto.size());
    return static_cast<int>(QString::fromUtf8(texto).toUcs4().size());
}

// A number in the given pitch: a right-aligned one still ends at its column.
void NoPasso(Trecho& numero, int cpi) {
    const int fim = numero.Fim();
    if (numero.item->Alinhamento == TRDAlinhamento::Direita) numero.inicio = fim - numero.tamanho * Passos(cpi);
    numero.cpi = cpi;
}

// A blank of the text's pitch.
int Branco(const Trecho& trecho) { return Passos(trecho.cpi); }

// Where a text stands in its line's order: at its start; a right-aligned
// number at its start in the narrowest pitch, so that it narrows rather
// than pass the start of a text before it.
int Ordem(const Trecho& trecho) {
    if (!trecho.item->Numero || trecho.item->Alinhamento != TRDAlinhamento::Direita) return trecho.inicio;
    return trecho.Fim() - trecho.tamanho * Passos(std::end(kCpiDaImpressora)[-1]);
}

// Whether the line's number fits its place as it stands: from the end of
// the number before it and a blank, or from the start of the text before
// it, to a blank before the next text or number placed at its column (a
// right-aligned number after it narrows itself), within the form.
bool Cabe(const std::vector<Trecho>& linha, std::size_t i, int largura) {
    const Trecho& numero = linha[i];
    if (numero.inicio < 0 || numero.Fim() > largura) return false;
    if (i > 0) {
        const Trecho& antes = linha[i - 1];
        if (numero.inicio < (antes.item->Numero ? antes.Fim() + Branco(antes) : antes.inicio)) return false;
    }
    if (i + 1 == linha.size()) return true;
    const Trecho& depois = linha[i + 1];
    const bool cede = depois.item->Numero && depois.item->Alinhamento == TRDAlinhamento::Direita;
    return cede || numero.Fim() + Branco(numero) <= depois.inicio;
}

// The line's number in its own pitch, or else in the widest narrower one
// that fits; false, and left in its own, when none does.
bool Acomoda(std::vector<Trecho>& linha, std::size_t i, int largura) {
    Trecho& numero = linha[i];
    const int proprio = numero.cpi;
    if (Cabe(linha, i, largura)) return true;
    for (const int cpi : kCpiDaImpressora) {
        if (cpi <= proprio) continue;
        NoPasso(numero, cpi);
        if (Cabe(linha, i, largura)) return true;
    }
    NoPasso(numero, proprio);
    return false;
}

// What the paper keeps of the line's text: up to the next text's start,
// a blank before it when either is a number, or to the form's edge.
void Corta(std::vector<Trecho>& linha, std::size_t i, int largura) {
    Trecho& trecho = linha[i];
    int limite = largura;
    if (i + 1 < linha.size()) {
        const Trecho& depois = linha[i + 1];
        limite = depois.inicio - (depois.item->Numero || trecho.item->Numero ? Branco(trecho) : 0);
    }
    trecho.tamanho = std::min(trecho.tamanho, std::max(0, (limite - trecho.inicio) / Passos(trecho.cpi)));
    if (trecho.caracteres.size() > static_cast<std::size_t>(trecho.tamanho))
        trecho.caracteres.resize(static_cast<std::size_t>(trecho.tamanho));
}

// Every line of every page, in order, ended as the device ends it.
template <class Linha, class FimDeLinha> void CadaLinha(const Job& job, Linha linha, FimDeLinha fimDeLinha) {
    for (int pagina = 1; pagina <= job.paginas; ++pagina) {
        const std::vector<std::vector<Trecho>> linhas = TrechosDaPagina(job, pagina);
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            linha(linhas[i]);
            fimDeLinha(i + 1 == linhas.size());
        }
    }
}

// ESC/P's settings for the job: reset; 10 characters per inch, not
// condensed; the line spacing; the form's length in lines, so that a form
// feed reaches the next form; PC850 as character table 1, selected, its
// upper codes printed as characters.
void Prepara(std::string& out, const Job& job) {
    out += {kEsc, '@', kEsc, 'P'};
    out += {kEsc, job.linhasPorPolegada == 8 ? '0' : '2'};
    // In lines up to 127, else in whole inches.
    if (job.linhas <= 127) out += {kEsc, 'C', static_cast<char>(job.linhas)};
    else
        out += {kEsc, 'C', 0,
                static_cast<char>(std::min(22, (job.linhas + job.linhasPorPolegada - 1) / job.linhasPorPolegada))};
    out += {kEsc, '(', 't', 3, 0, 1, 3, 0, kEsc, 't', 1, kEsc, '6'};
}

// ESC/P's codes from one pitch to another: 10 per inch is pica (ESC P),
// 12 elite (ESC M), 17 pica condensed (SI; DC2 ends condensed).
std::string MudaDePasso(int de, int para) {
    std::string codigos;
    if (de == 17) codigos += '\x12';
    if (para == 12) codigos += {kEsc, 'M'};
    else if (de == 12) codigos += {kEsc, 'P'};
    if (para == 17) codigos += '\x0f';
    return codigos;
}

}  // namespace

std::span<const TRDItem> ItensDaPagina(const Job& job, int pagina) {
    const auto [primeiro, fim] = std::equal_range(job.itens.begin(), job.itens.end(), pagina, PorPagina{});
    return {primeiro, fim};
}

int InicioEmPassos(const TRDItem& item, int cpiPadrao) {
    if (item.Alinhamento == TRDAlinhamento::Inicio) return (item.Coluna - 1) * Passos(cpiPadrao);
    return item.Coluna * Passos(cpiPadrao) - Caracteres(item.Texto) * Passos(item.Cpi);
}

Trecho MedidaDoItem(const TRDItem& item, int cpiPadrao) {
    return {&item, InicioEmPassos(item, cpiPadrao), item.Cpi, Caracteres(item.Texto), {}};
}

Trecho TrechoDoItem(const TRDItem& item, int cpiPadrao) {
    Trecho trecho = MedidaDoItem(item, cpiPadrao);
    trecho.caracteres = Desenhavel(item.Texto);
    return trecho;
}

const TRDItem* DispoeLinha(std::vector<Trecho>& linha, int largura) {
    // By insertion: stable, and a line holds a few texts.
    for (std::size_t i = 1; i < linha.size(); ++i)
        for (std::size_t j = i; j > 0 && Ordem(linha[j]) < Ordem(linha[j - 1]); --j) std::swap(linha[j], linha[j - 1]);
    // From the left, so each number knows where the one before it ends.
    const TRDItem* semLugar = nullptr;
    for (std::size_t i = 0; i < linha.size(); ++i)
        if (linha[i].item->Numero && !Acomoda(linha, i, largura) && !semLugar) semLugar = linha[i].item;
    for (std::size_t i = 0; i < linha.size(); ++i) Corta(linha, i, largura);
    return semLugar;
}

std::vector<std::vector<Trecho>> TrechosDaPagina(const Job& job, int pagina) {
    std::vector<std::vector<Trecho>> linhas(static_cast<std::size_t>(job.linhas));
    for (const TRDItem& item : ItensDaPagina(job, pagina))
        linhas[static_cast<std::size_t>(item.Linha - 1)].push_back(TrechoDoItem(item, job.cpiPadrao));
    for (std::vector<Trecho>& linha : linhas) DispoeLinha(linha, job.LarguraEmPassos());
    return linhas;
}

std::string TextoDoTrabalho(const Job& job) {
    std::string texto;
    const int coluna = Passos(job.cpiPadrao);
    CadaLinha(
        job,
        [&](const std::vector<Trecho>& trechos) {
            // Where a text's characters are narrower than the columns, the
            // next text's column ends them.
            std::u32string linha(static_cast<std::size_t>(job.colunas), U' ');
            const auto colunaDe = [&](std::size_t t) {
                return t < trechos.size() ? static_cast<std::size_t>((trechos[t].inicio + coluna - 1) / coluna)
                                          : linha.size();
            };
            for (std::size_t t = 0; t < trechos.size(); ++t) {
                const std::size_t fim = std::min(colunaDe(t + 1), linha.size());
                auto em = colunaDe(t);
                for (std::size_t i = 0; i < trechos[t].caracteres.size() && em < fim; ++i, ++em)
                    linha[em] = trechos[t].caracteres[i];
            }
            linha.erase(linha.find_last_not_of(U' ') + 1);
            AcrescentaUtf8(texto, linha);
        },
        // The form feed alone ends a page: the printer's head is then on
        // the next page's first line.
        [&](bool fimDaPagina) { texto += fimDaPagina ? '\f' : '\n'; });
    return texto;
}

std::string EscPDoTrabalho(const Job& job) {
    std::string bytes;
    Prepara(bytes, job);
    int cpi = 10;
    CadaLinha(
        job,
        [&](const std::vector<Trecho>& trechos) {
            for (const Trecho& trecho : trechos) {
                // Blanks print nothing: the next text is placed anyway.
                const std::size_t fim = trecho.caracteres.find_last_not_of(U' ') + 1;
                if (fim == 0) continue;
                if (trecho.cpi != cpi) {
                    bytes += MudaDePasso(cpi, trecho.cpi);
                    cpi = trecho.cpi;
                }
                // In 1/60 inch, the nearest.
                const int posicao = (trecho.inicio * 60 + kPassosPorPolegada / 2) / kPassosPorPolegada;
                bytes += {kEsc, '$', static_cast<char>(posicao % 256), static_cast<char>(posicao / 256)};
                for (std::size_t i = 0; i < fim; ++i) bytes += Pc850(trecho.caracteres[i]);
            }
        },
        [&](bool fimDaPagina) { bytes += fimDaPagina ? "\r\f" : "\r\n"; });
    return bytes;
}

}  // namespace rdengine
