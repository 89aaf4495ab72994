// The second engine's preview window: page turning, zoom states, printing,
// saving a picture or a PDF file, and the hook that drives it.

#include "platform/report/qrPreview.h"

#include "platform/report/ppPreviewWindow.h"
#include "platform/vcl/VclScript.h"

#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

TQRPreviewHook& PreviewHook() {
    static TQRPreviewHook hook;
    return hook;
}

// Room left around the page inside the scroll area.
constexpr int pageMargin = 20;

}  // namespace

struct TQRPreview::Impl {
    Impl(TQRPreview& owner, const TQuickRep& report, const ppengine::Document& doc)
        : preview(owner),
          document(doc),
          caption(report.ReportTitle().empty() ? "Visualização" : report.ReportTitle()),
          maximized(report.PreviewInitialState() == qrPreviewMaximized),
          zoom(report.PrevInitialZoom()) {
        BuildWindow();
    }

    void BuildWindow() {
        dialog.setWindowTitle(QString::fromStdString(caption));
        dialog.resize(980, 690);
        auto* layout = new QVBoxLayout(&dialog);
        auto* bar = new QHBoxLayout;
        layout->addLayout(bar);

        AddButton(bar, "Página inteira", "Mostrar a página inteira", [this] { preview.SetZoomState(qrZoomToFit); });
        AddButton(bar, "100%", "Mostrar a página no tamanho real", [this] { preview.SetZoomState(qrZoom100); });
        AddButton(bar, "Largura", "Mostrar a largura da página", [this] { preview.SetZoomState(qrZoomToWidth); });
        bar->addSpacing(12);
        AddButton(bar, "|<", "Primeira página", [this] { preview.GotoPage(1); });
        AddButton(bar, "<", "Página anterior", [this] { preview.PriorPage(); });
        AddButton(bar, ">", "Próxima página", [this] { preview.NextPage(); });
        AddButton(bar, ">|", "Última página", [this] { preview.GotoPage(preview.PageCount()); });
        bar->addSpacing(12);
        AddButton(bar, "&Imprimir", "Imprimir o relatório", [this] { PrintTellingWhere(); });
        AddButton(bar, "&Salvar", "Salvar o relatório em um arquivo PDF",
                  [this] { ShowingErrors([this] { Save(); }); });
        bar->addStretch();
        AddButton(bar, "&Fechar", "Fechar a visualização", [this] { preview.Close(); });

        scrollArea = new QScrollArea(&dialog);
        scrollArea->setAlignment(Qt::AlignCenter);
        scrollArea->setBackgroundRole(QPalette::Dark);
        pageLabel = new QLabel;
        scrollArea->setWidget(pageLabel);
        layout->addWidget(scrollArea, 1);
        status = new QLabel(&dialog);
        layout->addWidget(status);

        new QShortcut(QKeySequence(QStringLiteral("Ctrl+P")), &dialog, [this] { PrintTellingWhere(); });
        new QShortcut(QKeySequence(Qt::Key_PageDown), &dialog, [this] { preview.NextPage(); });
        new QShortcut(QKeySequence(Qt::Key_PageUp), &dialog, [this] { preview.PriorPage(); });
    }

    template <class Action> void AddButton(QHBoxLayout* bar, const char* text, const char* hint, Action action) {
        ppengine::AddPreviewButton(dialog, *bar, text, hint, action);
    }

    template <class Action> void ShowingErrors(Action action) { ppengine::ShowingErrors(dialog, action); }

    void PrintTellingWhere() {
        ppengine::PrintTellingWhere(dialog, document.name, [this] { return preview.Print(); });
    }

    // PDF is the type offered first; the file is named after the report.
    void Save() {
        const QString fileName = QFileDialog::getSaveFileName(&dialog, QStringLiteral("Salvar como"),
                                                              QString::fromStdString(caption) + QStringLiteral(".pdf"),
                                                              QStringLiteral("Documento PDF (*.pdf)"));
        if (!fileName.isEmpty()) preview.SaveToPdf(fileName.toStdString());
    }

