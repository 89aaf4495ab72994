// The first engine's preview window: its viewer, zoom choices, page turning
// and printing, and the hook that drives it.

#include "platform/report/ppPreview.h"

#include "platform/report/ppPreviewWindow.h"
#include "platform/report/ppViewer.h"
#include "platform/vcl/VclScript.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

TppPreviewHook& PreviewHook() {
    static TppPreviewHook hook;
    return hook;
}

struct ZoomChoice {
    const char* text;
    TppZoomSettingType setting;
    int percentage;
};

constexpr ZoomChoice zoomChoices[] = {
    {"Largura da Página", zsPageWidth, 0},
    {"Página Inteira", zsWholePage, 0},
    {"10%", zsPercentage, 10},
    {"25%", zsPercentage, 25},
    {"50%", zsPercentage, 50},
    {"75%", zsPercentage, 75},
    {"100%", zsPercentage, 100},
    {"150%", zsPercentage, 150},
};

}  // namespace

struct TppPreview::Impl {
    explicit Impl(TppPreview& owner, const ppengine::Document& doc) : preview(owner), document(doc) {
        BuildWindow();
        viewer->ReceivePages(document);
    }

    void BuildWindow() {
        dialog.setWindowTitle(QStringLiteral("Visualização"));
        dialog.resize(980, 690);
        auto* layout = new QVBoxLayout(&dialog);
        auto* bar = new QHBoxLayout;
        layout->addLayout(bar);

        AddButton(bar, "&Sair", "Fechar a janela", [this] { preview.Close(); });
        AddButton(bar, "&Imprime", "Imprimir o relatório", [this] { PrintShowingErrors(); });
        AddButton(bar, "|<", "Primeira página", [this] { preview.FirstPage(); });
        AddButton(bar, "<", "Página anterior", [this] { preview.PriorPage(); });
        pageBox = new QSpinBox(&dialog);
        pageBox->setToolTip(QStringLiteral("Ir para a página ..."));
        pageBox->setRange(1, std::max(1, static_cast<int>(document.pages.size())));
        pageBox->setAlignment(Qt::AlignCenter);
        QObject::connect(pageBox, &QSpinBox::editingFinished, &dialog, [this] { preview.GotoPage(pageBox->value()); });
        bar->addWidget(pageBox);
        AddButton(bar, ">", "Próxima página", [this] { preview.NextPage(); });
        AddButton(bar, ">|", "Última página", [this] { preview.LastPage(); });

        zoomBox = new QComboBox(&dialog);
        zoomBox->setToolTip(QStringLiteral("Zoom"));
        for (const ZoomChoice& choice : zoomChoices) zoomBox->addItem(QString::fromUtf8(choice.text));
        QObject::connect(zoomBox, &QComboBox::activated, &dialog, [this](int index) { ChooseZoom(index); });
        bar->addWidget(zoomBox);
        bar->addStretch();

        viewer->OnPageChange = [this](TObject*) { pageBox->setValue(viewer->AbsolutePageNo()); };
        viewer->OnStatusChange = [this](TObject*) { status->setText(QString::fromStdString(viewer->Status())); };
        layout->addWidget(viewer->Widget(), 1);
        status = new QLabel(&dialog);
        layout->addWidget(status);

        new QShortcut(QKeySequence(QStringLiteral("Ctrl+P")), &dialog, [this] { PrintShowingErrors(); });
    }

    template <class Action> void AddButton(QHBoxLayout* bar, const char* caption, const char* hint, Action action) {
        ppengine::AddPreviewButton(dialog, *bar, caption, hint, action);
    }

    void PrintShowingErrors() {
        ppengine::PrintTellingWhere(dialog, document.name, [this] { return preview.Print(); });
    }

    void ChooseZoom(int index) {
        const ZoomChoice& choice = zoomChoices[index];
        if (choice.setting == zsPercentage) viewer->SetZoomPercentage(choice.percentage);
        else viewer->SetZoomSetting(choice.setting);
    }

    TppPreview& preview;
    const ppengine::Document& document;
    QDialog dialog;
    // Freed before the dialog, whose layout holds its widget.
    std::unique_ptr<TppViewer> viewer = std::make_unique<TppViewer>(nullptr);
    QSpinBox* pageBox = nullptr;
    QComboBox* zoomBox = nullptr;
    QLabel* status = nullptr;
};

TppPreview::TppPreview(const ppengine::Document& document) : impl_(std::make_unique<Impl>(*this, document)) {}

TppPreview::~TppPreview() = default;

void TppPreview::Run() {
    // A scripted run never waits on a person: the preview shows its first
    // page and closes again.
    const TppPreviewHook& hook = PreviewHook();
    if (hook || VclScript::Scripted()) {
        impl_->dialog.show();
        if (hook) hook(*this);
        Close();
        return;
    }
    ppengine::RunModal(impl_->dialog, true);
}

int TppPreview::PageCount() const { return impl_->viewer->AbsolutePageCount(); }

int TppPreview::AbsolutePageNo() const { return impl_->viewer->AbsolutePageNo(); }

void TppPreview::GotoPage(int page) { impl_->viewer->GotoPage(page); }

void TppPreview::FirstPage() { impl_->viewer->FirstPage(); }

void TppPreview::PriorPage() { impl_->viewer->PriorPage(); }

void TppPreview::NextPage() { impl_->viewer->NextPage(); }

void TppPreview::LastPage() { impl_->viewer->LastPage(); }

int TppPreview::ZoomPercentage() const { return static_cast<int>(std::lround(impl_->viewer->CalculatedZoom())); }

void TppPreview::SetZoomPercentage(int percentage) { impl_->viewer->SetZoomPercentage(percentage); }

std::vector<std::string> TppPreview::PageTexts(int page) const { return ppengine::PageTexts(impl_->document, page); }

PrintedWhere TppPreview::Print() { return impl_->viewer->Print(); }

void TppPreview::Close() { impl_->dialog.close(); }

void ppSetPreviewHook(TppPreviewHook hook) { PreviewHook() = std::move(hook); }

namespace ppengine {

void PreviewDocument(const Document& document) {
    TppPreview preview(document);
    preview.Run();
}

}  // namespace ppengine
