// Where a text-mode job goes: the pages painted on a printer or a PDF
// file, written as plain text, or as its items in JSON.

#include "platform/rdprint/RDengine.h"
#include "platform/report/PrintDestination.h"
#include "platform/report/Spooler.h"
#include "platform/rtl/WholeFile.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

namespace rdengine {
namespace {

// Dot-matrix printers keep the line's height and narrow the characters;
// so does the font here.
constexpr double kAlturaDoCaractere = 0.75;  // of the line's height
constexpr double kLinhaDeBase = 0.78;        // from the line's top
constexpr int kResolucaoPdf = 1200;

QString Arquivo(const std::string& arquivo) { return QString::fromStdString(arquivo); }

void ExigeArquivo(const std::string& arquivo, const char* destino) {
    if (arquivo.empty()) throw ERDprintError(std::string("O destino ") + destino + " precisa de um arquivo.");
}

ERDprintError NaoGravou(const std::string& arquivo) {
    return ERDprintError("Não foi possível gravar o arquivo \"" + arquivo + "\".");
}

QPageLayout Formulario(const Job& job) {
    return QPageLayout(QPageSize(QSizeF(job.LarguraPolegadas(), job.AlturaPolegadas()), QPageSize::Inch),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
}

void PintaTrabalho(QPagedPaintDevice& device, QPainter& painter, const Job& job) {
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    for (int pagina = 1; pagina <= job.paginas; ++pagina) {
        if (pagina > 1) device.newPage();
        PintaPagina(painter, job, pagina, dpiX, dpiY);
    }
}

void GravaArquivo(const std::string& arquivo, const std::function<void(std::ostream&)>& escreve) {
    const bool gravou = WriteWholeFile(arquivo, [&](const std::string& temporario) {
        std::ofstream out(temporario, std::ios::binary | std::ios::trunc);
        escreve(out);
        out.close();
        return !out.fail();
    });
    if (!gravou) throw NaoGravou(arquivo);
}

// The pages painted as a PDF on the device; false when it cannot take them.
bool EscrevePdf(QIODevice& destino, const Job& job) {
    QPdfWriter writer(&destino);
    writer.setTitle(QString::fromStdString(job.titulo));
    writer.setResolution(kResolucaoPdf);
    writer.setPageLayout(Formulario(job));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    PintaTrabalho(writer, painter, job);
    return painter.end();
}

// The spooler's words, as this printer's error.
std::string EnviaComErroDaImpressora(SpoolerWait& espera, const Job& job, const char* formato,
                                     const std::string& bytes) {
    try {
        return SendToSpooler(espera, job.titulo, job.modelo == TRDModelo::EscP ? job.fila : "", formato, bytes);
    } catch (const Exception& e) {
        throw ERDprintError(e.Message());
    }
}

// The graphic printer is the spooler's default queue, sent the pages as PDF.
std::string ImprimeGrafico(SpoolerWait& espera, const Job& job) {
    QBuffer paginas;
    paginas.open(QIODevice::WriteOnly);
    if (!EscrevePdf(paginas, job))
        throw ERDprintError("Não foi possível pintar \"" + job.titulo + "\" para a impressora.");
    return EnviaComErroDaImpressora(espera, job, kSpoolerPdf, paginas.data().toStdString());
}

}  // namespace

void PintaPagina(QPainter& painter, const Job& job, int pagina, double dpiX, double dpiY) {
    const double alturaLinha = dpiY / job.linhasPorPolegada;
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(std::max(1, static_cast<int>(alturaLinha * kAlturaDoCaractere)));
    // Unhinted, a glyph's advance is the fraction the painter draws with:
    // an advance rounded to whole pixels would widen every character.
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
    const double avanco = QFontMetricsF(font, painter.device()).horizontalAdvance(QLatin1Char('0'));
    const std::vector<std::vector<Trecho>> linhas = TrechosDaPagina(job, pagina);
    for (std::size_t linha = 0; linha < linhas.size(); ++linha)
        for (const Trecho& trecho : linhas[linha]) {
            painter.save();
            painter.translate(static_cast<double>(trecho.inicio) / kPassosPorPolegada * dpiX,
                              (static_cast<double>(linha) + kLinhaDeBase) * alturaLinha);
            painter.scale(dpiX / trecho.cpi / avanco, 1.0);
            painter.drawText(QPointF(0, 0), QString::fromUcs4(trecho.caracteres.data(),
                                                              static_cast<qsizetype>(trecho.caracteres.size())));
            painter.restore();
        }
}

void GravaPdf(const Job& job, const std::string& arquivo) {
    ExigeArquivo(arquivo, "PDF");
    // A job without pages has no PDF: an earlier job's must not pass for it.
    if (job.paginas == 0) {
        std::error_code erro;
        std::filesystem::remove(arquivo, erro);
        if (erro) throw ERDprintError("Não foi possível remover o arquivo \"" + arquivo + "\" do trabalho anterior.");
        return;
    }
    const bool gravou = WriteWholeFile(arquivo, [&](const std::string& temporario) {
        // A writer given only the file's name would not tell a failed write.
        QFile file(Arquivo(temporario));
        if (!file.open(QIODevice::WriteOnly) || !EscrevePdf(file, job)) return false;
        file.close();
        return file.error() == QFileDevice::NoError;
    });
    if (!gravou) throw NaoGravou(arquivo);
}

PrintedWhere Envia(const Job& job) {
    const bool texto = job.modelo == TRDModelo::EscP;
    // A text printer is the host's choice, not the system's: without its
    // spooler nothing is printed, never a painted page in its place.
    SpoolerWait espera;
    const std::optional<PdfInPrinterPlace> pdf =
        PdfInsteadOfPrinter(job.titulo, [&] { return texto ? std::string() : SpoolerWithoutDefaultQueue(espera); });
    if (pdf) {
        GravaPdf(job, pdf->path);
        return {pdf, {}};
    }
    return {std::nullopt, texto ? EnviaComErroDaImpressora(espera, job, kSpoolerRaw, EscPDoTrabalho(job))
                                : ImprimeGrafico(espera, job)};
}

void GravaTexto(const Job& job, const std::string& arquivo) {
    ExigeArquivo(arquivo, "texto");
    const std::string texto = TextoDoTrabalho(job);
    GravaArquivo(arquivo, [&](std::ostream& out) { out << texto; });
}

void GravaRegistro(const Job& job, const std::string& arquivo) {
    ExigeArquivo(arquivo, "registro");
    GravaArquivo(arquivo, [&](std::ostream& out) {
        // Written in blocks from one buffer, never a string per item.
        constexpr std::size_t kBloco = 1 << 16;
        std::string bloco;
        bloco.reserve(kBloco + 4096);
        for (const TRDItem& item : job.itens) {
            AcrescentaRegistroJson(bloco, item);
            bloco += '\n';
            if (bloco.size() >= kBloco) {
                out.write(bloco.data(), static_cast<std::streamsize>(bloco.size()));
                bloco.clear();
            }
        }
        out.write(bloco.data(), static_cast<std::streamsize>(bloco.size()));
    });
}

}  // namespace rdengine
