// The first engine's printables, bands, groups and report, and its hand-over
// to devices.

#include "platform/report/ppReport.h"

#include "platform/report/ppEngine.h"

#include <QString>

#include <algorithm>

// --------------------------------------------------------------- printables

TppComponent::TppComponent(TppBand* band) : TComponent(band) {}

TppBand* TppComponent::Band() const { return static_cast<TppBand*>(Owner()); }

void TppComponent::SetBounds(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

TppLabel::TppLabel(TppBand* band) : TppTextComponent(band) {}

TppDBText::TppDBText(TppBand* band) : TppTextComponent(band) {}

void TppDBText::SetDataPipeline(TppBDEPipeline* pipeline) {
    if (pipeline_) pipeline_->RemoveFreeNotification(this);
    pipeline_ = pipeline;
    if (pipeline_) pipeline_->FreeNotification(this);
}

std::string TppDBText::PrintText() const {
    if (!pipeline_) return {};
    if (displayFormat_.empty() || pipeline_->AsString(dataField_).empty()) return pipeline_->DisplayText(dataField_);
    return FormatFloat(displayFormat_, pipeline_->AsFloat(dataField_), TFormatSettings());
}

void TppDBText::Notification(TComponent* AComponent, TOperation Operation) {
    TppTextComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == pipeline_) pipeline_ = nullptr;
}

TppDBMemo::TppDBMemo(TppBand* band) : TppDBText(band) {}

std::string TppDBMemo::PrintText() const {
    return DataPipeline() ? DataPipeline()->AsString(DataField()) : std::string();
}

TppLine::TppLine(TppBand* band) : TppComponent(band) {}

TppShape::TppShape(TppBand* band) : TppComponent(band) {}

TppImage::TppImage(TppBand* band) : TppComponent(band) {}

TmyDBCheckBox::TmyDBCheckBox(TppBand* band) : TppDBText(band) {}

bool TmyDBCheckBox::Checked() const { return DataPipeline() && DataPipeline()->AsString(DataField()) == checkedValue_; }

TppSystemVariable::TppSystemVariable(TppBand* band) : TppTextComponent(band) {}

std::string TppSystemVariable::TextFor(int pageNo, int pageCount, TDateTime printStarted) const {
    const TFormatSettings settings;
    if (varType_ == vtPageNoDesc) return "Página " + std::to_string(pageNo) + " de " + std::to_string(pageCount);
    return FormatDateTime(settings.ShortDateFormat + " " + settings.LongTimeFormat, printStarted, settings);
}

std::string TppSystemVariable::PrintText() const { return TextFor(1, 1, Now()); }

// -------------------------------------------------------------------- bands

TppBand::TppBand(TComponent* owner, TppPrintHeight printHeight) : TComponent(owner), printHeight_(printHeight) {}

TppChildReport::TppChildReport(TComponent* owner)
    : TComponent(owner), title_(new TppBand(this, phStatic)), detail_(new TppBand(this, phDynamic)) {}

void TppChildReport::SetDataPipeline(TppBDEPipeline* pipeline) {
    if (pipeline_) pipeline_->RemoveFreeNotification(this);
    pipeline_ = pipeline;
    if (pipeline_) pipeline_->FreeNotification(this);
}

void TppChildReport::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == pipeline_) pipeline_ = nullptr;
}

TppSubReport::TppSubReport(TppBand* band) : TppComponent(band), report_(new TppChildReport(this)) {}

TppGroup::TppGroup(TppReport* report)
    : TComponent(report), header_(new TppBand(this, phStatic)), footer_(new TppBand(this, phStatic)) {
    footer_->SetHeight(0);
}

// ------------------------------------------------------------------- report

double TppPrinterSetup::PageWidth() const { return Orientation == poPortrait ? PaperWidth : PaperHeight; }

double TppPrinterSetup::PageHeight() const { return Orientation == poPortrait ? PaperHeight : PaperWidth; }

TppReport::TppReport(TComponent* AOwner)
    : TComponent(AOwner),
      header_(new TppBand(this, phStatic)),
      detail_(new TppBand(this, phDynamic)),
      footer_(new TppBand(this, phStatic)) {
    footer_->SetHeight(0);
}

std::vector<TppGroup*> TppReport::Groups() const {
    std::vector<TppGroup*> groups;
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto* group = dynamic_cast<TppGroup*>(Components(i))) groups.push_back(group);
    }
    return groups;
}

TppReport::~TppReport() = default;

void TppReport::SetDataPipeline(TppBDEPipeline* pipeline) {
    if (pipeline_) pipeline_->RemoveFreeNotification(this);
    pipeline_ = pipeline;
    if (pipeline_) pipeline_->FreeNotification(this);
}

void TppReport::SetDeviceType(const std::string& deviceType) {
    if (deviceType != dtScreen && deviceType != dtPrinter && deviceType != dtPDF)
        throw Exception("Unknown device type \"" + deviceType + "\"");
    deviceType_ = deviceType;
}

void TppReport::Generate() {
    if (BeforePrint) BeforePrint(this);
    document_ = std::make_unique<ppengine::Document>(ppengine::Generate(*this));
}

void TppReport::PrintToDevices() {
    Generate();
    for (TppDevice* device : devices_) device->ReceivePages(*document_);
}

void TppReport::AddDevice(TppDevice* device) {
    if (std::find(devices_.begin(), devices_.end(), device) == devices_.end()) devices_.push_back(device);
}

void TppReport::RemoveDevice(TppDevice* device) {
    devices_.erase(std::remove(devices_.begin(), devices_.end(), device), devices_.end());
}

void TppReport::Print() {
    if (deviceType_ == dtPDF && !allowPrintToFile_) throw Exception("Printing to a file is not allowed");
    Generate();
    if (deviceType_ == dtPrinter) ppengine::PrintDocument(*document_);
    else if (deviceType_ == dtPDF) ppengine::WritePdfFile(QString::fromStdString(textFileName_), *document_);
    else ppengine::PreviewDocument(*document_);
}

int TppReport::PageCount() const { return document_ ? static_cast<int>(document_->pages.size()) : 0; }

void TppReport::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == pipeline_) pipeline_ = nullptr;
}
