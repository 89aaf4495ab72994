#pragma once

// Data access independent of the database: fields, parameters, the dataset
// with its states, navigation, editing and update cache, and the data source
// with the data links through which data-aware controls follow a dataset.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/db/DBError.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TDataSet;
class TDataSource;
class TField;

// Raises EDatabaseError; the message is prefixed with "Name: " when the
// component has a name.
[[noreturn]] PLATFORM_API void DatabaseError(const std::string& message, const TComponent* component = nullptr);

// Kept in the class library's order: saved data types travel as integers.
enum TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftAutoInc,
    ftBlob,
    ftMemo
};

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum TDataAction { daFail, daAbort, daRetry };

enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TUpdateKind { ukModify, ukInsert, ukDelete };
enum TUpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApplied };

enum TDataEvent {
    deFieldChange,
    deRecordChange,
    deDataSetChange,
    deDataSetScroll,
    deUpdateRecord,
    deUpdateState,
    deCheckBrowseMode
};

enum TLocateOption { loCaseInsensitive, loPartialKey };

// A set of locate options: Locate("CODIGO", v, {}) or {loCaseInsensitive}.
class PLATFORM_API TLocateOptions {
public:
    TLocateOptions() = default;
    TLocateOptions(std::initializer_list<TLocateOption> options);
    bool Contains(TLocateOption option) const { return (bits_ & (1u << option)) != 0; }

private:
    unsigned bits_ = 0;
};

// Identifies a record for as long as it stays in its dataset; 0 is none.
using TBookmark = std::uint64_t;

using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;
using TDataSetErrorEvent = std::function<void(TDataSet* DataSet, EDatabaseError& E, TDataAction& Action)>;
using TUpdateErrorEvent =
    std::function<void(TDataSet* DataSet, EDatabaseError& E, TUpdateKind UpdateKind, TUpdateAction& UpdateAction)>;
using TFieldNotifyEvent = std::function<void(TField* Sender)>;
using TFieldGetTextEvent = std::function<void(TField* Sender, std::string& Text, bool DisplayText)>;
using TDataChangeEvent = std::function<void(TObject* Sender, TField* Field)>;

// ------------------------------------------------------------------- fields

// A column of a dataset. It reads and writes the dataset's current record;
// writing needs the dataset in edit or insert state. Numbers, dates and
// text convert with the format settings of the dataset.
class PLATFORM_API TField : public TComponent {
public:
    ~TField() override;

    TDataSet* DataSet() const { return dataSet_; }
    const std::string& FieldName() const { return fieldName_; }
    TFieldType DataType() const { return dataType_; }
    int Index() const { return index_; }
    // Declared length of a text column; 0 when the database gives none.
    int Size() const { return size_; }

    // The field name unless set.
    std::string DisplayLabel() const;
    void SetDisplayLabel(const std::string& label) { displayLabel_ = label; }
    std::string DisplayName() const { return DisplayLabel(); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    bool Required() const { return required_; }
    void SetRequired(bool value) { required_ = value; }
    bool Visible() const { return visible_; }
    void SetVisible(bool value) { visible_ = value; }

    Variant Value() const;
    void SetValue(const Variant& value);
    bool IsNull() const;
    void Clear() { SetValue(Variant::Null()); }

    // A null field reads as empty text, 0 or false.
    std::string AsString() const;
    void SetAsString(const std::string& value);
    int AsInteger() const;
    void SetAsInteger(int value) { SetValue(value); }
    double AsFloat() const;
    void SetAsFloat(double value) { SetValue(value); }
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime value) { SetValue(Variant::FromDateTime(value)); }
    bool AsBoolean() const;
    void SetAsBoolean(bool value) { SetValue(value); }

    // The value the record has in the database (Null for a new record) and
    // the value it has now.
    Variant OldValue() const;
    Variant NewValue() const { return Value(); }

    // Text for showing (DisplayFormat) and for editing (EditFormat of
    // numbers); OnGetText replaces both. SetText parses like SetAsString.
    std::string DisplayText() const { return GetText(true); }
    std::string Text() const { return GetText(false); }
    void SetText(const std::string& text) { SetAsString(text); }

    TFieldNotifyEvent OnChange;
    // Runs before a value is stored, the field already reading the new
    // value; raising rejects it.
    TFieldNotifyEvent OnValidate;
    TFieldGetTextEvent OnGetText;

protected:
    TField(TDataSet* dataSet, std::string fieldName, TFieldType dataType, int size);