    int PageCount() const { return static_cast<int>(document.pages.size()); }

    double ScreenDotsPerMm() const { return dialog.logicalDpiX() / 25.4; }

    int EffectiveZoom() const {
        const QSize room = scrollArea->viewport()->size() - QSize(pageMargin, pageMargin);
        const double byWidth = room.width() / (document.PageWidth() * ScreenDotsPerMm());
        const double byHeight = room.height() / (document.PageHeight() * ScreenDotsPerMm());
        switch (zoom) {
            case qrZoomToFit: return std::max(1, static_cast<int>(std::min(byWidth, byHeight) * 100));
            case qrZoomToWidth: return std::max(1, static_cast<int>(byWidth * 100));
            case qrZoom100: break;
        }
        return 100;
    }

    QImage CurrentImage() const {
        const double dpi = dialog.logicalDpiX() * EffectiveZoom() / 100.0;
        return ppengine::PageImage(document, static_cast<std::size_t>(current - 1), dpi);
    }

    void ShowPage() {
        const QImage image = CurrentImage();
        pageLabel->setPixmap(QPixmap::fromImage(image));
        pageLabel->resize(image.size());
        status->setText(QStringLiteral("Página %1 de %2").arg(current).arg(PageCount()));
    }

    TQRPreview& preview;
    const ppengine::Document& document;
    const std::string caption;
    const bool maximized;
    TQRZoomState zoom;
    QDialog dialog;
    QScrollArea* scrollArea = nullptr;
    QLabel* pageLabel = nullptr;
    QLabel* status = nullptr;
    int current = 1;
};

TQRPreview::TQRPreview(const TQuickRep& report, const ppengine::Document& document)
    : impl_(std::make_unique<Impl>(*this, report, document)) {}

TQRPreview::~TQRPreview() = default;

void TQRPreview::Run() {
    // A scripted run never waits on a person.
    const TQRPreviewHook& hook = PreviewHook();
    if (hook || VclScript::Scripted()) {
        if (impl_->maximized) impl_->dialog.showMaximized();
        else impl_->dialog.show();
        impl_->ShowPage();
        if (hook) hook(*this);
        Close();
        return;
    }
    // The page is fitted once the window has its size.
    QTimer::singleShot(0, &impl_->dialog, [this] { impl_->ShowPage(); });
    ppengine::RunModal(impl_->dialog, impl_->maximized);
}

const std::string& TQRPreview::Caption() const { return impl_->caption; }

bool TQRPreview::Maximized() const { return impl_->dialog.isMaximized(); }

int TQRPreview::PageCount() const { return impl_->PageCount(); }

int TQRPreview::PageNumber() const { return impl_->current; }

void TQRPreview::GotoPage(int page) {
    impl_->current = std::clamp(page, 1, std::max(1, PageCount()));
    impl_->ShowPage();
}

void TQRPreview::NextPage() { GotoPage(impl_->current + 1); }

void TQRPreview::PriorPage() { GotoPage(impl_->current - 1); }

TQRZoomState TQRPreview::ZoomState() const { return impl_->zoom; }

void TQRPreview::SetZoomState(TQRZoomState zoom) {
    impl_->zoom = zoom;
    impl_->ShowPage();
}

int TQRPreview::Zoom() const { return impl_->EffectiveZoom(); }

bool TQRPreview::SavePageImage(const std::string& fileName) const {
    return impl_->CurrentImage().save(QString::fromStdString(fileName));
}

std::vector<std::string> TQRPreview::PageTexts(int page) const { return ppengine::PageTexts(impl_->document, page); }

PrintedWhere TQRPreview::Print() { return ppengine::PrintDocument(impl_->document); }

void TQRPreview::SaveToPdf(const std::string& fileName) {
    ppengine::WritePdfFile(QString::fromStdString(fileName), impl_->document);
}

void TQRPreview::Close() { impl_->dialog.close(); }

void qrSetPreviewHook(TQRPreviewHook hook) { PreviewHook() = std::move(hook); }
