// The text-mode printer component: its settings, pages and placed texts,
// and the job handed to its destination when closed.

#include "platform/rdprint/RDprint.h"

#include "platform/rdprint/RDengine.h"
#include "platform/rtl/JsonText.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

namespace {

// Keeps one text-mode print job between Abrir and Fechar. Every Imprime variant goes through
// Coloca, which checks the position and, for a plain text, that its first character lands on the
// page, then has ExigeLugarParaOsNumeros lay out a trial copy of the item's line to make sure
// every number on it still fits. Accepted items are added to itens_ in the order sent.
// linhasDaPagina_ keeps, for the open page only, each line's item indexes and measures, and
// NovaPagina empties it. Fechar packs the settings and items into an rdengine::Job for the chosen
// destination, and RegistroJson writes items as one JSON object per line.
void AppendNumber(std::string& out, int value) {
    char digits[16];
    // An int needs at most 11 characters with its sign, so 16 always holds it.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

std::string Onde(const TRDItem& item) {
    return "na coluna " + std::to_string(item.Coluna) + " da linha " + std::to_string(item.Linha);
}

}  // namespace

namespace rdengine {

void AcrescentaRegistroJson(std::string& out, const TRDItem& item) {
    out += "{\"page\": ";
    AppendNumber(out, item.Pagina);
    out += ", \"line\": ";
    AppendNumber(out, item.Linha);
    out += ", \"column\": ";
    AppendNumber(out, item.Coluna);
    // Only the alignment, pitch and position are written; the Numero flag does not appear in the
    // record.
    out += item.Alinhamento == TRDAlinhamento::Direita ? ", \"placement\": \"right\", \"size\": "
                                                       : ", \"placement\": \"at\", \"size\": ";
    AppendNumber(out, item.Cpi);
    out += ", \"text\": ";
    AppendJsonString(out, item.Texto);
    out += '}';
}

}  // namespace rdengine

std::string RegistroJson(const TRDItem& item) {
    std::string line;
    rdengine::AcrescentaRegistroJson(line, item);
    return line;
}

// Each record ends with a newline, so an empty vector gives an empty string.
std::string RegistroJson(const std::vector<TRDItem>& itens) {
    std::string lines;
    for (const TRDItem& item : itens) {
        rdengine::AcrescentaRegistroJson(lines, item);
        lines += '\n';
    }
    return lines;
}

TRDprint::TRDprint(TComponent* AOwner) : TComponent(AOwner) {}

TRDprint::~TRDprint() = default;

// Only the four page settings call this; title, destination, model, queue and file may change
// while a job is open.
void TRDprint::ExigeFechado(const char* setting) const {
    if (aberto_) throw ERDprintError(std::string(setting) + " não pode mudar com um trabalho de impressão aberto.");
}

void TRDprint::SetTamanhoQteLPP(TLinhasPorPolegada value) {
    ExigeFechado("TamanhoQteLPP");
    lpp_ = value;
}

void TRDprint::SetFonteTamanhoPadrao(TFonteTamanho value) {
    ExigeFechado("FonteTamanhoPadrao");
    fontePadrao_ = value;
}

void TRDprint::SetTamanhoQteLinhas(int value) {
    ExigeFechado("TamanhoQteLinhas");
    // Abrir sizes linhasDaPagina_ from linhas_, and Coloca indexes it by linha - 1, so at least
    // one line is needed.
    if (value < 1) throw ERDprintError("TamanhoQteLinhas deve ser ao menos 1, não " + std::to_string(value) + ".");
    linhas_ = value;
}

void TRDprint::SetTamanhoQteColunas(int value) {
    ExigeFechado("TamanhoQteColunas");
    if (value < 1) throw ERDprintError("TamanhoQteColunas deve ser ao menos 1, não " + std::to_string(value) + ".");
    colunas_ = value;
}

void TRDprint::Abrir() {
    if (aberto_) throw ERDprintError("Já há um trabalho de impressão aberto.");
    // Items of the last closed job stay readable through Itens() until here; ondeFoi_ is reset so
    // the getters report only this job.
    itens_.clear();
    ondeFoi_ = {};
    // Resizing keeps the capacity of lines left from an earlier job, and the call after it clears
    // their contents.
    linhasDaPagina_.resize(static_cast<std::size_t>(linhas_));
    EsvaziaLinhasDaPagina();
    paginas_ = 1;
    aberto_ = true;
}

void TRDprint::NovaPagina() {
    if (!aberto_) throw ERDprintError("Nenhum trabalho de impressão aberto.");
    EsvaziaLinhasDaPagina();
    // Later items carry this page number, so itens_ stays sorted by page, which ItensDaPagina's
    // equal_range needs.
    ++paginas_;
}

// Kept with their room: every page fills the same lines again.
void TRDprint::EsvaziaLinhasDaPagina() {
    for (TLinhaDaPagina& linha : linhasDaPagina_) {
        linha.itens.clear();
        linha.medidas.clear();
        linha.temNumero = false;
    }
}

void TRDprint::Imprime(int linha, int coluna, std::string texto) {
    Imprime(linha, coluna, std::move(texto), fontePadrao_);
}

void TRDprint::Imprime(int linha, int coluna, std::string texto, TFonteTamanho tamanho) {
    Coloca({paginas_, linha, coluna, TRDAlinhamento::Inicio, CaracteresPorPolegada(tamanho), std::move(texto)});
}

void TRDprint::ImprimeDireita(int linha, int coluna, std::string texto) {
    ImprimeDireita(linha, coluna, std::move(texto), fontePadrao_);
}

void TRDprint::ImprimeDireita(int linha, int coluna, std::string texto, TFonteTamanho tamanho) {
    Coloca({paginas_, linha, coluna, TRDAlinhamento::Direita, CaracteresPorPolegada(tamanho), std::move(texto)});
}

void TRDprint::ImprimeNumero(int linha, int coluna, std::string texto, TRDAlinhamento alinhamento,
                             TFonteTamanho tamanho) {
    Coloca({paginas_, linha, coluna, alinhamento, CaracteresPorPolegada(tamanho), std::move(texto), true});
}

// The line as the paper would take it with the item: a number of it that
// no pitch fits refuses the item.
void TRDprint::ExigeLugarParaOsNumeros(const TRDItem& item, const rdengine::Trecho& medida) {
    const TLinhaDaPagina& linha = linhasDaPagina_[static_cast<std::size_t>(item.Linha - 1)];
    // Only a number can be refused, because texts are cut instead, so a line that has no number
    // and gets no number skips the trial layout.
    if (!item.Numero && !linha.temNumero) return;
    const int cpiPadrao = CaracteresPorPolegada(fontePadrao_);
    linhaEmEnsaio_.assign(linha.medidas.begin(), linha.medidas.end());
    // Stored measures keep a null item, so pointers are rebuilt from the indexes here; they stay
    // valid because itens_ does not grow until this check passes.
    for (std::size_t i = 0; i < linhaEmEnsaio_.size(); ++i) linhaEmEnsaio_[i].item = &itens_[linha.itens[i]];
    linhaEmEnsaio_.push_back(medida);
    // DispoeLinha sorts and narrows the trial copy only, so the stored measures stay as first
    // measured.
    const TRDItem* semLugar = rdengine::DispoeLinha(linhaEmEnsaio_, rdengine::LarguraEmPassos(colunas_, cpiPadrao));
    if (!semLugar) return;
    // The line held its numbers before the item: a number sent has no
    // place, a text sent takes a number's.
    const std::string nemNoMaisEstreito =
        ", nem a " + std::to_string(std::end(rdengine::kCpiDaImpressora)[-1]) + " caracteres por polegada.";
    if (item.Numero)
        throw ERDprintError("O número \"" + item.Texto + "\" " + Onde(item) + " não cabe em seu lugar" +
                            nemNoMaisEstreito);
    // The index lets the caller find the blocked number through Itens().
    throw ERDprintNumeroSemLugar("O texto " + Onde(item) + " não deixa lugar para o número \"" + semLugar->Texto +
                                     "\" " + Onde(*semLugar) + nemNoMaisEstreito,
                                 static_cast<std::size_t>(semLugar - itens_.data()));
}

void TRDprint::Coloca(TRDItem item) {
    if (!aberto_) throw ERDprintError("Nenhum trabalho de impressão aberto.");
    const int linha = item.Linha, coluna = item.Coluna;
    if (linha < 1 || linha > linhas_ || coluna < 1 || coluna > colunas_)
        throw ERDprintError("Posição fora da página: linha " + std::to_string(linha) + ", coluna " +
                            std::to_string(coluna) + " (a página tem " + std::to_string(linhas_) + " linhas de " +
                            std::to_string(colunas_) + " colunas).");
    // A number finds its pitch on its line; a text has its own.
    if (!item.Numero) {
        // For example, at the default 10 cpi, a right-aligned "ABC" at 10 cpi ending at column 2
        // starts at 2 steps minus 3 steps, which is below zero, so it is refused.
        const int inicio = rdengine::InicioEmPassos(item, CaracteresPorPolegada(fontePadrao_));
        if (inicio < 0)
            throw ERDprintError("O texto alinhado à direita na coluna " + std::to_string(coluna) + " da linha " +
                                std::to_string(linha) + " começaria antes da primeira coluna.");
        // The paper cuts a text at the right edge; one it would cut whole
        // would print nothing of what was sent.
        const int largura = rdengine::LarguraEmPassos(colunas_, CaracteresPorPolegada(fontePadrao_));
        // An empty text passes even at the edge because it prints nothing; numbers skip both
        // checks because their pitch may still narrow.
        if (!item.Texto.empty() && inicio + rdengine::Passos(item.Cpi) > largura)
            throw ERDprintError("O texto " + Onde(item) + " passaria da última coluna já no primeiro caractere.");
    }
    rdengine::Trecho medida = rdengine::MedidaDoItem(item, CaracteresPorPolegada(fontePadrao_));
    // This throws before anything is stored, so a refused item leaves the job unchanged.
    ExigeLugarParaOsNumeros(item, medida);
    TLinhaDaPagina& naLinha = linhasDaPagina_[static_cast<std::size_t>(linha - 1)];
    naLinha.itens.push_back(itens_.size());
    // Once set, the flag stays on for the rest of the page, so every later item on the line gets
    // the trial layout.
    naLinha.temNumero = naLinha.temNumero || item.Numero;
    itens_.push_back(std::move(item));
    // Its place in itens_ stands for it: the vector moves as it grows.
    medida.item = nullptr;
    naLinha.medidas.push_back(std::move(medida));
}

void TRDprint::Descarta() {
    if (!aberto_) return;
    // Clearing items and pages makes Itens() and Paginas() report nothing after a discard.
    aberto_ = false;
    itens_.clear();
    EsvaziaLinhasDaPagina();
    paginas_ = 0;
}

void TRDprint::Fechar() {
    if (!aberto_) return;
    // The job is closed before the destination runs, so it stays closed even when the destination
    // throws.
    aberto_ = false;
    // Nothing printed, no page: only the files that list what was printed
    // are written.
    if (itens_.empty() && paginas_ == 1) paginas_ = 0;
    const rdengine::Job job{
        titulo_, linhas_, colunas_, lpp_ == Seis ? 6 : 8, CaracteresPorPolegada(fontePadrao_), paginas_,
        itens_,  modelo_, fila_};
    switch (destino_) {
        case TRDDestino::Visualizacao:
            // A job with no pages opens no preview, while the three file destinations are written
            // even then.
            if (job.paginas > 0) rdengine::Visualiza(job);
            break;
        case TRDDestino::Impressora:
            // An empty job is not sent, and ondeFoi_ keeps the empty value Abrir gave it.
            if (job.paginas == 0) break;
            ondeFoi_ = rdengine::Envia(job);
            break;
        case TRDDestino::ArquivoPdf: rdengine::GravaPdf(job, arquivo_); break;
        case TRDDestino::ArquivoTexto: rdengine::GravaTexto(job, arquivo_); break;
        case TRDDestino::Registro: rdengine::GravaRegistro(job, arquivo_); break;
    }
}
