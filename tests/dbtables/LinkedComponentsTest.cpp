#include "TestDatabase.h"

#include <functional>
#include <memory>
#include <set>

// Components of a form that point at each other (a query and its update
// object, a dataset and its data source, a data source and a control's data
// link) must let go of each other however they are freed: by their common
// owner, last created first, or one at a time in either order. Each probe
// checks, as it goes, that the partner it still points to is alive; an
// address sanitizer build also catches a write into a freed partner.

namespace {

std::set<const void*> freed;

class Linked {
public:
    virtual ~Linked() = default;
    virtual const void* Partner() const = 0;

protected:
    void Going(const void* self) const {
        EXPECT_FALSE(freed.contains(Partner())) << "points to a freed partner";
        freed.insert(self);
    }
};

class ProbeQuery : public TQuery, public Linked {
public:
    using TQuery::TQuery;
    ~ProbeQuery() override { Going(this); }
    const void* Partner() const override { return UpdateObject(); }
};

class ProbeUpdateSQL : public TUpdateSQL, public Linked {
public:
    using TUpdateSQL::TUpdateSQL;
    ~ProbeUpdateSQL() override { Going(this); }
    const void* Partner() const override { return DataSet(); }
};

class ProbeDataSource : public TDataSource, public Linked {
public:
    using TDataSource::TDataSource;
    ~ProbeDataSource() override { Going(this); }
    const void* Partner() const override { return DataSet(); }
};

// A data-aware control as far as its link goes: it reads the record on
// every change it hears of.
class ProbeControl : public TComponent, public Linked {
public:
    using TComponent::TComponent;
    ~ProbeControl() override { Going(this); }
    const void* Partner() const override { return link.DataSource(); }

    class ReadingLink : public TDataLink {
    protected:
        void ActiveChanged() override { Read(); }
        void RecordChanged(TField*) override { Read(); }
        void DataSetChanged() override { Read(); }

    private:
        void Read() {
            if (Active()) DataSet()->Fields()[0]->AsString();
        }
    } link;
};

class LinkedComponentsTest : public DbTablesTest {
protected:
    TQuery* OpenQuery(TComponent* owner, bool editable) {
        auto* query = new ProbeQuery(owner);
        query->SetDatabaseName("Data_Base");
        SetLines(*query->SQL(), {"select SEQUENCIAL, DESCRICAO from GRUPO"});
        query->SetCachedUpdates(editable);
        query->Open();
        return query;
    }
};

struct LinkedPair {
    const char* name;
    std::function<TComponent*(TComponent* owner)> makeA;
    std::function<TComponent*(TComponent* owner)> makeB;
    std::function<void(TComponent* a, TComponent* b)> link;
};

enum class Freeing { ByOwner, FirstCreatedAlone, SecondCreatedAlone };

const char* Described(Freeing freeing) {
    switch (freeing) {
        case Freeing::ByOwner: return "the owner frees both";
        case Freeing::FirstCreatedAlone: return "the first created is freed alone";
        default: return "the second created is freed alone";
    }
}

TEST_F(LinkedComponentsTest, LinkedComponentsLetGoOfEachOtherInEveryOrder) {
    const auto listed = Query({"select DESCRICAO from GRUPO"});
    listed->Open();
    const LinkedPair pairs[] = {
        {"query and update object", [&](TComponent* owner) { return OpenQuery(owner, true); },
         [](TComponent* owner) { return new ProbeUpdateSQL(owner); },
         [](TComponent* a, TComponent* b) {
             auto* query = static_cast<TQuery*>(a);
             query->SetUpdateObject(static_cast<TUpdateSQL*>(b));
             query->Edit();  // the query is closed editing when it goes
         }},
        {"dataset and data source", [&](TComponent* owner) { return OpenQuery(owner, false); },
         [](TComponent* owner) { return new ProbeDataSource(owner); },
         [](TComponent* a, TComponent* b) { static_cast<TDataSource*>(b)->SetDataSet(static_cast<TDataSet*>(a)); }},
        {"data source and data link", [](TComponent* owner) { return new ProbeDataSource(owner); },
         [](TComponent* owner) { return new ProbeControl(owner); },
         [&](TComponent* a, TComponent* b) {
             static_cast<TDataSource*>(a)->SetDataSet(listed.get());
             static_cast<ProbeControl*>(b)->link.SetDataSource(static_cast<TDataSource*>(a));
         }},
    };
    for (const LinkedPair& pair : pairs)
        for (const bool aFirst : {true, false})
            for (const Freeing freeing : {Freeing::ByOwner, Freeing::FirstCreatedAlone, Freeing::SecondCreatedAlone}) {
                SCOPED_TRACE(std::string(pair.name) +
                             (aFirst ? ", created in this order, " : ", created the other way, ") + Described(freeing));
                freed.clear();
                auto owner = std::make_unique<TComponent>(nullptr);
                TComponent* first = (aFirst ? pair.makeA : pair.makeB)(owner.get());
                TComponent* second = (aFirst ? pair.makeB : pair.makeA)(owner.get());
                pair.link(aFirst ? first : second, aFirst ? second : first);
                if (freeing != Freeing::ByOwner) {
                    TComponent* gone = freeing == Freeing::FirstCreatedAlone ? first : second;
                    TComponent* survivor = gone == first ? second : first;
                    delete gone;
                    EXPECT_NE(dynamic_cast<Linked*>(survivor)->Partner(), gone);
                }
                owner.reset();
                EXPECT_EQ(freed.size(), 2u);
            }
    EXPECT_EQ(listed->State(), dsBrowse);
}

}  // namespace