    const TFormatSettings& Settings() const;
    // The stored form of a value assigned to this field; Null for nothing. A
    // value already of the kind the field keeps (empty text aside) is stored
    // as it is (inline: a form or the update cache writes one per field and
    // row).
    Variant Coerce(const Variant& value) const {
        if (value.Type() == StorageType() && (value.Type() != varString || !value.Text().empty())) return value;
        return Convert(value);
    }
    // The stored form of any other value; by default its text.
    virtual Variant Convert(const Variant& value) const;
    // Text of a value for showing or for editing; empty for Null.
    virtual std::string FormatText(const Variant& value, bool displayText) const;
    // The kind values are kept in: numbers as doubles, dates as dates, the
    // rest as text.
    TVarType StorageType() const {
        return dataType_ == ftFloat ? varDouble : (dataType_ == ftDateTime ? varDate : varString);
    }

private:
    friend class TDataSet;
    friend class TFields;
    std::string GetText(bool displayText) const;

    TDataSet* dataSet_;
    std::string fieldName_;
    TFieldType dataType_;
    int size_;
    int index_ = -1;
    std::string displayLabel_;
    bool readOnly_ = false;
    bool required_ = false;
    bool visible_ = true;
};

// Text; empty text is stored as Null, as the database keeps it.
class PLATFORM_API TStringField : public TField {
public:
    TStringField(TDataSet* dataSet, std::string fieldName, int size);
};

class PLATFORM_API TNumericField : public TField {
public:
    // FormatFloat patterns. Without a display format the number shows as
    // the session writes it in text; without an edit format it is edited
    // as it shows, without thousand separators.
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& format) { displayFormat_ = format; }
    const std::string& EditFormat() const { return editFormat_; }
    void SetEditFormat(const std::string& format) { editFormat_ = format; }

protected:
    using TField::TField;

private:
    std::string displayFormat_;
    std::string editFormat_;
};

// Every number of the database arrives as a double, but an integer no
// double holds, kept whole (Variant::Number): it reads as its nearest
// double, and Value() gives it as stored.
class PLATFORM_API TFloatField : public TNumericField {
public:
    TFloatField(TDataSet* dataSet, std::string fieldName);

protected:
    Variant Convert(const Variant& value) const override;
    std::string FormatText(const Variant& value, bool displayText) const override;
};

class PLATFORM_API TDateTimeField : public TField {
public:
    TDateTimeField(TDataSet* dataSet, std::string fieldName);

    // FormatDateTime patterns; empty means DateTimeToStr.
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& format) { displayFormat_ = format; }

protected:
    Variant Convert(const Variant& value) const override;
    std::string FormatText(const Variant& value, bool displayText) const override;

private:
    std::string displayFormat_;
};

// Bytes, kept in a std::string. Modified tells that the value was written
// since the record became current; it clears on post, cancel and scrolling.
class PLATFORM_API TBlobField : public TField {
public:
    TBlobField(TDataSet* dataSet, std::string fieldName);

    bool Modified() const { return modified_; }
    void SetModified(bool value) { modified_ = value; }

    void LoadFromStream(std::istream& stream);
    void SaveToStream(std::ostream& stream) const;

protected:
    TBlobField(TDataSet* dataSet, std::string fieldName, TFieldType dataType);
    // Text and display text are "(BLOB)", or "(Blob)" when null; AsString
    // gives the bytes.
    std::string FormatText(const Variant& value, bool displayText) const override;
    virtual const char* DisplayTag() const { return "BLOB"; }

private:
    friend class TDataSet;
    bool modified_ = false;
};

// Long text.
class PLATFORM_API TMemoField : public TBlobField {
public:
    TMemoField(TDataSet* dataSet, std::string fieldName);

protected:
    const char* DisplayTag() const override { return "MEMO"; }
};

// The fields of a dataset in column order; they exist while it is open.
class PLATFORM_API TFields {
public:
    int Count() const { return static_cast<int>(fields_.size()); }
    TField* operator[](int index) const { return Fields(index); }
    // Inline: forms and the update cache read fields by position per value.
    TField* Fields(int index) const {
        if (index < 0 || index >= Count()) OutOfBounds(index);
        return fields_[static_cast<std::size_t>(index)].get();
    }
    // Without regard to case; nullptr when there is none.
    TField* FindField(const std::string& fieldName) const;

private:
    friend class TDataSet;
    [[noreturn]] static void OutOfBounds(int index);
    void Add(std::unique_ptr<TField> field);
    void Clear() { fields_.clear(); }
    std::vector<std::unique_ptr<TField>> fields_;
};

