// The data source between a data set and its links, and the data link that
// follows it.

#include "platform/db/DB.h"

#include <algorithm>

// -------------------------------------------------------------- TDataSource

TDataSource::TDataSource(TComponent* AOwner) : TComponent(AOwner) {}

TDataSource::~TDataSource() {
    SetDataSet(nullptr);
    for (TDataLink* link : std::vector<TDataLink*>(links_)) {
        link->dataSource_ = nullptr;
        link->UpdateState();
    }
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) {
        auto& sources = dataSet_->dataSources_;
        sources.erase(std::find(sources.begin(), sources.end(), this));
    }
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->dataSources_.push_back(this);
    NotifyLinksOfState();
}

void TDataSource::DataSetDestroyed() {
    dataSet_ = nullptr;
    NotifyLinksOfState();
}

TDataSetState TDataSource::State() const { return dataSet_ && enabled_ ? dataSet_->State() : dsInactive; }

void TDataSource::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    NotifyLinksOfState();
}

void TDataSource::Edit() {
    if (autoEdit_ && State() == dsBrowse) dataSet_->Edit();
}

void TDataSource::NotifyLinksOfState() {
    for (TDataLink* link : std::vector<TDataLink*>(links_)) link->UpdateState();
    if (OnStateChange) OnStateChange(this);
}

void TDataSource::DataEvent(TDataEvent event, TField* field) {
    if (event == deUpdateState) {
        NotifyLinksOfState();
        return;
    }
    if (!enabled_) return;
    for (TDataLink* link : std::vector<TDataLink*>(links_)) link->DataEvent(event, field);
    const bool dataChanged =
        event == deFieldChange || event == deRecordChange || event == deDataSetChange || event == deDataSetScroll;
    if (dataChanged && OnDataChange) OnDataChange(this, event == deFieldChange ? field : nullptr);
}

// ---------------------------------------------------------------- TDataLink

TDataLink::~TDataLink() {
    if (dataSource_) {
        auto& links = dataSource_->links_;
        links.erase(std::find(links.begin(), links.end(), this));
    }
}

void TDataLink::SetDataSource(TDataSource* dataSource) {
    if (dataSource == dataSource_) return;
    if (dataSource_) {
        auto& links = dataSource_->links_;
        links.erase(std::find(links.begin(), links.end(), this));
    }
    dataSource_ = dataSource;
    if (dataSource_) dataSource_->links_.push_back(this);
    UpdateState();
}

TDataSet* TDataLink::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

bool TDataLink::Edit() {
    if (dataSource_ && !editing_) dataSource_->Edit();
    return editing_;
}

void TDataLink::UpdateState() {
    const TDataSetState state = dataSource_ ? dataSource_->State() : dsInactive;
    const bool active = state != dsInactive;
    if (active != active_) {
        active_ = active;
        ActiveChanged();
    }
    const bool editing = state == dsEdit || state == dsInsert;
    if (editing != editing_) {
        editing_ = editing;
        EditingChanged();
    }
}

void TDataLink::DataEvent(TDataEvent event, TField* field) {
    if (!active_) return;
    switch (event) {
        case deFieldChange: RecordChanged(field); break;
        case deRecordChange: RecordChanged(nullptr); break;
        case deDataSetChange:
        case deDataSetScroll: DataSetScrolled(); break;
        case deUpdateRecord: UpdateData(); break;
        default: break;
    }
}
