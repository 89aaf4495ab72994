// The text-mode preview window: the pages drawn at a dot printer's pitch on
// the continuous form, page turning, saving and printing.

#include "platform/rdprint/RDpreview.h"

#include "platform/rdprint/RDengine.h"
#include "platform/report/ppPreviewWindow.h"
#include "platform/vcl/VclScript.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

TRDPreviewHook& PreviewHook() {
    static TRDPreviewHook hook;
    return hook;
}

// The printer's dot pitch: 120 dots per inch across, 72 down, as a 9-pin
// head prints.
constexpr double kPontosX = 120;
constexpr double kPontosY = 72;
// The screen picture and the continuous form around the pre-printed area.
constexpr double kPixelsPorPolegada = 110;
constexpr double kTracionador = 0.5;  // inches of tractor strip each side

const QColor kPapel(0xfb, 0xfa, 0xf2);
const QColor kFormulario(0xe9, 0xf3, 0xe6);
const QColor kPicote(0xa0, 0xa0, 0xa0);
const QColor kTinta(0x24, 0x26, 0x33, 0xd8);

// Where the printer's head fires on the page: the text painted on a grid of
// the dot pitch, without smoothing.
QImage Pontos(const rdengine::Job& job, int pagina) {
    QImage pontos(static_cast<int>(job.LarguraPolegadas() * kPontosX),
                  static_cast<int>(job.AlturaPolegadas() * kPontosY), QImage::Format_Grayscale8);
    pontos.fill(Qt::white);
    QPainter painter(&pontos);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    rdengine::PintaPagina(painter, job, pagina, kPontosX, kPontosY);
    return pontos;
}

// The form without ink: paper, tractor strips and their holes, the same on
// every page.
QImage Formulario(const rdengine::Job& job) {
    const double s = kPixelsPorPolegada;
    const double largura = job.LarguraPolegadas() + 2 * kTracionador;
    QImage imagem(static_cast<int>(largura * s), static_cast<int>(job.AlturaPolegadas() * s), QImage::Format_RGB32);
    imagem.fill(kPapel);
    QPainter painter(&imagem);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(kTracionador * s, 0, job.LarguraPolegadas() * s, imagem.height()), kFormulario);
    painter.setPen(QPen(kPicote, 1, Qt::DashLine));
    for (const double x : {kTracionador * s, (largura - kTracionador) * s})
        painter.drawLine(QPointF(x, 0), QPointF(x, imagem.height()));
    painter.drawLine(QPointF(0, imagem.height() - 1), QPointF(imagem.width(), imagem.height() - 1));
    painter.setPen(QPen(kPicote, 1));
    painter.setBrush(Qt::white);
    for (double y = 0.25; y < job.AlturaPolegadas(); y += 0.5)
        for (const double x : {kTracionador / 2, largura - kTracionador / 2})
            painter.drawEllipse(QPointF(x * s, y * s), 0.08 * s, 0.08 * s);
    return imagem;
}

// The pin's dot of ink, painted once for each place within a pixel that the
// dot pitch gives it on the screen and then laid down by copying: a page
// holds tens of thousands of dots.
class Tinta {
public:
    void Pinga(QImage& imagem, QPointF centro) {
        const QPoint canto(static_cast<int>(std::floor(centro.x())) - kMargem,
                           static_cast<int>(std::floor(centro.y())) - kMargem);
        const QImage& gota = Gota(centro - canto);
        for (int y = 0; y < gota.height(); ++y) {
            const int destinoY = canto.y() + y;
            if (destinoY < 0 || destinoY >= imagem.height()) continue;
            const auto* de = reinterpret_cast<const QRgb*>(gota.constScanLine(y));
            auto* para = reinterpret_cast<QRgb*>(imagem.scanLine(destinoY));
            for (int x = 0; x < gota.width(); ++x) {
                const int destinoX = canto.x() + x;
                if (destinoX >= 0 && destinoX < imagem.width() && qAlpha(de[x]) > 0)
                    para[destinoX] = SobrePoe(de[x], para[destinoX]);
            }
        }
    }

private:
    static constexpr int kMargem = 2;
    static constexpr int kFracoes = 64;  // places per pixel, each way

    // A premultiplied colour over an opaque one.
    static QRgb SobrePoe(QRgb tinta, QRgb fundo) {
        const int resto = 255 - qAlpha(tinta);
        const auto canal = [resto](int de, int para) { return de + (para * resto + 127) / 255; };
        return qRgb(canal(qRed(tinta), qRed(fundo)), canal(qGreen(tinta), qGreen(fundo)),
                    canal(qBlue(tinta), qBlue(fundo)));
    }