// --------------------------------------------------------------- parameters

// A named value bound into a statement. Its data type says how the value is
// bound: ftString as text, ftInteger as an integer, ftFloat as a double,
// ftDate/ftDateTime as a date-time, ftBlob/ftMemo as bytes/text. Assigning
// through AsXxx sets the data type; assigning Value sets it only while it is
// ftUnknown.
class PLATFORM_API TParam : public TObject {
public:
    explicit TParam(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    TFieldType DataType() const { return dataType_; }
    void SetDataType(TFieldType dataType) { dataType_ = dataType; }

    const Variant& Value() const { return value_; }
    void SetValue(const Variant& value);
    bool IsNull() const { return value_.IsNull() || value_.IsEmpty(); }
    // Null, keeping the data type.
    void Clear() { value_ = Variant::Null(); }

    std::string AsString() const { return value_.AsString(); }
    void SetAsString(const std::string& value) { Set(ftString, value); }
    int AsInteger() const { return static_cast<int>(value_.AsInteger()); }
    void SetAsInteger(int value) { Set(ftInteger, value); }
    double AsFloat() const { return value_.AsFloat(); }
    void SetAsFloat(double value) { Set(ftFloat, value); }
    TDateTime AsDateTime() const { return value_.AsDateTime(); }
    void SetAsDateTime(TDateTime value) { Set(ftDateTime, Variant::FromDateTime(value)); }
    void SetAsDate(TDateTime value) { Set(ftDate, Variant::FromDateTime(value)); }
    bool AsBoolean() const { return value_.AsBoolean(); }
    void SetAsBoolean(bool value) { Set(ftBoolean, value); }
    void SetAsMemo(const std::string& value) { Set(ftMemo, value); }
    void SetAsBlob(const std::string& bytes) { Set(ftBlob, bytes); }

    // The value in the form its data type binds; raises "No value for
    // parameter 'X'" when neither type nor value is set.
    Variant BindValue() const;

    // Data type and value of another parameter.
    void AssignValue(const TParam& source);

private:
    void Set(TFieldType dataType, const Variant& value);

    std::string name_;
    TFieldType dataType_ = ftUnknown;
    Variant value_;
};

class PLATFORM_API TParams {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TParam* operator[](int index) const { return Items(index); }
    TParam* Items(int index) const;
    // Without regard to case; nullptr when there is none.
    TParam* FindParam(const std::string& name) const;
    // Raises "Parameter 'X' not found".
    TParam* ParamByName(const std::string& name) const;

    // The bind names of SQL text as the engine's scanner reads them, in
    // order of first appearance, one entry per name (without regard to case).
    static std::vector<std::string> ParseSQL(const std::string& sql);

    // Replaces the list by the given names, keeping data type and value of
    // names that were there before.
    void Rebuild(const std::vector<std::string>& names);

private:
    std::vector<std::unique_ptr<TParam>> items_;
};

// ------------------------------------------------------------------ dataset

// A dataset keeps all rows of its cursor in memory. Changes go to an update
// cache in the order they are made (UpdatesPending); a descendant that can
// write them applies that log. Closing drops fields, rows and cache. States
// and events follow the class library:
//   Open:   BeforeOpen, AfterOpen, AfterScroll
//   Insert: BeforeInsert, BeforeScroll, OnNewRecord, AfterInsert, AfterScroll
//   Edit:   BeforeEdit, AfterEdit          Post:   BeforePost, AfterPost
//   Cancel: BeforeCancel, AfterCancel      Close:  BeforeClose, AfterClose
//   Delete: BeforeDelete, BeforeScroll, AfterDelete, AfterScroll
// Moving in edit or insert state posts a modified record and cancels an
// unmodified one first.
class PLATFORM_API TDataSet : public TComponent {
public:
    explicit TDataSet(TComponent* AOwner);
    ~TDataSet() override;

    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool value);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    TDataSetState State() const { return state_; }
    // A field was written since Edit, Insert or Append.
    bool Modified() const { return modified_; }
    virtual bool CanModify() const { return false; }

