#include "platform/report/ppPreview.h"

#include "platform/report/ppEngine.h"
#include "platform/vcl/VclScript.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

TppPreviewHook& PreviewHook()
{
    static TppPreviewHook hook;
    return hook;
}

enum class ZoomMode { Percentage, PageWidth, WholePage };

struct ZoomChoice {
    const char* text;
    ZoomMode mode;
    int percentage;
};

constexpr ZoomChoice zoomChoices[] = {
    {"Largura da Página", ZoomMode::PageWidth, 0}, {"Página Inteira", ZoomMode::WholePage, 0},
    {"10%", ZoomMode::Percentage, 10},             {"25%", ZoomMode::Percentage, 25},
    {"50%", ZoomMode::Percentage, 50},             {"75%", ZoomMode::Percentage, 75},
    {"100%", ZoomMode::Percentage, 100},           {"150%", ZoomMode::Percentage, 150},
};

} // namespace

struct TppPreview::Impl {
    explicit Impl(TppPreview& owner, const ppengine::Document& doc) : preview(owner), document(doc)
    {
        BuildWindow();
        ShowPage();
    }

    void BuildWindow()
    {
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
        pageBox->setRange(1, std::max(1, PageCount()));
        pageBox->setAlignment(Qt::AlignCenter);
        QObject::connect(pageBox, &QSpinBox::editingFinished, &dialog, [this] { preview.GotoPage(pageBox->value()); });
        bar->addWidget(pageBox);
        AddButton(bar, ">", "Próxima página", [this] { preview.NextPage(); });
        AddButton(bar, ">|", "Última página", [this] { preview.LastPage(); });

        zoomBox = new QComboBox(&dialog);
        zoomBox->setToolTip(QStringLiteral("Zoom"));
        for (const ZoomChoice& choice : zoomChoices)
            zoomBox->addItem(QString::fromUtf8(choice.text));
        QObject::connect(zoomBox, &QComboBox::activated, &dialog, [this](int index) { ChooseZoom(index); });
        bar->addWidget(zoomBox);
        bar->addStretch();

        scrollArea = new QScrollArea(&dialog);
        scrollArea->setAlignment(Qt::AlignCenter);
        scrollArea->setBackgroundRole(QPalette::Dark);
        pageLabel = new QLabel;
        scrollArea->setWidget(pageLabel);
        layout->addWidget(scrollArea, 1);
        status = new QLabel(&dialog);
        layout->addWidget(status);

        new QShortcut(QKeySequence(QStringLiteral("Ctrl+P")), &dialog, [this] { PrintShowingErrors(); });
    }

    template <class Action>
    void AddButton(QHBoxLayout* bar, const char* caption, const char* hint, Action action)
    {
        auto* button = new QPushButton(QString::fromUtf8(caption), &dialog);
        button->setToolTip(QString::fromUtf8(hint));
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, &dialog, action);
        bar->addWidget(button);
    }

    // Errors must not cross Qt's event handling: a failed print is told here.
    void PrintShowingErrors()
    {
        try {
            preview.Print();
        } catch (const Exception& e) {
            QMessageBox::critical(&dialog, dialog.windowTitle(), QString::fromStdString(e.Message()));
        }
    }

    void ChooseZoom(int index)
    {
        const ZoomChoice& choice = zoomChoices[index];
        mode = choice.mode;
        if (mode == ZoomMode::Percentage)
            percentage = choice.percentage;
        ShowPage();
    }

    // The zoom list's entry for the zoom in use; none for a percentage off
    // the list.
    int ZoomChoiceIndex() const
    {
        const auto* found = std::ranges::find_if(zoomChoices, [&](const ZoomChoice& choice) {
            return choice.mode == mode && (mode != ZoomMode::Percentage || choice.percentage == percentage);
        });
        return found == std::end(zoomChoices) ? -1 : static_cast<int>(found - std::begin(zoomChoices));
    }

    int PageCount() const { return static_cast<int>(document.pages.size()); }

    double ScreenDotsPerMm() const { return dialog.logicalDpiX() / 25.4; }

    double PageWidthMm() const
    {
        return document.orientation == poPortrait ? document.paperWidth : document.paperHeight;
    }

    double PageHeightMm() const
    {
        return document.orientation == poPortrait ? document.paperHeight : document.paperWidth;
    }

    int EffectivePercentage() const
    {
        const QSize room = scrollArea->viewport()->size() - QSize(20, 20);
        const double byWidth = room.width() / (PageWidthMm() * ScreenDotsPerMm());
        const double byHeight = room.height() / (PageHeightMm() * ScreenDotsPerMm());
        switch (mode) {
        case ZoomMode::PageWidth:
            return std::max(1, static_cast<int>(byWidth * 100));
        case ZoomMode::WholePage:
            return std::max(1, static_cast<int>(std::min(byWidth, byHeight) * 100));
        case ZoomMode::Percentage:
            break;
        }
        return percentage;
    }

    void ShowPage()
    {
        const double dpi = dialog.logicalDpiX() * EffectivePercentage() / 100.0;
        const QSize size(static_cast<int>(std::lround(PageWidthMm() * dpi / 25.4)),
                         static_cast<int>(std::lround(PageHeightMm() * dpi / 25.4)));
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        if (!document.pages.empty()) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            ppengine::PaintPage(painter, document.pages[static_cast<std::size_t>(current - 1)], dpi, dpi);
        }
        pageLabel->setPixmap(QPixmap::fromImage(image));
        pageLabel->resize(size);
        pageBox->setValue(current);
        zoomBox->setCurrentIndex(ZoomChoiceIndex());
        status->setText(QStringLiteral("Página %1 de %2").arg(current).arg(PageCount()));
    }

    TppPreview& preview;
    const ppengine::Document& document;
    QDialog dialog;
    QSpinBox* pageBox = nullptr;
    QComboBox* zoomBox = nullptr;
    QScrollArea* scrollArea = nullptr;
    QLabel* pageLabel = nullptr;
    QLabel* status = nullptr;
    int current = 1;
    ZoomMode mode = ZoomMode::PageWidth;
    int percentage = 100;
};

