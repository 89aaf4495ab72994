// The data set: opening and closing, notifications, navigation, field
// values, editing and the cache of updates.

#include "platform/db/DB.h"

#include <algorithm>
#include <utility>

namespace {

const char* const kNotEditing = "Dataset not in edit or insert mode";

const Variant& NullValue() {
    static const Variant null = Variant::Null();
    return null;
}

}  // namespace

TDataSet::TDataSet(TComponent* AOwner) : TComponent(AOwner) {}

TDataSet::~TDataSet() {
    for (TDataSource* source : std::vector<TDataSource*>(dataSources_)) source->DataSetDestroyed();
}

void TDataSet::Fire(const TDataSetNotifyEvent& event) {
    if (event && !eventsSuppressed_) event(this);
}

void TDataSet::CheckActive() const {
    if (!Active()) DatabaseError("Cannot perform this operation on a closed dataset", this);
}

void TDataSet::CheckInactive() const {
    if (Active()) DatabaseError("Cannot perform this operation on an open dataset", this);
}

void TDataSet::CheckCanModify() const {
    if (!CanModify()) DatabaseError("Cannot modify a read-only dataset", this);
}

const TFormatSettings& TDataSet::FormatSettings() const {
    static const TFormatSettings brazilian = TFormatSettings::Brazilian();
    return brazilian;
}

TField* TDataSet::FieldByName(const std::string& fieldName) const {
    TField* field = FindField(fieldName);
    if (!field) DatabaseError("Field '" + fieldName + "' not found", this);
    return field;
}

// ---------------------------------------------------------------- open/close

void TDataSet::SetActive(bool value) {
    if (value == Active()) return;
    if (value) {
        Fire(BeforeOpen);
        OpenDataSet();
        SetState(dsBrowse);
        Fire(AfterOpen);
        Fire(AfterScroll);
    } else {
        Fire(BeforeClose);
        CloseDataSet();
        Fire(AfterClose);
    }
}

void TDataSet::CloseForDestruction() {
    eventsSuppressed_ = true;
    Close();
}

void TDataSet::OpenDataSet() {
    std::vector<TColumn> columns;
    std::vector<std::vector<Variant>> rows;
    try {
        OpenCursor(columns, rows);
        if (fields_.Count() == 0) {
            CreateFields(columns);
            for (auto& row : rows) KeepInFieldKinds(row);
        }
    } catch (...) {
        ClearFields();
        CloseCursor();
        throw;
    }
    // The fetched records share one block: one allocation per fetch, not per row.
    auto block = std::make_shared<std::vector<TRecord>>(rows.size());
    records_.clear();
    records_.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        TRecord& rec = (*block)[r];
        rec.values = std::move(rows[r]);
        rec.id = nextId_++;
        records_.emplace_back(block, &rec);
    }
    RowsMoved();
    cursor_ = records_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = records_.empty();
}

std::unique_ptr<TField> TDataSet::CreateField(const TColumn& column) {
    switch (column.dataType) {
        case ftFloat: return std::make_unique<TFloatField>(this, column.name);
        case ftDateTime: return std::make_unique<TDateTimeField>(this, column.name);
        case ftMemo: return std::make_unique<TMemoField>(this, column.name);
        case ftBlob: return std::make_unique<TBlobField>(this, column.name);
        default: return std::make_unique<TStringField>(this, column.name, column.size);
    }
}

void TDataSet::CreateFields(const std::vector<TColumn>& columns) {
    for (const TColumn& column : columns) {
        std::unique_ptr<TField> field = CreateField(column);
        if (auto* blob = dynamic_cast<TBlobField*>(field.get())) blobFields_.push_back(blob);
        storageTypes_.push_back(field->StorageType());
        fields_.Add(std::move(field));
    }
}

// Values arrive in the engine's kinds; each is kept in its field's kind.
void TDataSet::KeepInFieldKinds(std::vector<Variant>& row) const {
    for (std::size_t c = 0; c < row.size(); ++c) {
        Variant& value = row[c];
        if (value.Type() != storageTypes_[c] && !value.IsNull()) value = fields_[static_cast<int>(c)]->Coerce(value);
    }
}