    TFields& Fields() { return fields_; }
    const TFields& Fields() const { return fields_; }
    int FieldCount() const { return fields_.Count(); }
    TField* FindField(const std::string& fieldName) const { return fields_.FindField(fieldName); }
    // Raises "Field 'X' not found".
    TField* FieldByName(const std::string& fieldName) const;

    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    // 1-based; -1 without a current record (closed, empty, inserting).
    int RecNo() const;
    void SetRecNo(int recNo);
    int RecordCount() const;
    bool IsEmpty() const;

    // keyFields separated by ';', one value per field. Text compares as is,
    // or without regard to case (a-z) and/or as a prefix; other fields
    // compare by value. Moves to the first match and returns true; else
    // stays and returns false.
    bool Locate(const std::string& keyFields, const Variant& keyValue, TLocateOptions options);
    bool Locate(const std::string& keyFields, const std::vector<Variant>& keyValues, TLocateOptions options);

    TBookmark GetBookmark() const;
    // The bookmark of row recNo (1-based) without moving; 0 for none.
    TBookmark BookmarkOfRecord(int recNo) const;
    void GotoBookmark(TBookmark bookmark);
    bool BookmarkValid(TBookmark bookmark) const;
    // < 0, 0, > 0 by the records' order; invalid bookmarks sort first.
    int CompareBookmarks(TBookmark a, TBookmark b) const;

    // Data links hear nothing until the matching EnableControls, which
    // tells them the dataset changed.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // Field reads take row recNo (1-based) instead of the current record
    // while set, without moving: lets a grid paint rows. 0 resets.
    void SetDisplayRecord(int recNo);
    int DisplayRecord() const { return displayRecord_; }

    void Edit();
    void Insert() { BeginInsert(false); }
    void Append() { BeginInsert(true); }
    void Post();
    void Cancel();
    void Delete();
    // Posts or cancels a pending edit.
    void CheckBrowseMode();
    // Lets the data links write what their controls hold into the fields.
    void UpdateRecord();

    // The update cache.
    bool UpdatesPending() const { return !pending_.empty(); }
    TUpdateStatus UpdateStatus() const;
    // Forgets the cache: the records are as the database has them now,
    // with what the database gave the rows it inserted.
    void CommitUpdates();
    // Undoes every cached change (a pending edit first), restoring the rows
    // as read.
    void CancelUpdates();

    // The settings field conversions use.
    virtual const TFormatSettings& FormatSettings() const;

    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent OnNewRecord;
    TDataSetErrorEvent OnPostError;

protected:
    // A row of the cursor and what the cache knows of it.
    struct TRecord {
        std::vector<Variant> values;
        // The values as in the database, kept once the row is changed.
        std::vector<Variant> original;
        TUpdateStatus status = usUnmodified;
        TBookmark id = 0;
        // What the database gave an inserted row that the row did not know
        // (its key): kept by the apply, written in when the change is
        // committed.
        std::vector<std::pair<int, Variant>> assigned;
    };
    using TRecordPtr = std::shared_ptr<TRecord>;

    // Column of a cursor: what OpenCursor reports. The data type is one of
    // ftString, ftFloat, ftDateTime, ftMemo and ftBlob, and chooses the
    // field class; size is the declared length of text.
    struct TColumn {
        std::string name;
        TFieldType dataType = ftString;
        int size = 0;
    };

    // Opens the cursor: fills the columns and rows (values as fetched). A
    // cursor that reads its rows one by one may make the fields first
    // (CreateFields) and keep each row in its fields' kinds as it reads it
    // (KeepInFieldKinds), while the row is at hand; for one that does not,
    // the dataset does both once the cursor is open.
    virtual void OpenCursor(std::vector<TColumn>& columns, std::vector<std::vector<Variant>>& rows) = 0;
    void CreateFields(const std::vector<TColumn>& columns);
    // Raises what a field raises for a value it cannot take.
    void KeepInFieldKinds(std::vector<Variant>& row) const;
    virtual void CloseCursor() {}
    // Raises "Cannot modify a read-only dataset" unless CanModify.
    void CheckCanModify() const;
    void CheckActive() const;
    void CheckInactive() const;
    // Closes without running the dataset's events: for destructors.
    void CloseForDestruction();

    // Changed records in the order of their first change (deleted ones too).
    const std::vector<TRecordPtr>& PendingRecords() const { return pending_; }
    // Makes rec the current record if it is shown; false otherwise.
    bool MakeCurrent(const TRecord& rec);
    // The value a field of rec has in the database (Null when inserted).
    static const Variant& OriginalValue(const TRecord& rec, int fieldIndex);

private:
    friend class TField;
    friend class TDataSource;

