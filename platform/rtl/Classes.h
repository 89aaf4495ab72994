#pragma once

// Objects, components with owner and name, and string lists.

#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// How text sits in its box, for controls and printed reports alike.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// ------------------------------------------------------------------ TObject

class PLATFORM_API TObject {
public:
    TObject() = default;
    virtual ~TObject();
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    // The dynamic class name without namespace or template arguments ("TEdit").
    std::string ClassName() const;
    template <class T> bool InheritsFrom() const { return dynamic_cast<const T*>(this) != nullptr; }
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// --------------------------------------------------------------- TComponent

// "A component named X already exists", "'X' is not a valid component name".
class PLATFORM_API EComponentError : public Exception {
public:
    using Exception::Exception;
};

// "List index out of bounds (5)".
class PLATFORM_API EListError : public Exception {
public:
    using Exception::Exception;
};

enum TOperation { opInsert, opRemove };

// A component given an owner is created with new and freed by its owner,
// unless it is destroyed first (it then leaves its owner). The owner frees its components from the
// last created to the first. A class whose owned components depend on its
// own members calls DestroyComponents() first thing in its destructor.
//
// Notification(AComponent, opRemove) reaches, while AComponent is being
// destroyed, its owner (which passes it on to all the components it owns)
// and every component linked with FreeNotification; handlers compare the
// pointer and drop their link, nothing more. While the owner frees its
// components or is being destroyed itself, only a component linked with
// FreeNotification is announced so: its siblings go too and hold no other
// link.
class PLATFORM_API TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }

    const std::string& Name() const { return name_; }
    // Empty, or an identifier unique among the owner's components without
    // regard to case; raises EComponentError otherwise.
    virtual void SetName(const std::string& name);

    std::intptr_t Tag() const { return tag_; }
    void SetTag(std::intptr_t tag) { tag_ = tag; }

    // Owned components in creation (insertion) order; Components raises
    // EListError for an index out of range.
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;
    // Searches the owned components by name without regard to case.
    TComponent* FindComponent(const std::string& name) const;

    // Takes ownership, leaving the previous owner; raises EComponentError on
    // a duplicate name.
    void InsertComponent(TComponent* AComponent);
    // Gives up ownership without freeing.
    void RemoveComponent(TComponent* AComponent);
    // Frees the owned components, last first.
    void DestroyComponents();

    // AComponent is told (Notification with opRemove) when this component is
    // destroyed, and this one when AComponent is; components of one owner
    // hear it through the owner anyway.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    bool IsDestroying() const { return destroying_; }

protected:
    // Marks this component and those it owns as being destroyed. A class
    // that frees components in its own destructor (a window control its
    // child controls) calls it first, so that they leave quietly.
    void Destroying();

    // Default: drops a free-notification link to a removed component and
    // passes the removal on to the owned components (an insertion only the
    // owner hears of).
    virtual void Notification(TComponent* AComponent, TOperation Operation);

private:
    void RemoveGoingComponent(TComponent* AComponent);
    void ValidateRename(const TComponent* AComponent, const std::string& newName) const;
    void NotifyOwned(TComponent* AComponent, TOperation Operation);

    TComponent* owner_ = nullptr;
    std::string name_;
    std::intptr_t tag_ = 0;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    bool freeNotification_ = false;
    bool destroying_ = false;
};

// ----------------------------------------------------------------- TStrings

// "List index out of bounds (5)", "String list does not allow duplicates",
// "Operation not allowed on sorted list".
class PLATFORM_API EStringListError : public Exception {
public:
    using Exception::Exception;
};

// A list of text lines. Derived classes provide storage (Get, GetCount, Put,
// Insert, Delete, Clear); everything else is built on those.
//
// Text joins the lines each followed by "\r\n", as the class library did on
// its platform (clipboard text and the like rely on it); SetText splits on
// "\r\n", "\n" or "\r". Names and values are "name=value" lines; names and
// IndexOf compare without regard to case (a-z/A-Z) unless CaseSensitive.
class PLATFORM_API TStrings : public TObject {
public:
    static constexpr const char* LineBreak = "\r\n";

    int Count() const { return GetCount(); }
    std::string Strings(int index) const { return Get(index); }
    std::string operator[](int index) const { return Get(index); }
    void SetStrings(int index, const std::string& s) { Put(index, s); }

    virtual int Add(const std::string& s);
    virtual void Insert(int index, const std::string& s) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual int IndexOf(const std::string& s) const;

    void AddStrings(const TStrings& strings);
    // Replaces the lines with those of source.
    void Assign(const TStrings& source);

    // Notifications of changes wait until the outermost EndUpdate.
    void BeginUpdate();
    void EndUpdate();

    virtual std::string Text() const;
    virtual void SetText(const std::string& text);

    // Items with a blank, a control character, the quote or the delimiter are
    // quoted, inner quotes doubled; a single empty item is "\"\"". Parsing
    // splits on the delimiter and, outside quotes, on blanks.
    std::string CommaText() const;
    void SetCommaText(const std::string& text);
    std::string DelimitedText() const;
    void SetDelimitedText(const std::string& text);
    char Delimiter() const { return delimiter_; }
    void SetDelimiter(char delimiter) { delimiter_ = delimiter; }
    char QuoteChar() const { return quoteChar_; }
    void SetQuoteChar(char quoteChar) { quoteChar_ = quoteChar; }

    // The value of the first line named name, empty if there is none.
    std::string Values(const std::string& name) const;
    // Replaces the first line named name or adds one; an empty value deletes
    // the line.
    void SetValue(const std::string& name, const std::string& value);
    // Name and value of line index; empty when it has no '='.
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    int IndexOfName(const std::string& name) const;

    bool CaseSensitive() const { return caseSensitive_; }
    virtual void SetCaseSensitive(bool value) { caseSensitive_ = value; }

protected:
    virtual std::string Get(int index) const = 0;
    virtual int GetCount() const = 0;
    // Default: delete then insert.
    virtual void Put(int index, const std::string& s);
    // Called with true when the outermost BeginUpdate starts, false when the
    // matching EndUpdate ends.
    virtual void SetUpdateState(bool updating);
    bool Updating() const { return updateCount_ > 0; }
    virtual int CompareStrings(const std::string& s1, const std::string& s2) const;

private:
    int updateCount_ = 0;
    char delimiter_ = ',';
    char quoteChar_ = '"';
    bool caseSensitive_ = false;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

// Lines in memory. OnChanging fires before and OnChange after every change
// (once around a BeginUpdate/EndUpdate pair).
class PLATFORM_API TStringList : public TStrings {
public:
    TStringList() = default;
    ~TStringList() override;

    int Add(const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;
    int IndexOf(const std::string& s) const override;

    // A sorted list keeps its lines in order (CompareStrings); Add finds the
    // place and applies Duplicates; Insert is refused.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool value);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates value) { duplicates_ = value; }
    void SetCaseSensitive(bool value) override;
    void Sort();
    // Binary search of a sorted list: true and the index of s, or false and
    // the index where s would go.
    bool Find(const std::string& s, int& index) const;

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    std::string Get(int index) const override;
    int GetCount() const override { return static_cast<int>(items_.size()); }
    void Put(int index, const std::string& s) override;
    void SetUpdateState(bool updating) override;
    virtual void Changed();
    virtual void Changing();

private:
    void CheckIndex(int index, int limit) const;
    void InsertItem(int index, const std::string& s);

    std::vector<std::string> items_;
    bool sorted_ = false;
    TDuplicates duplicates_ = dupIgnore;
};