void TDataSet::ClearFields() {
    blobFields_.clear();
    storageTypes_.clear();
    fields_.Clear();
}

void TDataSet::CloseDataSet() {
    SetState(dsInactive);
    CloseCursor();
    ClearFields();
    records_.clear();
    positions_ = {};
    RowsMoved();
    pending_.clear();
    buffer_.clear();
    cursor_ = -1;
    bof_ = eof_ = true;
    modified_ = false;
    displayRecord_ = 0;
}

// ------------------------------------------------------------ notifications

void TDataSet::SetState(TDataSetState state) {
    if (state_ == state) return;
    state_ = state;
    DataEvent(deUpdateState);
}

void TDataSet::Notify(TDataEvent event, TField* field) {
    for (TDataSource* source : std::vector<TDataSource*>(dataSources_)) source->DataEvent(event, field);
}

void TDataSet::DisableControls() {
    if (disableCount_++ == 0) stateAtDisable_ = state_;
}

void TDataSet::EnableControls() {
    if (disableCount_ == 0 || --disableCount_ > 0) return;
    if (stateAtDisable_ != state_) Notify(deUpdateState, nullptr);
    if (Active()) Notify(deDataSetChange, nullptr);
}

void TDataSet::SetDisplayRecord(int recNo) {
    displayRecord_ = recNo > 0 && recNo <= static_cast<int>(records_.size()) ? recNo : 0;
}

// ---------------------------------------------------------------- navigation

void TDataSet::SetCursor(int index) {
    cursor_ = records_.empty() ? -1 : std::clamp(index, 0, static_cast<int>(records_.size()) - 1);
}

void TDataSet::Scroll(const std::function<void()>& move) {
    Fire(BeforeScroll);
    move();
    ResetBlobModified();
    DataEvent(deDataSetScroll);
    Fire(AfterScroll);
}

void TDataSet::First() {
    CheckBrowseMode();
    Scroll([this] {
        SetCursor(0);
        bof_ = true;
        eof_ = records_.empty();
    });
}

void TDataSet::Last() {
    CheckBrowseMode();
    Scroll([this] {
        SetCursor(static_cast<int>(records_.size()) - 1);
        eof_ = true;
        bof_ = records_.empty();
    });
}

int TDataSet::MoveBy(int distance) {
    CheckBrowseMode();
    int moved = 0;
    Scroll([&] {
        const int count = static_cast<int>(records_.size());
        if (count == 0) {
            bof_ = eof_ = true;
            return;
        }
        if ((distance > 0 && eof_) || (distance < 0 && bof_) || distance == 0) return;
        bof_ = eof_ = false;
        const int target = cursor_ + distance;
        if (target >= count) {
            eof_ = true;
        } else if (target < 0) {
            bof_ = true;
        }
        const int before = cursor_;
        SetCursor(target);
        moved = cursor_ - before;
    });
    return moved;
}

int TDataSet::RecNo() const {
    if (!Active() || state_ == dsInsert || cursor_ < 0) return -1;
    return cursor_ + 1;
}

void TDataSet::SetRecNo(int recNo) {
    CheckBrowseMode();
    Scroll([&] {
        SetCursor(recNo - 1);
        bof_ = eof_ = records_.empty();
    });
}

int TDataSet::RecordCount() const {
    CheckActive();
    return static_cast<int>(records_.size());
}

bool TDataSet::IsEmpty() const { return !Active() || (records_.empty() && state_ != dsInsert); }

bool TDataSet::Locate(const std::string& keyFields, const Variant& keyValue, TLocateOptions options) {
    return Locate(keyFields, std::vector<Variant>{keyValue}, options);
}

