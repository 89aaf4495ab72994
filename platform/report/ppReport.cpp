#include "platform/report/ppReport.h"

#include "platform/report/ppEngine.h"

#include <algorithm>

// --------------------------------------------------------------- printables

TppComponent::TppComponent(TppBand* band) : TComponent(band) {}

TppBand* TppComponent::Band() const
{
    return static_cast<TppBand*>(Owner());
}

void TppComponent::SetBounds(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

TppLabel::TppLabel(TppBand* band) : TppTextComponent(band) {}

TppDBText::TppDBText(TppBand* band) : TppTextComponent(band) {}

void TppDBText::SetDataPipeline(TppBDEPipeline* pipeline)
{
    if (pipeline_)
        pipeline_->RemoveFreeNotification(this);
    pipeline_ = pipeline;
    if (pipeline_)
        pipeline_->FreeNotification(this);
}

std::string TppDBText::PrintText() const
{
    return pipeline_ ? pipeline_->DisplayText(dataField_) : std::string();
}

void TppDBText::Notification(TComponent* AComponent, TOperation Operation)
{
    TppTextComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == pipeline_)
        pipeline_ = nullptr;
}

TppDBMemo::TppDBMemo(TppBand* band) : TppDBText(band) {}

std::string TppDBMemo::PrintText() const
{
    return DataPipeline() ? DataPipeline()->AsString(DataField()) : std::string();
}

TppLine::TppLine(TppBand* band) : TppComponent(band) {}

// -------------------------------------------------------------------- bands

TppBand::TppBand(TppReport* report, TppPrintHeight printHeight)
    : TComponent(report), printHeight_(printHeight)
{
}

// ------------------------------------------------------------------- report

double TppPrinterSetup::PageWidth() const
{
    return Orientation == poPortrait ? PaperWidth : PaperHeight;
}

double TppPrinterSetup::PageHeight() const
{
    return Orientation == poPortrait ? PaperHeight : PaperWidth;
}

TppReport::TppReport(TComponent* AOwner)
    : TComponent(AOwner),
      header_(new TppBand(this, phStatic)),
      detail_(new TppBand(this, phDynamic))
{
}

TppReport::~TppReport() = default;

void TppReport::SetDataPipeline(TppBDEPipeline* pipeline)
{
    if (pipeline_)
        pipeline_->RemoveFreeNotification(this);
    pipeline_ = pipeline;
    if (pipeline_)
        pipeline_->FreeNotification(this);
}

void TppReport::SetDeviceType(const std::string& deviceType)
{
    if (deviceType != dtScreen && deviceType != dtPrinter)
        throw Exception("Unknown device type \"" + deviceType + "\"");
    deviceType_ = deviceType;
}

void TppReport::Generate()
{
    if (BeforePrint)
        BeforePrint(this);
    document_ = std::make_unique<ppengine::Document>(ppengine::Generate(*this));
}

void TppReport::PrintToDevices()
{
    Generate();
    for (TppDevice* device : devices_)
        device->ReceivePages(*document_);
}

void TppReport::AddDevice(TppDevice* device)
{
    if (std::find(devices_.begin(), devices_.end(), device) == devices_.end())
        devices_.push_back(device);
}

void TppReport::RemoveDevice(TppDevice* device)
{
    devices_.erase(std::remove(devices_.begin(), devices_.end(), device), devices_.end());
}

void TppReport::Print()
{
    Generate();
    if (deviceType_ == dtPrinter)
        ppengine::PrintDocument(*document_);
    else
        ppengine::PreviewDocument(*document_);
}

int TppReport::PageCount() const
{
    return document_ ? static_cast<int>(document_->pages.size()) : 0;
}

void TppReport::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == pipeline_)
        pipeline_ = nullptr;
}
