// The viewer control: the sheet it paints, its zoom, page turning, status
// and printing.

#include "platform/report/ppViewer.h"

#include "platform/report/ppEngine.h"
#include "platform/vcl/QtBridge.h"

#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kShadow = 4;
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 400;

// Paints the sheet: the page at the dead space's distance from its edges,
// with a shadow; the desk shows around it.
class SheetWidget : public QWidget {
public:
    QImage page;
    int deadSpace = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        if (page.isNull()) return;
        QPainter painter(this);
        const QRect sheet(deadSpace, deadSpace, page.width(), page.height());
        painter.fillRect(sheet.translated(kShadow, kShadow), QColor(0, 0, 0, 90));
        painter.drawImage(sheet.topLeft(), page);
        painter.setPen(QColor(96, 96, 96));
        painter.drawRect(sheet.adjusted(-1, -1, 0, 0));
    }
};

}  // namespace

class TppViewer::Sheet : public TGraphicControl {
public:
    explicit Sheet(TComponent* AOwner) : TGraphicControl(AOwner, new SheetWidget) {}
    SheetWidget& Surface() const { return *static_cast<SheetWidget*>(Widget()); }
};

TppViewer::TppViewer(TComponent* AOwner)
    : TCustomControl(AOwner, new QWidget), scrollBox_(new TScrollBox(this)), sheet_(new Sheet(this)) {
    Widget()->setFocusPolicy(Qt::NoFocus);
    scrollBox_->SetName("ScrollBox");
    scrollBox_->Widget()->setFocusPolicy(Qt::NoFocus);
    scrollBox_->SetColor(clBtnShadow);
    scrollBox_->SetParent(this);
    scrollBox_->SetAlign(alClient);
    sheet_->SetParent(scrollBox_);
    sheet_->SetBounds(0, 0, 0, 0);
    SetBounds(0, 0, 320, 240);
}

TppViewer::~TppViewer() { SetReport(nullptr); }

void TppViewer::SetReport(TppReport* report) {
    if (report == report_) return;
    if (report_) {
        report_->RemoveDevice(this);
        report_->RemoveFreeNotification(this);
    }
    report_ = report;
    if (report_) {
        report_->AddDevice(this);
        report_->FreeNotification(this);
    }
}

void TppViewer::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == report_) report_ = nullptr;
}

void TppViewer::SetDeadSpace(int value) {
    deadSpace_ = std::max(0, value);
    LayoutSheet();
}

void TppViewer::SetPageColor(TColor value) {
    pageColor_ = value;
    LayoutSheet();
}

void TppViewer::SetZoomSetting(TppZoomSettingType value) {
    zoomSetting_ = value;
    LayoutSheet();
}

void TppViewer::SetZoomPercentage(int value) {
    zoomPercentage_ = std::clamp(value, kMinZoom, kMaxZoom);
    SetZoomSetting(zsPercentage);
}

namespace {

struct PageSize {
    double width;  // millimetres, as the paper lies
    double height;
};

PageSize SizeOf(const ppengine::Document& pages) {
    return pages.orientation == poPortrait ? PageSize{pages.paperWidth, pages.paperHeight}
                                           : PageSize{pages.paperHeight, pages.paperWidth};
}

}  // namespace

double TppViewer::CalculatedZoom() const {
    if (zoomSetting_ == zsPercentage || !pages_) return zoomPercentage_;
    const PageSize size = SizeOf(*pages_);
    const double pixelsPerMm = Widget()->logicalDpiX() / 25.4;
    // The box without its bars; at page width the page is taller than the
    // box, so the up-down bar takes its room beside it.
    const auto* area = static_cast<const QScrollArea*>(scrollBox_->Widget());
    const QSize room = area->maximumViewportSize() - QSize(2 * deadSpace_ + kShadow, 2 * deadSpace_ + kShadow);
    const int bar = zoomSetting_ == zsPageWidth ? area->verticalScrollBar()->sizeHint().width() : 0;
    const double width = room.width() - bar;
    const double height = room.height();
    double zoom = width / (size.width * pixelsPerMm);
    if (zoomSetting_ == zsWholePage) zoom = std::min(zoom, height / (size.height * pixelsPerMm));
    return std::clamp(zoom * 100, static_cast<double>(kMinZoom), static_cast<double>(kMaxZoom));
}

int TppViewer::AbsolutePageCount() const { return pages_ ? static_cast<int>(pages_->pages.size()) : 0; }

void TppViewer::ReceivePages(const ppengine::Document& pages) {
    pages_ = std::make_unique<ppengine::Document>(pages);
    pageNo_ = 0;
    ShowPage(1);
}

void TppViewer::GotoPage(int page) {
    if (AbsolutePageCount() == 0) return;
    const int target = std::clamp(page, 1, AbsolutePageCount());
    if (target != pageNo_) ShowPage(target);
}

void TppViewer::FirstPage() { GotoPage(1); }
void TppViewer::PriorPage() { GotoPage(pageNo_ - 1); }
void TppViewer::NextPage() { GotoPage(pageNo_ + 1); }
void TppViewer::LastPage() { GotoPage(AbsolutePageCount()); }

void TppViewer::ShowPage(int page) {
    pageNo_ = AbsolutePageCount() == 0 ? 0 : page;
    LayoutSheet();
    scrollBox_->VertScrollBar().SetPosition(0);
    if (OnPageChange) OnPageChange(this);
    SetStatus(pageNo_ == 0 ? std::string()
                           : "Página " + std::to_string(pageNo_) + " de " + std::to_string(AbsolutePageCount()));
}

void TppViewer::SetStatus(const std::string& status) {
    if (status == status_) return;
    status_ = status;
    if (OnStatusChange) OnStatusChange(this);
}

void TppViewer::AlignControls() {
    TCustomControl::AlignControls();
    LayoutSheet();
}

// Renders the page at the zoom in use and places the sheet: centred across
// while it is narrower than the box, at the top.
void TppViewer::LayoutSheet() {
    SheetWidget& surface = sheet_->Surface();
    surface.deadSpace = deadSpace_;
    if (pageNo_ == 0) {
        surface.page = QImage();
        sheet_->SetBounds(0, 0, 0, 0);
        scrollBox_->Realign();
        return;
    }
    const PageSize size = SizeOf(*pages_);
    const double dpi = Widget()->logicalDpiX() * CalculatedZoom() / 100;
    const QSize pixels(static_cast<int>(std::lround(size.width * dpi / 25.4)),
                       static_cast<int>(std::lround(size.height * dpi / 25.4)));
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(vcl::detail::ToQColor(pageColor_));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        ppengine::PaintPage(painter, pages_->pages[static_cast<std::size_t>(pageNo_ - 1)], dpi, dpi);
    }
    surface.page = image;
    const int width = pixels.width() + 2 * deadSpace_ + kShadow;
    const int height = pixels.height() + 2 * deadSpace_ + kShadow;
    sheet_->SetBounds(std::max(0, (scrollBox_->ClientWidth() - width) / 2), 0, width, height);
    scrollBox_->Realign();
    surface.update();
}

PrintedWhere TppViewer::Print() {
    if (!pages_ && report_) report_->PrintToDevices();
    if (pages_) return ppengine::PrintDocument(*pages_);
    return {};
}