bool TDataSet::Locate(const std::string& keyFields, const std::vector<Variant>& keyValues, TLocateOptions options) {
    CheckBrowseMode();
    std::vector<TField*> fields;
    std::size_t start = 0;
    while (start <= keyFields.size()) {
        const std::size_t end = std::min(keyFields.find(';', start), keyFields.size());
        fields.push_back(FieldByName(Trim(keyFields.substr(start, end - start))));
        start = end + 1;
    }
    if (fields.size() != keyValues.size()) DatabaseError("Locate needs one value per key field", this);
    std::vector<Variant> keys;
    for (std::size_t k = 0; k < fields.size(); ++k) keys.push_back(fields[k]->Coerce(keyValues[k]));
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (RecordMatches(*records_[i], fields, keys, options)) {
            Scroll([&] {
                SetCursor(static_cast<int>(i));
                bof_ = eof_ = false;
            });
            return true;
        }
    }
    return false;
}

bool TDataSet::RecordMatches(const TRecord& rec, const std::vector<TField*>& fields, const std::vector<Variant>& keys,
                             TLocateOptions options) const {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const Variant& value = rec.values[static_cast<std::size_t>(fields[k]->Index())];
        const Variant& key = keys[k];
        if (key.IsNull() || value.IsNull()) {
            if (key.IsNull() != value.IsNull()) return false;
            continue;
        }
        if (fields[k]->StorageType() != varString) {
            if (value.AsFloat() != key.AsFloat()) return false;
            continue;
        }
        std::string text = value.AsString();
        std::string wanted = key.AsString();
        if (options.Contains(loCaseInsensitive)) {
            text = UpperCase(text);
            wanted = UpperCase(wanted);
        }
        const bool match = options.Contains(loPartialKey) ? text.rfind(wanted, 0) == 0 : text == wanted;
        if (!match) return false;
    }
    return true;
}

int TDataSet::IndexOfBookmark(TBookmark bookmark) const {
    const auto byBookmark = [](const std::pair<TBookmark, int>& a, const std::pair<TBookmark, int>& b) {
        return a.first < b.first;
    };
    if (positionsStale_) {
        positions_.clear();
        positions_.reserve(records_.size());
        for (std::size_t i = 0; i < records_.size(); ++i) positions_.emplace_back(records_[i]->id, static_cast<int>(i));
        // Rows inserted by the dataset take new bookmarks where they were put.
        if (!std::is_sorted(positions_.begin(), positions_.end(), byBookmark))
            std::sort(positions_.begin(), positions_.end(), byBookmark);
        positionsStale_ = false;
    }
    const auto place = std::lower_bound(positions_.begin(), positions_.end(), std::pair{bookmark, 0}, byBookmark);
    return place != positions_.end() && place->first == bookmark ? place->second : -1;
}

TBookmark TDataSet::BookmarkOfRecord(int recNo) const {
    return Active() && recNo > 0 && recNo <= static_cast<int>(records_.size())
               ? records_[static_cast<std::size_t>(recNo - 1)]->id
               : 0;
}

TBookmark TDataSet::GetBookmark() const {
    return cursor_ >= 0 && Active() ? records_[static_cast<std::size_t>(cursor_)]->id : 0;
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
    CheckBrowseMode();
    const int index = IndexOfBookmark(bookmark);
    if (index < 0) DatabaseError("Record not found", this);
    Scroll([&] {
        SetCursor(index);
        bof_ = eof_ = false;
    });
}

bool TDataSet::BookmarkValid(TBookmark bookmark) const { return bookmark != 0 && IndexOfBookmark(bookmark) >= 0; }

int TDataSet::CompareBookmarks(TBookmark a, TBookmark b) const {
    const int ia = IndexOfBookmark(a);
    const int ib = IndexOfBookmark(b);
    return ia < ib ? -1 : (ia > ib ? 1 : 0);
}

bool TDataSet::MakeCurrent(const TRecord& rec) {
    const int index = IndexOfBookmark(rec.id);
    if (index < 0) return false;
    cursor_ = index;
    bof_ = eof_ = false;
    DataEvent(deDataSetChange);
    return true;
}

// ------------------------------------------------------------- field values

const Variant& TDataSet::FieldValue(int index) const {
    const auto column = static_cast<std::size_t>(index);
    if (displayRecord_ > 0 && displayRecord_ - 1 != cursor_ && displayRecord_ <= static_cast<int>(records_.size()))
        return records_[static_cast<std::size_t>(displayRecord_ - 1)]->values[column];
    if (state_ == dsEdit || state_ == dsInsert) return buffer_[column];
    if (cursor_ >= 0) return records_[static_cast<std::size_t>(cursor_)]->values[column];
    return NullValue();
}

