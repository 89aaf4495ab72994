// The data pipeline: a report's rows from a data source or a row source of
// the caller's.

#include "platform/db/DB.h"
#include "platform/report/ppReport.h"

// The rows of a data source's dataset, while it is open.
class TppBDEPipeline::DataSourceRows : public IppRowSource {
public:
    explicit DataSourceRows(TDataSource* dataSource) : dataSource_(dataSource) {}

    TDataSource* Source() const { return dataSource_; }

    void First() override {
        if (TDataSet* dataSet = OpenDataSet()) dataSet->First();
    }

    bool Eof() const override {
        const TDataSet* dataSet = OpenDataSet();
        return !dataSet || dataSet->Eof();
    }

    void Next() override {
        if (TDataSet* dataSet = OpenDataSet()) dataSet->Next();
    }

    std::string DisplayText(const std::string& fieldName) const override {
        const TDataSet* dataSet = OpenDataSet();
        return dataSet ? dataSet->FieldByName(fieldName)->DisplayText() : std::string();
    }

    std::string AsString(const std::string& fieldName) const override {
        const TDataSet* dataSet = OpenDataSet();
        return dataSet ? dataSet->FieldByName(fieldName)->AsString() : std::string();
    }

    double AsFloat(const std::string& fieldName) const override {
        const TDataSet* dataSet = OpenDataSet();
        return dataSet ? dataSet->FieldByName(fieldName)->AsFloat() : 0;
    }

private:
    TDataSet* OpenDataSet() const {
        TDataSet* dataSet = dataSource_->DataSet();
        return dataSet && dataSet->Active() ? dataSet : nullptr;
    }

    TDataSource* dataSource_;
};

double IppRowSource::AsFloat(const std::string& fieldName) const {
    return StrToFloatDef(AsString(fieldName), 0, TFormatSettings());
}

TppBDEPipeline::TppBDEPipeline(TComponent* AOwner) : TComponent(AOwner) {}

TppBDEPipeline::~TppBDEPipeline() = default;

TDataSource* TppBDEPipeline::DataSource() const { return dataSourceRows_ ? dataSourceRows_->Source() : nullptr; }

void TppBDEPipeline::SetDataSource(TDataSource* dataSource) {
    if (TDataSource* previous = DataSource()) previous->RemoveFreeNotification(this);
    dataSourceRows_.reset(dataSource ? new DataSourceRows(dataSource) : nullptr);
    rowSource_ = dataSourceRows_.get();
    if (dataSource) dataSource->FreeNotification(this);
}

void TppBDEPipeline::SetRowSource(IppRowSource* rowSource) {
    SetDataSource(nullptr);
    rowSource_ = rowSource;
}

void TppBDEPipeline::First() {
    if (rowSource_) rowSource_->First();
}

bool TppBDEPipeline::Eof() const { return !rowSource_ || rowSource_->Eof(); }

void TppBDEPipeline::Next() {
    if (rowSource_) rowSource_->Next();
}

std::string TppBDEPipeline::DisplayText(const std::string& fieldName) const {
    return rowSource_ ? rowSource_->DisplayText(fieldName) : std::string();
}

std::string TppBDEPipeline::AsString(const std::string& fieldName) const {
    return rowSource_ ? rowSource_->AsString(fieldName) : std::string();
}

double TppBDEPipeline::AsFloat(const std::string& fieldName) const {
    return rowSource_ ? rowSource_->AsFloat(fieldName) : 0;
}

void TppBDEPipeline::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == DataSource()) {
        dataSourceRows_.reset();
        rowSource_ = nullptr;
    }
}