    const QImage& Gota(QPointF dentro) {
        const int chave = static_cast<int>(std::lround(dentro.x() * kFracoes)) * 1000 +
                          static_cast<int>(std::lround(dentro.y() * kFracoes));
        QImage& gota = gotas_[chave];
        if (gota.isNull()) {
            const double raio = kPixelsPorPolegada / kPontosY * 0.6;
            const int lado = 2 * kMargem + 2;
            gota = QImage(lado, lado, QImage::Format_ARGB32_Premultiplied);
            gota.fill(Qt::transparent);
            QPainter painter(&gota);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(kTinta);
            painter.drawEllipse(dentro, raio, raio);
        }
        return gota;
    }

    std::unordered_map<int, QImage> gotas_;
};

QImage PaginaImpressa(const rdengine::Job& job, int pagina, const QImage& formulario, Tinta& tinta) {
    const double s = kPixelsPorPolegada;
    QImage imagem = formulario.copy();
    const QImage pontos = Pontos(job, pagina);
    for (int y = 0; y < pontos.height(); ++y) {
        const uchar* linha = pontos.constScanLine(y);
        for (int x = 0; x < pontos.width(); ++x)
            if (linha[x] < 128)
                tinta.Pinga(imagem, QPointF((kTracionador + (x + 0.5) / kPontosX) * s, (y + 0.5) / kPontosY * s));
    }
    return imagem;
}

}  // namespace

struct TRDPreview::Impl {
    Impl(TRDPreview& owner, const rdengine::Job& trabalho) : preview(owner), job(trabalho) {
        dialog.setWindowTitle(QString::fromStdString(job.titulo.empty() ? "Visualização" : job.titulo));
        dialog.resize(1200, 760);
        auto* layout = new QVBoxLayout(&dialog);
        auto* bar = new QHBoxLayout;
        layout->addLayout(bar);
        AddButton(bar, "&Sair", [this] { preview.Close(); });
        AddButton(bar, "&Imprime", [this] { PrintShowingErrors(); });
        AddButton(bar, "<", [this] { preview.GotoPage(page - 1); });
        AddButton(bar, ">", [this] { preview.GotoPage(page + 1); });
        status = new QLabel(&dialog);
        bar->addWidget(status);
        bar->addStretch();
        auto* scroll = new QScrollArea(&dialog);
        scroll->setAlignment(Qt::AlignCenter);
        scroll->setBackgroundRole(QPalette::Dark);
        picture = new QLabel;
        scroll->setWidget(picture);
        layout->addWidget(scroll, 1);
        ShowPage();
    }

    template <class Action> void AddButton(QHBoxLayout* bar, const char* caption, Action action) {
        auto* button = new QPushButton(QString::fromUtf8(caption), &dialog);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, &dialog, action);
        bar->addWidget(button);
    }

    // No error may cross Qt's event handling: a failed print is told as
    // every preview's is, and so is one that went to a PDF instead.
    void PrintShowingErrors() {
        ppengine::PrintTellingWhere(dialog, job.titulo, [this] { return preview.Print(); });
    }

    void ShowPage() {
        shown = PaginaImpressa(job, page, formulario, tinta);
        picture->setPixmap(QPixmap::fromImage(shown));
        picture->resize(shown.size());
        status->setText(QStringLiteral("Página %1 de %2").arg(page).arg(job.paginas));
    }

    TRDPreview& preview;
    const rdengine::Job& job;
    const QImage formulario = Formulario(job);
    Tinta tinta;
    QDialog dialog;
    QLabel* status = nullptr;
    QLabel* picture = nullptr;
    QImage shown;
    int page = 1;
};

TRDPreview::TRDPreview(const rdengine::Job& job) : impl_(std::make_unique<Impl>(*this, job)) {}

TRDPreview::~TRDPreview() = default;

void TRDPreview::Run() {
    const TRDPreviewHook& hook = PreviewHook();
    if (hook || VclScript::Scripted()) {
        impl_->dialog.show();
        if (hook) hook(*this);
        Close();
        return;
    }
    impl_->dialog.exec();
}

int TRDPreview::PageCount() const { return impl_->job.paginas; }

int TRDPreview::Page() const { return impl_->page; }

void TRDPreview::GotoPage(int page) {
    const int within = std::clamp(page, 1, std::max(1, PageCount()));
    if (within == impl_->page) return;
    impl_->page = within;
    impl_->ShowPage();
}

bool TRDPreview::SaveImage(const std::string& fileName) const {
    return impl_->shown.save(QString::fromStdString(fileName));
}

PrintedWhere TRDPreview::Print() { return rdengine::Envia(impl_->job); }

void TRDPreview::Close() { impl_->dialog.close(); }

void RDSetPreviewHook(TRDPreviewHook hook) { PreviewHook() = std::move(hook); }

namespace rdengine {

void Visualiza(const Job& job) {
    TRDPreview preview(job);
    preview.Run();
}

}  // namespace rdengine