const Variant& TDataSet::OriginalValue(const TRecord& rec, int fieldIndex) {
    if (rec.status == usInserted) return NullValue();
    const auto column = static_cast<std::size_t>(fieldIndex);
    return rec.original.empty() ? rec.values[column] : rec.original[column];
}

Variant TDataSet::OldFieldValue(int index) const {
    if (state_ == dsInsert || cursor_ < 0) return Variant::Null();
    return OriginalValue(*records_[static_cast<std::size_t>(cursor_)], index);
}

void TDataSet::StoreFieldValue(TField& field, Variant value) {
    if (state_ != dsEdit && state_ != dsInsert) DatabaseError(kNotEditing, this);
    Variant& slot = buffer_[static_cast<std::size_t>(field.Index())];
    if (!field.OnValidate) {
        slot = std::move(value);
    } else {
        Variant previous = std::exchange(slot, std::move(value));
        try {
            field.OnValidate(&field);
        } catch (...) {
            buffer_[static_cast<std::size_t>(field.Index())] = std::move(previous);
            throw;
        }
    }
    modified_ = true;
    if (field.DataType() == ftBlob || field.DataType() == ftMemo) static_cast<TBlobField&>(field).modified_ = true;
    DataEvent(deFieldChange, &field);
    if (field.OnChange) field.OnChange(&field);
}

void TDataSet::ResetBlobModified() {
    for (TBlobField* blob : blobFields_) blob->modified_ = false;
}

// ------------------------------------------------------------------ editing

void TDataSet::UpdateRecord() {
    if (state_ != dsEdit && state_ != dsInsert) DatabaseError(kNotEditing, this);
    DataEvent(deUpdateRecord);
}

void TDataSet::CheckBrowseMode() {
    CheckActive();
    DataEvent(deCheckBrowseMode);
    if (state_ == dsEdit || state_ == dsInsert) {
        UpdateRecord();
        if (modified_) Post();
        else Cancel();
    }
}

void TDataSet::Edit() {
    if (state_ == dsEdit || state_ == dsInsert) return;
    CheckActive();
    if (records_.empty()) {
        Insert();
        return;
    }
    CheckCanModify();
    Fire(BeforeEdit);
    buffer_ = records_[static_cast<std::size_t>(cursor_)]->values;
    modified_ = false;
    ResetBlobModified();
    SetState(dsEdit);
    DataEvent(deRecordChange);
    Fire(AfterEdit);
}

void TDataSet::BeginInsert(bool append) {
    CheckBrowseMode();
    CheckCanModify();
    Fire(BeforeInsert);
    Fire(BeforeScroll);
    insertAt_ = append ? static_cast<int>(records_.size()) : std::max(cursor_, 0);
    buffer_.assign(static_cast<std::size_t>(fields_.Count()), Variant::Null());
    ResetBlobModified();
    SetState(dsInsert);
    try {
        Fire(OnNewRecord);
    } catch (...) {
        ClearEditBuffer();
        SetState(dsBrowse);
        DataEvent(deDataSetChange);
        throw;
    }
    modified_ = false;
    DataEvent(deDataSetChange);
    Fire(AfterInsert);
    Fire(AfterScroll);
}

void TDataSet::ClearEditBuffer() {
    buffer_.clear();
    modified_ = false;
}

void TDataSet::CheckOperation(const std::function<void()>& operation, const TDataSetErrorEvent& onError) {
    for (;;) {
        try {
            operation();
            return;
        } catch (EDatabaseError& error) {
            TDataAction action = daFail;
            if (onError) onError(this, error, action);
            if (action == daFail) throw;
            if (action == daAbort) Abort();
        }
    }
}

void TDataSet::CheckRequiredFields() const {
    for (int i = 0; i < fields_.Count(); ++i) {
        const TField& field = *fields_[i];
        if (field.Required() && !field.ReadOnly() && buffer_[static_cast<std::size_t>(i)].IsNull())
            DatabaseError("Field '" + field.DisplayName() + "' must have a value");
    }
}