    void OpenDataSet();
    void CloseDataSet();
    std::unique_ptr<TField> CreateField(const TColumn& column);
    void ClearFields();
    void SetState(TDataSetState state);
    // Inline: most datasets have no source, and a written field raises one.
    void DataEvent(TDataEvent event, TField* field = nullptr) {
        if (!dataSources_.empty() && (disableCount_ == 0 || event == deUpdateRecord)) Notify(event, field);
    }
    void Notify(TDataEvent event, TField* field);
    void BeginInsert(bool append);
    void InternalPost();
    void InternalDelete();
    void CheckRequiredFields() const;
    void ResetBlobModified();
    void ClearEditBuffer();
    void SetCursor(int index);
    void Scroll(const std::function<void()>& move);
    // By the index of positions, built again on the first look-up after
    // the rows moved: a look-up costs the log of the rows.
    int IndexOfBookmark(TBookmark bookmark) const;
    void RowsMoved() { positionsStale_ = true; }
    bool RecordMatches(const TRecord& rec, const std::vector<TField*>& fields, const std::vector<Variant>& keyValues,
                       TLocateOptions options) const;
    void CheckOperation(const std::function<void()>& operation, const TDataSetErrorEvent& onError);
    void Fire(const TDataSetNotifyEvent& event);

    // Field access for TField.
    const Variant& FieldValue(int index) const;
    Variant OldFieldValue(int index) const;
    void StoreFieldValue(TField& field, Variant value);

    TDataSetState state_ = dsInactive;
    TFields fields_;
    std::vector<TBlobField*> blobFields_;
    std::vector<TVarType> storageTypes_;  // of the fields, by index
    std::vector<TRecordPtr> records_;
    std::vector<TRecordPtr> pending_;
    // (bookmark, row index) by bookmark.
    mutable std::vector<std::pair<TBookmark, int>> positions_;
    mutable bool positionsStale_ = true;
    TBookmark nextId_ = 1;
    int cursor_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    bool modified_ = false;
    std::vector<Variant> buffer_;  // the record being edited or inserted
    int insertAt_ = 0;
    int displayRecord_ = 0;
    int disableCount_ = 0;
    TDataSetState stateAtDisable_ = dsInactive;
    bool eventsSuppressed_ = false;
    std::vector<TDataSource*> dataSources_;
};

// ------------------------------------------------------- data source, links

class TDataLink;

// Connects data-aware controls (through their data links) to a dataset.
class PLATFORM_API TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent* AOwner);
    ~TDataSource() override;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    // The dataset's state; dsInactive without a dataset or when disabled.
    TDataSetState State() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Whether a control's edit puts the dataset into edit state.
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool value) { autoEdit_ = value; }
    // Puts a browsing dataset into edit state when AutoEdit is on.
    void Edit();

    TDataChangeEvent OnDataChange;
    TNotifyEvent OnStateChange;

private:
    friend class TDataSet;
    friend class TDataLink;
    void DataEvent(TDataEvent event, TField* field);
    void NotifyLinksOfState();
    void DataSetDestroyed();

    TDataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    bool autoEdit_ = true;
    std::vector<TDataLink*> links_;
};

// What a data-aware control subclasses to follow its data source.
class PLATFORM_API TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* dataSource);
    TDataSet* DataSet() const;
    // The dataset is open (and the source enabled).
    bool Active() const { return active_; }
    // The dataset is in edit or insert state.
    bool Editing() const { return editing_; }
    // Asks the data source to edit; true when the dataset is editing then.
    bool Edit();

protected:
    virtual void ActiveChanged() {}
    // A field (or, with nullptr, the whole record) changed.
    virtual void RecordChanged(TField* /*field*/) {}
    // Other records, the position or the layout changed.
    virtual void DataSetChanged() {}
    // The dataset moved to another record; by default a change.
    virtual void DataSetScrolled() { DataSetChanged(); }
    virtual void EditingChanged() {}
    // Write the control's pending text into its field.
    virtual void UpdateData() {}

private:
    friend class TDataSource;
    void UpdateState();
    void DataEvent(TDataEvent event, TField* field);

    TDataSource* dataSource_ = nullptr;
    bool active_ = false;
    bool editing_ = false;
};