TppPreview::TppPreview(const ppengine::Document& document) : impl_(std::make_unique<Impl>(*this, document)) {}

TppPreview::~TppPreview() = default;

void TppPreview::Run()
{
    // A scripted run never waits on a person: the preview shows its first
    // page and closes again.
    const TppPreviewHook& hook = PreviewHook();
    if (hook || VclScript::Scripted()) {
        impl_->dialog.show();
        impl_->ShowPage();
        if (hook) hook(*this);
        Close();
        return;
    }
    impl_->dialog.showMaximized();
    impl_->ShowPage();
    impl_->dialog.exec();
}

int TppPreview::PageCount() const
{
    return impl_->PageCount();
}

int TppPreview::AbsolutePageNo() const
{
    return impl_->current;
}

void TppPreview::GotoPage(int page)
{
    impl_->current = std::clamp(page, 1, std::max(1, PageCount()));
    impl_->ShowPage();
}

void TppPreview::FirstPage()
{
    GotoPage(1);
}

void TppPreview::PriorPage()
{
    GotoPage(impl_->current - 1);
}

void TppPreview::NextPage()
{
    GotoPage(impl_->current + 1);
}

void TppPreview::LastPage()
{
    GotoPage(PageCount());
}

int TppPreview::ZoomPercentage() const
{
    return impl_->EffectivePercentage();
}

void TppPreview::SetZoomPercentage(int percentage)
{
    impl_->mode = ZoomMode::Percentage;
    impl_->percentage = std::clamp(percentage, 10, 400);
    impl_->ShowPage();
}

void TppPreview::ZoomToPageWidth()
{
    impl_->mode = ZoomMode::PageWidth;
    impl_->ShowPage();
}

void TppPreview::ZoomToWholePage()
{
    impl_->mode = ZoomMode::WholePage;
    impl_->ShowPage();
}

std::vector<std::string> TppPreview::PageTexts(int page) const
{
    if (page < 1 || page > PageCount())
        throw Exception("Page " + std::to_string(page) + " out of range");
    std::vector<std::string> texts;
    for (const ppengine::TextRun& run : impl_->document.pages[static_cast<std::size_t>(page - 1)].texts)
        texts.push_back(run.text);
    return texts;
}

void TppPreview::Print()
{
    ppengine::PrintDocument(impl_->document);
}

void TppPreview::Close()
{
    impl_->dialog.close();
}

void ppSetPreviewHook(TppPreviewHook hook)
{
    PreviewHook() = std::move(hook);
}

namespace ppengine {

void PreviewDocument(const Document& document)
{
    TppPreview preview(document);
    preview.Run();
}

} // namespace ppengine