void TDataSet::Post() {
    UpdateRecord();
    DataEvent(deCheckBrowseMode);
    Fire(BeforePost);
    CheckOperation([this] { InternalPost(); }, OnPostError);
    ResetBlobModified();
    SetState(dsBrowse);
    DataEvent(deDataSetChange);
    Fire(AfterPost);
}

void TDataSet::InternalPost() {
    CheckRequiredFields();
    if (state_ == dsInsert) {
        auto rec = std::make_shared<TRecord>();
        rec->values = std::move(buffer_);
        rec->status = usInserted;
        rec->id = nextId_++;
        records_.insert(records_.begin() + insertAt_, rec);
        RowsMoved();
        cursor_ = insertAt_;
        pending_.push_back(std::move(rec));
    } else {
        const TRecordPtr& rec = records_[static_cast<std::size_t>(cursor_)];
        if (rec->status == usUnmodified) {
            rec->original = std::move(rec->values);
            rec->status = usModified;
            pending_.push_back(rec);
        }
        rec->values = std::move(buffer_);
    }
    ClearEditBuffer();
    bof_ = eof_ = false;
}

void TDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert) return;
    DataEvent(deCheckBrowseMode);
    Fire(BeforeCancel);
    ClearEditBuffer();
    ResetBlobModified();
    SetState(dsBrowse);
    DataEvent(deDataSetChange);
    Fire(AfterCancel);
}

void TDataSet::Delete() {
    CheckActive();
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (records_.empty()) DatabaseError("Cannot perform this operation on an empty dataset", this);
    CheckCanModify();
    DataEvent(deCheckBrowseMode);
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    InternalDelete();
    ClearEditBuffer();
    ResetBlobModified();
    SetState(dsBrowse);
    DataEvent(deDataSetChange);
    Fire(AfterDelete);
    Fire(AfterScroll);
}

void TDataSet::InternalDelete() {
    const auto position = records_.begin() + cursor_;
    TRecordPtr rec = *position;
    records_.erase(position);
    RowsMoved();
    switch (rec->status) {
        case usInserted:
            // Never written: nothing to undo in the database.
            pending_.erase(std::find(pending_.begin(), pending_.end(), rec));
            break;
        case usUnmodified:
            rec->original = rec->values;
            rec->status = usDeleted;
            pending_.push_back(rec);
            break;
        default: rec->status = usDeleted; break;
    }
    SetCursor(cursor_);
    bof_ = eof_ = records_.empty();
}

// ------------------------------------------------------------- update cache

TUpdateStatus TDataSet::UpdateStatus() const {
    if (state_ == dsInsert) return usInserted;
    return cursor_ >= 0 ? records_[static_cast<std::size_t>(cursor_)]->status : usUnmodified;
}

void TDataSet::CommitUpdates() {
    bool assigned = false;
    for (const TRecordPtr& rec : pending_) {
        for (auto& [index, value] : rec->assigned) rec->values[static_cast<std::size_t>(index)] = std::move(value);
        assigned = assigned || !rec->assigned.empty();
        rec->assigned.clear();
        rec->status = usUnmodified;
        rec->original.clear();
    }
    pending_.clear();
    if (assigned) DataEvent(deDataSetChange);
}

void TDataSet::CancelUpdates() {
    if (!Active()) return;
    Cancel();
    const TBookmark current = GetBookmark();
    for (const TRecordPtr& rec : pending_) {
        if (rec->status == usInserted) {
            records_.erase(std::find(records_.begin(), records_.end(), rec));
            continue;
        }
        if (rec->status == usDeleted) records_.push_back(rec);
        rec->values = std::move(rec->original);
        rec->original.clear();
        rec->assigned.clear();
        rec->status = usUnmodified;
    }
    pending_.clear();
    // Rows read from the database carry ascending ids: this is their order.
    std::sort(records_.begin(), records_.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    RowsMoved();
    const int index = IndexOfBookmark(current);
    SetCursor(index < 0 ? cursor_ : index);
    bof_ = eof_ = records_.empty();
    DataEvent(deDataSetChange);
}
